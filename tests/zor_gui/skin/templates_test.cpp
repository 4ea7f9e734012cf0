// The aspect templates of the default looks: their states and contents, the variables a widget
// drives them by as they reach the nodes of a real instance element, the record in every format,
// a failed creation, and their slots in the gui table.
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_gui.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/gui/gui_functions.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/item_boundary.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/skin/skin_test_support.h"
#include "zor_gui/skin/templates.h"
#include "zor_gui/skin/widget_templates.h"
#include "zor_project/element/element_test_support.h"

namespace zor_skin_templates_test {

using namespace zor;
using zor_skin_test::describe;

// Passed as the index in the findByNameAndIndex calls below, where the full node name, state
// included, tells the nodes apart. It is one less than kNoSlot, so the two must not be swapped.
constexpr uint32_t kAny = 0xFFFFFFFEu;
// No factory taken away.
constexpr uint32_t kNoSlot = 0xFFFFFFFFu;

// The fixture for the tests below. It takes material(), m_materials and m_appData from SkinTest
// and adds short cuts for walking a template's content. The helpers hand out plain pointers and
// release nothing: a test releases the template it made, while the content and its nodes are
// borrowed from that template.
class TemplatesTest : public zor_skin_test::SkinTest {
 protected:
  // Rectangles 1 and 2 and material 1 are never read: they get values that would show.
  ITemplate2D<float>* textBoxItem(const Rect<float>& p_outer = Rect<float>(0, 0, 100, 20)) {
    // Only the outer rectangle can be chosen by a test; the rest is fixed so that results can be
    // compared across tests. The caller owns the returned template and must release it.
    return guiCreateTextBoxItemAspectTemplate(Rect<float>(5, 5, 5, 5), Rect<float>(7, 7, 7, 7), p_outer, nullptr,
                                              material(0), material(1), material(2), material(3), material(4));
  }
  // A content that is not a multi-aspect element gives null here, so a test that depends on it
  // checks for null first. The pointer is borrowed: the tests release the template and not the
  // content.
  static IMultiAspectElement2D<float>* contentOf(ITemplate2D<float>* p_template) {
    return dynamic_cast<IMultiAspectElement2D<float>*>(p_template->getContent(FALSE));
  }
  // Collects the direct child nodes in list order, which the tests compare with their state tables
  // index by index. A child that is no IElement leaves a null entry instead of being skipped, so
  // the size still counts the nodes. The element must have a node list, as it is read without a
  // null check.
  static std::vector<IElement*> trees(IElement* p_content) {
    std::vector<IElement*> found;
    for (IListOfObjects::iterator it = p_content->getNodes()->begin(); it != p_content->getNodes()->end(); ++it) {
      found.push_back(dynamic_cast<IElement*>(*it));
    }
    return found;
  }
  // The label is empty, so the result starts with a blank and an equals sign, for example "
  // =color(255,0,0,255)". The tests read index 0 of a text node as its text colour and index 3 as
  // its selection colour.
  static std::string fill(IElement* p_node, uint32_t p_index) {
    return zor_skin_test::drawing("", p_node, p_index);
  }
};

// Builds the item once, then steps its content through the three actions and checks that the
// aspect selected by name points at the root with the same index. The last part pins the full
// description of the first state's text node and the materials the content refers to.
TEST_F(TemplatesTest, TheTextBoxItemFilesItsThreeThinBorderStatesEachSizedAfterItsNeighbours) {
  ITemplate2D<float>* made = textBoxItem();
  EXPECT_TRUE(made->getCompatibleClassGUID() == ZOR_TEXT_BOX_WIDGET_CLASS_GUID);
  // The template declares no item class: the GUID equals a default-constructed one.
  EXPECT_TRUE(made->getCompatibleItemClassGUID() == GUID_t());
  IMultiAspectElement2D<float>* content = contentOf(made);
  ASSERT_NE(content, nullptr);
  EXPECT_STREQ(content->getName().getData(), "TextBoxTemplateContent");
  EXPECT_EQ(zor_skin_test::boundary(content->getBoundary()), " b=0,0,0,0 min=8x8");
  EXPECT_FALSE(content->isStretchToBoundary());
  // Nothing is selected: the widget picks a state, since "Normal-Normal-Normal" names none here.
  EXPECT_EQ(content->getCurrentAspect(), nullptr);
  // The feature reads "Normal" although no aspect was filed under it, so a selected name is no
  // proof that an aspect is current.
  EXPECT_STREQ(content->getSelectedAspectFeature().getData(), "Normal");

  const std::vector<IElement*> roots = trees(content);
  // Must hold before the loop, which indexes roots by the row number of the state table.
  ASSERT_EQ(roots.size(), 3u);
  // One row per filed state, in filing order. m_action selects the state, m_text is the full name
  // of its text node, and m_feedback is the graphics feedback path that node carries, empty for
  // none.
  struct State {
    const char* m_action;
    const char* m_text;
    const char* m_feedback;
  };
  // The grey state differs in two ways: its text node has a name of its own, with "TextGray", and
  // it has no feedback path.
  const State states[] = {{"Normal", "TextBoxAspect_Text_Normal-Normal-ThinBorder", "nodes[TextBoxAspect_Text*]"},
                          {"Gray", "TextBoxAspect_TextGray_Gray-Normal-ThinBorder", ""},
                          {"OutOfFocus", "TextBoxAspect_Text_OutOfFocus-Normal-ThinBorder", "nodes[TextBoxAspect_Text*]"}};
  // The feature goes first, because the three aspects are filed under "ThinBorder". The state name
  // stays at "Normal" from the start, so with this call the selection becomes
  // Normal-Normal-ThinBorder, which does name an aspect. The loop then only has to change the
  // action.
  ASSERT_TRUE(content->setSelectedAspectFeature(String("ThinBorder")));
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(states[i].m_action);
    ASSERT_TRUE(content->setSelectedAspectAction(String(states[i].m_action)));
    IElementAspect* aspect = content->getCurrentAspect();
    // The setter's result alone does not show which aspect was found, so the aspect is fetched and
    // its three names are compared below. A null must stop the test here, before it is read.
    ASSERT_NE(aspect, nullptr);
    EXPECT_STREQ(aspect->getAction().getData(), states[i].m_action);
    EXPECT_STREQ(aspect->getState().getData(), "Normal");
    EXPECT_STREQ(aspect->getFeature().getData(), "ThinBorder");
    ASSERT_EQ(aspect->getElementLayers()->getSize(), 1u);
    // The aspect refers to its tree by GUID. Comparing it with roots[i] ties the selected name to
    // the filing order: two swapped trees would still be found by name but would fail here.
    EXPECT_TRUE((*aspect->getElementLayers())[0].getGUID() == roots[i]->getGUID());
    IElement2D<float>* root = dynamic_cast<IElement2D<float>*>(roots[i]);
    // NEXT_LEFT and NEXT_TOP (15) replace the look builder's full boundary.
    EXPECT_EQ(zor_skin_test::boundary(root->getBoundary()), " b=0,0,0,0:0,0,15,15:65536x65536 min=8x8");
    IElement* text = root->findByNameAndIndex(String(states[i].m_text), kAny, TRUE);
    ASSERT_NE(text, nullptr);
    // For "Gray" the expected path is the empty string, so this line also checks that the grey
    // text sends no graphics feedback.
    EXPECT_STREQ(text->getGraphicsFeedbackPath().getData(), states[i].m_feedback);
  }
  // Frame and text share material 2; the outer rectangle is inset by 1 for the inner.
  const std::vector<std::string> normal = describe(roots[0]);
  // The tree is described in four strings, and the text node is the last of them. The size is
  // asserted first because index 3 is read next.
  ASSERT_EQ(normal.size(), 4u);
  // The whole line is compared, so a change to the offsets, to one of the three colours or to the
  // feedback path shows at once. The offset 1,1,-2,-2 is the inset by 1: one unit in from the left
  // and top, and two off the width and the height.
  EXPECT_EQ(normal[3],
            "  TextBoxAspect_Text_Normal-Normal-ThinBorder TextElement2D{float} b=0,1,0,0 off=1,1,-2,-2 clip "
            "fill=color(0,0,0,255) cursor=color(0,0,0,255) selection=color(153,201,239,255) "
            "feedback=\"nodes[TextBoxAspect_Text*]\"/2");
  // The content may refer to its materials by GUID alone. The test that reads templates back
  // depends on this, since it releases the materials before it writes the templates.
  zor_skin_test::expectMaterialsByGUIDOnly(content, {material(0), material(1), material(2), material(3),
                                                     material(4)});
  made->release();
}

