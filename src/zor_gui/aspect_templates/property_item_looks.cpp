// The rows of a property view: the property's name in a text box on the left half and its editor
// on the right half (a text box, a text box with a button that opens a dialog box, a combo box,
// a number box). The rows have no aspects: the widgets wear the templates the caller passes, by
// GUID, and the template variables reach the widgets' own fields.
#include "zor_common/application/object_factory_slots_gui.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/base/log.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_combo_box_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/gui/i_number_box_widget.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/item_boundary.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_gui/aspect_templates/aspect_template_builder.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/skin/scheme.h"

namespace zor {

namespace {

using aspect_templates::VariableRow;
using aspect_templates::VariableTable;
using VT = VariableTypeEnum;
using VC = VariableCategoryEnum;

constexpr float kMaxSize = 65536.0f;

// The condition texts of one row's creations.
struct RowConditions {
  const char* m_content;
  const char* m_template;
};

ExtRect<float> childBoundary(const Rect<float>& p_rect, PositionXAnchorEnum p_x, SizeWidthAnchorEnum p_w) {
  return ExtRect<float>(p_rect, static_cast<unsigned char>(p_x), static_cast<unsigned char>(PositionYAnchorEnum::TOP),
                        static_cast<unsigned char>(p_w), static_cast<unsigned char>(SizeHeightAnchorEnum::BOTTOM), 4.0f,
                        kMaxSize, 4.0f, kMaxSize, ExtVector2<float>());
}
// The name on the left half, the value on the right half, one unit apart.
ExtRect<float> nameBoundary() {
  return childBoundary(Rect<float>(0, 0, 0, 1), PositionXAnchorEnum::LEFT, SizeWidthAnchorEnum::CENTER);
}
ExtRect<float> valueBoundary(float p_width) {
  return childBoundary(Rect<float>(-1, 0, p_width, 1), PositionXAnchorEnum::CENTER, SizeWidthAnchorEnum::RIGHT);
}

// A widget of the row: made by its class, named, placed and dressed by p_template's GUID.
template <typename W>
W* createWidget(const GUID_t& p_class, const char* p_name, const ExtRect<float>& p_boundary,
                ITemplate2D<float>* p_template, const char* p_function, const char* p_condition) {
  W* widget = dynamic_cast<W*>(zor_createObjectFromGUIDAndTypeName(p_class, zor_getNameAssociatedToType<float>()));
  if (widget == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, p_condition);
  }
  widget->setName(String(p_name));
  widget->setIndex(0);
  widget->setBoundary(p_boundary);
  widget->setStretchToBoundary(FALSE);
  widget->getMutableReference().refObject(nullptr, p_template->getGUID());
  return widget;
}

// The settings both text boxes and the number box share; only the name box is read-only.
void setUpTextBox(ITextBoxWidget<float>* p_box, bool_t p_readOnly) {
  p_box->setHScroll(FALSE);
  p_box->setVScroll(FALSE);
  if (p_readOnly) {
    p_box->setEditable(FALSE);
  }
  p_box->setBorder(BorderTypeEnum::THIN);
  p_box->setTextSelectionOutOfFocusColor(ColorRGBA<float>(1, 1, 1, 1));
}

ITextBoxWidget<float>* createTextBox(const char* p_name, const ExtRect<float>& p_boundary,
                                     ITemplate2D<float>* p_template, bool_t p_readOnly, const char* p_function) {
  ITextBoxWidget<float>* box = createWidget<ITextBoxWidget<float>>(ZOR_TEXT_BOX_WIDGET_CLASS_GUID, p_name, p_boundary,
                                                                   p_template, p_function, "textBox != NULL");
  box->setText(String(""));
  setUpTextBox(box, p_readOnly);
  box->setEventParentCount(1);
  return box;
}

IComboBoxWidget<float>* createComboBox(ITemplate2D<float>* p_template, const char* p_function) {
  IComboBoxWidget<float>* box = createWidget<IComboBoxWidget<float>>(
      ZOR_COMBO_BOX_WIDGET_CLASS_GUID, "ComboBoxValue", valueBoundary(0), p_template, p_function, "comboBox != NULL");
  box->setSelectedItemText(String(""));
  box->setSelectedItemTextColor(ColorRGBA<float>(0, 0, 0, 1));
  return box;
}
// After the row's own settings: the thin border, then the drop-down's look.
void finishComboBox(IComboBoxWidget<float>* p_box, ITemplate2D<float>* p_menuBoxTemplate) {
  p_box->setBorder(BorderTypeEnum::THIN);
  p_box->getMutablePopupMenuBoxTemplateReference().refObject(nullptr, p_menuBoxTemplate->getGUID());
  p_box->setEventParentCount(1);
}

// The root of every row: a plain rectangle that fills the item.
IRectElement2D<float>* createRoot(const char* p_name, const char* p_function, const char* p_condition) {
  IRectElement2D<float>* root = skin::createChecked<IRectElement2D<float>>(p_function, p_condition);
  root->setName(String(p_name));
  root->setCropRect(Rect<float>(0, 0, 100, 100));
  root->setBoundary(skin::fullBoundary());
  root->setStretchToBoundary(FALSE);
  return root;
}

// The template over p_root, one row high and as wide as its column, with its variables.
ITemplate2D<float>* finishRow(IRectElement2D<float>* p_root, const GUID_t& p_itemClass, const VariableTable& p_rows,
                              const char* p_function, const char* p_condition) {
  ITemplate2D<float>* made = skin::createChecked<ITemplate2D<float>>(p_function, p_condition);
  made->setCompatibleClassGUID(ZOR_WIDGET_CLASS_GUID);
  made->setCompatibleItemClassGUID(p_itemClass);
  made->setSuggestedItemBoundary(ItemBoundary<float>(RectSize<float>(0.0f, 24.0f), TRUE, FALSE, FALSE, FALSE,
                                                     HorizontalPlacementEnum::LEFT, VerticalPlacementEnum::TOP, 0.0f,
                                                     0.0f, 0.0f, 0.0f, 8.0f, kMaxSize, 8.0f, kMaxSize));
  made->setContent(p_root);
  p_root->release();
  for (size_t i = 0; i < p_rows.m_count; ++i) {
    const VariableRow& row = p_rows.m_rows[i];
    VariableDescriptor* descriptor = new VariableDescriptor(row.m_type, row.m_category, row.m_temporary);
    descriptor->setName(String(row.m_name));
    descriptor->pushBackPropagationPath(String(row.m_paths[0]));
    (void)made->insertVariableDescriptor(descriptor);
    descriptor->release();
  }
  return made;
}

#define ZOR_FIELD(p_name, p_type, p_category, p_path) \
  {p_name, VT::p_type, VC::ZOR_VARIABLE_CATEGORY_##p_category, FALSE, {p_path, nullptr}}
#define ZOR_NAME_ROW ZOR_FIELD("Name_Text", ZOR_VARIABLE_STRING, STRING, "nodes[TextBoxName].text")
const VariableRow kTextVariables[] = {
    ZOR_NAME_ROW,
    ZOR_FIELD("Value_Text", ZOR_VARIABLE_STRING, STRING, "nodes[TextBoxValue].text"),
    ZOR_FIELD("Value_Editable", ZOR_VARIABLE_BOOL, BOOL, "nodes[TextBoxValue].editable"),
};
const VariableRow kListVariables[] = {
    ZOR_NAME_ROW,
    ZOR_FIELD("Value_Text", ZOR_VARIABLE_STRING, STRING, "nodes[ComboBoxValue].selectedItemText"),
    ZOR_FIELD("Value_Icon_Width", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[ComboBoxValue].selectedItemIconSize.width"),
    ZOR_FIELD("Value_Icon_Height", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[ComboBoxValue].selectedItemIconSize.height"),
    ZOR_FIELD("Value_Icon_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR, "nodes[ComboBoxValue].selectedItemIconColor"),
    // The drop-down's items come with the property: none is built here.
    ZOR_FIELD("Value_ListItems", ZOR_VARIABLE_OBJECT_REFERENCE, UNKNOWN, "nodes[ComboBoxValue].dropDownMenuItems"),
};
const VariableRow kBooleanVariables[] = {
    ZOR_NAME_ROW,
    ZOR_FIELD("Value_Text", ZOR_VARIABLE_STRING, STRING, "nodes[ComboBoxValue].selectedItemText"),
};
const VariableRow kNumberVariables[] = {
    ZOR_NAME_ROW,
    ZOR_FIELD("MinRange", ZOR_VARIABLE_DOUBLE, SCALAR, "nodes[NumberBoxValue].minRange"),
    ZOR_FIELD("MaxRange", ZOR_VARIABLE_DOUBLE, SCALAR, "nodes[NumberBoxValue].maxRange"),
    ZOR_FIELD("Multiple", ZOR_VARIABLE_DOUBLE, SCALAR, "nodes[NumberBoxValue].multiple"),
    ZOR_FIELD("Metric_Text", ZOR_VARIABLE_STRING, STRING, "nodes[NumberBoxValue].metricText"),
    ZOR_FIELD("Value", ZOR_VARIABLE_DOUBLE, SCALAR, "nodes[NumberBoxValue].value"),
    ZOR_FIELD("Value_Editable", ZOR_VARIABLE_BOOL, BOOL, "nodes[NumberBoxValue].editable"),
    ZOR_FIELD("StepValue", ZOR_VARIABLE_DOUBLE, SCALAR, "nodes[NumberBoxValue].stepValue"),
    ZOR_FIELD("StepBar_Enabled", ZOR_VARIABLE_BOOL, BOOL, "nodes[NumberBoxValue].stepBar"),
};
#undef ZOR_NAME_ROW
#undef ZOR_FIELD

// The name and a text value; the any row narrows the value for its dialog box button.
ITemplate2D<float>* buildTextRow(const char* p_function, const char* p_rootName, const RowConditions& p_conditions,
                                 ITemplate2D<float>* p_textBoxTemplate, ITemplate2D<float>* p_buttonTemplate,
                                 const GUID_t& p_iconImageID, uint32_t p_iconSubImageID) {
  IRectElement2D<float>* root = createRoot(p_rootName, p_function, p_conditions.m_content);
  skin::pushAndRelease(root, createTextBox("TextBoxName", nameBoundary(), p_textBoxTemplate, TRUE, p_function));
  skin::pushAndRelease(root, createTextBox("TextBoxValue", valueBoundary(p_buttonTemplate != nullptr ? -17.0f : 0.0f),
                                           p_textBoxTemplate, FALSE, p_function));
  if (p_buttonTemplate != nullptr) {
    IButtonWidget<float>* button = createWidget<IButtonWidget<float>>(
        ZOR_BUTTON_WIDGET_CLASS_GUID, "AnyPropertyDialogBoxButton",
        childBoundary(Rect<float>(-18, 0, 0, 0), PositionXAnchorEnum::RIGHT, SizeWidthAnchorEnum::RIGHT),
        p_buttonTemplate, p_function, "regularButton != NULL");
    button->setText(String(""));
    button->setIconImageGUIDRef(p_iconImageID);
    button->setIconImageSubDataID(p_iconSubImageID);
    // Drawn over the value's text box, which it overlaps by one unit.
    button->setDrawOrderRank(1);
    button->setEventParentCount(1);
    skin::pushAndRelease(root, button);
  }
  return finishRow(root, ZOR_TEXT_PROPERTY_ITEM_CLASS_GUID, aspect_templates::table(kTextVariables), p_function,
                   p_conditions.m_template);
}

// One drop-down entry of the boolean row: its index is the value it stands for.
void appendBooleanItem(IComboBoxWidget<float>* p_box, uint32_t p_index, const char* p_text,
                       ITemplate2D<float>* p_menuItemTemplate, const char* p_function) {
  IMenuItem<float>* item = dynamic_cast<IMenuItem<float>*>(
      zor_createObjectFromGUIDAndTypeName(ZOR_MENU_ITEM_CLASS_GUID, zor_getNameAssociatedToType<float>()));
  if (item == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, "comboBoxItem != NULL");
  }
  item->setName(String("ComboBoxItem"));
  item->setIndex(p_index);
  item->setEnabled(TRUE);
  item->setItemBoundary(ItemBoundary<float>(RectSize<float>(8.0f, 8.0f), TRUE, FALSE, TRUE, TRUE,
                                            HorizontalPlacementEnum::LEFT, VerticalPlacementEnum::TOP, 0.0f, 0.0f,
                                            0.0f, 0.0f, 8.0f, kMaxSize, 8.0f, kMaxSize));
  item->getMutableAspectTemplate()->refObject(nullptr, p_menuItemTemplate->getGUID());
  item->setText(String(p_text));
  item->setTextColor(ColorRGBA<float>(0, 0, 0, 1));
  item->setIconSize(RectSize<float>(0.0f, 0.0f));
  item->setBehavior(ListItemBehaviorEnum::NORMAL);
  (void)p_box->getMutableDropDownMenuItems(FALSE)->pushBack(item);
  item->release();
}

}  // namespace

zor::ITemplate2D<float>* guiCreateTextPropertyItemAspectTemplate(zor::ITemplate2D<float>* p_textBoxTemplate) {
  if (!aspect_templates::requireParameter(p_textBoxTemplate, ZOR_FUNCTION, "p_textBoxTemplate")) {
    return nullptr;
  }
  return buildTextRow(ZOR_FUNCTION, "TextPropertyItemAspect",
                      {"textPropertyItemTemplateContent != NULL", "textPropertyItemTemplate != NULL"},
                      p_textBoxTemplate, nullptr, GUID_t(), 0);
}

zor::ITemplate2D<float>* guiCreateAnyPropertyItemAspectTemplate(zor::ITemplate2D<float>* p_textBoxTemplate,
                                                                zor::ITemplate2D<float>* p_buttonTemplate,
                                                                const GUID_t& p_iconImageID,
                                                                uint32_t p_iconSubImageID) {
  if (!aspect_templates::requireParameter(p_textBoxTemplate, ZOR_FUNCTION, "p_textBoxTemplate") ||
      !aspect_templates::requireParameter(p_buttonTemplate, ZOR_FUNCTION, "p_buttonTemplate")) {
    return nullptr;
  }
  return buildTextRow(ZOR_FUNCTION, "AnyPropertyItemAspect",
                      {"anyPropertyItemTemplateContent != NULL", "anyPropertyItemTemplate != NULL"}, p_textBoxTemplate,
                      p_buttonTemplate, p_iconImageID, p_iconSubImageID);
}

zor::ITemplate2D<float>* guiCreateListPropertyItemAspectTemplate(zor::ITemplate2D<float>* p_textBoxTemplate,
                                                                 zor::ITemplate2D<float>* p_comboBoxTemplate,
                                                                 zor::ITemplate2D<float>* p_menuBoxTemplate,
                                                                 bool_t p_colorIcon) {
  if (!aspect_templates::requireParameter(p_textBoxTemplate, ZOR_FUNCTION, "p_textBoxTemplate") ||
      !aspect_templates::requireParameter(p_comboBoxTemplate, ZOR_FUNCTION, "p_comboBoxTemplate") ||
      !aspect_templates::requireParameter(p_menuBoxTemplate, ZOR_FUNCTION, "p_menuBoxTemplate")) {
    return nullptr;
  }
  IRectElement2D<float>* root =
      createRoot("ListPropertyItemAspect", ZOR_FUNCTION, "listPropertyItemTemplateContent != NULL");
  skin::pushAndRelease(root, createTextBox("TextBoxName", nameBoundary(), p_textBoxTemplate, TRUE, ZOR_FUNCTION));
  IComboBoxWidget<float>* box = createComboBox(p_comboBoxTemplate, ZOR_FUNCTION);
  box->setSelectedItemIconType(p_colorIcon ? BackgroundTypeEnum::COLOR : BackgroundTypeEnum::IMAGE);
  finishComboBox(box, p_menuBoxTemplate);
  skin::pushAndRelease(root, box);
  return finishRow(root, ZOR_LIST_PROPERTY_ITEM_CLASS_GUID, aspect_templates::table(kListVariables), ZOR_FUNCTION,
                   "listPropertyItemTemplate != NULL");
}

zor::ITemplate2D<float>* guiCreateBooleanPropertyItemAspectTemplate(zor::ITemplate2D<float>* p_textBoxTemplate,
                                                                    zor::ITemplate2D<float>* p_comboBoxTemplate,
                                                                    zor::ITemplate2D<float>* p_menuItemTemplate,
                                                                    zor::ITemplate2D<float>* p_menuBoxTemplate) {
  if (!aspect_templates::requireParameter(p_textBoxTemplate, ZOR_FUNCTION, "p_textBoxTemplate") ||
      !aspect_templates::requireParameter(p_comboBoxTemplate, ZOR_FUNCTION, "p_comboBoxTemplate") ||
      !aspect_templates::requireParameter(p_menuItemTemplate, ZOR_FUNCTION, "p_menuItemTemplate") ||
      !aspect_templates::requireParameter(p_menuBoxTemplate, ZOR_FUNCTION, "p_menuBoxTemplate")) {
    return nullptr;
  }
  IRectElement2D<float>* root =
      createRoot("BooleanPropertyItemAspect", ZOR_FUNCTION, "booleanPropertyItemTemplateContent != NULL");
  skin::pushAndRelease(root, createTextBox("TextBoxName", nameBoundary(), p_textBoxTemplate, TRUE, ZOR_FUNCTION));
  IComboBoxWidget<float>* box = createComboBox(p_comboBoxTemplate, ZOR_FUNCTION);
  box->setSelectedItemIconSize(RectSize<float>(0.0f, 0.0f));
  finishComboBox(box, p_menuBoxTemplate);
  appendBooleanItem(box, 0, "FALSE", p_menuItemTemplate, ZOR_FUNCTION);
  appendBooleanItem(box, 1, "TRUE", p_menuItemTemplate, ZOR_FUNCTION);
  skin::pushAndRelease(root, box);
  return finishRow(root, ZOR_BOOLEAN_PROPERTY_ITEM_CLASS_GUID, aspect_templates::table(kBooleanVariables),
                   ZOR_FUNCTION, "booleanPropertyItemTemplate != NULL");
}

zor::ITemplate2D<float>* guiCreateNumberPropertyItemAspectTemplate(zor::ITemplate2D<float>* p_textBoxTemplate,
                                                                   zor::ITemplate2D<float>* p_numberBoxTemplate) {
  if (!aspect_templates::requireParameter(p_textBoxTemplate, ZOR_FUNCTION, "p_textBoxTemplate") ||
      !aspect_templates::requireParameter(p_numberBoxTemplate, ZOR_FUNCTION, "p_numberBoxTemplate")) {
    return nullptr;
  }
  IRectElement2D<float>* root =
      createRoot("NumberPropertyItemAspect", ZOR_FUNCTION, "numberPropertyItemTemplateContent != NULL");
  skin::pushAndRelease(root, createTextBox("TextBoxName", nameBoundary(), p_textBoxTemplate, TRUE, ZOR_FUNCTION));
  INumberBoxWidget<float>* box =
      createWidget<INumberBoxWidget<float>>(ZOR_NUMBER_BOX_WIDGET_CLASS_GUID, "NumberBoxValue", valueBoundary(0),
                                            p_numberBoxTemplate, ZOR_FUNCTION, "numberBox != NULL");
  setUpTextBox(box, FALSE);
  box->setEventParentCount(1);
  box->setMinRange(-65536.0);
  box->setMaxRange(65536.0);
  box->setValue(0.0);
  skin::pushAndRelease(root, box);
  return finishRow(root, ZOR_NUMBER_PROPERTY_ITEM_CLASS_GUID, aspect_templates::table(kNumberVariables), ZOR_FUNCTION,
                   "numberPropertyItemTemplate != NULL");
}

}  // namespace zor
