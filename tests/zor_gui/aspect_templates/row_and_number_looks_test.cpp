// The looks of tree and property rows, of the number box and of property view rows: what each
// template holds, what the tree row's variables reach on a real instance, the widgets the property
// rows are made of, fresh objects on every call, every format through the untrusted reader,
// refused null parameters, failed creations and the gui table's slots.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/gui/gui_functions.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_combo_box_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/gui/i_number_box_widget.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_gui/aspect_templates/look_checks.h"

namespace zor_row_and_number_looks_test {

using namespace zor;
using namespace zor_look_checks;

// The tree rows' aspects in the order they are built.
std::vector<std::string> treeAspectOrder() {
  // The nesting order sets the position: state changes slowest, then feature, then action. The
  // name is written the other way round, as action-state-feature. Index 0 is
  // "Normal-Normal-Normal", index 1 "Gray-Normal-Normal", index 4 "Normal-Normal-ParentOpen" and
  // index 12 "Normal-Check-Normal", 2 x 3 x 4 = 24 names in all. The layer checks match children
  // to names by index, so swapping two loops breaks them even though the set of names stays the
  // same.
  std::vector<std::string> names;
  for (const char* state : {"Normal", "Check"}) {
    for (const char* feature : {"Normal", "ParentOpen", "ParentClosed"}) {
      for (const char* action : {"Normal", "Gray", "OutOfFocus", "MouseOn"}) {
        names.push_back(std::string(action) + "-" + state + "-" + feature);
      }
    }
  }
  return names;
}

// The number box has a single state, "Normal", so only feature and action vary. The full box gives
// 3 x 3 = 9 names, with "Normal-Normal-NoBorder" at index 3; the item look keeps the ThinBorder
// feature alone and gives 3 names, starting at "Normal-Normal-ThinBorder".
std::vector<std::string> numberAspectOrder(bool p_itemOnly) {
  std::vector<std::string> names;
  for (const char* feature : {"Normal", "NoBorder", "ThinBorder"}) {
    // The std::string wrapper makes this a comparison of text; two const char pointers would be
    // compared by address.
    if (p_itemOnly && std::string(feature) != "ThinBorder") {
      continue;
    }
    for (const char* action : {"Normal", "Gray", "OutOfFocus"}) {
      names.push_back(std::string(action) + "-Normal-" + feature);
    }
  }
  return names;
}

// SetUp makes the templates that the builders take as parameters, and looks() lists each builder
// call under a name. The tests pass such a name to build() to get a new template, inspect it and
// release it. Expected references are compared with the GUIDs of the members below.
class RowAndNumberLooksTest : public LooksTest {
 protected:
  void SetUp() override {
    LooksTest::SetUp();
    // The scroll bar buttons have to be made before m_buttons is handed to the scroll bar builder
    // on the next line.
    makeScrollBarButtons();
    m_stepBar = keep(guiCreateScrollBarAspectTemplate(m_buttons, TRUE));
    // This check comes before the number box is built because a null step bar is a valid argument
    // there: it gives a box without a bar. A failed scroll bar would otherwise go unnoticed until
    // the child and variable counts came out wrong.
    ASSERT_NE(m_stepBar, nullptr);
    const Rect<float> r(0, 0, 24, 24);
    m_textBox = keep(guiCreateTextBoxAspectTemplate(r, Rect<float>(3, 3, 18, 18), r, material(0), material(1),
                                                    material(2), material(3), material(4), material(5), nullptr,
                                                    nullptr));
    // Built after m_stepBar, which it takes as its last argument. The number property row later
    // refers to this template.
    m_numberBox = keep(guiCreateNumberBoxAspectTemplate(r, Rect<float>(3, 3, 18, 18), r, material(0), material(1),
                                                        material(2), material(3), material(4), material(5),
                                                        m_stepBar));
    m_menuItem = keep(guiCreateMenuItemAspectTemplate(material(0), material(1), material(2), material(3)));
    // The combo box, menu box and button looks are referred to by GUID only: plain templates do.
    m_comboBox = keep(zor_createObject<ITemplate2D<float>>());
    m_menuBox = keep(zor_createObject<ITemplate2D<float>>());
    m_button = keep(zor_createObject<ITemplate2D<float>>());
    // The property row builders refuse a null template, so a failed creation here would otherwise
    // show up later as a refusal in an unrelated test. The step bar is not in the list because it
    // was checked above.
    for (ITemplate2D<float>* made : {m_textBox, m_numberBox, m_menuItem, m_comboBox, m_menuBox, m_button}) {
      ASSERT_NE(made, nullptr);
    }
  }

  // The number box widget's class: the number property row cannot be built without it.
  static bool numberBoxClassPresent() {
    // Creating an object is the test for the class: a null result means it is not available. The
    // probe is released at once, so a successful check leaves no object behind. The looks and the
    // tables of expected rows must both ask this same question, or a table could name a look that
    // looks() does not offer.
    IObject* probe = zor_createObjectFromGUIDAndTypeName(ZOR_NUMBER_BOX_WIDGET_CLASS_GUID, String("float"));
    if (probe == nullptr) {
      return false;
    }
    probe->release();
    return true;
  }

  // Picks the item builder or the full box builder with the same argument order: crop, inner,
  // outer, six materials, step bar. Only the crop, the frame material and the step bar vary;
  // materials 1 to 5 are fixed, so two results can differ only through what the caller passed. The
  // caller releases the returned template.
  ITemplate2D<float>* numberBox(bool p_item, ITemplate2D<float>* p_stepBar, const Rect<float>& p_crop,
                                IMaterial* p_frame) {
    const Rect<float> outer(0, 0, 24, 24);
    const Rect<float> inner(3, 3, 18, 18);
    return p_item ? guiCreateNumberBoxItemAspectTemplate(p_crop, inner, outer, p_frame, material(1), material(2),
                                                         material(3), material(4), material(5), p_stepBar)
                  : guiCreateNumberBoxAspectTemplate(p_crop, inner, outer, p_frame, material(1), material(2),
                                                     material(3), material(4), material(5), p_stepBar);
  }

