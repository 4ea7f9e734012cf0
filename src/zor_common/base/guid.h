// The 16-byte identifier of classes, objects, resources and data formats. Byte i is the i-th
// pair of hexadecimal digits of the text form; no byte is reordered. All zero means "no GUID".
#pragma once

#include <cstdint>
#include <cstring>

// Declared at global scope, as bool_t is, so that function texts of log lines spell it "GUID_t";
// the framework's code names it through zor.
struct GUID_t {
  uint8_t m_bytes[16];

  // Reads the text form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" the way the C library's formatted
  // input reads it byte by byte (at most two hexadecimal digits a byte, white space before a byte
  // skipped, each "-" matched exactly). Reading stops at the first character that does not fit:
  // the bytes read until then are stored and the others keep their values, so a text that does
  // not start with a digit changes nothing. Null gives the all-zero GUID. Nothing is read past
  // the text's terminating zero.
  void fromString(const char* p_text);

  bool isNull() const {
    static const uint8_t zero[16] = {};
    return memcmp(m_bytes, zero, 16) == 0;
  }

  bool operator==(const GUID_t& p_other) const { return memcmp(m_bytes, p_other.m_bytes, 16) == 0; }
  bool operator!=(const GUID_t& p_other) const { return !(*this == p_other); }
  // Orders by the first eight bytes read as a little-endian 64-bit number, then by the last eight.
  bool operator<(const GUID_t& p_other) const {
    uint64_t a0, a1, b0, b1;
    memcpy(&a0, m_bytes, 8);
    memcpy(&a1, m_bytes + 8, 8);
    memcpy(&b0, p_other.m_bytes, 8);
    memcpy(&b1, p_other.m_bytes + 8, 8);
    return a0 != b0 ? a0 < b0 : a1 < b1;
  }
};

static_assert(sizeof(GUID_t) == 16, "GUID_t is exactly 16 bytes");

namespace zor {

using ::GUID_t;

}  // namespace zor
