// The TLS transports over loopback: a client created by class name reaches a server created by
// class name, trusting it through a listed self-signed file, a CA bundle, the system store or the
// trust callback, and refusing it otherwise; messages then cross unchanged in both directions. The
// callback receives the certificate's fingerprint and its details, byte for byte as the openssl
// command reads the same certificate. A refused certificate's log names the check that failed.
#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>
#include <stdlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "zor_common/containers/list.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/transport.h"
#include "zor_lib_openssl/tls_test_support.h"
#include "lib_modules/zor_lib_openssl/transport/certificate_details.h"

namespace zor_tls_transport_test {

using zor::bool_t;
using zor::String;
using zor_tls_test::Certificates;
using zor_tls_test::captureStdout;
using zor_tls_test::contains;
using zor_tls_test::run;

// What the trust callback was asked, and what it answers.
struct Asked {
  bool m_answer = false;
  // Counts how often the trust callback ran during one handshake. The two strings below are
  // overwritten on each call, so they hold what the last call was given.
  int m_calls = 0;
  std::string m_fingerprint;
  std::string m_details;
};

// The client transport hands back p_userData unchanged, so the last argument of initializeSecure
// must be an Asked that outlives the handshake. The texts are copied into std::string, which keeps
// them readable after the call that delivered them has returned.
bool_t recordAndAnswer(const String& p_fingerprint, const String& p_details, void* p_userData) {
  Asked* asked = static_cast<Asked*>(p_userData);
  ++asked->m_calls;
  asked->m_fingerprint = p_fingerprint.getData();
  asked->m_details = p_details.getData();
  return asked->m_answer ? TRUE : FALSE;
}

// How the client is told to trust, and what the server presents.
struct TrustCase {
  const char* m_name;
  // Base name of the server's files: "self" stands for self.crt and self.key, which must already
  // exist in the certificate directory.
  const char* m_serverName;
  const char* m_host;
  // A null file name here or in m_caBundle makes the client receive a null list, not an empty one.
  const char* m_selfSigned;
  const char* m_caBundle;
  bool m_defaultStore;
  bool m_withCallback;
  bool m_callbackAnswer;
  bool m_connected;
  // Zero is checked exactly; any other value is a lower bound, so 1 means the callback was asked
  // at least once.
  int m_callbackCalls;
};

// The test framework builds a new fixture for each test, so each one gets its own certificate
// directory, and a file that one test adds cannot reach another.
class TlsTransportTest : public zor_tls_test::TlsModuleTest {
 protected:
  template <typename I>
  static I* create(const char* p_className) {
    // The cast gives null when the created object does not implement I, and callers check for
    // that. The caller owns the result and ends it with release().
    return dynamic_cast<I*>(zor_createObjectFromName(String(p_className)));
  }

