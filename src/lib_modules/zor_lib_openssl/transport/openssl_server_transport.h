// The server ends of a TLS-over-TCP connection, created by the class names
// "OpenSSLServerTransport" and "OpenSSLWSServerTransport": the secure set-up runs the TLS handshake
// over an accepted TCP socket with the server's certificate and key, then binds the core datagram
// transport to what carries the datagrams. The TLS transport binds the TLS socket itself. The
// secure WebSocket transport reads one request first: an upgrade to WebSocket on the configured
// path becomes a datagram transport carried in binary WebSocket frames inside TLS; any other
// request is answered over HTTPS (files below a document root, or a fixed page) and the connection
// closes, so a browser can fetch its client and accept the certificate on the same port. Every
// other transport operation reaches the core transport unchanged.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/reflection/class_guids_lib_openssl.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/socket.h"
#include "zor_common/wrappers/w_server_transport.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"
#include "lib_modules/zor_lib_openssl/transport/ssl_socket.h"

namespace zor {

// What a server transport's secure WebSocket settings go back to when cleared or set empty.
inline constexpr char OPENSSL_WS_DEFAULT_PATH[] = "/transport";
inline constexpr char OPENSSL_WS_DEFAULT_RESPONSE[] =
    "<html><body><h1>ZOR WSS server</h1><p>The TLS certificate has been accepted. You can now start the browser "
    "client.</p></body></html>";
inline constexpr char OPENSSL_WS_DEFAULT_CONTENT_TYPE[] = "text/html; charset=utf-8";
inline constexpr char OPENSSL_WS_DEFAULT_DOCUMENT[] = "index.html";

// Each level's carrier takes over the reference of an accepted p_tlsSocket and returns the socket
// the datagrams travel on, with one reference for the caller, or null with the reason logged.
struct OpenSSLServerTransportLevel {
  ZOR_CLASS_IDENTITY("OpenSSLServerTransport", ZOR_OPENSSL_SERVER_TRANSPORT_CLASS_GUID)

  // The bound of the whole TLS handshake in initializeSecure.
#define ZOR_OPENSSL_SERVER_TRANSPORT_FIELDS(p_row) \
  p_row(UInt32, m_handshakeDeadline, "handshakeDeadline", ATTRIBUTE, TLS_HANDSHAKE_DEADLINE_MS)
  ZOR_RECORD_FIELDS(OpenSSLServerTransportLevel, ZOR_OPENSSL_SERVER_TRANSPORT_FIELDS)
#undef ZOR_OPENSSL_SERVER_TRANSPORT_FIELDS

  // Without a WebSocket or HTTPS answers the settings of both are ignored, as the core transport
  // ignores them.
  void setWebSocketPath(const String&) {}
  void setHttpsResponse(const String&, const String&) {}
  void setHttpsDocumentRoot(const String&, const String&) {}
  Socket* carry(SSLSocket* p_tlsSocket) const { return p_tlsSocket; }
};

struct OpenSSLWSServerTransportLevel {
  ZOR_CLASS_IDENTITY("OpenSSLWSServerTransport", ZOR_OPENSSL_WS_SERVER_TRANSPORT_CLASS_GUID)

#define ZOR_OPENSSL_WS_SERVER_TRANSPORT_FIELDS(p_row)                                                     \
  p_row(String, m_webSocketPath, "webSocketPath", ATTRIBUTE, String(OPENSSL_WS_DEFAULT_PATH))             \
  p_row(String, m_httpsResponse, "httpsResponse", ATTRIBUTE, String(OPENSSL_WS_DEFAULT_RESPONSE))         \
  p_row(String, m_httpsResponseContentType, "httpsResponseContentType", ATTRIBUTE,                         \
        String(OPENSSL_WS_DEFAULT_CONTENT_TYPE))                                                           \
  p_row(String, m_httpsDocumentRoot, "httpsDocumentRoot", ATTRIBUTE, String())                             \
  p_row(String, m_httpsDefaultDocument, "httpsDefaultDocument", ATTRIBUTE, String(OPENSSL_WS_DEFAULT_DOCUMENT)) \
  p_row(UInt32, m_handshakeDeadline, "handshakeDeadline", ATTRIBUTE, TLS_HANDSHAKE_DEADLINE_MS)
  ZOR_RECORD_FIELDS(OpenSSLWSServerTransportLevel, ZOR_OPENSSL_WS_SERVER_TRANSPORT_FIELDS)
#undef ZOR_OPENSSL_WS_SERVER_TRANSPORT_FIELDS

  // An empty path restores "/transport".
  void setWebSocketPath(const String& p_path);
  // The fixed page is kept as given, even empty; an empty content type restores
  // "text/html; charset=utf-8".
  void setHttpsResponse(const String& p_response, const String& p_contentType);
  // An empty root serves no files; an empty default document restores "index.html".
  void setHttpsDocumentRoot(const String& p_documentRoot, const String& p_defaultDocument);
  // The WebSocket over the TLS socket when the request upgrades on the path; after an HTTPS
  // request, answered, null. The request header must arrive within HTTPS_REQUEST_HEADER_DEADLINE_MS.
  Socket* carry(SSLSocket* p_tlsSocket) const;
};

template <typename Level>
class OpenSSLServerTransportT : public WrapperLevelT<OpenSSLServerTransportT<Level>, WServerTransport, Level> {
 public:
  // p_socket must be a connected TCP socket. True only when the transport was bound; false on a
  // missing, unreadable or mismatched certificate or key, a failed handshake or upgrade, or after
  // an HTTPS request was answered (the connection then closes), each logged. The transport is then
  // left unbound; the caller keeps its reference to the TCP socket.
  bool_t initializeSecure(Socket* p_socket, const String& p_certificateFile, const String& p_keyFile) override;
  void setWebSocketPath(const String& p_path) override { this->getLevel().setWebSocketPath(p_path); }
  void setHttpsResponse(const String& p_response, const String& p_contentType) override {
    this->getLevel().setHttpsResponse(p_response, p_contentType);
  }
  void setHttpsDocumentRoot(const String& p_documentRoot, const String& p_defaultDocument) override {
    this->getLevel().setHttpsDocumentRoot(p_documentRoot, p_defaultDocument);
  }
  // 0 restores TLS_HANDSHAKE_DEADLINE_MS.
  void setHandshakeDeadline(uint32_t p_milliseconds) {
    this->getLevel().m_handshakeDeadline = p_milliseconds == 0 ? TLS_HANDSHAKE_DEADLINE_MS : p_milliseconds;
  }
};

// Compiled once, in the TLS module.
extern template class OpenSSLServerTransportT<OpenSSLServerTransportLevel>;
extern template class OpenSSLServerTransportT<OpenSSLWSServerTransportLevel>;

typedef OpenSSLServerTransportT<OpenSSLServerTransportLevel> OpenSSLServerTransport;
typedef OpenSSLServerTransportT<OpenSSLWSServerTransportLevel> OpenSSLWSServerTransport;

}  // namespace zor
