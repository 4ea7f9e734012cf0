// The forwarding wrapper of the lexer: the base of classes of other modules that extend the
// core's lexer. It owns one lexer created through the core module's table (by a class derived
// from it, which calls initObjectInterface from its constructor) and forwards every operation
// to it unchanged. WLexerT<I, B> is the level over any interface I derived from ILexer, so a
// further level handed out as its own interface builds on it.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/parsing/i_lexer.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"

namespace zor {

template <typename I, typename B = I>
class WLexerT : public WObjectT<I, B> {
  static_assert(std::is_base_of_v<ILexer, B>, "the lexer wrapper holds a lexer");

 public:
  WLexerT() {}
  ~WLexerT() override {}

  const HashMap<String, unsigned char>& getKeywords() const override { return this->m_interfaceObject->getKeywords(); }
  void pushBackKeywords(const String& p_words) override { this->m_interfaceObject->pushBackKeywords(p_words); }
  void setKeywords(const HashMap<String, unsigned char>& p_keywords) override {
    this->m_interfaceObject->setKeywords(p_keywords);
  }
  void clearKeywords() override { this->m_interfaceObject->clearKeywords(); }
  const HashMap<String, unsigned char>& getPunctuators() const override {
    return this->m_interfaceObject->getPunctuators();
  }
  void pushBackPunctuators(const String& p_punctuators) override {
    this->m_interfaceObject->pushBackPunctuators(p_punctuators);
  }
  void setPunctuators(const HashMap<String, unsigned char>& p_punctuators) override {
    this->m_interfaceObject->setPunctuators(p_punctuators);
  }
  void clearPunctuators() override { this->m_interfaceObject->clearPunctuators(); }
  const HashMap<String, unsigned char>& getFillers() const override { return this->m_interfaceObject->getFillers(); }
  void pushBackFiller(const String& p_filler) override { this->m_interfaceObject->pushBackFiller(p_filler); }
  void setFillers(const HashMap<String, unsigned char>& p_fillers) override {
    this->m_interfaceObject->setFillers(p_fillers);
  }
  void clearFillers() override { this->m_interfaceObject->clearFillers(); }
  const String& getInlineCommentWord() const override { return this->m_interfaceObject->getInlineCommentWord(); }
  void setInlineCommentWord(const String& p_word) override { this->m_interfaceObject->setInlineCommentWord(p_word); }
  const String& getBeginCommentWord() const override { return this->m_interfaceObject->getBeginCommentWord(); }
  void setBeginCommentWord(const String& p_word) override { this->m_interfaceObject->setBeginCommentWord(p_word); }
  const String& getEndCommentWord() const override { return this->m_interfaceObject->getEndCommentWord(); }
  void setEndCommentWord(const String& p_word) override { this->m_interfaceObject->setEndCommentWord(p_word); }
  Array<uint8_t>* getInputData() const override { return this->m_interfaceObject->getInputData(); }
  void setInputData(Array<uint8_t>* p_inputData) override { this->m_interfaceObject->setInputData(p_inputData); }
  void pushBackLiteralType(const LiteralTypeDescriptor& p_literalType) override {
    this->m_interfaceObject->pushBackLiteralType(p_literalType);
  }
  void clearLiteralTypes() override { this->m_interfaceObject->clearLiteralTypes(); }
  bool_t readToken(Token& p_token) override { return this->m_interfaceObject->readToken(p_token); }
  LexerReserved* getLexerReserved() const override { return this->m_interfaceObject->getLexerReserved(); }

  // The lexer level's own state, run on the inner lexer's companion; these hide the root level's
  // forms, which a derived class reaches through copy_Backwards.
  void init_This() { this->m_interfaceObject->getLexerReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getLexerReserved()->release_This(); }
  // Every level of the inner lexer, base level first, from p_src's inner lexer.
  void copy_Backwards(const WLexerT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getLexerReserved()->copy_This(p_src->m_interfaceObject);
  }
};

// Compiled once, in the common module.
extern template class WLexerT<ILexer>;

class WLexer : public WLexerT<ILexer> {
 public:
  WLexer() = default;
  // Compiled in the common module, so that a wrapper destroyed without an inner lexer is reported
  // under this class and that module, whichever module derives from it.
  ~WLexer() override;
};

}  // namespace zor
