// The wrapper of ICollision3DAttribute<T>, the event of a 3D collision volume: each operation of
// its list forwards to the inner object with the same arguments and returns its result unchanged.
// The inner object is the physics module's Collision3DAttribute<T>, created by its class GUID and
// the template type name "float" or "double".
//
// Its level services run on the inner object's companion: init_This and release_This act on the
// attribute level only, the copy, read and write forms on every level of the inner object up to
// it, base level first.
#pragma once

#include "zor_common/physics/i_collision_3d_attribute.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_physics_attribute.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T>
class WCollision3DAttribute : public WPhysicsAttributeT<ICollision3DAttribute<T>> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_COLLISION_3D_ATTRIBUTE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WCollision3DAttribute, getCollision3DAttributeReserved)
};

}  // namespace zor
