// Text helpers of the fuzz programs: fuzz bytes as a String, and a strict reference UTF-8
// decoder that says whether the bytes are well formed and which code points they carry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/text/string.h"

// Every byte, NULs included.
inline zor::String toString(const std::string& p_bytes) {
  zor::String text;
  text.assignUTF8SubString(p_bytes.data(), p_bytes.size());
  return text;
}

// False for any ill-formed sequence: a bad lead or continuation byte, an overlong form, a
// surrogate, a value above U+10FFFF or a cut-off sequence.
inline bool decodeStrictUTF8(const std::string& p_bytes, std::vector<char32_t>& p_codePoints) {
  p_codePoints.clear();
  for (size_t i = 0; i < p_bytes.size();) {
    const unsigned char lead = static_cast<unsigned char>(p_bytes[i]);
    size_t count;
    char32_t value;
    if (lead < 0x80) {
      count = 1;
      value = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      count = 2;
      value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      count = 3;
      value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      count = 4;
      value = lead & 0x07;
    } else {
      return false;
    }
    if (i + count > p_bytes.size()) return false;
    for (size_t k = 1; k < count; ++k) {
      const unsigned char next = static_cast<unsigned char>(p_bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      value = (value << 6) | (next & 0x3F);
    }
    if ((count == 3 && value < 0x800) || (count == 4 && (value < 0x10000 || value > 0x10FFFF)) ||
        (value >= 0xD800 && value <= 0xDFFF)) {
      return false;
    }
    p_codePoints.push_back(value);
    i += count;
  }
  return true;
}
