// IExpressionNodeItem<T>: an item of an expression node view; it keeps nothing of its own. Its
// operations follow IListItem's and their order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using ExpressionNodeItemReserved = ViewLevelReserved;

#define ZOR_EXPRESSION_NODE_ITEM_OPERATIONS(X)                    \
  ZOR_GUI_ITEM_ELEMENT_REDECLARED_OPERATIONS(X) \
  X(PLAIN, ExpressionNodeItemReserved<T>*, getExpressionNodeItemReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IExpressionNodeItem, IListItem<T>, ZOR_EXPRESSION_NODE_ITEM_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IExpressionNodeItem, "ExpressionNodeItem", Gui, EXPRESSION_NODE_ITEM)
