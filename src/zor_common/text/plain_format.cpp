#include "zor_common/text/plain_format.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <sys/types.h>

namespace {

enum class LengthEnum { NONE, CHAR, SHORT, LONG, LONG_LONG, SIZE, MAX, PTRDIFF };

// Reads the length modifier at p_format and steps over it.
LengthEnum readLength(const char*& p_format) {
  switch (*p_format) {
    case 'h':
      if (p_format[1] == 'h') {
        p_format += 2;
        return LengthEnum::CHAR;
      }
      p_format++;
      return LengthEnum::SHORT;
    case 'l':
      if (p_format[1] == 'l') {
        p_format += 2;
        return LengthEnum::LONG_LONG;
      }
      p_format++;
      return LengthEnum::LONG;
    case 'z':
      p_format++;
      return LengthEnum::SIZE;
    case 'j':
      p_format++;
      return LengthEnum::MAX;
    case 't':
      p_format++;
      return LengthEnum::PTRDIFF;
    default:
      return LengthEnum::NONE;
  }
}

// The argument of a signed conversion, narrowed as the library narrows it.
long long readSigned(LengthEnum p_length, va_list& p_arguments) {
  switch (p_length) {
    case LengthEnum::CHAR:
      return static_cast<signed char>(va_arg(p_arguments, int));
    case LengthEnum::SHORT:
      return static_cast<short>(va_arg(p_arguments, int));
    case LengthEnum::LONG:
      return va_arg(p_arguments, long);
    case LengthEnum::LONG_LONG:
      return va_arg(p_arguments, long long);
    case LengthEnum::SIZE:
      return va_arg(p_arguments, ssize_t);
    case LengthEnum::MAX:
      return va_arg(p_arguments, intmax_t);
    case LengthEnum::PTRDIFF:
      return va_arg(p_arguments, ptrdiff_t);
    case LengthEnum::NONE:
      break;
  }
  return va_arg(p_arguments, int);
}

unsigned long long readUnsigned(LengthEnum p_length, va_list& p_arguments) {
  switch (p_length) {
    case LengthEnum::CHAR:
      return static_cast<unsigned char>(va_arg(p_arguments, unsigned int));
    case LengthEnum::SHORT:
      return static_cast<unsigned short>(va_arg(p_arguments, unsigned int));
    case LengthEnum::LONG:
      return va_arg(p_arguments, unsigned long);
    case LengthEnum::LONG_LONG:
      return va_arg(p_arguments, unsigned long long);
    case LengthEnum::SIZE:
      return va_arg(p_arguments, size_t);
    case LengthEnum::MAX:
      return va_arg(p_arguments, uintmax_t);
    case LengthEnum::PTRDIFF:
      return static_cast<size_t>(va_arg(p_arguments, ptrdiff_t));
    case LengthEnum::NONE:
      break;
  }
  return va_arg(p_arguments, unsigned int);
}

// The digits of p_value in base 10 or 16; 32-bit values take the shorter division chain. The base
// is a constant so that the library's fixed-base digit loop is the one compiled in.
template <int t_base>
inline size_t writeDigits(char* p_out, unsigned long long p_value) {
  std::to_chars_result written = p_value <= UINT32_MAX
                                     ? std::to_chars(p_out, p_out + 24, static_cast<uint32_t>(p_value), t_base)
                                     : std::to_chars(p_out, p_out + 24, p_value, t_base);
  return static_cast<size_t>(written.ptr - p_out);
}

// Wider than any width the buffers of the callers hold, so a larger one always goes to the
// library, and small enough that the width arithmetic cannot overflow.
constexpr size_t WIDTH_LIMIT = 1u << 20;

}  // namespace

