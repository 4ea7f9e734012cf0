// ILatheElement3D<T>: a 3D shape element that owns a lathe value and the 2D shape element used as
// its outline, with the segment counts the shape generator divides it by (rotationSegments 32 and
// filletSegments 8 by default). The bounding box is kept as it is; only its corners are written
// again. Its operations follow IShapeElement3D's and their order is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/geometry_element_3d_reserved.h"
#include "zor_common/project/i_shape_element_2d.h"
#include "zor_common/project/i_shape_element_3d.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/shape3d/lathe.h"

namespace zor {

#define ZOR_LATHE_ELEMENT_3D_OPERATIONS(X)                                                                  \
  ZOR_SHAPE_ELEMENT_3D_VALUE_OPERATIONS(X, Lathe, Lathe)                                               \
  ZOR_SHAPE_ELEMENT_3D_OUTLINE_OPERATIONS(X)                                                               \
  ZOR_SHAPE_ELEMENT_3D_SEGMENT_OPERATIONS(X, RotationSegments)                                                       \
  ZOR_SHAPE_ELEMENT_3D_SEGMENT_OPERATIONS(X, FilletSegments)                                              \
  X(PLAIN, LatheElement3DReserved<T>*, getLatheElement3DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ILatheElement3D, IShapeElement3D<T>, ZOR_LATHE_ELEMENT_3D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(ILatheElement3D, "LatheElement3D", Project, LATHE_ELEMENT_3D)
