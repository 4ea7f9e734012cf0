// The value rows of a property view, each a property item with one typed value: BooleanPropertyItem,
// NumberPropertyItem, TextPropertyItem and ListPropertyItem. Each is shown by a plain widget whose
// look holds the editor; while the row is dirty it writes its label ("Name_Text") and its value
// into that widget's named variables, then runs the property item's refresh. A row never formats,
// clamps or checks its value, and nothing is read back from the look. Each stands on the property
// item through its wrapper.
//
// Every setter whose field reaches the widget marks the row dirty: the widget is rewritten only at
// a refresh of a dirty row, so a setter that left the flag alone would leave the look showing the
// old range, multiple or metric text. The list row's selected name and index reach no variable
// and are only stored.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/gui/i_boolean_property_item.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/gui/i_list_property_item.h"
#include "zor_common/gui/i_number_property_item.h"
#include "zor_common/gui/i_text_property_item.h"
#include "zor_common/math/color.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_property_item.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_gui/lists/list_view_widget.h"
#include "zor_gui/widgets/held_object_list.h"
#include "zor_gui/widgets/outer_interface.h"
#include "zor_project/views/view_aspect_fields.h"

namespace zor {

template <typename T>
class IWidget;

// ---- BooleanPropertyItem ----

template <typename T>
struct BooleanPropertyItemLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("BooleanPropertyItem", ZOR_BOOLEAN_PROPERTY_ITEM_CLASS_GUID, T)
  typedef BooleanPropertyItemReserved<T> ReservedInterface;

#define ZOR_BOOLEAN_PROPERTY_ITEM_FIELDS(p_row) \
  p_row(Boolean, m_booleanValue, "booleanValue", ELEMENT, FALSE, GET_SET_TOUCHED(getBooleanValue, setBooleanValue))
  ZOR_RECORD_FIELDS(BooleanPropertyItemLevel, ZOR_BOOLEAN_PROPERTY_ITEM_FIELDS)
#undef ZOR_BOOLEAN_PROPERTY_ITEM_FIELDS
};

template <typename T>
class BooleanPropertyItem;

template <typename T>
using BooleanPropertyItemBase =
    WrapperLevelT<BooleanPropertyItem<T>, WPropertyItemT<T, IBooleanPropertyItem<T>, IPropertyItem<T>>,
                  BooleanPropertyItemLevel<T>>;

template <typename T>
class BooleanPropertyItem final : public BooleanPropertyItemBase<T> {
  typedef BooleanPropertyItemBase<T> Helper;

 public:
  // A plain widget of T, for which the GUI engine raises no Load event.
  IElement2D<T>* createInstanceElementToMatchItem() override;
  // Only while the row is dirty, into a widget: "Name_Text", then "Value_Text" as the text "TRUE"
  // or "FALSE"; then, into any element, the property item's refresh.
  bool_t updateInstanceElementToMatchItem(IElement2D<T>* p_element) override;
  BooleanPropertyItemReserved<T>* getBooleanPropertyItemReserved() const override { return this->getLevelReserved(); }
};

// ---- NumberPropertyItem ----

// The numbers are doubles in both instances. A number that is not finite fails the read.
template <typename T>
struct NumberPropertyItemLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("NumberPropertyItem", ZOR_NUMBER_PROPERTY_ITEM_CLASS_GUID, T)
  typedef NumberPropertyItemReserved<T> ReservedInterface;

#define ZOR_NUMBER_PROPERTY_ITEM_FIELDS(p_row)                                                                    \
  p_row(Double, m_minRange, "minRange", ELEMENT, -100.0, GET_SET_TOUCHED(getMinRange, setMinRange))               \
  p_row(Double, m_maxRange, "maxRange", ELEMENT, 100.0, GET_SET_TOUCHED(getMaxRange, setMaxRange))                \
  p_row(Double, m_multiple, "multiple", ELEMENT, 1.0, GET_SET_TOUCHED(getMultiple, setMultiple))                  \
  p_row(String, m_metricText, "metricText", ELEMENT, String(), GET_SET_TOUCHED(getMetricText, setMetricText))     \
  p_row(Double, m_value, "value", ELEMENT, 0.0, GET_SET_TOUCHED(getValue, setValue))                              \
  p_row(Double, m_stepValue, "stepValue", ELEMENT, 1.0, GET_SET_TOUCHED(getStepValue, setStepValue))              \
  p_row(Boolean, m_stepBar, "stepBar", ELEMENT, TRUE, GET_SET_TOUCHED(isStepBar, setStepBar))                     \
  p_row(Boolean, m_editable, "editable", ELEMENT, TRUE, GET_SET_TOUCHED(isEditable, setEditable))
  ZOR_RECORD_FIELDS(NumberPropertyItemLevel, ZOR_NUMBER_PROPERTY_ITEM_FIELDS)
#undef ZOR_NUMBER_PROPERTY_ITEM_FIELDS

  void release_This() { m_metricText = String(); }
  bool_t readSerialized_This(IDeserializer* p_deserializer);
};

template <typename T>
class NumberPropertyItem;

template <typename T>
using NumberPropertyItemBase =
    WrapperLevelT<NumberPropertyItem<T>, WPropertyItemT<T, INumberPropertyItem<T>, IPropertyItem<T>>,
                  NumberPropertyItemLevel<T>>;

template <typename T>
class NumberPropertyItem final : public NumberPropertyItemBase<T> {
  typedef NumberPropertyItemBase<T> Helper;

 public:
  IElement2D<T>* createInstanceElementToMatchItem() override;
  // Only while the row is dirty, into a widget: "Name_Text", "MinRange", "MaxRange", "Multiple",
  // "Metric_Text", "Value", "Value_Editable", "StepValue" and "StepBar_Enabled", the numbers as
  // doubles and unclamped; then, into any element, the property item's refresh.
  bool_t updateInstanceElementToMatchItem(IElement2D<T>* p_element) override;
  NumberPropertyItemReserved<T>* getNumberPropertyItemReserved() const override { return this->getLevelReserved(); }
};

