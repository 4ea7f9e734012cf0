// The list items' templates (a row of a list view, an item of an icon view): their eight states,
// the item boundary they suggest, the two levels of variables, and what a value set on a real
// instance element reaches in which state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/project/item_boundary.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_gui/skin/skin_test_support.h"
#include "zor_gui/skin/templates.h"

namespace zor_list_item_templates_test {

using namespace zor;
using zor_skin_test::find;
using zor_skin_test::namesOf;

// The row and icon builders share this signature, so the first test can run both from one table.
// The second material is the icon's, and the tests pass null there to build a template without
// one.
typedef ITemplate2D<float>* (*ListItemTemplate_FUNC)(IMaterial*, IMaterial*, IMaterial*);

// Passed as the index in the node lookups of these tests. Node names already end in their state,
// such as "Gray-Check-Normal", so the name is what tells one node from another.
constexpr uint32_t kAny = 0xFFFFFFFEu;

// The eight states in the order they are filed, as action and state.
const char* const kStates[8][2] = {{"Normal", "Normal"},     {"Gray", "Normal"},    {"OutOfFocus", "Normal"},
                                   {"MouseOn", "Normal"},    {"Normal", "Check"},   {"Gray", "Check"},
                                   {"OutOfFocus", "Check"},  {"MouseOn", "Check"}};

// The fifty template variables in order: text and font, six colour groups, ten icon pairs, icon size.
const std::vector<std::string> kTemplateVariables = {
    "Text_String", "Text_X", "Temp_ContentRect", "Text_Font_Family", "Text_Font_Size", "Text_Font_Bold",
    "Text_Font_Italic", "Text_Font_Underline", "Text_Font_StrikeOut", "Text_Font_Raster",
    "Text_Color", "Background_Color", "Background_Color_Hidden",
    "OutOfFocus_Text_Color", "OutOfFocus_Background_Color", "OutOfFocus_Background_Color_Hidden",
    "MouseOn_Text_Color", "MouseOn_Background_Color", "MouseOn_Background_Color_Hidden",
    "Selected_Text_Color", "Selected_Background_Color", "Selected_Background_Color_Hidden",
    "Selected_OutOfFocus_Text_Color", "Selected_OutOfFocus_Background_Color",
    "Selected_OutOfFocus_Background_Color_Hidden",
    "Selected_MouseOn_Text_Color", "Selected_MouseOn_Background_Color", "Selected_MouseOn_Background_Color_Hidden",
    "Icon_Image", "Icon_Image_SubImageID", "Icon_OutOfFocus_Image", "Icon_OutOfFocus_Image_SubImageID",
    "Icon_MouseOn_Image", "Icon_MouseOn_Image_SubImageID", "Icon_Click_Image", "Icon_Click_Image_SubImageID",
    "Icon_Gray_Image", "Icon_Gray_Image_SubImageID", "Icon_Selected_Image", "Icon_Selected_Image_SubImageID",
    "Icon_Selected_OutOfFocus_Image", "Icon_Selected_OutOfFocus_Image_SubImageID",
    "Icon_Selected_MouseOn_Image", "Icon_Selected_MouseOn_Image_SubImageID",
    "Icon_Selected_Click_Image", "Icon_Selected_Click_Image_SubImageID",
    "Icon_Selected_Gray_Image", "Icon_Selected_Gray_Image_SubImageID",
    "Icon_Width", "Icon_Height"};

// Holds no state of its own. The helpers turn a template's content into the multi-aspect element
// the tests switch between states, and into the list of its eight state trees.
class ListItemTemplatesTest : public zor_skin_test::SkinTest {
 protected:
  // The result is null when the content is not a multi-aspect element, which is why the first and
  // third tests assert on it before they read any state.
  static IMultiAspectElement2D<float>* contentOf(IElement* p_content) {
    return dynamic_cast<IMultiAspectElement2D<float>*>(p_content);
  }
  // Keeps the filing order, so entry i belongs to kStates[i]. A node that is not an element is
  // stored as null instead of being skipped, which keeps the later indexes aligned.
  static std::vector<IElement*> trees(IElement* p_content) {
    std::vector<IElement*> found;
    for (IListOfObjects::iterator it = p_content->getNodes()->begin(); it != p_content->getNodes()->end(); ++it) {
      found.push_back(dynamic_cast<IElement*>(*it));
    }
    return found;
  }
  // A real instance element showing p_template; its unfolded content, with "Normal-Normal-Normal"
  // current, is what the values reach.
  IInstanceElement2D<float>* show(ITemplate2D<float>* p_template) {
    // The caller receives this reference and has to release the instance itself, apart from the
    // template.
    IInstanceElement2D<float>* instance = zor_createObject<IInstanceElement2D<float>>();
    EXPECT_NE(instance, nullptr);
    // The reference is pointed at the template object and its GUID together, then marked as not
    // dirty, before the content is handed over as the unfolded aspect.
    instance->getMutableReference().refObject(p_template, p_template->getGUID());
    instance->getMutableReference().setDirty(FALSE);
    // The unfolded aspect is supplied by hand from the template's content. Tests therefore read
    // their results through getUnfoldedAspect() on the instance.
    instance->setUnfoldedAspect(contentOf(p_template->getContent(FALSE)));
    instance->updateUnfoldedAspect();
    return instance;
  }
  // Moves the content to one state by its state and action; the feature is left alone, and the
  // first test expects it to read "Normal". A failed ASSERT_TRUE returns from this helper only, so
  // the calling test carries on after the failure is recorded.
  static void select(IMultiAspectElement2D<float>* p_content, const char* p_action, const char* p_state) {
    ASSERT_TRUE(p_content->setSelectedAspectState(String(p_state)));
    ASSERT_TRUE(p_content->setSelectedAspectAction(String(p_action)));
  }
  // Builds the suffix that the node names carry, with the feature fixed to "Normal": index 5 gives
  // "Gray-Check-Normal".
  static std::string aspectName(size_t p_state) {
    return std::string(kStates[p_state][0]) + "-" + kStates[p_state][1] + "-Normal";
  }
};

// Runs the same checks on both builders: suggested boundary, content, eight state trees, then the
// declared variables and where their paths lead. The paths of the two are kept and compared at the
// end, so a widget can set either kind of item through the same names.
TEST_F(ListItemTemplatesTest, BothListItemsFileEightStatesAndSuggestTheirOwnItemBoundary) {
  // What differs between the two templates. The remaining expectations in the loop are shared,
  // apart from the indent variable, which is decided by the loop index.
  struct Case {
    ListItemTemplate_FUNC m_build;
    const char* m_root;
    const char* m_content;
    size_t m_contentVariables;
    // The fixed size and the two flags below feed the expected ItemBoundary. The row gives 0 by 0
    // with both flags set, the icon item 80 by 100 with both cleared.
    RectSize<float> m_fixedSize;
    bool_t m_fitColumnWidth;
    bool_t m_addContentHeight;
  };
  const Case cases[] = {
      {&guiCreateSingleRowListItemAspectTemplate, "SingleRowViewItemAspect", "SingleRowListItemTemplateContent", 18,
       RectSize<float>(0, 0), TRUE, TRUE},
      {&guiCreateIconListItemAspectTemplate, "IconViewItemAspect", "IconListItemTemplateContent", 17,
       RectSize<float>(80, 100), FALSE, FALSE},
  };
  // One list per template, filled in the order of kTemplateVariables, so that equal positions hold
  // the paths of the same variable.
  std::vector<std::string> paths[2];
  for (size_t k = 0; k < 2; ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.m_content);
    // No icon material: every state and every variable all the same.
    ITemplate2D<float>* made = c.m_build(material(0), nullptr, material(2));
    EXPECT_TRUE(made->getCompatibleClassGUID() == ZOR_BUTTON_WIDGET_CLASS_GUID);
    EXPECT_TRUE(made->getCompatibleItemClassGUID() == ZOR_LIST_ITEM_CLASS_GUID);
    // This refers to data reached through the template, so it is read before the template is
    // released at the end of the pass.
    const ItemBoundary<float>& item = made->getSuggestedItemBoundary();
    EXPECT_TRUE(item == ItemBoundary<float>(c.m_fixedSize, c.m_fitColumnWidth, FALSE, FALSE, c.m_addContentHeight,
                                            HorizontalPlacementEnum::LEFT, VerticalPlacementEnum::TOP, 0, 0, 0, 0, 8,
                                            65536, 24, 65536));
    IMultiAspectElement2D<float>* content = contentOf(made->getContent(FALSE));
    ASSERT_NE(content, nullptr);
    EXPECT_STREQ(content->getName().getData(), c.m_content);
    EXPECT_EQ(zor_skin_test::boundary(content->getBoundary()), " b=0,0,0,0 min=8x8");
    EXPECT_FALSE(content->isStretchToBoundary());
    // A freshly built content has no current aspect. One appears only after select() has named a
    // state and an action.
    EXPECT_EQ(content->getCurrentAspect(), nullptr);
    const zor_skin_test::Descriptors& own = *content->getVariableDescriptors();
    // The row's 18 variables against the icon item's 17 come from "Indent", which only the row
    // declares.
    EXPECT_EQ(namesOf(own).size(), c.m_contentVariables);
    // The two levels differ here: what the content declares is temporary, while the template's own
    // variables, checked further down, are not.
    for (const std::string& name : namesOf(own)) {
      EXPECT_TRUE(find(own, name.c_str())->isTemporary()) << name;
    }
    EXPECT_EQ(find(own, "Indent") != nullptr, k == 0);

    // The trees are taken once, before any state is selected, and each selected aspect is then
    // compared with the tree at the same index.
    const std::vector<IElement*> roots = trees(content);
    // Has to stop the test on a mismatch, since the loop below indexes roots up to 7.
    ASSERT_EQ(roots.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
      SCOPED_TRACE(aspectName(i));
      select(content, kStates[i][0], kStates[i][1]);
      IElementAspect* aspect = content->getCurrentAspect();
      EXPECT_STREQ(aspect->getFeature().getData(), "Normal");
      // Each aspect has a single layer, and that layer points to its tree by GUID. This ties the
      // state that was selected to the node at position i.
      ASSERT_EQ(aspect->getElementLayers()->getSize(), 1u);
      EXPECT_TRUE((*aspect->getElementLayers())[0].getGUID() == roots[i]->getGUID());
      // The root's name joins the prefix and the state without a separator, as in
      // "SingleRowViewItemAspectGray-Check-Normal", while the nodes inside have an underscore
      // between their parts.
      EXPECT_EQ(std::string(roots[i]->getName().getData()), c.m_root + aspectName(i));
      // The grey trees caption with the two copies alone.
      const bool gray = std::string(kStates[i][0]) == "Gray";
      const std::string caption = std::string(c.m_root) + "_Caption_" + aspectName(i);
      // One comparison covers both directions: the plain caption must be missing in a grey tree
      // and present in the other six.
      EXPECT_EQ(roots[i]->findByNameAndIndex(String(caption.c_str()), kAny, TRUE) == nullptr, gray);
      // The icon's box is expected in all eight trees, although this template was built without an
      // icon material.
      const std::string icon = std::string(c.m_root) + "_IconRect_" + aspectName(i);
      EXPECT_NE(roots[i]->findByNameAndIndex(String(icon.c_str()), kAny, TRUE), nullptr);
    }
    // No state is pressed.
    EXPECT_FALSE(content->setSelectedAspectAction(String("Click")));

    const zor_skin_test::Descriptors& declared = made->getVariableDescriptors();
    // Compares the order as well as the names, so inserting or moving a variable in the template
    // means changing kTemplateVariables too.
    EXPECT_EQ(namesOf(declared), kTemplateVariables);
    for (const std::string& name : kTemplateVariables) {
      const VariableDescriptor* descriptor = find(declared, name.c_str());
      EXPECT_FALSE(descriptor->isTemporary()) << name;
      // Exactly one path per variable is what allows the code below to look at the front path
      // alone.
      ASSERT_EQ(descriptor->getPropagationPaths().getSize(), 1u) << name;
      const std::string path = descriptor->getPropagationPaths().frontConst().getData();
      paths[k].push_back(path);
      // Every path lands in a variable the content declares; none in the indent.
      const std::string last = path.substr(path.rfind('.') + 1);
      // The text after the last dot is the variable's name at the content level. For example,
      // "aspects[Gray|Check|*].Icon_Image" ends in "Icon_Image", which must be found among the
      // content's own descriptors.
      const VariableDescriptor* target = find(own, last.c_str());
      ASSERT_NE(target, nullptr) << path;
      // A value is passed on from the template's variable to the content's, so the two have to
      // agree on the type.
      EXPECT_EQ(target->getType(), descriptor->getType()) << path;
      EXPECT_NE(last, "Indent");
    }
    made->release();
  }
  // Holds even though only the row's content has an indent, because no template variable leads
  // there.
  EXPECT_EQ(paths[0], paths[1]);
  // One expected variable: its path, its type and its category.
  struct Path {
    const char* m_name;
    const char* m_path;
    VariableTypeEnum m_type;
    VariableCategoryEnum m_category;
  };
  // Samples that cover the different kinds of value and both forms of path. "aspects[*]" addresses
  // all states, while "aspects[OutOfFocus|Check|*]" fits only the entry at index 6 of kStates. The
  // "Selected_" prefix in a name becomes "Check" in its path.
  const Path expected[] = {
      {"Text_Font_Bold", "aspects[*].Text_Font_Bold", VariableTypeEnum::ZOR_VARIABLE_BOOL,
       VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_BOOL},
      {"Temp_ContentRect", "aspects[*].Temp_ContentRect", VariableTypeEnum::ZOR_VARIABLE_RECT_FLOAT,
       VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_RECT},
      {"Selected_OutOfFocus_Background_Color", "aspects[OutOfFocus|Check|*].Background_Color",
       VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_FLOAT, VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_COLOR},
      {"Icon_Selected_Gray_Image", "aspects[Gray|Check|*].Icon_Image", VariableTypeEnum::ZOR_VARIABLE_GUID,
       VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_OBJECT_GUID},
      {"Icon_Selected_Gray_Image_SubImageID", "aspects[Gray|Check|*].Icon_Image_SubImageID",
       VariableTypeEnum::ZOR_VARIABLE_UINT32, VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR},
      {"Icon_Height", "aspects[*].Icon_Height", VariableTypeEnum::ZOR_VARIABLE_FLOAT,
       VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR},
  };
  // Built with an icon material this time, unlike the templates in the loop above.
  ITemplate2D<float>* row = guiCreateSingleRowListItemAspectTemplate(material(0), material(1), material(2));
  for (const Path& p : expected) {
    const VariableDescriptor* descriptor = find(row->getVariableDescriptors(), p.m_name);
    ASSERT_NE(descriptor, nullptr) << p.m_name;
    EXPECT_STREQ(descriptor->getPropagationPaths().frontConst().getData(), p.m_path);
    EXPECT_EQ(descriptor->getType(), p.m_type) << p.m_name;
    EXPECT_EQ(descriptor->getCategory(), p.m_category) << p.m_name;
  }
  row->release();
}

