// The readable description of a certificate that the TLS client shows when it asks the
// application about a certificate nothing vouches for, and the fingerprint the application
// decides on.
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include "zor_common/text/string.h"

namespace zor {

// The digest of the certificate's DER encoding as upper-case hexadecimal byte pairs joined by ":",
// or "Error calculating fingerprint".
String getCertificateFingerprint(const X509* p_certificate, const EVP_MD* p_digest);

// Replaces p_text with the overview, subject, issuer and details lines of p_certificate, each
// ending in a line feed. A null certificate logs a WARN line and leaves p_text as it was.
void getCertificateDetails(X509* p_certificate, String& p_text);

}  // namespace zor
