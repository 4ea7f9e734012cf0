// The wrapper level of IGraphicsEngine2D, the 2D scene engine: each operation of its list forwards
// to the inner object with the same arguments and returns its result unchanged, checking nothing.
// WGraphicsEngine2DT<I, B> is that level for a class handed out as I that wraps a B;
// WGraphicsEngine2D wraps and is handed out as IGraphicsEngine2D itself. The inner object is the
// graphics module's GraphicsEngine2D, created from its slot in the graphics table.
//
// An engine level has no object services of its own: nothing of it is set up, copied or serialized
// apart from what the levels below do.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/device/i_graphics_engine_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_graphics_engine.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WGraphicsEngine2DT : public WGraphicsEngineT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_GRAPHICS_ENGINE_2D_OPERATIONS)
};

typedef WGraphicsEngine2DT<IGraphicsEngine2D> WGraphicsEngine2D;

}  // namespace zor
