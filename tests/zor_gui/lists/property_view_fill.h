// The property items and the property view filled away from their defaults in every field they
// keep, for the module's every-class walk and their own tests: the list row holds two filled list
// items as its choices, and the view's list holds a group row and a row of each value kind beside
// the tree view's entries, so a copy or a round trip that loses a field, a row or a choice shows.
#pragma once

#include "zor_common/gui/i_boolean_property_item.h"
#include "zor_common/gui/i_list_property_item.h"
#include "zor_common/gui/i_number_property_item.h"
#include "zor_common/gui/i_property_item.h"
#include "zor_common/gui/i_property_view_widget.h"
#include "zor_common/gui/i_text_property_item.h"
#include "zor_gui/lists/tree_view_fill.h"

namespace zor_gui_test {

template <typename T>
void fillPropertyItem(zor::IPropertyItem<T>* p_item) {
  fillTreeItem<T>(p_item);
}

template <typename T>
void fillBooleanPropertyItem(zor::IBooleanPropertyItem<T>* p_item) {
  fillPropertyItem<T>(p_item);
  p_item->setBooleanValue(TRUE);
}

template <typename T>
void fillNumberPropertyItem(zor::INumberPropertyItem<T>* p_item) {
  fillPropertyItem<T>(p_item);
  p_item->setMinRange(-5.5);
  p_item->setMaxRange(250.25);
  p_item->setMultiple(0.5);
  p_item->setMetricText(zor::String("ms"));
  p_item->setValue(12.75);
  p_item->setStepValue(0.25);
  p_item->setStepBar(FALSE);
  p_item->setEditable(FALSE);
}

template <typename T>
void fillTextPropertyItem(zor::ITextPropertyItem<T>* p_item) {
  fillPropertyItem<T>(p_item);
  p_item->setTextValue(zor::String("display-2.example"));
  p_item->setEditable(FALSE);
}

template <typename T>
void fillListPropertyItem(zor::IListPropertyItem<T>* p_item) {
  fillPropertyItem<T>(p_item);
  p_item->setSelectedName(zor::String("codec"));
  p_item->setSelectedIndex(1);
  p_item->setSelectedColor(zor::ColorRGBA<float>(0.25f, 0.5f, 0.75f, 0.5f));
  p_item->setSelectedText(zor::String("Lossless"));
  for (const char* text : {"Fast", "Lossless"}) {
    zor::IListItem<T>* choice = zor_createObject<zor::IListItem<T>>();
    fillListItem<T>(choice);
    choice->setText(zor::String(text));
    (void)p_item->getMutableListItems(FALSE)->pushBack(choice);
    choice->release();
  }
}

template <typename T, typename I>
void appendFilledRow(zor::IPropertyViewWidget<T>* p_view, void (*p_fill)(I*)) {
  I* row = zor_createObject<I>();
  p_fill(row);
  (void)p_view->getMutableListItems(FALSE)->pushBack(row);
  row->release();
}

template <typename T>
void fillPropertyView(zor::IPropertyViewWidget<T>* p_view) {
  fillTreeView<T>(p_view);
  appendFilledRow<T>(p_view, &fillPropertyItem<T>);
  appendFilledRow<T>(p_view, &fillBooleanPropertyItem<T>);
  appendFilledRow<T>(p_view, &fillNumberPropertyItem<T>);
  appendFilledRow<T>(p_view, &fillTextPropertyItem<T>);
  appendFilledRow<T>(p_view, &fillListPropertyItem<T>);
}

}  // namespace zor_gui_test
