#include "zor_common/wrappers/w_lexer.h"

namespace zor {

template class WLexerT<ILexer>;

// The root level releases the inner lexer; the check comes first so that the failure names this
// wrapper.
WLexer::~WLexer() {
  if (m_interfaceObject == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_interfaceObject != NULL");
  }
}

}  // namespace zor
