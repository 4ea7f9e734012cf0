// ICapsuleElement3D<T>: a 3D shape element that owns a capsule value with the segment counts the shape
// generator divides it by (rotationSegments 32, verticalSegments 16, filletSegments 8 by default); its
// box is the capsule's. Its operations follow IShapeElement3D's and their order is frozen.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/project/geometry_element_3d_reserved.h"
#include "zor_common/project/i_shape_element_3d.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/shape3d/capsule.h"

namespace zor {

#define ZOR_CAPSULE_ELEMENT_3D_OPERATIONS(X) \
  ZOR_SHAPE_ELEMENT_3D_VALUE_OPERATIONS(X, Capsule, Capsule)                          \
  ZOR_SHAPE_ELEMENT_3D_SEGMENT_OPERATIONS(X, RotationSegments)                        \
  ZOR_SHAPE_ELEMENT_3D_SEGMENT_OPERATIONS(X, VerticalSegments)                        \
  ZOR_SHAPE_ELEMENT_3D_SEGMENT_OPERATIONS(X, FilletSegments)                          \
  X(PLAIN, CapsuleElement3DReserved<T>*, getCapsuleElement3DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ICapsuleElement3D, IShapeElement3D<T>, ZOR_CAPSULE_ELEMENT_3D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(ICapsuleElement3D, "CapsuleElement3D", Project, CAPSULE_ELEMENT_3D)
