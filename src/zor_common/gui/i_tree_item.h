// ITreeItem<T>: an item of a tree view. An item with children selects "ParentOpen" or
// "ParentClosed" on its button as it is opened or not, falling back to "Parent" and then "Normal".
// Its operations follow IListItem's and their order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using TreeItemReserved = ViewLevelReserved;

#define ZOR_TREE_ITEM_OPERATIONS(X)                    \
  ZOR_GUI_ITEM_ELEMENT_REDECLARED_OPERATIONS(X) \
  X(PLAIN, TreeItemReserved<T>*, getTreeItemReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ITreeItem, IListItem<T>, ZOR_TREE_ITEM_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(ITreeItem, "TreeItem", Gui, TREE_ITEM)
