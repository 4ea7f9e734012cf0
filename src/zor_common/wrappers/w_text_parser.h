// The forwarding wrapper of the text parser: the base of parsers of other modules (the C front
// end's among them) that extend the core's text parser. It owns one parser created through the
// core module's table (by a class derived from it, which calls initObjectInterface from its
// constructor) and forwards every operation to it unchanged. WTextParserT<I, B> is the level over
// any interface I derived from ITextParser, so the configuration parser's wrapper builds on it.
#pragma once

#include <cstddef>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/parsing/i_text_parser.h"
#include "zor_common/runtime/object_factory_slots_core.h"
#include "zor_common/wrappers/w_reader.h"

namespace zor {

template <typename I, typename B = I>
class WTextParserT : public WReaderT<I, B> {
  static_assert(std::is_base_of_v<ITextParser, B>, "the text parser wrapper holds a text parser");

 public:
  WTextParserT() {}
  ~WTextParserT() override {}

  bool_t parse() override { return this->m_interfaceObject->parse(); }
  ILexer* getLexer(bool_t p_addRef) const override { return this->m_interfaceObject->getLexer(p_addRef); }
  void setLexer(ILexer* p_lexer) override { this->m_interfaceObject->setLexer(p_lexer); }
  bool_t initializeLexer() override { return this->m_interfaceObject->initializeLexer(); }
  const HashMap<String, unsigned char>& getLineTerminators() const override {
    return this->m_interfaceObject->getLineTerminators();
  }
  bool_t isLineTerminator(const String& p_text, const String* p_extra) const override {
    return this->m_interfaceObject->isLineTerminator(p_text, p_extra);
  }
  void pushBackLineTerminator(const String& p_text) override {
    this->m_interfaceObject->pushBackLineTerminator(p_text);
  }
  void clearLineTerminators() override { this->m_interfaceObject->clearLineTerminators(); }
  const List<ParserLogMessage*>& getLogMessages() const override { return this->m_interfaceObject->getLogMessages(); }
  void pushBackLogMessage(ParserLogMessage* p_message) override {
    this->m_interfaceObject->pushBackLogMessage(p_message);
  }
  void clearLogMessages() override { this->m_interfaceObject->clearLogMessages(); }
  const size_t& getCurrentTokenPos() const override { return this->m_interfaceObject->getCurrentTokenPos(); }
  size_t& getMutableCurrentTokenPos() override { return this->m_interfaceObject->getMutableCurrentTokenPos(); }
  void setCurrentTokenPos(size_t p_position) override { this->m_interfaceObject->setCurrentTokenPos(p_position); }
  void skipLine(const String* p_extra) override { this->m_interfaceObject->skipLine(p_extra); }
  const Array<Token*>& getTokens() const override { return this->m_interfaceObject->getTokens(); }
  Token* getTokenByPosition(size_t p_position) const override {
    return this->m_interfaceObject->getTokenByPosition(p_position);
  }
  Token* getCurrentToken() const override { return this->m_interfaceObject->getCurrentToken(); }
  bool_t initialize() override { return this->m_interfaceObject->initialize(); }
  bool_t isInitialized() const override { return this->m_interfaceObject->isInitialized(); }
  bool_t deinitialize() override { return this->m_interfaceObject->deinitialize(); }
  TextParserReserved* getTextParserReserved() const override {
    return this->m_interfaceObject->getTextParserReserved();
  }

  // The text parser level's own state, run on the inner parser's companion; these hide the root
  // level's forms, which a derived class reaches through copy_Backwards.
  void init_This() { this->m_interfaceObject->getTextParserReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getTextParserReserved()->release_This(); }
  // Every level of the inner parser, base level first, from p_src's inner parser.
  void copy_Backwards(const WTextParserT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getTextParserReserved()->copy_This(p_src->m_interfaceObject);
  }
};

// Compiled once, in the common module.
extern template class WTextParserT<ITextParser>;

class WTextParser : public WTextParserT<ITextParser> {
 public:
  WTextParser() = default;
  // Compiled in the common module, so that a wrapper destroyed without an inner parser is
  // reported under this class and that module, whichever module derives from it.
  ~WTextParser() override;
};

}  // namespace zor
