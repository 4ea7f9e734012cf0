// The wrapper level of IClientTransport, for the TLS client transport of another module: each own
// operation forwards to the inner object with the same arguments and returns its result unchanged.
// WClientTransportT<I, B> is that level for a class handed out as I that wraps a B;
// WClientTransport wraps and is handed out as IClientTransport.
//
// Its level services run on the inner object's companion for ClientTransport: init_This and
// release_This act on that level only, the copy form on every level of the inner object up to it,
// base level first.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/wrappers/w_transport.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WClientTransportT : public WTransportT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_CLIENT_TRANSPORT_OPERATIONS)

  ZOR_WRAPPER_LEVEL_COPY_SERVICES(WClientTransportT, getClientTransportReserved)
};

typedef WClientTransportT<IClientTransport> WClientTransport;

}  // namespace zor
