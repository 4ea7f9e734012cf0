// IArcElement2D<T>: a shape element whose shape is an arc (Arc<T>). Its operations
// follow IShapeElement2D's and their order is frozen.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/project/drawing_element_2d_reserved.h"
#include "zor_common/project/i_shape_element_2d.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/shape2d/arc.h"

namespace zor {

#define ZOR_ARC_ELEMENT_2D_OPERATIONS(X)                                                   \
  ZOR_SHAPE_ELEMENT_2D_VALUE_OPERATIONS(X, Arc, Arc)                                \
  /* 16 by default. */                                                                  \
  ZOR_SHAPE_ELEMENT_2D_SEGMENT_OPERATIONS(X, Segments)                                      \
  X(PLAIN, ArcElement2DReserved<T>*, getArcElement2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IArcElement2D, IShapeElement2D<T>, ZOR_ARC_ELEMENT_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IArcElement2D, "ArcElement2D", Project, ARC_ELEMENT_2D)
