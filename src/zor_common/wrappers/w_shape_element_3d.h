// The wrapper level of IShapeElement3D<T>: each operation forwards to the inner object unchanged.
// WShapeElement3DT<T, I, B> is that level for a class handed out as I that wraps a B; WShapeElement3D<T>
// wraps and is handed out as IShapeElement3D<T> itself. The inner object is the project module's
// ShapeElement3D<T>, created from the slot of its instance in the project table (empty until that
// class is built).
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_shape_element_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/element_level_wrapper_services.h"
#include "zor_common/wrappers/w_element_3d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IShapeElement3D<T>, typename B = I>
class WShapeElement3DT : public WElement3DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_SHAPE_ELEMENT_3D_OPERATIONS)

  ZOR_ELEMENT_LEVEL_WRAPPER_SERVICES(WShapeElement3DT, getShapeElement3DReserved)
};

template <typename T>
using WShapeElement3D = WShapeElement3DT<T>;

}  // namespace zor
