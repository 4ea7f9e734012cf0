// The menu item and the menu box filled away from their defaults, for the module's every-class
// walk and their own tests: the box's list holds a filled menu item and a separator item beside
// the tree view's entries.
#pragma once

#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_gui/lists/tree_view_fill.h"

namespace zor_gui_test {

template <typename T>
void fillMenuItem(zor::IMenuItem<T>* p_item) {
  fillTreeItem<T>(p_item);
  p_item->setShortcutText(zor::String("Ctrl+Alt+F"));
}

template <typename T>
void fillMenuBox(zor::IMenuBoxWidget<T>* p_box) {
  fillTreeView<T>(p_box);
  p_box->setOpenDropDown(FALSE);
  zor::IMenuItem<T>* item = zor_createObject<zor::IMenuItem<T>>();
  fillMenuItem<T>(item);
  (void)p_box->getMutableListItems(FALSE)->pushBack(item);
  item->release();
  zor::IMenuItem<T>* separator = zor_createObject<zor::IMenuItem<T>>();
  separator->setBehavior(zor::ListItemBehaviorEnum::SEPARATOR);
  (void)p_box->getMutableListItems(FALSE)->pushBack(separator);
  separator->release();
}

}  // namespace zor_gui_test