  // Connects a client and a server transport over a new loopback pair; both are null unless the
  // handshake succeeded on both ends. The log of the attempt goes to p_log.
  void connect(const TrustCase& p_case, Asked& p_asked, zor::IServerTransport*& p_server,
               zor::IClientTransport*& p_client, std::string& p_log) {
    // The pair ends with this method while the tests go on using the transports, so a connected
    // transport has to keep its socket alive by itself.
    zor_socket_test::TcpPair pair = zor_socket_test::TcpPair::open(p_case.m_host);
    p_server = create<zor::IServerTransport>("OpenSSLServerTransport");
    p_client = create<zor::IClientTransport>("OpenSSLClientTransport");
    // A failed ASSERT returns from connect alone and not from the test that called it, and it
    // needs a void function. That is why the results travel through reference parameters.
    ASSERT_NE(p_server, nullptr);
    ASSERT_NE(p_client, nullptr);
    zor::List<String> selfSigned;
    zor::List<String> caBundles;
    if (p_case.m_selfSigned != nullptr) {
      selfSigned.pushBack(m_certificates.file(p_case.m_selfSigned));
    }
    if (p_case.m_caBundle != nullptr) {
      caBundles.pushBack(m_certificates.file(p_case.m_caBundle));
    }
    const std::string serverName = p_case.m_serverName;
    // The answer has to be in place before the handshake starts, because the callback reads it
    // while the client is still connecting.
    p_asked.m_answer = p_case.m_callbackAnswer;
    std::pair<bool, bool> results;
    // The module logs to standard output, and handshakeBoth joins the server thread before it
    // returns. The capture therefore holds the complete lines of both ends, whichever finished
    // first.
    p_log = captureStdout([&] {
      results = zor_tls_test::handshakeBoth(
          [&] {
            return p_server->initializeSecure(pair.accepted.get(), m_certificates.file(serverName + ".crt"),
                                              m_certificates.file(serverName + ".key")) == TRUE;
          },
          [&] {
            // The callback pointer decides whether anyone is asked; &p_asked is passed in either
            // case and stays untouched when there is no callback.
            return p_client->initializeSecure(pair.client.get(), p_case.m_selfSigned ? &selfSigned : nullptr,
                                              p_case.m_caBundle ? &caBundles : nullptr,
                                              p_case.m_defaultStore ? TRUE : FALSE,
                                              p_case.m_withCallback ? &recordAndAnswer : nullptr, &p_asked) == TRUE;
          });
    });
    // A refusal must be noticed by both ends: if just one reports success, the EXPECT fails with
    // the log. Both transports are released either way, and the nulls tell the caller that nothing
    // is left to release.
    if (!results.first || !results.second) {
      EXPECT_EQ(results.first, results.second) << p_log;
      p_server->release();
      p_client->release();
      p_server = nullptr;
      p_client = nullptr;
    }
  }

  Certificates m_certificates;
};

TEST_F(TlsTransportTest, TheClientTrustsTheServerOnlyThroughItsAnchorsOrTheCallback) {
  // Several rows that must connect also carry a callback that would say no. The "CA bundle" row,
  // for example, has m_withCallback true, m_callbackAnswer false and zero calls expected, which
  // proves that a matching anchor settles the matter before the callback is consulted.
  const TrustCase cases[] = {
      {"listed self-signed file", "self", "127.0.0.1", "self.crt", nullptr, false, true, false, true, 0},
      {"CA bundle", "server", "127.0.0.1", nullptr, "ca.crt", false, true, false, true, 0},
      {"CA bundle by host name", "server", "localhost", nullptr, "ca.crt", false, false, false, true, 0},
      {"system store", "server", "127.0.0.1", nullptr, nullptr, true, true, false, true, 0},
      {"callback says yes", "server", "127.0.0.1", nullptr, nullptr, false, true, true, true, 1},
      {"callback says no", "server", "127.0.0.1", nullptr, nullptr, false, true, false, false, 1},
      {"no anchor, no callback", "self", "127.0.0.1", nullptr, nullptr, false, false, false, false, 0},
      {"CA bundle, other host", "elsewhere", "127.0.0.1", nullptr, "ca.crt", false, false, false, false, 0},
      {"missing trust file", "server", "127.0.0.1", "absent.crt", nullptr, false, false, false, false, 0},
  };
  // The system store of this process is the test CA alone.
  setenv("SSL_CERT_FILE", m_certificates.path("ca.crt").c_str(), 1);
  // No such directory is created, so the certificates installed on the machine cannot add trust
  // through the directory lookup. The last argument, 1, replaces a value already set in the
  // environment.
  setenv("SSL_CERT_DIR", m_certificates.path("no-directory").c_str(), 1);
  for (const TrustCase& c : cases) {
    Asked asked;
    zor::IServerTransport* server = nullptr;
    zor::IClientTransport* client = nullptr;
    std::string log;
    connect(c, asked, server, client, log);
    EXPECT_EQ(client != nullptr, c.m_connected) << c.m_name << "\n" << log;
    EXPECT_GE(asked.m_calls, c.m_callbackCalls) << c.m_name;
    if (c.m_callbackCalls == 0) {
      EXPECT_EQ(asked.m_calls, 0) << c.m_name;
    }
    if (!c.m_connected) {
      EXPECT_TRUE(contains(log, "Unable to connect ssl socket")) << c.m_name << "\n" << log;
      EXPECT_TRUE(contains(log, "Unable to establish TLS/SSL connection, the handshake was not successful")) << log;
    }
    // Among the cases, just "missing trust file" gets here: absent.crt does not exist, so the load
    // itself must be reported and the handshake must still fail.
    if (c.m_selfSigned != nullptr && !c.m_connected) {
      EXPECT_TRUE(contains(log, "Unable to load self-signed cert location:")) << log;
    }
    // connect sets both pointers to null together, so a client that is left implies a server that
    // is left.
    if (client != nullptr) {
      client->release();
      server->release();
    }
  }
  // The environment belongs to the whole process. Left set, these variables would point later
  // tests at a directory that is removed with this fixture.
  unsetenv("SSL_CERT_FILE");
  unsetenv("SSL_CERT_DIR");
}

// The value after the first "=" of the openssl command's answer, without its line feed.
std::string valueOf(const std::string& p_line) {
  // For "notBefore=Jan 1 00:00:00 2030 GMT" this gives the text from "Jan" on. Any later "=" stays
  // in the value, and a line without one gives an empty string.
  const size_t equals = p_line.find('=');
  std::string value = equals == std::string::npos ? std::string() : p_line.substr(equals + 1);
  while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) {
    value.pop_back();
  }
  return value;
}

