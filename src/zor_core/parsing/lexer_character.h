// How the lexer measures one character: by its first byte alone (0xxxxxxx one byte, 110xxxxx
// two, 1110xxxx three, 11110xxx four), the continuation bytes not inspected. A first byte of
// another form, or a sequence that would run past the bytes available, is no character: the
// lexer stops there rather than read beyond its input.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zor {

// The character's byte count, or 0 for an invalid first byte or a sequence cut short.
inline size_t zor_getLexerCharacterLength(const char* p_bytes, size_t p_available) {
  const uint8_t lead = static_cast<uint8_t>(p_bytes[0]);
  size_t length = 0;
  if (lead < 0x80) {
    length = 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
  }
  return length <= p_available ? length : 0;
}

}  // namespace zor
