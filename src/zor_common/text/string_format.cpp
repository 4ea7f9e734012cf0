// printf-style formatting into a String, the text form of a GUID, and printing a String.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "zor_common/base/guid.h"
#include "zor_common/containers/array.h"
#include "zor_common/text/string.h"

namespace zor {

int String::_vscprintf(const char* p_format, va_list p_arguments) {
  if (p_format == nullptr) {
    return -1;
  }
  // The caller's list stays usable: it is formatted for real right after the length is known.
  va_list copy;
  va_copy(copy, p_arguments);
  const int length = vsnprintf(nullptr, 0, p_format, copy);
  va_end(copy);
  return length < 0 ? -1 : length;
}

void String::newArgList(String& p_out, const char* p_format, va_list p_arguments) {
  const int length = _vscprintf(p_format, p_arguments);
  if (length < 0) {
    return;
  }
  const size_t blockSize = static_cast<size_t>(length) + 1;
  char* block = new char[blockSize]();
  vsnprintf(block, blockSize, p_format, p_arguments);
  p_out.assignUTF8String(block);
  delete[] block;
}

void String::newArgList(String& p_out, const char32* p_format, va_list p_arguments) {
  if (p_format == nullptr) {
    return;
  }
  // The wide functions report only failure, not the length needed, so the buffer doubles until
  // the text fits: 1024 wide characters up to 524288 over 10 attempts.
  size_t capacity = 1024;
  for (int attempt = 0; attempt < 10; ++attempt, capacity *= 2) {
    char32* buffer = new char32[capacity];
    va_list copy;
    va_copy(copy, p_arguments);
    const int written = vswprintf(buffer, capacity, p_format, copy);
    va_end(copy);
    if (written >= 0) {
      p_out.assignUnicode32String(buffer);
      delete[] buffer;
      return;
    }
    delete[] buffer;
  }
}

// The forms around newArgList(String&, ...) read alike for narrow and wide formats; a variadic
// function cannot hand its arguments on, so each form is written out once here for both.
#define ZOR_STRING_FORMATTING_FORMS(p_character)                                  \
  String String::newArgList(const p_character* p_format, va_list p_arguments) {   \
    String result;                                                                \
    newArgList(result, p_format, p_arguments);                                    \
    return result;                                                                \
  }                                                                               \
  void String::newFormatted(String& p_out, const p_character* p_format, ...) {    \
    va_list arguments;                                                            \
    va_start(arguments, p_format);                                                \
    newArgList(p_out, p_format, arguments);                                       \
    va_end(arguments);                                                            \
  }                                                                               \
  String String::newFormatted(const p_character* p_format, ...) {                 \
    String result;                                                                \
    va_list arguments;                                                            \
    va_start(arguments, p_format);                                                \
    newArgList(result, p_format, arguments);                                      \
    va_end(arguments);                                                            \
    return result;                                                                \
  }

ZOR_STRING_FORMATTING_FORMS(char)
ZOR_STRING_FORMATTING_FORMS(char32)

#undef ZOR_STRING_FORMATTING_FORMS

String String::newFromGUID(const GUID_t& p_guid) {
  const uint8_t* b = p_guid.m_bytes;
  char text[40];
  snprintf(text, sizeof(text),
           "%02hhx%02hhx%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx%02hhx%02hhx%02hhx%02hhx", b[0],
           b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return String(text);
}

void String::print(const String& p_text) {
  // A stream keeps the orientation of its first output: wide output on a byte stream is lost, and
  // once wide it would swallow every later byte-oriented line (the log's among them). So the bytes
  // go out unchanged unless standard output is already wide.
  if (fwide(stdout, 0) > 0) {
    Array<char32> codePoints;
    fputws(p_text.convertToUnicode32(codePoints), stdout);
    return;
  }
  fwrite(p_text.getData(), 1, p_text.getLength(), stdout);
}

}  // namespace zor
