// The wrapper level of IWidgetColumn2D<T>, over WViewColumnT's: each operation forwards to the inner
// object unchanged. WWidgetColumn2DT<T, I, B> is that level for a class handed out as I that wraps
// a B; WWidgetColumn2D<T> wraps and is handed out as IWidgetColumn2D<T> itself. The inner object is
// the gui module's WidgetColumn2D<T>, created by its class GUID and the template type name "float"
// or "double".
//
// Its level services run on the inner object's companion for the column level: init_This and
// release_This on that level only, the copy, read and write forms on every level up to it, base
// level first.
#pragma once

#include "zor_common/gui/i_widget_column_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_view_column.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IWidgetColumn2D<T>, typename B = I>
class WWidgetColumn2DT : public WViewColumnT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_WIDGET_COLUMN_2D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WWidgetColumn2DT, getWidgetColumn2DReserved)
};

template <typename T>
using WWidgetColumn2D = WWidgetColumn2DT<T>;

}  // namespace zor
