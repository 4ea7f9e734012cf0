// The client ends of a TLS-over-TCP connection, created by the class names
// "OpenSSLClientTransport" and "OpenSSLWSClientTransport": the secure set-up runs the TLS handshake
// over a connected TCP client socket, trusting the server through the given certificate files, CA
// bundles, the system store and the trust callback, then binds the core datagram transport to what
// carries the datagrams: the TLS socket itself, or for the secure WebSocket transport a WebSocket
// upgraded at "/transport" over it, whose every frame it masks. Every other transport operation
// reaches the core transport unchanged.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids_lib_openssl.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/socket.h"
#include "zor_common/transport/tcp_client_socket.h"
#include "zor_common/wrappers/w_client_transport.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_core/object/object_level.h"
#include "lib_modules/zor_lib_openssl/transport/ssl_client_socket.h"

namespace zor {

// Each carrier takes over the reference of a connected p_tlsSocket and returns the socket the
// datagrams travel on, with one reference for the caller, or null with the reason logged.
struct OpenSSLClientTransportLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OpenSSLClientTransport", ZOR_OPENSSL_CLIENT_TRANSPORT_CLASS_GUID)

  static Socket* carry(SSLClientSocket* p_tlsSocket, const TCPClientSocket* p_tcpSocket);
};

struct OpenSSLWSClientTransportLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OpenSSLWSClientTransport", ZOR_OPENSSL_WS_CLIENT_TRANSPORT_CLASS_GUID)

  static Socket* carry(SSLClientSocket* p_tlsSocket, const TCPClientSocket* p_tcpSocket);
};

template <typename Level>
class OpenSSLClientTransportT : public WrapperLevelT<OpenSSLClientTransportT<Level>, WClientTransport, Level> {
 public:
  // p_socket must be a connected TCP client socket. A failed handshake or upgrade returns false
  // with the reason logged and leaves the transport unbound; the caller keeps its reference to
  // the socket.
  bool_t initializeSecure(Socket* p_socket, const List<String>* p_selfSignedCertificateLocations,
                          const List<String>* p_caBundleLocations, bool_t p_useDefaultVerifyPaths,
                          TrustCallback_FUNC p_trustCallback, void* p_userData) override;
};

// Compiled once, in the TLS module.
extern template class OpenSSLClientTransportT<OpenSSLClientTransportLevel>;
extern template class OpenSSLClientTransportT<OpenSSLWSClientTransportLevel>;

typedef OpenSSLClientTransportT<OpenSSLClientTransportLevel> OpenSSLClientTransport;
typedef OpenSSLClientTransportT<OpenSSLWSClientTransportLevel> OpenSSLWSClientTransport;

}  // namespace zor
