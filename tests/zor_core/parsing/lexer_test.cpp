// The lexer over the two set-ups the system gives it: the tokens, their texts and positions, and
// the few messages it logs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_core/parsing/lexer_test_support.h"

namespace {

using zor::Token;
using zor::TokenTypeEnum;
using zor_core_test::contains;
using zor_lexer_test::describeAll;
using zor_lexer_test::InputEndEnum;
using zor_lexer_test::LexerFixture;

const char* const kInvalidCharacter = "Invalid utf-8 character, unable to proceed";

struct TokensCase {
  const char* name;
  std::string input;
  std::vector<std::string> tokens;
};

class LexerConfigTest : public LexerFixture {
 protected:
  void SetUp() override {
    LexerFixture::SetUp();
    zor_lexer_test::configureForConfigFiles(m_lexer);
  }
};

class LexerCTest : public LexerFixture {
 protected:
  void SetUp() override {
    LexerFixture::SetUp();
    zor_lexer_test::configureForC(m_lexer);
  }
};

TEST_F(LexerConfigTest, ASectionAndAnEntryWithACommentEndWithoutAMessage) {
  std::string log;
  const std::vector<Token> tokens = tokenize("[net]\nport = 4815 # port\n", &log);
  EXPECT_EQ(describeAll(tokens),
            (std::vector<std::string>{"P:[", "I:net", "P:]", "I:port", "P:=", "N:4815", "#:# port"}));
  EXPECT_EQ(log, "");
  ASSERT_EQ(tokens.size(), 7u);
  EXPECT_EQ(tokens[5].m_integerType, 1u);
  EXPECT_EQ(tokens[5].m_radix, 1u);
  struct Position {
    uint64_t line;
    uint64_t column;
  };
  const Position positions[] = {{0, 0}, {0, 1}, {0, 4}, {1, 0}, {1, 5}, {1, 7}, {1, 12}};
  for (size_t i = 0; i < tokens.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tokens[i].m_cursor.m_line, positions[i].line);
    EXPECT_EQ(tokens[i].m_cursor.m_column, positions[i].column);
    EXPECT_EQ(tokens[i].m_cursor.m_current, tokens[i].m_text.getData());
    EXPECT_EQ(tokens[i].m_auxiliaryText.getLength(), 0u);
  }
  // Texts and cursors are views into the lexer's own input.
  const char* begin = reinterpret_cast<const char*>(m_lexer->getInputData()->getData());
  EXPECT_EQ(tokens[0].m_cursor.m_begin, begin);
  EXPECT_EQ(tokens[0].m_cursor.m_end, begin + m_lexer->getInputData()->getSize());
  EXPECT_EQ(tokens[1].m_text.getData(), begin + 1);
}

TEST_F(LexerConfigTest, ConfigurationTexts) {
  const TokensCase cases[] = {
      {"a comment alone on its line", "#\nkey = 1\n", {"#:#", "I:key", "P:=", "N:1"}},
      {"a comment right after a punctuator", "a =# c\nb", {"I:a", "P:=", "#:# c", "I:b"}},
      {"a comment word ending the input", "a =#", {"I:a", "P:=", "#:#"}},
      {"a comment ends at a carriage return", "# c\rb", {"#:# c", "I:b"}},
      {"a tab is no separator", "a\tb = c", {"I:a\tb", "P:=", "I:c"}},
      {"words take digits, full stops and signs", "path = /usr/lib-2.x_y", {"I:path", "P:=", "I:/usr/lib-2.x_y"}},
      {"a backslash takes the next character into the word", "a\\ b c", {"I:a\\ b", "I:c"}},
      {"a quote ends a word", "ab\"cd\"", {"I:ab", "S:cd"}},
      {"a string runs across line ends", "\"a\nb\" c", {"S:a\nb", "I:c"}},
      {"an escaped quote stays in the string", "\"a\\\"b\" c", {"S:a\\\"b", "I:c"}},
      {"an unterminated string runs to the end", "\"abc", {"S:abc"}},
      {"an empty string", "\"\"", {"S:"}},
      {"a number ends before what cannot continue it", "15f", {"N:15", "I:f"}},
      {"a full stop that is no punctuator begins a number", ".5 .x", {"F:.5", "N:.", "I:x"}},
      {"an exponent without digits ends before the letter", "1ex", {"N:1e", "I:x"}},
      {"non-ASCII characters belong to words", "k\xC3\xA9y = v\xE2\x82\xAC", {"I:k\xC3\xA9y", "P:=", "I:v\xE2\x82\xAC"}},
      {"only fillers", "  \n\r\n ", {}},
      {"empty input", "", {}},
  };
  for (const TokensCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string log;
    EXPECT_EQ(describeAll(tokenize(c.input, &log)), c.tokens);
    EXPECT_EQ(log, "");
  }
}

