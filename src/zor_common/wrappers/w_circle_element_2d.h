// The wrapper level of ICircleElement2D<T>: each operation forwards to the inner object unchanged.
// WCircleElement2DT<T, I, B> is that level for a class handed out as I that wraps a B; WCircleElement2D<T> wraps
// and is handed out as ICircleElement2D<T> itself. The inner object is the project module's CircleElement2D<T>,
// created from the slot of its instance in the project table.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_circle_element_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/drawing_element_2d_wrapper_services.h"
#include "zor_common/wrappers/w_shape_element_2d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = ICircleElement2D<T>, typename B = I>
class WCircleElement2DT : public WShapeElement2DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_CIRCLE_ELEMENT_2D_OPERATIONS)

  ZOR_DRAWING_ELEMENT_2D_WRAPPER_SERVICES(WCircleElement2DT, getCircleElement2DReserved)
};

template <typename T>
using WCircleElement2D = WCircleElement2DT<T>;

}  // namespace zor
