// IExpressionNodeViewWidget<T>: a list view of expression node items; it keeps nothing of its own
// and adds nothing to the list view's aspect. Its operations follow IListViewWidget's and their
// order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using ExpressionNodeViewWidgetReserved = ObjectReserved;

#define ZOR_EXPRESSION_NODE_VIEW_WIDGET_OPERATIONS(X)                        \
  ZOR_GUI_WIDGET_ASPECT_REDECLARED_OPERATIONS(X)    \
  X(PLAIN, ExpressionNodeViewWidgetReserved<T>*, getExpressionNodeViewWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IExpressionNodeViewWidget, IListViewWidget<T>, ZOR_EXPRESSION_NODE_VIEW_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IExpressionNodeViewWidget, "ExpressionNodeViewWidget", Gui, EXPRESSION_NODE_VIEW_WIDGET)
