// ICuboidElement3D<T>: a 3D shape element that owns a rounded cuboid value with the segment counts the
// shape generator divides it by (widthSegments 1, heightSegments 1, depthSegments 1, filletSegments 8
// by default); its box is the rounded cuboid's. Its operations follow IShapeElement3D's and their
// order is frozen.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/project/geometry_element_3d_reserved.h"
#include "zor_common/project/i_shape_element_3d.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/shape3d/cuboid.h"

namespace zor {

#define ZOR_CUBOID_ELEMENT_3D_OPERATIONS(X) \
  ZOR_SHAPE_ELEMENT_3D_VALUE_OPERATIONS(X, RoundedCuboid, RoundedCuboid)            \
  ZOR_SHAPE_ELEMENT_3D_SEGMENT_OPERATIONS(X, WidthSegments)                         \
  ZOR_SHAPE_ELEMENT_3D_SEGMENT_OPERATIONS(X, HeightSegments)                        \
  ZOR_SHAPE_ELEMENT_3D_SEGMENT_OPERATIONS(X, DepthSegments)                         \
  ZOR_SHAPE_ELEMENT_3D_SEGMENT_OPERATIONS(X, FilletSegments)                        \
  X(PLAIN, CuboidElement3DReserved<T>*, getCuboidElement3DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ICuboidElement3D, IShapeElement3D<T>, ZOR_CUBOID_ELEMENT_3D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(ICuboidElement3D, "CuboidElement3D", Project, CUBOID_ELEMENT_3D)
