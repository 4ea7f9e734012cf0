// The box looks (text box item, text box, picture box, list-like box) node by node, and the item
// rows' variables with the type and category every look declares a variable with.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/records/text_enums.h"
#include "zor_gui/skin/looks.h"
#include "zor_gui/skin/scheme.h"
#include "zor_gui/skin/skin_test_support.h"

namespace zor_box_looks_test {

using namespace zor;
using zor_skin_test::describe;
using zor_skin_test::SkinTest;

// One string per node, parents before children, with two leading spaces for each level below the
// root. Comparing whole lists therefore checks nesting and order as well as the attributes.
typedef std::vector<std::string> Lines;

// Builds looks from the skin functions and compares their described node trees. Each look is
// released by the test that created it.
class BoxLooksTest : public SkinTest {
 protected:
  // The text box item of root "TextBoxAspect" in O (0, 0, 100, 24) and I (1, 1, 98, 22).
  IElement2D<float>* textBoxItem(const char* p_aspect, bool_t p_gray, bool_t p_cursor, bool_t p_pale,
                                 bool_t p_materials) {
    // Starts as six null pointers, and the loop does not run when p_materials is FALSE, so the
    // same call covers a look with no materials at all.
    IMaterial* m[6] = {};
    for (size_t i = 0; p_materials && i < 6; ++i) {
      m[i] = material(i);
    }
    // The inner rectangle goes before the outer one. The text inset comes from the difference
    // between them, so swapping the two would turn the inset around.
    return createResizableTextBoxItemAspect(String("TextBoxAspect"), String(p_aspect), Rect<float>(1, 1, 98, 22),
                                            Rect<float>(0, 0, 100, 24), m[0], m[1], m[2], m[3], m[4], m[5], p_gray,
                                            p_cursor, p_pale, String("nodes[TextBoxAspect_Text*]"));
  }
};

// Pins the numeric value of each listed type along with its category, then checks the item row's
// declarations by order, by flags and by path.
TEST_F(BoxLooksTest, TheTypesTakeTheirCategoriesAndTheItemRowDeclaresItsEighteenVariablesInOrder) {
  struct Case {
    VariableTypeEnum m_type;
    uint32_t m_typeNumber;
    uint32_t m_category;
  };
  // The columns are the type, its number and the category expected from categoryOf. The rectangle,
  // for example, is type 59 in category 5, while the float, type 10, shares category 2 with the
  // integers.
  const Case cases[] = {{VariableTypeEnum::ZOR_VARIABLE_BOOL, 1, 1},
                        {VariableTypeEnum::ZOR_VARIABLE_UINT8, 3, 2},
                        {VariableTypeEnum::ZOR_VARIABLE_INT32, 6, 2},
                        {VariableTypeEnum::ZOR_VARIABLE_UINT32, 7, 2},
                        {VariableTypeEnum::ZOR_VARIABLE_FLOAT, 10, 2},
                        {VariableTypeEnum::ZOR_VARIABLE_STRING, 12, 9},
                        {VariableTypeEnum::ZOR_VARIABLE_MATRIX3x3_FLOAT, 31, 2},
                        {VariableTypeEnum::ZOR_VARIABLE_RECT_FLOAT, 59, 5},
                        {VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_FLOAT, 73, 10},
                        {VariableTypeEnum::ZOR_VARIABLE_GUID, 75, 11},
                        {VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE, 77, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_typeNumber);
    EXPECT_EQ(static_cast<uint32_t>(c.m_type), c.m_typeNumber);
    EXPECT_EQ(static_cast<uint32_t>(skin::categoryOf(c.m_type)), c.m_category);
  }

  IMultiAspectElement2D<float>* content = zor_createObject<IMultiAspectElement2D<float>>();
  ASSERT_NE(content, nullptr);
  createItemAspectVariables(String("SingleRowViewItemAspect"), content);
  // The whole list is compared at once, so a missing, extra or moved variable fails even if each
  // name can still be looked up.
  const char* const names[] = {"Text_String", "Text_X", "Temp_ContentRect", "Text_Font_Family", "Text_Font_Size",
                               "Text_Font_Bold", "Text_Font_Italic", "Text_Font_Underline", "Text_Font_StrikeOut",
                               "Text_Font_Raster", "Text_Color", "Background_Color", "Background_Color_Hidden",
                               "Icon_Image", "Icon_Image_SubImageID", "Icon_Width", "Icon_Height", "Indent"};
  ASSERT_NE(content->getVariableDescriptors(), nullptr);
  const zor_skin_test::Descriptors& descriptors = *content->getVariableDescriptors();
  EXPECT_EQ(zor_skin_test::namesOf(descriptors), std::vector<std::string>(std::begin(names), std::end(names)));
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const VariableDescriptor* descriptor = zor_skin_test::find(descriptors, name);
    ASSERT_NE(descriptor, nullptr);
    EXPECT_TRUE(descriptor->isTemporary());
    // Each variable drives exactly one place in the look, which is why the path check further down
    // needs to read only the front entry.
    EXPECT_EQ(descriptor->getPropagationPaths().getSize(), 1u);
  }
  struct Path {
    const char* m_name;
    const char* m_path;
    VariableTypeEnum m_type;
  };
  // A sample of the eighteen, chosen across different targets: text, rectangles, uniforms, texture
  // slots and a boundary coordinate. The name given to createItemAspectVariables becomes the
  // prefix of the node pattern, as in SingleRowViewItemAspect_Caption*, so the nodes of a row must
  // be named with that same prefix to be reached.
  const Path paths[] = {
      {"Text_String", "nodes[SingleRowViewItemAspect_Caption*].text", VariableTypeEnum::ZOR_VARIABLE_STRING},
      {"Temp_ContentRect", "nodes[SingleRowViewItemAspect_Container*].contentRect",
       VariableTypeEnum::ZOR_VARIABLE_RECT_FLOAT},
      {"Text_Color", "nodes[SingleRowViewItemAspect_Caption*].graphicsAttributes[fill].uniforms[0]",
       VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_FLOAT},
      {"Icon_Image", "nodes[SingleRowViewItemAspect_IconRect*].graphicsAttributes[fill].textureSlots[0]",
       VariableTypeEnum::ZOR_VARIABLE_GUID},
      {"Icon_Image_SubImageID", "nodes[SingleRowViewItemAspect_IconRect*].graphicsAttributes[fill].subImageIDSlots[0]",
       VariableTypeEnum::ZOR_VARIABLE_UINT32},
      {"Indent", "nodes[SingleRowViewItemAspect_IndentRect*].boundary.x", VariableTypeEnum::ZOR_VARIABLE_FLOAT},
  };
  for (const Path& p : paths) {
    const VariableDescriptor* descriptor = zor_skin_test::find(descriptors, p.m_name);
    ASSERT_NE(descriptor, nullptr);
    EXPECT_STREQ(descriptor->getPropagationPaths().frontConst().getData(), p.m_path);
    EXPECT_EQ(descriptor->getType(), p.m_type);
  }
  content->release();
}

