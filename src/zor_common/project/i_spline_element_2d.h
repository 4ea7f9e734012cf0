// ISplineElement2D<T>: a shape element whose shape is an extended spline (ExtSpline2D<T>). Its operations
// follow IShapeElement2D's and their order is frozen.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/project/drawing_element_2d_reserved.h"
#include "zor_common/project/i_shape_element_2d.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/shape2d/spline2d.h"

namespace zor {

#define ZOR_SPLINE_ELEMENT_2D_OPERATIONS(X)                                                   \
  ZOR_SHAPE_ELEMENT_2D_VALUE_OPERATIONS(X, ExtSpline2D, ExtSpline2D)                                \
  /* 16 by default. */                                                                  \
  ZOR_SHAPE_ELEMENT_2D_SEGMENT_OPERATIONS(X, Segments)                                      \
  X(PLAIN, SplineElement2DReserved<T>*, getSplineElement2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ISplineElement2D, IShapeElement2D<T>, ZOR_SPLINE_ELEMENT_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(ISplineElement2D, "SplineElement2D", Project, SPLINE_ELEMENT_2D)
