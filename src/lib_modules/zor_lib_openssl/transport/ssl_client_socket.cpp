/*
 * Runs the client side of TLS over a TCP socket and decides whether the server's certificate is
 * accepted. The constructor prepares the context, trust anchors, connection and expected host, and
 * records the outcome in m_ready; connect() then starts the session if that succeeded. During the
 * handshake OpenSSL calls verifyCallback, which finds its way back to this object through the
 * connection and passes failed checks to the trust callback.
 */
#include "lib_modules/zor_lib_openssl/transport/ssl_client_socket.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <cstdio>

#include "zor_common/base/log.h"
#include "zor_common/text/text_escaping.h"
#include "lib_modules/zor_lib_openssl/transport/certificate_details.h"

namespace zor {

namespace {

// Tells a numeric IPv4 or IPv6 address from a host name: "localhost" parses as neither and gives
// false. The buffer has the size of the larger IPv6 form and its content is not used.
bool_t isAddressText(const char* p_host) {
  unsigned char address[sizeof(in6_addr)];
  return inet_pton(AF_INET, p_host, address) == 1 || inet_pton(AF_INET6, p_host, address) == 1;
}

}  // namespace

SSLClientSocket::SSLClientSocket(TCPClientSocket* p_prev, const List<String>* p_selfSignedCertificateLocations,
                                 const List<String>* p_caBundleLocations, bool_t p_useDefaultVerifyPaths,
                                 TrustCallback_FUNC p_trustCallback, void* p_userData)
    : TlsSocketT<TCPClientSocket>(p_prev, String(), static_cast<uint16_t>(0)),
      m_trustCallback(p_trustCallback),
      m_userData(p_userData),
      m_ready(FALSE) {
  // A constructor cannot return a failure, so the result is kept for connect() to act on.
  m_ready = prepare(p_selfSignedCertificateLocations, p_caBundleLocations, p_useDefaultVerifyPaths);
}

SSLClientSocket::~SSLClientSocket() {}

bool_t SSLClientSocket::prepare(const List<String>* p_selfSignedCertificateLocations,
                                const List<String>* p_caBundleLocations, bool_t p_useDefaultVerifyPaths) {
  if (!m_tls.createContext(TLS_client_method())) {
    return FALSE;
  }
  // Self-signed certificates and CA bundles become anchors of the same store; only their
  // warnings differ.
  loadTrustFiles(p_selfSignedCertificateLocations, "Unable to load self-signed cert location:%s");
  loadTrustFiles(p_caBundleLocations, "Unable to load ca-bundle location:%s");
  // Failure here is a warning and not the end: certificates loaded above still count, and the
  // trust callback can still decide.
  if (p_useDefaultVerifyPaths && SSL_CTX_set_default_verify_paths(m_tls.getContext()) != 1) {
    ERR_print_errors_fp(stderr);
    ZOR_LOG_WARN("Unable to set default verify paths");
  }
  // With SSL_VERIFY_PEER a client handshake fails when the callback returns 0. This must precede
  // createConnection, because a connection takes its verify mode and callback from the context
  // when it is created.
  SSL_CTX_set_verify(m_tls.getContext(), SSL_VERIFY_PEER, &SSLClientSocket::verifyCallback);
  if (!m_tls.createConnection(m_prev->getSocket())) {
    return FALSE;
  }
  // The certificate check finds this socket through the connection it runs for.
  if (SSL_set_app_data(m_tls.getConnection(), this) != 1) {
    ZOR_LOG_WARN("Unable to attach the socket to its ssl connection");
    return FALSE;
  }
  return requireHostName();
}

void SSLClientSocket::loadTrustFiles(const List<String>* p_locations, const char* p_failureFormat) {
  if (p_locations == nullptr) {
    return;
  }
  for (auto it = p_locations->beginConst(); it != p_locations->endConst(); ++it) {
    String location(*it);
    location.setCoherentPathSlashes();
    // A file that fails to load is logged and skipped, and the remaining ones are still tried. The
    // null argument means that no directory of certificates is searched.
    if (SSL_CTX_load_verify_locations(m_tls.getContext(), location.getData(), nullptr) != 1) {
      // Printing also empties OpenSSL's error queue, so stale entries cannot be mistaken for the
      // result of a later TLS call.
      ERR_print_errors_fp(stderr);
      ZOR_LOG_WITH_PASSED_FORMAT(LogLevelEnum::WARN, FALSE, p_failureFormat, location.getData());
    }
  }
}

bool_t SSLClientSocket::requireHostName() {
  const String& host = m_prev->getHost();
  if (host.getLength() == 0) {
    return TRUE;
  }
  SSL* connection = m_tls.getConnection();
  // An address is matched against the certificate's IP entries and a name against its DNS names,
  // hence the two calls. They merely record the expectation; a mismatch shows up during the
  // handshake as a failed check in verifyCallback.
  const int set = isAddressText(host.getData())
                      ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(connection), host.getData())
                      : SSL_set1_host(connection, host.getData());
  if (set != 1) {
    ERR_print_errors_fp(stderr);
    ZOR_LOG_WARN("Unable to require the host name %s of the server certificate", zor_escapeLogText(host).getData());
    return FALSE;
  }
  return TRUE;
}

