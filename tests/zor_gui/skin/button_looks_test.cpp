// The button looks (fixed-size, tool bar, icon and resizable buttons) node by node, and the
// materials they cannot do without.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_gui/skin/looks.h"
#include "zor_gui/skin/skin_test_support.h"

namespace zor_button_looks_test {

using namespace zor;
using zor_skin_test::describe;

// Builds button looks from plain rectangles and materials, flattens each tree with describe() into
// one string per node, and compares the strings with expected ones. Indentation in a string gives
// the node's depth and position in the list gives its order among siblings, so a renamed, moved,
// added or dropped node shows up as a mismatch. Where the text does not carry a detail, the
// drawing attribute is fetched from the tree and read directly. Each test releases the trees it
// builds, after its checks on them, and the last test checks that a missing material ends the
// process.
typedef std::vector<std::string> Lines;

class ButtonLooksTest : public zor_skin_test::SkinTest {
 protected:
  // Fixes the name, the state, sub-image number 5 and material(0) as the picture, so that the
  // calls differ only in geometry, caption and greying. A null p_caption is allowed and gives a
  // look without a caption node. The caller releases the returned tree.
  IElement2D<float>* box(const Rect<float>& p_picture, const Rect<float>& p_placement, bool_t p_subImage,
                         IMaterial* p_caption, bool_t p_gray) {
    return createNonResizableButtonAspect(String("BoxButtonAspect"), String("Normal-Normal-Normal"), p_picture,
                                          p_placement, p_subImage, 5, material(0), p_caption, p_gray);
  }
};

// With the picture (0,0,13,13) and the placement (-2,1,0,0), the picture node lands at 2,-1: the
// placement's corner is negated, and the size 13x13 comes from the picture rectangle.
TEST_F(ButtonLooksTest, AFixedSizeButtonPlacesItsPictureByTheRectanglesAndItsCaptionBesideIt) {
  IElement2D<float>* captioned = box(Rect<float>(0, 0, 13, 13), Rect<float>(-2, 1, 0, 0), FALSE, material(1), FALSE);
  const Lines expected = {
      "BoxButtonAspect Element2D{float} b=0,0,0,0 min=1x1",
      "  BoxButtonAspect_Container_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 clip hit=ClientContainer/2",
      "    WidgetClientViewRect RectElement2D{float} b=0,0,0,0 shortcut=ButtonWidget/WidgetClientPage/0",
      "    BoxButtonAspect_Rect_Normal-Normal-Normal RectElement2D{float} b=2,-1,13,13:0,2,0,0:65536x65536 stretch "
      "fill=material",
      "    BoxButtonAspect_Caption_Normal-Normal-Normal TextElement2D{float} b=19,-2,0,0 fill=color(0,0,0,255) "
      "feedback=\"\"/0",
  };
  // The comparison covers the whole list, so the order matters too: here the client view comes
  // before the picture and the caption.
  EXPECT_EQ(describe(captioned), expected);
  captioned->release();

  // Without a caption the client page takes the picture's place; the sub-image cuts one picture.
  IElement2D<float>* bare = box(Rect<float>(32, 0, 16, 16), Rect<float>(0, 0, 16, 16), TRUE, nullptr, FALSE);
  // Four lines are left, the root, the container, the client view and the picture, because no
  // caption node is made. The ASSERT on the size keeps the indexing below within the list.
  const Lines bareLines = describe(bare);
  ASSERT_EQ(bareLines.size(), 4u);
  EXPECT_EQ(bareLines[2],
            "    WidgetClientViewRect RectElement2D{float} b=32,0,0,0 shortcut=ButtonWidget/WidgetClientPage/0");
  // The sub-image is not spelled out in the node's text, so it is read from the attribute. The
  // cast gives null for an attribute of another kind, and the ASSERT below stops the test before
  // such a pointer is used.
  IDrawingAttribute* picture = dynamic_cast<IDrawingAttribute*>(
      bare->findByNameAndIndex(String("BoxButtonAspect_Rect_Normal-Normal-Normal"), 0xFFFFFFFEu, TRUE)
          ->getGraphicsAttribute(0));
  ASSERT_NE(picture, nullptr);
  // With p_subImage set, there is exactly one slot, and it holds the 5 that box() passes.
  ASSERT_EQ(picture->getSubImageIDSlots().getSize(), 1u);
  EXPECT_EQ(picture->getSubImageIDSlots()[0], 5u);
  EXPECT_EQ(picture->getExtendSlots()[0], 0);
  EXPECT_EQ(picture->getFilteringSlots()[0], 1);
  // The picture attribute was taken from this tree and is not released on its own, so the checks
  // on it have to come before this call.
  bare->release();

  IElement2D<float>* gray = box(Rect<float>(0, 0, 13, 13), Rect<float>(-2, 1, 0, 0), FALSE, material(1), TRUE);
  // Greying replaces the single caption with two, which makes six lines instead of five. The white
  // copy at 20,-1 comes first and the grey copy at 19,-2 second, so the white one is shifted one
  // unit right and one down from the grey one.
  const Lines grayLines = describe(gray);
  ASSERT_EQ(grayLines.size(), 6u);
  EXPECT_EQ(grayLines[4],
            "    BoxButtonAspect_CaptionGray1_Normal-Normal-Normal TextElement2D{float} b=20,-1,1,1 "
            "fill=color(255,255,255,255) feedback=\"\"/0");
  EXPECT_EQ(grayLines[5],
            "    BoxButtonAspect_CaptionGray2_Normal-Normal-Normal TextElement2D{float} b=19,-2,0,0 "
            "fill=color(157,157,157,255) feedback=\"\"/0");
  gray->release();
}

// Unlike the other buttons' roots, which carry the bare aspect name, this root has the state
// appended directly, with no separator.
TEST_F(ButtonLooksTest, AToolBarButtonNamesItsRootAfterTheStateAndKeepsItsIconPlaceWithoutAnIcon) {
  // The frame and the icon are both null here. The frame node is then left out, while the icon
  // node stays with its 16x16 place but no fill. The container's off=2,2,-4,-4 follows from
  // (2,2,26,26) inside (0,0,30,30): the corner is 2,2 and the size difference is 26-30 = -4 both
  // ways.
  IElement2D<float>* look = createToolBarButtonAspect(
      String("ToolBarButtonAspect"), String("Normal-Normal-Normal"), Rect<float>(10, 20, 30, 30),
      Rect<float>(2, 2, 26, 26), Rect<float>(4, 4, 22, 22), Rect<float>(0, 0, 30, 30), nullptr, nullptr, material(1),
      TRUE);
  const Lines expected = {
      "ToolBarButtonAspectNormal-Normal-Normal Element2D{float} b=0,0,0,0 min=1x1",
      "  ToolBarButtonAspect_ContainerRect_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 off=2,2,-4,-4 clip "
      "hit=ClientContainer/2",
      "    ToolBarButtonAspect_IconRect_Normal-Normal-Normal RectElement2D{float} b=0,1,16,16:2,0,0,0:65536x65536",
      "    ToolBarButtonAspect_CaptionGray1_Normal-Normal-Normal TextElement2D{float} b=1,6,0,1:2,6,21,21:65536x65536 "
      "fill=color(255,255,255,255) feedback=\"\"/0",
      "    ToolBarButtonAspect_CaptionGray2_Normal-Normal-Normal TextElement2D{float} b=0,0,0,0:2,6,21,21:65536x65536 "
      "fill=color(157,157,157,255) feedback=\"\"/0",
  };
  EXPECT_EQ(describe(look), expected);
  look->release();

  IElement2D<float>* framed = createToolBarButtonAspect(
      String("ToolBarButtonAspect"), String("Normal-Normal-Normal"), Rect<float>(10, 20, 30, 30),
      Rect<float>(2, 2, 26, 26), Rect<float>(4, 4, 22, 22), Rect<float>(0, 0, 30, 30), material(0), material(2),
      material(1), FALSE);
  // Still five lines, though different ones: the frame adds a node and the ungreyed caption needs
  // one node instead of two. The icon is therefore at index 3, after the root, the frame and the
  // container.
  const Lines lines = describe(framed);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1],
            "  ToolBarButtonAspect_FramedRect_Normal-Normal-Normal FramedRectElement2D{float} b=0,0,0,0 stroke=material");
  EXPECT_EQ(lines[3],
            "    ToolBarButtonAspect_IconRect_Normal-Normal-Normal RectElement2D{float} b=0,1,16,16:2,0,0,0:65536x65536 "
            "fill=tile(0,1)");
  // The display scaling flags do not appear in the icon's line, which says only tile(0,1), so they
  // are read from its UV mapping.
  IDrawingAttribute* icon = dynamic_cast<IDrawingAttribute*>(
      framed->findByNameAndIndex(String("ToolBarButtonAspect_IconRect_Normal-Normal-Normal"), 0xFFFFFFFEu, TRUE)
          ->getGraphicsAttribute(0));
  EXPECT_TRUE(icon->getUVMapping().hDisplayScaling);
  EXPECT_TRUE(icon->getUVMapping().vDisplayScaling);
  framed->release();
}