  std::vector<Look> looks() override {
    // The number box closures capture this local by value, through [=, this], because they run
    // after looks() has returned. A capture by reference would leave them reading a rectangle that
    // no longer exists.
    const Rect<float> crop(0, 0, 24, 24);
    // Each entry is a name and a closure; nothing is built until the closure is called, and every
    // call builds again. The names are the keys the tests give to build(), so renaming one here
    // means renaming it in the tests' tables too.
    std::vector<Look> all = {
        {"tree_item",
         [this] {
           return guiCreateSingleRowTreeItemAspectTemplate(material(0), material(1), material(2), material(3), FALSE);
         }},
        {"parent_property_item",
         [this] {
           return guiCreateParentPropertyItemAspectTemplate(material(0), material(1), material(2), material(3), TRUE);
         }},
        {"number_box_step_bar", [=, this] { return numberBox(false, m_stepBar, crop, material(0)); }},
        {"number_box_no_step_bar", [=, this] { return numberBox(false, nullptr, crop, material(0)); }},
        {"number_box_item_step_bar", [=, this] { return numberBox(true, m_stepBar, crop, material(0)); }},
        {"number_box_item_no_step_bar", [=, this] { return numberBox(true, nullptr, crop, material(0)); }},
        {"text_property_item", [this] { return guiCreateTextPropertyItemAspectTemplate(m_textBox); }},
        {"any_property_item",
         [this] { return guiCreateAnyPropertyItemAspectTemplate(m_textBox, m_button, material(1)->getGUID(), 3); }},
        {"list_property_item_color",
         [this] { return guiCreateListPropertyItemAspectTemplate(m_textBox, m_comboBox, m_menuBox, TRUE); }},
        {"list_property_item_image",
         [this] { return guiCreateListPropertyItemAspectTemplate(m_textBox, m_comboBox, m_menuBox, FALSE); }},
        {"boolean_property_item",
         [this] {
           return guiCreateBooleanPropertyItemAspectTemplate(m_textBox, m_comboBox, m_menuItem, m_menuBox);
         }},
    };
    // Without the widget class this row cannot be built, so the look is left out of the list and
    // the tests that run over looks() simply do not meet it.
    if (numberBoxClassPresent()) {
      all.push_back(
          {"number_property_item", [this] { return guiCreateNumberPropertyItemAspectTemplate(m_textBox, m_numberBox); }});
    }
    return all;
  }

  // Plain pointers that stay null until SetUp fills them. The looks() closures read them through
  // this when they run, not when the list is made.
  ITemplate2D<float>* m_stepBar = nullptr;
  ITemplate2D<float>* m_textBox = nullptr;
  ITemplate2D<float>* m_numberBox = nullptr;
  ITemplate2D<float>* m_menuItem = nullptr;
  ITemplate2D<float>* m_comboBox = nullptr;
  ITemplate2D<float>* m_menuBox = nullptr;
  ITemplate2D<float>* m_button = nullptr;
};

TEST_F(RowAndNumberLooksTest, EachAspectLookHoldsItsLayersAspectsAndDeclarationsInOrder) {
  struct Case {
    const char* m_look;
    const char* m_content;
    // Null means that the layer names are not checked, as for the number boxes. Otherwise a layer
    // is named prefix plus aspect, for example "SingleRowTreeViewItemAspectNormal-Normal-Normal".
    const char* m_prefix;
    GUID_t m_class;
    GUID_t m_itemClass;
    std::vector<std::string> m_aspects;
    // Tells whether the content starts with a step bar. That shifts each layer by one child and
    // adds a second entry to each aspect's layer list.
    bool m_stepBar;
    size_t m_contentVariables;
    // Counts the variables declared by the template itself, while m_contentVariables counts those
    // declared by its content. A number box with a step bar declares 51 and one without declares
    // 45, so the bar accounts for 6 of them. Adding or removing a variable in a builder means
    // changing these numbers.
    size_t m_variables;
  };
  const Case cases[] = {
      {"tree_item", "SingleRowListItemTemplateContent", "SingleRowTreeViewItemAspect", ZOR_BUTTON_WIDGET_CLASS_GUID,
       ZOR_TREE_ITEM_CLASS_GUID, treeAspectOrder(), false, 18, 51},
      {"parent_property_item", "ParentPropertyItemTemplateContent", "ParentPropertyItemAspect",
       ZOR_BUTTON_WIDGET_CLASS_GUID, ZOR_PROPERTY_ITEM_CLASS_GUID, treeAspectOrder(), false, 18, 51},
      {"number_box_step_bar", "NumberBoxTemplateContent", nullptr, ZOR_NUMBER_BOX_WIDGET_CLASS_GUID, GUID_t(),
       numberAspectOrder(false), true, 0, 51},
      {"number_box_no_step_bar", "NumberBoxTemplateContent", nullptr, ZOR_NUMBER_BOX_WIDGET_CLASS_GUID, GUID_t(),
       numberAspectOrder(false), false, 0, 45},
      {"number_box_item_step_bar", "NumberBoxTemplateContent", nullptr, ZOR_NUMBER_BOX_WIDGET_CLASS_GUID, GUID_t(),
       numberAspectOrder(true), true, 0, 51},
      {"number_box_item_no_step_bar", "NumberBoxTemplateContent", nullptr, ZOR_NUMBER_BOX_WIDGET_CLASS_GUID,
       GUID_t(), numberAspectOrder(true), false, 0, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_look);
    ITemplate2D<float>* made = build(c.m_look);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->getCompatibleClassGUID() == c.m_class);
    EXPECT_TRUE(made->getCompatibleItemClassGUID() == c.m_itemClass);
    IMultiAspectElement2D<float>* content = contentOf(made);
    ASSERT_NE(content, nullptr);
    EXPECT_STREQ(content->getName().getData(), c.m_content);
    EXPECT_TRUE(content->isTemplateSource());
    const std::vector<IElement*> roots = children(content);
    // The step bar, when there is one, is child 0 and pushes the layers up by one. For
    // "number_box_step_bar" the 9 aspects give 10 children, with aspect 0 at roots[1]; without the
    // bar aspect 0 is at roots[0].
    const size_t first = c.m_stepBar ? 1 : 0;
    // A fatal check, because the code below indexes roots by aspect and takes roots[0] as the step
    // bar.
    ASSERT_EQ(roots.size(), c.m_aspects.size() + first);
    IElement* stepBar = c.m_stepBar ? roots[0] : nullptr;
    if (stepBar != nullptr) {
      EXPECT_STREQ(stepBar->getName().getData(), "NumberVStepBar");
    }
    for (size_t i = 0; i < c.m_aspects.size(); ++i) {
      const std::string& aspect = c.m_aspects[i];
      // Selecting the aspect makes it the current one, which the next line reads. If the selection
      // failed, the layers of the aspect chosen before would be checked instead, so the test stops
      // here.
      ASSERT_TRUE(selectNamed(content, aspect)) << aspect;
      const Array<ObjectGUIDReference>& layers = *content->getCurrentAspect()->getElementLayers();
      // Each aspect lists its own layer, the children standing in aspect order, then the step bar.
      ASSERT_EQ(layers.getSize(), c.m_stepBar ? 2u : 1u) << aspect;
      EXPECT_TRUE(layers[0].getGUID() == roots[first + i]->getGUID()) << aspect;
      if (stepBar != nullptr) {
        EXPECT_TRUE(layers[1].getGUID() == stepBar->getGUID()) << aspect;
      }
      if (c.m_prefix != nullptr) {
        EXPECT_EQ(std::string(roots[first + i]->getName().getData()), std::string(c.m_prefix) + aspect);
      }
    }
    const zor_skin_test::Descriptors& variables = made->getVariableDescriptors();
    EXPECT_EQ(zor_skin_test::namesOf(variables).size(), c.m_variables);
    EXPECT_EQ(zor_skin_test::namesOf(*content->getVariableDescriptors()).size(), c.m_contentVariables);
    made->release();
  }
  // The tree row is at least one row high and as wide as its column.
  ITemplate2D<float>* tree = build("tree_item");
  // The sizing belongs to the template and does not depend on the aspect, so it is checked once,
  // on a newly built tree row. The reference points into the template and must not be used after
  // the release below.
  const ItemBoundary<float>& sizing = tree->getSuggestedItemBoundary();
  EXPECT_EQ(sizing.m_minHeight, 24.0f);
  EXPECT_EQ(sizing.m_minWidth, 8.0f);
  EXPECT_TRUE(sizing.m_fitColumnWidth);
  EXPECT_TRUE(sizing.m_addContentHeight);
  tree->release();
}