// ---- TextPropertyItem ----

template <typename T>
struct TextPropertyItemLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("TextPropertyItem", ZOR_TEXT_PROPERTY_ITEM_CLASS_GUID, T)
  typedef TextPropertyItemReserved<T> ReservedInterface;

#define ZOR_TEXT_PROPERTY_ITEM_FIELDS(p_row)                                                             \
  p_row(String, m_textValue, "textValue", ELEMENT, String(), GET_SET_TOUCHED(getTextValue, setTextValue)) \
  p_row(Boolean, m_editable, "editable", ELEMENT, TRUE, GET_SET_TOUCHED(isEditable, setEditable))
  ZOR_RECORD_FIELDS(TextPropertyItemLevel, ZOR_TEXT_PROPERTY_ITEM_FIELDS)
#undef ZOR_TEXT_PROPERTY_ITEM_FIELDS

  void release_This() { m_textValue = String(); }
};

template <typename T>
class TextPropertyItem;

template <typename T>
using TextPropertyItemBase =
    WrapperLevelT<TextPropertyItem<T>, WPropertyItemT<T, ITextPropertyItem<T>, IPropertyItem<T>>,
                  TextPropertyItemLevel<T>>;

template <typename T>
class TextPropertyItem final : public TextPropertyItemBase<T> {
  typedef TextPropertyItemBase<T> Helper;

 public:
  IElement2D<T>* createInstanceElementToMatchItem() override;
  // Only while the row is dirty, into a widget: "Name_Text", "Value_Text" and "Value_Editable";
  // then, into any element, the property item's refresh.
  bool_t updateInstanceElementToMatchItem(IElement2D<T>* p_element) override;
  TextPropertyItemReserved<T>* getTextPropertyItemReserved() const override { return this->getLevelReserved(); }
};

// ---- ListPropertyItem ----

// A missing "selectedColor" keeps opaque black. The choices are the row's own list (a copy gets
// a clone); read from a document, they are list items of the row's instance or items derived
// from them, as a list view's are, anything else refused before it is made.
template <typename T>
struct ListPropertyItemLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("ListPropertyItem", ZOR_LIST_PROPERTY_ITEM_CLASS_GUID, T)
  typedef ListPropertyItemReserved<T> ReservedInterface;

#define ZOR_LIST_PROPERTY_ITEM_FIELDS(p_row)                                                                      \
  p_row(String, m_selectedName, "selectedName", ELEMENT, String(), GET_SET(getSelectedName, setSelectedName))     \
  p_row(UInt32, m_selectedIndex, "selectedIndex", ELEMENT, 0u, GET_SET(getSelectedIndex, setSelectedIndex))       \
  p_row(NestedRecord<ColorRGBA<float>>, m_selectedColor, "selectedColor", ELEMENT, (ColorRGBA<float>(0, 0, 0, 1)), \
        GET_SET_TOUCHED(getSelectedColor, setSelectedColor))                                                      \
  p_row(String, m_selectedText, "selectedText", ELEMENT, String(), GET_SET_TOUCHED(getSelectedText, setSelectedText)) \
  p_row(HeldObjectList<IListItem<T>>, m_listItems, "listItems", ELEMENT, HeldObjectList(), NONE,                  \
        HeldObjectListClasses{&zor_getListViewItemClasses})
  ZOR_RECORD_FIELDS(ListPropertyItemLevel, ZOR_LIST_PROPERTY_ITEM_FIELDS)
#undef ZOR_LIST_PROPERTY_ITEM_FIELDS

  void release_This() {
    m_listItems = HeldObjectList();
    m_selectedName = String();
    m_selectedText = String();
  }
};

template <typename T>
class ListPropertyItem;

template <typename T>
using ListPropertyItemBase =
    WrapperLevelT<ListPropertyItem<T>, WPropertyItemT<T, IListPropertyItem<T>, IPropertyItem<T>>,
                  ListPropertyItemLevel<T>>;

template <typename T>
class ListPropertyItem final : public ListPropertyItemBase<T> {
  typedef ListPropertyItemBase<T> Helper;

 public:
  // The writable colour does not mark the row.
  ColorRGBA<float>& getMutableSelectedColor() override { return this->getLevel().m_selectedColor; }
  IListOfObjects* getListItems() const override { return this->getLevel().m_listItems.m_list.get(); }
  // The list, made empty when there is none; marks the row dirty every time.
  IListOfObjects* getMutableListItems(bool_t p_addRef) override;
  // Lets the list go and marks the row dirty; nothing without a list.
  void clearListItems() override;

  IElement2D<T>* createInstanceElementToMatchItem() override;
  // Only while the row is dirty, into a widget: "Name_Text", "Value_Text" = the selected text,
  // "Value_Icon_Color", "Value_Icon_Width" and "Value_Icon_Height" from the icon size (as T) and
  // "Value_ListItems" = the choices (a null object without a list); then, into any element, the
  // property item's refresh.
  bool_t updateInstanceElementToMatchItem(IElement2D<T>* p_element) override;
  ListPropertyItemReserved<T>* getListPropertyItemReserved() const override { return this->getLevelReserved(); }
};

extern template class BooleanPropertyItem<float>;
extern template class BooleanPropertyItem<double>;
extern template class NumberPropertyItem<float>;
extern template class NumberPropertyItem<double>;
extern template class TextPropertyItem<float>;
extern template class TextPropertyItem<double>;
extern template class ListPropertyItem<float>;
extern template class ListPropertyItem<double>;

}  // namespace zor
