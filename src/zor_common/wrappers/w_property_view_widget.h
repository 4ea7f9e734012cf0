// The wrapper level of IPropertyViewWidget<T>, over WTreeViewWidgetT's: each operation forwards to
// the inner object unchanged. WPropertyViewWidgetT<T, I, B> is that level for a class handed out as
// I that wraps a B; WPropertyViewWidget<T> wraps and is handed out as IPropertyViewWidget<T>
// itself. The inner object is the gui module's PropertyViewWidget<T>, created by its class GUID and
// the template type name "float" or "double".
//
// Its level services run on the inner object's companion for the widget level: init_This and
// release_This on that level only, the copy, read and write forms on every level up to it, base
// level first.
#pragma once

#include "zor_common/gui/i_property_view_widget.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_tree_view_widget.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IPropertyViewWidget<T>, typename B = I>
class WPropertyViewWidgetT : public WTreeViewWidgetT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_PROPERTY_VIEW_WIDGET_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WPropertyViewWidgetT, getPropertyViewWidgetReserved)
};

template <typename T>
using WPropertyViewWidget = WPropertyViewWidgetT<T>;

}  // namespace zor
