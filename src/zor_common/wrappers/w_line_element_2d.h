// The wrapper level of ILineElement2D<T>: each operation forwards to the inner object unchanged.
// WLineElement2DT<T, I, B> is that level for a class handed out as I that wraps a B; WLineElement2D<T> wraps
// and is handed out as ILineElement2D<T> itself. The inner object is the project module's LineElement2D<T>,
// created from the slot of its instance in the project table.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_line_element_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/drawing_element_2d_wrapper_services.h"
#include "zor_common/wrappers/w_element_2d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = ILineElement2D<T>, typename B = I>
class WLineElement2DT : public WElement2DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_LINE_ELEMENT_2D_OPERATIONS)

  ZOR_DRAWING_ELEMENT_2D_WRAPPER_SERVICES(WLineElement2DT, getLineElement2DReserved)
};

template <typename T>
using WLineElement2D = WLineElement2DT<T>;

}  // namespace zor