// Uses an outer rectangle of 1 by 1 to cover two things at once: the variable list, and the
// arithmetic for a rectangle smaller than its own border.
TEST_F(TemplatesTest, TheTextBoxItemDeclaresTheFortyFiveVariablesOfTheTextBoxAndATooSmallRectIsHandedOn) {
  ITemplate2D<float>* made = textBoxItem(Rect<float>(0, 0, 1, 1));
  const zor_skin_test::Descriptors& declared = made->getVariableDescriptors();
  const std::vector<std::string> names = zor_skin_test::namesOf(declared);
  // Asserted, not just expected, since index 15 and the last entry are read right after it.
  ASSERT_EQ(names.size(), 45u);
  // Three fixed points, the first, the sixteenth and the last name, pin the order of the list
  // together with its count. A variable inserted in the front part moves
  // "Text_Selection_OutOfFocus_Color" away from index 15.
  EXPECT_EQ(names.front(), "Text_String");
  EXPECT_EQ(names[15], "Text_Selection_OutOfFocus_Color");
  EXPECT_EQ(names.back(), "Temp_PointerFeedback");
  for (const std::string& name : names) {
    // This covers the names that start with "Temp_" too, such as the last one: the prefix does not
    // make the descriptor temporary.
    EXPECT_FALSE(zor_skin_test::find(declared, name.c_str())->isTemporary()) << name;
  }
  // A variable picked by name, with the type, the category and the path it must have. The rows are
  // samples that differ in type and path; they do not cover the whole list.
  struct Case {
    const char* m_name;
    VariableTypeEnum m_type;
    VariableCategoryEnum m_category;
    const char* m_path;
  };
  // A path names its nodes by a pattern in brackets and then the property to set.
  // "Background_Image" goes deeper than the others: through the node's "fill" graphics attribute
  // to its first texture slot.
  const Case cases[] = {
      {"Text_String", VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE, VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_UNKNOWN,
       "nodes[TextBoxAspect_Text*].textByRef"},
      {"PageType", VariableTypeEnum::ZOR_VARIABLE_INT32, VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR,
       "nodes[TextBoxAspect_Text*].page.pageType"},
      {"Background_Image", VariableTypeEnum::ZOR_VARIABLE_GUID, VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_OBJECT_GUID,
       "nodes[TextBoxAspect_ImageBackground_*].graphicsAttributes[fill].textureSlots[0]"},
      {"Temp_SolvedTransform", VariableTypeEnum::ZOR_VARIABLE_MATRIX3x3_FLOAT,
       VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR, "nodes[TextBoxAspect_Text*].tempSolvedTransform"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    const VariableDescriptor* descriptor = zor_skin_test::find(declared, c.m_name);
    // A missing name gives null, which must stop the test before the descriptor is read.
    ASSERT_NE(descriptor, nullptr);
    EXPECT_EQ(descriptor->getType(), c.m_type);
    EXPECT_EQ(descriptor->getCategory(), c.m_category);
    // Only the first propagation path is compared; a descriptor with further paths would still
    // pass.
    EXPECT_STREQ(descriptor->getPropagationPaths().frontConst().getData(), c.m_path);
  }
  // Below 2 wide the inner rectangle is negative, handed on unchanged.
  IElement* root = trees(contentOf(made))[0];
  // The cast of a null lookup result is null again, so the one check below covers both a missing
  // node and a node of another kind.
  IElement2D<float>* text = dynamic_cast<IElement2D<float>*>(
      root->findByNameAndIndex(String("TextBoxAspect_Text_Normal-Normal-ThinBorder"), kAny, TRUE));
  ASSERT_NE(text, nullptr);
  // The offset is the same as for the default 100x20 rectangle, so it does not depend on the size
  // passed in.
  EXPECT_EQ(text->getOffsetRect(), Rect<float>(1, 1, -2, -2));
  // The crop rectangle does depend on the size. Position 0,0 moves in by 1 to 1,1, and the size
  // 1x1 loses 2 in each direction: 1 - 2 = -1. It is not clamped to zero, so code that uses it
  // must cope with a negative size.
  EXPECT_EQ(dynamic_cast<ITextElement2D<float>*>(text)->getCropRect(), Rect<float>(1, 1, -1, -1));
  made->release();
}

// Sets two colour variables on a real instance element and reads the colours back from the text
// node of each state. One variable reaches two states, the other a single one, and the grey text
// keeps the colours it was built with.
TEST_F(TemplatesTest, TheColourVariablesReachOnlyTheStatesTheirPatternsName) {
  ITemplate2D<float>* made = textBoxItem();
  IInstanceElement2D<float>* instance = zor_createObject<IInstanceElement2D<float>>();
  ASSERT_NE(instance, nullptr);
  // The instance is set up by hand, in this order: the reference to the template, its dirty flag
  // cleared, the content as unfolded aspect, then the update. The variables are set after that
  // because their effect is looked for in the unfolded tree.
  instance->getMutableReference().refObject(made, made->getGUID());
  instance->getMutableReference().setDirty(FALSE);
  instance->setUnfoldedAspect(contentOf(made));
  instance->updateUnfoldedAspect();
  const ColorRGBA<float> red(1, 0, 0, 1);
  const ColorRGBA<float> green(0, 1, 0, 1);
  // The setter must accept the name, or the colours checked below would say nothing about the
  // patterns.
  ASSERT_TRUE(instance->setAspectVariableValueColorRGBAFloat(String("Text_Color"), red));
  ASSERT_TRUE(instance->setAspectVariableValueColorRGBAFloat(String("Text_Selection_OutOfFocus_Color"), green));
  // The nodes are looked up in the tree the instance answers, not in the template's content, so
  // the check covers what the instance really shows.
  IElement* shown = instance->getUnfoldedAspect();
  ASSERT_NE(shown, nullptr);
  // The expected text and selection colour of one state's text node, written without the leading
  // blank that fill() returns.
  struct Case {
    const char* m_text;
    const char* m_fill;
    const char* m_selection;
  };
  // Red given as 1,0,0,1 in floats reads back as 255,0,0,255. The text colour lands in the first
  // and third rows and the grey one stays 157,157,157. The green selection lands only in the
  // third, while the others keep 153,201,239, the selection colour the first test finds in an
  // untouched item.
  const Case cases[] = {
      {"TextBoxAspect_Text_Normal-Normal-ThinBorder", "=color(255,0,0,255)", "=color(153,201,239,255)"},
      {"TextBoxAspect_TextGray_Gray-Normal-ThinBorder", "=color(157,157,157,255)", "=color(153,201,239,255)"},
      {"TextBoxAspect_Text_OutOfFocus-Normal-ThinBorder", "=color(255,0,0,255)", "=color(0,255,0,255)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_text);
    IElement* text = shown->findByNameAndIndex(String(c.m_text), kAny, TRUE);
    ASSERT_NE(text, nullptr);
    // The blank is added here because fill() puts one in front of the equals sign.
    EXPECT_EQ(fill(text, 0), std::string(" ") + c.m_fill);
    EXPECT_EQ(fill(text, 3), std::string(" ") + c.m_selection);
  }
  // The instance goes before the template, as its reference and its unfolded aspect come from that
  // template.
  instance->release();
  made->release();
}

// Writes ten templates in each object format, reads them back and writes them again. Several are
// built with a null material, so an absent material has to survive the round trip as well.
TEST_F(TemplatesTest, EveryTemplateWritesTheSameBytesAfterItIsReadBackInEveryFormat) {
  const Rect<float> cell(0, 0, 32, 24);
  const Rect<float> inner(3, 3, 26, 18);
  // As built: the text box item's initial "Normal" selection names none of its aspects and is
  // written and read back as it is.
  ITemplate2D<float>* made[] = {
      textBoxItem(),
      guiCreateRegularButtonAspectTemplate(cell, inner, cell, material(0), material(1), material(2)),
      guiCreateIconButtonAspectTemplate(cell, inner, cell, material(0), material(1)),
      guiCreateCheckButtonAspectTemplate(Rect<float>(0, 0, 13, 13), Rect<float>(-2, 1, 0, 0), material(0),
                                         material(2)),
      guiCreateSingleRowListItemAspectTemplate(material(0), material(1), material(2)),
      guiCreateIconListItemAspectTemplate(material(0), nullptr, material(2)),
      guiCreateWindowButtonAspectTemplate(Rect<float>(0, 0, 16, 14), Rect<float>(1, 1, 0, 0), 4, 4, material(0), 2,
                                          TRUE),
      guiCreateScrollBarButtonAspectTemplate(material(0), material(1), 1, TRUE),
      guiCreatePictureBoxAspectTemplate(cell, inner, cell, material(0), material(1), material(2)),
      guiCreateToolBarButtonAspectTemplate(cell, inner, inner, cell, material(0), material(1), nullptr, material(3),
                                           material(2)),
  };
  // The materials go first: the templates hold their GUIDs only.
  for (zor::IMaterial*& m : m_materials) {
    // The loop variable is a reference, so the null set next lands in the fixture's own array,
    // which then keeps no pointer to a released material. material() must not be used after this
    // point in the test.
    m->release();
    m = nullptr;
  }
  // The original is kept until its round trips in the different formats are done, because each
  // result is compared with it.
  for (ITemplate2D<float>* original : made) {
    SCOPED_TRACE(contentOf(original)->getName().getData());
    for (const zor_element_test::ObjectFormat& format : zor_element_test::OBJECT_FORMATS) {
      SCOPED_TRACE(format.m_label);
      const std::string written = zor_element_test::writeDocument(format.m_serializer, original);
      // An empty document would make the byte comparison below worthless, so it ends the test
      // here.
      ASSERT_FALSE(written.empty());
      IObject* read = zor_element_test::readDocument(format.m_deserializer, written);
      ASSERT_NE(read, nullptr);
      // The cast gives a second view of the object just read, not a second object. It is released
      // once, through "read".
      ITemplate2D<float>* back = dynamic_cast<ITemplate2D<float>*>(read);
      ASSERT_NE(back, nullptr);
      // The names, then the description, then the bytes: the earlier checks show what differs,
      // while the last one only says that something does.
      EXPECT_EQ(zor_skin_test::namesOf(back->getVariableDescriptors()),
                zor_skin_test::namesOf(original->getVariableDescriptors()));
      EXPECT_EQ(describe(back->getContent(FALSE)), describe(original->getContent(FALSE)));
      // The selection is part of the record. For the text box item it names no aspect, and it must
      // still come back unchanged instead of being replaced by a selection that exists.
      EXPECT_STREQ(contentOf(back)->getSelectedAspectFeature().getData(), "Normal");
      EXPECT_TRUE(back->getSuggestedItemBoundary() == original->getSuggestedItemBoundary());
      // The strictest check: a value that is written but read back differently changes the second
      // document even if the description does not print it. Comparing inside EXPECT_TRUE keeps the
      // raw bytes out of the failure message.
      EXPECT_TRUE(zor_element_test::writeDocument(format.m_serializer, back) == written);
      read->release();
    }
    original->release();
  }
}

// Makes one creation step fail per row and checks the message the process ends with. EXPECT_DEATH
// runs its statement in a child process, so a factory taken away there is still in place for the
// next row and for the other tests.
TEST_F(TemplatesTest, AFailedCreationEndsTheProcessNamingTheBuilderAndItsCondition) {
  // The type of the function pointer a factory slot holds. It is needed to store a null of the
  // right type in the slot.
  typedef IObject* (*Allocator_FUNC)();
  const Rect<float> cell(0, 0, 32, 24);
  // Each builder with the factory it fails in, its signature and its condition.
  struct Case {
    // The factory slot to empty before building, or kNoSlot to leave the factories as they are.
    uint32_t m_slot;
    // Pasted into a regular expression, so parentheses and stars in a signature must be escaped. A
    // plain function name is enough where the full signature is not being checked.
    const char* m_builder;
    // The condition as the message prints it, variable name included, so renaming that variable in
    // a builder breaks its row. It goes into the expression unescaped and must therefore hold no
    // special characters.
    const char* m_condition;
    // The call that must not return. The lambdas capture the test's locals by reference, so they
    // may only run inside this test.
    std::function<void()> m_build;
  };
  // A builder needs three kinds of object: the content, the aspects and the template itself.
  // Emptying one of these slots at a time decides which of its conditions fails.
  const uint32_t content = InterfaceSlot<IMultiAspectElement2D<float>>::SLOT;
  const uint32_t aspect = InterfaceSlot<IElementAspect>::SLOT;
  const uint32_t made = InterfaceSlot<ITemplate2D<float>>::SLOT;
  // The rows are spread over the builders so that each kind of object fails in at least two of
  // them. The single row list item has a row for the content and one for the aspect: with the
  // content factory intact it gets as far as the aspect.
  const Case cases[] = {
      {content, "guiCreateRegularButtonAspectTemplate\\(const Rect<float>&, .*IMaterial\\*\\)",
       "buttonTemplateContent != NULL",
       [&] { guiCreateRegularButtonAspectTemplate(cell, cell, cell, material(0), nullptr, nullptr); }},
      {aspect, "guiCreateIconButtonAspectTemplate", "buttonAspect != NULL",
       [&] { guiCreateIconButtonAspectTemplate(cell, cell, cell, material(0), nullptr); }},
      {made, "guiCreateCheckButtonAspectTemplate", "buttonTemplate != NULL",
       [&] { guiCreateCheckButtonAspectTemplate(cell, cell, material(0), nullptr); }},
      {aspect, "guiCreateTextBoxItemAspectTemplate", "textBoxAspect != NULL", [&] { textBoxItem(); }},
      {content,
       "zor::ITemplate2D<float>\\* zor::guiCreateSingleRowListItemAspectTemplate\\(IMaterial\\*, IMaterial\\*, "
       "IMaterial\\*\\)",
       "listItemTemplateContent != NULL",
       [&] { guiCreateSingleRowListItemAspectTemplate(material(0), nullptr, material(2)); }},
      {aspect, "guiCreateSingleRowListItemAspectTemplate", "listItemAspect != NULL",
       [&] { guiCreateSingleRowListItemAspectTemplate(material(0), nullptr, material(2)); }},
      {made, "guiCreateIconListItemAspectTemplate", "listItemTemplate != NULL",
       [&] { guiCreateIconListItemAspectTemplate(material(0), nullptr, material(2)); }},
      // A look that cannot do without a material says which, not a null read in a later frame.
      {kNoSlot, "createSingleRowViewItemAspect", "p_backgroundMaterial != NULL",
       [&] { guiCreateSingleRowListItemAspectTemplate(nullptr, nullptr, material(2)); }},
  };
  // The condition labels a failure, but some rows share one kind of failure, so the builder's name
  // in the expected message is what tells them apart.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_condition);
    EXPECT_DEATH(
        {
          if (c.m_slot != kNoSlot) {
            // Runs in the child process only. It must come before the build, which asks this slot
            // for its objects.
            zor_setModuleFunction<Allocator_FUNC>(m_appData->m_project, c.m_slot, nullptr);
          }
          // The log line goes to standard output: the child hands it to standard error for the check.
          dup2(STDERR_FILENO, STDOUT_FILENO);
          c.m_build();
        },
        std::string("ERROR gui .*") + c.m_builder + ".* - assert\\(" + c.m_condition + "\\)");
  }
}

// Walks the slots of the gui table by number, looks each one up and compares the answer with the
// builder's address. At the end one builder is called through the table, to show that the stored
// pointer also works.
TEST_F(TemplatesTest, TheGuiTableAnswersTheBuiltTemplatesThroughTheirSlots) {
  // Pairs a slot with its builder. The builders have different signatures, so their addresses are
  // cast to one common function type. They are only compared in that form; a call needs the cast
  // back to the real type.
  struct Case {
    GuiModuleSlotEnum m_slot;
    ModuleFunction_FUNC m_builder;
  };
  // The order of the rows does not matter, since the loop below searches them by slot. A builder
  // added to the table needs a row here and a name in the list that follows.
  const Case cases[] = {
      {GuiModuleSlotEnum::CREATE_REGULAR_BUTTON_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateRegularButtonAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_ICON_BUTTON_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateIconButtonAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_CHECK_BUTTON_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateCheckButtonAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_TEXT_BOX_ITEM_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateTextBoxItemAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_SINGLE_ROW_LIST_ITEM_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateSingleRowListItemAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_ICON_LIST_ITEM_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateIconListItemAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_WINDOW_BUTTON_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateWindowButtonAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_SCROLL_BAR_BUTTON_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateScrollBarButtonAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_SEPARATOR_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateSeparatorAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_PICTURE_BOX_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreatePictureBoxAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_TOOL_BAR_BUTTON_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateToolBarButtonAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_STEP_BAR_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateStepBarAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_SCROLL_BAR_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateScrollBarAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_SCROLL_CLIENT_AREA_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateScrollClientAreaAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_TEXT_BOX_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateTextBoxAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_MENU_ITEM_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateMenuItemAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_COLOR_MENU_ITEM_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateColorMenuItemAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_MENU_BAR_ITEM_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateMenuBarItemAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_FORM_WINDOW_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateFormWindowAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_FRAME_WINDOW_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateFrameWindowAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_FRAME_BOX_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateFrameBoxAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_TOOL_BAR_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateToolBarAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_DOCKING_LAYOUT_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateDockingLayoutAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_SINGLE_ROW_TREE_ITEM_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateSingleRowTreeItemAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_PARENT_PROPERTY_ITEM_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateParentPropertyItemAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_NUMBER_BOX_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateNumberBoxAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_NUMBER_BOX_ITEM_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateNumberBoxItemAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_TEXT_PROPERTY_ITEM_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateTextPropertyItemAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_ANY_PROPERTY_ITEM_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateAnyPropertyItemAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_LIST_PROPERTY_ITEM_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateListPropertyItemAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_BOOLEAN_PROPERTY_ITEM_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateBooleanPropertyItemAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_NUMBER_PROPERTY_ITEM_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateNumberPropertyItemAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_LIST_VIEW_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateListViewAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_TREE_VIEW_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateTreeViewAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_PROPERTY_VIEW_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreatePropertyViewAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_MENU_BOX_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateMenuBoxAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_COMBO_BOX_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateComboBoxAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_TAB_STRIP_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateTabStripAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_TAB_PAGE_ITEM_ASPECT_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateTabPageItemAspectTemplate)},
      {GuiModuleSlotEnum::CREATE_REGULAR_BUTTON_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateRegularButtonWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_OPTION_RADIO_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateOptionRadioWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_CHECK_BOX_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateCheckBoxWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_FORM_WINDOW_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateFormWindowWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_FRAME_WINDOW_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateFrameWindowWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_TOOL_BAR_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateToolBarWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_TOOL_BAR_REGULAR_BUTTON_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateToolBarRegularButtonWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_TOOL_BAR_OPTION_BUTTON_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateToolBarOptionButtonWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_TOOL_BAR_CHECK_BUTTON_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateToolBarCheckButtonWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_FRAME_BOX_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateFrameBoxWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_TEXT_BOX_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateTextBoxWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_NUMBER_BOX_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateNumberBoxWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_PICTURE_BOX_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreatePictureBoxWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_OPTION_BUTTON_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateOptionButtonWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_CHECK_BUTTON_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateCheckButtonWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_H_SCROLL_BAR_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateHScrollBarWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_V_SCROLL_BAR_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateVScrollBarWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_H_STEP_BAR_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateHStepBarWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_V_STEP_BAR_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateVStepBarWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_H_SEPARATOR_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateHSeparatorWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_V_SEPARATOR_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateVSeparatorWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_SCROLL_CLIENT_AREA_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateScrollClientAreaWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_ICON_VIEW_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateIconViewWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_LIST_VIEW_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateListViewWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_TREE_VIEW_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateTreeViewWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_COMBO_BOX_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateComboBoxWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_COLOR_COMBO_BOX_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateColorComboBoxWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_TAB_STRIP_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateTabStripWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_MENU_BOX_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateMenuBoxWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_MENU_BAR_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateMenuBarWidgetTemplate)},
      {GuiModuleSlotEnum::CREATE_ICONS_MENU_BOX_WIDGET_TEMPLATE,
       reinterpret_cast<ModuleFunction_FUNC>(&guiCreateIconsMenuBoxWidgetTemplate)},
  };
  // Every slot by its builder's name, the aspect templates' first: the filled ones answer their
  // builder, every other one null with its name.
  const char* const names[] = {
    "guiCreateRegularButtonAspectTemplate", "guiCreateIconButtonAspectTemplate",
    "guiCreateWindowButtonAspectTemplate", "guiCreateScrollBarButtonAspectTemplate",
    "guiCreateCheckButtonAspectTemplate", "guiCreateFormWindowAspectTemplate", "guiCreateFrameWindowAspectTemplate",
    "guiCreateScrollBarAspectTemplate", "guiCreateStepBarAspectTemplate", "guiCreateTextBoxAspectTemplate",
    "guiCreateTextBoxItemAspectTemplate", "guiCreateNumberBoxAspectTemplate",
    "guiCreateNumberBoxItemAspectTemplate", "guiCreatePictureBoxAspectTemplate",
    "guiCreateSingleRowListItemAspectTemplate", "guiCreateIconListItemAspectTemplate",
    "guiCreateListViewAspectTemplate", "guiCreateSingleRowTreeItemAspectTemplate",
    "guiCreateTreeViewAspectTemplate", "guiCreateParentPropertyItemAspectTemplate",
    "guiCreatePropertyViewAspectTemplate", "guiCreateTextPropertyItemAspectTemplate",
    "guiCreateAnyPropertyItemAspectTemplate", "guiCreateListPropertyItemAspectTemplate",
    "guiCreateBooleanPropertyItemAspectTemplate", "guiCreateNumberPropertyItemAspectTemplate",
    "guiCreateMenuBoxAspectTemplate", "guiCreateMenuItemAspectTemplate", "guiCreateColorMenuItemAspectTemplate",
    "guiCreateMenuBarItemAspectTemplate", "guiCreateComboBoxAspectTemplate", "guiCreateSeparatorAspectTemplate",
    "guiCreateTabPageItemAspectTemplate", "guiCreateTabStripAspectTemplate", "guiCreateDockingLayoutAspectTemplate",
    "guiCreateToolBarAspectTemplate", "guiCreateToolBarButtonAspectTemplate", "guiCreateFrameBoxAspectTemplate",
    "guiCreateScrollClientAreaAspectTemplate", "guiCreateRegularButtonWidgetTemplate",
    "guiCreateOptionRadioWidgetTemplate", "guiCreateCheckBoxWidgetTemplate", "guiCreateFormWindowWidgetTemplate",
    "guiCreateFrameWindowWidgetTemplate", "guiCreateToolBarWidgetTemplate",
    "guiCreateToolBarRegularButtonWidgetTemplate", "guiCreateToolBarOptionButtonWidgetTemplate",
    "guiCreateToolBarCheckButtonWidgetTemplate", "guiCreateFrameBoxWidgetTemplate",
    "guiCreateTextBoxWidgetTemplate", "guiCreateNumberBoxWidgetTemplate", "guiCreatePictureBoxWidgetTemplate",
    "guiCreateOptionButtonWidgetTemplate", "guiCreateCheckButtonWidgetTemplate",
    "guiCreateHScrollBarWidgetTemplate", "guiCreateVScrollBarWidgetTemplate", "guiCreateHStepBarWidgetTemplate",
    "guiCreateVStepBarWidgetTemplate", "guiCreateHSeparatorWidgetTemplate", "guiCreateVSeparatorWidgetTemplate",
    "guiCreateScrollClientAreaWidgetTemplate", "guiCreateIconViewWidgetTemplate", "guiCreateListViewWidgetTemplate",
    "guiCreateTreeViewWidgetTemplate", "guiCreateComboBoxWidgetTemplate", "guiCreateColorComboBoxWidgetTemplate",
    "guiCreateTabStripWidgetTemplate", "guiCreateMenuBoxWidgetTemplate", "guiCreateMenuBarWidgetTemplate",
    "guiCreateIconsMenuBoxWidgetTemplate",
  };
  // The names are indexed by slot number, so they must follow the order of the slot enumeration.
  // This check catches a missing or an extra name, but not two that are swapped.
  static_assert(sizeof(names) / sizeof(names[0]) == GuiModuleFunctionTable::SLOT_COUNT, "one name per slot");
  for (uint32_t slot = 0; slot < GuiModuleFunctionTable::SLOT_COUNT; ++slot) {
    SCOPED_TRACE(names[slot]);
    const Case* filled = nullptr;
    for (const Case& c : cases) {
      // Goes through the rows without stopping, so with two rows for one slot the later one would
      // count. A slot without a row leaves the pointer null.
      filled = static_cast<uint32_t>(c.m_slot) == slot ? &c : filled;
    }
    ModuleFunction_FUNC builder = nullptr;
    // The lookup runs inside the capture so that its log can be checked along with its answer. The
    // lambda writes the result to the outer variable by reference.
    const std::string log = zor_core_test::captureStdout(
        [&] { builder = zor_gui_findTemplateBuilder(static_cast<GuiModuleSlotEnum>(slot)); });
    if (filled != nullptr) {
      EXPECT_EQ(builder, filled->m_builder);
      // A filled slot must answer silently: a warning next to the right builder is a failure too.
      EXPECT_EQ(log, "");
      continue;
    }
    // Reached for a slot that has no row in the cases. The answer must then be null, with a
    // warning that carries the builder's name, so dropping a row turns the expectation for that
    // slot around.
    EXPECT_EQ(builder, nullptr);
    EXPECT_TRUE(zor_core_test::contains(log, "WARN")) << log;
    EXPECT_TRUE(zor_core_test::contains(log, std::string("Function pointer ") + names[slot] +
                                                 " is NULL, unable to execute. Return NULL"))
        << log;
  }
  // Called through its slot as the type it was stored with.
  typedef ITemplate2D<float>* (*TextBoxItem_FUNC)(const Rect<float>&, const Rect<float>&, const Rect<float>&,
                                                  IMaterial*, IMaterial*, IMaterial*, IMaterial*, IMaterial*,
                                                  IMaterial*);
  // The type given here must match the builder's signature, three rectangles and six materials.
  // The table stores a common function type, so the compiler cannot notice a mismatch, and in C++
  // a call through the wrong function type is undefined.
  TextBoxItem_FUNC builder =
      zor_gui_getTemplateBuilder<TextBoxItem_FUNC>(GuiModuleSlotEnum::CREATE_TEXT_BOX_ITEM_ASPECT_TEMPLATE);
  // Only the second of the six materials is given, the one that frame and text share. The others
  // may be null, and the three states are still built.
  ITemplate2D<float>* made = builder(Rect<float>(), Rect<float>(), Rect<float>(0, 0, 50, 20), nullptr, material(0),
                                     nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(trees(made->getContent(FALSE)).size(), 3u);
  made->release();
}