TEST_F(BoxLooksTest, TheTextBoxItemIsItsFrameWithTheBackgroundsAndTheTextInsetInIt) {
  IElement2D<float>* look = textBoxItem("Normal-Normal-ThinBorder", FALSE, TRUE, FALSE, TRUE);
  // The frame is itself the root, with the backgrounds and text as its children. Their offsets are
  // inner minus outer: position 1 - 0 and 1 - 0, size 98 - 100 = -2 and 22 - 24 = -2, which gives
  // off=1,1,-2,-2. The image background is present but hidden.
  const Lines expected = {
      "TextBoxAspect_FramedRect_Normal-Normal-ThinBorder RectElement2D{float} b=0,0,0,0 "
      "stroke=color(0,0,0,255) hit=ClientContainer/1",
      "  TextBoxAspect_ColorBackground_Normal-Normal-ThinBorder RectElement2D{float} b=0,0,0,0 off=1,1,-2,-2 "
      "fill=color(224,223,227,255)",
      "  TextBoxAspect_ImageBackground_Normal-Normal-ThinBorder RectElement2D{float} b=0,0,0,0 off=1,1,-2,-2 "
      "hidden fill=tile(1,1)",
      "  TextBoxAspect_Text_Normal-Normal-ThinBorder TextElement2D{float} b=0,1,0,0 off=1,1,-2,-2 clip "
      "fill=color(0,0,0,255) cursor=color(0,0,0,255) selection=color(153,201,239,255) "
      "feedback=\"nodes[TextBoxAspect_Text*]\"/2",
  };
  EXPECT_EQ(describe(look), expected);
  // The textual description shows colours, not where they came from, so the link to the six
  // materials is checked separately.
  zor_skin_test::expectMaterialsByGUIDOnly(look, {material(0), material(1), material(2), material(3), material(4),
                                                  material(5)});
  ITextElement2D<float>* text = dynamic_cast<ITextElement2D<float>*>(
      look->findByNameAndIndex(String("TextBoxAspect_Text_Normal-Normal-ThinBorder"), 0xFFFFFFFEu, TRUE));
  ASSERT_NE(text, nullptr);
  // The crop rectangle is the inner rectangle as passed in, not the offsets derived from it.
  EXPECT_EQ(text->getCropRect(), Rect<float>(1, 1, 98, 22));
  EXPECT_STREQ(text->getText().getData(), "");
  EXPECT_STREQ(text->getFont().m_family.getData(), "Liberation Sans");
  EXPECT_EQ(text->getFont().m_size, 10.0f);
  const TextPage& page = text->getPage();
  EXPECT_EQ(static_cast<TextPageTypeEnum>(page.m_pageType), TextPageTypeEnum::MULTILINE);
  EXPECT_EQ(page.m_marginLeft, 2.0);
  EXPECT_EQ(page.m_marginRight, 2.0);
  EXPECT_TRUE(page.m_enableSelection);
  // Follows the p_cursor argument, TRUE here; the gray look in the next test passes FALSE and
  // expects the opposite.
  EXPECT_TRUE(page.m_enableCursor);
  look->release();
  // Releasing the materials leaves the look as it was: it holds their GUIDs only.
}

