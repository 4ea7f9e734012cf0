// TextParser, the core's base of the text-format parsers behind ITextParser: a reader whose input
// a lexer turns into tokens, read all at once by initialize and walked by a derived grammar.
// TextParserLevel holds the lexer, the tokens, the position, the line terminators and the
// diagnostics; TextParserT hands them out over any interface derived from ITextParser, so the
// configuration, XML and JSON parsers build on the same level.
//
// The tokens' texts point into the lexer's input, so they stay valid while the lexer keeps its
// input; the parsers of this system give the lexer the parser's own input array.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/language/parser_log_message.h"
#include "zor_common/parsing/i_lexer.h"
#include "zor_common/parsing/i_text_parser.h"
#include "zor_common/parsing/token.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/reader.h"

namespace zor {

class IDeserializer;
class ISerializer;

// A parser is a tool set up by code and has no serialized fields.
class TextParserLevel : public TransientLevelSteps {
 public:
  ZOR_CLASS_IDENTITY("TextParser", ZOR_TEXT_PARSER_CLASS_GUID)

  TextParserLevel() {}
  TextParserLevel(const TextParserLevel&) = delete;
  TextParserLevel& operator=(const TextParserLevel&) = delete;

  // No lexer, tokens, terminators or diagnostics; position 0, not initialized.
  void init_This();
  // Gives back the lexer, the tokens, the terminators and the diagnostics.
  void release_This();
  // Shares the source's lexer and copies its line terminators; the copy starts uninitialized,
  // without tokens or diagnostics.
  void copy_This(const TextParserLevel& p_src);

  ILexer* getLexer(bool_t p_addRef) const;
  // p_tli is the parser's top-level object, whose initializeLexer runs after a change.
  void setLexer(ILexer* p_lexer, ITextParser* p_tli);
  // p_tli answers isLineTerminator, so that a wrapping class's terminators apply.
  void skipLine(const String* p_extra, const ITextParser* p_tli);
  bool_t isLineTerminator(const String& p_text, const String* p_extra) const;
  void pushBackLogMessage(ParserLogMessage* p_message);
  void clearLogMessages();
  void setCurrentTokenPos(size_t p_position);
  Token* getTokenByPosition(size_t p_position) const;
  [[nodiscard]] bool_t initialize();
  [[nodiscard]] bool_t deinitialize();

  // One reference held; null when none is set.
  ILexer* m_lexer = nullptr;
  // Owned by the parser, in input order.
  Array<Token*> m_tokens;
  HashMap<String, unsigned char> m_lineTerminators;
  size_t m_currentTokenPos = 0;
  bool_t m_initialized = FALSE;
  // One reference held to each.
  List<ParserLogMessage*> m_logMessages;

 private:
  void freeTokens();
};

template <typename I>
class TextParserT : public ObjectLevelT<TextParserT<I>, ReaderT<I>, TextParserLevel> {
 public:
  bool_t parse() override { return FALSE; }
  ILexer* getLexer(bool_t p_addRef) const override { return this->getLevel().getLexer(p_addRef); }
  void setLexer(ILexer* p_lexer) override { this->getLevel().setLexer(p_lexer, getTopLevelParser()); }
  bool_t initializeLexer() override { return TRUE; }
  const HashMap<String, unsigned char>& getLineTerminators() const override {
    return this->getLevel().m_lineTerminators;
  }
  bool_t isLineTerminator(const String& p_text, const String* p_extra) const override {
    return this->getLevel().isLineTerminator(p_text, p_extra);
  }
  void pushBackLineTerminator(const String& p_text) override {
    this->getLevel().m_lineTerminators.pushBack(p_text, 0, nullptr);
  }
  void clearLineTerminators() override { this->getLevel().m_lineTerminators.clear(); }
  const List<ParserLogMessage*>& getLogMessages() const override { return this->getLevel().m_logMessages; }
  void pushBackLogMessage(ParserLogMessage* p_message) override { this->getLevel().pushBackLogMessage(p_message); }
  void clearLogMessages() override { this->getLevel().clearLogMessages(); }
  const size_t& getCurrentTokenPos() const override { return this->getLevel().m_currentTokenPos; }
  size_t& getMutableCurrentTokenPos() override { return this->getLevel().m_currentTokenPos; }
  void setCurrentTokenPos(size_t p_position) override { this->getLevel().setCurrentTokenPos(p_position); }
  void skipLine(const String* p_extra) override { this->getLevel().skipLine(p_extra, getTopLevelParser()); }
  const Array<Token*>& getTokens() const override { return this->getLevel().m_tokens; }
  Token* getTokenByPosition(size_t p_position) const override {
    return this->getLevel().getTokenByPosition(p_position);
  }
  Token* getCurrentToken() const override {
    return this->getLevel().getTokenByPosition(this->getLevel().m_currentTokenPos);
  }
  bool_t initialize() override { return this->getLevel().initialize(); }
  bool_t isInitialized() const override { return this->getLevel().m_initialized; }
  bool_t deinitialize() override { return this->getLevel().deinitialize(); }
  TextParserReserved* getTextParserReserved() const override { return this->getLevelReserved(); }

 protected:
  // The top-level object of a parser is the parser or a wrapper over it, both text parsers.
  ITextParser* getTopLevelParser() const { return static_cast<ITextParser*>(this->getTLIObject()); }
};

class TextParser : public TextParserT<ITextParser> {
 public:
  IObject* clone() const override;
};

}  // namespace zor
