// The wrapper level of IGridSceneStage3D<T>: each operation forwards to the inner object unchanged.
// WGridSceneStage3DT<T, I, B> is that level for a class handed out as I that wraps a B;
// WGridSceneStage3D<T> wraps and is handed out as IGridSceneStage3D<T> itself. The inner object is the
// project module's GridSceneStage3D<T>, created from the slot of its instance in the project table.
//
// Its level services run on the inner object's companion for GridSceneStage3D<T>, as WSceneStage3D's do.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_grid_scene_stage_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_scene_stage_3d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IGridSceneStage3D<T>, typename B = I>
class WGridSceneStage3DT : public WSceneStage3DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_GRID_SCENE_STAGE_3D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WGridSceneStage3DT, getGridSceneStage3DReserved)
};

template <typename T>
using WGridSceneStage3D = WGridSceneStage3DT<T>;

}  // namespace zor