TEST_F(TlsTransportTest, TheCallbackGetsTheFingerprintAndTheDetailsOfTheCertificate) {
  const std::string x509 = "openssl x509 -noout -in " + m_certificates.path("self.crt");
  const std::string sha256 = valueOf(run(x509 + " -fingerprint -sha256"));
  const std::string sha1 = valueOf(run(x509 + " -fingerprint -sha1"));
  const std::string from = valueOf(run(x509 + " -startdate"));
  const std::string to = valueOf(run(x509 + " -enddate"));
  // The certificate has no ST, so its line is expected with an empty value and the trailing space
  // kept. The same block serves subject and issuer, which are equal in a self-signed certificate.
  const std::string names = "Common Name (CN): localhost\nOrganization (O): Zor Test\nCountry (C): DE\n"
                            "State (ST): \nLocality (L): Berlin\n";
  const std::string expected = "\n===== Certificate Overview =====\nSHA-256 Fingerprint: " + sha256 +
                               "\nSHA-1   Fingerprint: " + sha1 + "\nValidity:\n  From: " + from + "\n  To:   " + to +
                               "\n\n===== Subject =====\n" + names +
                               "Alternative Names (SAN): localhost, zor.test\n\n===== Issuer =====\n" + names +
                               "\n===== Details =====\nSerial: 1A:2B:3C:4D:5E\n"
                               "Public key algorithm: RSA with 2048 bits\n"
                               "Signature algorithm: sha256WithRSAEncryption\n===============================\n";
  // SHA-256 gives 32 bytes, written as 64 hex digits with 31 colons between them, 95 characters in
  // all. This stops the test early if the openssl command answered nothing usable, since the
  // comparisons below rest on it.
  ASSERT_EQ(sha256.size(), 95u) << sha256;

  // No anchor is given, so the connection depends on the callback saying yes, which makes sure it
  // is asked and its arguments are recorded.
  const TrustCase trusted = {"callback", "self", "127.0.0.1", nullptr, nullptr, false, true, true, true, 1};
  Asked asked;
  zor::IServerTransport* server = nullptr;
  zor::IClientTransport* client = nullptr;
  std::string log;
  connect(trusted, asked, server, client, log);
  ASSERT_NE(client, nullptr) << log;
  EXPECT_EQ(asked.m_fingerprint, sha256);
  EXPECT_EQ(asked.m_details, expected);
  // The failed verification is logged even though the callback then accepts the certificate and
  // the connection succeeds.
  EXPECT_TRUE(contains(log, "Certificate verification failed for /CN=localhost/O=Zor Test/C=DE/L=Berlin")) << log;
  EXPECT_TRUE(contains(log, "Query for manual trust")) << log;

  // Messages cross unchanged both ways over the trusted connection, a large one in many records:
  // the server's peer is admitted first, as a server connection admits a viewer that authenticated.
  ASSERT_TRUE(zor_admitTransportPeer(server));
  // One MiB needs at least 64 TLS records, as a record carries at most 16384 bytes of plaintext.
  // In the pattern, i * 131 alone would repeat every 256 bytes; the shifted term changes every 512
  // bytes, so swapped neighbouring records show up.
  std::vector<unsigned char> large(1 << 20);
  for (size_t i = 0; i < large.size(); ++i) {
    large[i] = static_cast<unsigned char>((i * 131) ^ (i >> 9));
  }
  struct Direction {
    zor::ITransport* m_from;
    zor::ITransport* m_to;
  };
  for (const Direction& d : {Direction{client, server}, Direction{server, client}}) {
    // The 5 is the length of "hello". The same thread sends and then receives, so this call has to
    // return before anyone reads the message at the other end.
    ASSERT_TRUE(d.m_from->sendMessage(3, 5, "hello", large.size(), large.data(), TRUE));
    zor::DataMessage* message = nullptr;
    // receiveMessage may succeed without having a whole message yet, leaving the pointer null, so
    // it is called until one is complete. A failed receive ends the test instead of looping on.
    while (message == nullptr) {
      ASSERT_TRUE(d.m_to->receiveMessage(message));
    }
    EXPECT_EQ(message->getMessageStreamID(), 3u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(message->getBody()), message->getBodySize()), "hello");
    ASSERT_EQ(message->getPayloadSize(), large.size());
    EXPECT_EQ(memcmp(message->getPayload(), large.data(), large.size()), 0);
    message->release();
  }
  client->release();
  server->release();
}

