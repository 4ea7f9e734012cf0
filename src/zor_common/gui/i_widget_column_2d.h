// IWidgetColumn2D<T>: a view column with the widget-like fields of the widget item ("alphaValue",
// a float in both instances, "eventParentCount", "outOfFocus", "forcedFocus", "toolTipText",
// "mouseOnText"), which its setters only store. Its element is a widget, into which the update
// copies the alpha value, the event parent count, the forced focus and the focus state. Its
// operations follow IViewColumn's and their order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_view_column.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using WidgetColumn2DReserved = ObjectReserved;

#define ZOR_WIDGET_COLUMN_2D_OPERATIONS(X)       \
  ZOR_GUI_ITEM_ELEMENT_REDECLARED_OPERATIONS(X)  \
  ZOR_GUI_WIDGET_FIELD_OPERATIONS(X)             \
  X(PLAIN, WidgetColumn2DReserved<T>*, getWidgetColumn2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IWidgetColumn2D, IViewColumn<T>, ZOR_WIDGET_COLUMN_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IWidgetColumn2D, "WidgetColumn2D", Gui, WIDGET_COLUMN_2D)
