#include "zor_core/parsing/text_parser.h"

#include "zor_common/base/log.h"

namespace zor {

void TextParserLevel::init_This() {
  m_lexer = nullptr;
  m_tokens.clear();
  m_lineTerminators.clear();
  m_currentTokenPos = 0;
  m_initialized = FALSE;
  m_logMessages.clear();
}

void TextParserLevel::release_This() {
  if (m_lexer != nullptr) {
    m_lexer->release();
    m_lexer = nullptr;
  }
  freeTokens();
  m_lineTerminators.clear();
  clearLogMessages();
}

void TextParserLevel::copy_This(const TextParserLevel& p_src) {
  if (&p_src == this) {
    return;
  }
  if (p_src.m_lexer != nullptr) {
    p_src.m_lexer->addRef();
  }
  if (m_lexer != nullptr) {
    m_lexer->release();
  }
  m_lexer = p_src.m_lexer;
  m_lineTerminators = p_src.m_lineTerminators;
}

ILexer* TextParserLevel::getLexer(bool_t p_addRef) const {
  if (p_addRef && m_lexer != nullptr) {
    m_lexer->addRef();
  }
  return m_lexer;
}

void TextParserLevel::setLexer(ILexer* p_lexer, ITextParser* p_tli) {
  if (p_lexer == m_lexer) {
    return;
  }
  if (m_lexer != nullptr) {
    m_lexer->release();
  }
  m_lexer = p_lexer;
  if (m_lexer != nullptr) {
    m_lexer->addRef();
  }
  // setLexer has no result to carry a grammar's answer; a lexer it could not set up shows when
  // the parse reads its first token.
  (void)p_tli->initializeLexer();
}

void TextParserLevel::skipLine(const String* p_extra, const ITextParser* p_tli) {
  while (m_currentTokenPos < m_tokens.getSize()) {
    const Token* token = m_tokens[m_currentTokenPos];
    ++m_currentTokenPos;
    if (token->m_type == TokenTypeEnum::ZOR_TOKEN_TYPE_PUNCTUATOR &&
        p_tli->isLineTerminator(String(token->m_text), p_extra)) {
      return;
    }
  }
}

bool_t TextParserLevel::isLineTerminator(const String& p_text, const String* p_extra) const {
  if (p_extra != nullptr && *p_extra == p_text) {
    return TRUE;
  }
  return m_lineTerminators.findConst(p_text) != m_lineTerminators.endConst() ? TRUE : FALSE;
}

void TextParserLevel::pushBackLogMessage(ParserLogMessage* p_message) {
  if (p_message == nullptr) {
    return;
  }
  p_message->addRef();
  m_logMessages.pushBack(p_message);
}

void TextParserLevel::clearLogMessages() {
  for (List<ParserLogMessage*>::iterator itm = m_logMessages.begin(); itm != m_logMessages.end(); ++itm) {
    ZOR_ASSERT((*itm) != NULL);
    (*itm)->release();
  }
  m_logMessages.clear();
}

void TextParserLevel::setCurrentTokenPos(size_t p_position) {
  const size_t count = m_tokens.getSize();
  m_currentTokenPos = p_position < count ? p_position : count;
}

Token* TextParserLevel::getTokenByPosition(size_t p_position) const {
  if (!m_initialized || p_position >= m_tokens.getSize()) {
    return nullptr;
  }
  return m_tokens[p_position];
}

bool_t TextParserLevel::initialize() {
  if (m_initialized) {
    ZOR_LOG_WARN("Already initialized. Cannot initialized");
    return FALSE;
  }
  if (m_lexer != nullptr) {
    // The lexer stops at the end of its input or at a character it reports; the tokens before
    // either stay.
    Token token;
    while (m_lexer->readToken(token)) {
      m_tokens.pushBack(new Token(token));
    }
  }
  m_currentTokenPos = 0;
  m_initialized = TRUE;
  return TRUE;
}

bool_t TextParserLevel::deinitialize() {
  if (!m_initialized) {
    ZOR_LOG_WARN("Not initialized. Cannot deinitialize");
    return FALSE;
  }
  freeTokens();
  clearLogMessages();
  m_initialized = FALSE;
  return TRUE;
}

void TextParserLevel::freeTokens() {
  for (size_t i = 0; i < m_tokens.getSize(); ++i) {
    delete m_tokens[i];
  }
  m_tokens.clear();
}

IObject* TextParser::clone() const {
  TextParser* copy = new TextParser();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
