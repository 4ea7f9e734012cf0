// The wrapper level of ISceneEnvironmentPart3D<T>: each operation forwards to the inner object
// unchanged. WSceneEnvironmentPart3DT<T, I, B> is that level for a class handed out as I that wraps
// a B; WSceneEnvironmentPart3D<T> wraps and is handed out as ISceneEnvironmentPart3D<T> itself. The
// inner object is the project module's SceneEnvironmentPart3D<T>, created from the slot of its
// instance in the project table.
//
// Its level services run on the inner object's companion for SceneEnvironmentPart3D<T>, as
// WSceneEnvironmentPart's do.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_scene_environment_part_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_scene_environment_part.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = ISceneEnvironmentPart3D<T>, typename B = I>
class WSceneEnvironmentPart3DT : public WSceneEnvironmentPartT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_SCENE_ENVIRONMENT_PART_3D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WSceneEnvironmentPart3DT, getSceneEnvironmentPart3DReserved)
};

template <typename T>
using WSceneEnvironmentPart3D = WSceneEnvironmentPart3DT<T>;

}  // namespace zor
