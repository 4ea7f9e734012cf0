// The 2D physics engine: the hit test of a 2D scene against its unfolded element list from the
// front-most back, without clips or docking separators. Its own operations follow IObject's;
// later ones are only appended.
#pragma once

#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/physics/hit_test_engine_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// Handed out as the root companion.
typedef ObjectReserved PhysicsEngine2DReserved;

#define ZOR_PHYSICS_ENGINE_2D_OPERATIONS(X) \
  ZOR_HIT_TEST_ENGINE_OPERATIONS(X)         \
  X(PLAIN, PhysicsEngine2DReserved*, getPhysicsEngine2DReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IPhysicsEngine2D, IObject, ZOR_PHYSICS_ENGINE_2D_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IPhysicsEngine2D, "PhysicsEngine2D", Physics, PHYSICS_ENGINE_2D)
