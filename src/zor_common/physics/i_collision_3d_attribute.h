// The physics attribute that makes a 3D element a collision volume of the 3D physics engine, in
// the element's physics attribute slot 2, with the same event text and event parent as the
// hit-test attribute; T (float or double) changes only its class name and template type. Its own
// operations follow IPhysicsAttribute's; later ones are only appended.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/physics/i_hit_test_attribute.h"
#include "zor_common/project/i_physics_attribute.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// Handed out as the root companion.
template <typename T>
using Collision3DAttributeReserved = ObjectReserved;

#define ZOR_COLLISION_3D_ATTRIBUTE_OPERATIONS(X) \
  ZOR_EVENT_ATTRIBUTE_OPERATIONS(X)              \
  X(PLAIN, Collision3DAttributeReserved<T>*, getCollision3DAttributeReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ICollision3DAttribute, IPhysicsAttribute, ZOR_COLLISION_3D_ATTRIBUTE_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(ICollision3DAttribute, "Collision3DAttribute", Physics, COLLISION_3D_ATTRIBUTE)
