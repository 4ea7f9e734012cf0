#include "zor_common/text/text_conversion.h"

#include <sys/time.h>

#include <charconv>
#include <cmath>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "zor_common/containers/array.h"
#include "zor_common/text/string.h"
#include "zor_common/text/utf8_character.h"

void zor_convertUnicode32ToUTF8(int p_codePoint, unsigned char* p_out) {
  if (p_out == nullptr) {
    return;
  }
  p_out[0] = p_out[1] = p_out[2] = p_out[3] = 0;
  if (p_codePoint < 0 || p_codePoint > 0x10FFFF) {
    return;
  }
  zor_writeUTF8Character(static_cast<uint32_t>(p_codePoint), reinterpret_cast<char*>(p_out));
}

void zor_convertUTF8ToUnicode32(const unsigned char* p_in, int* p_codePoint) {
  if (p_in == nullptr || p_codePoint == nullptr) {
    return;
  }
  // At most one sequence is read, and never past the text's NUL.
  const char* bytes = reinterpret_cast<const char*>(p_in);
  zor::UTF8Character character = zor_readUTF8Character(bytes, zor_getUTF8WalkLength(bytes, 4));
  if (character.m_valid) {
    *p_codePoint = static_cast<int>(character.m_codePoint);
  }
}

double zor_convertStringToDouble(const char* p_text) {
  if (p_text == nullptr) {
    return 0.0;
  }
  const unsigned char* c = reinterpret_cast<const unsigned char*>(p_text);
  while (*c == ' ' || *c == '\t') {
    ++c;
  }
  double sign = 1.0;
  if (*c == '+') {
    ++c;
  } else if (*c == '-') {
    sign = -1.0;
    ++c;
  }
  double value = 0.0;
  // Integer digits past the point where the value would overflow count as powers of ten instead,
  // so that an exponent that brings the number back into range still finds it finite.
  int overflowDigits = 0;
  while (*c >= '0' && *c <= '9') {
    if (overflowDigits > 0 || value > (DBL_MAX - 9.0) / 10.0) {
      if (overflowDigits < 1000) {
        ++overflowDigits;
      }
    } else {
      value = value * 10.0 + (*c - '0');
    }
    ++c;
  }
  if (*c == '.') {
    ++c;
    double divisor = 10.0;
    while (*c >= '0' && *c <= '9') {
      value += (*c - '0') / divisor;
      divisor *= 10.0;
      ++c;
    }
  }
  if (*c == 'e' || *c == 'E') {
    const unsigned char* e = c + 1;
    bool negativeExponent = false;
    if (*e == '+') {
      ++e;
    } else if (*e == '-') {
      negativeExponent = true;
      ++e;
    }
    if (*e >= '0' && *e <= '9') {
      unsigned int exponent = 0;
      while (*e >= '0' && *e <= '9') {
        // Clamped while reading so that a long run of digits cannot overflow.
        exponent = exponent * 10 + (*e - '0');
        if (exponent > 308) {
          exponent = 308;
        }
        ++e;
      }
      int net = negativeExponent ? overflowDigits - static_cast<int>(exponent) : overflowDigits + static_cast<int>(exponent);
      overflowDigits = 0;
      const bool shrinks = net < 0;
      unsigned int steps = static_cast<unsigned int>(shrinks ? -net : net);
      double scale = 1.0;
      for (; steps >= 50; steps -= 50) {
        scale *= 1e50;
      }
      for (; steps >= 8; steps -= 8) {
        scale *= 1e8;
      }
      for (; steps > 0; --steps) {
        scale *= 10.0;
      }
      value = shrinks ? value / scale : value * scale;
    }
  }
  // Without an exponent the dropped digits still make the number that much larger.
  for (; overflowDigits > 0; --overflowDigits) {
    value *= 10.0;
  }
  return sign * value;
}

namespace {

// Writes p_value in decimal, zeros in front up to p_width digits: the "%0*u" form.
char* writePadded(char* p_out, unsigned long long p_value, size_t p_width) {
  char digits[24];
  const size_t count = static_cast<size_t>(std::to_chars(digits, digits + sizeof(digits), p_value).ptr - digits);
  for (size_t index = count; index < p_width; index++) {
    *p_out++ = '0';
  }
  memcpy(p_out, digits, count);
  return p_out + count;
}

}  // namespace

void zor_convertDoubleToCharacters(char* p_buffer, size_t p_bufferSize, double p_value, unsigned int p_precision) {
  if (p_buffer == nullptr || p_bufferSize == 0) {
    return;
  }
  static const uint32_t s_powersOfTen[10] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
  char text[64];
  size_t length = 0;
  if (p_value == 0.0) {
    text[length++] = '0';
  } else if (std::isnan(p_value)) {
    memcpy(text, "nan", 3);
    length = 3;
  } else {
    const unsigned int precision = p_precision > 9 ? 9 : p_precision;
    const double magnitude = std::fabs(p_value);
    if (magnitude > 2147483647.0) {
      // Checked before any truncation: the whole part must fit 32 bits.
      const int written = snprintf(text, sizeof(text), "%e", p_value);
      length = written < 0 ? 0 : static_cast<size_t>(written);
    } else {
      const uint32_t scale = s_powersOfTen[precision];
      uint64_t whole = static_cast<uint32_t>(magnitude);
      const double scaled = (magnitude - static_cast<double>(whole)) * scale;
      uint32_t fraction = static_cast<uint32_t>(scaled);
      const double rest = scaled - fraction;
      if (precision > 0) {
        if (rest > 0.5 || (rest == 0.5 && (fraction == 0 || (fraction & 1) != 0))) {
          ++fraction;
          if (fraction >= scale) {
            fraction = 0;
            ++whole;
          }
        }
      } else {
        const double remainder = magnitude - static_cast<double>(whole);
        if (remainder > 0.5 || (remainder == 0.5 && (whole & 1) != 0)) {
          ++whole;
        }
      }
      const bool hasFraction = precision > 0 && magnitude != static_cast<double>(static_cast<int64_t>(magnitude));
      // Integer digits are the same text from std::to_chars as from printf, without its parsing.
      char* out = text;
      if (p_value < 0.0) {
        *out++ = '-';
      }
      out = writePadded(out, whole, 0);
      if (hasFraction) {
        *out++ = '.';
        out = writePadded(out, fraction, precision);
      }
      length = static_cast<size_t>(out - text);
    }
  }
  // Cut to the buffer, as a bounded copy of the text would cut it.
  if (length > p_bufferSize - 1) {
    length = p_bufferSize - 1;
  }
  memcpy(p_buffer, text, length);
  p_buffer[length] = 0;
}

