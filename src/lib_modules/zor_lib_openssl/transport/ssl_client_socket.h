// The client end of a TLS connection over a connected TCP client socket. It trusts the server's
// certificate through the listed self-signed certificate files, the listed CA bundles and, when
// asked, the system's default store, with the certificate's name checked against the host the
// TCP socket was made for; a certificate none of them vouches for goes to the trust callback with
// its fingerprint and a readable description. After the handshake in connect it runs every TLS
// write on a send worker of its own while its callers read the connection themselves.
#pragma once

#include <openssl/x509.h>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/transport/tcp_client_socket.h"
#include "lib_modules/zor_lib_openssl/transport/tls_socket_t.h"

namespace zor {

class SSLClientSocket : public TlsSocketT<TCPClientSocket> {
 public:
  // Retains p_prev (null is a failed assertion); either list may be null. A trust file that cannot
  // be loaded only warns. A context or connection that cannot be made leaves the socket unready.
  SSLClientSocket(TCPClientSocket* p_prev, const List<String>* p_selfSignedCertificateLocations,
                  const List<String>* p_caBundleLocations, bool_t p_useDefaultVerifyPaths,
                  TrustCallback_FUNC p_trustCallback, void* p_userData);
  ~SSLClientSocket() override;

  bool_t isReady() const { return m_ready; }
  // The TLS handshake over the wrapped socket, then the send worker starts. False with a WARN line.
  [[nodiscard]] bool_t connect() override;

  // The certificate check installed on the context: what the library accepted stays accepted;
  // a failing certificate goes to the trust callback, and without one it is refused.
  static int verifyCallback(int p_preverifyOk, X509_STORE_CTX* p_context);

 private:
  [[nodiscard]] bool_t prepare(const List<String>* p_selfSignedCertificateLocations,
                               const List<String>* p_caBundleLocations, bool_t p_useDefaultVerifyPaths);
  // Loads each file of p_locations as trusted certificates; a failure logs p_failureFormat.
  void loadTrustFiles(const List<String>* p_locations, const char* p_failureFormat)
      __attribute__((format(printf, 3, 0)));
  // The server certificate must name the wrapped socket's host (a DNS name or an address).
  [[nodiscard]] bool_t requireHostName();

  TrustCallback_FUNC m_trustCallback;
  void* m_userData;
  bool_t m_ready;
};

}  // namespace zor
