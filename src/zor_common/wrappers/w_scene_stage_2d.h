// The wrapper level of ISceneStage2D<T>: each operation forwards to the inner object unchanged.
// WSceneStage2DT<T, I, B> is that level for a class handed out as I that wraps a B;
// WSceneStage2D<T> wraps and is handed out as ISceneStage2D<T> itself. The inner object is the
// project module's SceneStage2D<T>, created from the slot of its instance in the project table.
//
// Its level services run on the inner object's companion for SceneStage2D<T>, as WSceneStage's do.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_scene_stage_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_scene_stage.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = ISceneStage2D<T>, typename B = I>
class WSceneStage2DT : public WSceneStageT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_SCENE_STAGE_2D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WSceneStage2DT, getSceneStage2DReserved)
};

template <typename T>
using WSceneStage2D = WSceneStage2DT<T>;

}  // namespace zor
