// Free conversions between text and values: one UTF-8 code point, the framework's own locale-free
// number parser and fixed-precision number writer, the current time as text, the dotted form of a
// version word, and the program's command line as an array of Strings.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"

namespace zor {
class String;
template <typename T>
class Array;
}  // namespace zor

// Writes exactly 4 bytes: the UTF-8 sequence of the code point, then zero bytes up to 4. A value
// outside 0 to 0x10FFFF writes four zero bytes.
void zor_convertUnicode32ToUTF8(int p_codePoint, unsigned char* p_out);

// Decodes the one sequence that starts at p_in into *p_codePoint. An invalid lead byte, or a
// sequence cut short by the terminating NUL or broken by a byte not of the form 10xxxxxx, leaves
// *p_codePoint unchanged. It reports no length: a caller steps by the lead byte after a decoded
// value and by one byte after an unchanged one, so the byte that broke a sequence is read next.
// Never reads past a NUL.
void zor_convertUTF8ToUnicode32(const unsigned char* p_in, int* p_codePoint);

// Locale-free: blanks and tabs, a sign, digits, an optional fraction after ".", and an optional
// exponent after "e" or "E" (clamped to 308). Stops silently at the first other byte; text without
// digits gives 0. No hexadecimal form, no "inf" or "nan".
double zor_convertStringToDouble(const char* p_text);

// Writes the value with up to p_precision decimals (at most 9) and a NUL, never more than
// p_bufferSize bytes. Integral values get no decimal point; magnitudes above 2147483647 are written
// in the "%e" form. The longest text is 23 bytes with its NUL, so a 64-byte buffer always suffices.
void zor_convertDoubleToCharacters(char* p_buffer, size_t p_bufferSize, double p_value, unsigned int p_precision);

// The value with 9 decimals (precision 10, clamped), replacing the String's text.
void zor_convertDoubleToString(double p_value, zor::String& p_out);
void zor_convertDoubleToStringPrec(double p_value, zor::String& p_out, unsigned int p_precision);

// The current UTC time as "YYYY-MM-DD hh:mm:ss.uuuuuu" (microseconds), the log line time stamp.
void zor_getCurrentTimeString(zor::String& p_out);
// The current UTC time as "_YYYY-MM-DD_hhmmssmmm" (milliseconds last), the log file name suffix.
void zor_getCurrentTimeStringDigest(zor::String& p_out);

// Appends "major.minor.patch" of a 64-bit version word (bits 40-63, 16-39 and 0-15).
void zor_getVersionString(unsigned long p_version, zor::String& p_out);

// Appends one String per text; the array is not cleared first.
void zor_getArrayOfStrings(int p_count, char** p_texts, zor::Array<zor::String>& p_out);
void zor_getArrayOfStrings(int p_count, zor::char32** p_texts, zor::Array<zor::String>& p_out);
