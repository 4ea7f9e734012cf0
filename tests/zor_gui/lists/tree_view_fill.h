// The tree item and the tree view filled away from their defaults, for the module's every-class
// walk and their own tests: the tree view's list holds a filled tree item beside the list view's
// filled list item, so the held list reads and writes an entry of each class.
#pragma once

#include "zor_common/gui/i_tree_item.h"
#include "zor_common/gui/i_tree_view_widget.h"
#include "zor_gui/lists/list_item_fill.h"
#include "zor_gui/lists/list_view_fill.h"

namespace zor_gui_test {

template <typename T>
void fillTreeItem(zor::ITreeItem<T>* p_item) {
  fillListItem<T>(p_item);
}

template <typename T>
void fillTreeView(zor::ITreeViewWidget<T>* p_view) {
  fillListView<T>(p_view);
  p_view->setTreeBehavior(zor::TreeViewWidgetBehaviorEnum::EXPLORER);
  zor::ITreeItem<T>* item = zor_createObject<zor::ITreeItem<T>>();
  fillTreeItem<T>(item);
  (void)p_view->getMutableListItems(FALSE)->pushBack(item);
  item->release();
}

}  // namespace zor_gui_test
