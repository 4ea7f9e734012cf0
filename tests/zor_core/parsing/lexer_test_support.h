// Shared by the lexer's tests: the two set-ups the system's callers give a lexer (the
// configuration-file parser's and the C front end's), input arrays, and tokens read into plain
// records that a table compares in one line.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/parsing/i_lexer.h"
#include "zor_common/parsing/literal_type_descriptor.h"
#include "zor_common/parsing/token.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"

namespace zor_lexer_test {

using zor::TokenTypeEnum;

// The configuration file's lexer: blanks and line ends separate, four punctuators, "#" comments.
inline void configureForConfigFiles(zor::ILexer* p_lexer) {
  p_lexer->pushBackFiller(zor::String(" "));
  p_lexer->pushBackFiller(zor::String("\n"));
  p_lexer->pushBackFiller(zor::String("\r"));
  p_lexer->pushBackPunctuators(zor::String("[ ] = #"));
  p_lexer->pushBackKeywords(zor::String());
  p_lexer->setInlineCommentWord(zor::String("#"));
}

inline zor::LiteralTypeDescriptor makeDelimitedType(TokenTypeEnum p_type, uint8_t p_delimiter) {
  zor::LiteralTypeDescriptor type;
  type.m_type = p_type;
  type.m_characterType = p_type == TokenTypeEnum::ZOR_TOKEN_TYPE_CHARACTER_LITERAL ? 1 : 0;
  type.m_stringType = p_type == TokenTypeEnum::ZOR_TOKEN_TYPE_STRING_LITERAL ? 1 : 0;
  type.m_beginCharacter = p_delimiter;
  type.m_endCharacter = p_delimiter;
  return type;
}

// The C front end's lexer: its keywords and operators, "//" and "/* */" comments, quoted
// characters and strings as delimited literal types. The operators include the shift
// assignments "<<=" and ">>=", which C has.
inline void configureForC(zor::ILexer* p_lexer) {
  for (const char* filler : {" ", "\t", "\n", "\r"}) {
    p_lexer->pushBackFiller(zor::String(filler));
  }
  p_lexer->pushBackKeywords(
      zor::String("if else for while do switch case default continue break return goto typedef signed unsigned "
                  "const static void char short int long float double struct union enum sizeof"));
  p_lexer->pushBackPunctuators(
      zor::String("< > ( ) [ ] { } ! | % & = + - * / ^ ? ; : , . == != <= >= <=> << >> += *= -= /= %= ^= |= && "
                  "|| :: -> .* ->* ++ -- <<= >>="));
  p_lexer->setInlineCommentWord(zor::String("//"));
  p_lexer->setBeginCommentWord(zor::String("/*"));
  p_lexer->setEndCommentWord(zor::String("*/"));
  p_lexer->pushBackLiteralType(makeDelimitedType(TokenTypeEnum::ZOR_TOKEN_TYPE_CHARACTER_LITERAL, '\''));
  p_lexer->pushBackLiteralType(makeDelimitedType(TokenTypeEnum::ZOR_TOKEN_TYPE_STRING_LITERAL, '"'));
}

// How the bytes given to a lexer end: with a NUL after the last one (outside the array's size,
// as a text's terminator stays in its buffer), or exactly at the last one, the end of the
// allocation.
enum class InputEndEnum { TERMINATED, EXACT };

// A new array holding the bytes, with the terminator after them; the caller holds its one
// reference.
inline zor::Array<uint8_t>* makeInput(const std::string& p_bytes) {
  zor::Array<uint8_t>* input = new zor::Array<uint8_t>();
  input->pushBackRange(reinterpret_cast<const uint8_t*>(p_bytes.c_str()), p_bytes.size() + 1);
  static_cast<void>(input->resize(p_bytes.size()));
  return input;
}

inline std::string textOf(const zor::WrappedString& p_text) {
  return p_text.getLength() == 0 ? std::string() : std::string(p_text.getData(), p_text.getLength());
}

// "I" identifier, "K" keyword, "P" punctuator, "N" integer, "F" floating, "C" character, "S"
// string, "#" comment, then ":" and the token's text.
inline std::string describe(const zor::Token& p_token) {
  static const char* const s_kinds[] = {"I", "K", "P", "N", "F", "C", "S", "#"};
  const uint32_t type = static_cast<uint32_t>(p_token.m_type);
  return std::string(type < 8 ? s_kinds[type] : "?") + ":" + textOf(p_token.m_text);
}

// Reads tokens until readToken returns false (at most p_limit, so a lexer that stops advancing
// fails the test instead of hanging it).
inline std::vector<zor::Token> readAll(zor::ILexer* p_lexer, size_t p_limit = 1000) {
  std::vector<zor::Token> tokens;
  zor::Token token;
  while (tokens.size() < p_limit && p_lexer->readToken(token)) {
    tokens.push_back(token);
  }
  return tokens;
}

// Input texts and the tokens each is read into.
typedef std::vector<std::pair<std::string, std::vector<std::string>>> TokensCaseList;

inline std::vector<std::string> describeAll(const std::vector<zor::Token>& p_tokens) {
  std::vector<std::string> texts;
  for (const zor::Token& token : p_tokens) {
    texts.push_back(describe(token));
  }
  return texts;
}

// A lexer from the core module's table, released at the end of each test.
class LexerFixture : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    m_lexer = zor_createObject<zor::ILexer>();
    ASSERT_NE(m_lexer, nullptr);
  }
  void TearDown() override {
    m_lexer->release();
    InstalledApplicationData::TearDown();
  }

  // Gives the lexer the bytes; the lexer then holds the array's only reference. Exact bytes are
  // the fixture's until the next input.
  void setInput(const std::string& p_bytes, InputEndEnum p_end = InputEndEnum::TERMINATED) {
    zor::Array<uint8_t>* input = nullptr;
    if (p_end == InputEndEnum::EXACT) {
      m_exactBytes.assign(p_bytes.begin(), p_bytes.end());
      input = new zor::Array<uint8_t>();
      input->bindFixedSizeData(m_exactBytes.data(), m_exactBytes.size());
    } else {
      input = makeInput(p_bytes);
    }
    m_lexer->setInputData(input);
    input->release();
  }

  // All tokens of p_bytes, with the log lines the reading wrote.
  std::vector<zor::Token> tokenize(const std::string& p_bytes, std::string* p_log = nullptr,
                                   InputEndEnum p_end = InputEndEnum::TERMINATED) {
    setInput(p_bytes, p_end);
    std::vector<zor::Token> tokens;
    const std::string log = zor_core_test::captureStdout([&] { tokens = readAll(m_lexer); });
    if (p_log != nullptr) {
      *p_log = log;
    }
    return tokens;
  }

  zor::ILexer* m_lexer = nullptr;
  std::vector<uint8_t> m_exactBytes;
};

}  // namespace zor_lexer_test