TEST_F(RowAndNumberLooksTest, TheNumberBoxStepBarAndItsTextNodes) {
  // The step bar spans the right edge and is 8 units high at least; the layers stop at nothing.
  for (const char* name : {"number_box_step_bar", "number_box_item_step_bar"}) {
    SCOPED_TRACE(name);
    ITemplate2D<float>* made = build(name);
    const std::vector<IElement*> roots = children(contentOf(made));
    // The bar is the first child, as the previous test establishes for both of these looks.
    IScrollBarWidget<float>* bar = dynamic_cast<IScrollBarWidget<float>*>(roots[0]);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getBehavior(), ScrollBarWidgetBehaviorEnum::BEHAVIOR_V);
    EXPECT_EQ(bar->getBoundary().x, -16.0f);
    EXPECT_EQ(bar->getBoundary().minHeight, 8.0f);
    EXPECT_EQ(bar->getBoundary().heightAnchor, static_cast<unsigned char>(SizeHeightAnchorEnum::BOTTOM));
    EXPECT_EQ(bar->getEventParentCount(), 1u);
    // The bar names its template by GUID and holds no object pointer, so the box does not keep the
    // passed step bar template alive. Whoever uses the box must see to it that the GUID can be
    // resolved.
    EXPECT_TRUE(bar->getMutableReference().getGUID() == m_stepBar->getGUID());
    EXPECT_EQ(bar->getMutableReference().getObject(), nullptr);
    // Starts at 1 to pass over the bar. The layers are anchored to a neighbour on their right
    // side, yet both constraint GUIDs stay at their default value, so no particular element is
    // named as that neighbour.
    for (size_t i = 1; i < roots.size(); ++i) {
      IElement2D<float>* layer = dynamic_cast<IElement2D<float>*>(roots[i]);
      EXPECT_EQ(layer->getBoundary().widthAnchor, static_cast<unsigned char>(SizeWidthAnchorEnum::NEXT_LEFT));
      EXPECT_TRUE(layer->getHConstraintNext().getGUID() == GUID_t());
      EXPECT_TRUE(layer->getVConstraintNext().getGUID() == GUID_t());
    }
    made->release();
  }
  // The step bar's values are the bar's own doubles; the paths name the number box's nodes only.
  ITemplate2D<float>* made = build("number_box_step_bar");
  const zor_skin_test::Descriptors& variables = made->getVariableDescriptors();
  EXPECT_EQ(zor_skin_test::find(variables, "StepBar_Value")->getType(), VariableTypeEnum::ZOR_VARIABLE_DOUBLE);
  EXPECT_STREQ(zor_skin_test::find(variables, "Text_String")->getPropagationPaths().frontConst().getData(),
               "nodes[NumberBoxAspect_Text*].textByRef");
  for (const std::string& name : zor_skin_test::namesOf(variables)) {
    const List<String>& paths = zor_skin_test::find(variables, name.c_str())->getPropagationPaths();
    for (List<String>::const_iterator it = paths.beginConst(); it != paths.endConst(); ++it) {
      // Searches for the whole word "TextBox", which a path naming the text box look's nodes would
      // contain. "nodes[NumberBoxAspect_Text*].textByRef" passes, since "Text" is followed there
      // by "*" and not by "Box".
      EXPECT_EQ(std::string((*it).getData()).find("TextBox"), std::string::npos) << name;
    }
  }
  made->release();

  // Grey text feeds nothing back and shows no cursor, in the item look as in the box.
  for (const char* name : {"number_box_item_no_step_bar", "number_box_no_step_bar"}) {
    SCOPED_TRACE(name);
    ITemplate2D<float>* look = build(name);
    // Counts the text nodes met by the walk. The checks sit inside the callback and would pass
    // without running if no text node were found, so the count is compared with a minimum
    // afterwards.
    size_t texts = 0;
    walk(contentOf(look), [&](IElement* p_node) {
      ITextElement2D<float>* text = dynamic_cast<ITextElement2D<float>*>(p_node);
      if (text == nullptr) {
        return;
      }
      const std::string node = p_node->getName().getData();
      EXPECT_EQ(node.find("NumberBoxAspect_"), 0u) << node;
      // The grey nodes are recognised by the action part of the aspect name inside the node name.
      // They alone have an empty feedback path; the out-of-focus text still feeds back although it
      // shows no cursor.
      const bool gray = node.find("Gray-") != std::string::npos;
      if (gray) {
        EXPECT_STREQ(p_node->getGraphicsFeedbackPath().getData(), "") << node;
      } else {
        EXPECT_STREQ(p_node->getGraphicsFeedbackPath().getData(), "nodes[NumberBoxAspect_Text*]") << node;
      }
      // The closing dash in "Normal-Normal-" is needed. It limits the match to action Normal with
      // state Normal, as in "Normal-Normal-ThinBorder". Without the dash a name ending in
      // "OutOfFocus-Normal-Normal" would match as well, through its state and feature, and would
      // wrongly be expected to show a cursor.
      EXPECT_EQ(static_cast<bool>(text->getPage().m_enableCursor), node.find("Normal-Normal-") != std::string::npos)
          << node;
      ++texts;
    });
    // The minimum is one text node for each aspect: 3 for the item look and 9 for the full box.
    EXPECT_GE(texts, std::string(name).find("item") != std::string::npos ? 3u : 9u);
    look->release();
  }

  // What the item look does not draw makes no difference to it.
  const auto item = [this](const Rect<float>& p_crop, IMaterial* p_frame) {
    ITemplate2D<float>* look = numberBox(true, m_stepBar, p_crop, p_frame);
    // The description is copied out as strings, so the look can be released before the two results
    // are compared.
    std::vector<std::string> lines = zor_skin_test::describe(look->getContent(FALSE));
    look->release();
    return lines;
  };
  // The second call changes the crop rectangle and passes a null frame material. Equal
  // descriptions show that neither reaches the item look's content, and also that the item builder
  // accepts a null frame.
  EXPECT_EQ(item(Rect<float>(0, 0, 24, 24), material(0)), item(Rect<float>(5, 5, 10, 10), nullptr));
}

