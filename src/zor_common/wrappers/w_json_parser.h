// The forwarding wrapper of the JSON parser, for classes of other modules that extend it: every
// operation goes to the inner parser, created through the core module's table by a class derived
// from it, which calls initObjectInterface from its constructor.
#pragma once

#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/parsing/i_json_parser.h"
#include "zor_common/parsing/json_element.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_text_parser.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WJsonParserT : public WTextParserT<I, B> {
  static_assert(std::is_base_of_v<IJsonParser, B>, "the JSON parser wrapper holds a JSON parser");

 public:
  WJsonParserT() {}
  ~WJsonParserT() override {}

  bool_t parse() override { return this->m_interfaceObject->parse(); }
  ZOR_FORWARD_OPERATIONS(ZOR_JSON_PARSER_OPERATIONS)

  // The JSON parser level's own state, run on the inner parser's companion; these hide the lower
  // levels' forms, which a derived class reaches through copy_Backwards.
  ZOR_WRAPPER_LEVEL_COPY_SERVICES(WJsonParserT, getJsonParserReserved)
};

// Compiled once, in the common module.
extern template class WJsonParserT<IJsonParser>;

class WJsonParser : public WJsonParserT<IJsonParser> {
 public:
  WJsonParser() = default;
  // Compiled in the common module, so that a wrapper destroyed without an inner parser is
  // reported under this class and that module, whichever module derives from it.
  ~WJsonParser() override;
};

}  // namespace zor
