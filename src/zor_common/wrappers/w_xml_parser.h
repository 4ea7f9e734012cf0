// The forwarding wrapper of the XML parser: the base of classes of other modules that extend the
// core's XML parser. It owns one parser created through the core module's table (by a class
// derived from it, which calls initObjectInterface from its constructor) and forwards every
// operation to it unchanged. WXmlParserT<I, B> is the level over any interface I derived from
// IXmlParser.
#pragma once

#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/parsing/i_xml_parser.h"
#include "zor_common/parsing/xml_element.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_text_parser.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WXmlParserT : public WTextParserT<I, B> {
  static_assert(std::is_base_of_v<IXmlParser, B>, "the XML parser wrapper holds an XML parser");

 public:
  WXmlParserT() {}
  ~WXmlParserT() override {}

  bool_t parse() override { return this->m_interfaceObject->parse(); }
  ZOR_FORWARD_OPERATIONS(ZOR_XML_PARSER_OPERATIONS)

  // The XML parser level's own state, run on the inner parser's companion; these hide the lower
  // levels' forms, which a derived class reaches through copy_Backwards.
  ZOR_WRAPPER_LEVEL_COPY_SERVICES(WXmlParserT, getXmlParserReserved)
};

// Compiled once, in the common module.
extern template class WXmlParserT<IXmlParser>;

class WXmlParser : public WXmlParserT<IXmlParser> {
 public:
  WXmlParser() = default;
  // Compiled in the common module, so that a wrapper destroyed without an inner parser is
  // reported under this class and that module, whichever module derives from it.
  ~WXmlParser() override;
};

}  // namespace zor
