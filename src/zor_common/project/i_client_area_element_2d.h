// IClientAreaElement2D<T>: a rect element whose content scrolls by an offset. Beside the offset it
// keeps the size of its container on screen and the sizes the content may reach under and over
// it, reached through the paths "containerSizeOnScreen", "maxUnderContainerSize" and
// "maxOverContainerSize" only; those four values are copied, never stored. Its operations follow
// IRectElement2D's and their order is frozen.
#pragma once

#include "zor_common/math/vector2.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/drawing_element_2d_reserved.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_CLIENT_AREA_ELEMENT_2D_OPERATIONS(X)                                              \
  /* The content offset; path "offsetPosition". */                                            \
  X(PLAIN, const Vector2<T>&, getOffsetPosition, (), (), const)                               \
  X(PLAIN, Vector2<T>&, getMutableOffsetPosition, (), (), )                                   \
  X(PLAIN, void, setOffsetPosition, (const Vector2<T>& p_position), (p_position), )           \
  X(PLAIN, ClientAreaElement2DReserved<T>*, getClientAreaElement2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IClientAreaElement2D, IRectElement2D<T>, ZOR_CLIENT_AREA_ELEMENT_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IClientAreaElement2D, "ClientAreaElement2D", Project, CLIENT_AREA_ELEMENT_2D)