// Checks two things for each of the eight states: that the name selects the tree filed at the same
// index, and that the button's face is cropped from the matching cell of the image.
TEST_F(TemplatesTest, AButtonFilesItsEightStatesInOrderEachCutFromItsCellOfTheGrid) {
  ITemplate2D<float>* made = guiCreateRegularButtonAspectTemplate(
      Rect<float>(0, 0, 32, 24), Rect<float>(3, 3, 26, 18), Rect<float>(0, 0, 32, 24), material(0), material(1),
      material(2));
  EXPECT_TRUE(made->getCompatibleClassGUID() == ZOR_BUTTON_WIDGET_CLASS_GUID);
  IMultiAspectElement2D<float>* content = contentOf(made);
  EXPECT_STREQ(content->getName().getData(), "RegularButtonTemplateContent");
  EXPECT_EQ(zor_skin_test::boundary(content->getBoundary()), " b=0,0,0,0 min=8x8");
  const std::vector<IElement*> roots = trees(content);
  ASSERT_EQ(roots.size(), 8u);
  // One row per state in filing order, with the crop rectangle expected for its face. The feature
  // is left out because it is "Normal" throughout.
  struct State {
    const char* m_action;
    const char* m_state;
    Rect<float> m_cell;
  };
  // The action picks the column and the state picks the row of a grid of 32x24 cells. "Gray" is
  // the fourth column, so x = 3 * 32 = 96, and "Check" is the second row, so y = 24.
  const State states[] = {
      {"Normal", "Normal", Rect<float>(0, 0, 32, 24)},  {"MouseOn", "Normal", Rect<float>(32, 0, 32, 24)},
      {"Click", "Normal", Rect<float>(64, 0, 32, 24)},  {"Gray", "Normal", Rect<float>(96, 0, 32, 24)},
      {"Normal", "Check", Rect<float>(0, 24, 32, 24)},  {"MouseOn", "Check", Rect<float>(32, 24, 32, 24)},
      {"Click", "Check", Rect<float>(64, 24, 32, 24)},  {"Gray", "Check", Rect<float>(96, 24, 32, 24)},
  };
  for (size_t i = 0; i < 8; ++i) {
    // Joins action, state and feature in the order the node names use, for example
    // "MouseOn-Check-Normal".
    const std::string aspect = std::string(states[i].m_action) + "-" + states[i].m_state + "-Normal";
    SCOPED_TRACE(aspect);
    // Both calls must succeed, so the pair in between has to exist too. At i = 4 the action is
    // still "Gray" from the row before, and Gray-Check is a filed state. A new state that lacks
    // one of the actions could fail here because of the order of the rows.
    ASSERT_TRUE(content->setSelectedAspectState(String(states[i].m_state)));
    ASSERT_TRUE(content->setSelectedAspectAction(String(states[i].m_action)));
    IElementAspect* current = content->getCurrentAspect();
    ASSERT_NE(current, nullptr);
    EXPECT_STREQ(current->getFeature().getData(), "Normal");
    ASSERT_EQ(current->getElementLayers()->getSize(), 1u);
    // Compares by GUID, since the eight roots share one name and the name check below cannot tell
    // them apart.
    EXPECT_TRUE((*current->getElementLayers())[0].getGUID() == roots[i]->getGUID());
    EXPECT_STREQ(roots[i]->getName().getData(), "RegularButtonAspect");
    // The face's own name carries the state, so a tree built for one state and filed under another
    // leaves this lookup empty.
    IFramedRectElement2D<float>* face = dynamic_cast<IFramedRectElement2D<float>*>(roots[i]->findByNameAndIndex(
        String(("RegularButtonAspect_FramedRect_" + aspect).c_str()), kAny, TRUE));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getCropRect(), states[i].m_cell);
  }
  made->release();
}

