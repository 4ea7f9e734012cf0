// The wrapper level of IPathElement2D<T>: each operation forwards to the inner object unchanged.
// WPathElement2DT<T, I, B> is that level for a class handed out as I that wraps a B; WPathElement2D<T> wraps
// and is handed out as IPathElement2D<T> itself. The inner object is the project module's PathElement2D<T>,
// created from the slot of its instance in the project table.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_path_element_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/drawing_element_2d_wrapper_services.h"
#include "zor_common/wrappers/w_shape_element_2d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IPathElement2D<T>, typename B = I>
class WPathElement2DT : public WShapeElement2DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_PATH_ELEMENT_2D_OPERATIONS)

  ZOR_DRAWING_ELEMENT_2D_WRAPPER_SERVICES(WPathElement2DT, getPathElement2DReserved)
};

template <typename T>
using WPathElement2D = WPathElement2DT<T>;

}  // namespace zor
