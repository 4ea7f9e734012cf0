// IListItem<T>: an item of a list view, shown through a button widget. Its fields, in key order:
// "text", "textColor", "textFont", "iconSize", "iconColor", the ten icon images "iconImageID" to
// "iconSelectedGrayImageID", "customTextColor", "customTextFont", "behavior" and "status". Every
// setter but those of the two custom flags sets the item modified; the button takes the text
// colour only with "customTextColor" and the font only with "customTextFont". T is used only in
// the icon size. Its operations follow IWidgetItem's and their order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_widget_item.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using ListItemReserved = ViewLevelReserved;

#define ZOR_LIST_ITEM_OPERATIONS(X)                                                         \
  ZOR_GUI_ITEM_ELEMENT_REDECLARED_OPERATIONS(X)                                             \
  /* The view item's font operations, bound here to "textFont" and "customTextFont". */    \
  X(REDECLARED, const FontDescription&, getTextFont, (), (), const)                         \
  X(REDECLARED, FontDescription&, getMutableTextFont, (), (), )                             \
  X(REDECLARED, void, setTextFont, (const FontDescription& p_font), (p_font), )             \
  X(REDECLARED, bool_t, isCustomTextFont, (), (), const)                                    \
  X(REDECLARED, void, setCustomTextFont, (bool_t p_value), (p_value), )                     \
  ZOR_GUI_TEXT_OPERATIONS(X, Text)                                                          \
  ZOR_GUI_RECORD_OPERATIONS(X, ColorRGBA<float>, TextColor)                                 \
  ZOR_GUI_RECORD_OPERATIONS(X, RectSize<T>, IconSize)                                       \
  ZOR_GUI_RECORD_OPERATIONS(X, ColorRGBA<float>, IconColor)                                 \
  ZOR_GUI_ICON_IMAGE_OPERATIONS(X)                                                          \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, CustomTextColor)                                         \
  ZOR_GUI_VALUE_OPERATIONS(X, ListItemBehaviorEnum, Behavior)                               \
  ZOR_GUI_VALUE_OPERATIONS(X, ListItemStatusEnum, Status)                                   \
  X(PLAIN, ListItemReserved<T>*, getListItemReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IListItem, IWidgetItem<T>, ZOR_LIST_ITEM_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IListItem, "ListItem", Gui, LIST_ITEM)
