#include "zor_core/parsing/config_parser.h"

#include "zor_common/base/log.h"
#include "zor_common/parsing/config_pair.h"
#include "zor_common/parsing/i_lexer.h"
#include "zor_common/parsing/token.h"
#include "zor_common/parsing/token_type_enum.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/string.h"

namespace zor {

namespace {

// What the walk over the tokens carries from one token to the next, line ends included: the
// parser never sees them.
struct ParseState {
  ConfigSection* m_section = nullptr;
  String m_sectionName;
  String m_key;
  bool_t m_inHeader = FALSE;
  bool_t m_equalsSeen = FALSE;
};

// Appends the pair to the current section; an entry before any section has nowhere to go and is
// dropped.
void addPair(ParseState& p_state, const Token& p_token, bool_t p_numeric) {
  p_state.m_equalsSeen = FALSE;
  if (p_state.m_section == nullptr) {
    return;
  }
  ConfigPair* pair = new ConfigPair(p_state.m_key, String(p_token.m_text), p_numeric);
  p_state.m_section->pushBackPair(pair);
  pair->release();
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
        }
        break;
      case TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER:
        if (state.m_inHeader) {
          state.m_sectionName = String(token.m_text);
        } else if (state.m_equalsSeen) {
          addPair(state, token, FALSE);
        } else {
          state.m_key = String(token.m_text);
        }
        break;
      case TokenTypeEnum::ZOR_TOKEN_TYPE_INTEGER_LITERAL:
      case TokenTypeEnum::ZOR_TOKEN_TYPE_FLOATING_LITERAL:
        if (state.m_equalsSeen) {
          addPair(state, token, TRUE);
        }
        break;
      case TokenTypeEnum::ZOR_TOKEN_TYPE_CHARACTER_LITERAL:
      case TokenTypeEnum::ZOR_TOKEN_TYPE_STRING_LITERAL:
        if (state.m_equalsSeen) {
          addPair(state, token, FALSE);
        }
        break;
      default:
        break;
    }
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
