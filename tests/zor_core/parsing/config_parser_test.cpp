// The configuration-file parser: the sample files as read from disk (line-feed and carriage-return
// line ends), the format's rules as a table of texts, and its own lexer and initialisation order.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/parsing/i_config_parser.h"
#include "zor_common/parsing/i_lexer.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_core/parsing/parser_test_support.h"

namespace {

using zor::IConfigParser;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_parser_test::describeSections;

class ConfigParserTest : public zor_parser_test::ParserFixture {
 protected:
  void SetUp() override {
    ParserFixture::SetUp();
    m_parser = zor_createObject<IConfigParser>();
    ASSERT_NE(m_parser, nullptr);
  }
  void TearDown() override {
    m_parser->release();
    ParserFixture::TearDown();
  }

  void setInput(const std::string& p_bytes) {
    zor::Array<uint8_t>* input = zor_lexer_test::makeInput(p_bytes);
    m_parser->setInputData(input);
    input->release();
  }

  std::vector<std::string> parseText(const std::string& p_bytes, std::string* p_log = nullptr) {
    setInput(p_bytes);
    const std::string log = captureStdout([&] {
      EXPECT_EQ(m_parser->initialize(), TRUE);
      EXPECT_EQ(m_parser->parse(), TRUE);
    });
    if (p_log != nullptr) {
      *p_log = log;
    }
    return describeSections(m_parser->getSections());
  }

