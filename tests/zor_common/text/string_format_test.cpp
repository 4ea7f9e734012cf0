/*
 * Checks how String and the zor_ conversion helpers produce text: formatting, code points,
 * numbers, time stamps, version texts and type names. Expected texts are mostly literals; for
 * narrow formats a macro also compares both forms of newFormatted with what vsnprintf writes for
 * the same arguments. Outputs usually hold some text or a filler before the call, so a result that
 * is appended instead of replaced, or an output that is touched on failure, shows up. The clock
 * tests share a fixture that changes the TZ of the whole process and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <sys/types.h>

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <ctime>
#include <limits>
#include <regex>
#include <string>

#include "zor_common/base/guid.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_conversion.h"

namespace {

using zor::String;

// Copies by length and not up to the first NUL, so a stray NUL or a wrong length makes a
// comparison fail instead of hiding behind C string rules.
std::string bytesOf(const String& p_text) { return std::string(p_text.getData(), p_text.getLength()); }

// ---- printf-style formatting ----

TEST(StringFormat, NarrowFormatsReplaceTheText) {
  // One form of newFormatted returns a new String, the other writes into its first argument; both
  // have to give the same text.
  EXPECT_EQ(bytesOf(String::newFormatted("%d-%s", 7, "x")), "7-x");
  String out("previous text");
  // The width counts the whole number: 3.14159 becomes "3.1" at one decimal, and two zeros fill it
  // up to five characters, "003.1".
  String::newFormatted(out, "%05.1f|%c|%u", 3.14159, 'z', 42u);
  EXPECT_EQ(bytesOf(out), "003.1|z|42");
  // Long enough to leave the inline buffer.
  String::newFormatted(out, "%0100d", 5);
  // The width of 100 is made of 99 zeros and the digit.
  EXPECT_EQ(bytesOf(out), std::string(99, '0') + "5");
  // An empty format: a literal one draws the zero-length warning, a variable one the warning on a
  // format without arguments that is not a literal, of both compilers.
  const char* emptyFormat = "";
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
  String::newFormatted(out, emptyFormat);
  // getSize counts the terminating NUL, so an empty text has size 1 while its length is 0.
  EXPECT_EQ(out.getSize(), 1u);
  EXPECT_EQ(bytesOf(String::newFormatted(emptyFormat)), "");
#pragma GCC diagnostic pop
}

TEST(StringFormat, UnformattableTextLeavesTheOutputUnchanged) {
  // In the C locale a wide character above 0x7F has no narrow form, so the library refuses.
  String out("keep");
  const wchar_t euro[] = {0x20AC, 0};
  // The two forms report the failure differently: the one with an output keeps the old text, the
  // returning one gives an empty String. Neither leaves a half-written text behind.
  String::newFormatted(out, "%ls", euro);
  EXPECT_EQ(bytesOf(out), "keep");
  EXPECT_EQ(bytesOf(String::newFormatted("%ls", euro)), "");
}

// The library's own text for the same format and arguments, cut at its first NUL as a String is.
std::string libraryText(const char* p_format, ...) __attribute__((format(printf, 1, 2)));
// Works in two passes: a call without a buffer returns the length, then the text is written into a
// string of that size. A va_list is used up by the call that reads it, so the measuring pass gets
// a copy and the writing pass the original.
std::string libraryText(const char* p_format, ...) {
  va_list arguments;
  va_start(arguments, p_format);
  va_list copy;
  va_copy(copy, arguments);
  const int length = vsnprintf(nullptr, 0, p_format, copy);
  va_end(copy);
  // One byte more than the length, because vsnprintf counts the terminating NUL in the size it is
  // given but not in the length it returns.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  vsnprintf(text.data(), text.size(), p_format, arguments);
  va_end(arguments);
  // Going through c_str() drops the extra byte and whatever follows an earlier NUL: "a%cb" with 0
  // gives "a", not three bytes.
  return std::string(text.c_str());
}

// Both narrow forms against the library. A macro, so that the compiler checks each case's format
// against its arguments where the case is written.
#define EXPECT_LIBRARY_TEXT(p_format, ...)                                     \
  do {                                                                         \
    SCOPED_TRACE(p_format);                                                    \
    const std::string expected = libraryText(p_format, __VA_ARGS__);           \
    EXPECT_EQ(bytesOf(String::newFormatted(p_format, __VA_ARGS__)), expected); \
    String out("previous text");                                               \
    String::newFormatted(out, p_format, __VA_ARGS__);                          \
    EXPECT_EQ(bytesOf(out), expected);                                         \
  } while (false)

// The macro puts its arguments into three separate calls, so each argument expression is evaluated
// three times and must have no side effects.
TEST(StringFormat, TextsAreTheLibrarysForEveryConversion) {
  // Integers, texts and characters with widths and the "-" and "0" flags.
  EXPECT_LIBRARY_TEXT("%d|%d|%d|%d", 0, -1, INT_MIN, INT_MAX);
  // A bare conversion takes a path of its own.
  EXPECT_LIBRARY_TEXT("%d", INT_MIN);
  // With nothing but the conversion in the format there is no text around it to copy and no width
  // to apply, so these lines cover that path for the limits, for 0 and for a single character.
  EXPECT_LIBRARY_TEXT("%i", INT_MAX);
  EXPECT_LIBRARY_TEXT("%u", UINT_MAX);
  EXPECT_LIBRARY_TEXT("%d", 0);
  EXPECT_LIBRARY_TEXT("%x", 0xABCu);
  EXPECT_LIBRARY_TEXT("%c", 'z');
  // In "%05d" the sign takes one of the five places: -42 gives "-0042" and 42 gives "00042". A
  // width smaller than the text cuts nothing, so "%1d" still writes all of -123.
  EXPECT_LIBRARY_TEXT("%i|%5d|%-5d|%05d|%05d|%1d", 7, -42, -42, -42, 42, -123);
  EXPECT_LIBRARY_TEXT("%u|%x|%X|%08X|%-8x|", UINT_MAX, 0xDEADBEEFu, 0xDEADBEEFu, 0xBEEFu, 0xBEEFu);
  // Values wider than their length modifier, which the library converts to it; clang's check
  // wants arguments of the narrow type.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wformat"
#endif
  // Each value is reduced to the narrow type first: 200 becomes -56, 300 becomes 44, 70000 becomes
  // 4464, -1 becomes 65535 and 0x1FF becomes ff.
  EXPECT_LIBRARY_TEXT("%hhd|%hhu|%hd|%hu|%hhx", 200, 300, 70000, -1, 0x1FF);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
  // The hexadecimal value needs more than 32 bits, so reading it as an int would lose its upper
  // digits.
  EXPECT_LIBRARY_TEXT("%ld|%lu|%lld|%llu|%llx", LONG_MIN, ULONG_MAX, LLONG_MIN, ULLONG_MAX, 0x123456789ABCull);
  // The casts give each argument the exact type its modifier reads from the list; a plain int
  // literal would be too narrow for "%zd" or "%td".
  EXPECT_LIBRARY_TEXT("%zu|%zd|%zx|%jd|%ju|%td", SIZE_MAX, static_cast<ssize_t>(-5), size_t{255}, INTMAX_MIN,
                      UINTMAX_MAX, static_cast<ptrdiff_t>(-3));
  // "%s" copies the three UTF-8 bytes of the euro sign as they are. Padding goes after "left" and
  // before "right", up to eight bytes.
  EXPECT_LIBRARY_TEXT("%s|%-8s|%8s|%s|%s", "text", "left", "right", "\xE2\x82\xAC", "");
  // "%%" takes no argument, which is why five percent groups go with three values; "%%d" comes out
  // as the plain text "%d".
  EXPECT_LIBRARY_TEXT("%c|%3c|%-3c|100%%|%%d", 'A', 'b', 'c');
  EXPECT_LIBRARY_TEXT("[%6d:%-6d] %s %s %s - ", 1234, 56, "INFO", "common", "void f()");
  // Left to the library: other flags, precisions, "*", positions, floating point and pointers.
  EXPECT_LIBRARY_TEXT("%+d|% d|%#x|%#o|%o|%.3d|%*d|%-*d|", 5, 5, 255u, 8u, 8u, 5, 4, 5, 4, 5);
  // Numbered positions take the arguments out of order, giving "hello world", so a formatter that
  // walks the list from left to right cannot serve them.
  EXPECT_LIBRARY_TEXT("%2$s %1$s", "world", "hello");
  EXPECT_LIBRARY_TEXT("%f|%5.2f|%e|%g|%a", 1.5, 3.14159, 1e10, 0.1, 1.0);
  EXPECT_LIBRARY_TEXT("%p|%5s|%.2s|%lc", static_cast<void*>(nullptr), "ab", "abc", static_cast<wint_t>('w'));
  // Read through a volatile, the null is not a constant the compiler can see, so it cannot judge
  // the "%s" call by it. The expected text comes from the library at run time and is not spelled
  // out here.
  const char* volatile missing = nullptr;
  EXPECT_LIBRARY_TEXT("%s|%d", static_cast<const char*>(missing), 3);
  // A "%c" of 0 ends the text; texts around and beyond the stack buffer.
  EXPECT_LIBRARY_TEXT("a%cb", 0);
  // 511 digits and the NUL fill 512 bytes exactly, while the next case needs 513, so the pair
  // covers both sides of that size.
  EXPECT_LIBRARY_TEXT("%0511d", 1);
  EXPECT_LIBRARY_TEXT("%0512d", 2);
  // The temporary string lives until the end of the full expression it stands in. As the macro
  // repeats the argument, each call gets a string of its own that is still alive while it is read.
  EXPECT_LIBRARY_TEXT("%s%d", std::string(600, 'x').c_str(), 9);
  EXPECT_LIBRARY_TEXT("%-600s|", "y");
}

TEST(StringFormat, AShortTextIntoALongStringFollowsTheAssignmentRule) {
  String out(std::string(200, 'h').c_str());
  // Three characters and the NUL make the size of 4 checked below; the 200 bytes of the old text
  // must not show in it.
  String::newFormatted(out, "%d", -17);
  EXPECT_EQ(bytesOf(out), "-17");
  EXPECT_EQ(out.getSize(), 4u);
  // Back on the inline buffer, as any short assignment leaves it; texts of every short length.
  const char* object = reinterpret_cast<const char*>(&out);
  // A data pointer that lies within the bytes of the object itself means the text is stored inline
  // and not in a separate allocation.
  EXPECT_TRUE(out.getData() >= object && out.getData() < object + sizeof(String));
  // Lengths 1, 8, 15 and so on, staying below the buffer size so that the NUL still fits with the
  // text.
  for (size_t length = 1; length < String::STATIC_BUFFER_SIZE; length += 7) {
    const std::string text(length, 'q');
    String::newFormatted(out, "%s", text.c_str());
    EXPECT_EQ(bytesOf(out), text);
    EXPECT_EQ(out.getSize(), length + 1);
  }
}

// The arguments point into the very String that is written, so the whole text has to be formed
// before the output is changed.
TEST(StringFormat, TheOutputMayBeAnArgument) {
  String out("abc");
  // Writing straight into out would overwrite "abc" while the second "%s" still has to read it.
  String::newFormatted(out, "%s-%s", out.getData(), out.getData());
  EXPECT_EQ(bytesOf(out), "abc-abc");
  String longer(std::string(300, 'l').c_str());
  // The result is twice as long as the input. If the output were given larger storage first, both
  // arguments could point at memory that is already released.
  String::newFormatted(longer, "%s%s", longer.getData(), longer.getData());
  EXPECT_EQ(bytesOf(longer), std::string(600, 'l'));
}

// The attribute needs a declaration of its own, as GCC does not accept it at this place in a
// definition. It lets the compiler check arguments from the third on against the format in the
// second.
int lengthThenFormat(String& p_out, const char* p_format, ...) __attribute__((format(printf, 2, 3)));
// Passes one va_list first to the measuring call and then to the formatting call, without copying
// or restarting it between them. This works as long as _vscprintf leaves the caller's list where
// it was.
int lengthThenFormat(String& p_out, const char* p_format, ...) {
  va_list arguments;
  va_start(arguments, p_format);
  const int length = String::_vscprintf(p_format, arguments);
  String::newArgList(p_out, p_format, arguments);
  va_end(arguments);
  return length;
}

TEST(StringFormat, MeasuringKeepsTheArgumentListUsable) {
  String out;
  // "width", "=" and "640" make 5 + 1 + 3 = 9 characters; the NUL is not counted. A list used up
  // by the measuring would spoil the text compared next.
  EXPECT_EQ(lengthThenFormat(out, "%s=%d", "width", 640), 9);
  EXPECT_EQ(bytesOf(out), "width=640");
  EXPECT_EQ(lengthThenFormat(out, "%s", ""), 0);
  EXPECT_EQ(out.getSize(), 1u);
}

TEST(StringFormat, WideFormatsAreStoredAsUtf8) {
  const wchar_t euro[] = {0x20AC, 0};
  // In a wide format "%ls" takes a wide string. The euro sign is one wide character there but
  // three bytes in the String.
  EXPECT_EQ(bytesOf(String::newFormatted(L"%d-%ls", 7, euro)), "7-\xE2\x82\xAC");
  String out("old");
  String::newFormatted(out, L"%ls", L"");
  // An empty result is a success and not a failure, so the old text has to go.
  EXPECT_EQ(out.getSize(), 1u);
}

TEST(StringFormat, WideFormatsGrowTheBufferUntilTheTextFits) {
  // 3000 wide characters fit the third buffer (4096); 600000 exceed the last one (524288).
  String out;
  // A wide formatter does not tell the needed length when the buffer is too small, it just fails;
  // the size therefore has to be found by trying larger buffers.
  String::newFormatted(out, L"%3000d", 1);
  EXPECT_EQ(bytesOf(out), std::string(2999, ' ') + "1");
  String kept("kept");
  // Past the largest buffer the call gives up and keeps the old text, as the narrow form does for
  // text it cannot convert.
  String::newFormatted(kept, L"%600000d", 1);
  EXPECT_EQ(bytesOf(kept), "kept");
}

TEST(StringFormat, GuidTextIsLowerCaseGroupsInMemoryOrder) {
  zor::GUID_t guid;
  // Each byte holds its own index, so a byte that is swapped or skipped can be read off the text.
  // The groups take 4, 2, 2, 2 and 6 bytes.
  for (int i = 0; i < 16; ++i) {
    guid.m_bytes[i] = static_cast<uint8_t>(i);
  }
  EXPECT_EQ(bytesOf(String::newFromGUID(guid)), "00010203-0405-0607-0809-0a0b0c0d0e0f");
  const uint8_t high[16] = {0xFF, 0xAB, 0x10, 0x9C, 0xDE, 0xAD, 0xBE, 0xEF,
                            0x80, 0x7F, 0xC0, 0x01, 0xFE, 0xED, 0xFA, 0xCE};
  // Most of these bytes are 0x80 or above, where a sign-extended value would print extra digits,
  // and they contain the letters that must be lower case.
  memcpy(guid.m_bytes, high, 16);
  const String text = String::newFromGUID(guid);
  EXPECT_EQ(bytesOf(text), "ffab109c-dead-beef-807f-c001feedface");
  // Starts at zero, so a fromString that stored nothing would not compare equal to guid.
  zor::GUID_t parsed = {};
  parsed.fromString(text.getData());
  EXPECT_TRUE(parsed == guid);
}

TEST(StringFormat, PrintWritesTheTextUnchanged) {
  testing::internal::CaptureStdout();
  // Used as a format, this text would make "%s" and "%d" read arguments that do not exist; it has
  // to be written as data.
  String::print(String("100% %s %d \xE2\x82\xAC\n"));
  // The capture works on the file descriptor, so text still waiting in the buffer of stdout has to
  // be pushed out first.
  fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "100% %s %d \xE2\x82\xAC\n");
}

// ---- one code point ----

TEST(CodePointConversion, EncodesFourBytesPaddedWithZeros) {
  struct Case {
    int m_codePoint;
    unsigned char m_bytes[4];
  };
  // The values sit at the edges of the encoded lengths: 0x7FF is the last with two bytes, 0xFFFF
  // the last with three, 0x10FFFF the last of all. 0x20AC splits into the bits 0010, 000010 and
  // 101100, which gives E2 82 AC. A value out of range gives four zero bytes, the same as code
  // point 0.
  const Case cases[] = {
      {0x41, {0x41, 0, 0, 0}},
      {0x00, {0, 0, 0, 0}},
      {0xE9, {0xC3, 0xA9, 0, 0}},
      {0x7FF, {0xDF, 0xBF, 0, 0}},
      {0x20AC, {0xE2, 0x82, 0xAC, 0}},
      {0xFFFF, {0xEF, 0xBF, 0xBF, 0}},
      {0x10000, {0xF0, 0x90, 0x80, 0x80}},
      {0x10FFFF, {0xF4, 0x8F, 0xBF, 0xBF}},
      {0x110000, {0, 0, 0, 0}},
      {-1, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Filled with a value that differs from the padding, so a byte the function leaves unwritten
    // fails the comparison.
    unsigned char out[4] = {0xAA, 0xAA, 0xAA, 0xAA};
    zor_convertUnicode32ToUTF8(c.m_codePoint, out);
    EXPECT_EQ(memcmp(out, c.m_bytes, 4), 0) << "code point " << std::hex << c.m_codePoint;
  }
}

TEST(CodePointConversion, DecodesOneSequence) {
  struct Case {
    const char* m_bytes;
    int m_expected;
  };
  const Case cases[] = {
      {"A", 0x41},
      {"\xC3\xA9", 0xE9},
      {"\xE2\x82\xAC", 0x20AC},
      {"\xF0\x9F\x98\x80", 0x1F600},
      // A byte not of the form 10xxxxxx breaks the sequence: nothing is decoded.
      {"\xC3\x29", -7},
      {"\xE2\x82\x2F", -7},
      // A continuation byte or a byte from 0xF8 up is no lead byte: the value stays.
      {"\x80", -7},
      {"\xF8\x80\x80\x80", -7},
      // A sequence cut short by the end of the text stays inside the text.
      {"\xE2\x82", -7},
      {"\xF0", -7},
  };
  for (const Case& c : cases) {
    // No sequence decodes to -7, so finding it afterwards means the output was left alone.
    int codePoint = -7;
    zor_convertUTF8ToUnicode32(reinterpret_cast<const unsigned char*>(c.m_bytes), &codePoint);
    EXPECT_EQ(codePoint, c.m_expected) << "bytes of length " << strlen(c.m_bytes);
  }
}

// ---- numbers ----

TEST(NumberParser, ReadsTheFrameworkNumberForm) {
  struct Case {
    const char* m_text;
    double m_expected;
  };
  // Spaces and tabs are skipped at the front, a newline is not. Reading stops at the first byte
  // that does not fit and keeps the value so far: "12abc" is 12, "0x10" is 0, and "1e" counts as
  // having no exponent. Words such as "inf" are not numbers here and give 0.
  const Case cases[] = {
      {"  -1.5e2", -150.0}, {"1e", 1.0},  {"1e+", 1.0},    {"2.5E-3", 0.0025}, {"abc", 0.0},
      {"\t+3.25x", 3.25},   {".5", 0.5},  {"1e+2", 100.0}, {"12abc", 12.0},    {"1e-5", 1e-5},
      {"1 5", 1.0},         {"\n5", 0.0}, {"", 0.0},       {"0x10", 0.0},      {"inf", 0.0},
      {"nan", 0.0},         {"1,5", 1.0}, {"7.", 7.0},     {"-0.125", -0.125}, {"123456789", 123456789.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zor_convertStringToDouble(c.m_text), c.m_expected) << '"' << c.m_text << '"';
  }
  EXPECT_EQ(zor_convertStringToDouble(nullptr), 0.0);
}

TEST(NumberParser, ClampsTheExponentAndKeepsTheSignOfZero) {
  // The exponent is limited to 308, so "1e400" gives the same value as "1e308" instead of
  // infinity.
  EXPECT_DOUBLE_EQ(zor_convertStringToDouble("1e400"), 1e308);
  EXPECT_DOUBLE_EQ(zor_convertStringToDouble("1e308"), 1e308);
  // This exponent does not fit any integer type in use, so it must be limited while its digits are
  // being read and not afterwards.
  EXPECT_DOUBLE_EQ(zor_convertStringToDouble("1e99999999999999999999"), 1e308);
  EXPECT_DOUBLE_EQ(zor_convertStringToDouble("3e58"), 3e58);
  // A lone sign has no digits but still applies to the zero. Since -0.0 == 0.0 holds, the sign
  // needs the separate signbit check.
  const double negativeZero = zor_convertStringToDouble("-");
  EXPECT_EQ(negativeZero, 0.0);
  EXPECT_TRUE(std::signbit(negativeZero));
  EXPECT_TRUE(std::signbit(zor_convertStringToDouble("-abc")));
}

// More integer digits than a double can hold, brought back into range by the exponent: the value
// is finite (it was infinite once the digits overflowed), and without an exponent it is infinite.
TEST(NumberParser, ALongMantissaStaysFiniteWhenTheExponentBringsItBack) {
  const std::string digits(400, '2');
  // 400 digits stand for about 2.2e399, beyond a double, and e-300 brings that back to about
  // 2.2e99. The ratio is compared with a tolerance because scaling may round.
  const double value = zor_convertStringToDouble((digits + "e-300").c_str());
  EXPECT_TRUE(std::isfinite(value));
  EXPECT_NEAR(value / 2.2222222222222222e99, 1.0, 1e-12);
  EXPECT_TRUE(std::isinf(zor_convertStringToDouble(digits.c_str())));
  EXPECT_TRUE(std::isinf(zor_convertStringToDouble((digits + "e5").c_str())));
  // 2000 digits are about 1e2000, and e-308 still leaves about 1e1692, so this one stays infinite.
  EXPECT_TRUE(std::isinf(zor_convertStringToDouble((std::string(2000, '9') + "e-308").c_str())));
}

TEST(NumberWriter, WritesFixedPrecisionTexts) {
  struct Case {
    double m_value;
    unsigned int m_precision;
    const char* m_expected;
  };
  // A whole value is written without decimals, any other with as many as the precision says but at
  // most nine: 10 and 9 both give nine. Above 2147483647 in size the form changes to an exponent
  // with six decimals, and -2147483648 is already past that limit. In the case of 0.999, two
  // decimals round 99.9 up to 100, which becomes one whole and "00".
  const Case cases[] = {
      {2.5, 10, "2.500000000"},
      {1.05, 10, "1.050000000"},
      {2.0, 10, "2"},
      {-0.25, 10, "-0.250000000"},
      {3e9, 10, "3.000000e+09"},
      {1e10, 10, "1.000000e+10"},
      {-7.0, 10, "-7"},
      {0.0, 10, "0"},
      {-0.0, 3, "0"},
      {1.25, 1, "1.2"},  // exactly half, even fraction stays
      {1.75, 1, "1.8"},  // exactly half, odd fraction goes up
      {0.5, 0, "0"},     // whole part rounded half to even
      {1.5, 0, "2"},
      {2.5, 0, "2"},
      {2.6, 0, "3"},
      {0.999, 2, "1.00"},  // the fraction carries into the whole part
      {0.1, 9, "0.100000000"},
      {1e-10, 9, "0.000000000"},
      {2147483647.0, 3, "2147483647"},
      {-2147483648.0, 3, "-2.147484e+09"},
      {12.5, 4, "12.5000"},
      {-3.75, 2, "-3.75"},
  };
  for (const Case& c : cases) {
    char buffer[64] = {};
    zor_convertDoubleToCharacters(buffer, sizeof(buffer), c.m_value, c.m_precision);
    EXPECT_STREQ(buffer, c.m_expected) << c.m_value << " with precision " << c.m_precision;
  }
}

TEST(NumberWriter, WritesSpecialValues) {
  char buffer[64] = {};
  zor_convertDoubleToCharacters(buffer, sizeof(buffer), std::numeric_limits<double>::quiet_NaN(), 10);
  EXPECT_STREQ(buffer, "nan");
  zor_convertDoubleToCharacters(buffer, sizeof(buffer), std::numeric_limits<double>::infinity(), 10);
  EXPECT_STREQ(buffer, "inf");
  // The sign is kept for infinity, and the precision has no effect on these texts.
  zor_convertDoubleToCharacters(buffer, sizeof(buffer), -std::numeric_limits<double>::infinity(), 10);
  EXPECT_STREQ(buffer, "-inf");
}

TEST(NumberWriter, NeverWritesPastTheBuffer) {
  char buffer[8];
  memset(buffer, '#', sizeof(buffer));
  // Four bytes hold "-0." and the NUL; the rest of the text is cut off. All eight bytes are
  // compared, so the four "#" behind the limit must be intact.
  zor_convertDoubleToCharacters(buffer, 4, -0.25, 10);
  EXPECT_EQ(std::string(buffer, 8), std::string("-0.", 3) + '\0' + "####");
  // With a size of 0 there is no room even for a NUL, so the "-" of the call before must still be
  // there.
  zor_convertDoubleToCharacters(buffer, 0, 1.0, 10);
  EXPECT_EQ(buffer[0], '-');
}

TEST(NumberWriter, StringFormsReplaceTheText) {
  String out("previous");
  // Without a precision the text has the form that precision 10 gives above: nine decimals, or an
  // exponent for large values.
  zor_convertDoubleToString(1e10, out);
  EXPECT_EQ(bytesOf(out), "1.000000e+10");
  zor_convertDoubleToString(-7.0, out);
  EXPECT_EQ(bytesOf(out), "-7");
  zor_convertDoubleToString(0.5, out);
  EXPECT_EQ(bytesOf(out), "0.500000000");
  // The precision comes last here, after the output, unlike in the buffer form.
  zor_convertDoubleToStringPrec(1.5, out, 0);
  EXPECT_EQ(bytesOf(out), "2");
  zor_convertDoubleToStringPrec(1.75, out, 1);
  EXPECT_EQ(bytesOf(out), "1.8");
}

TEST(NumberWriter, ParserReadsBackWhatTheWriterWrites) {
  // These values survive because nine decimals, or six in the exponent form, hold all their
  // digits; a value such as 1e-10 would come back as 0.
  const double values[] = {0.5, -12.25, 1234.5678, 3e9, 7.0};
  for (double value : values) {
    String text;
    zor_convertDoubleToString(value, text);
    EXPECT_DOUBLE_EQ(zor_convertStringToDouble(text.getData()), value) << bytesOf(text);
  }
}

// ---- time, versions, command line ----

// Runs the body with a local time zone 5:45 east of UTC, so a local-time text would be caught.
class TimeTextTest : public testing::Test {
 protected:
  void SetUp() override {
    // getenv returns a pointer into the environment, which setenv may make invalid, so the value
    // is copied before TZ is replaced.
    const char* zone = getenv("TZ");
    m_hadZone = zone != nullptr;
    if (m_hadZone) {
      m_previousZone = zone;
    }
    // In a POSIX zone text the offset is what is added to local time to reach UTC, so the minus
    // sign means east.
    setenv("TZ", "XYZ-5:45", 1);
    // The C library keeps the zone it has read; tzset makes it take up the changed variable.
    tzset();
  }
  void TearDown() override {
    if (m_hadZone) {
      setenv("TZ", m_previousZone.c_str(), 1);
    } else {
      // A variable that is set but empty is not the same as a missing one, so a TZ that did not
      // exist is removed again.
      unsetenv("TZ");
    }
    tzset();
  }

  // Seconds since the epoch of UTC calendar fields.
  static time_t toEpoch(int p_year, int p_month, int p_day, int p_hour, int p_minute, int p_second) {
    // struct tm counts years from 1900 and months from 0. timegm reads the fields as UTC, whereas
    // mktime would apply the zone set by SetUp.
    struct tm calendar = {};
    calendar.tm_year = p_year - 1900;
    calendar.tm_mon = p_month - 1;
    calendar.tm_mday = p_day;
    calendar.tm_hour = p_hour;
    calendar.tm_min = p_minute;
    calendar.tm_sec = p_second;
    return timegm(&calendar);
  }

  // Seconds of the precise clock the stamps come from: time() reads the coarse clock, which can
  // lag it by a tick.
  static time_t now() {
    timespec value{};
    clock_gettime(CLOCK_REALTIME, &value);
    return value.tv_sec;
  }

  bool m_hadZone = false;
  std::string m_previousZone;
};

TEST_F(TimeTextTest, LogTimeStampIsUtcWithMicroseconds) {
  // Clock readings before and after the call enclose the stamp. Whole seconds are compared on all
  // sides, and a stamp in local time would be 20700 seconds too late.
  const time_t before = now();
  String text("replaced");
  zor_getCurrentTimeString(text);
  const time_t after = now();
  const std::string bytes = bytesOf(text);
  std::smatch match;
  // Has to stop the test on a mismatch: the groups would be empty and std::stoi throws on an empty
  // text. The microseconds are checked for their six digits and not for their value.
  ASSERT_TRUE(
      std::regex_match(bytes, match, std::regex("(\\d{4})-(\\d{2})-(\\d{2}) (\\d{2}):(\\d{2}):(\\d{2})\\.(\\d{6})")))
      << bytes;
  const time_t stamp = toEpoch(std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4]),
                               std::stoi(match[5]), std::stoi(match[6]));
  EXPECT_GE(stamp, before);
  EXPECT_LE(stamp, after);
}

TEST_F(TimeTextTest, FileNameSuffixIsUtcWithMilliseconds) {
  const time_t before = now();
  String text("replaced");
  zor_getCurrentTimeStringDigest(text);
  const time_t after = now();
  const std::string bytes = bytesOf(text);
  std::smatch match;
  // The form for file names has no colon, dot or space, and the digits of the time run together,
  // so the fixed group lengths alone tell them apart.
  ASSERT_TRUE(
      std::regex_match(bytes, match, std::regex("_(\\d{4})-(\\d{2})-(\\d{2})_(\\d{2})(\\d{2})(\\d{2})(\\d{3})")))
      << bytes;
  const time_t stamp = toEpoch(std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4]),
                               std::stoi(match[5]), std::stoi(match[6]));
  EXPECT_GE(stamp, before);
  EXPECT_LE(stamp, after);
}

TEST(VersionText, AppendsTheDottedParts) {
  String text("v");
  // The number is packed as 24, 24 and 16 bits from the top: 1 is shifted by 40, 2 by 16, and 3
  // stays in the low bits. The text is added behind the "v" already there.
  zor_getVersionString((1UL << 40) | (2UL << 16) | 3UL, text);
  EXPECT_EQ(bytesOf(text), "v1.2.3");
  String framework;
  zor_getVersionString(0x10000050000UL, framework);
  EXPECT_EQ(bytesOf(framework), "1.5.0");
  String widest;
  // With all bits set, each part shows its largest value: 2^24 - 1 twice and 2^16 - 1 for the
  // last.
  zor_getVersionString(0xFFFFFFFFFFFFFFFFUL, widest);
  EXPECT_EQ(bytesOf(widest), "16777215.16777215.65535");
}

TEST(CommandLineToStrings, AppendsEveryArgument) {
  zor::Array<String> arguments;
  arguments.pushBack(String("first"));
  arguments.pushBack(String("second"));
  char program[] = "vyxviewer";
  char host[] = "--host";
  char empty[] = "";
  char* narrow[] = {program, host, empty};
  // The two Strings put in before stay at 0 and 1, so the program name lands at index 2. An empty
  // argument still takes a place.
  zor_getArrayOfStrings(3, narrow, arguments);
  ASSERT_EQ(arguments.getSize(), 5u);
  EXPECT_EQ(bytesOf(arguments[0]), "first");
  EXPECT_EQ(bytesOf(arguments[2]), "vyxviewer");
  EXPECT_EQ(bytesOf(arguments[3]), "--host");
  EXPECT_EQ(bytesOf(arguments[4]), "");

  wchar_t euro[] = {0x20AC, L'1', 0};
  wchar_t* wide[] = {euro};
  zor_getArrayOfStrings(1, wide, arguments);
  ASSERT_EQ(arguments.getSize(), 6u);
  // Written as two literals because a "1" right after \xAC would be read as another digit of the
  // escape.
  EXPECT_EQ(bytesOf(arguments[5]),
            "\xE2\x82\xAC"
            "1");
  // The cast chooses the narrow form, since a bare nullptr would fit both. A count of 0 adds
  // nothing.
  zor_getArrayOfStrings(0, static_cast<char**>(nullptr), arguments);
  EXPECT_EQ(arguments.getSize(), 6u);
}

// ---- type names and tags ----

template <typename T>
void expectType(const char* p_name, int p_tag) {
  EXPECT_EQ(bytesOf(zor_getNameAssociatedToType<T>()), p_name);
  // Compares addresses and not texts: both ways of calling must return the same object, so a
  // reference to the name can be kept and compared.
  EXPECT_EQ(&zor_getNameAssociatedToType<T>(), &zor_getNameAssociatedToType<T>(nullptr)) << p_name;
  EXPECT_EQ(static_cast<int>(zor_getVariableTypeEnum<T>()), p_tag) << p_name;
}

TEST(TypeNames, NamesAndTagsOfBasicAndTextTypes) {
  // The tags are written as plain numbers, so inserting or moving an enumerator makes a line here
  // fail even though the code still compiles.
  expectType<signed char>("int8", 2);
  expectType<unsigned char>("uint8", 3);
  expectType<unsigned char*>("uint8Ptr", 80);
  expectType<short>("int16", 4);
  expectType<unsigned short>("uint16", 5);
  expectType<int>("int32", 6);
  expectType<unsigned int>("uint32", 7);
  expectType<long>("int64", 8);
  expectType<unsigned long>("uint64", 9);
  expectType<float>("float", 10);
  expectType<double>("double", 11);
  expectType<String>("String", 12);
  expectType<String*>("StringPtr", 77);
  expectType<zor::WrappedString>("WrappedString", 79);
  expectType<zor::GUID_t>("guid", 75);
  // bool_t is unsigned char: a reflected bool_t field carries the unsigned 8-bit tag.
  EXPECT_EQ(static_cast<int>(zor_getVariableTypeEnum<zor::bool_t>()), 3);
  // The fixed-width names have to reach the same tags as long and unsigned long above.
  EXPECT_EQ(static_cast<int>(zor_getVariableTypeEnum<int64_t>()), 8);
  EXPECT_EQ(static_cast<int>(zor_getVariableTypeEnum<uint64_t>()), 9);
}

TEST(TypeNames, TagNumbersOfTheVariantSubsystem) {
  using zor::VariableTypeEnum;
  // These enumerators are not reached through a type in the test above, so their numbers are fixed
  // here by name.
  EXPECT_EQ(static_cast<int>(VariableTypeEnum::ZOR_VARIABLE_BOOL), 1);
  EXPECT_EQ(static_cast<int>(VariableTypeEnum::ZOR_VARIABLE_GUID_OBJECT_REFERENCE), 76);
  EXPECT_EQ(static_cast<int>(VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE), 78);
  EXPECT_EQ(static_cast<int>(VariableTypeEnum::ZOR_VARIABLE_ENUM), 81);
}

}  // namespace
