// The tester engine: which element of the GUI's current page, a canvas the compositor laid out,
// lies under a point, and what event that element asks for. It walks the canvas's unfolded list
// as the compositor left it, honouring the clips of elements that clip their content and testing
// docking layout elements on their separator bars only. Other modules see it as ITesterEngine;
// it runs on the thread that drives the GUI.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/math/vector2.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_physics/engines/hit_test_engine_level.h"

namespace zor {

struct TesterEngineLevel : HitTestEngineState {
  ZOR_CLASS_IDENTITY("TesterEngine", ZOR_TESTER_ENGINE_CLASS_GUID)
};

class TesterEngine final : public WrapperLevelT<TesterEngine, WObjectT<ITesterEngine, IObject>, TesterEngineLevel> {
 public:
  ZOR_HIT_TEST_ENGINE_HOLDERS
  // A float or double canvas; any other scene is refused, logged, with null.
  HitTestEvent* performHitTestToSceneFloat(const Vector2<float>& p_point) override;
  HitTestEvent* performHitTestToSceneDouble(const Vector2<double>& p_point) override;
  TesterEngineReserved* getTesterEngineReserved() const override { return getLevelReserved(); }

 private:
  template <typename T>
  HitTestEvent* performHitTestToScene(const Vector2<T>& p_point) const;
};

}  // namespace zor
