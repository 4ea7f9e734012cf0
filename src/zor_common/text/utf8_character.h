// How every UTF-8 walk of the framework reads and writes one character, so that the character
// counts, the character positions and the conversions to UTF-16 and UTF-32 always describe the
// same characters. Text is never validated on entry: bytes that form no character are read as
// one-byte invalid characters and the walk goes on at the next byte.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

// Stands in, in the UTF-16 and UTF-32 forms, for bytes that form no character.
constexpr uint32_t UTF8_REPLACEMENT_CHARACTER = 0xFFFD;

// One character as a walk reads it.
struct UTF8Character {
  // The decoded value; the replacement character when the bytes form no character.
  uint32_t m_codePoint;
  // Bytes the walk steps over: the whole sequence, or 1 for an invalid character.
  uint32_t m_byteCount;
  bool_t m_valid;
};

}  // namespace zor

// Bytes of the sequence that a lead byte opens by its form alone: 1 below 0x80, 2 for 0xC0-0xDF,
// 3 for 0xE0-0xEF, 4 for 0xF0-0xF7, and 0 for a byte that leads nothing. The bytes after the lead
// are not looked at, so each caller decides what an invalid or cut-short sequence means to it.
inline size_t zor_getUTF8LeadByteCount(unsigned char p_lead) {
  if (p_lead < 0x80) {
    return 1;
  }
  if (p_lead >= 0xC0 && p_lead <= 0xDF) {
    return 2;
  }
  if (p_lead >= 0xE0 && p_lead <= 0xEF) {
    return 3;
  }
  if (p_lead >= 0xF0 && p_lead <= 0xF7) {
    return 4;
  }
  return 0;
}

// The width of the character at p_bytes for a parser that walks text character by character: the
// lead byte's count cut to the p_available bytes left, or 0 when the lead leads nothing or a byte
// the sequence covers is not a continuation byte (a lead before a quote must not hide the quote).
inline size_t zor_getUTF8StepWidth(const char* p_bytes, size_t p_available) {
  const size_t width = zor_getUTF8LeadByteCount(static_cast<unsigned char>(p_bytes[0]));
  const size_t present = width < p_available ? width : p_available;
  for (size_t index = 1; index < present; ++index) {
    if ((static_cast<unsigned char>(p_bytes[index]) & 0xC0) != 0x80) {
      return 0;
    }
  }
  return present;
}

// Reads the character at p_bytes, of which p_available bytes (at least 1) may be read. A lead byte
// 0xC0-0xDF, 0xE0-0xEF or 0xF0-0xF7 must be followed by 1, 2 or 3 bytes of the form 10xxxxxx;
// a byte below 0x80 is a character of its own. Anything else (a byte that leads nothing, a
// sequence cut short by the end, or one broken by a byte of another form, a NUL among them) is
// an invalid character of one byte, so the byte that broke the sequence starts the next one.
zor::UTF8Character zor_readUTF8Character(const char* p_bytes, size_t p_available);

// The bytes a walk covers: up to the first NUL, or all p_length bytes when there is none.
size_t zor_getUTF8WalkLength(const char* p_data, size_t p_length);

// Bytes of the UTF-8 form of a code point up to 0x10FFFF (1 to 4).
size_t zor_getUTF8ByteCount(uint32_t p_codePoint);

// Writes the UTF-8 form of a code point up to 0x10FFFF and returns its byte count.
size_t zor_writeUTF8Character(uint32_t p_codePoint, char* p_out);
