// The interface of the configuration-file parser: a text parser whose parse reads section headers
// in square brackets, key = value entries and "#" comments into a list of sections, in the order
// they were read.
//
// The operations follow ITextParser's in this order, which is part of the dispatch-table layout
// shared by the program and its plug-ins: never reorder, insert or remove one.
#pragma once

#include "zor_common/containers/list.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/parsing/config_section.h"
#include "zor_common/parsing/i_text_parser.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// The configuration parser level's companion is reached through the companion interface alone.
typedef ObjectReserved ConfigParserReserved;

#define ZOR_CONFIG_PARSER_OPERATIONS(X)                                                                                \
  /* Each section held by one reference of the parser until it is deinitialized or cleared. */                         \
  X(PLAIN, const List<ConfigSection*>&, getSections, (), (), const)                                                    \
  X(PLAIN, ConfigParserReserved*, getConfigParserReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IConfigParser, ITextParser, ZOR_CONFIG_PARSER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IConfigParser, "ConfigParser", Core, CONFIG_PARSER)
