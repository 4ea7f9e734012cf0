// The wrapper level of ICompositorEngine, the canvas layout engine: each operation of its list
// forwards to the inner object with the same arguments and returns its result unchanged, checking
// nothing. WCompositorEngineT<I, B> is that level for a class handed out as I that wraps a B;
// WCompositorEngine wraps and is handed out as ICompositorEngine itself. The inner object is the
// engine module's CompositorEngine, created by its class GUID and the empty template type name.
//
// Its level services are init_This and release_This, run on the inner object's companion.
#pragma once

#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WCompositorEngineT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_COMPOSITOR_ENGINE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getCompositorEngineReserved)
};

typedef WCompositorEngineT<ICompositorEngine> WCompositorEngine;

}  // namespace zor
