// Bytes viewed through WrappedString: the view compares like a String holding the same bytes
// (length first, then bytes), and its conversions read the characters of the reference walk over
// the viewed bytes (up to a NUL), agreeing with the strict reference decoder on well-formed text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>

#include "fuzz_check.h"
#include "fuzz_text.h"
#include "zor_common/containers/array.h"
#include "zor_common/memory/heap.h"
#include "zor_common/text/wrapped_string.h"

namespace {

int sign(int32_t p_value) { return (p_value > 0) - (p_value < 0); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  FuzzedDataProvider provider(p_data, p_size);
  const std::string first = provider.ConsumeRandomLengthString(256);
  const std::string second = provider.ConsumeRemainingBytesAsString();
  zor::WrappedString a;
  a.bindData(first.data(), first.size());
  zor::WrappedString b;
  b.bindData(second.data(), second.size());

  const int expected = sign(zor_memcmp(first.data(), first.size(), second.data(), second.size()));
  ZOR_FUZZ_CHECK((a == b) == (expected == 0));
  ZOR_FUZZ_CHECK((a < b) == (expected < 0));
  ZOR_FUZZ_CHECK((a >= b) == (expected >= 0));
  const zor::String firstText = toString(first);
  const zor::String secondText = toString(second);
  ZOR_FUZZ_CHECK((firstText == secondText) == (a == b));
  ZOR_FUZZ_CHECK((firstText < secondText) == (a < b));

  zor::Array<zor::char32> codePoints;
  ZOR_FUZZ_CHECK(a.convertToUnicode32(codePoints) != nullptr);
  zor::Array<zor::char16> units;
  ZOR_FUZZ_CHECK(a.convertToUnicode16(units) != nullptr);
  ZOR_FUZZ_CHECK(codePoints.getSize() >= 1 && codePoints.getData()[codePoints.getSize() - 1] == 0);
  ZOR_FUZZ_CHECK(units.getSize() >= codePoints.getSize() && units.getData()[units.getSize() - 1] == 0);
  const std::vector<char32_t> walked = decodeLenientUTF8(first);
  ZOR_FUZZ_CHECK(codePoints.getSize() == walked.size() + 1);
  for (size_t i = 0; i < walked.size(); ++i) {
    ZOR_FUZZ_CHECK(static_cast<char32_t>(codePoints.getData()[i]) == walked[i]);
  }
  const std::vector<char16_t> walkedUnits = encodeLenientUTF16(walked);
  ZOR_FUZZ_CHECK(units.getSize() == walkedUnits.size() + 1);
  for (size_t i = 0; i < walkedUnits.size(); ++i) {
    ZOR_FUZZ_CHECK(static_cast<char16_t>(units.getData()[i]) == walkedUnits[i]);
  }
  std::vector<char32_t> expectedPoints;
  if (first.find('\0') == std::string::npos && decodeStrictUTF8(first, expectedPoints)) {
    ZOR_FUZZ_CHECK(codePoints.getSize() == expectedPoints.size() + 1);
    for (size_t i = 0; i < expectedPoints.size(); ++i) {
      ZOR_FUZZ_CHECK(static_cast<char32_t>(codePoints.getData()[i]) == expectedPoints[i]);
    }
  }
  // A NUL-free view compares equal to its own text as a C string.
  if (first.find('\0') == std::string::npos) {
    ZOR_FUZZ_CHECK(a == first.c_str());
    ZOR_FUZZ_CHECK(!(a < first.c_str()) && !(a > first.c_str()));
  }
  return 0;
}
