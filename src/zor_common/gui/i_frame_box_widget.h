// IFrameBoxWidget<T>: a titled, bordered box. After the title and background fields comes
// "border", whose setter skips an unchanged value like any other. Its operations follow IWidget's
// and their order is frozen.
#pragma once

#include "zor_common/gui/gui_window_operations.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using FrameBoxWidgetReserved = ObjectReserved;

#define ZOR_FRAME_BOX_WIDGET_OPERATIONS(X) \
  ZOR_GUI_TITLE_OPERATIONS(X)              \
  ZOR_GUI_BORDER_OPERATIONS(X)             \
  X(PLAIN, FrameBoxWidgetReserved<T>*, getFrameBoxWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IFrameBoxWidget, IWidget<T>, ZOR_FRAME_BOX_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IFrameBoxWidget, "FrameBoxWidget", Gui, FRAME_BOX_WIDGET)
