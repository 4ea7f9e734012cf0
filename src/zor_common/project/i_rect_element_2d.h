// IRectElement2D<T>: a 2D element drawn as its solved rectangle, cut to a crop rectangle; the
// widget looks build their plain parts from it. Graphics slots 0 (fill) and 1 (stroke), physics
// slots 0 and 1. Its operations follow IElement2D's and their order is frozen.
#pragma once

#include "zor_common/layout/rect.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/drawing_element_2d_reserved.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_line_element_2d.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_RECT_ELEMENT_2D_OPERATIONS(X)                                                   \
  ZOR_DRAWING_ELEMENT_2D_RECT_OPERATIONS(X, CropRect)                                       \
  X(PLAIN, RectElement2DReserved<T>*, getRectElement2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IRectElement2D, IElement2D<T>, ZOR_RECT_ELEMENT_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IRectElement2D, "RectElement2D", Project, RECT_ELEMENT_2D)
