/*
 * Turns an X.509 certificate into text for a person to read, and computes its fingerprint under a
 * chosen digest. One function assembles the report from small helpers, each of which fetches one
 * part through OpenSSL and returns it as a String. A part that is absent or cannot be converted
 * mostly becomes empty text or a fixed word, so the rest of the report is still produced. Helpers
 * free what OpenSSL allocated for them and leave alone what it merely lent from the certificate,
 * which the caller keeps.
 */
#include "lib_modules/zor_lib_openssl/transport/certificate_details.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/objects.h>
#include <openssl/x509v3.h>

#include <cstdio>

#include "zor_common/base/log.h"

namespace zor {

namespace {

// The library's printed form of an ASN.1 time ("Jan  2 03:04:05 2030 GMT"), or nothing.
String printedTime(const ASN1_TIME* p_time) {
  String text;
  BIO* memory = BIO_new(BIO_s_mem());
  if (memory == nullptr) {
    return text;
  }
  if (p_time != nullptr && ASN1_TIME_print(memory, p_time) == 1) {
    char* data = nullptr;
    // data points into the BIO's own memory, so the text has to be taken before BIO_free.
    const long length = BIO_get_mem_data(memory, &data);
    if (length > 0 && data != nullptr) {
      text.pushBackUTF8SubString(data, static_cast<size_t>(length));
    }
  }
  BIO_free(memory);
  return text;
}

// The first entry of p_nid in p_name as UTF-8, or nothing.
String nameEntry(const X509_NAME* p_name, int p_nid) {
  String text;
  if (p_name == nullptr) {
    return text;
  }
  // Starting after index -1 searches from the first entry. Later entries of the same kind, such as
  // a second organization, are not shown.
  const int index = X509_NAME_get_index_by_NID(p_name, p_nid, -1);
  if (index < 0) {
    return text;
  }
  const ASN1_STRING* value = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(p_name, index));
  unsigned char* utf8 = nullptr;
  // A negative length marks a missing value or a failed conversion. On success OpenSSL allocates
  // utf8, even for an empty value, hence the free below on every path; freeing null does nothing.
  const int length = value != nullptr ? ASN1_STRING_to_UTF8(&utf8, value) : -1;
  if (length > 0) {
    text.pushBackUTF8SubString(reinterpret_cast<const char*>(utf8), static_cast<size_t>(length));
  }
  OPENSSL_free(utf8);
  return text;
}

// Writes a line for each label even when the name lacks that entry, so subject and issuer have the
// same layout and a missing value shows as a blank after its label.
void appendNameLines(const X509_NAME* p_name, String& p_text) {
  struct NameLine {
    const char* m_label;
    int m_nid;
  };
  static const NameLine lines[] = {
      {"Common Name (CN): ", NID_commonName}, {"Organization (O): ", NID_organizationName},
      {"Country (C): ", NID_countryName},     {"State (ST): ", NID_stateOrProvinceName},
      {"Locality (L): ", NID_localityName},
  };
  for (const NameLine& line : lines) {
    p_text += line.m_label;
    p_text += nameEntry(p_name, line.m_nid);
    p_text += "\n";
  }
}

// The DNS names of the alternative-names extension joined by ", "; false without the extension.
bool_t alternativeNames(X509* p_certificate, String& p_names) {
  // Null also comes back when the extension cannot be decoded or occurs more than once, so those
  // cases read as having none.
  GENERAL_NAMES* names =
      static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(p_certificate, NID_subject_alt_name, nullptr, nullptr));
  if (names == nullptr) {
    return FALSE;
  }
  bool_t first = TRUE;
  for (int i = 0; i < sk_GENERAL_NAME_num(names); ++i) {
    const GENERAL_NAME* name = sk_GENERAL_NAME_value(names, i);
    // Other kinds, such as IP addresses, are skipped. A certificate that lists only those gives
    // TRUE with p_names still empty.
    if (name->type != GEN_DNS) {
      continue;
    }
    // A flag rather than the index decides on the separator, because skipped entries may come
    // before the first DNS name.
    if (!first) {
      p_names += ", ";
    }
    p_names.pushBackUTF8SubString(reinterpret_cast<const char*>(ASN1_STRING_get0_data(name->d.dNSName)),
                                  static_cast<size_t>(ASN1_STRING_length(name->d.dNSName)));
    first = FALSE;
  }
  GENERAL_NAMES_free(names);
  return TRUE;
}

