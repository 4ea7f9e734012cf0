// The lexer over any bytes, set up as the configuration parser or the C front end does: it never
// reads outside its input, every token it returns moves the reading on, each token's text lies in
// the input after the previous token's, the kinds agree with the tables, the positions follow the
// line-end rule, and once it has returned false it keeps returning false. Nothing but fillers and
// quotes lies between tokens, nor after the last one when the reading reached the end (a begin
// comment word alone excepted at the very end); otherwise it stopped at an invalid character. In
// both set-ups every punctuator character is a punctuator of its own, so no run of them may lose a
// character, at the end of the input as anywhere else.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_check.h"
#include "zor_common/containers/array.h"
#include "zor_common/parsing/literal_type_descriptor.h"
#include "zor_common/parsing/token.h"
#include "zor_common/text/string.h"
#include "zor_core/parsing/lexer.h"

namespace {

void configureForConfigFiles(zor::ILexer* p_lexer) {
  for (const char* filler : {" ", "\n", "\r"}) p_lexer->pushBackFiller(zor::String(filler));
  p_lexer->pushBackPunctuators(zor::String("[ ] = #"));
  p_lexer->pushBackKeywords(zor::String());
  p_lexer->setInlineCommentWord(zor::String("#"));
}

zor::LiteralTypeDescriptor makeLiteralType(zor::TokenTypeEnum p_type, uint8_t p_delimiter, const char* p_prefix,
                                           const char* p_suffix, bool p_floating) {
  zor::LiteralTypeDescriptor type;
  type.m_type = p_type;
  type.m_beginCharacter = p_delimiter;
  type.m_endCharacter = p_delimiter;
  type.m_prefix = zor::String(p_prefix);
  type.m_suffix = zor::String(p_suffix);
  type.m_isFloatingPoint = p_floating ? 1 : 0;
  return type;
}

void configureForC(zor::ILexer* p_lexer, bool p_ownNumbers) {
  for (const char* filler : {" ", "\t", "\n", "\r"}) p_lexer->pushBackFiller(zor::String(filler));
  p_lexer->pushBackKeywords(
      zor::String("if else for while do switch case default continue break return goto typedef signed unsigned "
                  "const static void char short int long float double struct union enum sizeof"));
  p_lexer->pushBackPunctuators(
      zor::String("< > ( ) [ ] { } ! | % & = + - * / ^ ? ; : , . == != <= >= <=> << >> += *= -= /= %= ^= |= && "
                  "|| :: -> .* ->* ++ -- <<= >>="));
  p_lexer->setInlineCommentWord(zor::String("//"));
  p_lexer->setBeginCommentWord(zor::String("/*"));
  p_lexer->setEndCommentWord(zor::String("*/"));
  p_lexer->pushBackLiteralType(makeLiteralType(zor::TokenTypeEnum::ZOR_TOKEN_TYPE_CHARACTER_LITERAL, '\'', "", "", false));
  p_lexer->pushBackLiteralType(makeLiteralType(zor::TokenTypeEnum::ZOR_TOKEN_TYPE_STRING_LITERAL, '"', "", "", false));
  if (p_ownNumbers) {
    p_lexer->pushBackLiteralType(makeLiteralType(zor::TokenTypeEnum::ZOR_TOKEN_TYPE_INTEGER_LITERAL, 0, "0o", "", false));
    p_lexer->pushBackLiteralType(makeLiteralType(zor::TokenTypeEnum::ZOR_TOKEN_TYPE_FLOATING_LITERAL, 0, "", "f32", true));
  }
}

size_t characterLength(const char* p_at, const char* p_end) {
  const uint8_t lead = static_cast<uint8_t>(*p_at);
  const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
  return length <= static_cast<size_t>(p_end - p_at) ? length : 0;
}

// The line and column of p_target by the line-end rule: a line feed, or a carriage return that a
// line feed follows, ends a line once; every other character is one column.
void locate(const char* p_begin, const char* p_end, const char* p_target, uint64_t& p_line, uint64_t& p_column) {
  p_line = 0;
  p_column = 0;
  for (const char* at = p_begin; at < p_target;) {
    const size_t length = characterLength(at, p_end);
    ZOR_FUZZ_CHECK(length != 0);
    if (*at == '\n') {
      if (at == p_begin || at[-1] != '\r') {
        ++p_line;
        p_column = 0;
      }
    } else if (*at == '\r' && at + 1 < p_end && at[1] == '\n') {
      ++p_line;
      p_column = 0;
    } else {
      ++p_column;
    }
    at += length;
  }
}

// A byte that may lie between two tokens: a filler, or the quote a string or a quoted character
// opens or closes with.
bool isBetweenTokens(char p_byte, bool p_config) {
  if (p_byte == ' ' || p_byte == '\n' || p_byte == '\r' || p_byte == '"') {
    return true;
  }
  return !p_config && (p_byte == '\t' || p_byte == '\'');
}

// [p_from, p_to) holds only bytes that may lie between tokens; at the end of the input, the C
// set-up's begin comment word may end it, since a block comment that only begins reads nothing.
void checkBetweenTokens(const char* p_from, const char* p_to, const char* p_end, bool p_config) {
  if (!p_config && p_to == p_end && p_to - p_from >= 2 && p_to[-2] == '/' && p_to[-1] == '*') {
    p_to -= 2;
  }
  for (const char* at = p_from; at < p_to; ++at) {
    ZOR_FUZZ_CHECK(isBetweenTokens(*at, p_config));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  if (p_size == 0) return 0;
  const uint8_t setUp = p_data[0];
  // An exactly sized copy, so that a read beyond the input is a read beyond the allocation.
  std::vector<uint8_t> bytes(p_data + 1, p_data + p_size);
  zor::Array<uint8_t>* input = new zor::Array<uint8_t>();
  input->bindFixedSizeData(bytes.data(), bytes.size());

  zor::Lexer* lexer = new zor::Lexer();
  const bool config = (setUp & 1) == 0;
  if (config) {
    configureForConfigFiles(lexer);
  } else {
    configureForC(lexer, (setUp & 2) != 0);
  }
  lexer->setInputData(input);
  input->release();

  const char* begin = reinterpret_cast<const char*>(bytes.data());
  const char* end = begin + bytes.size();
  const char* previousEnd = begin;
  size_t count = 0;
  zor::Token token;
  while (lexer->readToken(token)) {
    ++count;
    ZOR_FUZZ_CHECK(count <= bytes.size());
    ZOR_FUZZ_CHECK(static_cast<uint32_t>(token.m_type) <= 7);
    const char* text = token.m_text.getData();
    const size_t length = token.m_text.getLength();
    ZOR_FUZZ_CHECK(text != nullptr && text >= previousEnd && text + length <= end);
    ZOR_FUZZ_CHECK(token.m_cursor.m_begin == begin && token.m_cursor.m_end == end);
    ZOR_FUZZ_CHECK(token.m_cursor.m_current == text);
    ZOR_FUZZ_CHECK(token.m_auxiliaryText.getLength() == 0);
    uint64_t line = 0;
    uint64_t column = 0;
    locate(begin, end, text, line, column);
    ZOR_FUZZ_CHECK(token.m_cursor.m_line == line && token.m_cursor.m_column == column);

    checkBetweenTokens(previousEnd, text, end, config);
    const zor::String tokenText = zor::String::newFromBytes(text, length);
    switch (token.m_type) {
      case zor::TokenTypeEnum::ZOR_TOKEN_TYPE_PUNCTUATOR:
        ZOR_FUZZ_CHECK(lexer->getPunctuators().count(tokenText) == 1);
        break;
      case zor::TokenTypeEnum::ZOR_TOKEN_TYPE_KEYWORD:
        ZOR_FUZZ_CHECK(lexer->getKeywords().count(tokenText) == 1);
        break;
      case zor::TokenTypeEnum::ZOR_TOKEN_TYPE_COMMENT:
        ZOR_FUZZ_CHECK(config ? (length >= 1 && text[0] == '#')
                              : (length >= 2 && text[0] == '/' && (text[1] == '/' || text[1] == '*')));
        break;
      case zor::TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER:
        // Only a run of punctuator characters without a punctuator gives an empty word, and every
        // punctuator character of both set-ups is a punctuator of its own.
        ZOR_FUZZ_CHECK(length != 0);
        break;
      default:
        break;
    }
    previousEnd = text + length;
  }
  // At the end or at an invalid character: it stays there.
  const char* stop = begin + lexer->getLevel().m_offset;
  ZOR_FUZZ_CHECK(stop >= previousEnd && stop <= end);
  if (stop == end) {
    checkBetweenTokens(previousEnd, stop, end, config);
  } else {
    // The token the invalid character cut short is not read at all.
    ZOR_FUZZ_CHECK(characterLength(stop, end) == 0);
  }
  ZOR_FUZZ_CHECK(!lexer->readToken(token));
  lexer->release();
  return 0;
}
