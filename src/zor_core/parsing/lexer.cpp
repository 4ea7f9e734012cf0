#include "zor_core/parsing/lexer.h"

#include "zor_common/base/log.h"
#include "zor_core/parsing/lexer_character.h"

namespace zor {

namespace {

// Calls p_piece with every piece between single spaces, an empty piece included.
template <typename F>
void forEachPiece(const String& p_text, F p_piece) {
  const char* data = p_text.getData();
  const size_t length = p_text.getLength();
  size_t start = 0;
  for (size_t i = 0; i < length; ++i) {
    if (data[i] == ' ') {
      p_piece(data + start, i - start);
      start = i + 1;
    }
  }
  p_piece(data + start, length - start);
}

}  // namespace

void LexerLevel::init_This() {
  m_keywords.clear();
  m_punctuators.clear();
  m_punctuatorCharacters.clear();
  m_fillers.clear();
  m_inlineCommentWord.clear();
  m_beginCommentWord.clear();
  m_endCommentWord.clear();
  m_literalTypes.clear();
  m_inputData = nullptr;
  m_positionSet = FALSE;
  m_offset = 0;
  m_line = 0;
  m_column = 0;
}

void LexerLevel::release_This() {
  setInputData(nullptr);
  m_keywords.clear();
  m_punctuators.clear();
  m_punctuatorCharacters.clear();
  m_fillers.clear();
  m_literalTypes.clear();
}

void LexerLevel::copy_This(const LexerLevel& p_src) {
  if (&p_src == this) {
    return;
  }
  m_keywords = p_src.m_keywords;
  m_punctuators = p_src.m_punctuators;
  m_punctuatorCharacters = p_src.m_punctuatorCharacters;
  m_fillers = p_src.m_fillers;
  m_inlineCommentWord = p_src.m_inlineCommentWord;
  m_beginCommentWord = p_src.m_beginCommentWord;
  m_endCommentWord = p_src.m_endCommentWord;
  m_literalTypes = p_src.m_literalTypes;
  setInputData(p_src.m_inputData);
}

void LexerLevel::pushBackKeywords(const String& p_words) {
  forEachPiece(p_words, [this](const char* p_piece, size_t p_length) {
    m_keywords.pushBack(String::newFromBytes(p_piece, p_length), 0, nullptr);
  });
}

void LexerLevel::setKeywords(const HashMap<String, unsigned char>& p_keywords) {
  if (&p_keywords != &m_keywords) {
    m_keywords = p_keywords;
  }
}

void LexerLevel::pushBackPunctuators(const String& p_punctuators) {
  forEachPiece(p_punctuators, [this](const char* p_piece, size_t p_length) {
    m_punctuators.pushBack(String::newFromBytes(p_piece, p_length), 0, nullptr);
    addPunctuatorCharacters(p_piece, p_length);
  });
}

void LexerLevel::setPunctuators(const HashMap<String, unsigned char>& p_punctuators) {
  if (&p_punctuators != &m_punctuators) {
    m_punctuators = p_punctuators;
  }
  m_punctuatorCharacters.clear();
  for (HashMap<String, unsigned char>::const_iterator it = m_punctuators.beginConst(); it != m_punctuators.endConst();
       ++it) {
    addPunctuatorCharacters(it->m_first.getData(), it->m_first.getLength());
  }
}

void LexerLevel::clearPunctuators() {
  m_punctuators.clear();
  m_punctuatorCharacters.clear();
}

void LexerLevel::addPunctuatorCharacters(const char* p_text, size_t p_length) {
  for (size_t at = 0; at < p_length;) {
    const size_t length = zor_getLexerCharacterLength(p_text + at, p_length - at);
    if (length == 0) {
      ZOR_LOG_WARN("Invalid utf-8 character, unable to proceed");
      return;
    }
    m_punctuatorCharacters.pushBack(String::newFromBytes(p_text + at, length), nullptr);
    at += length;
  }
}

void LexerLevel::pushBackFiller(const String& p_filler) { m_fillers.pushBack(p_filler, 0, nullptr); }

void LexerLevel::setFillers(const HashMap<String, unsigned char>& p_fillers) {
  if (&p_fillers != &m_fillers) {
    m_fillers = p_fillers;
  }
}

void LexerLevel::setInputData(Array<uint8_t>* p_inputData) {
  // The new reference first, so that setting the same array again never frees it.
  if (p_inputData != nullptr) {
    p_inputData->addRef();
  }
  if (m_inputData != nullptr) {
    m_inputData->release();
  }
  m_inputData = p_inputData;
  m_positionSet = FALSE;
  m_offset = 0;
  m_line = 0;
  m_column = 0;
}

bool_t LexerLevel::isFiller(const char* p_character, size_t p_length) const {
  return m_fillers.count(String::newFromBytes(p_character, p_length)) != 0;
}

bool_t LexerLevel::isPunctuatorCharacter(const char* p_character, size_t p_length) const {
  return m_punctuatorCharacters.check(String::newFromBytes(p_character, p_length));
}

bool_t LexerLevel::isPunctuator(const char* p_text, size_t p_length) const {
  return m_punctuators.count(String::newFromBytes(p_text, p_length)) != 0;
}

bool_t LexerLevel::isKeyword(const char* p_text, size_t p_length) const {
  return m_keywords.count(String::newFromBytes(p_text, p_length)) != 0;
}

}  // namespace zor
