// ISceneEnvironmentPart3D<T>: the 3D kind of a scene's environment part, the base of the light
// volumes, which adds nothing but its companion. Its operations follow ISceneEnvironmentPart's and
// their order is frozen.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_scene_environment_part.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

typedef ObjectReserved SceneEnvironmentPart3DReserved;

#define ZOR_SCENE_ENVIRONMENT_PART_3D_OPERATIONS(X) \
  X(PLAIN, SceneEnvironmentPart3DReserved*, getSceneEnvironmentPart3DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ISceneEnvironmentPart3D, ISceneEnvironmentPart, ZOR_SCENE_ENVIRONMENT_PART_3D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(ISceneEnvironmentPart3D, "SceneEnvironmentPart3D", Project, SCENE_ENVIRONMENT_PART_3D)
