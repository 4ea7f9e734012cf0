// OpenSSLCertificatesHandler makes a server its own certificate: an RSA key pair and a self-signed
// server certificate for one host name, written as PEM files that the TLS server socket loads as
// they are and that a client can list as a trusted self-signed certificate. It extends the core
// certificates handler through its wrapper.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_lib_openssl.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_certificates_handler.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct OpenSSLCertificatesHandlerLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OpenSSLCertificatesHandler", ZOR_OPENSSL_CERTIFICATES_HANDLER_CLASS_GUID)
};

class OpenSSLCertificatesHandler
    : public WrapperLevelT<OpenSSLCertificatesHandler, WCertificatesHandler, OpenSSLCertificatesHandlerLevel> {
 public:
  // Writes p_directory + p_baseName + ".crt" (the certificate) and + ".key" (the unencrypted
  // private key, mode 0600). The directory is joined to the name as it is, so a folder ends in
  // "/". Neither file is ever written through a link: an existing link or other non-file at either
  // path is refused. Each file is replaced whole or left as it was. False, with the reason logged,
  // on any failure; a failure on the key leaves the new certificate without its key.
  bool_t generateSelfSignedToFile(const String& p_directory, const String& p_baseName, const String& p_country,
                                  const String& p_organization, const String& p_commonName,
                                  uint32_t p_validitySeconds) override;
};

}  // namespace zor
