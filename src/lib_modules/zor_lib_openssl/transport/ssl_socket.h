// The server end of a TLS connection over an accepted TCP socket: it presents the server's
// certificate and key, and after the handshake in accept runs every TLS write on a send worker of
// its own while its callers read the connection themselves.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/tcp_socket.h"
#include "lib_modules/zor_lib_openssl/transport/tls_socket_t.h"

namespace zor {

class SSLSocket : public TlsSocketT<TCPSocket> {
 public:
  // Retains p_prev (null is a failed assertion) and loads the certificate and key files in PEM
  // form. A file that is missing or unreadable, or a key that is not the certificate's, is logged at ERROR and
  // leaves the socket unready (see isReady).
  SSLSocket(TCPSocket* p_prev, const String& p_certificateFile, const String& p_keyFile);
  ~SSLSocket() override;

  // True once the context holds the certificate and key and the connection object exists.
  bool_t isReady() const { return m_ready; }
  // The TLS handshake over the wrapped socket, then the send worker starts. False with a WARN line.
  virtual bool_t accept();

 private:
  bool_t prepare(const String& p_certificateFile, const String& p_keyFile);

  bool_t m_ready;
};

}  // namespace zor
