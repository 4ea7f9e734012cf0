/*
 * Turns scalar values into text and such text back into values. Integers are formatted straight
 * into stack buffers, while a float or double first takes the framework's text, which is read back
 * and replaced by a shorter exact one if the value changed. Apart from booleans, parsing first
 * copies the text into a TextBuffer, because the C conversion functions and readDecimal scan until
 * a NUL. readDecimal serves both directions, so a change to it also changes which texts the
 * formatters choose.
 */
#include "zor_core/serialization/value_text.h"

#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

#include "zor_common/text/text_conversion.h"

namespace zor {

namespace {

// A NUL-terminated copy of a value text on the stack, or nothing for a text that does not fit.
class TextBuffer {
 public:
  // The array has one byte more than MAXIMUM_LENGTH, so a text of 63 bytes still gets its NUL at
  // index 63. An empty text skips memcpy, which must not be given a null pointer even for zero
  // bytes, and becomes "".
  TextBuffer(const char* p_text, size_t p_length) : m_fits(p_length <= ValueText::MAXIMUM_LENGTH) {
    if (m_fits) {
      if (p_length != 0) {
        memcpy(m_bytes, p_text, p_length);
      }
      m_bytes[p_length] = 0;
    }
  }
  bool_t fits() const { return m_fits ? TRUE : FALSE; }
  const char* get() const { return m_bytes; }

