/*
 * Carries each row's stored value one way, from the level's fields into named variables of the
 * widget that shows the row. All four rows take the same path: a bare widget is made, and a
 * refresh tests the dirty flag, finds the widget, writes the variables and ends in the property
 * item's refresh. They share one table of names, so changing an entry there affects every row that
 * uses it. The number row also guards its document read, and the list row marks itself dirty when
 * its choices are handed out for writing or dropped.
 */
#include "zor_gui/lists/property_item_values.h"

#include <cmath>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_gui/lists/property_item.h"
#include "zor_gui/widgets/widget_item.h"

namespace zor {

namespace {

// The names the value rows write, built once.
struct ValueRowNames {
  String m_name{"Name_Text"};
  String m_valueText{"Value_Text"};
  // Written by the number and text rows only; the boolean and list rows leave this variable alone.
  String m_valueEditable{"Value_Editable"};
  String m_minRange{"MinRange"};
  String m_maxRange{"MaxRange"};
  String m_multiple{"Multiple"};
  String m_metricText{"Metric_Text"};
  String m_value{"Value"};
  String m_stepValue{"StepValue"};
  String m_stepBar{"StepBar_Enabled"};
  String m_iconColor{"Value_Icon_Color"};
  String m_iconWidth{"Value_Icon_Width"};
  String m_iconHeight{"Value_Icon_Height"};
  String m_listItems{"Value_ListItems"};
  // These two are values, not variable names: the boolean row writes one of them into
  // "Value_Text".
  String m_true{"TRUE"};
  String m_false{"FALSE"};
};

// The function-local static is built at the first call, once even if several threads arrive
// together, and later refreshes reuse the same strings.
const ValueRowNames& names() {
  static const ValueRowNames s_names;
  return s_names;
}

// A size of T as the look takes it: a float or a double variable.
template <typename T>
void writeSize(IWidget<T>* p_widget, const String& p_name, T p_value) {
  // The choice is made at compile time, so each instance holds one call. An icon width of 16 goes
  // out as a float variable from a float row and as a double variable from a double row.
  if constexpr (std::is_same_v<T, float>) {
    (void)p_widget->setAspectVariableValueFloat(p_name, p_value);
  } else {
    (void)p_widget->setAspectVariableValueDouble(p_name, p_value);
  }
}

}  // namespace

// ---- BooleanPropertyItem ----

template <typename T>
IElement2D<T>* BooleanPropertyItem<T>::createInstanceElementToMatchItem() {
  // The refresh looks for an element that answers this same class GUID, so what is made here is
  // what it can later write into.
  return zor_createItemWidget<T>(ZOR_WIDGET_CLASS_GUID);
}

template <typename T>
bool_t BooleanPropertyItem<T>::updateInstanceElementToMatchItem(IElement2D<T>* p_element) {
  IBooleanPropertyItem<T>* self = zor_getOuterInterface<IBooleanPropertyItem<T>>(this);
  if (!self->isDirty()) {
    // TRUE here means there was nothing to do; the element keeps what the last refresh wrote.
    return TRUE;
  }
  IWidget<T>* widget = zor_findPropertyValueWidget<T>(p_element);
  // The results of the writes are dropped, so a variable that could not be set does not fail the
  // refresh; the answer is the property item's alone.
  if (widget != nullptr) {
    (void)widget->setAspectVariableValueString(names().m_name, self->getText());
    (void)widget->setAspectVariableValueString(names().m_valueText,
                                               this->getLevel().m_booleanValue ? names().m_true : names().m_false);
  }
  return Helper::updateInstanceElementToMatchItem(p_element);
}

// ---- NumberPropertyItem ----

template <typename T>
bool_t NumberPropertyItemLevel<T>::readSerialized_This(IDeserializer* p_deserializer) {
  if (!RecordFieldTable::read(*this, p_deserializer)) {
    return FALSE;
  }
  // Runs after the table has filled the fields, as it tests the values just read. Only NaN and the
  // infinities are refused: a range from 100 to -100, or a value of 250 with a maximum of 100,
  // still passes.
  for (const double number : {m_minRange, m_maxRange, m_multiple, m_value, m_stepValue}) {
    if (!std::isfinite(number)) {
      ZOR_LOG_ERROR("Number property value is not finite");
      return FALSE;
    }
  }
  return TRUE;
}

template <typename T>
IElement2D<T>* NumberPropertyItem<T>::createInstanceElementToMatchItem() {
  return zor_createItemWidget<T>(ZOR_WIDGET_CLASS_GUID);
}

template <typename T>
bool_t NumberPropertyItem<T>::updateInstanceElementToMatchItem(IElement2D<T>* p_element) {
  INumberPropertyItem<T>* self = zor_getOuterInterface<INumberPropertyItem<T>>(this);
  if (!self->isDirty()) {
    return TRUE;
  }
  IWidget<T>* widget = zor_findPropertyValueWidget<T>(p_element);
  if (widget != nullptr) {
    // The values come from this row's own level, while the label belongs to an inherited level and
    // is asked of the outer interface.
    const NumberPropertyItemLevel<T>& level = this->getLevel();
    (void)widget->setAspectVariableValueString(names().m_name, self->getText());
    (void)widget->setAspectVariableValueDouble(names().m_minRange, level.m_minRange);
    (void)widget->setAspectVariableValueDouble(names().m_maxRange, level.m_maxRange);
    (void)widget->setAspectVariableValueDouble(names().m_multiple, level.m_multiple);
    (void)widget->setAspectVariableValueString(names().m_metricText, level.m_metricText);
    (void)widget->setAspectVariableValueDouble(names().m_value, level.m_value);
    (void)widget->setAspectVariableValueBool(names().m_valueEditable, level.m_editable);
    (void)widget->setAspectVariableValueDouble(names().m_stepValue, level.m_stepValue);
    (void)widget->setAspectVariableValueBool(names().m_stepBar, level.m_stepBar);
  }
  return Helper::updateInstanceElementToMatchItem(p_element);
}

// ---- TextPropertyItem ----

template <typename T>
IElement2D<T>* TextPropertyItem<T>::createInstanceElementToMatchItem() {
  return zor_createItemWidget<T>(ZOR_WIDGET_CLASS_GUID);
}

template <typename T>
bool_t TextPropertyItem<T>::updateInstanceElementToMatchItem(IElement2D<T>* p_element) {
  ITextPropertyItem<T>* self = zor_getOuterInterface<ITextPropertyItem<T>>(this);
  if (!self->isDirty()) {
    return TRUE;
  }
  IWidget<T>* widget = zor_findPropertyValueWidget<T>(p_element);
  if (widget != nullptr) {
    (void)widget->setAspectVariableValueString(names().m_name, self->getText());
    (void)widget->setAspectVariableValueString(names().m_valueText, this->getLevel().m_textValue);
    (void)widget->setAspectVariableValueBool(names().m_valueEditable, this->getLevel().m_editable);
  }
  return Helper::updateInstanceElementToMatchItem(p_element);
}

// ---- ListPropertyItem ----

template <typename T>
IListOfObjects* ListPropertyItem<T>::getMutableListItems(bool_t p_addRef) {
  IListOfObjects* list = this->getLevel().m_listItems.mutableList(p_addRef);
  // The caller edits the list after this returns, unseen by the row, so the flag is set in
  // advance. An edit through a pointer kept past a later refresh is not marked here; ask for the
  // list again first.
  this->getTLIObject()->setDirty(TRUE);
  return list;
}

template <typename T>
void ListPropertyItem<T>::clearListItems() {
  HeldObjectList& held = this->getLevel().m_listItems;
  // Without a list there is nothing to drop, and the row is spared a needless refresh. A list that
  // exists but has no entries is still dropped and marks the row.
  if (!held.m_list) {
    return;
  }
  held = HeldObjectList();
  this->getTLIObject()->setDirty(TRUE);
}

template <typename T>
IElement2D<T>* ListPropertyItem<T>::createInstanceElementToMatchItem() {
  return zor_createItemWidget<T>(ZOR_WIDGET_CLASS_GUID);
}

template <typename T>
bool_t ListPropertyItem<T>::updateInstanceElementToMatchItem(IElement2D<T>* p_element) {
  IListPropertyItem<T>* self = zor_getOuterInterface<IListPropertyItem<T>>(this);
  if (!self->isDirty()) {
    return TRUE;
  }
  IWidget<T>* widget = zor_findPropertyValueWidget<T>(p_element);
  if (widget != nullptr) {
    const ListPropertyItemLevel<T>& level = this->getLevel();
    (void)widget->setAspectVariableValueString(names().m_name, self->getText());
    (void)widget->setAspectVariableValueString(names().m_valueText, level.m_selectedText);
    (void)widget->setAspectVariableValueColorRGBAFloat(names().m_iconColor, level.m_selectedColor);
    // The icon size is no field of this level, so it is asked of the outer interface.
    writeSize<T>(widget, names().m_iconWidth, self->getIconSize().width);
    writeSize<T>(widget, names().m_iconHeight, self->getIconSize().height);
    (void)widget->setAspectVariableValueObjectRef(names().m_listItems, level.m_listItems.m_list.get());
  }
  return Helper::updateInstanceElementToMatchItem(p_element);
}

// The member bodies are in this source file and the header declares these instances extern, so
// each must be instantiated here; a row of another T would not link.
template class BooleanPropertyItem<float>;
template class BooleanPropertyItem<double>;
template class NumberPropertyItem<float>;
template class NumberPropertyItem<double>;
template class TextPropertyItem<float>;
template class TextPropertyItem<double>;
template class ListPropertyItem<float>;
template class ListPropertyItem<double>;

}  // namespace zor
