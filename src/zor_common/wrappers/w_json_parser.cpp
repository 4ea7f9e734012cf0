#include "zor_common/wrappers/w_json_parser.h"

namespace zor {

template class WJsonParserT<IJsonParser>;

// The root level releases the inner parser; the check comes first so that the failure names this
// wrapper.
WJsonParser::~WJsonParser() {
  if (m_interfaceObject == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_interfaceObject != NULL");
  }
}

}  // namespace zor
