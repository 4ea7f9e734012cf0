// The text parser's and the configuration parser's forwarding wrappers: each operation reaches the
// same slot of the wrapped parser with the same arguments and hands back its result, and a class
// derived from the wrapper takes part in the calls that start inside the core's parser.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "zor_common/parsing/i_config_parser.h"
#include "zor_common/parsing/i_text_parser.h"
#include "zor_common/wrappers/w_config_parser.h"
#include "zor_common/wrappers/w_text_parser.h"
#include "zor_core/object/object.h"
#include "zor_core/parsing/parser_test_support.h"

namespace {

using zor::Array;
using zor::ConfigSection;
using zor::HashMap;
using zor::IConfigParser;
using zor::ILexer;
using zor::IObject;
using zor::ITextParser;
using zor::List;
using zor::ParserLogMessage;
using zor::String;
using zor::Token;

struct ParserCall {
  std::string name;
  const void* argument;
};
std::vector<ParserCall> g_parserCalls;

// A configuration parser that only records: each operation notes its name and its first
// argument's address (or value, for the narrow ones) and answers with a value of its own.
class RecordingConfigParser : public zor::ObjectT<IConfigParser> {
 public:
  Array<unsigned char>* getInputData() const override { return note("getInputData", nullptr, m_input); }
  void setInputData(Array<unsigned char>* p_data) override { note("setInputData", p_data); }
  zor::ObjectReserved* getReaderReserved() const override {
    return note("getReaderReserved", nullptr, getObjectReserved());
  }
  bool_t parse() override { return note("parse", nullptr, bool_t(TRUE)); }
  ILexer* getLexer(bool_t p_addRef) const override { return note("getLexer", value(p_addRef), m_lexer); }
  void setLexer(ILexer* p_lexer) override { note("setLexer", p_lexer); }
  bool_t initializeLexer() override { return note("initializeLexer", nullptr, bool_t(TRUE)); }
  const HashMap<String, unsigned char>& getLineTerminators() const override {
    return note("getLineTerminators", nullptr, m_terminators);
  }
  bool_t isLineTerminator(const String& p_text, const String* p_extra) const override {
    note("isLineTerminator", &p_text);
    return note("isLineTerminator.extra", p_extra, bool_t(TRUE));
  }
  void pushBackLineTerminator(const String& p_text) override { note("pushBackLineTerminator", &p_text); }
  void clearLineTerminators() override { note("clearLineTerminators", nullptr); }
  const List<ParserLogMessage*>& getLogMessages() const override { return note("getLogMessages", nullptr, m_messages); }
  void pushBackLogMessage(ParserLogMessage* p_message) override { note("pushBackLogMessage", p_message); }
  void clearLogMessages() override { note("clearLogMessages", nullptr); }
  const size_t& getCurrentTokenPos() const override { return note("getCurrentTokenPos", nullptr, m_position); }
  size_t& getMutableCurrentTokenPos() override {
    note("getMutableCurrentTokenPos", nullptr);
    return m_position;
  }
  void setCurrentTokenPos(size_t p_position) override { note("setCurrentTokenPos", value(p_position)); }
  void skipLine(const String* p_extra) override { note("skipLine", p_extra); }
  const Array<Token*>& getTokens() const override { return note("getTokens", nullptr, m_tokens); }
  Token* getTokenByPosition(size_t p_position) const override {
    return note("getTokenByPosition", value(p_position), m_token);
  }
  Token* getCurrentToken() const override { return note("getCurrentToken", nullptr, m_token); }
  bool_t initialize() override { return note("initialize", nullptr, bool_t(TRUE)); }
  bool_t isInitialized() const override { return note("isInitialized", nullptr, bool_t(TRUE)); }
  bool_t deinitialize() override { return note("deinitialize", nullptr, bool_t(TRUE)); }
  zor::TextParserReserved* getTextParserReserved() const override {
    return note("getTextParserReserved", nullptr, getObjectReserved());
  }
  const List<ConfigSection*>& getSections() const override { return note("getSections", nullptr, m_sections); }
  zor::ConfigParserReserved* getConfigParserReserved() const override {
    return note("getConfigParserReserved", nullptr, getObjectReserved());
  }
  IObject* clone() const override { return new RecordingConfigParser(); }

  Array<unsigned char>* m_input = reinterpret_cast<Array<unsigned char>*>(0x1000);
  ILexer* m_lexer = reinterpret_cast<ILexer*>(0x2000);
  Token* m_token = reinterpret_cast<Token*>(0x3000);
  HashMap<String, unsigned char> m_terminators;
  List<ParserLogMessage*> m_messages;
  List<ConfigSection*> m_sections;
  Array<Token*> m_tokens;
  size_t m_position = 7;

  static const void* value(size_t p_value) { return reinterpret_cast<const void*>(p_value + 0x100); }

