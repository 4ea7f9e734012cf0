// The 2D physics engine: which element of the current 2D scene lies under a point, from the
// scene's unfolded element list, front-most first, without clips or docking separators. Other
// modules see it as IPhysicsEngine2D; it runs on the thread that drives the GUI.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/math/vector2.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/physics/i_physics_engine_2d.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_physics/engines/hit_test_engine_level.h"

namespace zor {

struct PhysicsEngine2DLevel : HitTestEngineState {
  ZOR_CLASS_IDENTITY("PhysicsEngine2D", ZOR_PHYSICS_ENGINE_2D_CLASS_GUID)
};

class PhysicsEngine2D final
    : public WrapperLevelT<PhysicsEngine2D, WObjectT<IPhysicsEngine2D, IObject>, PhysicsEngine2DLevel> {
 public:
  ZOR_HIT_TEST_ENGINE_HOLDERS
  // A float or double 2D scene; any other scene is refused, logged, with null.
  HitTestEvent* performHitTestToSceneFloat(const Vector2<float>& p_point) override;
  HitTestEvent* performHitTestToSceneDouble(const Vector2<double>& p_point) override;
  PhysicsEngine2DReserved* getPhysicsEngine2DReserved() const override { return getLevelReserved(); }

 private:
  template <typename T>
  HitTestEvent* performHitTestToScene(const Vector2<T>& p_point) const;
};

}  // namespace zor
