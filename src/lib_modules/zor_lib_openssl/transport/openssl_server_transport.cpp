#include "lib_modules/zor_lib_openssl/transport/openssl_server_transport.h"

#include "zor_common/base/log.h"
#include "zor_common/transport/tcp_socket.h"
#include "lib_modules/zor_lib_openssl/transport/ssl_socket.h"

namespace zor {

OpenSSLServerTransport::OpenSSLServerTransport() : m_handshakeDeadline(TLS_HANDSHAKE_DEADLINE_MS) {}

void OpenSSLServerTransport::copyUnsafe(const IObject* p_src) {
  const OpenSSLServerTransport* source = dynamic_cast<const OpenSSLServerTransport*>(p_src);
  if (source == this) {
    return;
  }
  OpenSSLWrapperLevelT::copyUnsafe(p_src);
  m_handshakeDeadline = source->m_handshakeDeadline;
}

void OpenSSLServerTransport::clear() {
  OpenSSLWrapperLevelT::clear();
  m_handshakeDeadline = TLS_HANDSHAKE_DEADLINE_MS;
}

void OpenSSLServerTransport::setHandshakeDeadline(uint32_t p_milliseconds) {
  m_handshakeDeadline = p_milliseconds == 0 ? TLS_HANDSHAKE_DEADLINE_MS : p_milliseconds;
}

bool_t OpenSSLServerTransport::initializeSecure(Socket* p_socket, const String& p_certificateFile,
                                                const String& p_keyFile) {
  if (p_socket == nullptr) {
    ZOR_LOG_WARN("Cannot initialize with NULL socket");
    return FALSE;
  }
  TCPSocket* tcpSocket = dynamic_cast<TCPSocket*>(p_socket);
  if (tcpSocket == nullptr) {
    ZOR_LOG_WARN("Cannot initialize with a socket that is not a TCP socket");
    return FALSE;
  }
  String certificateFile(p_certificateFile);
  certificateFile.setCoherentPathSlashes();
  String keyFile(p_keyFile);
  keyFile.setCoherentPathSlashes();
  SSLSocket* tlsSocket = new SSLSocket(tcpSocket, certificateFile, keyFile);
  if (!tlsSocket->isReady()) {
    ZOR_LOG_WARN("Unable to initialize the TLS server with certificate %s and key %s", certificateFile.getData(),
                 keyFile.getData());
    tlsSocket->release();
    return FALSE;
  }
  tlsSocket->setHandshakeDeadline(m_handshakeDeadline);
  if (!tlsSocket->accept()) {
    ZOR_LOG_WARN("Unable to accept ssl socket");
    tlsSocket->release();
    return FALSE;
  }
  const bool_t bound = WServerTransport::initializeSecure(tlsSocket, String(), String());
  tlsSocket->release();
  return bound;
}

}  // namespace zor
