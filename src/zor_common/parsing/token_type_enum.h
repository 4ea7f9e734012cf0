// What kind of text a lexer token holds. The numbers are part of the token's binary layout, which
// the program and its plug-ins share, so values are only ever added, never renumbered.
#pragma once

#include <cstdint>

namespace zor {

enum class TokenTypeEnum : uint32_t {
  // A word that is no keyword; also the empty token of a run of punctuator characters that holds
  // no punctuator.
  ZOR_TOKEN_TYPE_IDENTIFIER = 0,
  ZOR_TOKEN_TYPE_KEYWORD = 1,
  ZOR_TOKEN_TYPE_PUNCTUATOR = 2,
  // An integer, and every number that fits no other kind.
  ZOR_TOKEN_TYPE_INTEGER_LITERAL = 3,
  ZOR_TOKEN_TYPE_FLOATING_LITERAL = 4,
  // Only from a delimited literal type that declares it.
  ZOR_TOKEN_TYPE_CHARACTER_LITERAL = 5,
  ZOR_TOKEN_TYPE_STRING_LITERAL = 6,
  ZOR_TOKEN_TYPE_COMMENT = 7,
};

}  // namespace zor