TEST_F(LexerCTest, CTexts) {
  const TokensCase cases[] = {
      {"the longest operator first", "a<<=b", {"I:a", "P:<<=", "I:b"}},
      {"the longest operator the run begins with", "a<<-b", {"I:a", "P:<<", "P:-", "I:b"}},
      {"an arrow", "x->y", {"I:x", "P:->", "I:y"}},
      {"a run holding no operator is read again after its longest one", "x=-1", {"I:x", "P:=", "P:-", "N:1"}},
      {"a run ending the input", "a=-", {"I:a", "P:=", "P:-"}},
      {"keywords are whole words", "if iff if2 return", {"K:if", "I:iff", "I:if2", "K:return"}},
      {"block comment", "/* x */y", {"#:/* x */", "I:y"}},
      {"the shortest block comment", "/**/", {"#:/**/"}},
      {"a block comment that is not closed runs to the end", "/*/ a", {"#:/*/ a"}},
      {"a begin comment word ending the input reads nothing", "a /*", {"I:a"}},
      {"line comment", "a // b c\nd", {"I:a", "#:// b c", "I:d"}},
      {"an escaped line end continues the comment", "// a\\\nb\nc", {"#:// a\\\nb", "I:c"}},
      {"a line comment ending the input", "a //", {"I:a", "#://"}},
      {"quoted character", "c = 'x';", {"I:c", "P:=", "C:x", "P:;"}},
      {"an escaped quote in a quoted character", "'\\''", {"C:\\'"}},
      {"a string through its literal type", "s(\"a b\")", {"I:s", "P:(", "S:a b", "P:)"}},
      {"a full stop that is a punctuator", "a.b .5", {"I:a", "P:.", "I:b", "P:.", "N:5"}},
      {"numbers between operators", "x=0x1F+1.5f;", {"I:x", "P:=", "N:0x1F", "P:+", "F:1.5f", "P:;"}},
      {"a quote delimiter inside a word belongs to it", "it's", {"I:it's"}},
  };
  for (const TokensCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string log;
    EXPECT_EQ(describeAll(tokenize(c.input, &log)), c.tokens);
    EXPECT_EQ(log, "");
  }
}

// Runs of punctuator characters from one character up to one more than the longest operator, each
// with the punctuators it splits into, longest first: a run ends in whole tokens wherever it
// stands, alone, before a word, or at the end of the input after one, and whether the input's
// bytes end with a terminator after them or exactly at the last one.
class LexerRunsTest : public LexerFixture {
 protected:
  void expectRunsSplitIntoWholePunctuators() {
    const struct {
      const char* run;
      std::vector<std::string> punctuators;
    } runs[] = {
        {">", {">"}},         {"-", {"-"}},           {"->", {"->"}},           {">>", {">>"}},
        {"-<", {"-", "<"}},   {"->>", {"->", ">"}},   {"->*", {"->*"}},         {"<=>", {"<=>"}},
        {"+++", {"++", "+"}}, {"!==", {"!=", "="}},   {"->>>", {"->", ">>"}},   {"<=>=", {"<=>", "="}},
        {"->*=", {"->*", "="}}, {"====", {"==", "=="}}, {"-->>", {"--", ">>"}},
    };
    for (const auto& r : runs) {
      std::vector<std::string> alone;
      for (const std::string& text : r.punctuators) {
        alone.push_back("P:" + text);
      }
      std::vector<std::string> beforeWord = alone;
      beforeWord.push_back("I:b");
      std::vector<std::string> atTheEnd = {"I:a"};
      atTheEnd.insert(atTheEnd.end(), alone.begin(), alone.end());
      const TokensCase cases[] = {{"alone", r.run, alone},
                                  {"before a word", std::string(r.run) + "b", beforeWord},
                                  {"at the end of the input", std::string("a") + r.run, atTheEnd}};
      for (const TokensCase& c : cases) {
        for (const InputEndEnum end : {InputEndEnum::TERMINATED, InputEndEnum::EXACT}) {
          SCOPED_TRACE(c.input + " (" + c.name + (end == InputEndEnum::EXACT ? ", exact bytes)" : ", terminated)"));
          std::string log;
          EXPECT_EQ(describeAll(tokenize(c.input, &log, end)), c.tokens);
          EXPECT_EQ(log, "");
        }
      }
    }
  }
};

