// The scan of one token: a small state machine over the characters from the reading position,
// each character examined by the current mode, which consumes it, hands it on to another mode, or
// finishes the token.
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_core/parsing/lexer.h"
#include "zor_core/parsing/lexer_character.h"
#include "zor_core/parsing/number_syntax.h"

namespace zor {

namespace {

enum class ScanModeEnum {
  IDLE,
  FILLER,
  PUNCTUATOR_RUN,
  STRING,
  LITERAL,
  NUMBER,
  LINE_COMMENT,
  BLOCK_COMMENT,
};

// A place in the input with its line and column.
struct ScanPlace {
  const char* m_at;
  uint64_t m_line;
  uint64_t m_column;

  // Takes another place field by field. The scan's places are members of one object, and g++ 12
  // at -O2 leaves a whole-record copy from one member to another out of what it notes a call
  // stores: a caller that read the place before the call then goes on with the old value, which
  // is how the optimised lexer lost what followed a run's longest punctuator at the end of the
  // input. Scalar stores are noted.
  void takeFrom(const ScanPlace& p_other) {
    m_at = p_other.m_at;
    m_line = p_other.m_line;
    m_column = p_other.m_column;
  }
};

class TokenScan {
 public:
  TokenScan(const LexerLevel& p_lexer, const char* p_begin, const char* p_end, const ScanPlace& p_place)
      : m_lexer(p_lexer), m_begin(p_begin), m_end(p_end), m_place(p_place), m_textStart(p_place),
        m_runStart(p_place), m_rememberedEnd(p_place) {}

  // True with a token; false at the end without one, or at an invalid character.
  bool_t run(Token& p_token);

  const ScanPlace& getPlace() const { return m_place; }

 private:
  // The outcome of a mode's look at the current character.
  enum class StepEnum { CONTINUE, FINISHED };

  StepEnum examineIdle(Token& p_token, size_t p_length);
  StepEnum examineFiller(size_t p_length);
  StepEnum examinePunctuatorRun(Token& p_token, size_t p_length);
  StepEnum examineString(Token& p_token, size_t p_length);
  StepEnum examineLiteral(Token& p_token, size_t p_length);
  StepEnum examineNumber(Token& p_token, size_t p_length);
  StepEnum examineLineComment(Token& p_token, size_t p_length);
  StepEnum examineBlockComment(Token& p_token, size_t p_length);
  bool_t finishAtEnd(Token& p_token);

  // Moves past the character, counting a line feed, or a carriage return that a line feed
  // follows, as one line end.
  void consume(size_t p_length);
  // consume, from a mode: a backslash escapes the next character.
  void consumeExamined(size_t p_length) {
    if (*m_place.m_at == '\\') {
      m_escape = TRUE;
    }
    consume(p_length);
  }
  void markTextStart() { m_textStart.takeFrom(m_place); }
  size_t runLength() const { return static_cast<size_t>(m_place.m_at - m_runStart.m_at); }
  bool_t runEquals(const String& p_word) const {
    return p_word.getLength() != 0 && p_word.getLength() == runLength() &&
           memcmp(p_word.getData(), m_runStart.m_at, runLength()) == 0;
  }
  void setToken(Token& p_token, TokenTypeEnum p_type, const ScanPlace& p_start, const char* p_textEnd) const;
  void finishWord(Token& p_token) const;
  void finishString(Token& p_token, const char* p_textEnd) const;
  void finishNumber(Token& p_token) const;
  // The run's punctuator, the longest punctuator it began with (reading resumes after it), or an
  // empty identifier for a run without one; false for the last case at the end of the input.
  bool_t finishPunctuatorRun(Token& p_token, bool_t p_atEnd);