// Upper-case hexadecimal digit pairs joined by ":", or nothing.
String serialText(const X509* p_certificate) {
  String text;
  BIGNUM* number = ASN1_INTEGER_to_BN(X509_get0_serialNumber(p_certificate), nullptr);
  if (number == nullptr) {
    return text;
  }
  // BN_bn2hex writes whole bytes, so the digits pair up from the left: 0x0A1B2C gives "0A1B2C" and
  // then "0A:1B:2C".
  char* hex = BN_bn2hex(number);
  BN_free(number);
  if (hex == nullptr) {
    return text;
  }
  for (size_t i = 0; hex[i] != 0; ++i) {
    if (i > 0 && i % 2 == 0) {
      text.pushBackAsciiCharacter(':');
    }
    text.pushBackAsciiCharacter(hex[i]);
  }
  OPENSSL_free(hex);
  return text;
}

// Algorithm and size, as in "RSA with 2048 bits", or nothing when the key cannot be decoded. The
// key is borrowed from the certificate and must not be freed here.
String keyText(const X509* p_certificate) {
  String text;
  const EVP_PKEY* key = X509_get0_pubkey(p_certificate);
  if (key == nullptr) {
    return text;
  }
  switch (EVP_PKEY_get_base_id(key)) {
    case EVP_PKEY_RSA:
      text = "RSA";
      break;
    case EVP_PKEY_DSA:
      text = "DSA";
      break;
    case EVP_PKEY_EC:
      text = "Elliptic Curve";
      break;
    // Ed25519 is one that ends here; its size is still appended.
    default:
      text = "Unknown";
      break;
  }
  text += String::newFormatted(" with %d bits", EVP_PKEY_get_bits(key));
  return text;
}

}  // namespace

String getCertificateFingerprint(const X509* p_certificate, const EVP_MD* p_digest) {
  // Large enough for any digest OpenSSL offers; length then tells how many bytes were really
  // written.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (p_certificate == nullptr || X509_digest(p_certificate, p_digest, digest, &length) != 1) {
    return String("Error calculating fingerprint");
  }
  String text;
  for (unsigned int i = 0; i < length; ++i) {
    // Room for ":", two digits and the closing NUL. The first byte goes without the colon, so
    // 0x0A, 0xFF gives "0A:FF", and a SHA-256 digest of 32 bytes gives 95 characters.
    char pair[4];
    snprintf(pair, sizeof(pair), i == 0 ? "%02X" : ":%02X", digest[i]);
    text += pair;
  }
  return text;
}

void getCertificateDetails(X509* p_certificate, String& p_text) {
  if (p_certificate == nullptr) {
    ZOR_LOG_WARN("No certificate provided");
    return;
  }
  // Built in a local String and assigned at the end, so p_text gets the finished report in one
  // step.
  String text("\n===== Certificate Overview =====\n");
  text += "SHA-256 Fingerprint: ";
  text += getCertificateFingerprint(p_certificate, EVP_sha256());
  text += "\nSHA-1   Fingerprint: ";
  text += getCertificateFingerprint(p_certificate, EVP_sha1());
  text += "\nValidity:\n  From: ";
  text += printedTime(X509_get0_notBefore(p_certificate));
  text += "\n  To:   ";
  text += printedTime(X509_get0_notAfter(p_certificate));
  text += "\n\n===== Subject =====\n";
  appendNameLines(X509_get_subject_name(p_certificate), text);
  String names;
  // The line is left out altogether without the extension, unlike the name lines, which stay with
  // a blank value.
  if (alternativeNames(p_certificate, names)) {
    text += "Alternative Names (SAN): ";
    text += names;
    text += "\n";
  }
  text += "\n===== Issuer =====\n";
  appendNameLines(X509_get_issuer_name(p_certificate), text);
  text += "\n===== Details =====\nSerial: ";
  text += serialText(p_certificate);
  text += "\nPublic key algorithm: ";
  text += keyText(p_certificate);
  text += "\nSignature algorithm: ";
  const int signature = X509_get_signature_nid(p_certificate);
  // OBJ_nid2ln gives the long name, such as "sha256WithRSAEncryption". An algorithm OpenSSL has no
  // number for is NID_undef and is shown as "Unknown".
  const char* signatureName = signature != NID_undef ? OBJ_nid2ln(signature) : nullptr;
  text += signatureName != nullptr ? signatureName : "Unknown";
  text += "\n===============================\n";
  p_text = text;
}

}  // namespace zor
