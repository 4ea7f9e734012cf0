// The wrapper level of IToolBarWidget<T>, over WWidgetT's: each operation forwards to the inner
// object unchanged. WToolBarWidgetT<T, I, B> is that level for a class handed out as I that wraps a
// B; WToolBarWidget<T> wraps and is handed out as IToolBarWidget<T> itself. The inner object is the
// gui module's ToolBarWidget<T>, created by its class GUID and the template type name "float" or
// "double".
//
// Its level services run on the inner object's companion for the widget level: init_This and
// release_This on that level only, the copy, read and write forms on every level up to it, base
// level first.
#pragma once

#include "zor_common/gui/i_tool_bar_widget.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IToolBarWidget<T>, typename B = I>
class WToolBarWidgetT : public WWidgetT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_TOOL_BAR_WIDGET_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WToolBarWidgetT, getToolBarWidgetReserved)
};

template <typename T>
using WToolBarWidget = WToolBarWidgetT<T>;

}  // namespace zor
