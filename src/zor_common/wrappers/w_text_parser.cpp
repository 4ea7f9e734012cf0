#include "zor_common/wrappers/w_text_parser.h"

namespace zor {

template class WTextParserT<ITextParser>;

// The root level releases the inner parser; the check comes first so that the failure names this
// wrapper.
WTextParser::~WTextParser() {
  if (m_interfaceObject == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_interfaceObject != NULL");
  }
}

}  // namespace zor
