// IWidgetItem<T>: the item base of the item-holding widgets, a view item with the widget-like
// fields "alphaValue" (a float in both instances), "eventParentCount", "outOfFocus",
// "forcedFocus", "toolTipText" and "mouseOnText", which its setters only store. Its element is a
// widget, into which the update copies the alpha value, the event parent count and the forced
// focus and, while the selected action is "Normal" or "OutOfFocus", selects "OutOfFocus" when the
// widget or the item is out of focus, else "Normal". Its operations follow IViewItem's and their
// order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// The item levels write with the flag that writes the children as a null object.
template <typename T>
using WidgetItemReserved = ViewLevelReserved;

#define ZOR_WIDGET_ITEM_OPERATIONS(X)            \
  ZOR_GUI_ITEM_ELEMENT_REDECLARED_OPERATIONS(X)  \
  ZOR_GUI_WIDGET_FIELD_OPERATIONS(X)             \
  X(PLAIN, WidgetItemReserved<T>*, getWidgetItemReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IWidgetItem, IViewItem<T>, ZOR_WIDGET_ITEM_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IWidgetItem, "WidgetItem", Gui, WIDGET_ITEM)
