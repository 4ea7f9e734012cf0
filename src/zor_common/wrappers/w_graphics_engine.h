// The wrapper level of IGraphicsEngine, the common part of the graphics engines: each operation of
// its list forwards to the inner object with the same arguments and returns its result unchanged,
// checking nothing. WGraphicsEngineT<I, B> is that level for a class handed out as I that wraps a
// B; WGraphicsEngine wraps and is handed out as IGraphicsEngine itself. The inner object is the
// graphics module's GraphicsEngine, created from its slot in the graphics table.
//
// An engine level has no object services of its own: nothing of it is set up, copied or serialized
// apart from what the levels below do.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/device/i_graphics_engine.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WGraphicsEngineT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_GRAPHICS_ENGINE_OPERATIONS)
};

typedef WGraphicsEngineT<IGraphicsEngine> WGraphicsEngine;

}  // namespace zor