TEST_F(RowAndNumberLooksTest, PropertyRowsAreWidgetsDressedByThePassedTemplates) {
  struct Child {
    const char* m_name;
    GUID_t m_class;
    // The template whose GUID the child widget must carry. It is one of the fixture's members, so
    // the table can only be filled once SetUp has run.
    ITemplate2D<float>* m_template;
  };
  struct Case {
    const char* m_look;
    const char* m_root;
    GUID_t m_itemClass;
    std::vector<Child> m_children;
    size_t m_variables;
  };
  const Child name = {"TextBoxName", ZOR_TEXT_BOX_WIDGET_CLASS_GUID, m_textBox};
  const Child value = {"TextBoxValue", ZOR_TEXT_BOX_WIDGET_CLASS_GUID, m_textBox};
  const Child combo = {"ComboBoxValue", ZOR_COMBO_BOX_WIDGET_CLASS_GUID, m_comboBox};
  // Children are listed in the order they stand in the row, with the name box first and the value
  // widget second. The blocks further down rely on this when they take children(...)[1] as the
  // value. The vector is not const because the number row may be added to it.
  std::vector<Case> cases = {
      {"text_property_item", "TextPropertyItemAspect", ZOR_TEXT_PROPERTY_ITEM_CLASS_GUID, {name, value}, 3},
      {"any_property_item",
       "AnyPropertyItemAspect",
       ZOR_TEXT_PROPERTY_ITEM_CLASS_GUID,
       {name, value, {"AnyPropertyDialogBoxButton", ZOR_BUTTON_WIDGET_CLASS_GUID, m_button}},
       3},
      {"list_property_item_color", "ListPropertyItemAspect", ZOR_LIST_PROPERTY_ITEM_CLASS_GUID, {name, combo}, 6},
      {"boolean_property_item", "BooleanPropertyItemAspect", ZOR_BOOLEAN_PROPERTY_ITEM_CLASS_GUID, {name, combo}, 2},
  };
  // The same condition as in looks(), so a case is added only when build() can find a look of that
  // name.
  if (numberBoxClassPresent()) {
    cases.push_back({"number_property_item",
                     "NumberPropertyItemAspect",
                     ZOR_NUMBER_PROPERTY_ITEM_CLASS_GUID,
                     {name, {"NumberBoxValue", ZOR_NUMBER_BOX_WIDGET_CLASS_GUID, m_numberBox}},
                     9});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_look);
    ITemplate2D<float>* made = build(c.m_look);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->getCompatibleClassGUID() == ZOR_WIDGET_CLASS_GUID);
    EXPECT_TRUE(made->getCompatibleItemClassGUID() == c.m_itemClass);
    EXPECT_EQ(made->getSuggestedItemBoundary().m_fixedSize.height, 24.0f);
    EXPECT_EQ(zor_skin_test::namesOf(made->getVariableDescriptors()).size(), c.m_variables);
    IRectElement2D<float>* root = dynamic_cast<IRectElement2D<float>*>(made->getContent(FALSE));
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->getName().getData(), c.m_root);
    // The root is a plain rectangle without aspects of its own. How a row looks in each state
    // therefore comes from the templates its child widgets refer to.
    EXPECT_EQ(dynamic_cast<IMultiAspectElement2D<float>*>(root), nullptr);
    const std::vector<IElement*> widgets = children(root);
    // Fatal, because the loop reads c.m_children with the index of the widget found.
    ASSERT_EQ(widgets.size(), c.m_children.size());
    for (size_t i = 0; i < widgets.size(); ++i) {
      const Child& expected = c.m_children[i];
      SCOPED_TRACE(expected.m_name);
      EXPECT_STREQ(widgets[i]->getName().getData(), expected.m_name);
      EXPECT_TRUE(widgets[i]->getClassGUID() == expected.m_class);
      IWidget<float>* widget = dynamic_cast<IWidget<float>*>(widgets[i]);
      ASSERT_NE(widget, nullptr);
      // Each child widget has one event parent, as the number box's step bar does.
      EXPECT_EQ(widget->getEventParentCount(), 1u);
      // By GUID alone: the row keeps no passed template alive.
      EXPECT_TRUE(widget->getMutableReference().getGUID() == expected.m_template->getGUID());
      EXPECT_EQ(widget->getMutableReference().getObject(), nullptr);
      // Only the dialog box button is drawn over its neighbour.
      EXPECT_EQ(widgets[i]->getDrawOrderRank(), std::string(expected.m_name) == "AnyPropertyDialogBoxButton" ? 1 : 0);
    }
    // The name is read-only; the value keeps the text box's own default.
    ITextBoxWidget<float>* nameBox = dynamic_cast<ITextBoxWidget<float>*>(widgets[0]);
    EXPECT_FALSE(nameBox->isEditable());
    EXPECT_EQ(nameBox->getBorder(), BorderTypeEnum::THIN);
    made->release();
  }

  // The boolean drop-down: "FALSE" at index 0, "TRUE" at index 1, each dressed by the menu item look.
  ITemplate2D<float>* boolean = build("boolean_property_item");
  IComboBoxWidget<float>* box = dynamic_cast<IComboBoxWidget<float>*>(children(boolean->getContent(FALSE))[1]);
  ASSERT_NE(box, nullptr);
  // The pop-up box is a second template the combo box refers to, separate from the one that
  // dresses the combo box itself.
  EXPECT_TRUE(box->getPopupMenuBoxTemplateReference().getGUID() == m_menuBox->getGUID());
  ASSERT_NE(box->getDropDownMenuItems(), nullptr);
  ASSERT_EQ(box->getDropDownMenuItems()->getSize(), 2u);
  // Advances together with the iterator, so the item's stored index is checked against its real
  // place in the list. An item with the right text but the wrong stored index fails.
  uint32_t index = 0;
  for (IListOfObjects::iterator it = box->getDropDownMenuItems()->begin(); it != box->getDropDownMenuItems()->end();
       ++it, ++index) {
    IMenuItem<float>* item = dynamic_cast<IMenuItem<float>*>(*it);
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->getName().getData(), "ComboBoxItem");
    EXPECT_EQ(item->getIndex(), index);
    EXPECT_STREQ(item->getText().getData(), index == 0 ? "FALSE" : "TRUE");
    EXPECT_TRUE(item->getAspectTemplate().getGUID() == m_menuItem->getGUID());
  }
  boolean->release();

  // The list row shows the selected icon as a swatch or as an image.
  for (const char* look : {"list_property_item_color", "list_property_item_image"}) {
    ITemplate2D<float>* list = build(look);
    IComboBoxWidget<float>* shown = dynamic_cast<IComboBoxWidget<float>*>(children(list->getContent(FALSE))[1]);
    ASSERT_NE(shown, nullptr);
    // The builder's last argument decides this: looks() passes TRUE for the "color" entry, which
    // gives COLOR, and FALSE for the "image" entry, which gives IMAGE.
    EXPECT_EQ(shown->getSelectedItemIconType(), std::string(look) == "list_property_item_color"
                                                    ? BackgroundTypeEnum::COLOR
                                                    : BackgroundTypeEnum::IMAGE);
    // The list row brings no items of its own, unlike the boolean row. No list and an empty list
    // are both accepted, and the null test comes first so that isEmpty() is not called on a null
    // pointer.
    EXPECT_TRUE(shown->getDropDownMenuItems() == nullptr || shown->getDropDownMenuItems()->isEmpty());
    list->release();
  }

  // The number row's box starts at 0 within ±65536.
  if (numberBoxClassPresent()) {
    ITemplate2D<float>* number = build("number_property_item");
    INumberBoxWidget<float>* numberBox = dynamic_cast<INumberBoxWidget<float>*>(children(number->getContent(FALSE))[1]);
    ASSERT_NE(numberBox, nullptr);
    EXPECT_EQ(numberBox->getMinRange(), -65536.0);
    EXPECT_EQ(numberBox->getMaxRange(), 65536.0);
    EXPECT_EQ(numberBox->getValue(), 0.0);
    number->release();
  }
}

