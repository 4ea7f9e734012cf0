// ITabPageItem<T>: a page of a tab strip, with "pageIndex" and "exitButton" (only stored). Its
// button takes the status, "Buttons_Exit_Hidden" = not "exitButton" and the draw-order rank 1 when
// checked, 0 otherwise. Its operations follow IListItem's and their order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using TabPageItemReserved = ViewLevelReserved;

#define ZOR_TAB_PAGE_ITEM_OPERATIONS(X)                    \
  ZOR_GUI_ITEM_ELEMENT_REDECLARED_OPERATIONS(X) \
  ZOR_GUI_VALUE_OPERATIONS(X, uint32_t, PageIndex)  \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, ExitButton)      \
  X(PLAIN, TabPageItemReserved<T>*, getTabPageItemReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ITabPageItem, IListItem<T>, ZOR_TAB_PAGE_ITEM_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(ITabPageItem, "TabPageItem", Gui, TAB_PAGE_ITEM)
