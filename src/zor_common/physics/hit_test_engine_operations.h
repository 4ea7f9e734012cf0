// The operations that the tester engine (a point on the current canvas, whose unfolded list the
// compositor engine laid out) and the 2D physics engine (a point on the current 2D scene) share:
// each finds the front-most element under a point that carries a hit-test attribute and answers
// its event, or null. Each interface appends its own companion getter to this list.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/math/vector2.h"
#include "zor_common/object/interface_operations.h"

namespace zor {

class HitTestEvent;
class IResourcesHandler;
class IScene;

// setResourcesHandler answers TRUE. A hit test answers a new event that the caller ends with its
// destroy, or null (nothing hit, a disabled element hit, or no handler, no scene or a scene of the
// other number type, each logged). getCurrentScene gives the caller a reference when p_addRef.
#define ZOR_HIT_TEST_ENGINE_OPERATIONS(X)                                                                   \
  X(PLAIN, bool_t, setResourcesHandler, (IResourcesHandler* p_handler), (p_handler), )                     \
  X(PLAIN, HitTestEvent*, performHitTestToSceneFloat, (const Vector2<float>& p_point), (p_point), )        \
  X(PLAIN, HitTestEvent*, performHitTestToSceneDouble, (const Vector2<double>& p_point), (p_point), )      \
  X(PLAIN, IScene*, getCurrentScene, (bool_t p_addRef), (p_addRef), const)                                 \
  X(PLAIN, void, setCurrentScene, (IScene* p_scene), (p_scene), )

}  // namespace zor
