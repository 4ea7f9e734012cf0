// The client end of the secure WebSocket transport, created by the class name
// "OpenSSLWSClientTransport": its secure set-up runs the TLS handshake over a connected TCP client
// socket with the same trust as the TLS client transport, upgrades the TLS connection to a
// WebSocket at "/transport", and binds the core datagram transport to that WebSocket, whose every
// frame it masks. Every other transport operation reaches the core transport unchanged.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/runtime/class_guids_lib_openssl.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/socket.h"
#include "zor_common/wrappers/w_client_transport.h"
#include "zor_core/object/object_identity.h"
#include "lib_modules/zor_lib_openssl/transport/openssl_wrapper_level_t.h"

namespace zor {

class OpenSSLWSClientTransport : public OpenSSLWrapperLevelT<OpenSSLWSClientTransport, WClientTransport> {
 public:
  ZOR_CLASS_IDENTITY("OpenSSLWSClientTransport", ZOR_OPENSSL_WS_CLIENT_TRANSPORT_CLASS_GUID)

  // p_socket must be a connected TCP client socket. A failed handshake or upgrade returns false
  // with the reason logged and leaves the transport unbound; the caller keeps its reference to
  // the socket.
  bool_t initializeSecure(Socket* p_socket, const List<String>* p_selfSignedCertificateLocations,
                          const List<String>* p_caBundleLocations, bool_t p_useDefaultVerifyPaths,
                          TrustCallback_FUNC p_trustCallback, void* p_userData) override;
};

}  // namespace zor
