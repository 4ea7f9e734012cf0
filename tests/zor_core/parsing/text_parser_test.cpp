// The text parser base: tokens read once through its lexer, the position and line skipping over
// them, the initialisation order and its messages, diagnostics held by reference, and copies.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/language/parser_log_message.h"
#include "zor_common/parsing/i_lexer.h"
#include "zor_common/parsing/i_text_parser.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_core/parsing/parser_test_support.h"

namespace {

using zor::ILexer;
using zor::ITextParser;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;

class TextParserTest : public zor_parser_test::ParserFixture {
 protected:
  void SetUp() override {
    ParserFixture::SetUp();
    m_parser = zor_createObject<ITextParser>();
    ASSERT_NE(m_parser, nullptr);
  }
  void TearDown() override {
    m_parser->release();
    ParserFixture::TearDown();
  }

  // A lexer over p_text with the given punctuators and blanks as fillers, handed to the parser,
  // which then holds its only reference.
  ILexer* giveLexer(const std::string& p_text, const char* p_punctuators) {
    ILexer* lexer = zor_createObject<ILexer>();
    lexer->pushBackFiller(String(" "));
    lexer->pushBackPunctuators(String(p_punctuators));
    zor::Array<uint8_t>* input = zor_lexer_test::makeInput(p_text);
    lexer->setInputData(input);
    input->release();
    m_parser->setLexer(lexer);
    lexer->release();
    return lexer;
  }

  std::vector<std::string> tokenTexts() const {
    std::vector<std::string> texts;
    for (size_t i = 0; i < m_parser->getTokens().getSize(); ++i) {
      texts.push_back(zor_lexer_test::describe(*m_parser->getTokens()[i]));
    }
    return texts;
  }

