#include "zor_common/serialization/base64.h"

#include <cstddef>
#include <climits>
#include <cstdint>
#include <cstring>

#include "zor_common/memory/heap.h"

#include "zor_common/text/string.h"

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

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

size_t encodedLength(size_t p_size) { return (p_size + 2) / 3 * 4; }

// Writes the text of p_size bytes and its NUL; p_out holds encodedLength(p_size) + 1 characters.
void encodeInto(char* p_out, const unsigned char* p_src, size_t p_size) {
  size_t o = 0;
  size_t i = 0;
  // The whole groups first, without the checks that only the last group needs.
  for (; p_size - i >= 3; i += 3) {
    const uint32_t group = (uint32_t{p_src[i]} << 16) | (uint32_t{p_src[i + 1]} << 8) | uint32_t{p_src[i + 2]};
    p_out[o] = ALPHABET[group >> 18];
    p_out[o + 1] = ALPHABET[(group >> 12) & 0x3F];
    p_out[o + 2] = ALPHABET[(group >> 6) & 0x3F];
    p_out[o + 3] = ALPHABET[group & 0x3F];
    o += 4;
  }
  const size_t remaining = p_size - i;
  if (remaining != 0) {
    const uint32_t group = (uint32_t{p_src[i]} << 16) | (remaining > 1 ? uint32_t{p_src[i + 1]} << 8 : 0);
    p_out[o++] = ALPHABET[(group >> 18) & 0x3F];
    p_out[o++] = ALPHABET[(group >> 12) & 0x3F];
    p_out[o++] = remaining > 1 ? ALPHABET[(group >> 6) & 0x3F] : '=';
    p_out[o++] = '=';
  }
  p_out[o] = 0;
}

// The shape of a text to decode: its groups of four and the "=" of its last group.
struct DecodingPlan {
  size_t m_groups;
  size_t m_padding;
  size_t decodedSize() const { return m_groups * 3 - m_padding; }
};

// False for a text whose length (after a run of more than two final "=" is cut to two) is not a
// multiple of four.
bool planDecoding(const char* p_text, size_t p_length, DecodingPlan& p_plan) {
  size_t padding = 0;
  while (padding < p_length && p_text[p_length - 1 - padding] == '=') {
    ++padding;
  }
  // A longer run of "=" is read as if the text ended after its first two.
  if (padding > 2) {
    p_length -= padding - 2;
    padding = 2;
  }
  if (p_length % 4 != 0) {
    return false;
  }
  p_plan.m_groups = p_length / 4;
  p_plan.m_padding = padding;
  return true;
}

// Decodes the planned text into p_out (room for the decoded size and a NUL, written after the
// bytes). False at the first character outside the alphabet; p_out may then hold part of the bytes.
bool decodeInto(char* p_out, const char* p_text, const DecodingPlan& p_plan) {
  size_t o = 0;
  for (size_t g = 0; g < p_plan.m_groups; ++g) {
    const char* group = p_text + g * 4;
    // Only the last group may end in padding.
    const size_t characters = g + 1 == p_plan.m_groups ? 4 - p_plan.m_padding : 4;
    uint32_t bits = 0;
    for (size_t c = 0; c < 4; ++c) {
      uint8_t value = 0;
      if (c < characters) {
        value = decodeCharacter(group[c]);
        if (value == INVALID) {
          return false;
        }
      }
      bits = (bits << 6) | value;
    }
    p_out[o++] = static_cast<char>(bits >> 16);
    if (characters > 2) {
      p_out[o++] = static_cast<char>(bits >> 8);
    }
    if (characters > 3) {
      p_out[o++] = static_cast<char>(bits);
    }
  }
  p_out[o] = 0;
  return true;
}

}  // namespace

int zor_encodeBase64(char* p_dst, size_t p_dstSize, const void* p_src, size_t p_srcSize) {
  const size_t length = encodedLength(p_srcSize);
  if (p_dst == nullptr || p_src == nullptr || p_dstSize < length + 1 || length > INT_MAX) {
    return -1;
  }
  encodeInto(p_dst, static_cast<const unsigned char*>(p_src), p_srcSize);
  return static_cast<int>(length);
}

char* zor_encodeBase64Alloc(const void* p_src, size_t p_srcSize) {
  const size_t size = encodedLength(p_srcSize) + 1;
  char* text = static_cast<char*>(zor_malloc(size));
  if (zor_encodeBase64(text, size, p_src, p_srcSize) < 0) {
    zor_free(text);
    return nullptr;
  }
  return text;
}

int zor_decodeBase64(char* p_dst, size_t p_dstSize, const char* p_text) {
  if (p_dst == nullptr || p_text == nullptr) {
    return -1;
  }
  DecodingPlan plan;
  if (!planDecoding(p_text, strlen(p_text), plan) || p_dstSize < plan.decodedSize() + 1 ||
      plan.decodedSize() > INT_MAX || !decodeInto(p_dst, p_text, plan)) {
    return -1;
  }
  return static_cast<int>(plan.decodedSize());
}

char* zor_decodeBase64Alloc(const char* p_text) {
  if (p_text == nullptr) {
    return nullptr;
  }
  DecodingPlan plan;
  if (!planDecoding(p_text, strlen(p_text), plan)) {
    return nullptr;
  }
  char* bytes = static_cast<char*>(zor_malloc(plan.decodedSize() + 1));
  if (!decodeInto(bytes, p_text, plan)) {
    zor_free(bytes);
    return nullptr;
  }
  return bytes;
}

void zor_encodeStringBase64(const zor::String& p_src, zor::String& p_dst) {
  const size_t size = p_src.getLength();
  zor::String text;
  text.resize(encodedLength(size) + 1);
  encodeInto(text.getMutableData(), reinterpret_cast<const unsigned char*>(p_src.getData()), size);
  p_dst = text;
}

zor::bool_t zor_decodeStringBase64(const zor::String& p_src, zor::String& p_dst) {
  return zor_decodeBase64Text(p_src.getData(), p_src.getLength(), p_dst);
}

zor::bool_t zor_decodeBase64Text(const char* p_text, size_t p_length, zor::String& p_dst) {
  DecodingPlan plan;
  if (!planDecoding(p_text, p_length, plan)) {
    return FALSE;
  }
  // The names and short values of a document decode on the stack: a String made for them would
  // bring a block of its own for its counter.
  char shortBytes[256];
  const size_t size = plan.decodedSize();
  if (size + 1 > sizeof(shortBytes)) {
    zor::String bytes;
    bytes.resize(size + 1);
    if (!decodeInto(bytes.getMutableData(), p_text, plan)) {
      return FALSE;
    }
    p_dst = bytes;
    return TRUE;
  }
  if (!decodeInto(shortBytes, p_text, plan)) {
    return FALSE;
  }
  p_dst.resize(size + 1);
  memcpy(p_dst.getMutableData(), shortBytes, size + 1);
  return TRUE;
}
