// The wrapper level of IIllustratorEngine, the canvas engine: each operation of its list forwards
// to the inner object with the same arguments and returns its result unchanged, checking nothing.
// WIllustratorEngineT<I, B> is that level for a class handed out as I that wraps a B;
// WIllustratorEngine wraps and is handed out as IIllustratorEngine itself. The inner object is the
// graphics module's IllustratorEngine, created from its slot in the graphics table.
//
// An engine level has no object services of its own: nothing of it is set up, copied or serialized
// apart from what the levels below do.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_graphics_engine.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WIllustratorEngineT : public WGraphicsEngineT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_ILLUSTRATOR_ENGINE_OPERATIONS)
};

typedef WIllustratorEngineT<IIllustratorEngine> WIllustratorEngine;

}  // namespace zor
