// The XML parser: reads an XML document held in its input array into a tree of XmlElement nodes
// in one pass, without copying any text. It reads what the XML writer writes (processing
// instructions, start tags with double-quoted attributes, self-closing tags, end tags, text
// content) and is lenient about everything else: malformed input still gives a tree, entity
// references are left as they are, and the only diagnostics are for invalid UTF-8 and for a
// nesting deeper than the parser allows. It uses none of the text parser's lexer, tokens or
// line terminators.
//
// The operations follow ITextParser's in this order, which is part of the dispatch-table layout
// shared by the program and its plug-ins: never reorder, insert or remove one.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/parsing/i_text_parser.h"
#include "zor_common/parsing/xml_element.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

// The XML parser level's companion is reached through the companion interface alone.
typedef ObjectReserved XmlParserReserved;

#define ZOR_XML_PARSER_OPERATIONS(X)                                                                                   \
  /* The root of the tree of the last parse (a nameless element whose children are the */                              \
  /* document's top-level elements), or null before the first parse and after a failed one. It */                      \
  /* stays the parser's: valid until the next parse, clear or destruction, and only while the */                       \
  /* input array lives unchanged. */                                                                                   \
  X(PLAIN, XmlElement*, getElementTree, (), (), const)                                                                 \
  X(PLAIN, XmlParserReserved*, getXmlParserReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IXmlParser, ITextParser, ZOR_XML_PARSER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IXmlParser, "XmlParser", Core, XML_PARSER)