  const LexerLevel& m_lexer;
  const char* m_begin;
  const char* m_end;
  ScanPlace m_place;
  ScanModeEnum m_mode = ScanModeEnum::IDLE;
  bool_t m_wordPending = FALSE;
  bool_t m_escape = FALSE;
  ScanPlace m_textStart;
  ScanPlace m_runStart;
  bool_t m_remembered = FALSE;
  ScanPlace m_rememberedEnd;
  const LiteralTypeDescriptor* m_literalType = nullptr;
  const char* m_blockSearchStart = nullptr;
  // The number read so far is decimal digits with at most one full stop among them: a digit
  // after it keeps a form the built-in syntax always takes, so it needs no look at the whole text
  // again (which would make a long number cost the square of its length).
  bool_t m_plainMantissa = FALSE;
  bool_t m_mantissaFullStop = FALSE;
  // The longest punctuator or comment word, found when a punctuator run first needs it: a run
  // longer than that is looked up no more, so a long run costs its length, not the square of it.
  static constexpr size_t UNKNOWN_LENGTH = ~static_cast<size_t>(0);
  size_t longestRunWord();
  size_t m_longestRunWord = UNKNOWN_LENGTH;
};

void TokenScan::consume(size_t p_length) {
  const char character = *m_place.m_at;
  if (character == '\n') {
    // The line feed of a carriage return and line feed pair ended no further line.
    if (m_place.m_at == m_begin || m_place.m_at[-1] != '\r') {
      ++m_place.m_line;
      m_place.m_column = 0;
    }
  } else if (character == '\r' && m_place.m_at + 1 < m_end && m_place.m_at[1] == '\n') {
    ++m_place.m_line;
    m_place.m_column = 0;
  } else {
    ++m_place.m_column;
  }
  m_place.m_at += p_length;
}

void TokenScan::setToken(Token& p_token, TokenTypeEnum p_type, const ScanPlace& p_start,
                         const char* p_textEnd) const {
  p_token.m_type = p_type;
  p_token.m_text.bindData(p_start.m_at, static_cast<size_t>(p_textEnd - p_start.m_at));
  p_token.m_cursor = StringCursor(p_start.m_line, p_start.m_column, m_begin, m_end, p_start.m_at);
}

void TokenScan::finishWord(Token& p_token) const {
  const size_t length = static_cast<size_t>(m_place.m_at - m_textStart.m_at);
  setToken(p_token,
           m_lexer.isKeyword(m_textStart.m_at, length) ? TokenTypeEnum::ZOR_TOKEN_TYPE_KEYWORD
                                                       : TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER,
           m_textStart, m_place.m_at);
}

void TokenScan::finishString(Token& p_token, const char* p_textEnd) const {
  setToken(p_token, TokenTypeEnum::ZOR_TOKEN_TYPE_STRING_LITERAL, m_textStart, p_textEnd);
  p_token.m_stringType = m_literalType != nullptr ? m_literalType->m_stringType : 1;
}

void TokenScan::finishNumber(Token& p_token) const {
  const size_t length = static_cast<size_t>(m_place.m_at - m_textStart.m_at);
  static_cast<TokenHead&>(p_token) = zor_classifyNumber(m_lexer.m_literalTypes, m_textStart.m_at, length);
  setToken(p_token, p_token.m_type, m_textStart, m_place.m_at);
}

bool_t TokenScan::finishPunctuatorRun(Token& p_token, bool_t p_atEnd) {
  if (m_lexer.isPunctuator(m_runStart.m_at, runLength())) {
    setToken(p_token, TokenTypeEnum::ZOR_TOKEN_TYPE_PUNCTUATOR, m_runStart, m_place.m_at);
    return TRUE;
  }
  if (m_remembered) {
    setToken(p_token, TokenTypeEnum::ZOR_TOKEN_TYPE_PUNCTUATOR, m_runStart, m_rememberedEnd.m_at);
    m_place.takeFrom(m_rememberedEnd);
    return TRUE;
  }
  if (p_atEnd) {
    return FALSE;
  }
  setToken(p_token, TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER, m_runStart, m_runStart.m_at);
  return TRUE;
}

TokenScan::StepEnum TokenScan::examineIdle(Token& p_token, size_t p_length) {
  const char* character = m_place.m_at;
  if (m_lexer.isFiller(character, p_length)) {
    if (m_wordPending) {
      finishWord(p_token);
      return StepEnum::FINISHED;
    }
    m_mode = ScanModeEnum::FILLER;
    consumeExamined(p_length);
    return StepEnum::CONTINUE;
  }
  if (!m_wordPending) {
    const uint8_t firstByte = static_cast<uint8_t>(*character);
    for (List<LiteralTypeDescriptor>::const_iterator it = m_lexer.m_literalTypes.beginConst();
         it != m_lexer.m_literalTypes.endConst(); ++it) {
      if (it->m_beginCharacter == firstByte && it->m_endCharacter != 0) {
        m_literalType = &*it;
        m_mode = it->m_type == TokenTypeEnum::ZOR_TOKEN_TYPE_STRING_LITERAL ? ScanModeEnum::STRING
                                                                              : ScanModeEnum::LITERAL;
        consumeExamined(p_length);
        markTextStart();
        return StepEnum::CONTINUE;
      }
    }
  }
  if (m_lexer.isPunctuatorCharacter(character, p_length)) {
    if (m_wordPending) {
      finishWord(p_token);
      return StepEnum::FINISHED;
    }
    m_runStart.takeFrom(m_place);
    m_mode = ScanModeEnum::PUNCTUATOR_RUN;
    consumeExamined(p_length);
    return StepEnum::CONTINUE;
  }
  if (*character == '"') {
    if (m_wordPending) {
      finishWord(p_token);
      return StepEnum::FINISHED;
    }
    m_mode = ScanModeEnum::STRING;
    consumeExamined(p_length);
    markTextStart();
    return StepEnum::CONTINUE;
  }
  if ((*character >= '0' && *character <= '9') || *character == '.') {
    if (!m_wordPending) {
      // The number mode examines this same character.
      markTextStart();
      m_mode = ScanModeEnum::NUMBER;
      return StepEnum::CONTINUE;
    }
  } else if (!m_wordPending) {
    markTextStart();
    m_wordPending = TRUE;
  }
  consumeExamined(p_length);
  return StepEnum::CONTINUE;
}

TokenScan::StepEnum TokenScan::examineFiller(size_t p_length) {
  if (m_lexer.isFiller(m_place.m_at, p_length)) {
    consumeExamined(p_length);
  } else {
    m_mode = ScanModeEnum::IDLE;
  }
  return StepEnum::CONTINUE;
}

TokenScan::StepEnum TokenScan::examinePunctuatorRun(Token& p_token, size_t p_length) {
  if (runEquals(m_lexer.m_inlineCommentWord)) {
    m_textStart.takeFrom(m_runStart);
    m_mode = ScanModeEnum::LINE_COMMENT;
    return StepEnum::CONTINUE;
  }
  if (runEquals(m_lexer.m_beginCommentWord)) {
    m_textStart.takeFrom(m_runStart);
    m_blockSearchStart = m_place.m_at;
    m_mode = ScanModeEnum::BLOCK_COMMENT;
    return StepEnum::CONTINUE;
  }
  if (m_lexer.isPunctuatorCharacter(m_place.m_at, p_length)) {
    if (runLength() <= longestRunWord()) {
      if (m_lexer.isPunctuator(m_runStart.m_at, runLength())) {
        m_remembered = TRUE;
        m_rememberedEnd.takeFrom(m_place);
      }
    } else if (m_remembered) {
      // No longer run is a punctuator or a comment word: the longest punctuator the run began
      // with is the token, however far the run goes on.
      finishPunctuatorRun(p_token, FALSE);
      return StepEnum::FINISHED;
    }
    consumeExamined(p_length);
    return StepEnum::CONTINUE;
  }
  finishPunctuatorRun(p_token, FALSE);
  return StepEnum::FINISHED;
}

size_t TokenScan::longestRunWord() {
  if (m_longestRunWord == UNKNOWN_LENGTH) {
    size_t longest = m_lexer.m_inlineCommentWord.getLength();
    if (m_lexer.m_beginCommentWord.getLength() > longest) {
      longest = m_lexer.m_beginCommentWord.getLength();
    }
    for (HashMap<String, unsigned char>::const_iterator it = m_lexer.m_punctuators.beginConst();
         it != m_lexer.m_punctuators.endConst(); ++it) {
      if (it->m_first.getLength() > longest) {
        longest = it->m_first.getLength();
      }
    }
    m_longestRunWord = longest;
  }
  return m_longestRunWord;
}

TokenScan::StepEnum TokenScan::examineString(Token& p_token, size_t p_length) {
  const uint8_t delimiter = m_literalType != nullptr ? m_literalType->m_endCharacter : static_cast<uint8_t>('"');
  if (static_cast<uint8_t>(*m_place.m_at) == delimiter) {
    finishString(p_token, m_place.m_at);
    consumeExamined(p_length);
    return StepEnum::FINISHED;
  }
  consumeExamined(p_length);
  return StepEnum::CONTINUE;
}

TokenScan::StepEnum TokenScan::examineLiteral(Token& p_token, size_t p_length) {
  if (static_cast<uint8_t>(*m_place.m_at) == m_literalType->m_endCharacter) {
    static_cast<TokenHead&>(p_token) = *m_literalType;
    setToken(p_token, p_token.m_type, m_textStart, m_place.m_at);
    consumeExamined(p_length);
    return StepEnum::FINISHED;
  }
  consumeExamined(p_length);
  return StepEnum::CONTINUE;
}

TokenScan::StepEnum TokenScan::examineNumber(Token& p_token, size_t p_length) {
  if (m_lexer.isFiller(m_place.m_at, p_length)) {
    finishNumber(p_token);
    return StepEnum::FINISHED;
  }
  const size_t candidateLength = static_cast<size_t>(m_place.m_at - m_textStart.m_at) + p_length;
  const char character = *m_place.m_at;
  const bool_t digit = p_length == 1 && character >= '0' && character <= '9';
  const bool_t fullStop = p_length == 1 && character == '.';
  const bool_t first = m_place.m_at == m_textStart.m_at;
  if (first) {
    m_plainMantissa = FALSE;
    m_mantissaFullStop = FALSE;
  }
  const bool_t stillPlain = (first || m_plainMantissa) && (digit || (fullStop && !m_mantissaFullStop));
  // The first character is always taken, so that a full stop that no number rule accepts on its
  // own (where it is no punctuator) still moves the reading on; ".5" then reads as a number.
  if (first || (stillPlain && digit) ||
      zor_isNumberInProgress(m_lexer.m_literalTypes, m_textStart.m_at, candidateLength)) {
    m_plainMantissa = stillPlain;
    m_mantissaFullStop = m_mantissaFullStop || fullStop;
    consumeExamined(p_length);
    return StepEnum::CONTINUE;
  }
  finishNumber(p_token);
  return StepEnum::FINISHED;
}

TokenScan::StepEnum TokenScan::examineLineComment(Token& p_token, size_t p_length) {
  const char character = *m_place.m_at;
  if (character == '\n' || character == '\r') {
    setToken(p_token, TokenTypeEnum::ZOR_TOKEN_TYPE_COMMENT, m_textStart, m_place.m_at);
    consumeExamined(p_length);
    if (character == '\r' && m_place.m_at < m_end && *m_place.m_at == '\n') {
      consumeExamined(1);
    }
    return StepEnum::FINISHED;
  }
  consumeExamined(p_length);
  return StepEnum::CONTINUE;
}

TokenScan::StepEnum TokenScan::examineBlockComment(Token& p_token, size_t p_length) {
  consumeExamined(p_length);
  const String& endWord = m_lexer.m_endCommentWord;
  const size_t endLength = endWord.getLength();
  if (endLength != 0 && static_cast<size_t>(m_place.m_at - m_blockSearchStart) >= endLength &&
      memcmp(m_place.m_at - endLength, endWord.getData(), endLength) == 0) {
    setToken(p_token, TokenTypeEnum::ZOR_TOKEN_TYPE_COMMENT, m_textStart, m_place.m_at);
    return StepEnum::FINISHED;
  }
  return StepEnum::CONTINUE;
}

bool_t TokenScan::finishAtEnd(Token& p_token) {
  switch (m_mode) {
    case ScanModeEnum::IDLE:
      if (!m_wordPending) {
        return FALSE;
      }
      finishWord(p_token);
      return TRUE;
    case ScanModeEnum::FILLER:
      return FALSE;
    case ScanModeEnum::PUNCTUATOR_RUN:
      if (runEquals(m_lexer.m_inlineCommentWord)) {
        setToken(p_token, TokenTypeEnum::ZOR_TOKEN_TYPE_COMMENT, m_runStart, m_place.m_at);
        return TRUE;
      }
      if (runEquals(m_lexer.m_beginCommentWord)) {
        return FALSE;
      }
      return finishPunctuatorRun(p_token, TRUE);
    case ScanModeEnum::STRING:
      finishString(p_token, m_place.m_at);
      return TRUE;
    case ScanModeEnum::LITERAL:
      static_cast<TokenHead&>(p_token) = *m_literalType;
      setToken(p_token, p_token.m_type, m_textStart, m_place.m_at);
      return TRUE;
    case ScanModeEnum::NUMBER:
      finishNumber(p_token);
      return TRUE;
    case ScanModeEnum::LINE_COMMENT:
    case ScanModeEnum::BLOCK_COMMENT:
      setToken(p_token, TokenTypeEnum::ZOR_TOKEN_TYPE_COMMENT, m_textStart, m_place.m_at);
      return TRUE;
  }
  return FALSE;
}

bool_t TokenScan::run(Token& p_token) {
  for (;;) {
    if (m_place.m_at >= m_end) {
      return finishAtEnd(p_token);
    }
    const size_t length = zor_getLexerCharacterLength(m_place.m_at, static_cast<size_t>(m_end - m_place.m_at));
    if (length == 0) {
      ZOR_LOG_WARN("Invalid utf-8 character, unable to proceed");
      return FALSE;
    }
    if (m_escape) {
      // An escaped character is taken as it is: it ends no string, literal or comment.
      m_escape = FALSE;
      consume(length);
      continue;
    }
    StepEnum step = StepEnum::CONTINUE;
    switch (m_mode) {
      case ScanModeEnum::IDLE:
        step = examineIdle(p_token, length);
        break;
      case ScanModeEnum::FILLER:
        step = examineFiller(length);
        break;
      case ScanModeEnum::PUNCTUATOR_RUN:
        step = examinePunctuatorRun(p_token, length);
        break;
      case ScanModeEnum::STRING:
        step = examineString(p_token, length);
        break;
      case ScanModeEnum::LITERAL:
        step = examineLiteral(p_token, length);
        break;
      case ScanModeEnum::NUMBER:
        step = examineNumber(p_token, length);
        break;
      case ScanModeEnum::LINE_COMMENT:
        step = examineLineComment(p_token, length);
        break;
      case ScanModeEnum::BLOCK_COMMENT:
        step = examineBlockComment(p_token, length);
        break;
    }
    if (step == StepEnum::FINISHED) {
      return TRUE;
    }
  }
}

}  // namespace

bool_t LexerLevel::readToken(Token& p_token) {
  if (m_inputData == nullptr) {
    ZOR_LOG_WARN("Unable to read token. Input data is NULL");
    return FALSE;
  }
  const char* begin = reinterpret_cast<const char*>(m_inputData->getData());
  const size_t size = m_inputData->getSize();
  if (!m_positionSet) {
    m_positionSet = TRUE;
    m_offset = 0;
    m_line = 0;
    m_column = 0;
  }
  // An input that shrank since the last call has nothing left to read.
  if (begin == nullptr || m_offset >= size) {
    return FALSE;
  }
  p_token.clear();
  TokenScan scan(*this, begin, begin + size, ScanPlace{begin + m_offset, m_line, m_column});
  const bool_t result = scan.run(p_token);
  const ScanPlace& place = scan.getPlace();
  m_offset = static_cast<size_t>(place.m_at - begin);
  m_line = place.m_line;
  m_column = place.m_column;
  return result;
}

}  // namespace zor
