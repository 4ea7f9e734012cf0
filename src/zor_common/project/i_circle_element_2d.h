// ICircleElement2D<T>: a shape element whose shape is a circle (Circle<T>). Its operations
// follow IShapeElement2D's and their order is frozen.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/project/drawing_element_2d_reserved.h"
#include "zor_common/project/i_shape_element_2d.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/shape2d/circle.h"

namespace zor {

#define ZOR_CIRCLE_ELEMENT_2D_OPERATIONS(X)                                                   \
  ZOR_SHAPE_ELEMENT_2D_VALUE_OPERATIONS(X, Circle, Circle)                                \
  /* 16 by default. */                                                                  \
  ZOR_SHAPE_ELEMENT_2D_SEGMENT_OPERATIONS(X, Segments)                                      \
  X(PLAIN, CircleElement2DReserved<T>*, getCircleElement2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ICircleElement2D, IShapeElement2D<T>, ZOR_CIRCLE_ELEMENT_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(ICircleElement2D, "CircleElement2D", Project, CIRCLE_ELEMENT_2D)