// Runs longer than the longest punctuator, at the end of the input: the longest punctuator the
// run began with is a token, and what follows it is read again as the next.
TEST_F(LexerFixture, ARunLongerThanEveryPunctuatorAtTheEndLosesNothing) {
  const struct {
    const char* punctuators;
    const char* input;
    std::vector<std::string> tokens;
  } cases[] = {
      {"-> >", "a->>", {"I:a", "P:->", "P:>"}},
      {"-> >", "a>>>", {"I:a", "P:>", "P:>", "P:>"}},
      {"-> > >>", "a>>>", {"I:a", "P:>>", "P:>"}},
      {"-> >", "a->>b", {"I:a", "P:->", "P:>", "I:b"}},
  };
  for (const auto& c : cases) {
    for (const InputEndEnum end : {InputEndEnum::TERMINATED, InputEndEnum::EXACT}) {
      SCOPED_TRACE(std::string(c.punctuators) + " over " + c.input);
      m_lexer->clearPunctuators();
      m_lexer->clearFillers();
      m_lexer->pushBackFiller(zor::String(" "));
      m_lexer->pushBackPunctuators(zor::String(c.punctuators));
      EXPECT_EQ(describeAll(tokenize(c.input, nullptr, end)), c.tokens);
    }
  }
}

TEST_F(LexerRunsTest, PunctuatorRunsEndInWholeTokensInTheCSetUp) {
  zor_lexer_test::configureForC(m_lexer);
  expectRunsSplitIntoWholePunctuators();
}

// The operators alone: no fillers, comment words or literal types.
TEST_F(LexerRunsTest, PunctuatorRunsEndInWholeTokensWithTheOperatorsAlone) {
  m_lexer->pushBackPunctuators(
      zor::String("< > ( ) [ ] { } ! | % & = + - * / ^ ? ; : , . == != <= >= <=> << >> += *= -= /= %= ^= |= && "
                  "|| :: -> .* ->* ++ --"));
  expectRunsSplitIntoWholePunctuators();
}

TEST_F(LexerCTest, TheHeadOfADelimitedLiteralComesFromItsType) {
  const std::vector<Token> tokens = tokenize("'a' \"b\"");
  ASSERT_EQ(tokens.size(), 2u);
  EXPECT_EQ(tokens[0].m_type, TokenTypeEnum::ZOR_TOKEN_TYPE_CHARACTER_LITERAL);
  EXPECT_EQ(tokens[0].m_characterType, 1u);
  EXPECT_EQ(tokens[0].m_stringType, 0u);
  EXPECT_EQ(tokens[1].m_type, TokenTypeEnum::ZOR_TOKEN_TYPE_STRING_LITERAL);
  EXPECT_EQ(tokens[1].m_stringType, 1u);
  EXPECT_EQ(tokens[1].m_characterType, 0u);
  // The text, and so the position, begins after the opening delimiter.
  EXPECT_EQ(tokens[0].m_cursor.m_column, 1u);
  EXPECT_EQ(tokens[1].m_cursor.m_column, 5u);
}

