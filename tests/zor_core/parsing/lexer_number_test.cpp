// Numbers: the built-in C syntax with its radices, integer and floating kinds, where a number
// ends, and the caller's literal types tried before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_core/parsing/lexer_test_support.h"
#include "zor_core/parsing/number_syntax.h"

namespace {

using zor::Token;
using zor::TokenTypeEnum;
using zor_lexer_test::describeAll;
using zor_lexer_test::LexerFixture;

constexpr TokenTypeEnum INT = TokenTypeEnum::ZOR_TOKEN_TYPE_INTEGER_LITERAL;
constexpr TokenTypeEnum FLT = TokenTypeEnum::ZOR_TOKEN_TYPE_FLOATING_LITERAL;

// The head of a number token, fields in their declaration order.
struct Head {
  TokenTypeEnum type;
  uint32_t integerType;
  uint32_t floatingType;
  uint32_t radix;
  uint32_t isUnsigned;
  uint32_t longCount;
};

bool operator==(const Head& p_a, const Head& p_b) {
  return p_a.type == p_b.type && p_a.integerType == p_b.integerType && p_a.floatingType == p_b.floatingType &&
         p_a.radix == p_b.radix && p_a.isUnsigned == p_b.isUnsigned && p_a.longCount == p_b.longCount;
}

std::ostream& operator<<(std::ostream& p_out, const Head& p_head) {
  return p_out << "{type " << static_cast<uint32_t>(p_head.type) << ", int " << p_head.integerType << ", float "
               << p_head.floatingType << ", radix " << p_head.radix << ", u " << p_head.isUnsigned << ", l "
               << p_head.longCount << "}";
}

Head headOf(const zor::TokenHead& p_head) {
  EXPECT_EQ(p_head.m_characterType, 0u);
  EXPECT_EQ(p_head.m_stringType, 0u);
  return Head{p_head.m_type, p_head.m_integerType, p_head.m_floatingType, p_head.m_radix, p_head.m_isUnsigned,
              p_head.m_longCount};
}

struct NumberCase {
  const char* text;
  Head head;
};

// Each text read as one whole number token by a lexer without literal types.
TEST_F(LexerFixture, BuiltInNumbers) {
  m_lexer->pushBackFiller(zor::String(" "));
  const NumberCase cases[] = {
      {"4815", {INT, 1, 0, 1, 0, 0}},
      {"0", {INT, 1, 0, 1, 0, 0}},
      {"0x1F", {INT, 1, 0, 2, 0, 0}},
      {"0XaBc", {INT, 1, 0, 2, 0, 0}},
      {"017", {INT, 1, 0, 3, 0, 0}},
      {"00", {INT, 1, 0, 3, 0, 0}},
      {"019", {INT, 1, 0, 1, 0, 0}},
      {"0b101", {INT, 1, 0, 4, 0, 0}},
      {"0B1", {INT, 1, 0, 4, 0, 0}},
      {"10u", {INT, 2, 0, 1, 1, 0}},
      {"10l", {INT, 3, 0, 1, 0, 1}},
      {"10ul", {INT, 4, 0, 1, 1, 1}},
      {"10lu", {INT, 4, 0, 1, 1, 1}},
      {"10ll", {INT, 5, 0, 1, 0, 2}},
      {"10llu", {INT, 6, 0, 1, 1, 2}},
      {"0x1FULL", {INT, 6, 0, 2, 1, 2}},
      {"017LU", {INT, 4, 0, 3, 1, 1}},
      {"1.5f", {FLT, 0, 1, 1, 0, 0}},
      {"1.5F", {FLT, 0, 1, 1, 0, 0}},
      {"1e10", {FLT, 0, 2, 1, 0, 0}},
      {"1.", {FLT, 0, 2, 1, 0, 0}},
      {".5", {FLT, 0, 2, 1, 0, 0}},
      {"2.5L", {FLT, 0, 3, 1, 0, 1}},
      {"1.5e-3", {FLT, 0, 2, 1, 0, 0}},
      {"6E+2f", {FLT, 0, 1, 1, 0, 0}},
      // Accepted while being read, rejected once ended: integer literals without details.
      {"0x", {INT, 0, 0, 0, 0, 0}},
      {"0b", {INT, 0, 0, 0, 0, 0}},
      {"1e", {INT, 0, 0, 0, 0, 0}},
      {"1.5e+", {INT, 0, 0, 0, 0, 0}},
      {".", {INT, 0, 0, 0, 0, 0}},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<Token> tokens = tokenize(std::string(c.text) + " ");
    ASSERT_EQ(tokens.size(), 1u) << testing::PrintToString(describeAll(tokens));
    EXPECT_EQ(zor_lexer_test::textOf(tokens[0].m_text), c.text);
    EXPECT_EQ(headOf(tokens[0]), c.head);
  }
}

TEST_F(LexerFixture, ANumberEndsBeforeTheFirstCharacterThatCannotContinueIt) {
  m_lexer->pushBackFiller(zor::String(" "));
  const zor_lexer_test::TokensCaseList cases = {
      {"15f", {"N:15", "I:f"}},
      {"10lul", {"N:10lu", "I:l"}},
      {"10uu", {"N:10u", "I:u"}},
      {"10lll", {"N:10ll", "I:l"}},
      {"0x1g", {"N:0x1", "I:g"}},
      {"0b12", {"N:0b1", "N:2"}},
      {"1.2.3", {"F:1.2", "F:.3"}},
      {"1.5fx", {"F:1.5f", "I:x"}},
      {"7\"s\"", {"N:7", "S:s"}},
      {"1\\2", {"N:1", "I:\\2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(describeAll(tokenize(c.first)), c.second);
  }
}

// Numbers far longer than any real one (a configuration file may hold anything up to its size
// limit) read as one token, and end where a short one would. Read again from its start at every
// character, a number of 200,000 digits would take hours.
TEST_F(LexerFixture, LongNumbersReadAsOneTokenAndEndWhereShortOnesDo) {
  m_lexer->pushBackFiller(zor::String(" "));
  const std::string digits(200000, '7');
  const std::string fraction = digits + "." + digits;
  const zor_lexer_test::TokensCaseList cases = {
      {digits + " ", {"N:" + digits}},
      {fraction + " ", {"F:" + fraction}},
      {"." + digits + " ", {"F:." + digits}},
      {fraction + ". ", {"F:" + fraction, "N:."}},
      {digits + "e+5f ", {"F:" + digits + "e+5f"}},
      {digits + "ux ", {"N:" + digits + "u", "I:x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second.front().substr(0, 12));
    EXPECT_EQ(describeAll(tokenize(c.first)), c.second);
  }
}

// The classification of a finished number by itself, for the suffix combinations the reading
// never lets through whole.
TEST(NumberSyntaxTest, IntegerSuffixesTakeOneUAndOneGroupOfLs) {
  const zor::List<zor::LiteralTypeDescriptor> none;
  const NumberCase cases[] = {
      {"1ULL", {INT, 6, 0, 1, 1, 2}}, {"1lU", {INT, 4, 0, 1, 1, 1}},  {"1lul", {INT, 0, 0, 0, 0, 0}},
      {"1uu", {INT, 0, 0, 0, 0, 0}},  {"1lll", {INT, 0, 0, 0, 0, 0}}, {"1x", {INT, 0, 0, 0, 0, 0}},
      {"1.5u", {INT, 0, 0, 0, 0, 0}}, {"e5", {INT, 0, 0, 0, 0, 0}},   {"1e+", {INT, 0, 0, 0, 0, 0}},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(headOf(zor_classifyNumber(none, c.text, strlen(c.text))), c.head);
  }
}

class LexerLiteralTypeTest : public LexerFixture {
 protected:
  void SetUp() override {
    LexerFixture::SetUp();
    m_lexer->pushBackFiller(zor::String(" "));
  }

  // A number syntax of the caller's; the head fields it gives are made recognisable.
  static zor::LiteralTypeDescriptor numberType(TokenTypeEnum p_type, const char* p_prefix, const char* p_suffix,
                                               bool p_floating) {
    zor::LiteralTypeDescriptor type;
    type.m_type = p_type;
    type.m_integerType = p_type == INT ? 6 : 0;
    type.m_floatingType = p_type == FLT ? 3 : 0;
    type.m_radix = 3;
    type.m_prefix = zor::String(p_prefix);
    type.m_suffix = zor::String(p_suffix);
    type.m_isFloatingPoint = p_floating ? 1 : 0;
    return type;
  }
};

TEST_F(LexerLiteralTypeTest, ACallersPrefixAndSuffixAreReadInPartAndWhole) {
  m_lexer->pushBackLiteralType(numberType(INT, "0o", "", false));
  m_lexer->pushBackLiteralType(numberType(FLT, "", "f32", true));
  const std::vector<Token> tokens = tokenize("0o17 1.5f32 2.5f3 2f32 0o 1.5");
  EXPECT_EQ(describeAll(tokens),
            (std::vector<std::string>{"N:0o17", "F:1.5f32", "N:2.5f3", "N:2f32", "N:0o", "F:1.5"}));
  ASSERT_EQ(tokens.size(), 6u);
  // Matched whole: the literal type's head.
  EXPECT_EQ(headOf(tokens[0]), (Head{INT, 6, 0, 3, 0, 0}));
  EXPECT_EQ(headOf(tokens[1]), (Head{FLT, 0, 3, 3, 0, 0}));
  // A suffix still being written, a floating body without a full stop or exponent, and a prefix
  // alone match no literal type once ended and the built-in syntax rejects them.
  EXPECT_EQ(headOf(tokens[2]), (Head{INT, 0, 0, 0, 0, 0}));
  EXPECT_EQ(headOf(tokens[3]), (Head{INT, 0, 0, 0, 0, 0}));
  EXPECT_EQ(headOf(tokens[4]), (Head{INT, 0, 0, 0, 0, 0}));
  // The floating literal type has no suffix requirement beyond "f32", which 1.5 lacks: built-in.
  EXPECT_EQ(headOf(tokens[5]), (Head{FLT, 0, 2, 1, 0, 0}));
}

TEST_F(LexerLiteralTypeTest, TheFirstLiteralTypeThatMatchesGivesTheHead) {
  zor::LiteralTypeDescriptor hexadecimal = numberType(INT, "0x", "", false);
  hexadecimal.m_alternativePrefix = zor::String("0X");
  hexadecimal.m_integerType = 2;
  m_lexer->pushBackLiteralType(hexadecimal);
  m_lexer->pushBackLiteralType(numberType(INT, "0", "", false));
  const std::vector<Token> tokens = tokenize("0XfF 017 018 9");
  EXPECT_EQ(describeAll(tokens), (std::vector<std::string>{"N:0XfF", "N:017", "N:018", "N:9"}));
  ASSERT_EQ(tokens.size(), 4u);
  EXPECT_EQ(headOf(tokens[0]), (Head{INT, 2, 0, 3, 0, 0}));
  EXPECT_EQ(headOf(tokens[1]), (Head{INT, 6, 0, 3, 0, 0}));
  // The octal literal type takes no 8: the built-in syntax reads it as decimal, as it does a text
  // without either prefix.
  EXPECT_EQ(headOf(tokens[2]), (Head{INT, 1, 0, 1, 0, 0}));
  EXPECT_EQ(headOf(tokens[3]), (Head{INT, 1, 0, 1, 0, 0}));
}

}  // namespace
