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
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/parsing/literal_type_descriptor.h"
#include "zor_common/parsing/token.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

// The lexer level's companion is reached through the companion interface alone.
typedef ObjectReserved LexerReserved;

#define ZOR_LEXER_OPERATIONS(X)                                                                                        \
  /* Keywords; their byte values are stored for the caller and never used in tokenizing. */                            \
  X(PLAIN, (const HashMap<String, unsigned char>&), getKeywords, (), (), const)                                        \
  /* Splits at every single space; each piece, an empty one included, becomes a keyword (value 0). */                  \
  X(PLAIN, void, pushBackKeywords, (const String& p_words), (p_words), )                                               \
  X(PLAIN, void, setKeywords, (const HashMap<String, unsigned char>& p_keywords), (p_keywords), )                      \
  X(PLAIN, void, clearKeywords, (), (), )                                                                              \
  X(PLAIN, (const HashMap<String, unsigned char>&), getPunctuators, (), (), const)                                     \
  /* Splits like pushBackKeywords; every character of every piece becomes a punctuator character. */                   \
  X(PLAIN, void, pushBackPunctuators, (const String& p_punctuators), (p_punctuators), )                                \
  X(PLAIN, void, setPunctuators, (const HashMap<String, unsigned char>& p_punctuators), (p_punctuators), )             \
  X(PLAIN, void, clearPunctuators, (), (), )                                                                           \
  /* Fillers are looked up one character at a time: a longer key never matches. */                                     \
  X(PLAIN, (const HashMap<String, unsigned char>&), getFillers, (), (), const)                                         \
  /* The whole text, unsplit, as one filler. */                                                                        \
  X(PLAIN, void, pushBackFiller, (const String& p_filler), (p_filler), )                                               \
  X(PLAIN, void, setFillers, (const HashMap<String, unsigned char>& p_fillers), (p_fillers), )                         \
  X(PLAIN, void, clearFillers, (), (), )                                                                               \
  /* Comment words are recognised only as runs of punctuator characters; an empty one never */                         \
  /* matches. */                                                                                                       \
  X(PLAIN, const String&, getInlineCommentWord, (), (), const)                                                         \
  X(PLAIN, void, setInlineCommentWord, (const String& p_word), (p_word), )                                             \
  X(PLAIN, const String&, getBeginCommentWord, (), (), const)                                                          \
  X(PLAIN, void, setBeginCommentWord, (const String& p_word), (p_word), )                                              \
  X(PLAIN, const String&, getEndCommentWord, (), (), const)                                                            \
  X(PLAIN, void, setEndCommentWord, (const String& p_word), (p_word), )                                                \
  /* No reference is added; null before any setInputData. */                                                           \
  X(PLAIN, Array<uint8_t>*, getInputData, (), (), const)                                                               \
  /* Drops the reference to the previous input, holds one to the new one, and starts reading again */                  \
  /* at its first byte, line 0, column 0. */                                                                           \
  X(PLAIN, void, setInputData, (Array<uint8_t>* p_inputData), (p_inputData), )                                         \
  /* Appends a copy; literal types are tried in the order they were added. */                                          \
  X(PLAIN, void, pushBackLiteralType, (const LiteralTypeDescriptor& p_literalType), (p_literalType), )                 \
  X(PLAIN, void, clearLiteralTypes, (), (), )                                                                          \
  /* True when a token was written into p_token; false at the end of the input (without a log */                       \
  /* line) or on an error, which is logged. */                                                                         \
  X(CHECKED, bool_t, readToken, (Token& p_token), (p_token), )                                                         \
  X(PLAIN, LexerReserved*, getLexerReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ILexer, IObject, ZOR_LEXER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(ILexer, "Lexer", Core, LEXER)
