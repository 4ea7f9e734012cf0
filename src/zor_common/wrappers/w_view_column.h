// The wrapper level of IViewColumn<T>: each operation forwards to the inner object unchanged.
// WViewColumnT<T, I, B> is that level for a class handed out as I that wraps a B; WViewColumn<T>
// wraps and is handed out as IViewColumn<T> itself. The GUI's list columns derive from it. The
// inner object is the project module's ViewColumn<T>, created from the slot of its instance in the
// project table (empty until that class is built).
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_view_column.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IViewColumn<T>, typename B = I>
class WViewColumnT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_VIEW_COLUMN_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WViewColumnT, getViewColumnReserved)
};

template <typename T>
using WViewColumn = WViewColumnT<T>;

}  // namespace zor
