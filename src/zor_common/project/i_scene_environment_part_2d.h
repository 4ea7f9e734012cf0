// ISceneEnvironmentPart2D<T>: the 2D kind of a scene's environment part, which adds nothing but
// its companion. Its operations follow ISceneEnvironmentPart's and their order is frozen.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_scene_environment_part.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

typedef ObjectReserved SceneEnvironmentPart2DReserved;

#define ZOR_SCENE_ENVIRONMENT_PART_2D_OPERATIONS(X) \
  X(PLAIN, SceneEnvironmentPart2DReserved*, getSceneEnvironmentPart2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ISceneEnvironmentPart2D, ISceneEnvironmentPart, ZOR_SCENE_ENVIRONMENT_PART_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(ISceneEnvironmentPart2D, "SceneEnvironmentPart2D", Project, SCENE_ENVIRONMENT_PART_2D)
