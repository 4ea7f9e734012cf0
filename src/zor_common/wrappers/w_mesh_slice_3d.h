// The wrapper level of IMeshSlice3D<T>: each operation forwards to the inner object unchanged.
// WMeshSlice3DT<T, I, B> is that level for a class handed out as I that wraps a B; WMeshSlice3D<T>
// wraps and is handed out as IMeshSlice3D<T> itself. The inner object is the project module's
// MeshSlice3D<T>, created from the slot of its instance in the project table (empty until that
// class is built).
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_mesh_slice_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IMeshSlice3D<T>, typename B = I>
class WMeshSlice3DT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_MESH_SLICE_3D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WMeshSlice3DT, getMeshSlice3DReserved)
};

template <typename T>
using WMeshSlice3D = WMeshSlice3DT<T>;

}  // namespace zor
