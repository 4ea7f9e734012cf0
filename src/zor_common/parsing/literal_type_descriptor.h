// One literal type a lexer is configured with. With both delimiter bytes 0 it describes a number
// syntax (type 3 or 4: prefixes, suffixes and which digits its body takes) that the lexer tries
// before its built-in C-style numbers; with a begin and an end byte it describes a delimited
// literal (a C set-up's quoted characters and strings). A token read through it takes its head.
#pragma once

#include <cstdint>

#include "zor_common/parsing/token_head.h"
#include "zor_common/text/string.h"

namespace zor {

struct LiteralTypeDescriptor : public TokenHead {
  LiteralTypeDescriptor() : m_beginCharacter(0), m_endCharacter(0), m_isFloatingPoint(0) {}

  // Tried in this order: the prefix, then the alternative one; likewise the suffixes.
  String m_prefix;
  String m_alternativePrefix;
  String m_suffix;
  String m_alternativeSuffix;
  // Compared with a character's first byte; 0 for none.
  uint8_t m_beginCharacter;
  uint8_t m_endCharacter;
  // The body is a floating number (digits, one full stop, one exponent) rather than digits of
  // the radix its prefixes name.
  uint8_t m_isFloatingPoint;
};

}  // namespace zor
