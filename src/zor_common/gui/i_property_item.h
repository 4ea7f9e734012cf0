// IPropertyItem<T>: an item of a property view, the base of the boolean, number, text and list
// properties, each holding one edited value; it keeps nothing of its own. Its operations follow
// ITreeItem's and their order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_tree_item.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using PropertyItemReserved = ViewLevelReserved;

#define ZOR_PROPERTY_ITEM_OPERATIONS(X)                    \
  ZOR_GUI_ITEM_ELEMENT_REDECLARED_OPERATIONS(X) \
  X(PLAIN, PropertyItemReserved<T>*, getPropertyItemReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IPropertyItem, ITreeItem<T>, ZOR_PROPERTY_ITEM_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IPropertyItem, "PropertyItem", Gui, PROPERTY_ITEM)
