// ITextPropertyItem<T>: a property of one text, "textValue", and "editable" (both set the item
// modified). Its widget takes "Name_Text", "Value_Text" and "Value_Editable". Its operations follow
// IPropertyItem's and their order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_property_item.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using TextPropertyItemReserved = ViewLevelReserved;

#define ZOR_TEXT_PROPERTY_ITEM_OPERATIONS(X)                    \
  ZOR_GUI_ITEM_ELEMENT_REDECLARED_OPERATIONS(X) \
  ZOR_GUI_TEXT_OPERATIONS(X, TextValue)         \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, Editable)    \
  X(PLAIN, TextPropertyItemReserved<T>*, getTextPropertyItemReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ITextPropertyItem, IPropertyItem<T>, ZOR_TEXT_PROPERTY_ITEM_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(ITextPropertyItem, "TextPropertyItem", Gui, TEXT_PROPERTY_ITEM)
