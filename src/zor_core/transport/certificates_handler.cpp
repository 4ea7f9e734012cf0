#include "zor_core/transport/certificates_handler.h"

#include "zor_common/base/log.h"
#include "zor_common/text/text_escaping.h"

namespace zor {

bool_t CertificatesHandler::generateSelfSignedToFile(const String&, const String& p_baseName, const String&,
                                                     const String&, const String&, uint32_t) {
  ZOR_LOG_WARN("Unable to generate the self-signed certificate %s: no TLS library is loaded",
               zor_escapeLogText(p_baseName).getData());
  return FALSE;
}

IObject* CertificatesHandler::clone() const {
  CertificatesHandler* copy = new CertificatesHandler();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
