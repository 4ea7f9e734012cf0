// The wrapper level of ISceneStage3D<T>: each operation forwards to the inner object unchanged.
// WSceneStage3DT<T, I, B> is that level for a class handed out as I that wraps a B;
// WSceneStage3D<T> wraps and is handed out as ISceneStage3D<T> itself. The inner object is the
// project module's SceneStage3D<T>, created from the slot of its instance in the project table.
//
// Its level services run on the inner object's companion for SceneStage3D<T>, as WSceneStage's do.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_scene_stage_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_scene_stage.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = ISceneStage3D<T>, typename B = I>
class WSceneStage3DT : public WSceneStageT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_SCENE_STAGE_3D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WSceneStage3DT, getSceneStage3DReserved)
};

template <typename T>
using WSceneStage3D = WSceneStage3DT<T>;

}  // namespace zor
