// The looks of bar and view items (menu bar entry, list row, icon item) node by node, their
// captions' placement and pages, and the materials they cannot do without.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/records/text_enums.h"
#include "zor_gui/skin/looks.h"
#include "zor_gui/skin/skin_test_support.h"

namespace zor_item_looks_test {

using namespace zor;
using zor_skin_test::describe;
using zor_skin_test::number;

// One string for each printed node, so a comparison of two lists shows which node differs.
typedef std::vector<std::string> Lines;

// The signature shared by the list row and the icon item, which lets the death test keep both in a
// table. The materials come in the order background, icon, caption, and the last argument asks for
// the grey look.
typedef IElement2D<float>* (*ViewItemLook_FUNC)(const String&, const String&, IMaterial*, IMaterial*, IMaterial*,
                                                bool_t);

constexpr uint32_t kAny = 0xFFFFFFFEu;

// Builds looks from the base fixture's materials and checks them in two ways: describe() prints
// the whole tree, and placement() adds, for one node found by name, what that print leaves out.
class ItemLooksTest : public zor_skin_test::SkinTest {
 protected:
  // Node names are made of the look's name, the part and the state, as in
  // "MenuItemAspect_Caption_Normal-Normal-Normal", so a lookup has to spell out all three.
  static IElement* node(IElement* p_root, const std::string& p_name) {
    return p_root->findByNameAndIndex(String(p_name.c_str()), kAny, TRUE);
  }
  // What the tree printer leaves out: the origin with its anchors, whether the node counts for
  // the content rectangle, and a text's indentation and page.
  static std::string placement(IElement* p_node) {
    IElement2D<float>* element = dynamic_cast<IElement2D<float>*>(p_node);
    const ExtVector2<float>& origin = element->getBoundary().origin;
    std::string text = "o=" + number(origin.x) + "," + number(origin.y) + ":" + number(origin.xAnchor) + "," +
                       number(origin.yAnchor);
    // The word appears only when the flag is set, so an expected text without it, such as
    // "o=0,0:2,1", checks that the node does not count.
    text += p_node->isRelevantForContentRect() ? " relevant" : "";
    // Only a text node passes this cast; for a rectangle the line ends here.
    ITextElement2D<float>* caption = dynamic_cast<ITextElement2D<float>*>(p_node);
    if (caption != nullptr) {
      const TextPage& page = caption->getPage();
      // The enums are cast to int to be printed as numbers. The newline part appears only when the
      // page has that margin switched on, so a wrapping caption reads "indent=1 page=1 margins=2,2
      // newline<=2" and a single-line one "indent=0 page=0 margins=0,0".
      text += " indent=" + number(static_cast<int>(caption->getIndentation())) +
              " page=" + number(static_cast<int>(page.m_pageType)) + " margins=" + number(page.m_marginLeft) + "," +
              number(page.m_marginRight) + (page.m_marginNewline ? " newline<=" + number(page.m_marginMaxNewlines) : "") +
              " font=" + caption->getFont().m_family.getData() + "/" + number(caption->getFont().m_size) +
              " text=\"" + caption->getText().getData() + "\"";
    }
    return text;
  }
};

TEST_F(ItemLooksTest, AMenuBarEntryHoldsItsClientHighlightAndCaptionInTheClientViewRect) {
  // The state text only goes into the node names as far as these tests show, while the last
  // argument decides between one caption and two grey copies.
  IElement2D<float>* plain = createMenuBarItemAspect(String("MenuItemAspect"), String("Normal-Normal-Normal"),
                                                     material(0), material(1), FALSE);
  // Two spaces of indent stand for one level of depth. Adjacent literals join into one entry, so
  // these are five nodes although they take more source lines. The highlight is part of the tree
  // from the start, but hidden.
  const Lines expected = {
      "MenuItemAspectNormal-Normal-Normal Element2D{float} b=0,0,0,0 min=1x1",
      "  WidgetClientViewRect RectElement2D{float} b=0,0,0,0 clip hit=ClientContainer/2",
      "    MenuItemAspect_Client_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 "
      "shortcut=ButtonWidget/WidgetClientPage/0",
      "    MenuItemAspect_BackgroundColorRect_Normal-Normal-Normal RectElement2D{float} b=1,1,-1,-1 hidden "
      "fill=color(153,201,239,255) stroke=color(0,0,0,255)",
      "    MenuItemAspect_Caption_Normal-Normal-Normal TextElement2D{float} b=11,2,0,4:0,0,21,21:65536x65536 "
      "fill=color(0,0,0,255) feedback=\"\"/0",
  };
  EXPECT_EQ(describe(plain), expected);
  EXPECT_EQ(placement(node(plain, "MenuItemAspect_Caption_Normal-Normal-Normal")),
            "o=0,0:0,0 relevant indent=0 page=0 margins=0,0 font=Liberation Sans/10 text=\"\"");
  zor_skin_test::expectMaterialsByGUIDOnly(plain, {material(0), material(1)});
  plain->release();

  IElement2D<float>* gray = createMenuBarItemAspect(String("MenuItemAspect"), String("Gray-Normal-Normal"),
                                                    material(0), material(1), TRUE);
  const Lines grayLines = describe(gray);
  // Five nodes with the one caption replaced by two make six. The assertion also guards the
  // indexing of entries 4 and 5 below.
  ASSERT_EQ(grayLines.size(), 6u);
  // The white copy starts at 12,3 and the grey one at 11,2, where the plain caption starts, so the
  // white shows one unit to the right and below, like an engraved edge. White comes first in the
  // tree.
  EXPECT_EQ(grayLines[4],
            "    MenuItemAspect_CaptionGray1_Gray-Normal-Normal TextElement2D{float} b=12,3,1,1:0,0,21,21:65536x65536 "
            "fill=color(255,255,255,255) feedback=\"\"/0");
  EXPECT_EQ(grayLines[5],
            "    MenuItemAspect_CaptionGray2_Gray-Normal-Normal TextElement2D{float} b=11,2,0,0:0,0,21,21:65536x65536 "
            "fill=color(157,157,157,255) feedback=\"\"/0");
  // describe() does not print this flag, so it takes a check of its own.
  EXPECT_FALSE(node(gray, "MenuItemAspect_CaptionGray2_Gray-Normal-Normal")->isRelevantForContentRect());
  gray->release();
}

TEST_F(ItemLooksTest, AListRowPlacesItsIconAtTheLeftAndItsCaptionsAfterTheirPreviousSibling) {
  IElement2D<float>* plain = createSingleRowViewItemAspect(String("SingleRowViewItemAspect"),
                                                           String("Normal-Normal-Normal"), material(0), material(1),
                                                           material(2), FALSE);
  // The icon starts 3 from the left in a 16 by 16 box. The caption's 6 is measured under another
  // anchor, 6 instead of 0, from the sibling before it, so the text follows the icon wherever that
  // ends.
  const Lines expected = {
      "SingleRowViewItemAspectNormal-Normal-Normal Element2D{float} b=0,0,0,0 min=1x1",
      "  SingleRowViewItemAspect_ContainerRect_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 clip "
      "hit=ClientContainer/2",
      "    SingleRowViewItemAspect_BackgroundColorRect_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 hidden "
      "fill=color(153,201,239,255)",
      "    SingleRowViewItemAspect_IconRect_Normal-Normal-Normal RectElement2D{float} b=3,0,16,16:0,2,0,0:65536x65536 "
      "fill=tile(0,1)",
      "    SingleRowViewItemAspect_Caption_Normal-Normal-Normal TextElement2D{float} b=6,0,0,0:6,2,21,21:65536x65536 "
      "fill=color(0,0,0,255) feedback=\"\"/0",
  };
  EXPECT_EQ(describe(plain), expected);
  IElement* icon = node(plain, "SingleRowViewItemAspect_IconRect_Normal-Normal-Normal");
  EXPECT_EQ(placement(icon), "o=0,0:0,2 relevant");
  // Kept at its size on every screen.
  IDrawingAttribute* picture = dynamic_cast<IDrawingAttribute*>(icon->getGraphicsAttribute(0));
  // Fatal, because the mapping is read through this pointer on the next line.
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->getUVMapping().hDisplayScaling && picture->getUVMapping().vDisplayScaling);
  EXPECT_EQ(placement(node(plain, "SingleRowViewItemAspect_Caption_Normal-Normal-Normal")),
            "o=0,0:0,2 relevant indent=0 page=0 margins=0,0 font=Liberation Sans/10 text=\"\"");
  zor_skin_test::expectMaterialsByGUIDOnly(plain, {material(0), material(1), material(2)});
  plain->release();

