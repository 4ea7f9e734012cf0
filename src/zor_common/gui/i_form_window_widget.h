// IFormWindowWidget<T>: a dialog shown over a page. After the title and background fields come
// "moveable", "sizeable", "blockGuiPage" (only stored), the title-bar buttons "minimizeButton",
// "maximizeButton", "exitButton", and "status" (only stored). A button setter writes
// "Buttons_<Name>_Enabled" = the value and "Buttons_<Name>_Hidden" = TRUE only when this button and
// every button to its left are off, reading the other flags as they are: a switched-off button
// stays shown, greyed, while a button to its left is on. Its operations follow IWidget's and their
// order is frozen.
#pragma once

#include "zor_common/gui/gui_window_operations.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using FormWindowWidgetReserved = ObjectReserved;

#define ZOR_FORM_WINDOW_WIDGET_OPERATIONS(X)                                        \
  ZOR_GUI_TITLE_OPERATIONS(X)                                                       \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, Moveable)                                        \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, Sizeable)                                        \
  /* While such a window is on the page, input outside it is refused. */           \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, BlockGuiPage)                                    \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, MinimizeButton)                                  \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, MaximizeButton)                                  \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, ExitButton)                                      \
  ZOR_GUI_VALUE_OPERATIONS(X, FormWindowWidgetStatusEnum, Status)                   \
  X(PLAIN, FormWindowWidgetReserved<T>*, getFormWindowWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IFormWindowWidget, IWidget<T>, ZOR_FORM_WINDOW_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IFormWindowWidget, "FormWindowWidget", Gui, FORM_WINDOW_WIDGET)
