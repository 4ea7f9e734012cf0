// The wrapper level of ILightVolumeSceneEnvironmentPart3D<T>: each operation forwards to the inner
// object unchanged. WLightVolumeSceneEnvironmentPart3DT<T, I, B> is that level for a class handed
// out as I that wraps a B; WLightVolumeSceneEnvironmentPart3D<T> wraps and is handed out as
// ILightVolumeSceneEnvironmentPart3D<T> itself. The inner object is the project module's
// LightVolumeSceneEnvironmentPart3D<T>, created from the slot of its instance in the project table.
//
// Its level services run on the inner object's companion for LightVolumeSceneEnvironmentPart3D<T>,
// as WSceneEnvironmentPart3D's do.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_light_volume_scene_environment_part_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_scene_environment_part_3d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = ILightVolumeSceneEnvironmentPart3D<T>, typename B = I>
class WLightVolumeSceneEnvironmentPart3DT : public WSceneEnvironmentPart3DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_LIGHT_VOLUME_SCENE_ENVIRONMENT_PART_3D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WLightVolumeSceneEnvironmentPart3DT, getLightVolumeSceneEnvironmentPart3DReserved)
};

template <typename T>
using WLightVolumeSceneEnvironmentPart3D = WLightVolumeSceneEnvironmentPart3DT<T>;

}  // namespace zor
