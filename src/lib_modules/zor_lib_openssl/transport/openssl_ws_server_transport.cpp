/*
 * Turns one accepted TCP connection into either a WebSocket transport or a single HTTPS answer.
 * The settings kept in this object choose the upgrade path, the answer and the handshake limit,
 * and initializeSecure reads them when it runs, so they have to be set before it. It performs the
 * TLS handshake, reads one request header and branches on it. The settings live outside the
 * wrapped core object, which is why copying and clearing are extended here.
 */
#include "lib_modules/zor_lib_openssl/transport/openssl_ws_server_transport.h"

#include "zor_common/base/log.h"
#include "zor_common/transport/tcp_socket.h"
#include "zor_common/transport/ws_socket.h"
#include "lib_modules/zor_lib_openssl/https/https_request.h"
#include "lib_modules/zor_lib_openssl/https/https_static_files.h"
#include "lib_modules/zor_lib_openssl/transport/ssl_socket.h"

namespace zor {

namespace {

const char DEFAULT_WEB_SOCKET_PATH[] = "/transport";
const char DEFAULT_RESPONSE[] =
    "<html><body><h1>ZOR WSS server</h1><p>The TLS certificate has been accepted. You can now start the browser "
    "client.</p></body></html>";
const char DEFAULT_CONTENT_TYPE[] = "text/html; charset=utf-8";
const char DEFAULT_DOCUMENT[] = "index.html";

}  // namespace

// The integer deadline has no initializer of its own, so the defaults must be in place before the
// first use.
OpenSSLWSServerTransport::OpenSSLWSServerTransport() { resetSettings(); }

void OpenSSLWSServerTransport::resetSettings() {
  m_webSocketPath = DEFAULT_WEB_SOCKET_PATH;
  m_httpsResponse = DEFAULT_RESPONSE;
  m_httpsResponseContentType = DEFAULT_CONTENT_TYPE;
  m_httpsDocumentRoot = "";
  m_httpsDefaultDocument = DEFAULT_DOCUMENT;
  m_handshakeDeadline = TLS_HANDSHAKE_DEADLINE_MS;
}

void OpenSSLWSServerTransport::copyUnsafe(const IObject* p_src) {
  const OpenSSLWSServerTransport* source = dynamic_cast<const OpenSSLWSServerTransport*>(p_src);
  // Copying an object onto itself must stop here, because the clear inside the base copy would
  // wipe the very settings to be copied.
  if (source == this) {
    return;
  }
  // The base copy calls the virtual clear(), which lands in this class and resets the settings.
  // The fields are therefore assigned afterwards; assigned earlier, a copied path would fall back
  // to the default. The base clone() also comes through here, so clones carry the settings.
  OpenSSLWrapperLevelT::copyUnsafe(p_src);
  m_webSocketPath = source->m_webSocketPath;
  m_httpsResponse = source->m_httpsResponse;
  m_httpsResponseContentType = source->m_httpsResponseContentType;
  m_httpsDocumentRoot = source->m_httpsDocumentRoot;
  m_httpsDefaultDocument = source->m_httpsDefaultDocument;
  m_handshakeDeadline = source->m_handshakeDeadline;
}

void OpenSSLWSServerTransport::clear() {
  // The base clears just the inner core object, so the settings need their own reset.
  OpenSSLWrapperLevelT::clear();
  resetSettings();
}

void OpenSSLWSServerTransport::setWebSocketPath(const String& p_path) {
  m_webSocketPath = p_path.getLength() == 0 ? String(DEFAULT_WEB_SOCKET_PATH) : p_path;
}

void OpenSSLWSServerTransport::setHttpsResponse(const String& p_response, const String& p_contentType) {
  m_httpsResponse = p_response;
  m_httpsResponseContentType = p_contentType.getLength() == 0 ? String(DEFAULT_CONTENT_TYPE) : p_contentType;
}

void OpenSSLWSServerTransport::setHttpsDocumentRoot(const String& p_documentRoot, const String& p_defaultDocument) {
  m_httpsDocumentRoot = p_documentRoot;
  // Slashes are normalized once on storing, so later requests use the root as stored.
  m_httpsDocumentRoot.setCoherentPathSlashes();
  m_httpsDefaultDocument = p_defaultDocument.getLength() == 0 ? String(DEFAULT_DOCUMENT) : p_defaultDocument;
}

void OpenSSLWSServerTransport::setHandshakeDeadline(uint32_t p_milliseconds) {
  m_handshakeDeadline = p_milliseconds == 0 ? TLS_HANDSHAKE_DEADLINE_MS : p_milliseconds;
}

bool_t OpenSSLWSServerTransport::initializeSecure(Socket* p_socket, const String& p_certificateFile,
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
  // Working copies, because the slash normalization changes the string in place and the parameters
  // are const.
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
  // Has to come before accept(), which runs the handshake that this deadline bounds.
  tlsSocket->setHandshakeDeadline(m_handshakeDeadline);
  if (!tlsSocket->accept()) {
    ZOR_LOG_WARN("Unable to accept ssl socket");
    tlsSocket->release();
    return FALSE;
  }
  String header;
  // The header is taken off the TLS stream once and then handed to the upgrade test, the HTTPS
  // answer and the handshake, since bytes already read cannot be read again.
  if (!zor_httpsReadRequestHeader(tlsSocket, header, HTTPS_REQUEST_HEADER_DEADLINE_MS)) {
    tlsSocket->release();
    return FALSE;
  }
  // A request that is no upgrade on the configured path ends in FALSE even when it was answered,
  // so FALSE does not by itself mean an error. With the default path, an upgrade asking for a
  // different path takes this branch too.
  if (!WSSocket::isWebSocketUpgradeRequest(header, m_webSocketPath)) {
    const HttpsSite site{m_httpsResponse, m_httpsResponseContentType, m_httpsDocumentRoot, m_httpsDefaultDocument};
    zor_httpsAnswerRequest(tlsSocket, header, site);
    tlsSocket->release();
    return FALSE;
  }
  if (!WSSocket::serverHandshakeFromRequest(tlsSocket, m_webSocketPath, header)) {
    ZOR_LOG_WARN("Unable to accept WebSocket upgrade over TLS");
    tlsSocket->release();
    return FALSE;
  }
  // The TLS socket's reference passes to the WebSocket, which releases it when it closes.
  WSSocket* webSocket = new WSSocket(tlsSocket, TRUE, FALSE);
  // The certificate and key have already served the TLS socket below, so the core transport is
  // given none. The qualified call avoids recursing into this override.
  const bool_t bound = WServerTransport::initializeSecure(webSocket, String(), String());
  webSocket->release();
  return bound;
}

}  // namespace zor