TEST_F(LexerFixture, ARunOfPunctuatorCharactersWithoutAPunctuatorIsAnEmptyIdentifier) {
  m_lexer->pushBackFiller(zor::String(" "));
  m_lexer->pushBackPunctuators(zor::String("<<="));
  const std::vector<Token> tokens = tokenize("x< y<<= <");
  // The run at the end of the input holds no punctuator: nothing more is read.
  EXPECT_EQ(describeAll(tokens), (std::vector<std::string>{"I:x", "I:", "I:y", "P:<<="}));
  ASSERT_EQ(tokens.size(), 4u);
  EXPECT_EQ(tokens[1].m_cursor.m_column, 1u);
  EXPECT_EQ(tokens[1].m_text.getData(), tokens[0].m_text.getData() + 1);
}

// Runs far longer than any punctuator: read again from their start for every token and looked up
// whole at every character, a run of 200,000 characters would take hours.
TEST_F(LexerFixture, LongPunctuatorRunsSplitAsShortOnesDo) {
  m_lexer->pushBackFiller(zor::String(" "));
  m_lexer->pushBackPunctuators(zor::String("+ ++ <<="));
  setInput(std::string(200001, '+') + " x");
  const std::vector<Token> plus = zor_lexer_test::readAll(m_lexer, 200000);
  ASSERT_EQ(plus.size(), 100002u);
  EXPECT_EQ(zor_lexer_test::describe(plus[0]), "P:++");
  EXPECT_EQ(zor_lexer_test::describe(plus[99999]), "P:++");
  EXPECT_EQ(zor_lexer_test::describe(plus[100000]), "P:+");
  EXPECT_EQ(zor_lexer_test::describe(plus[100001]), "I:x");
  EXPECT_EQ(plus[100000].m_cursor.m_column, 200000u);
  // A run that holds no punctuator is one empty identifier, as a short one is.
  EXPECT_EQ(describeAll(tokenize(std::string(200000, '<') + " x")), (std::vector<std::string>{"I:", "I:x"}));
}

