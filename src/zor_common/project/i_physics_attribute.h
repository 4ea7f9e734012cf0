// The base of the attributes that tell the physics engines how an element is hit, collides and
// moves (the physics module's hit-test, collision and rigid-body attributes derive from its
// wrapper). The base implementation keeps no state. Its operations follow IObject's; later ones
// are only appended.
#pragma once

#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

typedef ObjectReserved PhysicsAttributeReserved;

#define ZOR_PHYSICS_ATTRIBUTE_OPERATIONS(X) \
  X(PLAIN, PhysicsAttributeReserved*, getPhysicsAttributeReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IPhysicsAttribute, IObject, ZOR_PHYSICS_ATTRIBUTE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IPhysicsAttribute, "PhysicsAttribute", Project, PHYSICS_ATTRIBUTE)
