// How the lexer measures one character: by its first byte alone (0xxxxxxx one byte, 110xxxxx
// two, 1110xxxx three, 11110xxx four), the continuation bytes not inspected. A first byte of
// another form, or a sequence that would run past the bytes available, is no character: the
// lexer stops there rather than read beyond its input.
#pragma once

#include <cstddef>

#include "zor_common/text/utf8_character.h"

namespace zor {

// The character's byte count, or 0 for an invalid first byte or a sequence cut short.
inline size_t zor_getLexerCharacterLength(const char* p_bytes, size_t p_available) {
  const size_t length = zor_getUTF8LeadByteCount(static_cast<unsigned char>(p_bytes[0]));
  return length <= p_available ? length : 0;
}

}  // namespace zor
