// The server end of the secure WebSocket transport, created by the class name
// "OpenSSLWSServerTransport": on one accepted TCP connection it runs the TLS handshake and reads
// one request. An upgrade to WebSocket on the configured path becomes a datagram transport carried
// in binary WebSocket frames inside TLS; any other request is answered over HTTPS (files below a
// document root, or a fixed page) and the connection closes, so a browser can fetch its client
// and accept the certificate on the same port. Every other transport operation reaches the core
// transport unchanged.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/class_guids_lib_openssl.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/socket.h"
#include "zor_common/wrappers/w_server_transport.h"
#include "zor_core/object/object_identity.h"
#include "lib_modules/zor_lib_openssl/transport/openssl_wrapper_level_t.h"

namespace zor {

class OpenSSLWSServerTransport : public OpenSSLWrapperLevelT<OpenSSLWSServerTransport, WServerTransport> {
 public:
  ZOR_CLASS_IDENTITY("OpenSSLWSServerTransport", ZOR_OPENSSL_WS_SERVER_TRANSPORT_CLASS_GUID)

  OpenSSLWSServerTransport();

  // The settings are copied with the wrapper's levels, and cleared back to their defaults.
  void copyUnsafe(const IObject* p_src) override;
  void clear() override;

  // p_socket must be a connected TCP socket. True only when a WebSocket transport was set up on
  // it; false after an HTTPS request was answered (the connection then closes) or on a failure,
  // logged. The handshake must end within the handshake deadline and the request header arrive
  // within HTTPS_REQUEST_HEADER_DEADLINE_MS after it.
  bool_t initializeSecure(Socket* p_socket, const String& p_certificateFile, const String& p_keyFile) override;
  // An empty path restores "/transport".
  void setWebSocketPath(const String& p_path) override;
  // The fixed page is kept as given, even empty; an empty content type restores
  // "text/html; charset=utf-8".
  void setHttpsResponse(const String& p_response, const String& p_contentType) override;
  // An empty root serves no files; an empty default document restores "index.html".
  void setHttpsDocumentRoot(const String& p_documentRoot, const String& p_defaultDocument) override;
  // The bound of the whole TLS handshake in initializeSecure; 0 restores TLS_HANDSHAKE_DEADLINE_MS.
  void setHandshakeDeadline(uint32_t p_milliseconds);

 private:
  void resetSettings();

  String m_webSocketPath;
  String m_httpsResponse;
  String m_httpsResponseContentType;
  String m_httpsDocumentRoot;
  String m_httpsDefaultDocument;
  uint32_t m_handshakeDeadline;
};

}  // namespace zor
