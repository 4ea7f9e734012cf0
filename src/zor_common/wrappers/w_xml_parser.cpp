#include "zor_common/wrappers/w_xml_parser.h"

namespace zor {

template class WXmlParserT<IXmlParser>;

// The root level releases the inner parser; the check comes first so that the failure names this
// wrapper.
WXmlParser::~WXmlParser() {
  if (m_interfaceObject == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_interfaceObject != NULL");
  }
}

}  // namespace zor