void zor_convertDoubleToString(double p_value, zor::String& p_out) {
  zor_convertDoubleToStringPrec(p_value, p_out, 10);
}

void zor_convertDoubleToStringPrec(double p_value, zor::String& p_out, unsigned int p_precision) {
  char buffer[72] = {};
  zor_convertDoubleToCharacters(buffer, sizeof(buffer), p_value, p_precision);
  p_out.assignUTF8String(buffer);
}

namespace {

// The realtime clock broken down as UTC. A clock that cannot be broken down gives all fields 0,
// which no real time stamp has (month and day are never 0).
void getUtcTime(struct tm& p_calendar, unsigned int& p_microseconds) {
  struct timeval now = {};
  gettimeofday(&now, nullptr);
  time_t seconds = now.tv_sec;
  if (gmtime_r(&seconds, &p_calendar) == nullptr) {
    p_calendar = {};
    p_calendar.tm_year = -1900;
    p_calendar.tm_mon = -1;
    p_microseconds = 0;
    return;
  }
  p_microseconds = static_cast<unsigned int>(now.tv_usec);
}

}  // namespace

void zor_getCurrentTimeString(zor::String& p_out) {
  struct tm calendar;
  unsigned int microseconds;
  getUtcTime(calendar, microseconds);
  // Every field as "%0Nu" writes it; the text is at most 10 digits a field, well inside.
  char text[96];
  char* out = writePadded(text, static_cast<unsigned int>(calendar.tm_year + 1900), 4);
  *out++ = '-';
  out = writePadded(out, static_cast<unsigned int>(calendar.tm_mon + 1), 2);
  *out++ = '-';
  out = writePadded(out, static_cast<unsigned int>(calendar.tm_mday), 2);
  *out++ = ' ';
  out = writePadded(out, static_cast<unsigned int>(calendar.tm_hour), 2);
  *out++ = ':';
  out = writePadded(out, static_cast<unsigned int>(calendar.tm_min), 2);
  *out++ = ':';
  out = writePadded(out, static_cast<unsigned int>(calendar.tm_sec), 2);
  *out++ = '.';
  out = writePadded(out, microseconds, 6);
  p_out.assignUTF8SubString(text, static_cast<size_t>(out - text));
}

void zor_getCurrentTimeStringDigest(zor::String& p_out) {
  struct tm calendar;
  unsigned int microseconds;
  getUtcTime(calendar, microseconds);
  char text[96];
  char* out = text;
  *out++ = '_';
  out = writePadded(out, static_cast<unsigned int>(calendar.tm_year + 1900), 4);
  *out++ = '-';
  out = writePadded(out, static_cast<unsigned int>(calendar.tm_mon + 1), 2);
  *out++ = '-';
  out = writePadded(out, static_cast<unsigned int>(calendar.tm_mday), 2);
  *out++ = '_';
  out = writePadded(out, static_cast<unsigned int>(calendar.tm_hour), 2);
  out = writePadded(out, static_cast<unsigned int>(calendar.tm_min), 2);
  out = writePadded(out, static_cast<unsigned int>(calendar.tm_sec), 2);
  out = writePadded(out, microseconds / 1000, 3);
  p_out.assignUTF8SubString(text, static_cast<size_t>(out - text));
}

void zor_getVersionString(unsigned long p_version, zor::String& p_out) {
  // The same split as the version-word accessors: major bits 40-63, minor 16-39, patch 0-15.
  char text[48];
  char* out = writePadded(text, static_cast<unsigned int>(p_version >> 40), 0);
  *out++ = '.';
  out = writePadded(out, static_cast<unsigned int>((p_version >> 16) & 0xFFFFFF), 0);
  *out++ = '.';
  out = writePadded(out, static_cast<unsigned int>(p_version & 0xFFFF), 0);
  *out = 0;
  p_out.pushBackUTF8String(text);
}

void zor_getArrayOfStrings(int p_count, char** p_texts, zor::Array<zor::String>& p_out) {
  for (int i = 0; p_texts != nullptr && i < p_count; ++i) {
    p_out.pushBack(zor::String(p_texts[i]));
  }
}

void zor_getArrayOfStrings(int p_count, zor::char32** p_texts, zor::Array<zor::String>& p_out) {
  for (int i = 0; p_texts != nullptr && i < p_count; ++i) {
    p_out.pushBack(zor::String(p_texts[i]));
  }
}
