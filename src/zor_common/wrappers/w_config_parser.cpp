#include "zor_common/wrappers/w_config_parser.h"

namespace zor {

template class WConfigParserT<IConfigParser>;

WConfigParser::~WConfigParser() {
  if (m_interfaceObject == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_interfaceObject != NULL");
  }
}

}  // namespace zor
