// IMenuItem<T>: an item of a menu box, with "shortcutText" (sets the item modified). A SEPARATOR
// item is shown through a separator widget, others through a button that takes the shortcut text
// and, with children, the state "Parent" (falling back to "Normal"). Its operations follow
// ITreeItem's and their order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_tree_item.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using MenuItemReserved = ViewLevelReserved;

#define ZOR_MENU_ITEM_OPERATIONS(X)                    \
  ZOR_GUI_ITEM_ELEMENT_REDECLARED_OPERATIONS(X) \
  ZOR_GUI_TEXT_OPERATIONS(X, ShortcutText)      \
  X(PLAIN, MenuItemReserved<T>*, getMenuItemReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IMenuItem, ITreeItem<T>, ZOR_MENU_ITEM_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IMenuItem, "MenuItem", Gui, MENU_ITEM)
