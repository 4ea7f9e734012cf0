// IListColumn2D<T>: a column of a list view, shown through a button widget. Its fields, in key
// order: "text", "textColor", "textFont", "iconSize", "iconColor", the ten icon images
// "iconImageID" to "iconSelectedGrayImageID", "behavior" and "status", each setter setting the
// column modified; unlike a list item it copies its text colour and font on every update in which
// it is modified. T is used only in the icon size. Its operations follow IWidgetColumn2D's and
// their order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_widget_column_2d.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using ListColumn2DReserved = ObjectReserved;

#define ZOR_LIST_COLUMN_2D_OPERATIONS(X)                            \
  ZOR_GUI_ITEM_ELEMENT_REDECLARED_OPERATIONS(X)                     \
  ZOR_GUI_TEXT_OPERATIONS(X, Text)                                  \
  ZOR_GUI_RECORD_OPERATIONS(X, ColorRGBA<float>, TextColor)         \
  ZOR_GUI_RECORD_OPERATIONS(X, FontDescription, TextFont)           \
  ZOR_GUI_RECORD_OPERATIONS(X, RectSize<T>, IconSize)               \
  ZOR_GUI_RECORD_OPERATIONS(X, ColorRGBA<float>, IconColor)         \
  ZOR_GUI_ICON_IMAGE_OPERATIONS(X)                                  \
  ZOR_GUI_VALUE_OPERATIONS(X, ListItemBehaviorEnum, Behavior)       \
  ZOR_GUI_VALUE_OPERATIONS(X, ListItemStatusEnum, Status)           \
  X(PLAIN, ListColumn2DReserved<T>*, getListColumn2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IListColumn2D, IWidgetColumn2D<T>, ZOR_LIST_COLUMN_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IListColumn2D, "ListColumn2D", Gui, LIST_COLUMN_2D)
