/*
 * Finds the event under a point on the current canvas: both overrides forward to one template,
 * which obtains the scene, casts it and runs the clip-aware walk over its unfolded records.
 */
#include "zor_physics/engines/tester_engine.h"

#include "zor_common/project/canvas_reserved.h"
#include "zor_common/project/i_canvas.h"
#include "zor_physics/engines/hit_test_steps.h"

namespace zor {

template <typename T>
HitTestEvent* TesterEngine::performHitTestToScene(const Vector2<T>& p_point) const {
  IScene* scene = getLevel().template getSceneToTest<T>();
  ICanvas<T>* canvas = dynamic_cast<ICanvas<T>*>(scene);
  if (canvas == nullptr) {
    return nullptr;
  }
  const UnfoldedCanvasMetadata<T>* unfolded = canvas->getCanvasReserved()->getUnfoldedCanvasMetadata();
  // The walk reads this list in place through a raw pointer, so the list must not change until it
  // returns.
  return zor_hitTestCanvasRecords(unfolded->m_unfoldedElements, p_point);
}

HitTestEvent* TesterEngine::performHitTestToSceneFloat(const Vector2<float>& p_point) {
  return performHitTestToScene(p_point);
}

HitTestEvent* TesterEngine::performHitTestToSceneDouble(const Vector2<double>& p_point) {
  return performHitTestToScene(p_point);
}

}  // namespace zor
