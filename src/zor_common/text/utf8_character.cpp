/*
 * Decodes and encodes one UTF-8 character at a time, moving six value bits per continuation byte.
 * The reader takes the sequence length from the lead byte, then checks the bytes left and the form
 * of each following byte before it gives a value. No state is kept between calls.
 */
#include "zor_common/text/utf8_character.h"

#include <cstring>

namespace {

bool isContinuationByte(unsigned char p_byte) { return (p_byte & 0xC0) == 0x80; }

zor::UTF8Character invalidCharacter() { return zor::UTF8Character{zor::UTF8_REPLACEMENT_CHARACTER, 1, FALSE}; }

}  // namespace

zor::UTF8Character zor_readUTF8Character(const char* p_bytes, size_t p_available) {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(p_bytes);
  const unsigned char lead = bytes[0];
  const size_t byteCount = zor_getUTF8LeadByteCount(lead);
  if (byteCount == 0) {
    return invalidCharacter();
  }
  if (byteCount == 1) {
    return zor::UTF8Character{lead, 1, TRUE};
  }
  const uint32_t continuations = static_cast<uint32_t>(byteCount - 1);
  // The lead keeps 5, 4 or 3 value bits for sequences of 2, 3 or 4 bytes.
  uint32_t value = lead & (0x7Fu >> byteCount);
  // p_available counts the lead too, so three continuations need 4 bytes. Testing this first keeps
  // the loop inside the text.
  if (p_available <= continuations) {
    return invalidCharacter();
  }
  for (uint32_t index = 1; index <= continuations; index++) {
    if (!isContinuationByte(bytes[index])) {
      return invalidCharacter();
    }
    // For E2 82 AC the value goes from 0x2 to 0x82 to 0x20AC.
    value = (value << 6) | (bytes[index] & 0x3F);
  }
  return zor::UTF8Character{value, continuations + 1, TRUE};
}

size_t zor_getUTF8WalkLength(const char* p_data, size_t p_length) {
  return p_data == nullptr ? 0 : strnlen(p_data, p_length);
}

// These limits must match the branches of zor_writeUTF8Character, or a size computed here would
// differ from the bytes written.
size_t zor_getUTF8ByteCount(uint32_t p_codePoint) {
  return p_codePoint < 0x80 ? 1 : p_codePoint < 0x800 ? 2 : p_codePoint < 0x10000 ? 3 : 4;
}

// Adds no NUL; p_out needs room for the whole sequence.
size_t zor_writeUTF8Character(uint32_t p_codePoint, char* p_out) {
  if (p_codePoint < 0x80) {
    p_out[0] = static_cast<char>(p_codePoint);
    return 1;
  }
  if (p_codePoint < 0x800) {
    // U+00E9 gives 0xC0 + 3 and 0x80 + 0x29, the bytes C3 A9.
    p_out[0] = static_cast<char>(0xC0 + (p_codePoint >> 6));
    p_out[1] = static_cast<char>(0x80 + (p_codePoint & 0x3F));
    return 2;
  }
  if (p_codePoint < 0x10000) {
    p_out[0] = static_cast<char>(0xE0 + (p_codePoint >> 12));
    p_out[1] = static_cast<char>(0x80 + ((p_codePoint >> 6) & 0x3F));
    p_out[2] = static_cast<char>(0x80 + (p_codePoint & 0x3F));
    return 3;
  }
  p_out[0] = static_cast<char>(0xF0 + (p_codePoint >> 18));
  p_out[1] = static_cast<char>(0x80 + ((p_codePoint >> 12) & 0x3F));
  p_out[2] = static_cast<char>(0x80 + ((p_codePoint >> 6) & 0x3F));
  p_out[3] = static_cast<char>(0x80 + (p_codePoint & 0x3F));
  return 4;
}
