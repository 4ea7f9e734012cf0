// ILineElement2D<T>: a 2D element drawn as a line through its rectangle, with a skew and a bezier
// flag that the drawing code gives their meaning, and a crop rectangle. Graphics slots 0 (fill)
// and 1 (stroke), physics slots 0 and 1. Its operations follow IElement2D's and their order is
// frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/layout/rect.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/drawing_element_2d_reserved.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// The three operations of a plain rectangle member: read, change in place, assign a copy.
#define ZOR_DRAWING_ELEMENT_2D_RECT_OPERATIONS(X, p_name)                              \
  X(PLAIN, const Rect<T>&, get##p_name, (), (), const)                                 \
  X(PLAIN, Rect<T>&, getMutable##p_name, (), (), )                                     \
  X(PLAIN, void, set##p_name, (const Rect<T>& p_rect), (p_rect), )

#define ZOR_LINE_ELEMENT_2D_OPERATIONS(X)                                                   \
  /* A double in both instances; 100.0 by default. */                                       \
  X(PLAIN, double, getSkew, (), (), const)                                                  \
  X(PLAIN, void, setSkew, (double p_skew), (p_skew), )                                      \
  X(PLAIN, bool_t, isBezier, (), (), const)                                                 \
  X(PLAIN, void, setBezier, (bool_t p_value), (p_value), )                                  \
  ZOR_DRAWING_ELEMENT_2D_RECT_OPERATIONS(X, CropRect)                                       \
  X(PLAIN, LineElement2DReserved<T>*, getLineElement2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ILineElement2D, IElement2D<T>, ZOR_LINE_ELEMENT_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(ILineElement2D, "LineElement2D", Project, LINE_ELEMENT_2D)
