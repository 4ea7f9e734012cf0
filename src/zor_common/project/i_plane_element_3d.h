// IPlaneElement3D<T>: a 3D shape element that owns a 2D rectangle value with the segment counts the
// shape generator divides it by (widthSegments 1, heightSegments 1 by default); the rectangle lies in
// the x-z plane centred on the origin, so its box starts at (-width/2, 0, -height/2) and measures
// width by 0 by height. Its operations follow IShapeElement3D's and their order is frozen.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/project/geometry_element_3d_reserved.h"
#include "zor_common/project/i_shape_element_3d.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/shape2d/rectangle.h"

namespace zor {

#define ZOR_PLANE_ELEMENT_3D_OPERATIONS(X) \
  ZOR_SHAPE_ELEMENT_3D_VALUE_OPERATIONS(X, Rectangle, Rectangle)                  \
  ZOR_SHAPE_ELEMENT_3D_SEGMENT_OPERATIONS(X, WidthSegments)                       \
  ZOR_SHAPE_ELEMENT_3D_SEGMENT_OPERATIONS(X, HeightSegments)                      \
  X(PLAIN, PlaneElement3DReserved<T>*, getPlaneElement3DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IPlaneElement3D, IShapeElement3D<T>, ZOR_PLANE_ELEMENT_3D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IPlaneElement3D, "PlaneElement3D", Project, PLANE_ELEMENT_3D)