 private:
  static void note(const char* p_name, const void* p_argument) { g_parserCalls.push_back({p_name, p_argument}); }
  template <typename T>
  static const T& note(const char* p_name, const void* p_argument, const T& p_result) {
    note(p_name, p_argument);
    return p_result;
  }
};

ITextParser* allocateRecordingTextParser() { return new RecordingConfigParser(); }
IConfigParser* allocateRecordingConfigParser() { return new RecordingConfigParser(); }
ITextParser* allocateNoTextParser() { return nullptr; }

class ExtendedTextParser : public zor::WTextParser {
 public:
  ExtendedTextParser() { initObjectInterface(); }
  ITextParser* inner() const { return m_interfaceObject; }

  // A grammar of another module: counts the set-ups of a new lexer, and ends a line at "|" too.
  bool_t initializeLexer() override {
    ++m_lexerSetUps;
    return TRUE;
  }
  bool_t isLineTerminator(const String& p_text, const String* p_extra) const override {
    return p_text == "|" || WTextParser::isLineTerminator(p_text, p_extra);
  }
  int m_lexerSetUps = 0;
};

class ExtendedConfigParser : public zor::WConfigParser {
 public:
  ExtendedConfigParser() { initObjectInterface(); }
  IConfigParser* inner() const { return m_interfaceObject; }
};

#if defined(__x86_64__) || defined(__aarch64__)
template <typename M>
size_t parserSlotOf(M p_member) {
  uintptr_t words[2];
  memcpy(words, &p_member, sizeof(words));
  return (words[0] - 1) / sizeof(void*);
}

TEST(ParserLayoutTest, TheParsersOperationsFollowTheReadersInTheirOrder) {
  EXPECT_EQ(parserSlotOf(&ITextParser::parse), 46u);
  EXPECT_EQ(parserSlotOf(&ITextParser::skipLine), 60u);
  EXPECT_EQ(parserSlotOf(&ITextParser::getTextParserReserved), 67u);
  EXPECT_EQ(parserSlotOf(&IConfigParser::getSections), 68u);
  EXPECT_EQ(parserSlotOf(&IConfigParser::getConfigParserReserved), 69u);
  EXPECT_EQ(parserSlotOf(&zor::WConfigParser::deinitialize), 66u);
  EXPECT_EQ(parserSlotOf(&zor::WTextParser::getCurrentToken), 63u);
}
#endif

class ParserWrapperTest : public zor_parser_test::ParserFixture {
 protected:
  void SetUp() override {
    ParserFixture::SetUp();
    g_parserCalls.clear();
  }

  static void expectCalls(const std::vector<std::pair<const char*, const void*>>& p_expected) {
    ASSERT_EQ(g_parserCalls.size(), p_expected.size());
    for (size_t i = 0; i < p_expected.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(g_parserCalls[i].name, p_expected[i].first);
      EXPECT_EQ(g_parserCalls[i].argument, p_expected[i].second);
    }
  }
};

TEST_F(ParserWrapperTest, EveryTextParserOperationForwardsToTheSameOperationWithItsArguments) {
  zor_setInterfaceAllocator<ITextParser>(m_appData, &allocateRecordingTextParser);
  zor::WTextParser* wrapper = new ExtendedTextParser();
  RecordingConfigParser* inner =
      dynamic_cast<RecordingConfigParser*>(static_cast<ExtendedTextParser*>(wrapper)->inner());
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->getTLIObject(), static_cast<IObject*>(wrapper));
  g_parserCalls.clear();
  ITextParser* parser = wrapper;

  Array<unsigned char> input;
  ILexer* lexer = reinterpret_cast<ILexer*>(0x4000);
  ParserLogMessage* message = reinterpret_cast<ParserLogMessage*>(0x5000);
  const String text("x");
  EXPECT_EQ(parser->getInputData(), inner->m_input);
  parser->setInputData(&input);
  EXPECT_EQ(parser->getReaderReserved(), inner->getObjectReserved());
  EXPECT_EQ(parser->parse(), TRUE);
  EXPECT_EQ(parser->getLexer(TRUE), inner->m_lexer);
  parser->setLexer(lexer);
  // The derived class's own form answers; the forwarding form reaches the inner parser.
  EXPECT_EQ(wrapper->zor::WTextParser::initializeLexer(), TRUE);
  EXPECT_EQ(&parser->getLineTerminators(), &inner->m_terminators);
  EXPECT_EQ(wrapper->zor::WTextParser::isLineTerminator(text, &text), TRUE);
  parser->pushBackLineTerminator(text);
  parser->clearLineTerminators();
  EXPECT_EQ(&parser->getLogMessages(), &inner->m_messages);
  parser->pushBackLogMessage(message);
  parser->clearLogMessages();
  EXPECT_EQ(&parser->getCurrentTokenPos(), &inner->m_position);
  EXPECT_EQ(&parser->getMutableCurrentTokenPos(), &inner->m_position);
  parser->setCurrentTokenPos(5);
  parser->skipLine(&text);
  EXPECT_EQ(&parser->getTokens(), &inner->m_tokens);
  EXPECT_EQ(parser->getTokenByPosition(3), inner->m_token);
  EXPECT_EQ(parser->getCurrentToken(), inner->m_token);
  EXPECT_EQ(parser->initialize(), TRUE);
  EXPECT_EQ(parser->isInitialized(), TRUE);
  EXPECT_EQ(parser->deinitialize(), TRUE);
  EXPECT_EQ(parser->getTextParserReserved(), inner->getObjectReserved());

