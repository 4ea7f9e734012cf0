#include "zor_common/text/wrapped_string.h"

#include <cstring>

#include "zor_common/containers/array.h"
#include "zor_common/memory/heap.h"
#include "zor_common/text/string.h"
#include "zor_common/text/utf8_character.h"

namespace {

// Code points above U+FFFF take a surrogate pair; one beyond U+10FFFF has no UTF-16 form.
size_t getUnicode16UnitCount(uint32_t p_codePoint) {
  return p_codePoint >= 0x10000 && p_codePoint <= 0x10FFFF ? 2 : 1;
}

// Units of the UTF-16 form of p_length bytes without a NUL, for when no scratch block can be had.
size_t countUnicode16Units(const char* p_data, size_t p_length) {
  size_t units = 0;
  for (size_t position = 0; position < p_length;) {
    zor::UTF8Character character = zor_readUTF8Character(p_data + position, p_length - position);
    units += getUnicode16UnitCount(character.m_codePoint);
    position += character.m_byteCount;
  }
  return units;
}

// Writes the UTF-16 form of p_length bytes without a NUL and returns its units. No character
// takes more units than bytes (a surrogate pair comes from four), so p_length units suffice.
size_t writeUnicode16(const char* p_data, size_t p_length, zor::char16* p_out) {
  zor::char16* out = p_out;
  for (size_t position = 0; position < p_length;) {
    const unsigned char lead = static_cast<unsigned char>(p_data[position]);
    if (lead < 0x80) {
      *out++ = static_cast<zor::char16>(lead);
      position++;
      continue;
    }
    zor::UTF8Character character = zor_readUTF8Character(p_data + position, p_length - position);
    uint32_t codePoint = character.m_codePoint;
    if (codePoint > 0x10FFFF) {
      *out++ = static_cast<zor::char16>(zor::UTF8_REPLACEMENT_CHARACTER);
    } else if (codePoint >= 0x10000) {
      codePoint -= 0x10000;
      *out++ = static_cast<zor::char16>(0xD800 + (codePoint >> 10));
      *out++ = static_cast<zor::char16>(0xDC00 + (codePoint & 0x3FF));
    } else {
      *out++ = static_cast<zor::char16>(codePoint);
    }
    position += character.m_byteCount;
  }
  return static_cast<size_t>(out - p_out);
}

// Units decoded on the stack; a longer text decodes into a heap block of its byte count.
constexpr size_t STACK_UNICODE16_UNITS = 512;

}  // namespace

namespace zor {

WrappedString::WrappedString(const char* p_data, size_t p_length) : m_data(p_data), m_length(p_length) {
  if (p_data == nullptr) {
    m_length = 0;
  } else if (p_length == 0) {
    m_length = strlen(p_data);
  }
}

WrappedString& WrappedString::operator=(const char* p_text) {
  m_data = p_text;
  m_length = p_text == nullptr ? 0 : strlen(p_text);
  return *this;
}

char16* WrappedString::convertToUnicode16(Array<char16>& p_units) const {
  const size_t length = zor_getUTF8WalkLength(m_data, m_length);
  // Decoded once into scratch storage, then the array is sized once to the units and filled.
  char16 stackUnits[STACK_UNICODE16_UNITS];
  char16* scratch = stackUnits;
  if (length > STACK_UNICODE16_UNITS) {
    scratch = static_cast<char16*>(zor_tryMalloc(length * sizeof(char16)));
  }
  if (scratch == nullptr) {
    // No scratch block: the array itself takes the units, counted first.
    if (!p_units.resize(countUnicode16Units(m_data, length) + 1)) {
      return nullptr;
    }
    char16* out = p_units.getData();
    out[writeUnicode16(m_data, length, out)] = 0;
    return out;
  }
  const size_t units = writeUnicode16(m_data, length, scratch);
  char16* result = nullptr;
  if (p_units.resize(units + 1)) {
    result = p_units.getData();
    memcpy(result, scratch, units * sizeof(char16));
    result[units] = 0;
  }
  if (scratch != stackUnits) {
    zor_free(scratch);
  }
  return result;
}

char32* WrappedString::convertToUnicode32(Array<char32>& p_codePoints) const {
  const size_t length = zor_getUTF8WalkLength(m_data, m_length);
  size_t characters = 0;
  for (size_t position = 0; position < length; characters++) {
    position += zor_readUTF8Character(m_data + position, length - position).m_byteCount;
  }
  if (!p_codePoints.resize(characters + 1)) {
    return nullptr;
  }
  char32* out = p_codePoints.getData();
  for (size_t position = 0; position < length;) {
    UTF8Character character = zor_readUTF8Character(m_data + position, length - position);
    *out++ = static_cast<char32>(character.m_codePoint);
    position += character.m_byteCount;
  }
  *out = 0;
  return p_codePoints.getData();
}

int32_t WrappedString::compare(const char* p_bytes, size_t p_length) const {
  return zor_memcmp(m_data, m_length, p_bytes, p_length);
}

int32_t WrappedString::compareUnicode16(const char16* p_units) const {
  String text(p_units);
  return compare(text.getData(), text.getLength());
}

int32_t WrappedString::compareUnicode32(const char32* p_units) const {
  String text(p_units);
  return compare(text.getData(), text.getLength());
}

// A null text pointer compares as the empty text.
#define ZOR_WRAPPED_COMPARISON(op)                                                                          \
  bool_t WrappedString::operator op(const WrappedString& p_other) const {                                  \
    return compare(p_other.m_data, p_other.m_length) op 0;                                                  \
  }                                                                                                         \
  bool_t WrappedString::operator op(const char* p_text) const {                                            \
    return compare(p_text, p_text == nullptr ? 0 : strlen(p_text)) op 0;                                    \
  }                                                                                                         \
  bool_t WrappedString::operator op(const char16* p_units) const { return compareUnicode16(p_units) op 0; } \
  bool_t WrappedString::operator op(const char32* p_units) const { return compareUnicode32(p_units) op 0; }

ZOR_WRAPPED_COMPARISON(==)
ZOR_WRAPPED_COMPARISON(!=)
ZOR_WRAPPED_COMPARISON(<)
ZOR_WRAPPED_COMPARISON(<=)
ZOR_WRAPPED_COMPARISON(>)
ZOR_WRAPPED_COMPARISON(>=)

#undef ZOR_WRAPPED_COMPARISON

// Text on the left: the operands swap and the mirrored member answers.
#define ZOR_WRAPPED_MIRRORED_COMPARISON(op, mirrored)                                                          \
  bool_t operator op(const char* p_left, const WrappedString& p_right) { return p_right mirrored p_left; }   \
  bool_t operator op(const char16* p_left, const WrappedString& p_right) { return p_right mirrored p_left; } \
  bool_t operator op(const char32* p_left, const WrappedString& p_right) { return p_right mirrored p_left; }

ZOR_WRAPPED_MIRRORED_COMPARISON(==, ==)
ZOR_WRAPPED_MIRRORED_COMPARISON(!=, !=)
ZOR_WRAPPED_MIRRORED_COMPARISON(<, >)
ZOR_WRAPPED_MIRRORED_COMPARISON(<=, >=)
ZOR_WRAPPED_MIRRORED_COMPARISON(>, <)
ZOR_WRAPPED_MIRRORED_COMPARISON(>=, <=)

#undef ZOR_WRAPPED_MIRRORED_COMPARISON

}  // namespace zor