TEST_F(RowAndNumberLooksTest, TreeRowVariablesReachTheAspectsTheirFamiliesName) {
  ITemplate2D<float>* made = build("tree_item");
  IInstanceElement2D<float>* instance = show(made);
  // This is the instance's own unfolded content. Values set on the instance are looked for here
  // and not in the template.
  IMultiAspectElement2D<float>* shown = dynamic_cast<IMultiAspectElement2D<float>*>(instance->getUnfoldedAspect());
  const zor_element_test::ObjectFormat& xml = zor_element_test::OBJECT_FORMATS[2];
  // No aspect has the Click action: its images change nothing, where the Normal one's do.
  const std::string before = zor_element_test::writeDocument(xml.m_serializer, shown);
  (void)instance->setAspectVariableValueGUID(String("Icon_Click_Image"), material(4)->getGUID());
  (void)instance->setAspectVariableValueGUID(String("Icon_Selected_Click_Image"), material(4)->getGUID());
  // Comparing inside EXPECT_TRUE keeps a failure short, since EXPECT_EQ would print both documents
  // in full. The results of the two calls above are dropped on purpose: what counts is that the
  // written document stays the same.
  EXPECT_TRUE(zor_element_test::writeDocument(xml.m_serializer, shown) == before);
  ASSERT_TRUE(instance->setAspectVariableValueGUID(String("Icon_Image"), material(4)->getGUID()));
  // The same material set through "Icon_Image" does change the document. This shows that the
  // comparison can see an image change, which gives the unchanged result above its meaning.
  EXPECT_FALSE(zor_element_test::writeDocument(xml.m_serializer, shown) == before);

  // Every colour family reaches its own aspects; none names the Gray ones.
  for (const std::string& name : zor_skin_test::namesOf(made->getVariableDescriptors())) {
    // Only the colour variables are set, each to opaque red, so one expected colour serves for all
    // the nodes checked below.
    if (zor_skin_test::find(made->getVariableDescriptors(), name.c_str())->getType() ==
        VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_FLOAT) {
      ASSERT_TRUE(instance->setAspectVariableValueColorRGBAFloat(String(name.c_str()), ColorRGBA<float>(1, 0, 0, 1)))
          << name;
    }
  }
  ASSERT_TRUE(instance->setAspectVariableValueString(String("Text_String"), String("Node")));
  size_t coloured = 0;
  for (const std::string& aspect : treeAspectOrder()) {
    SCOPED_TRACE(aspect);
    // The aspect is selected before the walk, so the nodes looked at belong to the aspect on show.
    ASSERT_TRUE(selectNamed(shown, aspect));
    const bool gray = aspect.find("Gray-") == 0;
    walk(shown, [&](IElement* p_node) {
      const std::string node = p_node->getName().getData();
      // Keeps the nodes whose name ends in the selected aspect and skips the rest. No aspect name
      // is the ending of another, because each has three parts and no action name ends in another
      // action's name.
      if (!endsWith(node, aspect)) {
        return;
      }
      if (node.find("_Caption") != std::string::npos || node.find("_BackgroundColorRect_") != std::string::npos) {
        ++coloured;
        // Red (1, 0, 0, 1) is drawn as 255,0,0,255. The test works both ways: captions and
        // background rectangles of the other aspects must be red, and those of the Gray aspects
        // must not be.
        EXPECT_EQ(zor_skin_test::drawing("", p_node, 0) == " =color(255,0,0,255)", !gray) << node;
      }
      ITextElement2D<float>* text = dynamic_cast<ITextElement2D<float>*>(p_node);
      if (text != nullptr) {
        // Not tied to the grey test: unlike the colours, the text must reach the Gray aspects as
        // well.
        EXPECT_STREQ(text->getText().getData(), "Node") << node;
      }
    });
  }
  // At least two coloured nodes for each of the 24 aspects, so 48 in total, the Gray ones
  // included. Without this a change in node names could leave the checks above with nothing to
  // look at.
  EXPECT_GE(coloured, 24u * 2);
  instance->release();
  made->release();
}

