// IRectangleElement2D<T>: a shape element whose shape is a rounded rectangle (RoundedRectangle<T>). Its operations
// follow IShapeElement2D's and their order is frozen.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/project/drawing_element_2d_reserved.h"
#include "zor_common/project/i_shape_element_2d.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/shape2d/rectangle.h"

namespace zor {

#define ZOR_RECTANGLE_ELEMENT_2D_OPERATIONS(X)                                                   \
  ZOR_SHAPE_ELEMENT_2D_VALUE_OPERATIONS(X, RoundedRectangle, RoundedRectangle)                                \
  /* Each 1 by default. */                                                              \
  ZOR_SHAPE_ELEMENT_2D_SEGMENT_OPERATIONS(X, WidthSegments)                                 \
  ZOR_SHAPE_ELEMENT_2D_SEGMENT_OPERATIONS(X, HeightSegments)                                \
  ZOR_SHAPE_ELEMENT_2D_SEGMENT_OPERATIONS(X, FilletSegments)                                \
  X(PLAIN, RectangleElement2DReserved<T>*, getRectangleElement2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IRectangleElement2D, IShapeElement2D<T>, ZOR_RECTANGLE_ELEMENT_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IRectangleElement2D, "RectangleElement2D", Project, RECTANGLE_ELEMENT_2D)
