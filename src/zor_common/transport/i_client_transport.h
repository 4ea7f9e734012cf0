// The interface of the client end of a message transport: the secure set-up over a connected
// socket, with the certificates and CA bundles to trust and a callback through which the caller
// decides on a certificate that none of them vouches for.
//
// The operations follow ITransport's and their order is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_transport.h"
#include "zor_common/transport/transport_reserved.h"

namespace zor {

// Asked by the secure set-up about a certificate it cannot verify; true trusts it.
typedef bool_t (*TrustCallback_FUNC)(const String& p_fingerprint, const String& p_details, void* p_userData);

#define ZOR_CLIENT_TRANSPORT_OPERATIONS(X)                                                                             \
  X(CHECKED, bool_t, initializeSecure,                                                                                 \
    (Socket* p_socket, const List<String>* p_selfSignedCertificateLocations, const List<String>* p_caBundleLocations,  \
     bool_t p_useDefaultVerifyPaths, TrustCallback_FUNC p_trustCallback, void* p_userData),                            \
    (p_socket, p_selfSignedCertificateLocations, p_caBundleLocations, p_useDefaultVerifyPaths, p_trustCallback,        \
     p_userData), )                                                                                                    \
  X(PLAIN, ClientTransportReserved*, getClientTransportReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IClientTransport, ITransport, ZOR_CLIENT_TRANSPORT_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IClientTransport, "ClientTransport", Core, CLIENT_TRANSPORT)