TEST_F(RowAndNumberLooksTest, EveryCallMakesFreshObjectsThatReadBackEqualInEveryFormat) {
  expectEveryLookFreshAndReadBackEqual(looks());
}

TEST_F(RowAndNumberLooksTest, ANullRequiredParameterIsRefusedNamingItBeforeAnythingIsMade) {
  // The closures below take this GUID by reference, so it must stay in scope for the whole call.
  const GUID_t icon = material(1)->getGUID();
  // Each entry gives the builder, the parameter the refusal must name and a call in which only
  // that parameter is null, so no other parameter can be the cause. The icon and sign materials of
  // the rows have no entry because they may be null.
  expectRefusedBeforeAnythingIsMade({
      {"guiCreateSingleRowTreeItemAspectTemplate", "p_backgroundMaterial",
       [this] { return guiCreateSingleRowTreeItemAspectTemplate(nullptr, material(1), material(2), material(3), FALSE); }},
      {"guiCreateSingleRowTreeItemAspectTemplate", "p_textMaterial",
       [this] { return guiCreateSingleRowTreeItemAspectTemplate(material(0), material(1), nullptr, material(3), FALSE); }},
      {"guiCreateParentPropertyItemAspectTemplate", "p_backgroundMaterial",
       [this] { return guiCreateParentPropertyItemAspectTemplate(nullptr, material(1), material(2), material(3), FALSE); }},
      {"guiCreateParentPropertyItemAspectTemplate", "p_textMaterial",
       [this] { return guiCreateParentPropertyItemAspectTemplate(material(0), material(1), nullptr, material(3), FALSE); }},
      {"guiCreateTextPropertyItemAspectTemplate", "p_textBoxTemplate",
       [] { return guiCreateTextPropertyItemAspectTemplate(nullptr); }},
      {"guiCreateAnyPropertyItemAspectTemplate", "p_textBoxTemplate",
       [&, this] { return guiCreateAnyPropertyItemAspectTemplate(nullptr, m_button, icon, 0); }},
      {"guiCreateAnyPropertyItemAspectTemplate", "p_buttonTemplate",
       [&, this] { return guiCreateAnyPropertyItemAspectTemplate(m_textBox, nullptr, icon, 0); }},
      {"guiCreateListPropertyItemAspectTemplate", "p_textBoxTemplate",
       [this] { return guiCreateListPropertyItemAspectTemplate(nullptr, m_comboBox, m_menuBox, TRUE); }},
      {"guiCreateListPropertyItemAspectTemplate", "p_comboBoxTemplate",
       [this] { return guiCreateListPropertyItemAspectTemplate(m_textBox, nullptr, m_menuBox, TRUE); }},
      {"guiCreateListPropertyItemAspectTemplate", "p_menuBoxTemplate",
       [this] { return guiCreateListPropertyItemAspectTemplate(m_textBox, m_comboBox, nullptr, TRUE); }},
      {"guiCreateBooleanPropertyItemAspectTemplate", "p_textBoxTemplate",
       [this] { return guiCreateBooleanPropertyItemAspectTemplate(nullptr, m_comboBox, m_menuItem, m_menuBox); }},
      {"guiCreateBooleanPropertyItemAspectTemplate", "p_comboBoxTemplate",
       [this] { return guiCreateBooleanPropertyItemAspectTemplate(m_textBox, nullptr, m_menuItem, m_menuBox); }},
      {"guiCreateBooleanPropertyItemAspectTemplate", "p_menuItemTemplate",
       [this] { return guiCreateBooleanPropertyItemAspectTemplate(m_textBox, m_comboBox, nullptr, m_menuBox); }},
      {"guiCreateBooleanPropertyItemAspectTemplate", "p_menuBoxTemplate",
       [this] { return guiCreateBooleanPropertyItemAspectTemplate(m_textBox, m_comboBox, m_menuItem, nullptr); }},
      {"guiCreateNumberPropertyItemAspectTemplate", "p_textBoxTemplate",
       [this] { return guiCreateNumberPropertyItemAspectTemplate(nullptr, m_numberBox); }},
      {"guiCreateNumberPropertyItemAspectTemplate", "p_numberBoxTemplate",
       [this] { return guiCreateNumberPropertyItemAspectTemplate(m_textBox, nullptr); }},
  });
  // The optional parts: no icon or sign material still gives the 24 aspects; the counter sees them.
  g_made = 0;
  ITemplate2D<float>* bare = guiCreateSingleRowTreeItemAspectTemplate(material(0), nullptr, material(2), nullptr, FALSE);
  ASSERT_NE(bare, nullptr);
  EXPECT_GT(g_made.load(), 0u);
  // One child for each aspect, 2 states x 3 features x 4 actions = 24: leaving out the icon and
  // sign materials removes no aspect.
  EXPECT_EQ(children(bare->getContent(FALSE)).size(), 24u);
  bare->release();
}

