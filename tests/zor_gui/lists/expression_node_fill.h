// The expression-node item and view filled away from their defaults, for the module's every-class
// walk and their own tests: the view's list holds a filled expression-node item beside the list
// view's filled list item, so the held list reads and writes an entry of each class.
#pragma once

#include "zor_common/gui/i_expression_node_item.h"
#include "zor_common/gui/i_expression_node_view_widget.h"
#include "zor_gui/lists/list_item_fill.h"
#include "zor_gui/lists/list_view_fill.h"

namespace zor_gui_test {

template <typename T>
void fillExpressionNodeItem(zor::IExpressionNodeItem<T>* p_item) {
  fillListItem<T>(p_item);
}

template <typename T>
void fillExpressionNodeView(zor::IExpressionNodeViewWidget<T>* p_view) {
  fillListView<T>(p_view);
  zor::IExpressionNodeItem<T>* item = zor_createObject<zor::IExpressionNodeItem<T>>();
  fillExpressionNodeItem<T>(item);
  (void)p_view->getMutableListItems(FALSE)->pushBack(item);
  item->release();
}

}  // namespace zor_gui_test
