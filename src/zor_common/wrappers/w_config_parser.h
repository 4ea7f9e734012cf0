// The forwarding wrapper of the configuration-file parser, for classes of other modules that
// extend it: every operation goes to the inner parser, created through the core module's table by
// a class derived from it, which calls initObjectInterface from its constructor.
#pragma once

#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/parsing/i_config_parser.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_text_parser.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WConfigParserT : public WTextParserT<I, B> {
  static_assert(std::is_base_of_v<IConfigParser, B>, "the configuration parser wrapper holds one");

 public:
  WConfigParserT() {}
  ~WConfigParserT() override {}

  bool_t parse() override { return this->m_interfaceObject->parse(); }
  bool_t initialize() override { return this->m_interfaceObject->initialize(); }
  bool_t deinitialize() override { return this->m_interfaceObject->deinitialize(); }
  ZOR_FORWARD_OPERATIONS(ZOR_CONFIG_PARSER_OPERATIONS)

  ZOR_WRAPPER_LEVEL_COPY_SERVICES(WConfigParserT, getConfigParserReserved)
};

extern template class WConfigParserT<IConfigParser>;

class WConfigParser : public WConfigParserT<IConfigParser> {
 public:
  WConfigParser() = default;
  ~WConfigParser() override;
};

}  // namespace zor
