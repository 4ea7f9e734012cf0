// Number texts: the locale-free reader agrees with strtod on the part of the text its grammar
// covers (exponent clamped to 308), and a written number reads back within its precision.
#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "zor_common/text/text_conversion.h"

namespace {

bool isDigit(char p_c) { return p_c >= '0' && p_c <= '9'; }

// The prefix the documented grammar covers, rewritten for strtod: blanks dropped, exponent
// clamped, and nothing strtod would read further (hexadecimal, inf, nan).
std::string grammarPrefix(const char* p_text) {
  const char* c = p_text;
  while (*c == ' ' || *c == '\t') ++c;
  std::string out;
  if (*c == '+' || *c == '-') out += *c++;
  bool digits = false;
  while (isDigit(*c)) {
    out += *c++;
    digits = true;
  }
  if (*c == '.') {
    out += *c++;
    while (isDigit(*c)) {
      out += *c++;
      digits = true;
    }
  }
  if (!digits) return "0";
  if ((*c == 'e' || *c == 'E') && (isDigit(c[1]) || ((c[1] == '+' || c[1] == '-') && isDigit(c[2])))) {
    ++c;
    out += 'e';
    if (*c == '+' || *c == '-') out += *c++;
    unsigned exponent = 0;
    while (isDigit(*c)) {
      exponent = exponent * 10 + static_cast<unsigned>(*c++ - '0');
      if (exponent > 308) exponent = 308;
    }
    out += std::to_string(exponent);
  }
  return out;
}

bool close(double p_ours, double p_reference) {
  if (std::isinf(p_reference) || std::isinf(p_ours)) {
    // Overflow: both must end at or beyond the largest double with the same sign.
    return std::signbit(p_ours) == std::signbit(p_reference) && std::fabs(p_ours) >= DBL_MAX * (1 - 1e-12) &&
           std::fabs(p_reference) >= DBL_MAX * (1 - 1e-12);
  }
  const double difference = std::fabs(p_ours - p_reference);
  return difference <= 1e-12 * std::fmax(std::fabs(p_ours), std::fabs(p_reference)) || difference < 1e-300;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  FuzzedDataProvider provider(p_data, p_size);
  const double value = provider.ConsumeFloatingPoint<double>();
  const unsigned precision = provider.ConsumeIntegralInRange<unsigned>(0, 12);
  const std::string text = provider.ConsumeRemainingBytesAsString();

  const double ours = zor_convertStringToDouble(text.c_str());
  const double reference = strtod(grammarPrefix(text.c_str()).c_str(), nullptr);
  ZOR_FUZZ_CHECK(close(ours, reference));

  if (std::isfinite(value)) {
    char buffer[64];
    memset(buffer, 'x', sizeof(buffer));
    zor_convertDoubleToCharacters(buffer, sizeof(buffer), value, precision);
    const size_t length = strnlen(buffer, sizeof(buffer));
    ZOR_FUZZ_CHECK(length < 23);
    char* end = nullptr;
    const double back = strtod(buffer, &end);
    ZOR_FUZZ_CHECK(end == buffer + length);
    const unsigned decimals = precision > 9 ? 9 : precision;
    if (std::fabs(value) <= 2147483647.0) {
      ZOR_FUZZ_CHECK(std::fabs(back - value) <= 0.5 * std::pow(10.0, -static_cast<double>(decimals)) + 1e-9);
    } else {
      ZOR_FUZZ_CHECK(std::fabs(back - value) <= 1e-6 * std::fabs(value));
    }
    // A buffer too small for the text still ends with a NUL inside it.
    char small[5];
    memset(small, 'x', sizeof(small));
    zor_convertDoubleToCharacters(small, sizeof(small), value, precision);
    ZOR_FUZZ_CHECK(memchr(small, 0, sizeof(small)) != nullptr);
  }
  return 0;
}
