// ILightVolumeSceneEnvironmentPart3D<T>: colours a 3D scene through a volume texture. A
// fragment's world position, moved into the volume by the transform matrix, picks a texel at its
// x and z; the texel's colour multiplies the fragment's and its alpha weights the fog. The
// operations come after ISceneEnvironmentPart3D's, in a fixed order.
#pragma once

#include "zor_common/math/matrix4x4.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/project/i_scene_environment_part_3d.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

typedef ObjectReserved LightVolumeSceneEnvironmentPart3DReserved;

// The getter adds no reference to the attribute it returns. The setter references the new
// attribute before it gives the old one back (setting the same one keeps it; null clears). A new
// object starts with the identity matrix.
#define ZOR_LIGHT_VOLUME_SCENE_ENVIRONMENT_PART_3D_OPERATIONS(X)                                         \
  X(PLAIN, IGraphicsAttribute*, getTextureAttribute, (), (), const)                                     \
  X(PLAIN, void, setTextureAttribute, (IGraphicsAttribute * p_attribute), (p_attribute), )              \
  X(PLAIN, const Matrix4x4<T>&, getTransformMatrix, (), (), const)                                      \
  X(PLAIN, Matrix4x4<T>&, getMutableTransformMatrix, (), (), )                                          \
  X(PLAIN, void, setTransformMatrix, (const Matrix4x4<T>& p_matrix), (p_matrix), )                      \
  X(PLAIN, LightVolumeSceneEnvironmentPart3DReserved*, getLightVolumeSceneEnvironmentPart3DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ILightVolumeSceneEnvironmentPart3D, ISceneEnvironmentPart3D<T>,
                               ZOR_LIGHT_VOLUME_SCENE_ENVIRONMENT_PART_3D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(ILightVolumeSceneEnvironmentPart3D, "LightVolumeSceneEnvironmentPart3D", Project,
                              LIGHT_VOLUME_SCENE_ENVIRONMENT_PART_3D)
