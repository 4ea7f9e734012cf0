// The framed container, the frame box's nine pieces and caption, and the tab face, node by node.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_gui/skin/looks.h"
#include "zor_gui/skin/skin_test_support.h"

namespace zor_frame_looks_test {

using namespace zor;
using zor_skin_test::describe;

// Builds frame, container and tab looks from small rectangles and checks the node tree each
// builder returns. describe() flattens a tree into one line per node, parent before children and
// two spaces of indent per level, so a test compares either the whole list or its length and
// chosen lines. Any change to a node's name, order, offsets or fill in a builder therefore shows
// up here as changed text. Each test releases the looks it built, and the last one expects the
// process to end instead.
typedef std::vector<std::string> Lines;

// Holds the rectangles shared by the tests. They nest in a 32 by 32 cell: m_outer lies 2 units in
// from each side, m_inner and m_client 4 units. The latter two have equal numbers, so a 4 behind
// an expected value may come from either one; look at which argument the builder was given.
class FrameLooksTest : public zor_skin_test::SkinTest {
 protected:
  // The caller owns the template and has to release it.
  static ITemplate2D<float>* createTestTemplate() { return zor_createObject<ITemplate2D<float>>(); }
  const Rect<float> m_cell{0.0f, 0.0f, 32.0f, 32.0f};
  const Rect<float> m_inner{4.0f, 4.0f, 24.0f, 24.0f};
  const Rect<float> m_outer{2.0f, 2.0f, 28.0f, 28.0f};
  const Rect<float> m_client{4.0f, 4.0f, 24.0f, 24.0f};

