// Lexer, the core's table-driven tokenizer behind ILexer. LexerLevel holds its tables, its input
// and its reading position and does the work; Lexer hands it out as ILexer through the level
// helper, which gives it its identity, clearing, copying and companion.
//
// The reading position is kept as an offset into the input and checked against the input's
// current size on every call, so a token read never reaches beyond the bytes the array holds.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/parsing/i_lexer.h"
#include "zor_common/parsing/literal_type_descriptor.h"
#include "zor_common/parsing/token.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

class IDeserializer;
class ISerializer;

// A lexer is configuration set up by code and has no serialized fields.
class LexerLevel : public TransientLevelSteps {
 public:
  ZOR_CLASS_IDENTITY("Lexer", ZOR_LEXER_CLASS_GUID)

  LexerLevel() {}
  LexerLevel(const LexerLevel&) = delete;
  LexerLevel& operator=(const LexerLevel&) = delete;

  // Empty tables and comment words, no literal types, no input, the reading position unset.
  void init_This();
  // Drops the reference to the input and empties the tables.
  void release_This();
  // Every table, comment word and literal type; the input is shared (one more reference) and the
  // reading position starts unset.
  void copy_This(const LexerLevel& p_src);

  void pushBackKeywords(const String& p_words);
  void setKeywords(const HashMap<String, unsigned char>& p_keywords);
  void clearKeywords() { m_keywords.clear(); }
  void pushBackPunctuators(const String& p_punctuators);
  void setPunctuators(const HashMap<String, unsigned char>& p_punctuators);
  void clearPunctuators();
  void pushBackFiller(const String& p_filler);
  void setFillers(const HashMap<String, unsigned char>& p_fillers);
  void clearFillers() { m_fillers.clear(); }
  void setInputData(Array<uint8_t>* p_inputData);
  void pushBackLiteralType(const LiteralTypeDescriptor& p_literalType) { m_literalTypes.pushBack(p_literalType); }
  void clearLiteralTypes() { m_literalTypes.clear(); }
  [[nodiscard]] bool_t readToken(Token& p_token);

  // The lookups of the scan, one hash lookup each.
  bool_t isFiller(const char* p_character, size_t p_length) const;
  bool_t isPunctuatorCharacter(const char* p_character, size_t p_length) const;
  bool_t isPunctuator(const char* p_text, size_t p_length) const;
  bool_t isKeyword(const char* p_text, size_t p_length) const;

  HashMap<String, unsigned char> m_keywords;
  HashMap<String, unsigned char> m_punctuators;
  // Every character (one UTF-8 sequence) of every punctuator.
  HashSet<String> m_punctuatorCharacters;
  HashMap<String, unsigned char> m_fillers;
  String m_inlineCommentWord;
  String m_beginCommentWord;
  String m_endCommentWord;
  List<LiteralTypeDescriptor> m_literalTypes;
  // One reference held; null before any setInputData.
  Array<uint8_t>* m_inputData = nullptr;
  // Unset until the first readToken after setInputData, which starts at byte 0, line 0, column 0.
  bool_t m_positionSet = FALSE;
  size_t m_offset = 0;
  uint64_t m_line = 0;
  uint64_t m_column = 0;

 private:
  // Adds each character of the punctuator to the character set; stops at an invalid one.
  void addPunctuatorCharacters(const char* p_text, size_t p_length);
};

class Lexer : public ObjectLevelT<Lexer, ObjectT<ILexer>, LexerLevel> {
 public:
  const HashMap<String, unsigned char>& getKeywords() const override { return getLevel().m_keywords; }
  void pushBackKeywords(const String& p_words) override { getLevel().pushBackKeywords(p_words); }
  void setKeywords(const HashMap<String, unsigned char>& p_keywords) override { getLevel().setKeywords(p_keywords); }
  void clearKeywords() override { getLevel().clearKeywords(); }
  const HashMap<String, unsigned char>& getPunctuators() const override { return getLevel().m_punctuators; }
  void pushBackPunctuators(const String& p_punctuators) override { getLevel().pushBackPunctuators(p_punctuators); }
  void setPunctuators(const HashMap<String, unsigned char>& p_punctuators) override {
    getLevel().setPunctuators(p_punctuators);
  }
  void clearPunctuators() override { getLevel().clearPunctuators(); }
  const HashMap<String, unsigned char>& getFillers() const override { return getLevel().m_fillers; }
  void pushBackFiller(const String& p_filler) override { getLevel().pushBackFiller(p_filler); }
  void setFillers(const HashMap<String, unsigned char>& p_fillers) override { getLevel().setFillers(p_fillers); }
  void clearFillers() override { getLevel().clearFillers(); }
  const String& getInlineCommentWord() const override { return getLevel().m_inlineCommentWord; }
  void setInlineCommentWord(const String& p_word) override { getLevel().m_inlineCommentWord = p_word; }
  const String& getBeginCommentWord() const override { return getLevel().m_beginCommentWord; }
  void setBeginCommentWord(const String& p_word) override { getLevel().m_beginCommentWord = p_word; }
  const String& getEndCommentWord() const override { return getLevel().m_endCommentWord; }
  void setEndCommentWord(const String& p_word) override { getLevel().m_endCommentWord = p_word; }
  Array<uint8_t>* getInputData() const override { return getLevel().m_inputData; }
  void setInputData(Array<uint8_t>* p_inputData) override { getLevel().setInputData(p_inputData); }
  void pushBackLiteralType(const LiteralTypeDescriptor& p_literalType) override {
    getLevel().pushBackLiteralType(p_literalType);
  }
  void clearLiteralTypes() override { getLevel().clearLiteralTypes(); }
  bool_t readToken(Token& p_token) override { return getLevel().readToken(p_token); }
  LexerReserved* getLexerReserved() const override { return getLevelReserved(); }

};

}  // namespace zor
