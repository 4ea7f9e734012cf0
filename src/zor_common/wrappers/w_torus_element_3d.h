// The wrapper level of ITorusElement3D<T>: each operation forwards to the inner object unchanged.
// WTorusElement3DT<T, I, B> is that level for a class handed out as I that wraps a B; WTorusElement3D<T>
// wraps and is handed out as ITorusElement3D<T> itself. The inner object is the project module's
// TorusElement3D<T>, created from the slot of its instance in the project table (empty until that
// class is built).
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_torus_element_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/element_level_wrapper_services.h"
#include "zor_common/wrappers/w_shape_element_3d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = ITorusElement3D<T>, typename B = I>
class WTorusElement3DT : public WShapeElement3DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_TORUS_ELEMENT_3D_OPERATIONS)

  ZOR_ELEMENT_LEVEL_WRAPPER_SERVICES(WTorusElement3DT, getTorusElement3DReserved)
};

template <typename T>
using WTorusElement3D = WTorusElement3DT<T>;

}  // namespace zor