TEST_F(BoxLooksTest, TheFlagsNameAndColourTheTextAndMissingMaterialsLeaveTheirNodesOut) {
  // Gray, no cursor, pale selection. Compared with the normal item, the text node is named
  // TextGray, its fill goes from 0,0,0 to 157,157,157 and its selection from 153,201,239 to
  // 229,235,241.
  IElement2D<float>* gray = textBoxItem("Gray-Normal-ThinBorder", TRUE, FALSE, TRUE, TRUE);
  const Lines grayLines = describe(gray);
  // Must stop the test on a mismatch, because the next check indexes the fourth line.
  ASSERT_EQ(grayLines.size(), 4u);
  EXPECT_EQ(grayLines[3],
            "  TextBoxAspect_TextGray_Gray-Normal-ThinBorder TextElement2D{float} b=0,1,0,0 off=1,1,-2,-2 clip "
            "fill=color(157,157,157,255) cursor=color(0,0,0,255) selection=color(229,235,241,255) "
            "feedback=\"nodes[TextBoxAspect_Text*]\"/2");
  // The description still lists a cursor colour for this node, so only the page's flag tells that
  // the cursor is off.
  EXPECT_FALSE(dynamic_cast<ITextElement2D<float>*>(
                   gray->findByNameAndIndex(String("TextBoxAspect_TextGray_Gray-Normal-ThinBorder"), 0xFFFFFFFEu, TRUE))
                   ->getPage()
                   .m_enableCursor);
  gray->release();

  // Without materials the four nodes shrink to two. Both backgrounds disappear, while the frame
  // and the text stay, because they carry the hit area and the feedback; they just lose their
  // stroke, fill, cursor and selection colours.
  IElement2D<float>* bare = textBoxItem("Normal-Normal-ThinBorder", FALSE, TRUE, FALSE, FALSE);
  const Lines bareLines = {
      "TextBoxAspect_FramedRect_Normal-Normal-ThinBorder RectElement2D{float} b=0,0,0,0 hit=ClientContainer/1",
      "  TextBoxAspect_Text_Normal-Normal-ThinBorder TextElement2D{float} b=0,1,0,0 off=1,1,-2,-2 clip "
      "feedback=\"nodes[TextBoxAspect_Text*]\"/2",
  };
  EXPECT_EQ(describe(bare), bareLines);
  bare->release();
}

