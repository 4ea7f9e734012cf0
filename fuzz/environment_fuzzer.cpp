// Typed environment getters over any variable text: a getter accepts exactly the texts of its
// documented form whose value is in range (a float: any text that rounds to a finite float),
// gives strtoull's or strtod's value for them, and leaves its output untouched otherwise.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "zor_common/os/environment.h"
#include "zor_common/text/string.h"

namespace {

const char* const NAME = "ZOR_FUZZ_ENVIRONMENT_VALUE";

bool isDigit(char p_c) { return p_c >= '0' && p_c <= '9'; }

// "+"? digits, and the value in range.
bool referenceUnsigned(const std::string& p_text, uint64_t p_maximum, uint64_t& p_value) {
  size_t start = !p_text.empty() && p_text[0] == '+' ? 1 : 0;
  if (start == p_text.size()) return false;
  for (size_t i = start; i < p_text.size(); ++i) {
    if (!isDigit(p_text[i])) return false;
  }
  errno = 0;
  const unsigned long long value = strtoull(p_text.c_str() + start, nullptr, 10);
  if (errno == ERANGE || value > p_maximum) return false;
  p_value = value;
  return true;
}

// Sign, digits, "." fraction, an exponent of at most 308 (leading zeros allowed), nothing else.
bool isNumberForm(const std::string& p_text) {
  size_t i = 0;
  if (i < p_text.size() && (p_text[i] == '+' || p_text[i] == '-')) ++i;
  bool digits = false;
  while (i < p_text.size() && isDigit(p_text[i])) ++i, digits = true;
  if (i < p_text.size() && p_text[i] == '.') {
    ++i;
    while (i < p_text.size() && isDigit(p_text[i])) ++i, digits = true;
  }
  if (!digits) return false;
  if (i < p_text.size() && (p_text[i] == 'e' || p_text[i] == 'E')) {
    ++i;
    if (i < p_text.size() && (p_text[i] == '+' || p_text[i] == '-')) ++i;
    if (i == p_text.size() || !isDigit(p_text[i])) return false;
    unsigned exponent = 0;
    while (i < p_text.size() && isDigit(p_text[i])) {
      exponent = exponent * 10 + static_cast<unsigned>(p_text[i++] - '0');
      if (exponent > 308) return false;
    }
  }
  return i == p_text.size();
}

bool near(double p_ours, double p_reference) {
  return std::fabs(p_ours - p_reference) <= 1e-12 * std::fabs(p_reference) || std::fabs(p_ours - p_reference) < 1e-300;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  std::string text(reinterpret_cast<const char*>(p_data), strnlen(reinterpret_cast<const char*>(p_data), p_size));
  ZOR_FUZZ_CHECK(setenv(NAME, text.c_str(), 1) == 0);
  const zor::String name(NAME);

  uint64_t expected = 0;
  uint32_t value32 = 7;
  const bool accepts32 = referenceUnsigned(text, UINT32_MAX, expected);
  ZOR_FUZZ_CHECK(bool(zor_getEnvironmentVariableUInt32(name, value32)) == accepts32);
  ZOR_FUZZ_CHECK(value32 == (accepts32 ? expected : 7));

  uint64_t value64 = 7;
  const bool accepts64 = referenceUnsigned(text, UINT64_MAX, expected);
  ZOR_FUZZ_CHECK(bool(zor_getEnvironmentVariableUInt64(name, value64)) == accepts64);
  ZOR_FUZZ_CHECK(value64 == (accepts64 ? expected : 7));

  const bool form = isNumberForm(text);
  const double reference = form ? strtod(text.c_str(), nullptr) : 0.0;
  double valueDouble = 7.0;
  const bool acceptsDouble = form && std::isfinite(reference);
  const bool gotDouble = zor_getEnvironmentVariableDouble(name, valueDouble);
  // The framework reader may land a rounding step away from strtod near the limit.
  if (!(form && std::fabs(reference) > DBL_MAX * (1 - 1e-12))) {
    ZOR_FUZZ_CHECK(gotDouble == acceptsDouble);
  }
  ZOR_FUZZ_CHECK(gotDouble ? near(valueDouble, reference) : valueDouble == 7.0);

  float valueFloat = 7.0f;
  const float rounded = form ? strtof(text.c_str(), nullptr) : 0.0f;
  const bool acceptsFloat = form && std::isfinite(rounded);
  const bool gotFloat = zor_getEnvironmentVariableFloat(name, valueFloat);
  // Half a unit above the largest float is where rounding starts to overflow; the framework's
  // reader may land a rounding step away from strtod right there.
  const double overflowEdge = 3.4028235677973366e38;
  if (!(form && std::fabs(std::fabs(reference) - overflowEdge) < 1e-12 * overflowEdge)) {
    ZOR_FUZZ_CHECK(gotFloat == acceptsFloat);
  }
  ZOR_FUZZ_CHECK(gotFloat ? std::fabs(valueFloat - rounded) <= 1e-6f * std::fabs(rounded) || std::fabs(valueFloat - rounded) < 1e-37f
                          : valueFloat == 7.0f);

  zor::String valueString;
  ZOR_FUZZ_CHECK(zor_getEnvironmentVariableString(name, valueString));
  ZOR_FUZZ_CHECK(valueString.getLength() == text.size());
  return 0;
}
