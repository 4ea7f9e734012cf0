// The wrapper level of ITableWidget<T>, over WWidgetT's: each operation forwards to the inner object
// unchanged. WTableWidgetT<T, I, B> is that level for a class handed out as I that wraps a B;
// WTableWidget<T> wraps and is handed out as ITableWidget<T> itself. The inner object is the gui
// module's TableWidget<T>, created by its class GUID and the template type name "float" or
// "double".
//
// Its level services run on the inner object's companion for the widget level: init_This and
// release_This on that level only, the copy, read and write forms on every level up to it, base
// level first.
#pragma once

#include "zor_common/gui/i_table_widget.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = ITableWidget<T>, typename B = I>
class WTableWidgetT : public WWidgetT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_TABLE_WIDGET_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WTableWidgetT, getTableWidgetReserved)
};

template <typename T>
using WTableWidget = WTableWidgetT<T>;

}  // namespace zor
