// The wrapper level of IGraphicsEngine3D, the 3D scene engine: each operation of its list forwards
// to the inner object with the same arguments and returns its result unchanged, checking nothing.
// WGraphicsEngine3DT<I, B> is that level for a class handed out as I that wraps a B;
// WGraphicsEngine3D wraps and is handed out as IGraphicsEngine3D itself. The inner object is the
// graphics module's GraphicsEngine3D, created from its slot in the graphics table.
//
// An engine level has no object services of its own: nothing of it is set up, copied or serialized
// apart from what the levels below do.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/device/i_graphics_engine_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_graphics_engine.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WGraphicsEngine3DT : public WGraphicsEngineT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_GRAPHICS_ENGINE_3D_OPERATIONS)
};

typedef WGraphicsEngine3DT<IGraphicsEngine3D> WGraphicsEngine3D;

}  // namespace zor
