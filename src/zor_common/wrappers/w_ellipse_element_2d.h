// The wrapper level of IEllipseElement2D<T>: each operation forwards to the inner object unchanged.
// WEllipseElement2DT<T, I, B> is that level for a class handed out as I that wraps a B; WEllipseElement2D<T> wraps
// and is handed out as IEllipseElement2D<T> itself. The inner object is the project module's EllipseElement2D<T>,
// created from the slot of its instance in the project table.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_ellipse_element_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/drawing_element_2d_wrapper_services.h"
#include "zor_common/wrappers/w_shape_element_2d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IEllipseElement2D<T>, typename B = I>
class WEllipseElement2DT : public WShapeElement2DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_ELLIPSE_ELEMENT_2D_OPERATIONS)

  ZOR_DRAWING_ELEMENT_2D_WRAPPER_SERVICES(WEllipseElement2DT, getEllipseElement2DReserved)
};

template <typename T>
using WEllipseElement2D = WEllipseElement2DT<T>;

}  // namespace zor
