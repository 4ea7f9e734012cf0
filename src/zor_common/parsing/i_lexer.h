// The interface of the framework's table-driven tokenizer. It holds no grammar of its own: the
// caller fills its tables (keywords, punctuators, fillers, comment words, literal types), gives it
// UTF-8 input and calls readToken until it returns false, one token a call. The configuration
// parser and the C front end configure the same lexer differently.
//
// The operations follow IObject's in this order, which is part of the dispatch-table layout shared
// by the program and its plug-ins: never reorder, insert or remove one.
#pragma once

#include <cstdint>

#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/parsing/literal_type_descriptor.h"
#include "zor_common/parsing/token.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

// The lexer level's companion is reached through the companion interface alone.
typedef ObjectReserved LexerReserved;

class ILexer : public IObject {
 public:
  ~ILexer() override = 0;

  // Keywords; their byte values are stored for the caller and never used in tokenizing.
  virtual const HashMap<String, unsigned char>& getKeywords() const = 0;
  // Splits at every single space; each piece, an empty one included, becomes a keyword (value 0).
  virtual void pushBackKeywords(const String& p_words) = 0;
  virtual void setKeywords(const HashMap<String, unsigned char>& p_keywords) = 0;
  virtual void clearKeywords() = 0;

  virtual const HashMap<String, unsigned char>& getPunctuators() const = 0;
  // Splits like pushBackKeywords; every character of every piece becomes a punctuator character.
  virtual void pushBackPunctuators(const String& p_punctuators) = 0;
  virtual void setPunctuators(const HashMap<String, unsigned char>& p_punctuators) = 0;
  virtual void clearPunctuators() = 0;

  // Fillers are looked up one character at a time: a longer key never matches.
  virtual const HashMap<String, unsigned char>& getFillers() const = 0;
  // The whole text, unsplit, as one filler.
  virtual void pushBackFiller(const String& p_filler) = 0;
  virtual void setFillers(const HashMap<String, unsigned char>& p_fillers) = 0;
  virtual void clearFillers() = 0;

  // Comment words are recognised only as runs of punctuator characters; an empty one never
  // matches.
  virtual const String& getInlineCommentWord() const = 0;
  virtual void setInlineCommentWord(const String& p_word) = 0;
  virtual const String& getBeginCommentWord() const = 0;
  virtual void setBeginCommentWord(const String& p_word) = 0;
  virtual const String& getEndCommentWord() const = 0;
  virtual void setEndCommentWord(const String& p_word) = 0;

  // No reference is added; null before any setInputData.
  virtual Array<uint8_t>* getInputData() const = 0;
  // Drops the reference to the previous input, holds one to the new one, and starts reading again
  // at its first byte, line 0, column 0.
  virtual void setInputData(Array<uint8_t>* p_inputData) = 0;

  // Appends a copy; literal types are tried in the order they were added.
  virtual void pushBackLiteralType(const LiteralTypeDescriptor& p_literalType) = 0;
  virtual void clearLiteralTypes() = 0;

  // True when a token was written into p_token; false at the end of the input (without a log
  // line) or on an error, which is logged.
  virtual bool_t readToken(Token& p_token) = 0;

  virtual LexerReserved* getLexerReserved() const = 0;
};

inline ILexer::~ILexer() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(ILexer, "Lexer", Core, LEXER)
