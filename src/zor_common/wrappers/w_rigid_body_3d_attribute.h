// The wrapper of IRigidBody3DAttribute<T>, the motion and contact values of a 3D body: each
// operation of its list forwards to the inner object with the same arguments and returns its
// result unchanged. The inner object is the physics module's RigidBody3DAttribute<T>, created by
// its class GUID and the template type name "float" or "double".
//
// Its level services run on the inner object's companion: init_This and release_This act on the
// attribute level only, the copy, read and write forms on every level of the inner object up to
// it, base level first.
#pragma once

#include "zor_common/physics/i_rigid_body_3d_attribute.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_physics_attribute.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T>
class WRigidBody3DAttribute : public WPhysicsAttributeT<IRigidBody3DAttribute<T>> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_RIGID_BODY_3D_ATTRIBUTE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WRigidBody3DAttribute, getRigidBody3DAttributeReserved)
};

}  // namespace zor
