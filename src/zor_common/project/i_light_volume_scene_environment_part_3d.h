// A 3D scene's fog and tint read from a texture: the transform maps world coordinates to texture
// coordinates, x and z pick the texel, its colour tints the pixel and its alpha is the fog.
#pragma once

#include "zor_common/math/matrix4x4.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/project/i_scene_environment_part_3d.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

typedef ObjectReserved LightVolumeSceneEnvironmentPart3DReserved;

// The texture attribute returned is not referenced for the caller. Setting the current attribute
// again is safe (the new one is referenced before the old is released); null removes it. The
// transform starts as the identity.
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