  // Only the aspect name, the thin flag, the border material and the grey flag vary between the
  // frame box tests; the fill and text materials, an empty rectangle and a final FALSE stay fixed.
  // The caller releases the returned look.
  IElement2D<float>* frameBox(const char* p_aspect, bool_t p_thin, IMaterial* p_border, bool_t p_gray) {
    return createResizableFrameBoxAspect(String("FrameBoxAspect"), String(p_aspect), String("FrameBoxWidget"), m_cell,
                                         m_client, m_inner, m_outer, Rect<float>(), p_thin, p_border, material(1),
                                         material(2), p_gray, FALSE);
  }
};

TEST_F(FrameLooksTest, AFrameBoxCutsNinePiecesReachingOutByTheOuterInsetsAndPutsItsCaptionAfterTheSecond) {
  IElement2D<float>* look = frameBox("Normal-Normal-Normal", FALSE, material(0), FALSE);
  const std::string n = "Normal-Normal-Normal";
  // The corners follow from the rectangles: each starts at -2 because m_outer is 2 units in, and
  // is 4 wide because m_inner is 4 units in, so the left one ends at -2 + 4 = 2, where CenterTop1
  // begins. The container's 2,2 is m_client less m_outer, 4 - 2. Names matter as well: the nine
  // pieces put the aspect before their own name, the other nodes after it.
  const Lines expected = {
      "FrameBoxAspect Element2D{float} b=0,0,0,0 min=1x1",
      "  FrameBoxAspect_ColorBackground_" + n + " RectElement2D{float} b=0,0,0,0 fill=color(224,223,227,255)",
      "  FrameBoxAspect_ImageBackground_" + n + " RectElement2D{float} b=0,0,0,0 hidden fill=tile(1,1)",
      "  FrameBoxAspect_FramedRect_" + n + " RectElement2D{float} b=0,6,0,0",
      "    " + n + "AspectShapeLeftTop RectElement2D{float} b=-2,-2,4,4:0,0,0,0:65536x65536 stretch fill=material",
      "    " + n + "AspectShapeCenterTop1 RectElement2D{float} b=2,-2,11,4:0,0,7,0:65536x65536 stretch fill=material",
      "    FrameBoxAspect_Caption_" + n + " TextElement2D{float} b=0,0,0,0:6,0,21,21:65536x65536 "
      "fill=color(0,0,0,255) feedback=\"\"/0",
      "    " + n + "AspectShapeCenterTop2 RectElement2D{float} b=1,-2,-2,4:6,0,8,0:65536x65536 stretch fill=material",
      "    " + n + "AspectShapeRightTop RectElement2D{float} b=-2,-2,4,4:1,0,0,0:65536x65536 stretch fill=material",
      "    " + n + "AspectShapeLeftCenter RectElement2D{float} b=-2,2,4,-2:0,0,0,8:65536x65536 stretch fill=material",
      "    " + n + "AspectShapeRightCenter RectElement2D{float} b=-2,2,4,-2:1,0,0,8:65536x65536 stretch fill=material",
      "    " + n + "AspectShapeLeftBottom RectElement2D{float} b=-2,-2,4,4:0,1,0,0:65536x65536 stretch fill=material",
      "    " + n + "AspectShapeCenterBottom RectElement2D{float} b=2,-2,-2,4:0,1,8,0:65536x65536 stretch fill=material",
      "    " + n + "AspectShapeRightBottom RectElement2D{float} b=-2,-2,4,4:1,1,0,0:65536x65536 stretch fill=material",
      "  FrameBoxAspect_ContainerHeader_" + n + " RectElement2D{float} b=0,0,0,6:0,0,8,0:65536x65536",
      "  FrameBoxAspect_Container_" + n + " RectElement2D{float} b=2,2,-2,-2:0,6,8,8:65536x65536 clip "
      "hit=ClientContainer/2",
      "    WidgetClientViewRect ClientAreaElement2D{float} b=0,0,0,0 shortcut=FrameBoxWidget/WidgetClientPage/0",
  };
  EXPECT_EQ(describe(look), expected);
  // describe() prints such a fill merely as "material", so the text above can't tell which of the
  // three was used; this check is given the materials themselves.
  zor_skin_test::expectMaterialsByGUIDOnly(look, {material(0), material(1), material(2)});
  look->release();
}

TEST_F(FrameLooksTest, AFrameBoxCaptionFollowsGreyThinAndMissingBorders) {
  IElement2D<float>* gray = frameBox("Gray-Normal-Normal", FALSE, material(0), TRUE);
  const Lines grayLines = describe(gray);
  // Eighteen lines, one more than the black caption's seventeen, because grey replaces the single
  // caption with two. The assertion also guards the indexing below.
  ASSERT_EQ(grayLines.size(), 18u);
  // The white copy comes first and sits at 1,1; the grey copy follows it as the next node, at
  // -1,0.
  EXPECT_EQ(grayLines[6], "    FrameBoxAspect_CaptionGray1_Gray-Normal-Normal TextElement2D{float} "
                          "b=1,1,0,0:6,0,21,21:65536x65536 fill=color(255,255,255,255) feedback=\"\"/0");
  EXPECT_EQ(grayLines[7], "    FrameBoxAspect_CaptionGray2_Gray-Normal-Normal TextElement2D{float} "
                          "b=-1,0,0,0:5,0,21,21:65536x65536 fill=color(157,157,157,255) feedback=\"\"/0");
  gray->release();

  IElement2D<float>* thin = frameBox("Normal-Normal-ThinBorder", TRUE, material(0), FALSE);
  const Lines thinLines = describe(thin);
  // The framed rectangle stays but loses its ten children, the nine pieces and the caption: 17 -
  // 10 = 7. It is stroked in plain black even though a border material was passed.
  ASSERT_EQ(thinLines.size(), 7u);
  EXPECT_EQ(thinLines[3], "  FrameBoxAspect_FramedRect_Normal-Normal-ThinBorder RectElement2D{float} b=0,0,0,0 "
                          "stroke=color(0,0,0,255)");
  thin->release();

  IElement2D<float>* none = frameBox("Normal-Normal-NoBorder", FALSE, nullptr, TRUE);
  const Lines noneLines = describe(none);
  // With no border material the framed rectangle goes along with its ten children, 17 - 11 = 6, so
  // the header moves up to index 3. Asking for grey adds no captions here.
  ASSERT_EQ(noneLines.size(), 6u);
  EXPECT_NE(noneLines[3].find("_ContainerHeader_"), std::string::npos);
  none->release();
}

TEST_F(FrameLooksTest, AFramedContainerInsetsItsBackgroundsToBAndItsContainerToC) {
  // Offsets are measured from m_outer. This background gives 3 - 2 = 1 and 26 - 28 = -2, hence
  // off=1,1,-2,-2; m_client gives 4 - 2 = 2 and 24 - 28 = -4, hence the container's off=2,2,-4,-4.
  const Rect<float> background(3.0f, 3.0f, 26.0f, 26.0f);
  IElement2D<float>* look = createResizableFramedContainerAspect(
      String("ToolBarAspect"), String("Normal-Normal-Normal"), String("ToolBarWidget"), m_cell, m_client, m_inner,
      m_outer, background, FALSE, material(0), material(1), material(2), FALSE, FALSE);
  const std::string n = "Normal-Normal-Normal";
  const Lines expected = {
      "ToolBarAspect Element2D{float} b=0,0,0,0 min=1x1 clip",
      "  ToolBarAspect_FramedRect_" + n + " FramedRectElement2D{float} b=0,0,0,0 stroke=material",
      "  ToolBarAspect_ColorBackground_" + n + " RectElement2D{float} b=0,0,0,0 off=1,1,-2,-2 "
      "fill=color(224,223,227,255)",
      "  ToolBarAspect_ImageBackground_" + n + " RectElement2D{float} b=0,0,0,0 off=1,1,-2,-2 hidden fill=tile(1,1)",
      "  ToolBarAspect_Container_" + n + " RectElement2D{float} b=0,0,0,0 off=2,2,-4,-4 clip hit=ClientContainer/2",
      "    WidgetClientViewRect ClientAreaElement2D{float} b=0,0,0,0 shortcut=ToolBarWidget/WidgetClientPage/0",
  };
  EXPECT_EQ(describe(look), expected);
  look->release();

  IElement2D<float>* bare = createResizableFramedContainerAspect(
      String("ScrollClientAreaAspect"), String("Normal-Normal-NoBorder"), String("ScrollClientAreaWidget"), m_cell,
      m_client, m_inner, m_outer, m_outer, FALSE, nullptr, nullptr, nullptr, FALSE, FALSE);
  const Lines bareLines = describe(bare);
  // Without materials the frame and both backgrounds are left out, so the container moves from
  // index 4 to index 1.
  ASSERT_EQ(bareLines.size(), 3u);
  EXPECT_NE(bareLines[1].find("_Container_"), std::string::npos);
  bare->release();
}

TEST_F(FrameLooksTest, ATabPlacesItsCaptionByCheckAndGreyAndIsAHitZoneWithoutAClientPage) {
  // One combination of the checked and grey flags, with the caption nodes it should give. The
  // caption texts leave out the look's name, the aspect and the feedback ending, which the loop
  // adds.
  struct Case {
    bool m_check;
    bool m_gray;
    Lines m_captions;
  };
  // Checking a tab lifts its caption by one unit, from y 2 to y 1. Grey draws two captions: the
  // grey one keeps that y and the white one lies one below it, so 2 and 3 unchecked, 1 and 2
  // checked.
  const Case cases[] = {
      {false, false, {"_Caption_ TextElement2D{float} b=3,2,0,4:6,2,21,21:65536x65536 fill=color(0,0,0,255)"}},
      {true, false, {"_Caption_ TextElement2D{float} b=3,1,0,4:6,2,21,21:65536x65536 fill=color(0,0,0,255)"}},
      {false, true,
       {"_CaptionGray1_ TextElement2D{float} b=4,3,0,4:6,2,21,21:65536x65536 fill=color(255,255,255,255)",
        "_CaptionGray2_ TextElement2D{float} b=0,2,0,4:6,2,21,21:65536x65536 fill=color(157,157,157,255)"}},
      {true, true,
       {"_CaptionGray1_ TextElement2D{float} b=4,2,0,4:6,2,21,21:65536x65536 fill=color(255,255,255,255)",
        "_CaptionGray2_ TextElement2D{float} b=0,1,0,4:6,2,21,21:65536x65536 fill=color(157,157,157,255)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.m_check ? "check" : "normal") + (c.m_gray ? " gray" : ""));
    IElement2D<float>* tab =
        createResizableTabPageItemAspect(String("TabPageItemAspect"), String("A"), m_cell, m_inner, m_outer,
                                         material(0), material(1), material(2), nullptr, c.m_check, c.m_gray);
    // The container's offsets are m_inner less m_outer, 2,2,-4, except that its height change is 0
    // and not -4.
    Lines expected = {
        "TabPageItemAspect Element2D{float} b=0,0,0,0 min=1x1",
        "  TabPageItemAspect_FramedRect_A FramedRectElement2D{float} b=0,0,0,0 fill=material stroke=material",
        "  TabPageItemAspect_Container_A RectElement2D{float} b=0,0,0,0 off=2,2,-4,0 clip",
        "    TabPageItemAspect_IconRect_A RectElement2D{float} b=3,-1,16,16:0,2,0,0:65536x65536 fill=tile(0,1)",
    };
    // Splits at the first space to slip the aspect in after the node's name: "_Caption_
    // TextElement2D{float} ..." becomes "TabPageItemAspect_Caption_A TextElement2D{float} ...".
    for (const std::string& caption : c.m_captions) {
      expected.push_back("    TabPageItemAspect" + caption.substr(0, caption.find(' ')) + "A" +
                         caption.substr(caption.find(' ')) + " feedback=\"\"/0");
    }
    // Added last because it is a child of the root, after the container's whole subtree. With no
    // client page this is a plain rectangle that carries the hit zone itself, where the frame box
    // has a client area with a shortcut.
    expected.push_back("  WidgetClientViewRect RectElement2D{float} b=0,0,0,0 hit=ClientContainer/2");
    EXPECT_EQ(describe(tab), expected);
    tab->release();
  }

  // Without a text material the container holds the icon place only.
  IElement2D<float>* bare = createResizableTabPageItemAspect(String("T"), String("A"), m_cell, m_inner, m_outer,
                                                             material(0), nullptr, nullptr, nullptr, FALSE, FALSE);
  const Lines bareLines = describe(bare);
  // Root, frame, container, icon place and hit zone. The icon place remains but has no fill.
  ASSERT_EQ(bareLines.size(), 5u);
  EXPECT_EQ(bareLines[3], "    T_IconRect_A RectElement2D{float} b=3,-1,16,16:0,2,0,0:65536x65536");
  bare->release();
}

TEST_F(FrameLooksTest, ATabsCloseButtonIsAnExitButtonWidgetThatShowsItsTemplateByGUID) {
  ITemplate2D<float>* closeLook = createTestTemplate();
  IElement2D<float>* tab = createResizableTabPageItemAspect(String("TabPageItemAspect"), String("A"), m_cell, m_inner,
                                                            m_outer, material(0), nullptr, material(2), closeLook,
                                                            FALSE, FALSE);
  const Lines lines = describe(tab);
  // The close button is the seventh node, after the caption and the hit zone. Stopping here on a
  // shorter tree also keeps the walk below from dereferencing an empty list.
  ASSERT_EQ(lines.size(), 7u);
  IListOfObjects* children = tab->getNodes();
  // Walks to the final child, since the button is appended after the root's other nodes.
  IListOfObjects::iterator last = children->begin();
  for (IListOfObjects::iterator it = children->begin(); it != children->end(); ++it) {
    last = it;
  }
  IButtonWidget<float>* button = dynamic_cast<IButtonWidget<float>*>(*last);
  ASSERT_NE(button, nullptr);
  EXPECT_STREQ(button->getName().getData(), "TabPageItemAspect_ButtonExit_A");
  EXPECT_TRUE(button->getBehavior() == ButtonWidgetBehaviorEnum::EXIT);
  EXPECT_EQ(button->getEventParentCount(), 1u);
  EXPECT_TRUE(button->isForcedFocus());
  // The button names its template by GUID alone: the identifiers match while the object pointer is
  // still null, so nothing has been resolved at this stage.
  EXPECT_TRUE(button->getReference().getGUID() == closeLook->getGUID());
  EXPECT_EQ(button->getReference().getObject(), nullptr);
  // 22 units in from the right edge less a quarter of the cell's overhang, centred and lifted by half of it.
  EXPECT_EQ(zor_skin_test::boundary(button->getBoundary()), " b=-21,-10,17,17:1,2,0,0:65536x65536");
  tab->release();
  closeLook->release();
}

TEST_F(FrameLooksTest, ATabWithoutAFrameMaterialEndsTheProcessNamingIt) {
  // The frame material is the one a tab can't do without; the tests above pass null for the
  // others. EXPECT_DEATH runs the block in a child process and matches the pattern against its
  // stderr only, so stdout is first redirected there to catch a message written to either stream.
  EXPECT_DEATH(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        IElement2D<float>* tab = createResizableTabPageItemAspect(String("T"), String("A"), m_cell, m_inner, m_outer,
                                                                  nullptr, nullptr, nullptr, nullptr, FALSE, FALSE);
        tab->release();
      },
      "ERROR gui .*createResizableTabPageItemAspect.* - assert\\(p_frameMaterial != NULL\\)");
}

}  // namespace zor_frame_looks_test
