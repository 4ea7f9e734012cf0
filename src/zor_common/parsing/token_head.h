// The classification a lexer gives a token, shared as the leading fields of Token and of
// LiteralTypeDescriptor: a token read through a literal type takes these fields from the
// descriptor as they are.
#pragma once

#include <cstdint>

#include "zor_common/parsing/token_type_enum.h"

namespace zor {

struct TokenHead {
  TokenHead()
      : m_type(TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER),
        m_integerType(0),
        m_floatingType(0),
        m_characterType(0),
        m_stringType(0),
        m_radix(0),
        m_isUnsigned(0),
        m_longCount(0) {}

  // Every field to 0.
  void clearHead() { *this = TokenHead(); }

  TokenTypeEnum m_type;
  // 0 none, 1 int, 2 unsigned int, 3 long, 4 unsigned long, 5 long long, 6 unsigned long long.
  uint32_t m_integerType;
  // 0 none, 1 float, 2 double, 3 long double.
  uint32_t m_floatingType;
  // 1 for the plain quoted character of a C set-up, else 0.
  uint32_t m_characterType;
  // 1 for a plain double-quoted string, else 0.
  uint32_t m_stringType;
  // 0 none, 1 decimal, 2 hexadecimal, 3 octal, 4 binary.
  uint32_t m_radix;
  // 1 when an integer carries a "u" suffix.
  uint8_t m_isUnsigned;
  // The "l" letters of the suffix (0 to 2); 1 for a floating number's "l".
  uint8_t m_longCount;
};

}  // namespace zor
