// The wrapper level of IBoneBinding3D<T>: each operation forwards to the inner object unchanged.
// WBoneBinding3DT<T, I, B> is that level for a class handed out as I that wraps a B; WBoneBinding3D<T>
// wraps and is handed out as IBoneBinding3D<T> itself. The inner object is the project module's
// BoneBinding3D<T>, created from the slot of its instance in the project table (empty until that
// class is built).
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_bone_binding_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IBoneBinding3D<T>, typename B = I>
class WBoneBinding3DT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_BONE_BINDING_3D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WBoneBinding3DT, getBoneBinding3DReserved)
};

template <typename T>
using WBoneBinding3D = WBoneBinding3DT<T>;

}  // namespace zor