TEST_F(RowAndNumberLooksTest, AFailedCreationIsAnAssertionThatAbortsNamingTheBuilder) {
  const Rect<float> r(0, 0, 24, 24);
  // The line names the builder: "zor::ITemplate2D<float>* zor::<builder>(".
  const auto where = [](const char* p_builder) {
    // The text is a regular expression, so the star of the pointer type and the opening bracket
    // are escaped to be matched as plain characters. The closing ".*" skips the parameter list up
    // to whatever is matched next.
    return std::string("zor::ITemplate2D<float>\\* zor::") + p_builder + "\\(.*";
  };
  // Each entry names the interface whose creation fails, the builder's signature, the expected
  // assertion text and the call. The assertion text contains the name of a local variable in the
  // builder, such as treeItemTemplate, so renaming that variable means changing the text here.
  expectAbortsNamingTheBuilder({
      {InterfaceSlot<ITemplate2D<float>>::SLOT, where("guiCreateSingleRowTreeItemAspectTemplate"),
       "treeItemTemplate != NULL",
       [this] {
         (void)guiCreateSingleRowTreeItemAspectTemplate(material(0), material(1), material(2), material(3), FALSE);
       }},
      {InterfaceSlot<IElementAspect>::SLOT, where("guiCreateParentPropertyItemAspectTemplate"),
       "propertyItemAspect != NULL",
       [this] {
         (void)guiCreateParentPropertyItemAspectTemplate(material(0), material(1), material(2), material(3), FALSE);
       }},
      {InterfaceSlot<IMultiAspectElement2D<float>>::SLOT, where("guiCreateNumberBoxAspectTemplate"),
       "numberBoxTemplateContent != NULL",
       [&, this] {
         (void)guiCreateNumberBoxAspectTemplate(r, r, r, material(0), material(1), material(2), material(3),
                                                material(4), material(5), m_stepBar);
       }},
      {InterfaceSlot<ITemplate2D<float>>::SLOT, where("guiCreateNumberBoxItemAspectTemplate"), "numberBoxTemplate != NULL",
       [&, this] {
         (void)guiCreateNumberBoxItemAspectTemplate(r, r, r, material(0), material(1), material(2), material(3),
                                                    material(4), material(5), nullptr);
       }},
      {InterfaceSlot<IRectElement2D<float>>::SLOT, where("guiCreateTextPropertyItemAspectTemplate"),
       "textPropertyItemTemplateContent != NULL", [this] { (void)guiCreateTextPropertyItemAspectTemplate(m_textBox); }},
      {InterfaceSlot<ITemplate2D<float>>::SLOT, where("guiCreateBooleanPropertyItemAspectTemplate"),
       "booleanPropertyItemTemplate != NULL",
       [this] { (void)guiCreateBooleanPropertyItemAspectTemplate(m_textBox, m_comboBox, m_menuItem, m_menuBox); }},
  });
}

