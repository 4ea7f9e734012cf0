// The wrapper level of ITabStripWidget<T>, over WListViewWidgetT's: each operation forwards to the
// inner object unchanged. WTabStripWidgetT<T, I, B> is that level for a class handed out as I that
// wraps a B; WTabStripWidget<T> wraps and is handed out as ITabStripWidget<T> itself. The inner
// object is the gui module's TabStripWidget<T>, created by its class GUID and the template type
// name "float" or "double".
//
// Its level services run on the inner object's companion for the widget level: init_This and
// release_This on that level only, the copy, read and write forms on every level up to it, base
// level first.
#pragma once

#include "zor_common/gui/i_tab_strip_widget.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_list_view_widget.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = ITabStripWidget<T>, typename B = I>
class WTabStripWidgetT : public WListViewWidgetT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_TAB_STRIP_WIDGET_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WTabStripWidgetT, getTabStripWidgetReserved)
};

template <typename T>
using WTabStripWidget = WTabStripWidgetT<T>;

}  // namespace zor
