#include "zor_common/os/environment.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "zor_common/base/log.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_conversion.h"
#include "zor_common/text/text_escaping.h"

namespace {

constexpr unsigned int MAXIMUM_EXPONENT = 308;

bool isDigit(char p_character) { return p_character >= '0' && p_character <= '9'; }

void warnInvalid(const zor::String& p_name, const char* p_text, const char* p_type) {
  ZOR_LOG_WARN("Environment variable %s is not a valid %s: %s", p_name.getData(), p_type,
               zor_escapeLogText(p_text).getData());
}

// Whole text only: a lenient reading would turn "12abc" into 12 and a typo into a setting.
bool parseUnsigned(const char* p_text, uint64_t p_maximum, uint64_t& p_value) {
  const char* digits = (*p_text == '+') ? p_text + 1 : p_text;
  if (!isDigit(*digits)) {
    return false;
  }
  for (const char* c = digits; *c != '\0'; ++c) {
    if (!isDigit(*c)) {
      return false;
    }
  }
  errno = 0;
  const unsigned long long value = strtoull(digits, nullptr, 10);
  if (errno == ERANGE || value > p_maximum) {
    return false;
  }
  p_value = value;
  return true;
}

// The grammar that zor_convertStringToDouble reads, required to cover the whole text.
bool isWholeNumber(const char* p_text) {
  const char* c = p_text;
  if (*c == '+' || *c == '-') {
    ++c;
  }
  bool hasDigits = false;
  while (isDigit(*c)) {
    hasDigits = true;
    ++c;
  }
  if (*c == '.') {
    ++c;
    while (isDigit(*c)) {
      hasDigits = true;
      ++c;
    }
  }
  if (!hasDigits) {
    return false;
  }
  if (*c == 'e' || *c == 'E') {
    ++c;
    if (*c == '+' || *c == '-') {
      ++c;
    }
    if (!isDigit(*c)) {
      return false;
    }
    // The framework's parser clamps larger exponents, which would read as another value.
    unsigned int exponent = 0;
    while (isDigit(*c)) {
      exponent = exponent * 10 + static_cast<unsigned int>(*c - '0');
      if (exponent > MAXIMUM_EXPONENT) {
        return false;
      }
      ++c;
    }
  }
  return *c == '\0';
}

bool parseValue(const char* p_text, uint32_t& p_value) {
  uint64_t value = 0;
  if (!parseUnsigned(p_text, UINT32_MAX, value)) {
    return false;
  }
  p_value = static_cast<uint32_t>(value);
  return true;
}

bool parseValue(const char* p_text, uint64_t& p_value) { return parseUnsigned(p_text, UINT64_MAX, p_value); }

// Narrowed before the range check: a text a little above the largest float (its usual spelling
// 3.4028235e38 among them) still rounds to that float.
template <typename T>
bool parseFloatingPoint(const char* p_text, T& p_value) {
  if (!isWholeNumber(p_text)) {
    return false;
  }
  const T value = static_cast<T>(zor_convertStringToDouble(p_text));
  if (!std::isfinite(value)) {
    return false;
  }
  p_value = value;
  return true;
}

bool parseValue(const char* p_text, float& p_value) { return parseFloatingPoint(p_text, p_value); }

bool parseValue(const char* p_text, double& p_value) { return parseFloatingPoint(p_text, p_value); }

bool parseValue(const char* p_text, zor::String& p_value) {
  p_value = p_text;
  return true;
}

template <typename T>
zor::bool_t getVariable(const zor::String& p_name, T& p_value, const char* p_type) {
  const char* text = getenv(p_name.getData());
  if (text == nullptr) {
    return FALSE;
  }
  if (!parseValue(text, p_value)) {
    warnInvalid(p_name, text, p_type);
    return FALSE;
  }
  return TRUE;
}

zor::bool_t setVariable(const zor::String& p_name, const char* p_text, zor::bool_t p_overwrite) {
  if (setenv(p_name.getData(), p_text, p_overwrite ? 1 : 0) != 0) {
    ZOR_LOG_WARN("Unable to set environment variable %s", p_name.getData());
    return FALSE;
  }
  return TRUE;
}

}  // namespace

zor::bool_t zor_getEnvironmentVariableUInt32(const zor::String& p_name, uint32_t& p_value) {
  return getVariable(p_name, p_value, "uint32");
}

zor::bool_t zor_getEnvironmentVariableUInt64(const zor::String& p_name, uint64_t& p_value) {
  return getVariable(p_name, p_value, "uint64");
}

zor::bool_t zor_getEnvironmentVariableFloat(const zor::String& p_name, float& p_value) {
  return getVariable(p_name, p_value, "float");
}

zor::bool_t zor_getEnvironmentVariableDouble(const zor::String& p_name, double& p_value) {
  return getVariable(p_name, p_value, "double");
}

zor::bool_t zor_getEnvironmentVariableString(const zor::String& p_name, zor::String& p_value) {
  return getVariable(p_name, p_value, "text");
}

zor::bool_t zor_setEnvironmentVariableUInt32(const zor::String& p_name, uint32_t p_value, zor::bool_t p_overwrite) {
  char text[16];
  snprintf(text, sizeof(text), "%u", p_value);
  return setVariable(p_name, text, p_overwrite);
}

zor::bool_t zor_setEnvironmentVariableUInt64(const zor::String& p_name, uint64_t p_value, zor::bool_t p_overwrite) {
  char text[32];
  snprintf(text, sizeof(text), "%llu", static_cast<unsigned long long>(p_value));
  return setVariable(p_name, text, p_overwrite);
}

zor::bool_t zor_setEnvironmentVariableFloat(const zor::String& p_name, float p_value, zor::bool_t p_overwrite) {
  return zor_setEnvironmentVariableDouble(p_name, static_cast<double>(p_value), p_overwrite);
}

zor::bool_t zor_setEnvironmentVariableDouble(const zor::String& p_name, double p_value, zor::bool_t p_overwrite) {
  zor::String text;
  zor_convertDoubleToString(p_value, text);
  return setVariable(p_name, text.getData(), p_overwrite);
}

zor::bool_t zor_setEnvironmentVariableString(const zor::String& p_name, const zor::String& p_value,
                                             zor::bool_t p_overwrite) {
  return setVariable(p_name, p_value.getData(), p_overwrite);
}
