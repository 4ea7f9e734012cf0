// CertificatesHandler, the maker of self-signed certificates for a server that was given none. The
// core form makes none and says so; the TLS library module's handler extends it through the
// wrapper and writes the certificate and key files.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_certificates_handler.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct CertificatesHandlerLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("CertificatesHandler", ZOR_CERTIFICATES_HANDLER_CLASS_GUID)

};

class CertificatesHandler
    : public ObjectLevelT<CertificatesHandler, ObjectT<ICertificatesHandler>, CertificatesHandlerLevel> {
 public:
  // False, writing nothing.
  bool_t generateSelfSignedToFile(const String& p_directory, const String& p_baseName, const String& p_country,
                                  const String& p_organization, const String& p_commonName,
                                  uint32_t p_validitySeconds) override;
  CertificatesHandlerReserved* getCertificatesHandlerReserved() const override { return getLevelReserved(); }
  IObject* clone() const override;
};

}  // namespace zor
