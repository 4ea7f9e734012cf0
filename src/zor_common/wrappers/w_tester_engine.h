// The wrapper level of ITesterEngine, the canvas hit test: each operation of its list forwards to
// the inner object with the same arguments and returns its result unchanged, checking nothing.
// WTesterEngineT<I, B> is that level for a class handed out as I that wraps a B; WTesterEngine
// wraps and is handed out as ITesterEngine itself. The inner object is the physics module's
// TesterEngine, created by its class GUID and the empty template type name.
//
// An engine level has no object services of its own: nothing of it is set up, copied or serialized
// apart from what the levels below do.
#pragma once

#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WTesterEngineT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_TESTER_ENGINE_OPERATIONS)
};

typedef WTesterEngineT<ITesterEngine> WTesterEngine;

}  // namespace zor