// The first half compares the variable lists of three kinds of button. The second half drives the
// regular button through an instance element and walks its trees, counting the nodes each variable
// reached.
TEST_F(TemplatesTest, TheButtonsDeclareTheirVariablesAndTheirPatternsReachTheRightStates) {
  const Rect<float> cell(0, 0, 32, 24);
  ITemplate2D<float>* regular = guiCreateRegularButtonAspectTemplate(cell, Rect<float>(3, 3, 26, 18), cell,
                                                                     material(0), material(1), material(2));
  ITemplate2D<float>* icon = guiCreateIconButtonAspectTemplate(cell, Rect<float>(3, 3, 26, 18), cell, material(0),
                                                               material(1));
  ITemplate2D<float>* check = guiCreateCheckButtonAspectTemplate(Rect<float>(0, 0, 13, 13),
                                                                 Rect<float>(-2, 1, 0, 0), material(0), material(2));
  // What one template must answer: the name of its content, how many variables it declares and the
  // last of their names.
  struct Case {
    ITemplate2D<float>* m_template;
    const char* m_content;
    size_t m_count;
    const char* m_last;
  };
  // The icon button's content has the same name as the regular button's, so a look must be told
  // apart by its nodes or its variables (22 against 32) and not by the name of its content.
  const Case cases[] = {{regular, "RegularButtonTemplateContent", 32, "Icon_Height"},
                        {icon, "RegularButtonTemplateContent", 22, "Icon_Height"},
                        {check, "BoxButtonTemplateContent", 9, "Text_Font_Raster"}};
  for (const Case& c : cases) {
    // The three counts differ, so the count is enough to show which template failed.
    SCOPED_TRACE(c.m_count);
    EXPECT_STREQ(contentOf(c.m_template)->getName().getData(), c.m_content);
    EXPECT_TRUE(c.m_template->getCompatibleClassGUID() == ZOR_BUTTON_WIDGET_CLASS_GUID);
    const std::vector<std::string> names = zor_skin_test::namesOf(c.m_template->getVariableDescriptors());
    ASSERT_EQ(names.size(), c.m_count);
    EXPECT_EQ(names.back(), c.m_last);
    for (const std::string& name : names) {
      EXPECT_FALSE(zor_skin_test::find(c.m_template->getVariableDescriptors(), name.c_str())->isTemporary());
    }
  }
  // Unlike a variable that reaches no node, one that was not declared is simply not found, and the
  // lookup gives null.
  EXPECT_EQ(zor_skin_test::find(icon->getVariableDescriptors(), "Icon_Image_Visible"), nullptr);
  // The pattern fixes the action and the state, Gray and Check, and leaves the rest of the node's
  // name open with the star.
  EXPECT_STREQ(zor_skin_test::find(icon->getVariableDescriptors(), "Icon_Selected_Gray_Image_SubImageID")
                   ->getPropagationPaths()
                   .frontConst()
                   .getData(),
               "nodes[IconButtonAspect_IconRect_Gray-Check*].graphicsAttributes[fill].subImageIDSlots[0]");
  EXPECT_STREQ(
      zor_skin_test::find(check->getVariableDescriptors(), "Text_String")->getPropagationPaths().frontConst().getData(),
      "nodes[BoxButtonAspect_Caption*].text");

  // Through a real instance element: the caption's text reaches every state and both grey layers,
  // its colour the plain captions only; "Icon_Image" reaches the first state's icon, an
  // "OutOfFocus" one no icon at all.
  IInstanceElement2D<float>* instance = zor_createObject<IInstanceElement2D<float>>();
  ASSERT_NE(instance, nullptr);
  // The same steps as in the colour test: the template is referred to and its content unfolded
  // before a variable is set.
  instance->getMutableReference().refObject(regular, regular->getGUID());
  instance->getMutableReference().setDirty(FALSE);
  instance->setUnfoldedAspect(contentOf(regular));
  instance->updateUnfoldedAspect();
  ASSERT_TRUE(instance->setAspectVariableValueString(String("Text_String"), String("OK")));
  ASSERT_TRUE(instance->setAspectVariableValueColorRGBAFloat(String("Text_Color"), ColorRGBA<float>(1, 0, 0, 1)));
  // The GUIDs of two materials serve as marks that are easy to recognise in a texture slot. The
  // loop compares the GUIDs and does not look at what they stand for.
  const GUID_t image = material(1)->getGUID();
  ASSERT_TRUE(instance->setAspectVariableValueGUID(String("Icon_Image"), image));
  // The setter succeeds even though no icon below ends up with this GUID, so its result tells
  // nothing about how many nodes were reached.
  ASSERT_TRUE(instance->setAspectVariableValueGUID(String("Icon_OutOfFocus_Image"), material(2)->getGUID()));
  IElement* shown = instance->getUnfoldedAspect();
  size_t captions = 0;
  size_t iconsWithImage = 0;
  for (IElement* root : trees(shown)) {
    // Walks the tree depth first with a stack of its own. The order of the visits does not matter,
    // because the checks go by node name and the totals are compared after the loop.
    std::vector<IElement*> stack = {root};
    while (!stack.empty()) {
      IElement* node = stack.back();
      stack.pop_back();
      const std::string name = node->getName().getData();
      // Matches two kinds of caption. In the plain ones an underscore follows "_Caption"; in the
      // grey layers other characters follow. The test for "plain" below relies on that difference.
      if (name.find("_Caption") != std::string::npos) {
        ++captions;
        EXPECT_STREQ(dynamic_cast<ITextElement2D<float>*>(node)->getText().getData(), "OK") << name;
        const bool plain = name.find("_Caption_") != std::string::npos;
        // Compares two truth values, so it checks both directions: a plain caption must be red,
        // and a grey layer must not be.
        EXPECT_EQ(fill(node, 0) == " =color(255,0,0,255)", plain) << name;
      }
      if (name.find("_IconRect_") != std::string::npos) {
        // Attribute 0 of an icon node is taken as the drawing attribute whose texture slots hold
        // the image.
        IDrawingAttribute* drawing = dynamic_cast<IDrawingAttribute*>(node->getGraphicsAttribute(0));
        ASSERT_NE(drawing, nullptr);
        const bool first = name == "RegularButtonAspect_IconRect_Normal-Normal-Normal";
        // The size is tested first, so that an icon without texture slots counts as having no
        // image and slot 0 is not read.
        const bool hasImage = drawing->getTextureSlots().getSize() > 0 && drawing->getTextureSlots()[0].getGUID() == image;
        EXPECT_EQ(hasImage, first) << name;
        iconsWithImage += hasImage ? 1 : 0;
        // Searches the texture slots one by one, not just the first, so the out-of-focus image
        // would also be noticed in a later slot.
        for (size_t i = 0; i < drawing->getTextureSlots().getSize(); ++i) {
          EXPECT_FALSE(drawing->getTextureSlots()[i].getGUID() == material(2)->getGUID()) << name;
        }
      }
      // A node may have no list at all, which ends the walk on that branch. Its children are taken
      // to be elements: a null on the stack would be read in the next round.
      if (node->getNodes() != nullptr) {
        for (IListOfObjects::iterator it = node->getNodes()->begin(); it != node->getNodes()->end(); ++it) {
          stack.push_back(dynamic_cast<IElement*>(*it));
        }
      }
    }
  }
  // Six plain captions and two grey pairs.
  EXPECT_EQ(captions, 10u);
  // One icon, not just at least one, carries the image, in line with the check by name in the
  // loop.
  EXPECT_EQ(iconsWithImage, 1u);
  // The instance goes first because it was set up with the regular button's template and content.
  instance->release();
  regular->release();
  icon->release();
  check->release();
}

}  // namespace zor_skin_templates_test
