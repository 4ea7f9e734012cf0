// The text parser's and the configuration parser's forwarding wrappers: their operations keep their
// slots after the reader's, and a class derived from the wrapper takes part in the calls that start
// inside the core's parser. That every operation is forwarded is checked for every wrapper at once,
// from the operation lists.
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

class ParserWrapperTest : public zor_parser_test::ParserFixture {};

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