 private:
  char m_bytes[ValueText::MAXIMUM_LENGTH + 1] = {};
  bool m_fits;
};

// The decimal reading, correctly rounded: the number at the head of p_text as the framework's
// parser delimits it (blanks and tabs, a sign, digits, a fraction, an exponent with digits). A
// number out of the range of doubles whose exponent is beyond 308 in magnitude reads with 308,
// as the framework's parser has it (1e400 is 1e308); where the number still has no finite
// reading (no digits, an overflow) that parser decides.
double readDecimal(const char* p_text) {
  const char* c = p_text;
  while (*c == ' ' || *c == '\t') {
    ++c;
  }
  bool negative = false;
  if (*c == '+' || *c == '-') {
    negative = *c == '-';
    ++c;
  }
  const char* digits = c;
  while (*c >= '0' && *c <= '9') {
    ++c;
  }
  if (*c == '.') {
    ++c;
    while (*c >= '0' && *c <= '9') {
      ++c;
    }
  }
  // A lone "." moves c one past digits without any digit read, so it is excluded here; "5", "5."
  // and ".5" all count.
  const bool hasDigits = c > digits && !(c == digits + 1 && *digits == '.');
  const char* mantissaEnd = c;
  bool negativeExponent = false;
  unsigned int exponent = 0;
  if (hasDigits && (*c == 'e' || *c == 'E')) {
    const char* e = c + 1;
    if (*e == '+' || *e == '-') {
      negativeExponent = *e == '-';
      ++e;
    }
    if (*e >= '0' && *e <= '9') {
      while (*e >= '0' && *e <= '9') {
        // Stops growing once past 308, so a long run of digits cannot overflow; later code only
        // asks whether the exponent exceeds 308.
        exponent = exponent > 308 ? 309 : exponent * 10 + static_cast<unsigned int>(*e - '0');
        ++e;
      }
      // Reached only when the exponent has digits: for "2e+" c stays at the "e" and the number
      // read is 2.
      c = e;
    }
  }
  if (!hasDigits) {
    return zor_convertStringToDouble(p_text);
  }
  double value = 0.0;
  // from_chars accepts neither leading blanks nor a plus sign, so it starts at the digits and the
  // sign is put back afterwards. The number counts only if the whole range up to c was consumed.
  std::from_chars_result result = std::from_chars(digits, c, value, std::chars_format::general);
  if (result.ec == std::errc() && result.ptr == c) {
    return negative ? -value : value;
  }
  const size_t mantissaLength = static_cast<size_t>(mantissaEnd - digits);
  // Example: 5e-400 is out of range with exponent 400, so the mantissa "5" is kept and "5e-308" is
  // read instead. The length test guards the buffer: 63 mantissa bytes plus "e-308" and its NUL
  // take 69 of its 71 bytes.
  if (result.ec == std::errc::result_out_of_range && exponent > 308 &&
      mantissaLength <= ValueText::MAXIMUM_LENGTH) {
    char clamped[ValueText::MAXIMUM_LENGTH + 8];
    memcpy(clamped, digits, mantissaLength);
    const int written =
        snprintf(clamped + mantissaLength, sizeof(clamped) - mantissaLength, "e%s308", negativeExponent ? "-" : "");
    const char* last = clamped + mantissaLength + static_cast<size_t>(written);
    result = std::from_chars(clamped, last, value, std::chars_format::general);
    if (result.ec == std::errc() && result.ptr == last) {
      return negative ? -value : value;
    }
  }
  return zor_convertStringToDouble(p_text);
}

double readFloating(const char* p_text, size_t p_length) {
  // "0x1F" gives 31. A bare "0x" fails the length test and goes to the decimal reading, which
  // stops at the x and gives 0.
  if (p_length > 2 && p_text[0] == '0' && p_text[1] == 'x') {
    return static_cast<double>(strtol(p_text, nullptr, 0));
  }
  return readDecimal(p_text);
}

void assign(String& p_out, const char* p_text, size_t p_length) { p_out.assignUTF8SubString(p_text, p_length); }

void formatSigned64(int64_t p_value, String& p_out) {
  // The longest 64-bit decimal text has 20 characters, so to_chars cannot run out of room and its
  // error code needs no check. It writes no NUL; the length comes from result.ptr.
  char text[32];
  const std::to_chars_result result = std::to_chars(text, text + sizeof(text), p_value);
  assign(p_out, text, static_cast<size_t>(result.ptr - text));
}

void formatUnsigned64(uint64_t p_value, String& p_out) {
  char text[32];
  const std::to_chars_result result = std::to_chars(text, text + sizeof(text), p_value);
  assign(p_out, text, static_cast<size_t>(result.ptr - text));
}

}  // namespace

void ValueText::formatBoolean(bool_t p_value, String& p_out) { p_out = p_value != 0 ? "TRUE" : "FALSE"; }

void ValueText::formatInt32(int32_t p_value, bool_t p_hexadecimal, String& p_out) {
  if (!p_hexadecimal) {
    formatSigned64(p_value, p_out);
    return;
  }
  char text[16];
  // Narrow negative values arrive sign-extended, so an Int8 of -1 is written as 0xFFFFFFFF, not
  // 0xFF.
  const int length = snprintf(text, sizeof(text), "0x%X", static_cast<uint32_t>(p_value));
  assign(p_out, text, static_cast<size_t>(length));
}

void ValueText::formatUInt32(uint32_t p_value, bool_t p_hexadecimal, String& p_out) {
  if (!p_hexadecimal) {
    formatUnsigned64(p_value, p_out);
    return;
  }
  char text[16];
  const int length = snprintf(text, sizeof(text), "0x%X", p_value);
  assign(p_out, text, static_cast<size_t>(length));
}

void ValueText::formatInt64(int64_t p_value, bool_t p_hexadecimal, String& p_out) {
  if (!p_hexadecimal) {
    formatSigned64(p_value, p_out);
    return;
  }
  // The cast keeps the bit pattern, so -1 becomes 0x followed by sixteen f digits.
  formatUInt64(static_cast<uint64_t>(p_value), TRUE, p_out);
}

void ValueText::formatUInt64(uint64_t p_value, bool_t p_hexadecimal, String& p_out) {
  if (!p_hexadecimal) {
    formatUnsigned64(p_value, p_out);
    return;
  }
  char text[24];
  const int length = snprintf(text, sizeof(text), "0x%" PRIx64, p_value);
  assign(p_out, text, static_cast<size_t>(length));
}

void ValueText::formatDouble(double p_value, String& p_out) {
  // The framework's text stays if it reads back equal, as for 0.5. 1e-10 would be all zeros in
  // nine decimals and read as 0, so it goes on to to_chars. The finite test must come first, since
  // a NaN never equals itself and would always be replaced.
  zor_convertDoubleToString(p_value, p_out);
  // No text reads back a NaN or an infinity: they keep the fixed form.
  if (!std::isfinite(p_value) || readDecimal(p_out.getData()) == p_value) {
    return;
  }
  char text[32];
  const std::to_chars_result result = std::to_chars(text, text + sizeof(text), p_value);
  assign(p_out, text, static_cast<size_t>(result.ptr - text));
}

void ValueText::formatFloat(float p_value, String& p_out) {
  // Comparing as float accepts more texts: 0.1f widens to 0.10000000149..., and its text
  // 0.100000001 is a different double but narrows to the same float, so it is kept.
  zor_convertDoubleToString(static_cast<double>(p_value), p_out);
  if (!std::isfinite(p_value) || static_cast<float>(readDecimal(p_out.getData())) == p_value) {
    return;
  }
  // The shortest text of the float reads back through a double; where rounding twice could move
  // it off the float, the text of the widened double, which reads back exactly, is taken.
  char text[32];
  // The NUL stored at result.ptr is needed because readDecimal scans for the end of the text,
  // which to_chars does not mark.
  std::to_chars_result result = std::to_chars(text, text + sizeof(text), p_value);
  *result.ptr = 0;
  if (static_cast<float>(readDecimal(text)) != p_value) {
    // Overwrites the buffer from its start and renews result, so the length passed to assign
    // belongs to the new text and the earlier NUL no longer matters.
    result = std::to_chars(text, text + sizeof(text), static_cast<double>(p_value));
  }
  assign(p_out, text, static_cast<size_t>(result.ptr - text));
}

// Compares by length and bytes, so it needs no terminated copy; the length limit is tested here to
// refuse the same texts as the other parsers.
bool_t ValueText::parseBoolean(const char* p_text, size_t p_length, bool_t& p_value) {
  if (p_length > MAXIMUM_LENGTH) {
    return FALSE;
  }
  p_value = (p_length == 4 && memcmp(p_text, "TRUE", 4) == 0) ? TRUE : FALSE;
  return TRUE;
}

// Base 0 and no range check: the low bits of what strtol and its kin read.
#define ZOR_VALUE_TEXT_PARSE_INTEGER(p_kind, p_type, p_function)                          \
  bool_t ValueText::parse##p_kind(const char* p_text, size_t p_length, p_type& p_value) { \
    const TextBuffer buffer(p_text, p_length);                                            \
    if (!buffer.fits()) {                                                                 \
      return FALSE;                                                                       \
    }                                                                                     \
    p_value = static_cast<p_type>(p_function(buffer.get(), nullptr, 0));                  \
    return TRUE;                                                                          \
  }
