// The small text parsers of the reflection layer over any text: csv pieces, bracket contents,
// index ranges and "*" patterns, each checked against a plain reference on std::string.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_text.h"
#include "zor_common/base/pair.h"
#include "zor_common/containers/list.h"

namespace {

// Whole-text match where each "*" stands for any run of bytes.
bool globMatch(const std::string& p_text, const std::string& p_pattern) {
  std::vector<bool> row(p_text.size() + 1, false);
  row[0] = true;
  for (char symbol : p_pattern) {
    std::vector<bool> next(p_text.size() + 1, false);
    for (size_t i = 0; i <= p_text.size(); ++i) {
      if (symbol == '*') {
        next[i] = row[i] || (i > 0 && next[i - 1]);
      } else {
        next[i] = i > 0 && row[i - 1] && p_text[i - 1] == symbol;
      }
    }
    row.swap(next);
  }
  return row[p_text.size()];
}

void checkCsv(const std::string& p_text, char p_separator) {
  zor::List<zor::String> pieces;
  toString(p_text).parseCsvString(p_separator, pieces);
  std::vector<std::string> expected;
  if (p_text.find(p_separator) == std::string::npos) {
    expected.push_back(p_text);
  } else {
    size_t start = 0;
    for (size_t i = 0; i < p_text.size(); ++i) {
      if (p_text[i] != p_separator) continue;
      if (i > start) expected.push_back(p_text.substr(start, i - start));
      start = i + 1;
      if (start < p_text.size() && p_text[start] == ' ') {
        ++start;
        ++i;
      }
    }
    if (start < p_text.size()) expected.push_back(p_text.substr(start));
  }
  ZOR_FUZZ_CHECK(pieces.getSize() == expected.size());
  size_t index = 0;
  for (auto it = pieces.begin(); it != pieces.end(); ++it, ++index) {
    ZOR_FUZZ_CHECK(bytesOf(*it) == expected[index]);
  }
}

// The model of a decimal number of 32 bits: digits only, at least one, leading zeros aside at
// most ten digits and no more than 4294967295.
bool decimal(const std::string& p_text, unsigned int& p_value) {
  if (p_text.empty() || p_text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  const std::string digits = p_text.substr(std::min(p_text.find_first_not_of('0'), p_text.size() - 1));
  if (digits.size() > 10) {
    return false;
  }
  const unsigned long long value = std::stoull(digits);
  if (value > 0xFFFFFFFFull) {
    return false;
  }
  p_value = static_cast<unsigned int>(value);
  return true;
}

void checkBrackets(const std::string& p_text, char p_open, char p_close) {
  const zor::String text = toString(p_text);
  zor::String before;
  const zor::String contents = text.parseBracketsString(p_open, p_close, &before);
  if (contents.getLength() == 0) return;
  // before, the opening bracket, the contents and the closing bracket start the text.
  const std::string rebuilt = bytesOf(before) + p_open + bytesOf(contents) + p_close;
  ZOR_FUZZ_CHECK(p_text.compare(0, rebuilt.size(), rebuilt) == 0);
  ZOR_FUZZ_CHECK(bytesOf(before).find(p_open) == std::string::npos);
  // The digits after blanks and tabs, as a number of 32 bits or 0.
  const std::string inside = bytesOf(contents);
  const size_t first = std::min(inside.find_first_not_of(" \t"), inside.size());
  const size_t last = std::min(inside.find_first_not_of("0123456789", first), inside.size());
  unsigned int value = 0;
  if (!decimal(inside.substr(first, last - first), value)) {
    value = 0;
  }
  ZOR_FUZZ_CHECK(text.parseBracketsUInt32(p_open, p_close) == value);
}

void checkRange(const std::string& p_text) {
  const zor::Pair<unsigned int, unsigned int> range = toString(p_text).parseRangeUInt32();
  // An end: empty for open, else digits only, refused above 32 bits.
  auto end = [](const std::string& p_part, unsigned int& p_value) {
    if (p_part.empty()) {
      p_value = 0xFFFFFFFEu;
      return true;
    }
    return decimal(p_part, p_value);
  };
  unsigned int first = 0;
  unsigned int last = 0;
  const size_t dots = p_text.find("..");
  bool valid = false;
  if (dots == std::string::npos) {
    valid = !p_text.empty() && end(p_text, first);
    last = first;
  } else {
    valid = end(p_text.substr(0, dots), first) && end(p_text.substr(dots + 2), last);
  }
  if (!valid) {
    first = 1;
    last = 0;
  }
  ZOR_FUZZ_CHECK(range.m_first == first && range.m_second == last);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  FuzzedDataProvider provider(p_data, p_size);
  const char separator = static_cast<char>(provider.ConsumeIntegralInRange<int>(1, 255));
  static const char* const PAIRS[] = {"()", "[]", "{}", "<>", "||"};
  const char* pair = PAIRS[provider.ConsumeIntegralInRange<int>(0, 4)];
  const std::string pattern = withoutNul(provider.ConsumeRandomLengthString(32));
  const std::string text = withoutNul(provider.ConsumeRemainingBytesAsString());

  checkCsv(text, separator);
  checkBrackets(text, pair[0], pair[1]);
  checkRange(text);
  ZOR_FUZZ_CHECK(bool(toString(text).compareTruncatedString(toString(pattern))) == globMatch(text, pattern));
  return 0;
}
