/*
 * Builds a client connection in layers: the checked TCP socket, TLS over it, then the carrier
 * returned by the level's carry step, to which the core transport is bound. One counted reference
 * moves up through these steps, and the step that fails releases it, so the caller gets a plain
 * false with nothing to clean up.
 */
#include "lib_modules/zor_lib_openssl/transport/openssl_client_transport.h"

#include "zor_common/base/log.h"
#include "zor_common/transport/ws_socket.h"

namespace zor {

Socket* OpenSSLClientTransportLevel::carry(SSLClientSocket* p_tlsSocket, const TCPClientSocket*) {
  return p_tlsSocket;
}

Socket* OpenSSLWSClientTransportLevel::carry(SSLClientSocket* p_tlsSocket, const TCPClientSocket* p_tcpSocket) {
  // Host and port for the upgrade request come from the TCP socket. A failure releases the TLS
  // reference here because this step already owns it.
  if (!WSSocket::clientHandshake(p_tlsSocket, p_tcpSocket->getHost(), p_tcpSocket->getPort(), String("/transport"))) {
    ZOR_LOG_WARN("Unable to establish WebSocket upgrade over TLS");
    p_tlsSocket->release();
    return nullptr;
  }
  // The TLS socket's reference passes to the WebSocket, which releases it when it closes.
  return new WSSocket(p_tlsSocket, TRUE, TRUE);
}

template <typename Level>
bool_t OpenSSLClientTransportT<Level>::initializeSecure(Socket* p_socket,
                                                        const List<String>* p_selfSignedCertificateLocations,
                                                        const List<String>* p_caBundleLocations,
                                                        bool_t p_useDefaultVerifyPaths,
                                                        TrustCallback_FUNC p_trustCallback, void* p_userData) {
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
  if (!tlsSocket->connect()) {
    ZOR_LOG_WARN("Unable to connect ssl socket");
    tlsSocket->release();
    return FALSE;
  }
  // carry consumes the TLS reference on success and failure alike, so tlsSocket must not be
  // released after this call.
  Socket* carrier = Level::carry(tlsSocket, tcpSocket);
  if (carrier == nullptr) {
    return FALSE;
  }
  // The qualified name picks the wrapper's version; a plain virtual call would come back to this
  // override and recurse.
  const bool_t bound =
      this->WClientTransport::initializeSecure(carrier, p_selfSignedCertificateLocations, p_caBundleLocations,
                                               p_useDefaultVerifyPaths, p_trustCallback, p_userData);
  carrier->release();
  return bound;
}

// The method body is visible to no other source file, so a further level has to be instantiated
// here too.
template class OpenSSLClientTransportT<OpenSSLClientTransportLevel>;
template class OpenSSLClientTransportT<OpenSSLWSClientTransportLevel>;

}  // namespace zor
