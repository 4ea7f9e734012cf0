#include "lib_modules/zor_lib_openssl/openssl_certificates_handler.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

#include "zor_common/base/log.h"
#include "zor_common/text/text_escaping.h"

namespace zor {

namespace {

constexpr int RSA_KEY_BITS = 2048;
// A positive serial of 159 random bits with the top one set: always 20 bytes in DER, the most a
// serial may take, and never zero.
constexpr int SERIAL_BITS = 159;

struct OpenSSLObjectFree {
  void operator()(EVP_PKEY* p_object) const { EVP_PKEY_free(p_object); }
  void operator()(EVP_PKEY_CTX* p_object) const { EVP_PKEY_CTX_free(p_object); }
  void operator()(BIGNUM* p_object) const { BN_free(p_object); }
  void operator()(X509* p_object) const { X509_free(p_object); }
  void operator()(X509_EXTENSION* p_object) const { X509_EXTENSION_free(p_object); }
  void operator()(BIO* p_object) const { BIO_free(p_object); }
};

template <typename T>
using OpenSSLOwned = std::unique_ptr<T, OpenSSLObjectFree>;

// The library keeps the reasons of a failed call on the thread's error queue; one left there
// would be taken for the reason of a later, unrelated TLS call of this thread. The queue is
// emptied however the generation ends.
class ErrorQueueClearer {
 public:
  ErrorQueueClearer() = default;
  ~ErrorQueueClearer() { ERR_clear_error(); }
  ErrorQueueClearer(const ErrorQueueClearer&) = delete;
  ErrorQueueClearer& operator=(const ErrorQueueClearer&) = delete;
};

// Replaces the file at p_path with what p_write puts into a file BIO, never through a
// link: the bytes go to a new file made beside it (exclusive creation, so nothing that exists is
// opened), which then takes the path's place in one rename. A rename replaces a link itself, and a
// path that already holds anything other than a regular file is refused before that.
template <typename F>
bool_t replaceFileWith(const String& p_path, mode_t p_mode, F p_write) {
  struct stat status;
  if (lstat(p_path.getData(), &status) == 0) {
    if (!S_ISREG(status.st_mode)) {
      return FALSE;
    }
  } else if (errno != ENOENT) {
    return FALSE;
  }
  String temporary = p_path + ".XXXXXX";
  const int descriptor = mkostemp(temporary.getMutableData(), O_CLOEXEC);
  if (descriptor < 0) {
    return FALSE;
  }
  bool_t written = fchmod(descriptor, p_mode) == 0;
  if (written) {
    OpenSSLOwned<BIO> bio(BIO_new_fd(descriptor, BIO_NOCLOSE));
    written = bio != nullptr && p_write(bio.get()) == 1 && BIO_flush(bio.get()) == 1;
  }
  written = written && fsync(descriptor) == 0;
  written = (close(descriptor) == 0) && written;
  written = written && rename(temporary.getData(), p_path.getData()) == 0;
  if (!written) {
    unlink(temporary.getData());
  }
  return written;
}

}  // namespace

bool_t OpenSSLCertificatesHandler::generateSelfSignedToFile(const String& p_directory, const String& p_baseName,
                                                            const String& p_country, const String& p_organization,
                                                            const String& p_commonName, uint32_t p_validitySeconds) {
  const ErrorQueueClearer errorQueueClearer;
  OpenSSLOwned<BIGNUM> number(BN_new());
  if (number == nullptr) {
    ZOR_LOG_WARN("Unable to allocate data for big number");
    return FALSE;
  }
  OpenSSLOwned<EVP_PKEY_CTX> keyContext(EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr));
  if (keyContext == nullptr) {
    ZOR_LOG_WARN("Unable to allocate data for rsa");
    return FALSE;
  }
  EVP_PKEY* generated = nullptr;
  if (BN_set_word(number.get(), RSA_F4) != 1 || EVP_PKEY_keygen_init(keyContext.get()) <= 0 ||
      EVP_PKEY_CTX_set_rsa_keygen_bits(keyContext.get(), RSA_KEY_BITS) <= 0 ||
      EVP_PKEY_CTX_set1_rsa_keygen_pubexp(keyContext.get(), number.get()) <= 0 ||
      EVP_PKEY_keygen(keyContext.get(), &generated) <= 0 || generated == nullptr) {
    EVP_PKEY_free(generated);
    ZOR_LOG_WARN("Unable to allocate data for private key");
    return FALSE;
  }
  OpenSSLOwned<EVP_PKEY> key(generated);

