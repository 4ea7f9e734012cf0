// The wrapper level of ICertificatesHandler, for the TLS library's certificate generator: each own
// operation forwards to the inner object with the same arguments and returns its result unchanged.
// WCertificatesHandlerT<I, B> is that level for a class handed out as I that wraps a B;
// WCertificatesHandler wraps and is handed out as ICertificatesHandler.
//
// Its level services run on the inner object's companion for CertificatesHandler: init_This and
// release_This act on that level only, the copy form on every level of the inner object up to it,
// base level first. A handler is copied but never serialized.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_certificates_handler.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WCertificatesHandlerT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_CERTIFICATES_HANDLER_OPERATIONS)

  ZOR_WRAPPER_LEVEL_COPY_SERVICES(WCertificatesHandlerT, getCertificatesHandlerReserved)
};

typedef WCertificatesHandlerT<ICertificatesHandler> WCertificatesHandler;

}  // namespace zor
