// The wrapper level of ILatheElement3D<T>: each operation forwards to the inner object unchanged.
// WLatheElement3DT<T, I, B> is that level for a class handed out as I that wraps a B; WLatheElement3D<T>
// wraps and is handed out as ILatheElement3D<T> itself. The inner object is the project module's
// LatheElement3D<T>, created from the slot of its instance in the project table (empty until that
// class is built).
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_lathe_element_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/element_level_wrapper_services.h"
#include "zor_common/wrappers/w_shape_element_3d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = ILatheElement3D<T>, typename B = I>
class WLatheElement3DT : public WShapeElement3DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_LATHE_ELEMENT_3D_OPERATIONS)

  ZOR_ELEMENT_LEVEL_WRAPPER_SERVICES(WLatheElement3DT, getLatheElement3DReserved)
};

template <typename T>
using WLatheElement3D = WLatheElement3DT<T>;

}  // namespace zor
