// The forwarding wrapper of the text parser: the base of parsers of other modules (the C front
// end's among them) that extend the core's text parser. It owns one parser created through the
// core module's table (by a class derived from it, which calls initObjectInterface from its
// constructor) and forwards every operation to it unchanged. WTextParserT<I, B> is the level over
// any interface I derived from ITextParser, so the configuration parser's wrapper builds on it.
#pragma once

#include <cstddef>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/parsing/i_text_parser.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_reader.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WTextParserT : public WReaderT<I, B> {
  static_assert(std::is_base_of_v<ITextParser, B>, "the text parser wrapper holds a text parser");

 public:
  WTextParserT() {}
  ~WTextParserT() override {}

  ZOR_FORWARD_OPERATIONS(ZOR_TEXT_PARSER_OPERATIONS)

  // The text parser level's own state, run on the inner parser's companion; these hide the root
  // level's forms, which a derived class reaches through copy_Backwards.
  ZOR_WRAPPER_LEVEL_COPY_SERVICES(WTextParserT, getTextParserReserved)
};

// Compiled once, in the common module.
extern template class WTextParserT<ITextParser>;

class WTextParser : public WTextParserT<ITextParser> {
 public:
  WTextParser() = default;
  // Compiled in the common module, so that a wrapper destroyed without an inner parser is
  // reported under this class and that module, whichever module derives from it.
  ~WTextParser() override;
};

}  // namespace zor
