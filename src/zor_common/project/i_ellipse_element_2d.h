// IEllipseElement2D<T>: a shape element whose shape is an ellipse (Ellipse<T>). Its operations
// follow IShapeElement2D's and their order is frozen.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/project/drawing_element_2d_reserved.h"
#include "zor_common/project/i_shape_element_2d.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/shape2d/ellipse.h"

namespace zor {

#define ZOR_ELLIPSE_ELEMENT_2D_OPERATIONS(X)                                                   \
  ZOR_SHAPE_ELEMENT_2D_VALUE_OPERATIONS(X, Ellipse, Ellipse)                                \
  /* 16 by default. */                                                                  \
  ZOR_SHAPE_ELEMENT_2D_SEGMENT_OPERATIONS(X, Segments)                                      \
  X(PLAIN, EllipseElement2DReserved<T>*, getEllipseElement2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IEllipseElement2D, IShapeElement2D<T>, ZOR_ELLIPSE_ELEMENT_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IEllipseElement2D, "EllipseElement2D", Project, ELLIPSE_ELEMENT_2D)