// Follows the second level of variables, from the content down to single nodes, first by reading
// the paths and then by setting values on an instance and looking at the nodes they should have
// changed.
TEST_F(ListItemTemplatesTest, TheIconItemsOwnVariablesSendTheImageToThePictureAndTheSizeToTheBox) {
  ITemplate2D<float>* made = guiCreateIconListItemAspectTemplate(material(0), material(1), material(2));
  // The descriptors belong to the content, so this reference is good only until the template is
  // released at the end of the test.
  const zor_skin_test::Descriptors& own = *contentOf(made->getContent(FALSE))->getVariableDescriptors();
  // The same seventeen names the first test counts, now in order. The template's per-state groups
  // such as "MouseOn_" are gone, because at this level the state is already chosen.
  const std::vector<std::string> names = {
      "Text_String", "Text_X", "Temp_ContentRect", "Text_Font_Family", "Text_Font_Size", "Text_Font_Bold",
      "Text_Font_Italic", "Text_Font_Underline", "Text_Font_StrikeOut", "Text_Font_Raster", "Text_Color",
      "Background_Color", "Background_Color_Hidden", "Icon_Image", "Icon_Image_SubImageID", "Icon_Width",
      "Icon_Height"};
  EXPECT_EQ(namesOf(own), names);
  // The star after the node name stands for the state suffix, so one path serves the trees of all
  // states. The image goes to the inner IconImageRect.
  EXPECT_STREQ(find(own, "Icon_Image_SubImageID")->getPropagationPaths().frontConst().getData(),
               "nodes[IconViewItemAspect_IconImageRect*].graphicsAttributes[fill].subImageIDSlots[0]");
  // The width goes to the surrounding IconRect instead. The two patterns do not overlap, since
  // "IconImageRect" does not begin with "IconRect".
  EXPECT_STREQ(find(own, "Icon_Width")->getPropagationPaths().frontConst().getData(),
               "nodes[IconViewItemAspect_IconRect*].boundary.width");
  EXPECT_STREQ(find(own, "Temp_ContentRect")->getPropagationPaths().frontConst().getData(),
               "nodes[IconViewItemAspect_Container*].contentRect");

  IInstanceElement2D<float>* instance = show(made);
  const GUID_t image = material(1)->getGUID();
  ASSERT_TRUE(instance->setAspectVariableValueGUID(String("Icon_Image"), image));
  // The expected width of 32 further down comes from this call.
  ASSERT_TRUE(instance->setAspectVariableValueFloat(String("Icon_Width"), 32.0f));
  IElement* shown = instance->getUnfoldedAspect();
  // The picture is looked up in the "Normal-Normal-Normal" tree, the one that is current once
  // show() has run.
  IDrawingAttribute* picture = dynamic_cast<IDrawingAttribute*>(
      shown->findByNameAndIndex(String("IconViewItemAspect_IconImageRect_Normal-Normal-Normal"), kAny, TRUE)
          ->getGraphicsAttribute(0));
  ASSERT_NE(picture, nullptr);
  // Guards the access to slot 0 on the next line.
  ASSERT_GT(picture->getTextureSlots().getSize(), 0u);
  EXPECT_TRUE(picture->getTextureSlots()[0].getGUID() == image);
  IElement2D<float>* box = dynamic_cast<IElement2D<float>*>(
      shown->findByNameAndIndex(String("IconViewItemAspect_IconRect_Normal-Normal-Normal"), kAny, TRUE));
  EXPECT_EQ(box->getBoundary().width, 32.0f);
  // The instance refers to the template, so it is released first.
  instance->release();
  made->release();
}