  // Grey, without an icon material: the icon node stays, bare, and only the two copies caption it.
  IElement2D<float>* gray = createSingleRowViewItemAspect(String("SingleRowViewItemAspect"),
                                                          String("Gray-Check-Normal"), material(0), nullptr,
                                                          material(2), TRUE);
  const Lines grayLines = describe(gray);
  // Without a material the icon node has no fill but keeps its box, so the captions stay in the
  // same place as in a row with a picture. The second copy's previous sibling is the first copy,
  // hence its offset of 0 where the plain caption has 6.
  const Lines grayExpected = {
      "SingleRowViewItemAspectGray-Check-Normal Element2D{float} b=0,0,0,0 min=1x1",
      "  SingleRowViewItemAspect_ContainerRect_Gray-Check-Normal RectElement2D{float} b=0,0,0,0 clip "
      "hit=ClientContainer/2",
      "    SingleRowViewItemAspect_BackgroundColorRect_Gray-Check-Normal RectElement2D{float} b=0,0,0,0 hidden "
      "fill=color(153,201,239,255)",
      "    SingleRowViewItemAspect_IconRect_Gray-Check-Normal RectElement2D{float} b=3,0,16,16:0,2,0,0:65536x65536",
      "    SingleRowViewItemAspect_CaptionGray1_Gray-Check-Normal TextElement2D{float} "
      "b=7,1,0,1:6,2,21,21:65536x65536 fill=color(255,255,255,255) feedback=\"\"/0",
      "    SingleRowViewItemAspect_CaptionGray2_Gray-Check-Normal TextElement2D{float} "
      "b=0,0,0,0:6,2,21,21:65536x65536 min=8x8 fill=color(157,157,157,255) feedback=\"\"/0",
  };
  EXPECT_EQ(grayLines, grayExpected);
  // Here the origin is moved by 1 as well, and the copy does not count for the content rectangle,
  // unlike the plain caption.
  EXPECT_EQ(placement(node(gray, "SingleRowViewItemAspect_CaptionGray2_Gray-Check-Normal")),
            "o=1,0:1,2 indent=0 page=0 margins=0,0 font=Liberation Sans/10 text=\"\"");
  gray->release();
}