int zor_formatPlainConversions(char* p_buffer, size_t p_capacity, const char* p_format, va_list p_arguments) {
  if (p_buffer == nullptr || p_capacity == 0 || p_format == nullptr) {
    return -1;
  }
  // A bare "%d", "%i" or "%u", the most common format of all (indices, counts, identifiers), with
  // room for any int: no parse.
  if (p_format[0] == '%' && p_format[1] != 0 && p_format[2] == 0 && p_capacity > 12) {
    const char conversion = p_format[1];
    if (conversion == 'd' || conversion == 'i' || conversion == 'u') {
      va_list arguments;
      va_copy(arguments, p_arguments);
      char* end = p_buffer;
      if (conversion == 'u') {
        end = std::to_chars(p_buffer, p_buffer + 12, va_arg(arguments, unsigned int)).ptr;
      } else {
        end = std::to_chars(p_buffer, p_buffer + 12, va_arg(arguments, int)).ptr;
      }
      va_end(arguments);
      *end = 0;
      return static_cast<int>(end - p_buffer);
    }
  }
  char* out = p_buffer;
  // Room for the text; the NUL goes after it.
  size_t room = p_capacity - 1;
  // va_arg on a list handed in as a parameter is taken through a copy of it, so that the list
  // the helpers advance is one object on every ABI.
  va_list arguments;
  va_copy(arguments, p_arguments);
  int result = -1;
  const char* format = p_format;
  while (true) {
    // Formats are short: a byte loop beats a library scan and copy of a few bytes.
    while (*format != '%' && *format != 0 && room != 0) {
      *out++ = *format++;
      room--;
    }
    if (*format == 0) {
      *out = 0;
      result = static_cast<int>(out - p_buffer);
      break;
    }
    if (*format != '%') {
      break;
    }
    format++;
    bool left = false;
    bool zero = false;
    for (;; format++) {
      if (*format == '-') {
        left = true;
      } else if (*format == '0') {
        zero = true;
      } else {
        break;
      }
    }
    size_t width = 0;
    while (*format >= '0' && *format <= '9' && width < WIDTH_LIMIT) {
      width = width * 10 + static_cast<size_t>(*format - '0');
      format++;
    }
    if (width >= WIDTH_LIMIT || (left && zero)) {
      break;
    }
    const LengthEnum length = readLength(format);
    const char conversion = *format++;
    // The digits, text or character of the conversion, and whether zeros pad it.
    char digits[24];
    const char* text = digits;
    size_t count = 0;
    bool negative = false;
    // Bare digits with room to spare go straight to the output.
    const bool direct = width == 0 && room >= sizeof(digits);
    if (direct && (conversion == 'd' || conversion == 'i' || conversion == 'u')) {
      if (conversion == 'u') {
        count = writeDigits<10>(out, readUnsigned(length, arguments));
      } else {
        const long long value = readSigned(length, arguments);
        if (value < 0) {
          *out++ = '-';
          room--;
        }
        count = writeDigits<10>(out, value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                               : static_cast<unsigned long long>(value));
      }
      out += count;
      room -= count;
      continue;
    }
    if (conversion == 'd' || conversion == 'i') {
      const long long value = readSigned(length, arguments);
      const unsigned long long magnitude =
          value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
      negative = value < 0;
      count = writeDigits<10>(digits, magnitude);
    } else if (conversion == 'u' || conversion == 'x' || conversion == 'X') {
      count = conversion == 'u' ? writeDigits<10>(digits, readUnsigned(length, arguments))
                                : writeDigits<16>(digits, readUnsigned(length, arguments));
      if (conversion == 'X') {
        for (size_t index = 0; index < count; index++) {
          if (digits[index] >= 'a') {
            digits[index] = static_cast<char>(digits[index] - 'a' + 'A');
          }
        }
      }
    } else if ((conversion == 's' || conversion == 'c') && length == LengthEnum::NONE && !zero) {
      if (conversion == 's') {
        text = va_arg(arguments, const char*);
        if (text == nullptr) {
          break;
        }
        count = strlen(text);
      } else {
        digits[0] = static_cast<char>(static_cast<unsigned char>(va_arg(arguments, int)));
        // A NUL ends the String's text; the library's path finds where.
        if (digits[0] == 0) {
          break;
        }
        count = 1;
      }
    } else if (conversion == '%' && length == LengthEnum::NONE && width == 0 && !left && !zero) {
      digits[0] = '%';
      count = 1;
    } else {
      break;
    }
    const size_t body = count + (negative ? 1 : 0);
    const size_t padding = width > body ? width - body : 0;
    if (body + padding > room) {
      break;
    }
    if (padding != 0 && !left && !zero) {
      memset(out, ' ', padding);
      out += padding;
    }
    if (negative) {
      *out++ = '-';
    }
    if (padding != 0 && zero) {
      memset(out, '0', padding);
      out += padding;
    }
    for (size_t index = 0; index < count; index++) {
      out[index] = text[index];
    }
    out += count;
    if (padding != 0 && left) {
      memset(out, ' ', padding);
      out += padding;
    }
    room -= body + padding;
  }
  va_end(arguments);
  return result;
}
