// Text helpers of the fuzz programs: fuzz bytes as a String, a strict reference UTF-8 decoder
// that says whether the bytes are well formed and which code points they carry, and a reference
// of the framework's own lenient walk over any bytes.
#pragma once

#include <algorithm>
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

// A String's bytes, NULs included.
inline std::string bytesOf(const zor::String& p_text) {
  return p_text.getLength() == 0 ? std::string() : std::string(p_text.getData(), p_text.getLength());
}

// The bytes with every NUL made 0x01, for the references that stop at a NUL.
inline std::string withoutNul(std::string p_text) {
  std::replace(p_text.begin(), p_text.end(), '\0', '\x01');
  return p_text;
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

// The characters the framework's walks read from any bytes: the walk ends at the first NUL; a lead
// byte 0xC0-0xDF, 0xE0-0xEF or 0xF0-0xF7 followed by 1, 2 or 3 bytes of the form 10xxxxxx is one
// character of the bits it carries, unchecked for overlong forms, surrogates or range; any other
// byte at 0x80 or above is an invalid character of its own, U+FFFD. p_ends, when given, gets the
// byte offset at which each character ends.
inline std::vector<char32_t> decodeLenientUTF8(const std::string& p_bytes, std::vector<size_t>* p_ends = nullptr) {
  std::vector<char32_t> codePoints;
  const size_t end = std::min(p_bytes.find('\0'), p_bytes.size());
  for (size_t i = 0; i < end;) {
    const unsigned char lead = static_cast<unsigned char>(p_bytes[i]);
    size_t count = 0;
    char32_t value = 0xFFFD;
    if (lead < 0x80) {
      count = 1;
      value = lead;
    } else if (lead >= 0xC0 && lead <= 0xDF) {
      count = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      count = 3;
    } else if (lead >= 0xF0 && lead <= 0xF7) {
      count = 4;
    }
    bool whole = count != 0 && i + count <= end;
    for (size_t k = 1; whole && k < count; ++k) {
      whole = (static_cast<unsigned char>(p_bytes[i + k]) & 0xC0) == 0x80;
    }
    if (count > 1 && whole) {
      value = lead & (0x7F >> count);
      for (size_t k = 1; k < count; ++k) value = (value << 6) | (static_cast<unsigned char>(p_bytes[i + k]) & 0x3F);
    } else if (count > 1) {
      count = 1;
      value = 0xFFFD;
    } else if (count == 0) {
      count = 1;
    }
    codePoints.push_back(value);
    i += count;
    if (p_ends != nullptr) p_ends->push_back(i);
  }
  return codePoints;
}

// The UTF-16 form the framework gives those characters: a pair above U+FFFF, U+FFFD above
// U+10FFFF, any other value as one unit.
inline std::vector<char16_t> encodeLenientUTF16(const std::vector<char32_t>& p_codePoints) {
  std::vector<char16_t> units;
  for (char32_t value : p_codePoints) {
    if (value > 0x10FFFF) {
      units.push_back(0xFFFD);
    } else if (value >= 0x10000) {
      units.push_back(static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(value));
    }
  }
  return units;
}
