// The wrapper level of ISceneEnvironmentPart2D<T>: each operation forwards to the inner object unchanged.
// WSceneEnvironmentPart2DT<T, I, B> is that level for a class handed out as I that wraps a B;
// WSceneEnvironmentPart2D<T> wraps and is handed out as ISceneEnvironmentPart2D<T> itself. The inner object is the
// project module's SceneEnvironmentPart2D<T>, created from the slot of its instance in the project table.
//
// Its level services run on the inner object's companion for SceneEnvironmentPart2D<T>, as WSceneEnvironmentPart's do.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_scene_environment_part_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_scene_environment_part.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = ISceneEnvironmentPart2D<T>, typename B = I>
class WSceneEnvironmentPart2DT : public WSceneEnvironmentPartT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_SCENE_ENVIRONMENT_PART_2D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WSceneEnvironmentPart2DT, getSceneEnvironmentPart2DReserved)
};

template <typename T>
using WSceneEnvironmentPart2D = WSceneEnvironmentPart2DT<T>;

}  // namespace zor
