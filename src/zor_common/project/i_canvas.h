// ICanvas<T>: a flat 2D page with one root element, the scene every GUI page is. The compositor
// and the container views lay it out through its companion. Its operations follow IScene's and
// their order is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_scene.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// The companion the engines lay the canvas out through (canvas_reserved.h).
template <typename T>
class ICanvasReserved;

// The root is made on the first getMutable call, named "root"; with p_addRef the caller receives
// a reference of its own. The canvas has no clear operation of its root: clear drops it.
#define ZOR_CANVAS_OPERATIONS(X)                                                    \
  X(PLAIN, IElement2D<T>*, getRoot, (), (), const)                                  \
  X(PLAIN, IElement2D<T>*, getMutableRoot, (bool_t p_addRef), (p_addRef), )         \
  X(PLAIN, ICanvasReserved<T>*, getCanvasReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ICanvas, IScene, ZOR_CANVAS_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(ICanvas, "Canvas", Project, CANVAS)
