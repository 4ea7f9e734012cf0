// The text forms of scalar values in the text object formats, both ways: what a writer puts in an
// attribute or between the tags of a value, and how a reader turns such a text back into a value.
//
// Doubles are written in the framework's fixed form (nine decimals, "%e" above 32 bits) whenever
// that text reads back to the same value, so ordinary documents keep their familiar look; any
// other finite value is written as the shortest text that reads back exactly, so 1e-10, 1/3 or
// 3000000000.5 survive a save and a load. The reader parses decimal texts correctly rounded for
// that reason.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"

namespace zor {

class ValueText {
 public:
  // The longest value text a reader converts; a longer one is refused instead of cut.
  static constexpr size_t MAXIMUM_LENGTH = 63;

  // "TRUE" or "FALSE".
  static void formatBoolean(bool_t p_value, String& p_out);
  // Int8, Int16 and Int32 widened with their sign: "%d", or "0x%X" of the 32-bit pattern.
  static void formatInt32(int32_t p_value, bool_t p_hexadecimal, String& p_out);
  // UInt8, UInt16 and UInt32: "%u" or "0x%X".
  static void formatUInt32(uint32_t p_value, bool_t p_hexadecimal, String& p_out);
  // "%ld" or "0x%lx" (lowercase digits) of the 64-bit pattern.
  static void formatInt64(int64_t p_value, bool_t p_hexadecimal, String& p_out);
  static void formatUInt64(uint64_t p_value, bool_t p_hexadecimal, String& p_out);
  static void formatDouble(double p_value, String& p_out);
  // Checked against the float the reader narrows to, so a float keeps the fixed form more often
  // than its widened double would.
  static void formatFloat(float p_value, String& p_out);

  // Each converts p_length bytes at p_text (no NUL needed) and returns FALSE, p_value unchanged,
  // only for a text longer than MAXIMUM_LENGTH. Otherwise a text that is no number gives 0, a
  // number followed by other bytes gives the number, and integers too wide for the type keep
  // their low bits; decimal, octal (leading 0) and hexadecimal (0x) integers are read.
  // Exactly "TRUE" is true; every other text, "true" included, is false.
  static bool_t parseBoolean(const char* p_text, size_t p_length, bool_t& p_value);
  static bool_t parseInt8(const char* p_text, size_t p_length, int8_t& p_value);
  static bool_t parseUInt8(const char* p_text, size_t p_length, uint8_t& p_value);
  static bool_t parseInt16(const char* p_text, size_t p_length, int16_t& p_value);
  static bool_t parseUInt16(const char* p_text, size_t p_length, uint16_t& p_value);
  static bool_t parseInt32(const char* p_text, size_t p_length, int32_t& p_value);
  static bool_t parseUInt32(const char* p_text, size_t p_length, uint32_t& p_value);
  static bool_t parseInt64(const char* p_text, size_t p_length, int64_t& p_value);
  static bool_t parseUInt64(const char* p_text, size_t p_length, uint64_t& p_value);
  // A text of more than two bytes that starts with "0x" is read as an integer. Otherwise blanks
  // and tabs, a sign, digits, a fraction and an exponent are read; an exponent beyond what a
  // double holds is clamped to 308 (1e400 reads 1e308), and "nan" or "inf" read 0. A float
  // beyond the float's range is held at its largest finite value (see toFloat).
  static bool_t parseFloat(const char* p_text, size_t p_length, float& p_value);
  static bool_t parseDouble(const char* p_text, size_t p_length, double& p_value);
  // The double read for a float field, held within the float's finite range: an infinity would be
  // written back as a text that reads as 0.
  static float toFloat(double p_value);
};

}  // namespace zor
