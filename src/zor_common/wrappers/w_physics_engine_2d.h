// The wrapper level of IPhysicsEngine2D, the 2D scene hit test: each operation of its list forwards
// to the inner object with the same arguments and returns its result unchanged, checking nothing.
// WPhysicsEngine2DT<I, B> is that level for a class handed out as I that wraps a B;
// WPhysicsEngine2D wraps and is handed out as IPhysicsEngine2D itself. The inner object is the
// physics module's PhysicsEngine2D, created by its class GUID and the empty template type name.
//
// An engine level has no object services of its own: nothing of it is set up, copied or serialized
// apart from what the levels below do.
#pragma once

#include "zor_common/physics/i_physics_engine_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WPhysicsEngine2DT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_PHYSICS_ENGINE_2D_OPERATIONS)
};

typedef WPhysicsEngine2DT<IPhysicsEngine2D> WPhysicsEngine2D;

}  // namespace zor
