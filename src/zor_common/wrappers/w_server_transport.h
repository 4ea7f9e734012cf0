// The wrapper level of IServerTransport, for the TLS server transport of another module: each own
// operation forwards to the inner object with the same arguments and returns its result unchanged.
// WServerTransportT<I, B> is that level for a class handed out as I that wraps a B;
// WServerTransport wraps and is handed out as IServerTransport.
//
// Its level services run on the inner object's companion for ServerTransport: init_This and
// release_This act on that level only, the copy form on every level of the inner object up to it,
// base level first.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_common/wrappers/w_transport.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WServerTransportT : public WTransportT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_SERVER_TRANSPORT_OPERATIONS)

  ZOR_WRAPPER_LEVEL_COPY_SERVICES(WServerTransportT, getServerTransportReserved)
};

typedef WServerTransportT<IServerTransport> WServerTransport;

}  // namespace zor
