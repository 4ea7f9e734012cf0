// printf-style formatting into a String, the text form of a GUID, and printing a String.
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "zor_common/base/guid.h"
#include "zor_common/containers/array.h"
#include "zor_common/memory/heap.h"
#include "zor_common/text/plain_format.h"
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

namespace {

// Bytes formatted on the stack; only a longer text takes a heap block and a second pass.
constexpr size_t STACK_TEXT_BYTES = 512;
// Wide characters of the first buffer of the wide forms, which is on the stack as well.
constexpr size_t STACK_WIDE_CHARACTERS = 1024;
// Texts shorter than this are copied out of the stack buffer as one block of this size.
constexpr size_t SHORT_TEXT_BYTES = 32;
static_assert(SHORT_TEXT_BYTES <= STACK_TEXT_BYTES && SHORT_TEXT_BYTES <= String::STATIC_BUFFER_SIZE);

// Formats a copy of p_arguments into p_buffer with the library: the length of the whole text,
// or -1 when the library refuses.
int formatWithLibrary(char* p_buffer, size_t p_capacity, const char* p_format, va_list p_arguments)
    __attribute__((format(printf, 3, 0)));
int formatWithLibrary(char* p_buffer, size_t p_capacity, const char* p_format, va_list p_arguments) {
  va_list copy;
  va_copy(copy, p_arguments);
  const int length = vsnprintf(p_buffer, p_capacity, p_format, copy);
  va_end(copy);
  return length < 0 ? -1 : length;
}

// A format that is one bare "%d", "%i" or "%u", the commonest of all (indices, counts,
// identifiers): the variadic forms convert its argument straight into the String's inline
// buffer, where newArgList would take a copy of the list, convert into a stack buffer and copy.
bool isBareIntegerFormat(const char* p_format) {
  return p_format[0] == '%' && (p_format[1] == 'd' || p_format[1] == 'i' || p_format[1] == 'u') &&
         p_format[2] == 0;
}

// Writes the argument of a bare integer format and its NUL to p_buffer, which holds any int;
// the length of the text.
[[gnu::always_inline]] inline size_t writeBareInteger(char* p_buffer, char p_conversion, va_list& p_arguments) {
  char* const end = p_conversion == 'u' ? std::to_chars(p_buffer, p_buffer + 11, va_arg(p_arguments, unsigned int)).ptr
                                        : std::to_chars(p_buffer, p_buffer + 11, va_arg(p_arguments, int)).ptr;
  *end = 0;
  return static_cast<size_t>(end - p_buffer);
}

static_assert(String::STATIC_BUFFER_SIZE >= 12, "the inline buffer holds any int and its NUL");

}  // namespace

void String::newArgList(String& p_out, const char* p_format, va_list p_arguments) {
  if (p_format == nullptr) {
    return;
  }
  // Formatted apart from p_out, which may be one of the arguments.
  char text[STACK_TEXT_BYTES];
  // The plain formatter reads its own copy of the list, so p_arguments stays whole for the
  // library's passes below.
  const int plainLength = zor_formatPlainConversions(text, sizeof(text), p_format, p_arguments);
  if (plainLength >= 0) {
    const size_t length = static_cast<size_t>(plainLength);
    // The common case, a short text into a String on its inline buffer, which the assignment rule
    // keeps: the text and its NUL are copied straight in, a short one as one fixed-size block
    // (the stack buffer and the inline buffer both hold SHORT_TEXT_BYTES).
    if (length != 0 && length < STATIC_BUFFER_SIZE && p_out.m_data == p_out.m_staticBuffer) {
      if (length < SHORT_TEXT_BYTES) {
        memcpy(p_out.m_staticBuffer, text, SHORT_TEXT_BYTES);
      } else {
        memcpy(p_out.m_staticBuffer, text, length + 1);
      }
      p_out.m_size = length + 1;
      return;
    }
    p_out.assignUTF8SubString(text, length);
    return;
  }
  // The library's text ends at its first NUL (a "%c" of 0).
  const int length = formatWithLibrary(text, sizeof(text), p_format, p_arguments);
  if (length < 0) {
    return;
  }
  if (static_cast<size_t>(length) < sizeof(text)) {
    p_out.assignUTF8SubString(text, strnlen(text, static_cast<size_t>(length)));
    return;
  }
  const size_t blockSize = static_cast<size_t>(length) + 1;
  char* block = static_cast<char*>(zor_malloc(blockSize));
  if (formatWithLibrary(block, blockSize, p_format, p_arguments) >= 0) {
    p_out.assignUTF8SubString(block, strnlen(block, static_cast<size_t>(length)));
  }
  zor_free(block);
}

void String::newArgList(String& p_out, const char32* p_format, va_list p_arguments) {
  if (p_format == nullptr) {
    return;
  }
  // The wide functions report only failure, not the length needed, so the buffer doubles until
  // the text fits: 1024 wide characters (on the stack) up to 524288 over 10 attempts.
  char32 first[STACK_WIDE_CHARACTERS];
  size_t capacity = STACK_WIDE_CHARACTERS;
  for (int attempt = 0; attempt < 10; ++attempt, capacity *= 2) {
    char32* buffer = attempt == 0 ? first : static_cast<char32*>(zor_malloc(capacity * sizeof(char32)));
    va_list copy;
    va_copy(copy, p_arguments);
    const int written = vswprintf(buffer, capacity, p_format, copy);
    va_end(copy);
    if (written >= 0) {
      p_out.assignUnicode32String(buffer);
    }
    if (buffer != first) {
      zor_free(buffer);
    }
    if (written >= 0) {
      return;
    }
  }
}

// The wide forms around newArgList(String&, ...); a variadic function cannot hand its arguments
// on, so each form is written out here. The narrow forms below also take the bare integer path.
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

ZOR_STRING_FORMATTING_FORMS(char32)

String String::newArgList(const char* p_format, va_list p_arguments) {
  String result;
  newArgList(result, p_format, p_arguments);
  return result;
}

// The text of a bare integer always fits the inline buffer, which the assignment rule would
// choose for it, so only a String already on its inline buffer is written in place; one on a
// heap block takes the full way, which gives the block back.
void String::newFormatted(String& p_out, const char* p_format, ...) {
  va_list arguments;
  va_start(arguments, p_format);
  if (p_format != nullptr && p_out.m_data == p_out.m_staticBuffer && isBareIntegerFormat(p_format)) {
    p_out.m_size = writeBareInteger(p_out.m_staticBuffer, p_format[1], arguments) + 1;
  } else {
    newArgList(p_out, p_format, arguments);
  }
  va_end(arguments);
}

String String::newFormatted(const char* p_format, ...) {
  String result;
  va_list arguments;
  va_start(arguments, p_format);
  if (p_format != nullptr && isBareIntegerFormat(p_format)) {
    result.m_size = writeBareInteger(result.m_staticBuffer, p_format[1], arguments) + 1;
  } else {
    newArgList(result, p_format, arguments);
  }
  va_end(arguments);
  return result;
}

#undef ZOR_STRING_FORMATTING_FORMS

String String::newFromGUID(const GUID_t& p_guid) {
  static const char s_digits[] = "0123456789abcdef";
  char text[40];
  char* out = text;
  for (int index = 0; index < 16; index++) {
    // A dash closes the groups of 4, 2, 2 and 2 bytes.
    if (index == 4 || index == 6 || index == 8 || index == 10) {
      *out++ = '-';
    }
    *out++ = s_digits[p_guid.m_bytes[index] >> 4];
    *out++ = s_digits[p_guid.m_bytes[index] & 0x0F];
  }
  return String(text, static_cast<size_t>(out - text));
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
