// ISceneStage3D<T>: a stage of a 3D scene, holding the arrays of collision and rigid-body
// attributes that the 3D physics engine addresses by index; the grid stage builds on it. Its
// operations follow ISceneStage's and their order is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_scene_stage.h"
#include "zor_common/project/stage_attribute_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

typedef ObjectReserved SceneStage3DReserved;

#define ZOR_SCENE_STAGE_3D_OPERATIONS(X) \
  ZOR_STAGE_ATTRIBUTE_OPERATIONS(X)      \
  X(PLAIN, SceneStage3DReserved*, getSceneStage3DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ISceneStage3D, ISceneStage, ZOR_SCENE_STAGE_3D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(ISceneStage3D, "SceneStage3D", Project, SCENE_STAGE_3D)
