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
#include "zor_common/object/object_reserved.h"
#include "zor_common/parsing/i_lexer.h"
#include "zor_common/parsing/token.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/serialization/i_reader.h"
#include "zor_common/text/string.h"

namespace zor {

// The text parser level's companion is reached through the companion interface alone.
typedef ObjectReserved TextParserReserved;

class ITextParser : public IReader {
 public:
  ~ITextParser() override = 0;

  // The grammar; the base parser has none and returns false.
  virtual bool_t parse() = 0;
  // Null when no lexer is set; with p_addRef the caller receives a reference of its own.
  virtual ILexer* getLexer(bool_t p_addRef) const = 0;
  // Holds a reference to the new lexer (null allowed) and gives back the previous one, then runs
  // initializeLexer on the top-level object; the lexer already set changes nothing.
  virtual void setLexer(ILexer* p_lexer) = 0;
  // Where a derived parser configures a lexer that was set.
  virtual bool_t initializeLexer() = 0;

  // Texts that end a line for skipLine; the byte values are not used.
  virtual const HashMap<String, unsigned char>& getLineTerminators() const = 0;
  // True when p_extra is given and equal to p_text, or when p_text is in the table.
  virtual bool_t isLineTerminator(const String& p_text, const String* p_extra) const = 0;
  virtual void pushBackLineTerminator(const String& p_text) = 0;
  virtual void clearLineTerminators() = 0;

  // The diagnostics, each held by one reference of the parser.
  virtual const List<ParserLogMessage*>& getLogMessages() const = 0;
  // Null is ignored; otherwise the parser adds a reference and appends the message.
  virtual void pushBackLogMessage(ParserLogMessage* p_message) = 0;
  virtual void clearLogMessages() = 0;

  // From 0 to the number of tokens.
  virtual const size_t& getCurrentTokenPos() const = 0;
  // The writer keeps the position within 0 and the number of tokens.
  virtual size_t& getMutableCurrentTokenPos() = 0;
  // Clamped to the number of tokens.
  virtual void setCurrentTokenPos(size_t p_position) = 0;
  // Moves past the next punctuator that ends a line (a terminator, or p_extra), or to the end.
  virtual void skipLine(const String* p_extra) = 0;

  virtual const Array<Token*>& getTokens() const = 0;
  // Null unless the parser is initialized and the position is below the number of tokens.
  virtual Token* getTokenByPosition(size_t p_position) const = 0;
  virtual Token* getCurrentToken() const = 0;

  // Reads every token the lexer gives from where it stands; false when already initialized.
  virtual bool_t initialize() = 0;
  virtual bool_t isInitialized() const = 0;
  // Frees the tokens and the diagnostics; false when not initialized.
  virtual bool_t deinitialize() = 0;

  virtual TextParserReserved* getTextParserReserved() const = 0;
};

inline ITextParser::~ITextParser() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(ITextParser, "TextParser", Core, TEXT_PARSER)