TEST_F(BoxLooksTest, TheTextBoxHasItsContainerInsetAndANinePartFrameCutFromTheSourceCell) {
  // The first rectangle is the cell in the source image, the second the inner area and the third
  // the outer one. The FALSE after them asks for a frame cut from the image instead of a plain
  // outline.
  IElement2D<float>* look = createResizableTextBoxAspect(
      String("TextBoxAspect"), String("Normal-Normal-Normal"), Rect<float>(10, 20, 30, 30), Rect<float>(4, 4, 22, 22),
      Rect<float>(0, 0, 30, 30), FALSE, material(0), material(1), material(2), material(3), material(4), material(5),
      FALSE, TRUE, FALSE, String("nodes[TextBoxAspect_Text*]"));
  // The container carries the inset, 4 - 0 and 22 - 30 = -8, so its children need no offset of
  // their own. The number after the slash in hit and feedback is the node's depth counted from
  // one: the container is at 2 and the text at 3, against 1 and 2 in the text box item, whose tree
  // is one level flatter.
  const Lines expected = {
      "TextBoxAspect Element2D{float} b=0,0,0,0 min=1x1 clip",
      "  TextBoxAspect_Container_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 off=4,4,-8,-8 clip "
      "hit=ClientContainer/2",
      "    TextBoxAspect_ColorBackground_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 "
      "fill=color(224,223,227,255)",
      "    TextBoxAspect_ImageBackground_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 hidden fill=tile(1,1)",
      "    TextBoxAspect_Text_Normal-Normal-Normal TextElement2D{float} b=0,0,0,0 clip fill=color(0,0,0,255) "
      "cursor=color(0,0,0,255) selection=color(153,201,239,255) feedback=\"nodes[TextBoxAspect_Text*]\"/3",
      "    WidgetClientViewRect RectElement2D{float} b=0,0,0,0 shortcut=TextBoxWidget/WidgetClientPage/0",
      "  TextBoxAspect_FramedRect_Normal-Normal-Normal FramedRectElement2D{float} b=0,0,0,0 stroke=material",
  };
  EXPECT_EQ(describe(look), expected);
  IFramedRectElement2D<float>* frame = dynamic_cast<IFramedRectElement2D<float>*>(
      look->findByNameAndIndex(String("TextBoxAspect_FramedRect_Normal-Normal-Normal"), 0xFFFFFFFEu, TRUE));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getCropRect(), Rect<float>(10, 20, 30, 30));
  EXPECT_EQ(frame->getOverRect(), Rect<float>(10, 20, 30, 30));
  EXPECT_EQ(frame->getOuterRect(), Rect<float>(10, 20, 30, 30));
  // The inner area is moved into the source cell: 10 + 4 = 14 and 20 + 4 = 24, with its size of 22
  // by 22 kept. That leaves a border 4 wide on each side of the 30 by 30 cell.
  EXPECT_EQ(frame->getInnerRect(), Rect<float>(14, 24, 22, 22));
  EXPECT_EQ(frame->getFilledRect(), Rect<float>(14, 24, 22, 22));
  look->release();
}

