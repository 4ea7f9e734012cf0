// The combo box look: the body, the button and its arrow, the frame container moved in by the
// content rectangle, the client view grown by the outer one, and the material it cannot do without.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "zor_gui/skin/looks.h"
#include "zor_gui/skin/skin_test_support.h"

namespace zor_combo_box_look_test {

using namespace zor;
using zor_skin_test::describe;

// Builds combo box looks from one fixed set of rectangles, flattens them with describe() and
// compares the node lines. The fixture holds the geometry and a helper, and the tests vary only
// the arrow, the thin border, the greying and whether the optional materials are given. What
// changes between the lists is therefore the effect of those choices, while the container and
// client view boundaries can be worked out from the rectangles.
typedef std::vector<std::string> Lines;

class ComboBoxLookTest : public zor_skin_test::SkinTest {
 protected:
  // The margins inside this 40x20 body differ on purpose-relevant sides: the content leaves 3 at
  // left and right and 2 above and below, the outer rectangle 1 all round. Exchanging the two
  // would change the expected boundaries.
  const Rect<float> m_body{0.0f, 0.0f, 40.0f, 20.0f};
  const Rect<float> m_content{3.0f, 2.0f, 34.0f, 16.0f};
  const Rect<float> m_inner{2.0f, 2.0f, 36.0f, 16.0f};
  const Rect<float> m_outer{1.0f, 1.0f, 38.0f, 18.0f};
  // Starts at x=40, where the body ends. Its width of 17 is what the body's parts keep free at
  // their right edge.
  const Rect<float> m_button{40.0f, 0.0f, 17.0f, 20.0f};