TEST_F(ButtonLooksTest, TheIconAndResizableButtonsDrawTheirFaceTwiceAndCentreTheirIcon) {
  // A null icon leaves its node out altogether, unlike in the tool bar button. One framed
  // rectangle carries both the fill and the stroke, which is the face drawn twice. The client view
  // is inset by 3,3,-6,-6, from (3,3,26,18) inside (0,0,32,24): 26-32 = -6 and 18-24 = -6.
  IElement2D<float>* iconless = createIconButtonAspect(String("IconButtonAspect"), String("Normal-Normal-Normal"),
                                                       Rect<float>(0, 0, 32, 24), Rect<float>(3, 3, 26, 18),
                                                       Rect<float>(0, 0, 32, 24), material(0), nullptr);
  const Lines expected = {
      "IconButtonAspect Element2D{float} b=0,0,0,0 min=1x1",
      "  IconButtonAspect_FramedRect_Normal-Normal-Normal FramedRectElement2D{float} b=0,0,0,0 fill=material "
      "stroke=material",
      "  IconButtonAspect_Container_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 clip hit=ClientContainer/2",
      "    WidgetClientViewRect RectElement2D{float} b=0,0,0,0 off=3,3,-6,-6 shortcut=ButtonWidget/WidgetClientPage/0",
  };
  EXPECT_EQ(describe(iconless), expected);
  iconless->release();

  // A null m_iconLine means that no icon node is expected.
  struct Case {
    const char* m_label;
    IMaterial* m_icon;
    Rect<float> m_iconRect;
    const char* m_iconLine;
  };
  // All three rows are built with the offset (3,-2). An icon material of its own ignores it and
  // stays at 0,0, while a picture from the frame texture moves to 3,-2. The icon rectangle's
  // corner 40,40 shows in neither boundary, only its 16x16 size does. A width of 0 is enough to
  // drop the icon, even with a height of 16.
  const Case cases[] = {
      {"own icon, centred whatever the offset", material(2), Rect<float>(40, 40, 16, 16),
       "    RegularButtonAspect_IconRect_Gray-Normal-Normal RectElement2D{float} b=0,0,16,16:2,2,0,0:65536x65536 "
       "fill=tile(0,1)"},
      {"picture of the frame texture, moved by the offset", nullptr, Rect<float>(40, 40, 16, 16),
       "    RegularButtonAspect_IconRect_Gray-Normal-Normal RectElement2D{float} b=3,-2,16,16:2,2,0,0:65536x65536 "
       "fill=material"},
      {"no icon", nullptr, Rect<float>(40, 40, 0, 16), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_label);
    IElement2D<float>* look = createResizableButtonAspect(
        String("RegularButtonAspect"), String("Gray-Normal-Normal"), Rect<float>(96, 0, 32, 24),
        Rect<float>(3, 3, 26, 18), Rect<float>(0, 0, 32, 24), Vector2<float>(3, -2), c.m_iconRect, material(0),
        c.m_icon, material(1), TRUE);
    // The expected list is put together in tree order, since the comparison is ordered: the icon,
    // if there is one, goes right after the container, then come the two grey captions, and the
    // client view is last.
    Lines lines = {
        "RegularButtonAspect Element2D{float} b=0,0,0,0 min=1x1",
        "  RegularButtonAspect_FramedRect_Gray-Normal-Normal FramedRectElement2D{float} b=0,0,0,0 fill=material "
        "stroke=material",
        "  RegularButtonAspect_Container_Gray-Normal-Normal RectElement2D{float} b=0,0,0,0 clip hit=ClientContainer/2",
    };
    if (c.m_iconLine != nullptr) {
      lines.push_back(c.m_iconLine);
    }
    lines.push_back(
        "    RegularButtonAspect_CaptionGray1_Gray-Normal-Normal TextElement2D{float} b=1,1,1,1 off=3,3,-6,-6 "
        "fill=color(255,255,255,255) feedback=\"\"/0");
    lines.push_back(
        "    RegularButtonAspect_CaptionGray2_Gray-Normal-Normal TextElement2D{float} b=0,0,0,0 off=3,3,-6,-6 "
        "fill=color(157,157,157,255) feedback=\"\"/0");
    lines.push_back(
        "    WidgetClientViewRect RectElement2D{float} b=0,0,0,0 off=3,3,-6,-6 "
        "shortcut=ButtonWidget/WidgetClientPage/0");
    // EXPECT rather than ASSERT, so a mismatch still reaches the release and the remaining rows;
    // the trace label tells which row failed.
    EXPECT_EQ(describe(look), lines);
    look->release();
  }
}