// A certificate for localhost and 127.0.0.1 signed by the test CA, valid from p_fromSeconds to
// p_toSeconds around now, written as p_name.crt and p_name.key: the openssl command of this system
// cannot date a certificate in the past or the future.
void writeDatedCertificate(const Certificates& p_certificates, const std::string& p_name, long p_fromSeconds,
                           long p_toSeconds) {
  FILE* caFile = fopen(p_certificates.path("ca.crt").c_str(), "r");
  FILE* caKeyFile = fopen(p_certificates.path("ca.key").c_str(), "r");
  ASSERT_TRUE(caFile != nullptr && caKeyFile != nullptr);
  X509* ca = PEM_read_X509(caFile, nullptr, nullptr, nullptr);
  EVP_PKEY* caKey = PEM_read_PrivateKey(caKeyFile, nullptr, nullptr, nullptr);
  fclose(caFile);
  fclose(caKeyFile);
  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* certificate = X509_new();
  ASSERT_TRUE(ca != nullptr && caKey != nullptr && key != nullptr && certificate != nullptr);
  // The version field counts from zero, so 2 means X.509 version 3, which the alternative names
  // extension below requires.
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 77);
  // Both times are offsets in seconds from now, and a negative one lies in the past.
  X509_gmtime_adj(X509_getm_notBefore(certificate), p_fromSeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate), p_toSeconds);
  X509_set_pubkey(certificate, key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(p_name.c_str()), -1, -1, 0);
  // The issuer must equal the CA's subject, or verification could not link this certificate to
  // ca.crt.
  X509_set_issuer_name(certificate, X509_get_subject_name(ca));
  X509V3_CTX context;
  X509V3_set_ctx(&context, ca, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
  ASSERT_NE(names, nullptr);
  // X509_add_ext stores a copy, so the extension made here is still ours to free.
  X509_add_ext(certificate, names, -1);
  X509_EXTENSION_free(names);
  // Signing comes last because the signature covers all the fields set above; changing one
  // afterwards would invalidate it. The call returns the signature's size, or zero on failure.
  ASSERT_GT(X509_sign(certificate, caKey, EVP_sha256()), 0);
  FILE* out = fopen(p_certificates.path(p_name + ".crt").c_str(), "w");
  PEM_write_X509(out, certificate);
  fclose(out);
  out = fopen(p_certificates.path(p_name + ".key").c_str(), "w");
  // Without a cipher the key is written unencrypted, so the server can load it with no passphrase.
  PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
  fclose(out);
  X509_free(certificate);
  X509_free(ca);
  EVP_PKEY_free(key);
  EVP_PKEY_free(caKey);
}