// Sets all values while the normal state is current, then moves through the states. A value for
// another state must not show early, must appear once that state is selected, and must leave other
// states as they were.
TEST_F(ListItemTemplatesTest, AValueReachesTheStatesItsPathNamesAndShowsWhenTheirAspectBecomesCurrent) {
  ITemplate2D<float>* made = guiCreateSingleRowListItemAspectTemplate(material(0), material(1), material(2));
  IInstanceElement2D<float>* instance = show(made);
  ASSERT_TRUE(instance->setAspectVariableValueString(String("Text_String"), String("Row")));
  // Red with full alpha as floats from 0 to 1; the drawing helper later prints the same colour as
  // 255,0,0,255.
  ASSERT_TRUE(instance->setAspectVariableValueColorRGBAFloat(String("Selected_Text_Color"),
                                                             ColorRGBA<float>(1, 0, 0, 1)));
  // FALSE uncovers the highlight, which is hidden as built. The change is expected at index 4,
  // "Normal-Check-Normal".
  ASSERT_TRUE(instance->setAspectVariableValueBool(String("Selected_Background_Color_Hidden"), FALSE));
  // Declared for a widget that sets every icon by name, but no state is pressed.
  (void)instance->setAspectVariableValueGUID(String("Icon_Click_Image"), material(2)->getGUID());
  (void)instance->setAspectVariableValueGUID(String("Icon_Selected_Click_Image"), material(2)->getGUID());
  IMultiAspectElement2D<float>* shown = contentOf(instance->getUnfoldedAspect());
  ASSERT_NE(shown, nullptr);
  const std::vector<IElement*> roots = trees(shown);
  ASSERT_EQ(roots.size(), 8u);
  // The tag picks the copy of the caption: "_Caption_" in ordinary trees, "_CaptionGray1_" and
  // "_CaptionGray2_" in grey ones. The result is null if the tree has no such text.
  auto caption = [&](size_t p_state, const char* p_tag) {
    return dynamic_cast<ITextElement2D<float>*>(roots[p_state]->findByNameAndIndex(
        String(("SingleRowViewItemAspect" + std::string(p_tag) + aspectName(p_state)).c_str()), kAny, TRUE));
  };
  // Finds the rectangle behind the row, whose hidden flag shows whether a background variable has
  // arrived.
  auto highlight = [&](size_t p_state) {
    return roots[p_state]->findByNameAndIndex(
        String(("SingleRowViewItemAspect_BackgroundColorRect_" + aspectName(p_state)).c_str()), kAny, TRUE);
  };
  // Only the current tree has the text so far; the selected one keeps its look as built.
  EXPECT_STREQ(caption(0, "_Caption_")->getText().getData(), "Row");
  EXPECT_STREQ(caption(4, "_Caption_")->getText().getData(), "");
  EXPECT_EQ(zor_skin_test::drawing("", caption(4, "_Caption_"), 0), " =color(0,0,0,255)");
  EXPECT_TRUE(highlight(4)->isHidden(TRUE));

  // Selecting the item shows what was stored for it, without setting anything again.
  select(shown, "Normal", "Check");
  EXPECT_STREQ(caption(4, "_Caption_")->getText().getData(), "Row");
  EXPECT_EQ(zor_skin_test::drawing("", caption(4, "_Caption_"), 0), " =color(255,0,0,255)");
  EXPECT_FALSE(highlight(4)->isHidden(TRUE));
  // The normal tree keeps its black caption, so the colour meant for the selected state has not
  // leaked into it.
  EXPECT_EQ(zor_skin_test::drawing("", caption(0, "_Caption_"), 0), " =color(0,0,0,255)");

  // The grey state takes the shared text in both copies and keeps its own colours; no tree ever
  // shows a "Click" icon.
  select(shown, "Gray", "Check");
  EXPECT_STREQ(caption(5, "_CaptionGray1_")->getText().getData(), "Row");
  EXPECT_STREQ(caption(5, "_CaptionGray2_")->getText().getData(), "Row");
  EXPECT_EQ(zor_skin_test::drawing("", caption(5, "_CaptionGray2_"), 0), " =color(157,157,157,255)");
  // Goes through all eight trees looking for the material that was set as the click image.
  for (size_t i = 0; i < 8; ++i) {
    // The two grey trees are examined as they stand; the selected grey one was made current just
    // above.
    if (std::string(kStates[i][0]) != "Gray") {
      select(shown, kStates[i][0], kStates[i][1]);
    }
    IDrawingAttribute* icon = dynamic_cast<IDrawingAttribute*>(
        roots[i]
            ->findByNameAndIndex(String(("SingleRowViewItemAspect_IconRect_" + aspectName(i)).c_str()), kAny, TRUE)
            ->getGraphicsAttribute(0));
    ASSERT_NE(icon, nullptr);
    // Looks at every slot, not just the first, because the click image must not turn up in any of
    // them.
    for (size_t slot = 0; slot < icon->getTextureSlots().getSize(); ++slot) {
      EXPECT_FALSE(icon->getTextureSlots()[slot].getGUID() == material(2)->getGUID()) << aspectName(i);
    }
  }
  // The instance goes before the template it shows, which is still needed for the check below.
  instance->release();

  // A second template is its own: releasing the first leaves it whole.
  ITemplate2D<float>* other = guiCreateSingleRowListItemAspectTemplate(material(0), material(1), material(2));
  made->release();
  // Read after the first template is gone: the eight trees and fifty variables of the second must
  // still be there.
  EXPECT_EQ(trees(other->getContent(FALSE)).size(), 8u);
  EXPECT_EQ(namesOf(other->getVariableDescriptors()).size(), 50u);
  other->release();
}

}  // namespace zor_list_item_templates_test
