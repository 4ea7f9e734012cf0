#include "zor_core/parsing/config_parser.h"

#include <cstddef>
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/parsing/config_pair.h"
#include "zor_common/parsing/i_lexer.h"
#include "zor_common/parsing/token.h"
#include "zor_common/parsing/token_type_enum.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"

namespace zor {

namespace {

// What the walk over the tokens carries from one token to the next. The parser sees no line ends,
// only the line each token starts on: a key and its section carry over from line to line, a value
// does not.
struct ParseState {
  ConfigSection* m_section = nullptr;
  String m_sectionName;
  String m_key;
  bool_t m_inHeader = FALSE;
  bool_t m_equalsSeen = FALSE;
  // The line of the last "=": a value belongs to it only on that line.
  uint64_t m_equalsLine = 0;
};

// One past the token's last byte in the input: a closed string's closing quote is its own.
const char* tokenEnd(const Token& p_token) {
  const char* end = p_token.m_text.getData() + p_token.m_text.getLength();
  if (p_token.m_type == TokenTypeEnum::ZOR_TOKEN_TYPE_STRING_LITERAL && end < p_token.m_cursor.m_end &&
      *end == '"') {
    ++end;
  }
  return end;
}

// Whether only spaces stand between the token and the end of its line or of the input: the "=" of
// an entry that ends the tokens has an empty value there, but not where the lexer stopped early
// on bytes it could not read.
bool_t isLineEndAfter(const Token& p_token) {
  for (const char* at = tokenEnd(p_token); at < p_token.m_cursor.m_end; ++at) {
    if (*at == '\n' || *at == '\r') {
      return TRUE;
    }
    if (*at != ' ') {
      return FALSE;
    }
  }
  return TRUE;
}

// The bytes from the value's first one (a string's opening quote) to the end of the last item on
// its line, a comment left out.
String writtenValue(const Array<Token*>& p_tokens, size_t p_position) {
  const Token& value = *p_tokens[p_position];
  const char* begin = value.m_cursor.m_current;
  if (value.m_type == TokenTypeEnum::ZOR_TOKEN_TYPE_STRING_LITERAL) {
    --begin;
  }
  const char* end = tokenEnd(value);
  for (size_t at = p_position + 1; at < p_tokens.getSize(); ++at) {
    const Token& next = *p_tokens[at];
    if (next.m_cursor.m_line != value.m_cursor.m_line || next.m_type == TokenTypeEnum::ZOR_TOKEN_TYPE_COMMENT) {
      break;
    }
    end = tokenEnd(next);
  }
  return String(WrappedString(begin, static_cast<size_t>(end - begin)));
}

// Appends the pair to the current section; an entry before any section has nowhere to go and is
// dropped.
void addPair(ParseState& p_state, const String& p_value, bool_t p_numeric, const String& p_written) {
  p_state.m_equalsSeen = FALSE;
  if (p_state.m_section == nullptr) {
    return;
  }
  ConfigPair* pair = new ConfigPair(p_state.m_key, p_value, p_numeric, p_written);
  p_state.m_section->pushBackPair(pair);
  pair->release();
}

void addValuePair(ParseState& p_state, const Array<Token*>& p_tokens, size_t p_position, bool_t p_numeric) {
  addPair(p_state, String(p_tokens[p_position]->m_text), p_numeric, writtenValue(p_tokens, p_position));
}

bool_t isPunctuator(const Token& p_token, char p_character) {
  return p_token.m_text.getLength() == 1 && p_token.m_text.getData()[0] == p_character ? TRUE : FALSE;
}

}  // namespace

bool_t ConfigParserLevel::prepareInitialize(ITextParser* p_tli) {
  if (p_tli->getLexer(FALSE) == nullptr) {
    Array<unsigned char>* input = p_tli->getInputData();
    if (input == nullptr) {
      ZOR_LOG_WARN("No input data. Cannot initialize");
      return FALSE;
    }
    ILexer* lexer = zor_createObject<ILexer>();
    ZOR_ASSERT(lexer != NULL);
    lexer->pushBackFiller(String(" "));
    lexer->pushBackFiller(String("\n"));
    lexer->pushBackFiller(String("\r"));
    lexer->pushBackPunctuators(String("[ ] = #"));
    // One empty keyword, which no word matches.
    lexer->pushBackKeywords(String());
    lexer->setInlineCommentWord(String("#"));
    lexer->setBeginCommentWord(String());
    lexer->setEndCommentWord(String());
    lexer->setInputData(input);
    p_tli->setLexer(lexer);
    lexer->release();
  }
  p_tli->pushBackLineTerminator(String("\n"));
  p_tli->pushBackLineTerminator(String("\r"));
  return TRUE;
}

bool_t ConfigParserLevel::parse(ITextParser* p_parser) {
  if (!p_parser->isInitialized()) {
    ZOR_LOG_WARN("Not initialized. Cannot parse");
    return FALSE;
  }
  const Array<Token*>& tokens = p_parser->getTokens();
  size_t& position = p_parser->getMutableCurrentTokenPos();
  ParseState state;
  for (; position < tokens.getSize(); ++position) {
    const Token& token = *tokens[position];
    // An "=" whose line ends without a value gives the entry an empty one, rather than take the
    // next line's first word and leave that line's own entry without its key.
    if (state.m_equalsSeen && token.m_type != TokenTypeEnum::ZOR_TOKEN_TYPE_COMMENT &&
        token.m_cursor.m_line != state.m_equalsLine) {
      addPair(state, String(), FALSE, String());
    }
    switch (token.m_type) {
      case TokenTypeEnum::ZOR_TOKEN_TYPE_PUNCTUATOR:
        if (isPunctuator(token, '[')) {
          state.m_inHeader = TRUE;
        } else if (isPunctuator(token, ']') && state.m_inHeader) {
          if (state.m_sectionName.getLength() != 0) {
            ConfigSection* section = new ConfigSection();
            section->setName(state.m_sectionName);
            m_sections.pushBack(section);
            state.m_section = section;
            state.m_sectionName.clear();
          }
          state.m_inHeader = FALSE;
        } else if (isPunctuator(token, '=')) {
          state.m_equalsSeen = TRUE;
          state.m_equalsLine = token.m_cursor.m_line;
        }
        break;
      case TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER:
        if (state.m_inHeader) {
          state.m_sectionName = String(token.m_text);
        } else if (state.m_equalsSeen) {
          addValuePair(state, tokens, position, FALSE);
        } else {
          state.m_key = String(token.m_text);
        }
        break;
      case TokenTypeEnum::ZOR_TOKEN_TYPE_INTEGER_LITERAL:
      case TokenTypeEnum::ZOR_TOKEN_TYPE_FLOATING_LITERAL:
        if (state.m_equalsSeen) {
          addValuePair(state, tokens, position, TRUE);
        }
        break;
      case TokenTypeEnum::ZOR_TOKEN_TYPE_CHARACTER_LITERAL:
      case TokenTypeEnum::ZOR_TOKEN_TYPE_STRING_LITERAL:
        if (state.m_equalsSeen) {
          addValuePair(state, tokens, position, FALSE);
        }
        break;
      default:
        break;
    }
  }
  if (state.m_equalsSeen && !tokens.isEmpty() && isLineEndAfter(*tokens[tokens.getSize() - 1])) {
    addPair(state, String(), FALSE, String());
  }
  return TRUE;
}

void ConfigParserLevel::releaseSections() {
  for (List<ConfigSection*>::iterator it = m_sections.begin(); it != m_sections.end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    (*it)->release();
  }
  m_sections.clear();
}

IObject* ConfigParser::clone() const {
  ConfigParser* copy = new ConfigParser();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
