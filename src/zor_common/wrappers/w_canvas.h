// The wrapper level of ICanvas<T>: each operation forwards to the inner object unchanged.
// WCanvasT<T, I, B> is that level for a class handed out as I that wraps a B;
// WCanvas<T> wraps and is handed out as ICanvas<T> itself. The inner object is the
// project module's Canvas<T>, created from the slot of its instance in the project table.
//
// Its level services run on the inner object's companion for Canvas<T>, as WScene's do.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/canvas_reserved.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_scene.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = ICanvas<T>, typename B = I>
class WCanvasT : public WSceneT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_CANVAS_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WCanvasT, getCanvasReserved)
};

template <typename T>
using WCanvas = WCanvasT<T>;

}  // namespace zor
