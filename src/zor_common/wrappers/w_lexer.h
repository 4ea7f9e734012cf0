// The forwarding wrapper of the lexer: the base of classes of other modules that extend the
// core's lexer. It owns one lexer created through the core module's table (by a class derived
// from it, which calls initObjectInterface from its constructor) and forwards every operation
// to it unchanged. WLexerT<I, B> is the level over any interface I derived from ILexer, so a
// further level handed out as its own interface builds on it.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/parsing/i_lexer.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WLexerT : public WObjectT<I, B> {
  static_assert(std::is_base_of_v<ILexer, B>, "the lexer wrapper holds a lexer");

 public:
  WLexerT() {}
  ~WLexerT() override {}

  ZOR_FORWARD_OPERATIONS(ZOR_LEXER_OPERATIONS)

  // The lexer level's own state, run on the inner lexer's companion; these hide the root level's
  // forms, which a derived class reaches through copy_Backwards.
  ZOR_WRAPPER_LEVEL_COPY_SERVICES(WLexerT, getLexerReserved)
};

// Compiled once, in the common module.
extern template class WLexerT<ILexer>;

class WLexer : public WLexerT<ILexer> {
 public:
  WLexer() = default;
  // Compiled in the common module, so that a wrapper destroyed without an inner lexer is reported
  // under this class and that module, whichever module derives from it.
  ~WLexer() override;
};

}  // namespace zor
