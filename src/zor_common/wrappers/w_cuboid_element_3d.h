// The wrapper level of ICuboidElement3D<T>: each operation forwards to the inner object unchanged.
// WCuboidElement3DT<T, I, B> is that level for a class handed out as I that wraps a B; WCuboidElement3D<T>
// wraps and is handed out as ICuboidElement3D<T> itself. The inner object is the project module's
// CuboidElement3D<T>, created from the slot of its instance in the project table (empty until that
// class is built).
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_cuboid_element_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/element_level_wrapper_services.h"
#include "zor_common/wrappers/w_shape_element_3d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = ICuboidElement3D<T>, typename B = I>
class WCuboidElement3DT : public WShapeElement3DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_CUBOID_ELEMENT_3D_OPERATIONS)

  ZOR_ELEMENT_LEVEL_WRAPPER_SERVICES(WCuboidElement3DT, getCuboidElement3DReserved)
};

template <typename T>
using WCuboidElement3D = WCuboidElement3DT<T>;

}  // namespace zor