TEST_F(LexerConfigTest, LinesAndColumns) {
  struct Case {
    const char* name;
    std::string input;
    uint64_t line;
    uint64_t column;
  };
  const Case cases[] = {
      {"line feed", "a\nb", 1, 0},
      {"carriage return and line feed", "a\r\nb", 1, 0},
      {"carriage return alone", "a\rb", 0, 2},
      {"two line feeds", "a\n\nb", 2, 0},
      {"a carriage return before a pair", "a\r\r\nb", 1, 0},
      {"a multi-byte character is one column", "\xC3\xA9 b", 0, 2},
      {"a four-byte character is one column", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80 b", 0, 3},
      {"a line end inside a string", "\"x\r\ny\" b", 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Token> tokens = tokenize(c.input);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(zor_lexer_test::textOf(tokens[1].m_text), "b");
    EXPECT_EQ(tokens[1].m_cursor.m_line, c.line);
    EXPECT_EQ(tokens[1].m_cursor.m_column, c.column);
  }
}

TEST_F(LexerConfigTest, AnInvalidFirstByteStopsTheReadingThereForGood) {
  struct Case {
    const char* name;
    std::string input;
    std::vector<std::string> before;
  };
  const Case cases[] = {
      {"a continuation byte first", "\x80 a", {}},
      {"a byte that leads nothing", "\xF8 a", {}},
      {"after a token", "a \x80", {"I:a"}},
      {"inside a word, which is lost", "ab\x80 c", {}},
      {"a sequence cut short by the end", "a \xE2\x82", {"I:a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string log;
    EXPECT_EQ(describeAll(tokenize(c.input, &log)), c.before);
    EXPECT_TRUE(contains(log, std::string("WARN  core ")) && contains(log, kInvalidCharacter)) << log;
    // The next call stops at the same byte with the same line, which the log folds into the
    // first one's run.
    Token token;
    const std::string again = zor_core_test::captureStdout([&] {
      EXPECT_FALSE(m_lexer->readToken(token));
      ZOR_LOG_WARN("end of the run");
    });
    EXPECT_TRUE(contains(again, "... repeated 1 times")) << again;
  }
}

TEST_F(LexerConfigTest, TheEndOfTheInputReturnsFalseWithoutAMessageAndLeavesTheToken) {
  setInput("a");
  Token token;
  ASSERT_TRUE(m_lexer->readToken(token));
  const std::string log = zor_core_test::captureStdout([&] {
    EXPECT_FALSE(m_lexer->readToken(token));
    EXPECT_FALSE(m_lexer->readToken(token));
  });
  EXPECT_EQ(log, "");
  EXPECT_EQ(zor_lexer_test::textOf(token.m_text), "a");
}

TEST_F(LexerFixture, ReadingWithoutInputIsRefused) {
  Token token;
  token.m_radix = 9;
  const std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(m_lexer->readToken(token)); });
  EXPECT_TRUE(contains(log, "Unable to read token. Input data is NULL")) << log;
  EXPECT_EQ(token.m_radix, 9u);
}

TEST_F(LexerConfigTest, NewInputRestartsAtItsFirstByte) {
  EXPECT_EQ(describeAll(tokenize("a\nb")).size(), 2u);
  const std::vector<Token> tokens = tokenize("c d");
  ASSERT_EQ(tokens.size(), 2u);
  EXPECT_EQ(zor_lexer_test::textOf(tokens[0].m_text), "c");
  EXPECT_EQ(tokens[0].m_cursor.m_line, 0u);
  EXPECT_EQ(tokens[0].m_cursor.m_column, 0u);

  // The same array again restarts it as well, and keeps it alive.
  zor::Array<uint8_t>* input = m_lexer->getInputData();
  m_lexer->setInputData(input);
  EXPECT_EQ(m_lexer->getInputData(), input);
  EXPECT_EQ(describeAll(zor_lexer_test::readAll(m_lexer)), (std::vector<std::string>{"I:c", "I:d"}));
}

TEST_F(LexerFixture, AnInvalidCharacterInAPunctuatorEndsThatPiecesCharacters) {
  m_lexer->pushBackFiller(zor::String(" "));
  const std::string log = zor_core_test::captureStdout(
      [&] { m_lexer->pushBackPunctuators(zor::String::newFromBytes("+ \x80- *", 6)); });
  EXPECT_TRUE(contains(log, kInvalidCharacter)) << log;
  // The piece stays a punctuator; only its characters after the invalid one are missing.
  EXPECT_EQ(m_lexer->getPunctuators().getSize(), 3u);
  EXPECT_EQ(describeAll(tokenize("a-b*c+d")), (std::vector<std::string>{"I:a-b", "P:*", "I:c", "P:+", "I:d"}));
}

TEST_F(LexerFixture, TablesSplitAtEverySingleSpace) {
  m_lexer->pushBackKeywords(zor::String("if  else "));
  const zor::HashMap<zor::String, unsigned char>& keywords = m_lexer->getKeywords();
  EXPECT_EQ(keywords.getSize(), 3u);
  EXPECT_EQ(keywords.count(zor::String("if")), 1u);
  EXPECT_EQ(keywords.count(zor::String("else")), 1u);
  EXPECT_EQ(keywords.count(zor::String()), 1u);
  // A filler is never split, and one longer than a character never matches.
  m_lexer->pushBackFiller(zor::String("  "));
  m_lexer->pushBackFiller(zor::String(";"));
  EXPECT_EQ(m_lexer->getFillers().getSize(), 2u);
  EXPECT_EQ(describeAll(tokenize("if;a  b")), (std::vector<std::string>{"K:if", "I:a  b"}));

  // set replaces the table and rebuilds the punctuator characters.
  zor::HashMap<zor::String, unsigned char> punctuators;
  punctuators.pushBack(zor::String("::"), 7, nullptr);
  m_lexer->pushBackPunctuators(zor::String("+"));
  m_lexer->setPunctuators(punctuators);
  EXPECT_EQ(m_lexer->getPunctuators().getSize(), 1u);
  EXPECT_EQ(describeAll(tokenize("a::b+c")), (std::vector<std::string>{"I:a", "P:::", "I:b+c"}));
  m_lexer->clearPunctuators();
  EXPECT_EQ(describeAll(tokenize("a::b")), (std::vector<std::string>{"I:a::b"}));
}

}  // namespace
