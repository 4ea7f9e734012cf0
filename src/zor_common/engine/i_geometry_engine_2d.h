// The 2D geometry engine: once a frame it unfolds a 2D scene (instance elements bound to the
// templates of its resources handler's "Templates" categories) and lays it out into the scene's
// unfolded-element list, each element with its effective flags and world transforms. A frame is
// beginIteration, updateTransforms (repeatable), using the list, endIteration. Its own operations
// follow IObject's; later ones are only appended.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/engine/scene_engine_operations.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// Handed out as the root companion.
typedef ObjectReserved GeometryEngine2DReserved;

// The settings, the frame and the scene as the other scene engines have them
// (scene_engine_operations.h). The scene rectangle and transform are handed to the scene's
// unfolded state on every updateTransforms, converted to the scene's number type.
#define ZOR_GEOMETRY_ENGINE_2D_OPERATIONS(X)                                  \
  ZOR_SCENE_ENGINE_SETTINGS_OPERATIONS(X)                                     \
  X(CHECKED, bool_t, updateTransforms, (), (), )                              \
  ZOR_SCENE_ENGINE_SCENE_OPERATIONS(X)                                        \
  ZOR_SCENE_ENGINE_TRANSFORM_OPERATIONS(X, Matrix3x3<double>, SceneTransform) \
  X(PLAIN, GeometryEngine2DReserved*, getGeometryEngine2DReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IGeometryEngine2D, IObject, ZOR_GEOMETRY_ENGINE_2D_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IGeometryEngine2D, "GeometryEngine2D", Engine, GEOMETRY_ENGINE_2D)
