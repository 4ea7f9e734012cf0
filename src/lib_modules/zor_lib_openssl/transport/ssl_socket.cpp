/*
 * Sets up the server side of a TLS session in the constructor and runs it in accept. A setup
 * failure surfaces only through m_ready, which accept checks before starting the session. The
 * handshake deadline is read when accept runs, so a change made later does not affect that
 * handshake.
 */
#include "lib_modules/zor_lib_openssl/transport/ssl_socket.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <cstdio>

#include "zor_common/base/log.h"
#include "zor_common/text/text_escaping.h"

namespace zor {

SSLSocket::SSLSocket(TCPSocket* p_prev, const String& p_certificateFile, const String& p_keyFile)
    : TlsSocketT<TCPSocket>(p_prev, -1), m_ready(FALSE), m_handshakeDeadline(TLS_HANDSHAKE_DEADLINE_MS) {
  m_ready = prepare(p_certificateFile, p_keyFile);
}

SSLSocket::~SSLSocket() {}

bool_t SSLSocket::setHandshakeDeadline(uint32_t p_milliseconds) {
  // TlsConnection::handshake takes a deadline of 0 as no bound at all, so 0 is turned away and the
  // earlier value stays.
  if (p_milliseconds == 0) {
    ZOR_LOG_WARN("A handshake deadline of 0 ms is refused, keeping %u ms", m_handshakeDeadline);
    return FALSE;
  }
  m_handshakeDeadline = p_milliseconds;
  return TRUE;
}

bool_t SSLSocket::prepare(const String& p_certificateFile, const String& p_keyFile) {
  if (!m_tls.createContext(TLS_server_method())) {
    return FALSE;
  }
  SSL_CTX* context = m_tls.getContext();
  if (SSL_CTX_use_certificate_file(context, p_certificateFile.getData(), SSL_FILETYPE_PEM) != 1) {
    ERR_print_errors_fp(stderr);
    ZOR_LOG_ERROR("Unable to set certificate:%s", zor_escapeLogText(p_certificateFile).getData());
    return FALSE;
  }
  // The certificate must already be loaded: the library compares the key with it here, so a
  // mismatched pair fails at this call.
  if (SSL_CTX_use_PrivateKey_file(context, p_keyFile.getData(), SSL_FILETYPE_PEM) != 1) {
    ERR_print_errors_fp(stderr);
    ZOR_LOG_ERROR("Unable to set private key:%s", zor_escapeLogText(p_keyFile).getData());
    return FALSE;
  }
  // Comes last because the connection object takes its certificate and key from the context when
  // it is created.
  return m_tls.createConnection(m_prev->getSocket());
}

bool_t SSLSocket::accept() {
  if (!m_ready) {
    ZOR_LOG_WARN("Unable to accept a TLS connection without certificate and key");
    return FALSE;
  }
  return startSession(TRUE, m_handshakeDeadline);
}

}  // namespace zor