bool_t SSLClientSocket::connect() {
  // Not ready means that the context, the connection, its link to this object or the host
  // requirement failed. A trust file that did not load does not count.
  if (!m_ready) {
    ZOR_LOG_WARN("Unable to connect a TLS connection that could not be set up");
    return FALSE;
  }
  // No deadline over the whole handshake here: the trust callback inside it may be a person
  // reading the certificate's details.
  return startSession(FALSE, 0);
}

// OpenSSL calls this for passed and failed checks alike; 1 continues and 0 ends the handshake. A
// certificate that is both expired and issued for another host fails two checks, so the trust
// callback can be asked twice in one handshake.
int SSLClientSocket::verifyCallback(int p_preverifyOk, X509_STORE_CTX* p_context) {
  if (p_preverifyOk != 0) {
    return 1;
  }
  X509* certificate = X509_STORE_CTX_get_current_cert(p_context);
  // Zero-filled so that the log shows an empty subject when there is no certificate; a longer
  // subject is cut to fit.
  char subject[256] = {};
  if (certificate != nullptr) {
    X509_NAME_oneline(X509_get_subject_name(certificate), subject, sizeof(subject));
  }
  String details;
  getCertificateDetails(certificate, details);
  ZOR_LOG_INFO("Certificate verification failed for %s", subject);
  // Which check refused it (expired, not yet valid, host name, issuer), in the library's words.
  const int error = X509_STORE_CTX_get_error(p_context);
  ZOR_LOG_INFO("Certificate check failed at depth %d: %s (%d)", X509_STORE_CTX_get_error_depth(p_context),
               X509_verify_cert_error_string(error), error);
  ZOR_LOG_DEBUG("%s", zor_escapeLogText(details).getData());
  ZOR_LOG_INFO("Query for manual trust");
  // The callback is static and receives no object, so it goes from the store context to the
  // connection and from there to the socket attached in prepare().
  SSL* connection =
      static_cast<SSL*>(X509_STORE_CTX_get_ex_data(p_context, SSL_get_ex_data_X509_STORE_CTX_idx()));
  SSLClientSocket* clientSocket =
      connection != nullptr ? static_cast<SSLClientSocket*>(SSL_get_app_data(connection)) : nullptr;
  if (clientSocket == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "clientSocket != NULL");
  }
  // With nobody to ask, the library's refusal stands.
  if (clientSocket->m_trustCallback == nullptr) {
    return 0;
  }
  // The fingerprint belongs to the certificate that failed, which at a depth above 0 is an issuer
  // and not the server's own. The handshake waits until the trust callback returns.
  const String fingerprint = getCertificateFingerprint(certificate, EVP_sha256());
  return clientSocket->m_trustCallback(fingerprint, details, clientSocket->m_userData) ? 1 : 0;
}

}  // namespace zor
