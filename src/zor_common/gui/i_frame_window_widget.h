// IFrameWindowWidget<T>: a window frame inside a page that can be minimised. After the title and
// background fields come "minimizeButton" and "exitButton" (each writing "Buttons_<Name>_Hidden" =
// not the value) and "minimized" (only stored). Its operations follow IWidget's and their order is
// frozen.
#pragma once

#include "zor_common/gui/gui_window_operations.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using FrameWindowWidgetReserved = ObjectReserved;

#define ZOR_FRAME_WINDOW_WIDGET_OPERATIONS(X)           \
  ZOR_GUI_TITLE_OPERATIONS(X)                           \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, MinimizeButton)      \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, ExitButton)          \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, Minimized)           \
  X(PLAIN, FrameWindowWidgetReserved<T>*, getFrameWindowWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IFrameWindowWidget, IWidget<T>, ZOR_FRAME_WINDOW_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IFrameWindowWidget, "FrameWindowWidget", Gui, FRAME_WINDOW_WIDGET)