  IConfigParser* m_parser = nullptr;
};

TEST_F(ConfigParserTest, TheSampleFilesFromDisk) {
  struct Case {
    const char* file;
    std::vector<std::string> sections;
  };
  const Case cases[] = {
      {"config/sample_lf.conf", {"log: level=debug", "transport: port=#4815 mode=fast"}},
      {"config/sample_crlf.conf", {"log: level=debug", "transport: port=#4815 mode=fast"}},
      {"config/edge_cases.conf",
       {"section: name=a b words=a b=later x=#1.5 hex=#0x10 neg=-5 weight=#5 kg=#2", "a: k=#1 k=#1",
        "a: after=comment quote=run\nacross"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string bytes = zor_parser_test::readDataFile(c.file);
    ASSERT_FALSE(bytes.empty());
    std::string log;
    IConfigParser* parser = zor_createObject<IConfigParser>();
    std::swap(parser, m_parser);
    EXPECT_EQ(parseText(bytes, &log), c.sections);
    EXPECT_EQ(log, "");
    std::swap(parser, m_parser);
    parser->release();
  }
}

TEST_F(ConfigParserTest, TheFormatsRules) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> sections;
  };
  const Case cases[] = {
      {"a comment alone does not hide the next line", "[s]\n#\nk = 1\n", {"s: k=#1"}},
      {"a comment after an entry", "[s]\nk = v # note\nl = 2", {"s: k=v l=#2"}},
      {"an equals sign with only a comment after it gives an empty value", "[s]\nk =# v\nl = 2", {"s: k= l=#2"}},
      {"an equals sign that ends its line gives an empty value", "[s]\nk =\nl = 2", {"s: k= l=#2"}},
      {"an equals sign that ends the file gives an empty value", "[s]\nk = ", {"s: k="}},
      {"a quoted value keeps its spaces and loses its quotes", "[s]\nname = \"a b\"", {"s: name=a b"}},
      {"escapes stay as written", "[s]\np = \"a\\\"b\"", {"s: p=a\\\"b"}},
      {"an unquoted second word is the next key", "[s]\nname = a b\n= c", {"s: name=a b=c"}},
      {"the last word of a header names it", "[my section]\nk = 1", {"section: k=#1"}},
      {"an empty header opens no section", "[s]\n[]\nk = 1", {"s: k=#1"}},
      {"numbers and words", "[s]\nf = 1.5\nh = 0x10\nn = -5\nw = 5kg", {"s: f=#1.5 h=#0x10 n=-5 w=#5"}},
      {"two sections of one name, and a key twice", "[a]\nk = 1\nk = 2\n[a]", {"a: k=#1 k=#2", "a:"}},
      {"a tab belongs to the key", "[s]\nkey\t= 1", {"s: key\t=#1"}},
      {"entries before any section are dropped", "k = 1\n[s]\nl = 2", {"s: l=#2"}},
      {"a header without its bracket takes the words, numbers still go to the section",
       "[s]\nk = 1\n[t\nl = 2",
       {"s: k=#1 k=#2"}},
      {"a closing bracket outside a header does nothing", "[s]\n] k = 1", {"s: k=#1"}},
      {"an unterminated string runs to the end", "[s]\nk = \"a\nb", {"s: k=a\nb"}},
      {"empty input", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IConfigParser* parser = zor_createObject<IConfigParser>();
    std::swap(parser, m_parser);
    std::string log;
    EXPECT_EQ(parseText(c.text, &log), c.sections);
    EXPECT_EQ(log, "");
    std::swap(parser, m_parser);
    parser->release();
  }
}

// What a reader that wants an entry's whole value gets: all that stands on the line from the
// value on, where the parser's value is only the first item.
TEST_F(ConfigParserTest, AnEntryKeepsItsValueAsWrittenOnItsLine) {
  struct Case {
    const char* name;
    std::string text;
    const char* value;
    const char* written;
  };
  const Case cases[] = {
      {"a number alone", "[s]\np = 4815\nq = 1", "4815", "4815"},
      {"letters glued to a number", "[s]\np = 81x\n", "81", "81x"},
      {"a second word, a comment after it", "[s]\nname = a b # note\n", "a", "a b"},
      {"a quoted text and a word after it", "[s]\nq = \"a b\" c\r\nr = 2", "a b", "\"a b\" c"},
      {"a quoted text across lines", "[s]\nq = \"a\nb\"\nr = 2", "a\nb", "\"a\nb\""},
      {"an unterminated quoted text", "[s]\nq = \"ab", "ab", "\"ab"},
      {"a word with a sign", "[s]\nn = -5\t\n", "-5\t", "-5\t"},
      {"nothing after the equals sign", "[s]\nk =\nl = 2", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IConfigParser* parser = zor_createObject<IConfigParser>();
    std::swap(parser, m_parser);
    parseText(c.text);
    ASSERT_EQ(m_parser->getSections().getSize(), 1u);
    const zor::ConfigPair* pair = m_parser->getSections().frontConst()->getPairs().frontConst();
    EXPECT_EQ(std::string(pair->getValue().getData()), c.value);
    EXPECT_EQ(std::string(pair->getWrittenValue().getData()), c.written);
    std::swap(parser, m_parser);
    parser->release();
  }
}

TEST_F(ConfigParserTest, InvalidUtf8EndsTheTokensButTheEntriesBeforeItStay) {
  std::string log;
  EXPECT_EQ(parseText("[s]\nk = 1\nbad = \x80\nl = 2", &log), (std::vector<std::string>{"s: k=#1"}));
  EXPECT_TRUE(contains(log, "WARN")) << log;
}

TEST_F(ConfigParserTest, TheOrderOfCallsIsCheckedWithTheirMessages) {
  bool_t result = TRUE;
  std::string log = captureStdout([&] { result = m_parser->initialize(); });
  EXPECT_EQ(result, FALSE);
  EXPECT_TRUE(contains(log, "WARN")) << log;
  EXPECT_EQ(m_parser->getLexer(FALSE), nullptr);

  log = captureStdout([&] { result = m_parser->parse(); });
  EXPECT_EQ(result, FALSE);
  EXPECT_TRUE(contains(log, "WARN") && contains(log, "Not initialized. Cannot parse")) << log;

  EXPECT_EQ(parseText("[s]\nk = 1"), (std::vector<std::string>{"s: k=#1"}));
  // The position stands after the last token: a second parse adds nothing.
  EXPECT_EQ(m_parser->parse(), TRUE);
  EXPECT_EQ(m_parser->getSections().getSize(), 1u);
  log = captureStdout([&] { result = m_parser->initialize(); });
  EXPECT_EQ(result, FALSE);
  EXPECT_TRUE(contains(log, "Already initialized. Cannot initialized")) << log;
  EXPECT_EQ(m_parser->getLineTerminators().getSize(), 2u);

  // A kept section outlives the parser's list.
  zor::ConfigSection* section = m_parser->getSections().frontConst();
  section->addRef();
  ASSERT_EQ(m_parser->deinitialize(), TRUE);
  EXPECT_TRUE(m_parser->getSections().isEmpty());
  EXPECT_EQ(section->getRefCount(), 0u);
  EXPECT_EQ(std::string(section->getName().getData()), "s");
  section->release();
  log = captureStdout([&] { result = m_parser->deinitialize(); });
  EXPECT_EQ(result, FALSE);
  EXPECT_TRUE(contains(log, "Not initialized. Cannot deinitialize")) << log;
}

TEST_F(ConfigParserTest, ItSetsUpItsOwnLexerOverItsInputAndACopyHasNoSections) {
  parseText("[s]\nk = 1");
  zor::ILexer* lexer = m_parser->getLexer(FALSE);
  ASSERT_NE(lexer, nullptr);
  EXPECT_EQ(lexer->getInputData(), m_parser->getInputData());
  EXPECT_EQ(lexer->getPunctuators().getSize(), 4u);
  EXPECT_EQ(std::string(lexer->getInlineCommentWord().getData()), "#");
  EXPECT_EQ(lexer->getFillers().getSize(), 3u);

  IConfigParser* copy = static_cast<IConfigParser*>(m_parser->clone());
  EXPECT_EQ(std::string(copy->getClassName().getData()), "ConfigParser");
  EXPECT_TRUE(copy->getSections().isEmpty());
  EXPECT_EQ(copy->getLexer(FALSE), lexer);
  copy->release();
  m_parser->clear();
  EXPECT_TRUE(m_parser->getSections().isEmpty());
  EXPECT_EQ(m_parser->getLexer(FALSE), nullptr);
}

TEST(ConfigRecordsTest, PairsAndSectionsCloneAndClearAsRecords) {
  zor::ConfigPair* pair = new zor::ConfigPair(String("k"), String("v"), TRUE, String("v w"));
  zor::ConfigPair* pairCopy = static_cast<zor::ConfigPair*>(pair->clone());
  EXPECT_EQ(std::string(pairCopy->getValue().getData()), "v");
  EXPECT_EQ(std::string(pairCopy->getWrittenValue().getData()), "v w");
  EXPECT_EQ(pairCopy->isNumeric(), TRUE);
  EXPECT_EQ(std::string(pairCopy->getClassName().getData()), "ConfigPair");
  pairCopy->clear();
  EXPECT_EQ(pairCopy->getName().getLength() + pairCopy->getValue().getLength() +
                pairCopy->getWrittenValue().getLength(),
            0u);
  EXPECT_EQ(pairCopy->isNumeric(), FALSE);
  pairCopy->release();

  zor::ConfigSection* section = new zor::ConfigSection();
  section->setName(String("s"));
  section->pushBackPair(nullptr);
  section->pushBackPair(pair);
  EXPECT_EQ(pair->getRefCount(), 1u);
  zor::ConfigSection* sectionCopy = static_cast<zor::ConfigSection*>(section->clone());
  EXPECT_EQ(std::string(sectionCopy->getName().getData()), "s");
  EXPECT_TRUE(sectionCopy->getPairs().isEmpty());
  EXPECT_EQ(std::string(sectionCopy->getClassName().getData()), "ConfigSection");
  sectionCopy->release();
  section->clear();
  EXPECT_EQ(pair->getRefCount(), 0u);
  EXPECT_EQ(section->getName().getLength(), 0u);
  section->release();
  pair->release();
}

}  // namespace
