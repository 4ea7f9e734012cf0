// IMenuBoxWidget<T>: a menu box or menu bar; every popup menu a widget opens is a clone of one.
// Its field "openDropDown" (only stored) opens the submenus of its items below the item, as
// drop-downs, rather than beside it. Its companion keeps, for a popup, the widget that owns it and
// whether it was opened below its anchor. Its operations follow ITreeViewWidget's and their order
// is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_tree_view_widget.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using MenuBoxWidgetReserved = ObjectReserved;

#define ZOR_MENU_BOX_WIDGET_OPERATIONS(X)         \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, OpenDropDown)  \
  X(PLAIN, MenuBoxWidgetReserved<T>*, getMenuBoxWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IMenuBoxWidget, ITreeViewWidget<T>, ZOR_MENU_BOX_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IMenuBoxWidget, "MenuBoxWidget", Gui, MENU_BOX_WIDGET)
