// The wrapper level of IListColumn2D<T>, over WWidgetColumn2DT's: each operation forwards to the
// inner object unchanged. WListColumn2DT<T, I, B> is that level for a class handed out as I that
// wraps a B; WListColumn2D<T> wraps and is handed out as IListColumn2D<T> itself. The inner object
// is the gui module's ListColumn2D<T>, created by its class GUID and the template type name "float"
// or "double".
//
// Its level services run on the inner object's companion for the column level: init_This and
// release_This on that level only, the copy, read and write forms on every level up to it, base
// level first.
#pragma once

#include "zor_common/gui/i_list_column_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_widget_column_2d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IListColumn2D<T>, typename B = I>
class WListColumn2DT : public WWidgetColumn2DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_LIST_COLUMN_2D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WListColumn2DT, getListColumn2DReserved)
};

template <typename T>
using WListColumn2D = WListColumn2DT<T>;

}  // namespace zor