TEST_F(ItemLooksTest, AnIconItemFitsItsPictureInTheIconBoxAndWrapsItsCaptionUnderIt) {
  IElement2D<float>* plain = createIconViewItemAspect(String("IconViewItemAspect"), String("Normal-Normal-Normal"),
                                                      material(0), material(1), material(2), FALSE);
  // The picture is a child of the icon box, one level deeper than in the list row, and it is the
  // picture that stretches. Box and picture are both printed with 48,48.
  const Lines expected = {
      "IconViewItemAspectNormal-Normal-Normal Element2D{float} b=0,0,0,0 min=1x1",
      "  IconViewItemAspect_ContainerRect_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 clip "
      "hit=ClientContainer/2",
      "    IconViewItemAspect_BackgroundColorRect_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 hidden "
      "fill=color(153,201,239,255)",
      "    IconViewItemAspect_IconRect_Normal-Normal-Normal RectElement2D{float} b=0,0,48,48:2,0,0,0:65536x65536",
      "      IconViewItemAspect_IconImageRect_Normal-Normal-Normal RectElement2D{float} "
      "b=0,0,48,48:2,1,5,5:65536x65536 stretch fill=tile(0,1)",
      "    IconViewItemAspect_Caption_Normal-Normal-Normal TextElement2D{float} b=0,3,0,0:0,6,8,8:65536x65536 "
      "fill=color(0,0,0,255) feedback=\"\"/0",
  };
  EXPECT_EQ(describe(plain), expected);
  // The box counts for the content rectangle and the picture in it does not, as its placement
  // below shows.
  EXPECT_EQ(placement(node(plain, "IconViewItemAspect_IconRect_Normal-Normal-Normal")), "o=0,0:2,0 relevant");
  IRectElement2D<float>* image =
      dynamic_cast<IRectElement2D<float>*>(node(plain, "IconViewItemAspect_IconImageRect_Normal-Normal-Normal"));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(placement(image), "o=0,0:2,1");
  // The crop takes in a 16 by 16 area of the picture, while the box around it is 48 by 48.
  EXPECT_EQ(image->getCropRect(), Rect<float>(0, 0, 16, 16));
  EXPECT_EQ(image->getFitToResourceWidth(), FitToResourceEnum::IMAGE);
  EXPECT_EQ(image->getFitToResourceHeight(), FitToResourceEnum::IMAGE);
  // Scaled with the box, not kept at its size like the row's icon.
  IDrawingAttribute* picture = dynamic_cast<IDrawingAttribute*>(image->getGraphicsAttribute(0));
  ASSERT_NE(picture, nullptr);
  // Neither direction may be set: the condition inside is an "or", where the list row asks for
  // both with an "and".
  EXPECT_FALSE(picture->getUVMapping().hDisplayScaling || picture->getUVMapping().vDisplayScaling);
  // The wrapping shows only here, since describe() prints neither page nor indentation: page 1
  // with side margins of 2 and at most 2 newlines.
  EXPECT_EQ(placement(node(plain, "IconViewItemAspect_Caption_Normal-Normal-Normal")),
            "o=0,0:0,0 relevant indent=1 page=1 margins=2,2 newline<=2 font=Liberation Sans/10 text=\"\"");
  plain->release();

  IElement2D<float>* gray = createIconViewItemAspect(String("IconViewItemAspect"), String("Gray-Normal-Normal"),
                                                     material(0), nullptr, material(2), TRUE);
  const Lines grayLines = describe(gray);
  // Six nodes with the caption doubled make seven; entry 4 is the picture, still present and
  // stretched but without a fill.
  ASSERT_EQ(grayLines.size(), 7u);
  EXPECT_EQ(grayLines[4],
            "      IconViewItemAspect_IconImageRect_Gray-Normal-Normal RectElement2D{float} "
            "b=0,0,48,48:2,1,5,5:65536x65536 stretch");
  EXPECT_EQ(grayLines[5],
            "    IconViewItemAspect_CaptionGray1_Gray-Normal-Normal TextElement2D{float} b=1,4,0,1:0,6,8,8:65536x65536 "
            "fill=color(255,255,255,255) feedback=\"\"/0");
  // The grey copy is placed under vertical anchor 5, while the white one before it uses 6, so the
  // two offsets cannot be compared directly as in the menu bar entry.
  EXPECT_EQ(grayLines[6],
            "    IconViewItemAspect_CaptionGray2_Gray-Normal-Normal TextElement2D{float} b=0,0,0,0:0,5,8,8:65536x65536 "
            "min=8x8 fill=color(157,157,157,255) feedback=\"\"/0");
  EXPECT_EQ(placement(node(gray, "IconViewItemAspect_CaptionGray2_Gray-Normal-Normal")),
            "o=1,0:0,0 indent=1 page=1 margins=2,2 newline<=2 font=Liberation Sans/10 text=\"\"");
  gray->release();
}

