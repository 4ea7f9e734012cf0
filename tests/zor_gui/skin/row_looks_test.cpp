// The rows of menus and tree views node by node: which texts and pictures each flag gives, the
// cells the check image, the arrow and the expander are cut from, and the open-or-close zone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_gui/skin/looks.h"
#include "zor_gui/skin/skin_test_support.h"

namespace zor_row_looks_test {

using namespace zor;
using zor_skin_test::describe;
using zor_skin_test::number;
using zor_skin_test::rect;

// One entry per node as describe() prints it, with two spaces of indent for each level.
typedef std::vector<std::string> Lines;

constexpr uint32_t kAny = 0xFFFFFFFEu;

// The helpers reduce a row to text, so that a whole tree or one picture can be compared with a
// literal.
class RowLooksTest : public zor_skin_test::SkinTest {
 protected:
  // Gives null both when no node has the name and when the node found is not a two-dimensional
  // element.
  static IElement2D<float>* node(IElement* p_root, const std::string& p_name) {
    return dynamic_cast<IElement2D<float>*>(p_root->findByNameAndIndex(String(p_name.c_str()), kAny, TRUE));
  }
  // The crop, the origin with its anchors, and whether a picture keeps its size on every screen.
  static std::string picture(IElement* p_root, const std::string& p_name) {
    IElement2D<float>* element = node(p_root, p_name);
    if (element == nullptr) {
      return "missing";
    }
    const ExtVector2<float>& origin = element->getBoundary().origin;
    IRectElement2D<float>* asRect = dynamic_cast<IRectElement2D<float>*>(element);
    ITextElement2D<float>* asText = dynamic_cast<ITextElement2D<float>*>(element);
    // The crop is read from a rectangle or, failing that, from a text. A name passed to picture()
    // must therefore belong to one of these two kinds.
    const Rect<float> crop = asRect != nullptr ? asRect->getCropRect() : asText->getCropRect();
    // The origin is printed as its offsets, a colon and its anchors: "o=1,0:0,2" is offset 1,0
    // with anchors 0 and 2.
    std::string text = "crop=" + rect(crop) + " o=" + number(origin.x) + "," + number(origin.y) +
                       ":" + number(origin.xAnchor) + "," + number(origin.yAnchor);
    text += element->isRelevantForContentRect() ? " relevant" : "";
    IDrawingAttribute* fill = dynamic_cast<IDrawingAttribute*>(element->getGraphicsAttribute(0));
    // "scaled" appears only when both directions have display scaling. An element whose first
    // attribute is missing or of another kind simply lacks the word.
    if (fill != nullptr && fill->getUVMapping().hDisplayScaling && fill->getUVMapping().vDisplayScaling) {
      text += " scaled";
    }
    return text;
  }
  // Cuts each line at the first space after its indent, so "    M_IconRect_X RectElement2D{float}"
  // becomes "    M_IconRect_X". The indent stays, which means nesting is compared along with the
  // names.
  static Lines namesUnder(IElement* p_root) {
    Lines names;
    for (const std::string& line : describe(p_root)) {
      names.push_back(line.substr(0, line.find(' ', line.find_first_not_of(' '))));
    }
    return names;
  }
};

// Compares the full tree of a row with every optional part present, then the picture details that
// describe() leaves out.
TEST_F(RowLooksTest, AMenuRowWithCheckAndSubmenuShowsItsTextsThenTheCheckImageThenTheArrow) {
  // The three flags at the end are check, grey and submenu. The string "Normal-Check-Parent" only
  // ends up in the node names and does not choose the parts.
  IElement2D<float>* row = createSingleRowMenuItemAspect(String("MenuItemAspect"), String("Normal-Check-Parent"),
                                                         material(0), material(1), material(2), material(3), TRUE,
                                                         FALSE, TRUE);
  // The order is part of the expectation: the check image and the arrow come after the texts and
  // are their siblings inside the container.
  const Lines expected = {
      "MenuItemAspectNormal-Check-Parent Element2D{float} b=0,0,0,0 min=1x1",
      "  MenuItemAspect_ContainerRect_Normal-Check-Parent RectElement2D{float} b=0,0,0,0 clip "
      "hit=ClientContainer/2",
      "    MenuItemAspect_BackgroundColorRect_Normal-Check-Parent RectElement2D{float} b=0,0,0,0 hidden "
      "fill=color(224,223,227,255)",
      "    MenuItemAspect_IconRect_Normal-Check-Parent RectElement2D{float} b=9,0,16,16:0,2,0,0:65536x65536 "
      "fill=tile(0,1)",
      "    MenuItemAspect_Caption_Normal-Check-Parent TextElement2D{float} b=12,0,0,0:6,2,21,21:65536x65536 "
      "fill=color(0,0,0,255) feedback=\"\"/0",
      "    MenuItemAspect_Shortcut_Normal-Check-Parent TextElement2D{float} b=0,0,0,0:0,2,21,21:65536x65536 "
      "fill=color(0,0,0,255) feedback=\"\"/0",
      "    MenuItemAspect_CheckImage_Normal-Check-Parent RectElement2D{float} b=16,0,10,10:0,2,0,0:65536x65536 "
      "fill=material",
      "    MenuItemAspect_ArrowImage_Normal-Check-Parent RectElement2D{float} b=-10,0,10,10:1,2,0,0:65536x65536 "
      "fill=material",
  };
  EXPECT_EQ(describe(row), expected);
  // The check image is cut at x 110, the place of the "check" cell in the placeholder menu atlas;
  // the arrow comes from the same row of the picture at x 0.
  EXPECT_EQ(picture(row, "MenuItemAspect_CheckImage_Normal-Check-Parent"), "crop=110,0,10,10 o=0,0:2,2 scaled");
  EXPECT_EQ(picture(row, "MenuItemAspect_ArrowImage_Normal-Check-Parent"), "crop=0,0,10,10 o=0,0:2,2 scaled");
  EXPECT_EQ(picture(row, "MenuItemAspect_IconRect_Normal-Check-Parent"), "crop=0,0,100,100 o=0,0:0,2 relevant scaled");
  zor_skin_test::expectMaterialsByGUIDOnly(row, {material(0), material(1), material(2), material(3)});
  row->release();
}

// Both kinds of menu row get the check and submenu flags along with the grey one, and grey wins:
// two copies each of caption and shortcut, and no images after them.
TEST_F(RowLooksTest, AGreyMenuRowShowsFourTextsAndNeitherCheckNorArrow) {
  // The only difference expected between the two kinds of row is the vertical offset of the second
  // grey caption, 1 for the menu row and 0 for the colour row.
  struct Case {
    bool m_colour;
    const char* m_grayCaptionOrigin;
  };
  for (const Case& c : {Case{false, "o=1,1:1,2"}, Case{true, "o=1,0:1,2"}}) {
    SCOPED_TRACE(c.m_colour ? "colour row" : "menu row");
    IElement2D<float>* row =
        c.m_colour ? createColorMenuItemAspect(String("M"), String("Gray-Check-Parent"), material(0), material(1),
                                               material(2), material(3), TRUE, TRUE, TRUE)
                   : createSingleRowMenuItemAspect(String("M"), String("Gray-Check-Parent"), material(0), material(1),
                                                   material(2), material(3), TRUE, TRUE, TRUE);
    const Lines names = {"MGray-Check-Parent",
                         "  M_ContainerRect_Gray-Check-Parent",
                         "    M_BackgroundColorRect_Gray-Check-Parent",
                         "    M_IconRect_Gray-Check-Parent",
                         "    M_CaptionGray1_Gray-Check-Parent",
                         "    M_CaptionGray2_Gray-Check-Parent",
                         "    M_ShortcutGray1_Gray-Check-Parent",
                         "    M_ShortcutGray2_Gray-Check-Parent"};
    EXPECT_EQ(namesUnder(row), names);
    const Lines lines = describe(row);
    // Entries 4 and 5 are the two captions, 6 and 7 the two shortcuts. In each pair the white copy
    // comes first and the grey one after it.
    EXPECT_NE(lines[4].find("b=12,0,0,0:6,2,21,21:65536x65536 fill=color(255,255,255,255)"), std::string::npos);
    EXPECT_NE(lines[5].find("b=0,0,0,0:6,2,21,21:65536x65536 fill=color(157,157,157,255)"), std::string::npos);
    EXPECT_NE(lines[6].find("fill=color(255,255,255,255)"), std::string::npos);
    EXPECT_NE(lines[7].find("fill=color(157,157,157,255)"), std::string::npos);
    // "crop=0,0,100,100 " is 17 characters long, so the rest starts at "o=". Comparing all of that
    // rest also shows that the text is neither relevant for the content rectangle nor scaled.
    EXPECT_EQ(picture(row, "M_CaptionGray2_Gray-Check-Parent").substr(17), c.m_grayCaptionOrigin);
    EXPECT_EQ(picture(row, "M_ShortcutGray1_Gray-Check-Parent").substr(17), "o=-1,-1:0,2");
    row->release();
  }
}

// Builds the same row with and without the check flag and expects identical descriptions, then
// takes away two materials to see what remains.
TEST_F(RowLooksTest, AColourRowDrawsItsSwatchWhiteOutlinedBlackAndIgnoresItsCheckFlag) {
  IElement2D<float>* checked = createColorMenuItemAspect(String("ColorMenuItemAspect"), String("Normal-Check-Parent"),
                                                         material(0), material(1), material(2), material(3), TRUE,
                                                         FALSE, TRUE);
  // Only the first of the three flags differs from the row above. The names are kept the same
  // because they are part of the compared lines.
  IElement2D<float>* unchecked = createColorMenuItemAspect(String("ColorMenuItemAspect"),
                                                           String("Normal-Check-Parent"), material(0), material(1),
                                                           material(2), material(3), FALSE, FALSE, TRUE);
  const Lines lines = describe(checked);
  EXPECT_EQ(lines, describe(unchecked));
  // Root, container, background, icon, caption, shortcut and arrow. A check image would make it
  // eight.
  ASSERT_EQ(lines.size(), 7u);
  // The icon place is a filled and outlined rectangle here, where the ordinary menu row has a
  // tile.
  EXPECT_NE(lines[3].find("fill=color(255,255,255,255) stroke=color(0,0,0,255)"), std::string::npos);
  EXPECT_EQ(picture(checked, "ColorMenuItemAspect_IconRect_Normal-Check-Parent"),
            "crop=0,0,100,100 o=0,0:0,2 relevant scaled");
  EXPECT_NE(lines[6].find("ColorMenuItemAspect_ArrowImage_"), std::string::npos);
  checked->release();
  unchecked->release();

  // Without a swatch or an image material the icon place stays, bare, and there is no arrow.
  IElement2D<float>* bare = createColorMenuItemAspect(String("C"), String("Normal-Normal-Parent"), material(0),
                                                      nullptr, material(2), nullptr, FALSE, FALSE, TRUE);
  const Lines bareLines = describe(bare);
  // One line fewer than before: the arrow is gone although the submenu flag is still set.
  ASSERT_EQ(bareLines.size(), 6u);
  // The comparison covers the whole line, so any fill or stroke left on the bare icon place would
  // show at its end.
  EXPECT_EQ(bareLines[3], "    C_IconRect_Normal-Normal-Parent RectElement2D{float} b=9,0,16,16:0,2,0,0:65536x65536");
  bare->release();
}

// Runs the eight combinations of mouse, open and style, each for a row with children and for a
// leaf. The zone that opens or closes a row must be there in both.
TEST_F(RowLooksTest, ATreeRowCutsItsExpanderCellByStateAndStyleAndAnswersTheOpenOrCloseZoneOnEveryRow) {
  struct Case {
    bool m_mouseOn;
    bool m_open;
    bool m_style;
    float m_x;
  };
  // The cell's x is 10, plus 10 under the mouse, plus 20 when open, plus 60 for the second style.
  // With all three set that is 10 + 10 + 20 + 60 = 100.
  const Case cases[] = {{false, false, false, 10}, {true, false, false, 20}, {false, true, false, 30},
                        {true, true, false, 40},   {false, false, true, 70}, {true, false, true, 80},
                        {false, true, true, 90},   {true, true, true, 100}};
  for (const Case& c : cases) {
    for (bool parent : {true, false}) {
      SCOPED_TRACE(number(c.m_x) + (parent ? " parent" : " leaf"));
      IElement2D<float>* row =
          createSingleRowTreeViewItemAspect(String("TreeItemAspect"), String("Normal-Normal-Normal"), material(0),
                                            material(1), material(2), material(3), FALSE, FALSE, parent, c.m_mouseOn,
                                            c.m_open, c.m_style);
      const Lines lines = describe(row);
      ASSERT_EQ(lines.size(), 6u);
      // A leaf keeps the place of the expander and its hit zone and loses only the fill, so the
      // icon and caption after it stay in line with those of parent rows.
      EXPECT_EQ(lines[3], std::string("    TreeItemAspect_IndentRect_Normal-Normal-Normal RectElement2D{float} "
                                      "b=3,0,10,10:0,2,0,0:65536x65536") +
                              (parent ? " fill=material" : "") + " hit=TreeItemOpenOrClose/3");
      // The crop is set on a leaf as well. The word "scaled" is missing there because it is read
      // from the fill, which a leaf does not have.
      EXPECT_EQ(picture(row, "TreeItemAspect_IndentRect_Normal-Normal-Normal"),
                "crop=" + number(c.m_x) + ",0,10,10 o=0,0:0,2 relevant" + (parent ? " scaled" : ""));
      row->release();
    }
  }
}

// Checks the nodes after the expander in a plain row, then the doubled caption of a grey one. Both
// rows are built without the fourth material.
TEST_F(RowLooksTest, ATreeRowPlacesIconAndCaptionsAfterTheExpander) {
  IElement2D<float>* plain = createSingleRowTreeViewItemAspect(String("T"), String("Normal-Normal-Normal"),
                                                               material(0), material(1), material(2), nullptr, TRUE,
                                                               FALSE, FALSE, FALSE, FALSE, FALSE);
  const Lines lines = describe(plain);
  ASSERT_EQ(lines.size(), 6u);
  // The highlight is built with its colour but hidden.
  EXPECT_EQ(lines[2], "    T_BackgroundColorRect_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 hidden "
                      "fill=color(153,201,239,255)");
  EXPECT_EQ(lines[4], "    T_IconRect_Normal-Normal-Normal RectElement2D{float} b=6,0,16,16:6,2,0,0:65536x65536 "
                      "fill=tile(0,1)");
  EXPECT_EQ(lines[5], "    T_Caption_Normal-Normal-Normal TextElement2D{float} b=6,0,6,0:6,2,21,21:65536x65536 "
                      "fill=color(0,0,0,255) feedback=\"\"/0");
  plain->release();

  IElement2D<float>* gray = createSingleRowTreeViewItemAspect(String("T"), String("Gray-Normal-Normal"), material(0),
                                                              material(1), material(2), nullptr, FALSE, TRUE, FALSE,
                                                              FALSE, FALSE, FALSE);
  const Lines grayLines = describe(gray);
  // One line more than the plain row, as two grey captions take the place of the single one.
  ASSERT_EQ(grayLines.size(), 7u);
  EXPECT_EQ(grayLines[5], "    T_CaptionGray1_Gray-Normal-Normal TextElement2D{float} b=6,1,6,1:6,2,21,21:65536x65536 "
                          "fill=color(255,255,255,255) feedback=\"\"/0");
  // The second copy has a left margin of 0 instead of 6 and a minimum size of 8 by 8, which the
  // first copy does not print.
  EXPECT_EQ(grayLines[6], "    T_CaptionGray2_Gray-Normal-Normal TextElement2D{float} b=0,0,6,0:6,2,21,21:65536x65536 "
                          "min=8x8 fill=color(157,157,157,255) feedback=\"\"/0");
  // Only the first copy counts towards the content rectangle, so the doubled text is not measured
  // twice. The second has the same offset with a different horizontal anchor, 1 instead of 0.
  EXPECT_EQ(picture(gray, "T_CaptionGray1_Gray-Normal-Normal"), "crop=0,0,100,100 o=1,0:0,2 relevant");
  EXPECT_EQ(picture(gray, "T_CaptionGray2_Gray-Normal-Normal"), "crop=0,0,100,100 o=1,0:1,2");
  gray->release();
}

}  // namespace zor_row_looks_test
