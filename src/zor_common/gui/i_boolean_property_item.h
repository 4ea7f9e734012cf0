// IBooleanPropertyItem<T>: a property of one truth value, "booleanValue" (sets the item modified).
// Its widget takes "Name_Text" = the item's text and "Value_Text" = "TRUE" or "FALSE". Its
// operations follow IPropertyItem's and their order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_property_item.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using BooleanPropertyItemReserved = ViewLevelReserved;

#define ZOR_BOOLEAN_PROPERTY_ITEM_OPERATIONS(X)                    \
  ZOR_GUI_ITEM_ELEMENT_REDECLARED_OPERATIONS(X) \
  ZOR_GUI_VALUE_OPERATIONS(X, bool_t, BooleanValue) \
  X(PLAIN, BooleanPropertyItemReserved<T>*, getBooleanPropertyItemReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IBooleanPropertyItem, IPropertyItem<T>, ZOR_BOOLEAN_PROPERTY_ITEM_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IBooleanPropertyItem, "BooleanPropertyItem", Gui, BOOLEAN_PROPERTY_ITEM)