  expectCalls({
      {"getInputData", nullptr},
      {"setInputData", &input},
      {"getReaderReserved", nullptr},
      {"parse", nullptr},
      {"getLexer", RecordingConfigParser::value(1)},
      {"setLexer", lexer},
      {"initializeLexer", nullptr},
      {"getLineTerminators", nullptr},
      {"isLineTerminator", &text},
      {"isLineTerminator.extra", &text},
      {"pushBackLineTerminator", &text},
      {"clearLineTerminators", nullptr},
      {"getLogMessages", nullptr},
      {"pushBackLogMessage", message},
      {"clearLogMessages", nullptr},
      {"getCurrentTokenPos", nullptr},
      {"getMutableCurrentTokenPos", nullptr},
      {"setCurrentTokenPos", RecordingConfigParser::value(5)},
      {"skipLine", &text},
      {"getTokens", nullptr},
      {"getTokenByPosition", RecordingConfigParser::value(3)},
      {"getCurrentToken", nullptr},
      {"initialize", nullptr},
      {"isInitialized", nullptr},
      {"deinitialize", nullptr},
      {"getTextParserReserved", nullptr},
  });
  wrapper->release();
}

TEST_F(ParserWrapperTest, TheConfigParsersOwnOperationsForwardToo) {
  zor_setInterfaceAllocator<IConfigParser>(m_appData, &allocateRecordingConfigParser);
  ExtendedConfigParser* wrapper = new ExtendedConfigParser();
  RecordingConfigParser* inner = dynamic_cast<RecordingConfigParser*>(wrapper->inner());
  ASSERT_NE(inner, nullptr);
  g_parserCalls.clear();
  IConfigParser* parser = wrapper;
  EXPECT_EQ(parser->parse(), TRUE);
  EXPECT_EQ(parser->initialize(), TRUE);
  EXPECT_EQ(parser->deinitialize(), TRUE);
  EXPECT_EQ(&parser->getSections(), &inner->m_sections);
  EXPECT_EQ(parser->getConfigParserReserved(), inner->getObjectReserved());
  expectCalls({{"parse", nullptr},
               {"initialize", nullptr},
               {"deinitialize", nullptr},
               {"getSections", nullptr},
               {"getConfigParserReserved", nullptr}});
  wrapper->release();
}

TEST_F(ParserWrapperTest, OverTheCoresParserTheDerivedClassTakesPartInItsCalls) {
  ExtendedTextParser* wrapper = new ExtendedTextParser();
  EXPECT_EQ(std::string(wrapper->getClassName().getData()), "TextParser");
  ILexer* lexer = zor_createObject<ILexer>();
  lexer->pushBackFiller(String(" "));
  lexer->pushBackPunctuators(String("| ;"));
  Array<uint8_t>* input = zor_lexer_test::makeInput("a ; b | c");
  lexer->setInputData(input);
  input->release();
  wrapper->setLexer(lexer);
  wrapper->setLexer(lexer);
  EXPECT_EQ(wrapper->m_lexerSetUps, 1);
  lexer->release();
  ASSERT_EQ(wrapper->initialize(), TRUE);
  // The core's skipLine asks the wrapper, whose "|" ends a line.
  wrapper->skipLine(nullptr);
  EXPECT_EQ(wrapper->getCurrentTokenPos(), 4u);

  ExtendedTextParser* copy = new ExtendedTextParser();
  copy->copy_Backwards(wrapper);
  EXPECT_EQ(copy->getLexer(FALSE), wrapper->getLexer(FALSE));
  EXPECT_EQ(copy->isInitialized(), FALSE);
  copy->release_This();
  copy->init_This();
  EXPECT_EQ(copy->getLexer(FALSE), nullptr);
  copy->release();
  wrapper->release();

  ExtendedConfigParser* config = new ExtendedConfigParser();
  EXPECT_EQ(std::string(config->getClassName().getData()), "ConfigParser");
  Array<uint8_t>* text = zor_lexer_test::makeInput("[s]\nk = 1\n");
  config->setInputData(text);
  text->release();
  ASSERT_EQ(config->initialize(), TRUE);
  ASSERT_EQ(config->parse(), TRUE);
  EXPECT_EQ(zor_parser_test::describeSections(config->getSections()), (std::vector<std::string>{"s: k=#1"}));
  // The lexer was handed over through the wrapper, and its reference is the parser's alone.
  EXPECT_EQ(config->getLexer(FALSE)->getRefCount(), 0u);
  config->release();
}

TEST_F(ParserWrapperTest, AWrapperWithoutAParserFromTheTableEndsTheProcess) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor_setInterfaceAllocator<ITextParser>(m_appData, &allocateNoTextParser);
        new ExtendedTextParser();
      },
      testing::KilledBySignal(SIGABRT), "assert\\(interfaceTextParser != NULL\\)");
}

}  // namespace