// Beside the subject of a refused certificate the log names the check that refused it, as the
// library words it.
TEST_F(TlsTransportTest, ARefusedCertificateLogsWhichCheckFailed) {
  // With 86400 seconds to a day, "expired" was valid from two days ago until yesterday, and
  // "early" becomes valid tomorrow for one day. The margin of a day keeps the outcome independent
  // of how long the test runs.
  writeDatedCertificate(m_certificates, "expired", -2 * 86400, -86400);
  writeDatedCertificate(m_certificates, "early", 86400, 2 * 86400);
  // Each row breaks one thing so that a single check can be blamed: the dated certificates have
  // the right names and issuer, and "elsewhere" is in date and signed by the CA. That same
  // certificate gives error 62 when reached as localhost and 64 when reached by address.
  const struct {
    TrustCase m_trust;
    const char* m_check;
  } cases[] = {
      {{"expired", "expired", "127.0.0.1", nullptr, "ca.crt", false, false, false, false, 0},
       "certificate has expired (10)"},
      {{"not yet valid", "early", "127.0.0.1", nullptr, "ca.crt", false, false, false, false, 0},
       "certificate is not yet valid (9)"},
      {{"host name", "elsewhere", "localhost", nullptr, "ca.crt", false, false, false, false, 0},
       "hostname mismatch (62)"},
      {{"address", "elsewhere", "127.0.0.1", nullptr, "ca.crt", false, false, false, false, 0},
       "IP address mismatch (64)"},
      {{"untrusted issuer", "server", "127.0.0.1", nullptr, nullptr, false, false, false, false, 0},
       "unable to get local issuer certificate (20)"},
  };
  for (const auto& c : cases) {
    Asked asked;
    zor::IServerTransport* server = nullptr;
    zor::IClientTransport* client = nullptr;
    std::string log;
    connect(c.m_trust, asked, server, client, log);
    EXPECT_EQ(client, nullptr) << c.m_trust.m_name;
    EXPECT_TRUE(contains(log, "Certificate verification failed for /CN=")) << c.m_trust.m_name << "\n" << log;
    // Depth 0 is the server's own certificate; its issuers would count upwards from 1.
    EXPECT_TRUE(contains(log, std::string("Certificate check failed at depth 0: ") + c.m_check))
        << c.m_trust.m_name << "\n" << log;
    // Reached when a certificate was wrongly accepted: the expectation above has already failed,
    // and the transports still need releasing.
    if (client != nullptr) {
      client->release();
      server->release();
    }
  }
}

// Reads a certificate file for the details function.
X509* readCertificate(const std::string& p_path) {
  FILE* file = fopen(p_path.c_str(), "r");
  if (file == nullptr) {
    return nullptr;
  }
  X509* certificate = PEM_read_X509(file, nullptr, nullptr, nullptr);
  fclose(file);
  return certificate;
}

TEST_F(TlsTransportTest, DetailsWithoutAlternativeNamesOrCertificate) {
  X509* bare = readCertificate(m_certificates.path("bare.crt"));
  ASSERT_NE(bare, nullptr);
  // Starting from "old" shows that the details replace the former text; the check for the heading
  // at position 0 below would fail if they were appended.
  String text("old");
  zor::getCertificateDetails(bare, text);
  const std::string details = text.getData();
  // Missing alternative names drop their whole line, while a missing organization keeps its label
  // with an empty value.
  EXPECT_FALSE(contains(details, "Alternative Names")) << details;
  EXPECT_TRUE(contains(details, "===== Subject =====\nCommon Name (CN): bare\nOrganization (O): \n")) << details;
  // Searching backwards from position 0 can match just at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(details.rfind("\n===== Certificate Overview =====\n", 0), 0u) << details;
  X509_free(bare);

  // Without a certificate the output string must keep its former content, and the log line is the
  // sign that nothing was produced.
  String kept("kept");
  const std::string log = captureStdout([&] { zor::getCertificateDetails(nullptr, kept); });
  EXPECT_STREQ(kept.getData(), "kept");
  EXPECT_TRUE(contains(log, "No certificate provided")) << log;
}

}  // namespace zor_tls_transport_test