  ITextParser* m_parser = nullptr;
};

TEST_F(TextParserTest, InitializeReadsEveryTokenOnceAndTheOrderOfCallsIsChecked) {
  giveLexer("a ; b ;", ";");
  EXPECT_EQ(m_parser->getTokenByPosition(0), nullptr);
  EXPECT_EQ(m_parser->getCurrentToken(), nullptr);
  ASSERT_EQ(m_parser->initialize(), TRUE);
  EXPECT_EQ(m_parser->isInitialized(), TRUE);
  EXPECT_EQ(tokenTexts(), (std::vector<std::string>{"I:a", "P:;", "I:b", "P:;"}));
  EXPECT_EQ(zor_lexer_test::describe(*m_parser->getCurrentToken()), "I:a");
  EXPECT_EQ(m_parser->parse(), FALSE);

  bool_t second = TRUE;
  std::string log = captureStdout([&] { second = m_parser->initialize(); });
  EXPECT_EQ(second, FALSE);
  EXPECT_TRUE(contains(log, "WARN") && contains(log, "Already initialized. Cannot initialized")) << log;
  EXPECT_EQ(m_parser->getTokens().getSize(), 4u);

  m_parser->setCurrentTokenPos(3);
  ASSERT_EQ(m_parser->deinitialize(), TRUE);
  EXPECT_EQ(m_parser->getTokens().getSize(), 0u);
  EXPECT_EQ(m_parser->getCurrentTokenPos(), 3u);
  log = captureStdout([&] { second = m_parser->deinitialize(); });
  EXPECT_EQ(second, FALSE);
  EXPECT_TRUE(contains(log, "WARN") && contains(log, "Not initialized. Cannot deinitialize")) << log;

  // The lexer stands at the end of its input: a new initialize finds nothing, from position 0.
  ASSERT_EQ(m_parser->initialize(), TRUE);
  EXPECT_EQ(m_parser->getTokens().getSize(), 0u);
  EXPECT_EQ(m_parser->getCurrentTokenPos(), 0u);
}

TEST_F(TextParserTest, WithoutALexerInitializeSucceedsWithNoTokens) {
  ASSERT_EQ(m_parser->initialize(), TRUE);
  EXPECT_EQ(m_parser->getTokens().getSize(), 0u);
  EXPECT_EQ(m_parser->getCurrentToken(), nullptr);
  EXPECT_EQ(m_parser->getTokenByPosition(0), nullptr);
}

TEST_F(TextParserTest, PositionsAreClampedAndSkipLineStopsAfterATerminatingPunctuator) {
  giveLexer("a ; b ; c", ";");
  ASSERT_EQ(m_parser->initialize(), TRUE);
  ASSERT_EQ(m_parser->getTokens().getSize(), 5u);
  m_parser->setCurrentTokenPos(1000);
  EXPECT_EQ(m_parser->getCurrentTokenPos(), 5u);
  EXPECT_EQ(m_parser->getCurrentToken(), nullptr);
  EXPECT_EQ(zor_lexer_test::describe(*m_parser->getTokenByPosition(4)), "I:c");
  EXPECT_EQ(m_parser->getTokenByPosition(5), nullptr);

  // No terminator yet: to the end.
  m_parser->setCurrentTokenPos(0);
  m_parser->skipLine(nullptr);
  EXPECT_EQ(m_parser->getCurrentTokenPos(), 5u);

  m_parser->pushBackLineTerminator(String(";"));
  m_parser->setCurrentTokenPos(0);
  m_parser->skipLine(nullptr);
  EXPECT_EQ(m_parser->getCurrentTokenPos(), 2u);
  m_parser->skipLine(nullptr);
  EXPECT_EQ(m_parser->getCurrentTokenPos(), 4u);

  // Only punctuators end a line: the word "c" given as the extra text does not.
  m_parser->clearLineTerminators();
  const String c("c");
  m_parser->setCurrentTokenPos(0);
  m_parser->skipLine(&c);
  EXPECT_EQ(m_parser->getCurrentTokenPos(), 5u);
  const String semicolon(";");
  m_parser->setCurrentTokenPos(0);
  m_parser->skipLine(&semicolon);
  EXPECT_EQ(m_parser->getCurrentTokenPos(), 2u);
}

TEST_F(TextParserTest, LineTerminatorsComeFromTheTableOrTheExtraText) {
  const String x("x");
  EXPECT_EQ(m_parser->isLineTerminator(x, &x), TRUE);
  EXPECT_EQ(m_parser->isLineTerminator(x, nullptr), FALSE);
  m_parser->pushBackLineTerminator(String("\n"));
  m_parser->pushBackLineTerminator(String("\n"));
  EXPECT_EQ(m_parser->getLineTerminators().getSize(), 1u);
  EXPECT_EQ(m_parser->isLineTerminator(String("\n"), nullptr), TRUE);
  EXPECT_EQ(m_parser->isLineTerminator(String("\n"), &x), TRUE);
}

TEST_F(TextParserTest, DiagnosticsAreHeldByOneReferenceAndGivenBackOnce) {
  zor::ParserLogMessage* message = new zor::ParserLogMessage();
  m_parser->pushBackLogMessage(nullptr);
  EXPECT_TRUE(m_parser->getLogMessages().isEmpty());
  m_parser->pushBackLogMessage(message);
  EXPECT_EQ(message->getRefCount(), 1u);
  EXPECT_EQ(m_parser->getLogMessages().getSize(), 1u);
  m_parser->clearLogMessages();
  EXPECT_EQ(message->getRefCount(), 0u);
  EXPECT_TRUE(m_parser->getLogMessages().isEmpty());

  // deinitialize gives the parser's references back too.
  m_parser->pushBackLogMessage(message);
  ASSERT_EQ(m_parser->initialize(), TRUE);
  ASSERT_EQ(m_parser->deinitialize(), TRUE);
  EXPECT_EQ(message->getRefCount(), 0u);
  message->release();
}

TEST_F(TextParserTest, TheSameLexerAgainAddsNoReferenceAndGetLexerAddsOneOnRequest) {
  ILexer* lexer = giveLexer("a", ";");
  EXPECT_EQ(lexer->getRefCount(), 0u);
  m_parser->setLexer(lexer);
  EXPECT_EQ(lexer->getRefCount(), 0u);
  EXPECT_EQ(m_parser->getLexer(FALSE), lexer);
  EXPECT_EQ(lexer->getRefCount(), 0u);
  EXPECT_EQ(m_parser->getLexer(TRUE), lexer);
  EXPECT_EQ(lexer->getRefCount(), 1u);
  lexer->release();
  m_parser->setLexer(nullptr);
  EXPECT_EQ(m_parser->getLexer(FALSE), nullptr);
}

TEST_F(TextParserTest, ACopySharesTheLexerAndTerminatorsAndStartsUninitialized) {
  ILexer* lexer = giveLexer("a ;", ";");
  m_parser->pushBackLineTerminator(String(";"));
  ASSERT_EQ(m_parser->initialize(), TRUE);
  zor::ParserLogMessage* message = new zor::ParserLogMessage();
  m_parser->pushBackLogMessage(message);

  ITextParser* copy = static_cast<ITextParser*>(m_parser->clone());
  EXPECT_EQ(std::string(copy->getClassName().getData()), "TextParser");
  EXPECT_EQ(copy->getLexer(FALSE), lexer);
  EXPECT_EQ(lexer->getRefCount(), 1u);
  EXPECT_EQ(copy->isLineTerminator(String(";"), nullptr), TRUE);
  EXPECT_EQ(copy->isInitialized(), FALSE);
  EXPECT_EQ(copy->getTokens().getSize(), 0u);
  EXPECT_TRUE(copy->getLogMessages().isEmpty());
  copy->release();
  EXPECT_EQ(lexer->getRefCount(), 0u);

  // clear gives everything back and leaves an empty, uninitialized parser.
  m_parser->clear();
  EXPECT_EQ(message->getRefCount(), 0u);
  EXPECT_EQ(m_parser->getLexer(FALSE), nullptr);
  EXPECT_EQ(m_parser->isInitialized(), FALSE);
  EXPECT_EQ(m_parser->getTokens().getSize(), 0u);
  EXPECT_EQ(m_parser->getLineTerminators().getSize(), 0u);
  message->release();
}

}  // namespace