  // p_aspect ends up in the node names, so callers keep it in step with p_thin and p_gray. The
  // caller releases the returned tree.
  IElement2D<float>* look(const char* p_aspect, const Rect<float>& p_arrow, bool_t p_thin, bool_t p_all,
                          bool_t p_gray) {
    // p_all switches every material except the text's, material(2), which is passed in both cases
    // because the look cannot be built without it.
    IMaterial* optional = p_all ? material(0) : nullptr;
    return createResizableComboBoxAspect(String("ComboBoxAspect"), String(p_aspect), m_body, m_content, m_inner,
                                         m_outer, m_button, Rect<float>(3.0f, 3.0f, 11.0f, 14.0f),
                                         Rect<float>(0.0f, 0.0f, 17.0f, 20.0f), Vector2<float>(1.0f, 0.0f), p_arrow,
                                         p_thin, optional, p_all ? material(1) : nullptr, optional, optional,
                                         material(2), optional, optional, p_gray);
  }
};

TEST_F(ComboBoxLookTest, ABodyAndButtonFrameTheSelectedItemAndTheClientViewGrowsByTheOuterMargins) {
  IElement2D<float>* combo = look("Normal-Normal-Normal", Rect<float>(24.0f, 49.0f, 9.0f, 9.0f), FALSE, TRUE, FALSE);
  // A std::string, so that the literals around it can be joined with +.
  const std::string n = "Normal-Normal-Normal";
  // The frame container's 3,2,-20,-2 are edge distances: 3 and 2 from the content's corner, at the
  // right 40-37 = 3 plus the button's 17, at the bottom 20-18 = 2. The client view goes outwards
  // by the outer margin of 1 instead: -1,-1 at the top left, -17+1 = -16 at the right and 1 at the
  // bottom. The body's frame just stops 17 short of the right edge.
  const Lines expected = {
      "ComboBoxAspect Element2D{float} b=0,0,0,0 min=1x1",
      "  ComboBoxAspect_ShapeFramedRect_" + n + " FramedRectElement2D{float} b=-17,0,0,0:1,0,8,8:65536x65536 "
      "fill=material stroke=material",
      "  ComboBoxAspect_ButtonImage_" + n + " RectElement2D{float} b=-7,0,9,9:1,2,0,0:65536x65536 stretch "
      "fill=material",
      "  ComboBoxAspect_FramedRect_" + n + " FramedRectElement2D{float} b=0,0,-17,0 stroke=material",
      "  ComboBoxAspect_FrameContainer_" + n + " RectElement2D{float} b=3,2,-20,-2 clip",
      "    ComboBoxAspect_ColorBackground_" + n + " RectElement2D{float} b=0,0,0,0 fill=color(255,255,255,255)",
      "    ComboBoxAspect_ImageBackground_" + n + " RectElement2D{float} b=0,0,0,0 hidden fill=tile(1,1)",
      "    ComboBoxAspect_SelectedItemStart_" + n + " Element2D{float} b=0,0,0,0:0,0,0,0:65536x65536",
      "    ComboBoxAspect_SelectedItemIconColorRect_" + n + " RectElement2D{float} b=9,0,16,16:0,2,0,0:65536x65536 "
      "fill=color(255,255,255,255) stroke=color(0,0,0,255)",
      "    ComboBoxAspect_SelectedItemIconImageRect_" + n + " RectElement2D{float} b=9,0,16,16:0,2,0,0:65536x65536 "
      "fill=tile(0,1)",
      "    ComboBoxAspect_SelectedItemCaption_" + n + " TextElement2D{float} b=6,-4,0,0:6,0,8,8:65536x65536 "
      "fill=color(0,0,0,255) feedback=\"\"/0",
      "  ComboBoxAspect_Container_" + n + " RectElement2D{float} b=0,0,0,0 clip hit=ClientContainer/2",
      "    WidgetClientViewRect RectElement2D{float} b=-1,-1,-16,1 shortcut=ComboBoxWidget/WidgetClientPage/0",
  };
  EXPECT_EQ(describe(combo), expected);
  // The list names the three materials that look() hands over when p_all is set. The check walks
  // the tree, so it comes before the release.
  zor_skin_test::expectMaterialsByGUIDOnly(combo, {material(0), material(1), material(2)});
  combo->release();
}

TEST_F(ComboBoxLookTest, MissingMaterialsThinBordersAndGreyLeaveOutOrChangeTheirNodes) {
  // The arrow rectangle is the same as in the full look, but without a material no arrow node is
  // made.
  IElement2D<float>* bare = look("Gray-Normal-Normal", Rect<float>(24.0f, 49.0f, 9.0f, 9.0f), FALSE, FALSE, TRUE);
  const Lines bareLines = describe(bare);
  // The button face, the arrow, the frame, the backgrounds and the selected item's icon nodes are
  // gone, yet the container and the client view keep the boundaries of the full look: the geometry
  // does not depend on the materials. The white caption copy is again one unit right and down of
  // the grey one, 7,-3 against 6,-4.
  const Lines expected = {
      "ComboBoxAspect Element2D{float} b=0,0,0,0 min=1x1",
      "  ComboBoxAspect_FrameContainer_Gray-Normal-Normal RectElement2D{float} b=3,2,-20,-2 clip",
      "    ComboBoxAspect_SelectedItemCaptionGray1_Gray-Normal-Normal TextElement2D{float} "
      "b=7,-3,0,1:6,0,21,8:65536x65536 fill=color(255,255,255,255) feedback=\"\"/0",
      "    ComboBoxAspect_SelectedItemCaptionGray2_Gray-Normal-Normal TextElement2D{float} "
      "b=6,-4,0,0:6,0,21,8:65536x65536 fill=color(157,157,157,255) feedback=\"\"/0",
      "  ComboBoxAspect_Container_Gray-Normal-Normal RectElement2D{float} b=0,0,0,0 clip hit=ClientContainer/2",
      "    WidgetClientViewRect RectElement2D{float} b=-1,-1,-16,1 shortcut=ComboBoxWidget/WidgetClientPage/0",
  };
  EXPECT_EQ(bareLines, expected);
  bare->release();

  // A thin border outlines the whole look; an arrow of no width leaves the face without it.
  IElement2D<float>* thin = look("Normal-Normal-ThinBorder", Rect<float>(24.0f, 49.0f, 0.0f, 9.0f), TRUE, TRUE, FALSE);
  const Lines thinLines = describe(thin);
  ASSERT_GE(thinLines.size(), 3u);
  EXPECT_NE(thinLines[1].find("_ShapeFramedRect_"), std::string::npos);
  // Finding the frame directly after the button face also shows that the arrow node is missing.
  // The thin frame is a plain rectangle with a colour stroke, and its right edge is 0 instead of
  // -17, so it takes in the button as well.
  EXPECT_EQ(thinLines[2], "  ComboBoxAspect_FramedRect_Normal-Normal-ThinBorder RectElement2D{float} b=0,0,0,0 "
                          "stroke=color(0,0,0,255)");
  thin->release();
}

TEST_F(ComboBoxLookTest, AComboBoxWithoutATextMaterialEndsTheProcessNamingIt) {
  // Every material is null, but only the text's is named, since the grey look above is built
  // without the others. The pattern also requires the builder's name ahead of the condition.
  EXPECT_DEATH(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        createResizableComboBoxAspect(String("C"), String("A"), m_body, m_content, m_inner, m_outer, m_button,
                                      m_inner, m_outer, Vector2<float>(), Rect<float>(), FALSE, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, FALSE);
      },
      "ERROR gui .*createResizableComboBoxAspect.* - assert\\(p_textMaterial != NULL\\)");
}

}  // namespace zor_combo_box_look_test
