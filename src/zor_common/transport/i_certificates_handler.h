// The interface of the certificate handler of the transports: it makes a self-signed certificate
// with its key and writes both to files, so a server can offer TLS without a certificate given to
// it.
//
// The operations follow IObject's and their order is frozen: the TLS library's handler extends the
// core's through its wrapper.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/transport_reserved.h"

namespace zor {

#define ZOR_CERTIFICATES_HANDLER_OPERATIONS(X)                                                                         \
  X(CHECKED, bool_t, generateSelfSignedToFile,                                                                         \
    (const String& p_directory, const String& p_baseName, const String& p_country, const String& p_organization,       \
     const String& p_commonName, uint32_t p_validitySeconds),                                                          \
    (p_directory, p_baseName, p_country, p_organization, p_commonName, p_validitySeconds), )                           \
  X(PLAIN, CertificatesHandlerReserved*, getCertificatesHandlerReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ICertificatesHandler, IObject, ZOR_CERTIFICATES_HANDLER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(ICertificatesHandler, "CertificatesHandler", Core, CERTIFICATES_HANDLER)
