// The 3D geometry engine: once a frame it unfolds a 3D scene as the 2D engine does a 2D one,
// plays its elements' animations by the time passed since the previous frame, and lays it out
// into the scene's unfolded-element list with world transforms, screen rectangles and the copies
// of looping solids at the opposite edge of the screen. Its own operations follow IObject's;
// later ones are only appended.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/engine/scene_engine_operations.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// Handed out as the root companion.
typedef ObjectReserved GeometryEngine3DReserved;

// The settings, the frame and the scene as the other scene engines have them
// (scene_engine_operations.h); updateTransforms takes the seconds passed since the previous frame
// (zero or less advances no animation). The graphics context and illustrator engine are held for
// the owner. The view and projection transforms are handed to the scene's unfolded state on every
// updateTransforms, converted to the scene's number type.
#define ZOR_GEOMETRY_ENGINE_3D_OPERATIONS(X)                                                \
  ZOR_SCENE_ENGINE_SETTINGS_OPERATIONS(X)                                                   \
  X(CHECKED, bool_t, updateTransforms, (double p_elapsedSeconds), (p_elapsedSeconds), )     \
  ZOR_SCENE_ENGINE_SCENE_OPERATIONS(X)                                                      \
  ZOR_SCENE_ENGINE_TRANSFORM_OPERATIONS(X, Matrix4x4<double>, ViewTransform)                \
  ZOR_SCENE_ENGINE_TRANSFORM_OPERATIONS(X, Matrix4x4<double>, ProjectionTransform)          \
  X(PLAIN, GeometryEngine3DReserved*, getGeometryEngine3DReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IGeometryEngine3D, IObject, ZOR_GEOMETRY_ENGINE_3D_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IGeometryEngine3D, "GeometryEngine3D", Engine, GEOMETRY_ENGINE_3D)
