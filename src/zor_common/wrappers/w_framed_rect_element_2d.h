// The wrapper level of IFramedRectElement2D<T>: each operation forwards to the inner object unchanged.
// WFramedRectElement2DT<T, I, B> is that level for a class handed out as I that wraps a B; WFramedRectElement2D<T> wraps
// and is handed out as IFramedRectElement2D<T> itself. The inner object is the project module's FramedRectElement2D<T>,
// created from the slot of its instance in the project table.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/drawing_element_2d_wrapper_services.h"
#include "zor_common/wrappers/w_element_2d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IFramedRectElement2D<T>, typename B = I>
class WFramedRectElement2DT : public WElement2DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_FRAMED_RECT_ELEMENT_2D_OPERATIONS)

  ZOR_DRAWING_ELEMENT_2D_WRAPPER_SERVICES(WFramedRectElement2DT, getFramedRectElement2DReserved)
};

template <typename T>
using WFramedRectElement2D = WFramedRectElement2DT<T>;

}  // namespace zor
