// IGraphElement2D<T>: a shape element whose shape is a graph (Graph2D<T>). Its operations
// follow IShapeElement2D's and their order is frozen.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/project/drawing_element_2d_reserved.h"
#include "zor_common/project/i_shape_element_2d.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/shape2d/graph2d.h"

namespace zor {

#define ZOR_GRAPH_ELEMENT_2D_OPERATIONS(X)                                                   \
  ZOR_SHAPE_ELEMENT_2D_VALUE_OPERATIONS(X, Graph2D, Graph2D)                                \
  /* 16 by default. */                                                                  \
  ZOR_SHAPE_ELEMENT_2D_SEGMENT_OPERATIONS(X, Segments)                                      \
  X(PLAIN, GraphElement2DReserved<T>*, getGraphElement2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IGraphElement2D, IShapeElement2D<T>, ZOR_GRAPH_ELEMENT_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IGraphElement2D, "GraphElement2D", Project, GRAPH_ELEMENT_2D)