TEST_F(ButtonLooksTest, AMissingMaterialThatALookDrawsWithEndsTheProcessNamingIt) {
  // The condition is used as a regular expression, hence the escaped parentheses. The builder is a
  // plain function pointer, which only a lambda without captures converts to, so the fixture's
  // material has to come in as an argument.
  struct Case {
    const char* m_condition;
    IElement2D<float>* (*m_build)(IMaterial*);
  };
  const Case cases[] = {
      {"assert\\(p_pictureMaterial != NULL\\)",
       [](IMaterial* p_caption) {
         // A valid caption is passed, so the picture material is the only one missing.
         return createNonResizableButtonAspect(String("B"), String("Normal-Normal-Normal"), Rect<float>(),
                                               Rect<float>(), FALSE, 0, nullptr, p_caption, FALSE);
       }},
      {"assert\\(p_captionMaterial != NULL\\)",
       [](IMaterial*) {
         // All three materials are null, yet the caption is the one named: the frame and the icon
         // are optional, as the greyed tool bar look above shows.
         return createToolBarButtonAspect(String("T"), String("Normal-Normal-Normal"), Rect<float>(), Rect<float>(),
                                          Rect<float>(), Rect<float>(), nullptr, nullptr, nullptr, FALSE);
       }},
      {"assert\\(p_frameMaterial != NULL\\)",
       [](IMaterial*) {
         return createIconButtonAspect(String("I"), String("Normal-Normal-Normal"), Rect<float>(), Rect<float>(),
                                       Rect<float>(), nullptr, nullptr);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_condition);
    // The statement runs in a child process, whose error output must match the pattern. Pointing
    // standard output at standard error there lets a message written to either stream be matched,
    // and leaves the parent's output as it was.
    EXPECT_DEATH(
        {
          dup2(STDERR_FILENO, STDOUT_FILENO);
          c.m_build(material(1));
        },
        std::string("ERROR gui .*") + c.m_condition);
  }
}

}  // namespace zor_button_looks_test