// The cast drops the high bits: "300" read as UInt8 gives 44, and "-1" gives 255. Base 0 makes
// "010" read as 8, so a decimal text must not be padded with zeros.
ZOR_VALUE_TEXT_PARSE_INTEGER(Int8, int8_t, strtol)
ZOR_VALUE_TEXT_PARSE_INTEGER(UInt8, uint8_t, strtoul)
ZOR_VALUE_TEXT_PARSE_INTEGER(Int16, int16_t, strtol)
ZOR_VALUE_TEXT_PARSE_INTEGER(UInt16, uint16_t, strtoul)
ZOR_VALUE_TEXT_PARSE_INTEGER(Int32, int32_t, strtol)
ZOR_VALUE_TEXT_PARSE_INTEGER(UInt32, uint32_t, strtoul)
ZOR_VALUE_TEXT_PARSE_INTEGER(Int64, int64_t, strtoll)
ZOR_VALUE_TEXT_PARSE_INTEGER(UInt64, uint64_t, strtoull)
#undef ZOR_VALUE_TEXT_PARSE_INTEGER

bool_t ValueText::parseFloat(const char* p_text, size_t p_length, float& p_value) {
  const TextBuffer buffer(p_text, p_length);
  if (!buffer.fits()) {
    return FALSE;
  }
  // The terminated copy is what gets scanned, since p_text may have no NUL. A text of 1e400 passes
  // through as 1e308 and toFloat then lowers it to the largest float.
  p_value = toFloat(readFloating(buffer.get(), p_length));
  return TRUE;
}

float ValueText::toFloat(double p_value) {
  constexpr float LARGEST = std::numeric_limits<float>::max();
  // Both limits are compared as doubles before the cast, because converting a double outside the
  // float range is undefined. A NaN fails both comparisons and passes through the cast.
  if (p_value > static_cast<double>(LARGEST)) {
    return LARGEST;
  }
  if (p_value < -static_cast<double>(LARGEST)) {
    return -LARGEST;
  }
  return static_cast<float>(p_value);
}

bool_t ValueText::parseDouble(const char* p_text, size_t p_length, double& p_value) {
  const TextBuffer buffer(p_text, p_length);
  if (!buffer.fits()) {
    return FALSE;
  }
  // No narrowing follows here, so 1e39 is kept, while parseFloat would hold it at the float
  // maximum.
  p_value = readFloating(buffer.get(), p_length);
  return TRUE;
}

}  // namespace zor