TEST_F(BoxLooksTest, ThePictureBoxSizesItsImageToThePictureAndAFrameNeedsItsMaterial) {
  // With no frame material the frame node is left out whichever kind of frame is asked for, so
  // both values must give the same tree.
  for (bool_t simple : {TRUE, FALSE}) {
    IElement2D<float>* look = createResizablePictureBoxAspect(
        String("PictureBoxAspect"), String("Normal-Normal-Normal"), Rect<float>(0, 0, 30, 30),
        Rect<float>(1, 1, 28, 28), Rect<float>(0, 0, 30, 30), simple, nullptr, material(2), material(3));
    const Lines expected = {
        "PictureBoxAspect Element2D{float} b=0,0,0,0 min=1x1 clip",
        "  PictureBoxAspect_Container_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 off=1,1,-2,-2 clip "
        "hit=ClientContainer/2",
        "    PictureBoxAspect_ColorBackground_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 "
        "fill=color(224,223,227,255)",
        "    PictureBoxAspect_ImageBackground_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0:0,0,21,21:65536x65536 "
        "hidden fill=tile(1,1)",
        "    WidgetClientViewRect RectElement2D{float} b=0,0,0,0 shortcut=PictureBoxWidget/WidgetClientPage/0",
    };
    EXPECT_EQ(describe(look), expected);
    IElement2D<float>* image = dynamic_cast<IElement2D<float>*>(look->findByNameAndIndex(
        String("PictureBoxAspect_ImageBackground_Normal-Normal-Normal"), 0xFFFFFFFEu, TRUE));
    ASSERT_NE(image, nullptr);
    // Both directions follow the image. This is set on the image background itself, whose
    // described boundary also differs from the plain one it has in the text box.
    EXPECT_EQ(image->getFitToResourceWidth(), FitToResourceEnum::IMAGE);
    EXPECT_EQ(image->getFitToResourceHeight(), FitToResourceEnum::IMAGE);
    look->release();
  }
  // A simple frame is a black outline.
  IElement2D<float>* framed = createResizablePictureBoxAspect(
      String("PictureBoxAspect"), String("Normal-Normal-Normal"), Rect<float>(), Rect<float>(1, 1, 28, 28),
      Rect<float>(0, 0, 30, 30), TRUE, material(0), nullptr, nullptr);
  const Lines framedLines = {
      "PictureBoxAspect Element2D{float} b=0,0,0,0 min=1x1 clip",
      "  PictureBoxAspect_Container_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 off=1,1,-2,-2 clip "
      "hit=ClientContainer/2",
      "    WidgetClientViewRect RectElement2D{float} b=0,0,0,0 shortcut=PictureBoxWidget/WidgetClientPage/0",
      "  PictureBoxAspect_FramedRect_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 stroke=color(0,0,0,255)",
  };
  EXPECT_EQ(describe(framed), framedLines);
  framed->release();
}

TEST_F(BoxLooksTest, TheListBoxHoldsARowsViewWhoseItemsContainerTheCompositorFindsByName) {
  // The container takes the rectangle (2, 2, 26, 26) against the outer (0, 0, 30, 30), giving
  // off=2,2,-4,-4. The last material is null, so no image background is expected, while the frame
  // and colour background have theirs.
  IElement2D<float>* look = createResizableContainerViewAspect(
      String("ListViewAspect"), String("Normal-Normal-Normal"), String("ListViewWidget"), Rect<float>(),
      Rect<float>(2, 2, 26, 26), Rect<float>(1, 1, 28, 28), Rect<float>(0, 0, 30, 30), nullptr, nullptr, TRUE,
      material(0), material(2), nullptr);
  // The items container has a fixed name without the ListViewAspect prefix or the aspect suffix,
  // unlike the view that holds it, so a lookup by that name works for any look. Renaming it here
  // means renaming it wherever it is searched for.
  const Lines expected = {
      "ListViewAspect Element2D{float} b=0,0,0,0 min=1x1",
      "  ListViewAspect_Container_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 off=2,2,-4,-4 clip "
      "hit=ClientContainer/2",
      "    ListViewAspect_ColorBackground_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 "
      "fill=color(224,223,227,255)",
      "    ListViewAspect_ContainerView_Normal-Normal-Normal ContainerViewElement2D{float} b=0,0,0,0 min=8x8",
      "      ContainerViewElement2DItemsContainer RectElement2D{float} b=0,0,0,0 min=8x8 clip",
      "    WidgetClientViewRect RectElement2D{float} b=0,0,0,0 shortcut=ListViewWidget/WidgetClientPage/0",
      "  ListViewAspect_FramedRect_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 stroke=color(0,0,0,255)",
  };
  EXPECT_EQ(describe(look), expected);
  IContainerViewElement2D<float>* view = dynamic_cast<IContainerViewElement2D<float>*>(look->findByNameAndIndex(
      String("ListViewAspect_ContainerView_Normal-Normal-Normal"), 0xFFFFFFFEu, TRUE));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getViewMode(), ViewModeEnum::ROWS);
  // The view sits at the third level of the tree, under the container and the root, and both
  // numbers match that depth counted from one. Adding or removing a level above the view would
  // call for changing them too.
  EXPECT_EQ(view->getParentToResize(), 3u);
  EXPECT_EQ(view->getSignalEventToParent(), 3u);
  look->release();
}

}  // namespace zor_box_looks_test
