// INumberPropertyItem<T>: a property of one number. Its fields, in key order: "minRange",
// "maxRange", "multiple", "metricText", "value", "stepValue", "stepBar" and "editable", each of
// which sets the item modified, since each reaches the widget; the numbers are double in both
// instances. Its widget takes "Name_Text", "MinRange", "MaxRange", "Multiple", "Metric_Text",
// "Value", "Value_Editable", "StepValue" and "StepBar_Enabled". Its operations follow
// IPropertyItem's and their order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_property_item.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using NumberPropertyItemReserved = ViewLevelReserved;

#define ZOR_NUMBER_PROPERTY_ITEM_OPERATIONS(X)      \
  ZOR_GUI_ITEM_ELEMENT_REDECLARED_OPERATIONS(X)     \
  ZOR_GUI_VALUE_OPERATIONS(X, double, MinRange)     \
  ZOR_GUI_VALUE_OPERATIONS(X, double, MaxRange)     \
  ZOR_GUI_VALUE_OPERATIONS(X, double, Multiple)     \
  ZOR_GUI_TEXT_OPERATIONS(X, MetricText)            \
  ZOR_GUI_VALUE_OPERATIONS(X, double, Value)        \
  ZOR_GUI_VALUE_OPERATIONS(X, double, StepValue)    \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, StepBar)         \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, Editable)        \
  X(PLAIN, NumberPropertyItemReserved<T>*, getNumberPropertyItemReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(INumberPropertyItem, IPropertyItem<T>, ZOR_NUMBER_PROPERTY_ITEM_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(INumberPropertyItem, "NumberPropertyItem", Gui, NUMBER_PROPERTY_ITEM)