// The list is made once, before the threads start, but its closures share this fixture's templates
// and materials. An entry added to looks() must therefore only read the members and not change
// them.
TEST_F(RowAndNumberLooksTest, FourThreadsBuildEveryLookAtOnce) { expectEveryLookBuiltOnFourThreadsAtOnce(looks()); }

TEST_F(RowAndNumberLooksTest, TheGuiTableHandsOutEachLookThroughItsSlot) {
  const Rect<float> r(0, 0, 24, 24);
  // The table stores its functions under one general type, so each must be cast back to its real
  // signature before the call. The compiler cannot check that cast: if a builder's parameters
  // change, the typedef must change with them, or the call has undefined behaviour.
  typedef ITemplate2D<float>* (*Row_FUNC)(IMaterial*, IMaterial*, IMaterial*, IMaterial*, bool_t);
  typedef ITemplate2D<float>* (*Number_FUNC)(const Rect<float>&, const Rect<float>&, const Rect<float>&, IMaterial*,
                                             IMaterial*, IMaterial*, IMaterial*, IMaterial*, IMaterial*,
                                             ITemplate2D<float>*);
  typedef ITemplate2D<float>* (*Text_FUNC)(ITemplate2D<float>*);
  typedef ITemplate2D<float>* (*Any_FUNC)(ITemplate2D<float>*, ITemplate2D<float>*, const GUID_t&, uint32_t);
  typedef ITemplate2D<float>* (*List_FUNC)(ITemplate2D<float>*, ITemplate2D<float>*, ITemplate2D<float>*, bool_t);
  typedef ITemplate2D<float>* (*Boolean_FUNC)(ITemplate2D<float>*, ITemplate2D<float>*, ITemplate2D<float>*,
                                              ITemplate2D<float>*);
  typedef ITemplate2D<float>* (*NumberRow_FUNC)(ITemplate2D<float>*, ITemplate2D<float>*);
  // Shared by the tree row and the parent property row, whose builders take the same parameters.
  const auto row = [this](ModuleFunction_FUNC p_f) {
    return reinterpret_cast<Row_FUNC>(p_f)(material(0), material(1), material(2), material(3), FALSE);
  };
  // Captures r by reference, which is fine because r lives until the end of the test, after the
  // table has been checked.
  const auto number = [&, this](ModuleFunction_FUNC p_f) {
    return reinterpret_cast<Number_FUNC>(p_f)(r, r, r, material(0), material(1), material(2), material(3),
                                              material(4), material(5), m_stepBar);
  };
  // Each entry gives the slot, the class its template must be compatible with and a call with
  // suitable arguments. The classes differ between the three groups (button, number box, plain
  // widget), so a slot filled from another group is noticed.
  std::vector<SlotCase> cases = {
      {GuiModuleSlotEnum::CREATE_SINGLE_ROW_TREE_ITEM_ASPECT_TEMPLATE, ZOR_BUTTON_WIDGET_CLASS_GUID, row},
      {GuiModuleSlotEnum::CREATE_PARENT_PROPERTY_ITEM_ASPECT_TEMPLATE, ZOR_BUTTON_WIDGET_CLASS_GUID, row},
      {GuiModuleSlotEnum::CREATE_NUMBER_BOX_ASPECT_TEMPLATE, ZOR_NUMBER_BOX_WIDGET_CLASS_GUID, number},
      {GuiModuleSlotEnum::CREATE_NUMBER_BOX_ITEM_ASPECT_TEMPLATE, ZOR_NUMBER_BOX_WIDGET_CLASS_GUID, number},
      {GuiModuleSlotEnum::CREATE_TEXT_PROPERTY_ITEM_ASPECT_TEMPLATE, ZOR_WIDGET_CLASS_GUID,
       [this](ModuleFunction_FUNC p_f) { return reinterpret_cast<Text_FUNC>(p_f)(m_textBox); }},
      {GuiModuleSlotEnum::CREATE_ANY_PROPERTY_ITEM_ASPECT_TEMPLATE, ZOR_WIDGET_CLASS_GUID,
       [this](ModuleFunction_FUNC p_f) { return reinterpret_cast<Any_FUNC>(p_f)(m_textBox, m_button, GUID_t(), 0); }},
      {GuiModuleSlotEnum::CREATE_LIST_PROPERTY_ITEM_ASPECT_TEMPLATE, ZOR_WIDGET_CLASS_GUID,
       [this](ModuleFunction_FUNC p_f) {
         return reinterpret_cast<List_FUNC>(p_f)(m_textBox, m_comboBox, m_menuBox, FALSE);
       }},
      {GuiModuleSlotEnum::CREATE_BOOLEAN_PROPERTY_ITEM_ASPECT_TEMPLATE, ZOR_WIDGET_CLASS_GUID,
       [this](ModuleFunction_FUNC p_f) {
         return reinterpret_cast<Boolean_FUNC>(p_f)(m_textBox, m_comboBox, m_menuItem, m_menuBox);
       }},
  };
  if (numberBoxClassPresent()) {
    cases.push_back({GuiModuleSlotEnum::CREATE_NUMBER_PROPERTY_ITEM_ASPECT_TEMPLATE, ZOR_WIDGET_CLASS_GUID,
                     [this](ModuleFunction_FUNC p_f) {
                       return reinterpret_cast<NumberRow_FUNC>(p_f)(m_textBox, m_numberBox);
                     }});
  } else {
    // When the widget class is absent the builder cannot be called with success, but its slot must
    // be filled all the same, so only the pointer is checked.
    EXPECT_NE(zor_gui_findTemplateBuilder(GuiModuleSlotEnum::CREATE_NUMBER_PROPERTY_ITEM_ASPECT_TEMPLATE), nullptr);
  }
  expectTableHandsOutEachLook(cases);
}

}  // namespace zor_row_and_number_looks_test
