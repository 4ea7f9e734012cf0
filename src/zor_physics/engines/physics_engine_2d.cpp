/*
 * Answers which element of the current 2D scene a point hits: the point's number type picks the
 * template instance, which obtains a matching scene and passes its unfolded records to the shared
 * walk.
 */
#include "zor_physics/engines/physics_engine_2d.h"

#include "zor_common/project/i_scene_2d.h"
#include "zor_common/project/scene_2d_reserved.h"
#include "zor_physics/engines/hit_test_steps.h"

namespace zor {

template <typename T>
HitTestEvent* PhysicsEngine2D::performHitTestToScene(const Vector2<T>& p_point) const {
  IScene* scene = getLevel().template getSceneToTest<T>();
  // A refused scene arrives as null and casts to null, so the one check below also covers it.
  IScene2D<T>* scene2D = dynamic_cast<IScene2D<T>*>(scene);
  if (scene2D == nullptr) {
    return nullptr;
  }
  return zor_hitTestScene2DRecords(scene2D->getScene2DReserved()->getUnfoldedElements().m_elements, p_point);
}

HitTestEvent* PhysicsEngine2D::performHitTestToSceneFloat(const Vector2<float>& p_point) {
  return performHitTestToScene(p_point);
}

HitTestEvent* PhysicsEngine2D::performHitTestToSceneDouble(const Vector2<double>& p_point) {
  return performHitTestToScene(p_point);
}

}  // namespace zor
