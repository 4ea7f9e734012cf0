// IFramedRectElement2D<T>: a 2D element drawn as a frame from five rectangles (crop, over, outer,
// inner, filled) whose meaning the drawing code decides. Graphics slots 0 (fill) and 1 (stroke),
// physics slots 0 and 1. Its operations follow IElement2D's and their order is frozen.
#pragma once

#include "zor_common/layout/rect.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/drawing_element_2d_reserved.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_line_element_2d.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_FRAMED_RECT_ELEMENT_2D_OPERATIONS(X)                                            \
  ZOR_DRAWING_ELEMENT_2D_RECT_OPERATIONS(X, CropRect)                                       \
  ZOR_DRAWING_ELEMENT_2D_RECT_OPERATIONS(X, OverRect)                                       \
  ZOR_DRAWING_ELEMENT_2D_RECT_OPERATIONS(X, OuterRect)                                      \
  ZOR_DRAWING_ELEMENT_2D_RECT_OPERATIONS(X, InnerRect)                                      \
  ZOR_DRAWING_ELEMENT_2D_RECT_OPERATIONS(X, FilledRect)                                     \
  X(PLAIN, FramedRectElement2DReserved<T>*, getFramedRectElement2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IFramedRectElement2D, IElement2D<T>, ZOR_FRAMED_RECT_ELEMENT_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IFramedRectElement2D, "FramedRectElement2D", Project, FRAMED_RECT_ELEMENT_2D)