TEST_F(ItemLooksTest, AMissingBackgroundOrCaptionMaterialEndsTheProcessNamingIt) {
  // m_condition is a regular expression, so the parentheses of the assert are escaped.
  // m_background tells whether the background material is given; the caption material is given
  // exactly when it is not, so one required material is missing at a time.
  struct Case {
    const char* m_condition;
    ViewItemLook_FUNC m_look;
    bool m_background;
  };
  const Case cases[] = {
      {"createSingleRowViewItemAspect.* - assert\\(p_backgroundMaterial != NULL\\)", &createSingleRowViewItemAspect,
       false},
      {"createIconViewItemAspect.* - assert\\(p_captionMaterial != NULL\\)", &createIconViewItemAspect, true},
  };
  // The icon material is null in both cases, yet the expected message names the other one: an icon
  // is optional, a background and a caption material are not.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_condition);
    // EXPECT_DEATH matches its pattern against the standard error of the child process only. The
    // dup2 points the child's standard output there, so a message printed to either stream is
    // seen; the parent's streams stay as they are.
    EXPECT_DEATH(
        {
          dup2(STDERR_FILENO, STDOUT_FILENO);
          c.m_look(String("R"), String("Normal-Normal-Normal"), c.m_background ? material(0) : nullptr, nullptr,
                   c.m_background ? nullptr : material(1), FALSE);
        },
        std::string("ERROR gui .*") + c.m_condition);
  }
  // The menu bar entry has no icon material and so one parameter less, which keeps it out of the
  // table above.
  EXPECT_DEATH(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        createMenuBarItemAspect(String("R"), String("Normal-Normal-Normal"), nullptr, material(1), FALSE);
      },
      "ERROR gui .*createMenuBarItemAspect.* - assert\\(p_backgroundMaterial != NULL\\)");
}

}  // namespace zor_item_looks_test
