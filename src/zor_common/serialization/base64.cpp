#include "zor_common/serialization/base64.h"

#include <cstddef>
#include <cstdint>

#include "zor_common/text/string.h"

namespace {

const char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr uint8_t INVALID = 0xFF;

// Every byte that is not in the alphabet, "=" and 0x80 to 0xFF included, maps to INVALID.
struct DecodingTable {
  constexpr DecodingTable() : m_values() {
    for (unsigned int i = 0; i < 256; ++i) {
      m_values[i] = INVALID;
    }
    for (unsigned int i = 0; i < 64; ++i) {
      m_values[static_cast<unsigned char>(ALPHABET[i])] = static_cast<uint8_t>(i);
    }
  }
  uint8_t m_values[256];
};

constexpr DecodingTable TABLE;

uint8_t decodeCharacter(char p_character) { return TABLE.m_values[static_cast<unsigned char>(p_character)]; }

}  // namespace

void zor_encodeStringBase64(const zor::String& p_src, zor::String& p_dst) {
  const unsigned char* src = reinterpret_cast<const unsigned char*>(p_src.getData());
  const size_t size = p_src.getLength();
  const size_t length = (size + 2) / 3 * 4;
  zor::String text;
  text.resize(length + 1);
  char* out = text.getMutableData();
  size_t o = 0;
  for (size_t i = 0; i < size; i += 3) {
    const size_t remaining = size - i;
    const uint32_t group = (uint32_t{src[i]} << 16) | (remaining > 1 ? uint32_t{src[i + 1]} << 8 : 0) |
                           (remaining > 2 ? uint32_t{src[i + 2]} : 0);
    out[o++] = ALPHABET[(group >> 18) & 0x3F];
    out[o++] = ALPHABET[(group >> 12) & 0x3F];
    out[o++] = remaining > 1 ? ALPHABET[(group >> 6) & 0x3F] : '=';
    out[o++] = remaining > 2 ? ALPHABET[group & 0x3F] : '=';
  }
  out[o] = 0;
  p_dst = text;
}

zor::bool_t zor_decodeStringBase64(const zor::String& p_src, zor::String& p_dst) {
  const char* text = p_src.getData();
  size_t length = p_src.getLength();
  size_t padding = 0;
  while (padding < length && text[length - 1 - padding] == '=') {
    ++padding;
  }
  // A longer run of "=" is read as if the text ended after its first two.
  if (padding > 2) {
    length -= padding - 2;
    padding = 2;
  }
  if (length % 4 != 0) {
    return FALSE;
  }
  const size_t groups = length / 4;
  const size_t size = groups * 3 - padding;
  zor::String bytes;
  bytes.resize(size + 1);
  char* out = bytes.getMutableData();
  size_t o = 0;
  for (size_t g = 0; g < groups; ++g) {
    const char* group = text + g * 4;
    // Only the last group may end in padding.
    const size_t characters = g + 1 == groups ? 4 - padding : 4;
    uint32_t bits = 0;
    for (size_t c = 0; c < 4; ++c) {
      uint8_t value = 0;
      if (c < characters) {
        value = decodeCharacter(group[c]);
        if (value == INVALID) {
          return FALSE;
        }
      }
      bits = (bits << 6) | value;
    }
    out[o++] = static_cast<char>(bits >> 16);
    if (characters > 2) {
      out[o++] = static_cast<char>(bits >> 8);
    }
    if (characters > 3) {
      out[o++] = static_cast<char>(bits);
    }
  }
  out[o] = 0;
  p_dst = bytes;
  return TRUE;
}
