// ILightVolumeSceneEnvironmentPart3D<T>: tints a 3D scene from a volume texture. Each fragment's
// world position is carried into texture space by the matrix and its x and z select a texel, whose
// colour scales the fragment's and whose alpha sets how much fog it gets. The operation list
// extends ISceneEnvironmentPart3D's.
#pragma once

#include "zor_common/math/matrix4x4.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/project/i_scene_environment_part_3d.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

typedef ObjectReserved LightVolumeSceneEnvironmentPart3DReserved;

// getTextureAttribute leaves the reference count of the attribute as it is. Setting one
// takes the new reference first and then drops the old, so setting the attribute already held is
// safe, and null empties it. The transform is the identity until set.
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
