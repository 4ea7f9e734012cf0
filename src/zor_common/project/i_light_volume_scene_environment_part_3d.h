// ILightVolumeSceneEnvironmentPart3D<T>: an environment part that tints a 3D scene: the renderer
// maps each fragment's world position by the transform matrix into the volume, samples the
// texture of the graphics attribute at the mapped x and z, multiplies the fragment's colour by
// the sample's red, green and blue and scales the fog decay by its alpha. Its operations follow
// ISceneEnvironmentPart3D's and their order is frozen.
#pragma once

#include "zor_common/math/matrix4x4.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/project/i_scene_environment_part_3d.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

typedef ObjectReserved LightVolumeSceneEnvironmentPart3DReserved;

// The attribute is handed out without a reference added; setting one takes a reference to it
// before letting go of the one held, so setting the attribute held keeps it, and null clears.
// The matrix is the identity in a new part.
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
