// The server end of a TLS connection over an accepted TCP socket: it presents the server's
// certificate and key, and after the handshake in accept runs every TLS write on a send worker of
// its own while its callers read the connection themselves.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/tcp_socket.h"
#include "lib_modules/zor_lib_openssl/transport/tls_socket_t.h"

namespace zor {

// How long a client has for the whole TLS handshake, as for its HTTPS request header: one that
// trickles its bytes would otherwise hold the connection and its thread for good.
constexpr uint32_t TLS_HANDSHAKE_DEADLINE_MS = 10000;

class SSLSocket : public TlsSocketT<TCPSocket> {
 public:
  // Retains p_prev (null is a failed assertion) and loads the certificate and key files in PEM
  // form. A file that is missing or unreadable, or a key that is not the certificate's, is logged at ERROR and
  // leaves the socket unready (see isReady).
  SSLSocket(TCPSocket* p_prev, const String& p_certificateFile, const String& p_keyFile);
  ~SSLSocket() override;

  // True once the context holds the certificate and key and the connection object exists.
  bool_t isReady() const { return m_ready; }
  // The TLS handshake over the wrapped socket, then the send worker starts. False with a WARN line,
  // also when the handshake has not ended within the handshake deadline.
  [[nodiscard]] virtual bool_t accept();
  // The bound of the whole handshake in accept, TLS_HANDSHAKE_DEADLINE_MS unless set; 0 is refused.
  [[nodiscard]] bool_t setHandshakeDeadline(uint32_t p_milliseconds);
  uint32_t getHandshakeDeadline() const { return m_handshakeDeadline; }

 private:
  [[nodiscard]] bool_t prepare(const String& p_certificateFile, const String& p_keyFile);

  bool_t m_ready;
  uint32_t m_handshakeDeadline;
};

}  // namespace zor
