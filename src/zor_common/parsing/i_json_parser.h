// The interface of the JSON parser: a text parser whose parse reads a document held in its input
// data (the member list of an object, without braces, as the JSON writer writes it) into a tree
// of JsonElement nodes in one pass. The tree is made of views into the input: names and values
// keep their escapes, numbers stay text. The parser is lenient and refuses nothing but a missing
// input and a document nested too deeply.
//
// The operations follow ITextParser's in this order, which is part of the dispatch-table layout
// shared by the program and its plug-ins: never reorder, insert or remove one.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/parsing/i_text_parser.h"
#include "zor_common/parsing/json_element.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// The JSON parser level's companion is reached through the companion interface alone.
typedef ObjectReserved JsonParserReserved;

#define ZOR_JSON_PARSER_OPERATIONS(X)                                                                                  \
  /* The root of the tree read by the last parse: its scalar members as attributes, its object and */                  \
  /* array members as children. Borrowed; valid until the next parse, clear or destruction of the */                   \
  /* parser, and only while the input data lives unchanged. Null before the first parse and after */                   \
  /* a parse that failed. */                                                                                           \
  X(PLAIN, JsonElement*, getElementTree, (), (), const)                                                                \
  X(PLAIN, JsonParserReserved*, getJsonParserReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IJsonParser, ITextParser, ZOR_JSON_PARSER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IJsonParser, "JsonParser", Core, JSON_PARSER)
