// The interface of the text parsers: a reader of input bytes with a lexer, the tokens the lexer
// read from the input, a current token position, a table of line terminators and the diagnostics
// filed while parsing. The base grammar is empty: the configuration-file, XML and JSON parsers and
// the C front end each bring their own parse.
//
// The operations follow IReader's in this order, which is part of the dispatch-table layout shared
// by the program and its plug-ins: never reorder, insert or remove one.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/language/parser_log_message.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/parsing/i_lexer.h"
#include "zor_common/parsing/token.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/serialization/i_reader.h"
#include "zor_common/text/string.h"

namespace zor {

// The text parser level's companion is reached through the companion interface alone.
typedef ObjectReserved TextParserReserved;

#define ZOR_TEXT_PARSER_OPERATIONS(X)                                                                                  \
  /* The grammar; the base parser has none and returns false. */                                                       \
  X(CHECKED, bool_t, parse, (), (), )                                                                                  \
  /* Null when no lexer is set; with p_addRef the caller receives a reference of its own. */                           \
  X(PLAIN, ILexer*, getLexer, (bool_t p_addRef), (p_addRef), const)                                                    \
  /* Holds a reference to the new lexer (null allowed) and gives back the previous one, then runs */                   \
  /* initializeLexer on the top-level object; the lexer already set changes nothing. */                                \
  X(PLAIN, void, setLexer, (ILexer* p_lexer), (p_lexer), )                                                             \
  /* Where a derived parser configures a lexer that was set. */                                                        \
  X(CHECKED, bool_t, initializeLexer, (), (), )                                                                        \
  /* Texts that end a line for skipLine; the byte values are not used. */                                              \
  X(PLAIN, (const HashMap<String, unsigned char>&), getLineTerminators, (), (), const)                                 \
  /* True when p_extra is given and equal to p_text, or when p_text is in the table. */                                \
  X(PLAIN, bool_t, isLineTerminator, (const String& p_text, const String* p_extra), (p_text, p_extra), const)          \
  X(PLAIN, void, pushBackLineTerminator, (const String& p_text), (p_text), )                                           \
  X(PLAIN, void, clearLineTerminators, (), (), )                                                                       \
  /* The diagnostics, each held by one reference of the parser. */                                                     \
  X(PLAIN, const List<ParserLogMessage*>&, getLogMessages, (), (), const)                                              \
  /* Null is ignored; otherwise the parser adds a reference and appends the message. */                                \
  X(PLAIN, void, pushBackLogMessage, (ParserLogMessage* p_message), (p_message), )                                     \
  X(PLAIN, void, clearLogMessages, (), (), )                                                                           \
  /* From 0 to the number of tokens. */                                                                                \
  X(PLAIN, const size_t&, getCurrentTokenPos, (), (), const)                                                           \
  /* The writer keeps the position within 0 and the number of tokens. */                                               \
  X(PLAIN, size_t&, getMutableCurrentTokenPos, (), (), )                                                               \
  /* Clamped to the number of tokens. */                                                                               \
  X(PLAIN, void, setCurrentTokenPos, (size_t p_position), (p_position), )                                              \
  /* Moves past the next punctuator that ends a line (a terminator, or p_extra), or to the end. */                     \
  X(PLAIN, void, skipLine, (const String* p_extra), (p_extra), )                                                       \
  X(PLAIN, const Array<Token*>&, getTokens, (), (), const)                                                             \
  /* Null unless the parser is initialized and the position is below the number of tokens. */                          \
  X(PLAIN, Token*, getTokenByPosition, (size_t p_position), (p_position), const)                                       \
  X(PLAIN, Token*, getCurrentToken, (), (), const)                                                                     \
  /* Reads every token the lexer gives from where it stands; false when already initialized. */                        \
  X(CHECKED, bool_t, initialize, (), (), )                                                                             \
  X(PLAIN, bool_t, isInitialized, (), (), const)                                                                       \
  /* Frees the tokens and the diagnostics; false when not initialized. */                                              \
  X(CHECKED, bool_t, deinitialize, (), (), )                                                                           \
  X(PLAIN, TextParserReserved*, getTextParserReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ITextParser, IReader, ZOR_TEXT_PARSER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(ITextParser, "TextParser", Core, TEXT_PARSER)
