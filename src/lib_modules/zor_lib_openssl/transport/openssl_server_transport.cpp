#include "lib_modules/zor_lib_openssl/transport/openssl_server_transport.h"

#include "zor_common/base/log.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/transport/tcp_socket.h"
#include "zor_common/transport/ws_socket.h"
#include "zor_core/transport/transport.h"
#include "lib_modules/zor_lib_openssl/https/https_request.h"
#include "lib_modules/zor_lib_openssl/https/https_static_files.h"

namespace zor {

void OpenSSLWSServerTransportLevel::setWebSocketPath(const String& p_path) {
  m_webSocketPath = p_path.getLength() == 0 ? String(OPENSSL_WS_DEFAULT_PATH) : p_path;
}

void OpenSSLWSServerTransportLevel::setHttpsResponse(const String& p_response, const String& p_contentType) {
  m_httpsResponse = p_response;
  m_httpsResponseContentType = p_contentType.getLength() == 0 ? String(OPENSSL_WS_DEFAULT_CONTENT_TYPE) : p_contentType;
}

void OpenSSLWSServerTransportLevel::setHttpsDocumentRoot(const String& p_documentRoot,
                                                         const String& p_defaultDocument) {
  m_httpsDocumentRoot = p_documentRoot;
  m_httpsDocumentRoot.setCoherentPathSlashes();
  m_httpsDefaultDocument = p_defaultDocument.getLength() == 0 ? String(OPENSSL_WS_DEFAULT_DOCUMENT) : p_defaultDocument;
}

Socket* OpenSSLWSServerTransportLevel::carry(SSLSocket* p_tlsSocket) const {
  String header;
  if (!zor_httpsReadRequestHeader(p_tlsSocket, header, HTTPS_REQUEST_HEADER_DEADLINE_MS)) {
    p_tlsSocket->release();
    return nullptr;
  }
  if (!WSSocket::isWebSocketUpgradeRequest(header, m_webSocketPath)) {
    const HttpsSite site{m_httpsResponse, m_httpsResponseContentType, m_httpsDocumentRoot, m_httpsDefaultDocument};
    // The connection closes after the answer, whether or not all of it went out.
    static_cast<void>(zor_httpsAnswerRequest(p_tlsSocket, header, site));
    p_tlsSocket->release();
    return nullptr;
  }
  if (!WSSocket::serverHandshakeFromRequest(p_tlsSocket, m_webSocketPath, header)) {
    ZOR_LOG_WARN("Unable to accept WebSocket upgrade over TLS");
    p_tlsSocket->release();
    return nullptr;
  }
  // The TLS socket's reference passes to the WebSocket, which releases it when it closes.
  return new WSSocket(p_tlsSocket, TRUE, FALSE);
}

template <typename Level>
bool_t OpenSSLServerTransportT<Level>::initializeSecure(Socket* p_socket, const String& p_certificateFile,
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
    ZOR_LOG_WARN("Unable to initialize the TLS server with certificate %s and key %s",
                 zor_escapeLogText(certificateFile).getData(), zor_escapeLogText(keyFile).getData());
    tlsSocket->release();
    return FALSE;
  }
  // A deadline of 0 (read from a document) is refused with its own line, and the socket keeps its
  // default, which is what 0 means here.
  static_cast<void>(tlsSocket->setHandshakeDeadline(this->getLevel().m_handshakeDeadline));
  if (!tlsSocket->accept()) {
    ZOR_LOG_WARN("Unable to accept ssl socket");
    tlsSocket->release();
    return FALSE;
  }
  // The TLS socket and a WebSocket over it have no address of their own: the refusals name the
  // peer of the accepted connection.
  const String peerName = zor_describeSocketPeer(tcpSocket);
  Socket* carrier = this->getLevel().carry(tlsSocket);
  if (carrier == nullptr) {
    return FALSE;
  }
  const bool_t bound = this->WServerTransport::initializeSecure(carrier, String(), String());
  carrier->release();
  TransportLevel* transport = bound ? zor_findTransportLevel(this) : nullptr;
  if (transport != nullptr && peerName.getLength() != 0) {
    transport->setPeerName(peerName);
  }
  return bound;
}

template class OpenSSLServerTransportT<OpenSSLServerTransportLevel>;
template class OpenSSLServerTransportT<OpenSSLWSServerTransportLevel>;

}  // namespace zor
