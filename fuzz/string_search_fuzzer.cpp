// Searching, replacing and splitting Strings: results agree with std::string's find and rfind,
// the parts of a split put back together give the text, and a separator that holds a NUL never
// makes a part reach outside the text.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>

#include "fuzz_check.h"
#include "fuzz_text.h"

namespace {

void checkCharacterSplit(const std::string& p_text, char p_character, bool p_fromEnd) {
  const zor::String text = toString(p_text);
  const size_t expected = p_fromEnd ? p_text.rfind(p_character) : p_text.find(p_character);
  size_t position = 0;
  const bool found = text.searchCharacter(p_character, p_fromEnd, FALSE, position);
  ZOR_FUZZ_CHECK(found == (expected != std::string::npos));
  if (!found) return;
  ZOR_FUZZ_CHECK(position == expected);
  zor::String left;
  zor::String right;
  ZOR_FUZZ_CHECK(text.getSeparatedStrings(p_character, &left, &right, p_fromEnd, FALSE));
  ZOR_FUZZ_CHECK(bytesOf(left) == p_text.substr(0, expected) && bytesOf(right) == p_text.substr(expected + 1));

  // With brackets skipped the hit is outside every bracket pair, and the text is split there.
  if (text.searchCharacter(p_character, p_fromEnd, TRUE, position)) {
    ZOR_FUZZ_CHECK(position < p_text.size() && p_text[position] == p_character);
  }
}

void checkStringSplit(const std::string& p_text, const std::string& p_separator, bool p_fromEnd) {
  const zor::String text = toString(p_text);
  const zor::String separator = toString(p_separator);
  const size_t expected = p_fromEnd ? p_text.rfind(p_separator) : p_text.find(p_separator);
  size_t position = 0;
  const bool found = text.searchString(separator, p_fromEnd, position);
  ZOR_FUZZ_CHECK(found == (expected != std::string::npos));
  if (!found) return;
  ZOR_FUZZ_CHECK(position == expected);
  zor::String left;
  zor::String right;
  ZOR_FUZZ_CHECK(text.getSeparatedStrings(separator, &left, &right, p_fromEnd));
  ZOR_FUZZ_CHECK(bytesOf(left) + p_separator + bytesOf(right) == p_text);

  const zor::String replacement = toString(p_separator + "#");
  zor::String replaced = text;
  ZOR_FUZZ_CHECK(replaced.replaceString(separator, replacement, p_fromEnd));
  std::string reference = p_text;
  reference.replace(expected, p_separator.size(), p_separator + "#");
  ZOR_FUZZ_CHECK(bytesOf(replaced) == reference);
}

// A separator with a NUL is matched at most by its part before the NUL; whatever is found, the
// parts stay within the text.
void checkNulSeparator(const std::string& p_text, const std::string& p_separator, bool p_fromEnd) {
  const zor::String text = toString(p_text);
  const zor::String separator = toString(p_separator);
  zor::String left;
  zor::String right;
  if (text.getSeparatedStrings(separator, &left, &right, p_fromEnd)) {
    ZOR_FUZZ_CHECK(left.getLength() + separator.getLength() + right.getLength() <= text.getLength());
  }
  zor::String replaced = text;
  replaced.replaceString(separator, toString("#"), p_fromEnd);
  ZOR_FUZZ_CHECK(replaced.getLength() <= text.getLength() + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  FuzzedDataProvider provider(p_data, p_size);
  const bool fromEnd = provider.ConsumeBool();
  const char character = static_cast<char>(provider.ConsumeIntegralInRange<int>(1, 255));
  const std::string rawSeparator = provider.ConsumeRandomLengthString(8);
  const std::string rawText = provider.ConsumeRemainingBytesAsString();

  const std::string text = withoutNul(rawText);
  const std::string separator = withoutNul(rawSeparator);
  checkCharacterSplit(text, character, fromEnd);
  if (!separator.empty()) {
    checkStringSplit(text, separator, fromEnd);
  }
  if (!rawSeparator.empty()) {
    checkNulSeparator(text, rawSeparator, fromEnd);
  }
  return 0;
}
