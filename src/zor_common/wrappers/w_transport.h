// The wrapper level of ITransport, for classes of other modules that extend the core's message
// transport: each own operation forwards to the inner object with the same arguments and returns
// its result unchanged. WTransportT<I, B> is that level for a class handed out as I that wraps a B;
// WTransport wraps and is handed out as ITransport.
//
// Its level services run on the inner object's companion for Transport: init_This and release_This
// act on that level only, the copy form on every level of the inner object up to it, base level
// first. A transport is copied but never serialized.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/transport/i_transport.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WTransportT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_TRANSPORT_OPERATIONS)

  ZOR_WRAPPER_LEVEL_COPY_SERVICES(WTransportT, getTransportReserved)
};

typedef WTransportT<ITransport> WTransport;

}  // namespace zor