  OpenSSLOwned<X509> certificate(X509_new());
  if (certificate == nullptr) {
    ZOR_LOG_WARN("Unable to allocate data for certificate");
    return FALSE;
  }
  // Both ends of the validity from one reading of the clock, so a validity of 0 seconds gives
  // equal ends whatever second the call falls in.
  time_t now = time(nullptr);
  if (X509_set_version(certificate.get(), X509_VERSION_3) != 1 ||
      BN_rand(number.get(), SERIAL_BITS, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) != 1 ||
      BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(certificate.get())) == nullptr ||
      X509_time_adj_ex(X509_getm_notBefore(certificate.get()), 0, 0, &now) == nullptr ||
      X509_time_adj_ex(X509_getm_notAfter(certificate.get()), 0, static_cast<long>(p_validitySeconds), &now) ==
          nullptr ||
      X509_set_pubkey(certificate.get(), key.get()) != 1) {
    ZOR_LOG_WARN("Unable to set the serial, validity and key of the certificate");
    return FALSE;
  }

  X509_NAME* name = X509_get_subject_name(certificate.get());
  const struct {
    const char* m_field;
    const String* m_value;
  } entries[] = {{"C", &p_country}, {"O", &p_organization}, {"CN", &p_commonName}};
  for (const auto& entry : entries) {
    if (X509_NAME_add_entry_by_txt(name, entry.m_field, MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(entry.m_value->getData()),
                                   static_cast<int>(entry.m_value->getLength()), -1, 0) != 1) {
      ZOR_LOG_WARN("Unable to set the certificate name entry %s:%s", entry.m_field,
                   zor_escapeLogText(entry.m_value->getData()).getData());
      return FALSE;
    }
  }
  if (X509_set_issuer_name(certificate.get(), name) != 1) {
    ZOR_LOG_WARN("Unable to set the issuer name of the certificate");
    return FALSE;
  }

  String alternativeNames("DNS:");
  alternativeNames += p_commonName;
  if (p_commonName == "localhost") {
    alternativeNames += ",IP:127.0.0.1,IP:::1";
  }
  const struct {
    int m_nid;
    const char* m_value;
  } extensions[] = {{NID_basic_constraints, "critical,CA:FALSE"},
                    {NID_key_usage, "critical,digitalSignature,keyEncipherment"},
                    {NID_ext_key_usage, "serverAuth,clientAuth"},
                    {NID_subject_alt_name, alternativeNames.getData()}};
  X509V3_CTX extensionContext;
  X509V3_set_ctx(&extensionContext, certificate.get(), certificate.get(), nullptr, nullptr, 0);
  for (const auto& extension : extensions) {
    // A certificate without one of these would be refused by the peers it is made for, so a
    // missing extension fails the call instead of giving a certificate that cannot serve.
    OpenSSLOwned<X509_EXTENSION> created(X509V3_EXT_conf_nid(nullptr, &extensionContext, extension.m_nid,
                                                             extension.m_value));
    if (created == nullptr || X509_add_ext(certificate.get(), created.get(), -1) != 1) {
      ZOR_LOG_WARN("Unable to add the certificate extension %s:%s", OBJ_nid2sn(extension.m_nid),
                   zor_escapeLogText(extension.m_value).getData());
      return FALSE;
    }
  }

  if (X509_sign(certificate.get(), key.get(), EVP_sha256()) <= 0) {
    ZOR_LOG_WARN("Unable to generate self signed certificate");
    return FALSE;
  }

  String base(p_directory);
  base.setCoherentPathSlashes();
  base += p_baseName;
  const String certificatePath = base + ".crt";
  const String keyPath = base + ".key";
  if (!replaceFileWith(certificatePath, 0644,
                       [&](BIO* p_bio) { return PEM_write_bio_X509(p_bio, certificate.get()); })) {
    ZOR_LOG_WARN("Unable to save certificate to file:%s", zor_escapeLogText(certificatePath).getData());
    return FALSE;
  }
  if (!replaceFileWith(keyPath, 0600, [&](BIO* p_bio) {
        return PEM_write_bio_PrivateKey(p_bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
      })) {
    ZOR_LOG_WARN("Unable to save private key to file:%s", zor_escapeLogText(keyPath).getData());
    return FALSE;
  }
  return TRUE;
}

}  // namespace zor
