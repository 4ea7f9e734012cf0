/*
 * Stacks a WebSocket on TLS on the caller's TCP socket, then binds the core transport to the top
 * of the stack. The method owns one reference to the topmost object built so far and drops it on
 * the way out, whether a step failed or the binding was tried. The order is fixed: the upgrade
 * travels through the finished TLS session.
 */
#include "lib_modules/zor_lib_openssl/transport/openssl_ws_client_transport.h"

#include "zor_common/base/log.h"
#include "zor_common/transport/tcp_client_socket.h"
#include "zor_common/transport/ws_socket.h"
#include "lib_modules/zor_lib_openssl/transport/ssl_client_socket.h"

namespace zor {

bool_t OpenSSLWSClientTransport::initializeSecure(Socket* p_socket,
                                                  const List<String>* p_selfSignedCertificateLocations,
                                                  const List<String>* p_caBundleLocations,
                                                  bool_t p_useDefaultVerifyPaths, TrustCallback_FUNC p_trustCallback,
                                                  void* p_userData) {
  if (p_socket == nullptr) {
    ZOR_LOG_WARN("Cannot initialize with NULL socket");
    return FALSE;
  }
  TCPClientSocket* tcpSocket = dynamic_cast<TCPClientSocket*>(p_socket);
  if (tcpSocket == nullptr) {
    ZOR_LOG_WARN("Cannot initialize with a socket that is not a TCP client socket");
    return FALSE;
  }
  SSLClientSocket* tlsSocket = new SSLClientSocket(tcpSocket, p_selfSignedCertificateLocations, p_caBundleLocations,
                                                   p_useDefaultVerifyPaths, p_trustCallback, p_userData);
  // A set-up that failed in the SSLClientSocket constructor also surfaces here, since connect()
  // refuses a socket that is not ready.
  if (!tlsSocket->connect()) {
    ZOR_LOG_WARN("Unable to connect ssl socket");
    tlsSocket->release();
    return FALSE;
  }
  // Until the WebSocket object exists the TLS reference still belongs to this method, so this exit
  // releases it.
  if (!WSSocket::clientHandshake(tlsSocket, tcpSocket->getHost(), tcpSocket->getPort(), String("/transport"))) {
    ZOR_LOG_WARN("Unable to establish WebSocket upgrade over TLS");
    tlsSocket->release();
    return FALSE;
  }
  // The TLS socket's reference passes to the WebSocket, which releases it when it closes.
  WSSocket* webSocket = new WSSocket(tlsSocket, TRUE, TRUE);
  // Qualified so that the wrapper's version runs; an unqualified call would recurse into this
  // override.
  const bool_t bound = WClientTransport::initializeSecure(webSocket, p_selfSignedCertificateLocations,
                                                          p_caBundleLocations, p_useDefaultVerifyPaths,
                                                          p_trustCallback, p_userData);
  webSocket->release();
  return bound;
}

}  // namespace zor
