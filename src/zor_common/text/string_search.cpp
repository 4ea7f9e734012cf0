// Byte and text search, replacement, splitting, bracket contents, ranges and "*" patterns: the
// pieces that the framework's small parsers are built on. All positions are byte offsets.
#include <cstdint>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/base/pair.h"
#include "zor_common/text/string.h"

namespace zor {

namespace {

// Marks an open end of a range ("..5" or "3..").
const unsigned int OPEN_RANGE_END = 0xFFFFFFFEu;

bool isOpeningBracket(char p_byte) { return p_byte == '(' || p_byte == '[' || p_byte == '{'; }
bool isClosingBracket(char p_byte) { return p_byte == ')' || p_byte == ']' || p_byte == '}'; }

// The range that holds no index, for a bound that is no decimal number of 32 bits.
const Pair<unsigned int, unsigned int> EMPTY_RANGE(1u, 0u);

// The decimal number of the p_length bytes at p_text: digits only, at least one, at most
// 0xFFFFFFFF. Anything else is refused (false, p_value left alone): no sign, and nothing wraps.
bool parseDecimal(const char* p_text, size_t p_length, unsigned int& p_value) {
  if (p_length == 0) {
    return false;
  }
  uint64_t value = 0;
  for (size_t i = 0; i < p_length; ++i) {
    if (p_text[i] < '0' || p_text[i] > '9') {
      return false;
    }
    value = value * 10 + static_cast<uint64_t>(p_text[i] - '0');
    if (value > 0xFFFFFFFFull) {
      return false;
    }
  }
  p_value = static_cast<unsigned int>(value);
  return true;
}

// One end of a range: empty for open, else the whole text a decimal number.
bool parseRangeEnd(const String& p_text, unsigned int& p_end) {
  if (p_text.getLength() == 0) {
    p_end = OPEN_RANGE_END;
    return true;
  }
  return parseDecimal(p_text.getData(), p_text.getLength(), p_end);
}

// Locates the first outermost pair of p_open/p_close; the contents are [p_start, p_end).
bool findBracketPair(const String& p_text, char p_open, char p_close, size_t& p_start, size_t& p_end) {
  const char* data = p_text.getData();
  const size_t length = p_text.getLength();
  size_t depth = 0;
  for (size_t i = 0; i < length && data[i] != 0; ++i) {
    // The opening bracket is tested first, so a pair of equal bytes always opens.
    if (data[i] == p_open) {
      if (depth == 0) {
        p_start = i + 1;
      }
      ++depth;
    } else if (data[i] == p_close && depth > 0) {
      if (depth == 1) {
        p_end = i;
        return true;
      }
      --depth;
    }
  }
  return false;
}

}  // namespace

bool_t String::searchCharacter(char p_character, bool_t p_fromEnd, bool_t p_skipBrackets, size_t& p_position) const {
  const size_t length = getLength();
  const char* data = getData();
  if (length == 0 || data == nullptr) {
    return FALSE;
  }
  // One scan serves both directions. Forward it ends at the first NUL; from the end it examines
  // the first byte too, so a separator at offset 0 is found. Walking back, closing brackets
  // enter a bracketed part and opening ones leave it.
  const size_t count = p_fromEnd ? length : strnlen(data, length);
  size_t depth = 0;
  for (size_t step = 0; step < count; ++step) {
    const size_t i = p_fromEnd ? length - 1 - step : step;
    const char byte = data[i];
    if (p_skipBrackets) {
      if (p_fromEnd ? isClosingBracket(byte) : isOpeningBracket(byte)) {
        ++depth;
        continue;
      }
      if ((p_fromEnd ? isOpeningBracket(byte) : isClosingBracket(byte)) && depth > 0) {
        --depth;
        if (byte == p_character && depth == 0) {
          p_position = i;
          return TRUE;
        }
        continue;
      }
    }
    if (byte == p_character && depth == 0) {
      p_position = i;
      return TRUE;
    }
  }
  return FALSE;
}

bool_t String::replaceCharacter(char p_character, char p_replacement, bool_t p_fromEnd, bool_t p_skipBrackets) {
  char* searchData = getMutableData();
  ZOR_ASSERT(searchData != NULL);
  size_t position = 0;
  if (!searchCharacter(p_character, p_fromEnd, p_skipBrackets, position)) {
    return FALSE;
  }
  searchData[position] = p_replacement;
  return TRUE;
}

bool_t String::searchString(const String& p_text, bool_t p_fromEnd, size_t& p_position) const {
  const size_t length = getLength();
  const size_t patternLength = p_text.getLength();
  if (length < patternLength) {
    return FALSE;
  }
  const char* data = getData();
  const char* pattern = p_text.getData();
  if (!p_fromEnd) {
    // Both texts end at their first NUL for the scan, yet a pattern holding a NUL must occur
    // whole: a match whose separator does not fit, or whose bytes after the NUL differ, is none.
    for (const char* found = strstr(data, pattern); found != nullptr; found = strstr(found + 1, pattern)) {
      const size_t position = static_cast<size_t>(found - data);
      if (patternLength > length - position) {
        return FALSE;
      }
      if (memcmp(found, pattern, patternLength) == 0) {
        p_position = position;
        return TRUE;
      }
      if (*found == 0) {
        return FALSE;
      }
    }
    return FALSE;
  }
  if (patternLength == 0) {
    p_position = length;
    return TRUE;
  }
  for (size_t start = length - patternLength;; --start) {
    if (memcmp(data + start, pattern, patternLength) == 0) {
      p_position = start;
      return TRUE;
    }
    if (start == 0) {
      return FALSE;
    }
  }
}

bool_t String::replaceString(const String& p_text, const String& p_replacement, bool_t p_fromEnd) {
  String left;
  String right;
  if (!getSeparatedStrings(p_text, &left, &right, p_fromEnd)) {
    return FALSE;
  }
  // Built aside first: the replacement may be this String itself.
  String result(left);
  result += p_replacement;
  result += right;
  *this = result;
  return TRUE;
}

bool_t String::getSeparatedStrings(char p_character, String* p_left, String* p_right, bool_t p_fromEnd,
                                   bool_t p_skipBrackets) const {
  size_t position = 0;
  if (!searchCharacter(p_character, p_fromEnd, p_skipBrackets, position)) {
    return FALSE;
  }
  // Both parts are taken before either output is written: an output may be this String.
  String left = newFromBytes(getData(), position);
  String right = newFromBytes(getData() + position + 1, getLength() - position - 1);
  if (p_left != nullptr) {
    *p_left = left;
  }
  if (p_right != nullptr) {
    *p_right = right;
  }
  return TRUE;
}

bool_t String::getSeparatedStrings(const String& p_separator, String* p_left, String* p_right, bool_t p_fromEnd) const {
  size_t position = 0;
  if (!searchString(p_separator, p_fromEnd, position)) {
    return FALSE;
  }
  const size_t rightStart = position + p_separator.getLength();
  String left = newFromBytes(getData(), position);
  String right = newFromBytes(getData() + rightStart, getLength() - rightStart);
  if (p_left != nullptr) {
    *p_left = left;
  }
  if (p_right != nullptr) {
    *p_right = right;
  }
  return TRUE;
}

String String::getSeparatedStringLeft(char p_character, String* p_right, bool_t p_fromEnd,
                                      bool_t p_skipBrackets) const {
  String left;
  getSeparatedStrings(p_character, &left, p_right, p_fromEnd, p_skipBrackets);
  return left;
}

String String::getSeparatedStringRight(char p_character, String* p_left, bool_t p_fromEnd,
                                       bool_t p_skipBrackets) const {
  String right;
  getSeparatedStrings(p_character, p_left, &right, p_fromEnd, p_skipBrackets);
  return right;
}

void String::getLeftAndRight(size_t p_index, String* p_left, String* p_right, bool_t p_fromEnd) const {
  size_t position = getCharacterPositionInBytes(p_index, p_fromEnd);
  if (position > getLength()) {
    position = getLength();
  }
  String left = newFromBytes(getData(), position);
  String right = newFromBytes(getData() + position, getLength() - position);
  if (p_left != nullptr) {
    *p_left = left;
  }
  if (p_right != nullptr) {
    *p_right = right;
  }
}

String String::parseBracketsString(char p_open, char p_close, String* p_before) const {
  size_t start = 0;
  size_t end = 0;
  if (!findBracketPair(*this, p_open, p_close, start, end) || end == start) {
    return String();
  }
  String contents = newFromBytes(getData() + start, end - start);
  if (p_before != nullptr) {
    *p_before = newFromBytes(getData(), start - 1);
  }
  return contents;
}

unsigned int String::parseBracketsUInt32(char p_open, char p_close) const {
  size_t start = 0;
  size_t end = 0;
  if (!findBracketPair(*this, p_open, p_close, start, end)) {
    return 0;
  }
  // The digits after any blanks and tabs, up to the first other byte or the closing bracket.
  const char* data = getData();
  size_t first = start;
  while (first < end && (data[first] == ' ' || data[first] == '\t')) {
    ++first;
  }
  size_t last = first;
  while (last < end && data[last] >= '0' && data[last] <= '9') {
    ++last;
  }
  unsigned int value = 0;
  return parseDecimal(data + first, last - first, value) ? value : 0;
}

Pair<unsigned int, unsigned int> String::parseRangeUInt32() const {
  String left;
  String right;
  Pair<unsigned int, unsigned int> range(0u, 0u);
  if (!getSeparatedStrings(String(".."), &left, &right, FALSE)) {
    if (!parseRangeEnd(*this, range.m_first) || getLength() == 0) {
      return EMPTY_RANGE;
    }
    range.m_second = range.m_first;
    return range;
  }
  if (!parseRangeEnd(left, range.m_first) || !parseRangeEnd(right, range.m_second)) {
    return EMPTY_RANGE;
  }
  return range;
}

String String::parseBracketsStringAndIndexRange(const String& p_name, char p_open, char p_close,
                                                Pair<unsigned int, unsigned int>* p_range) const {
  String before;
  String contents = parseBracketsString(p_open, p_close, &before);
  if (contents.getLength() == 0 || before != p_name) {
    return String();
  }
  String key;
  String rangeText;
  if (contents.getSeparatedStrings(',', &key, &rangeText, FALSE, FALSE)) {
    if (rangeText.getLength() != 0 && p_range != nullptr) {
      *p_range = rangeText.parseRangeUInt32();
    }
    return key;
  }
  if (p_range != nullptr) {
    *p_range = Pair<unsigned int, unsigned int>(OPEN_RANGE_END, OPEN_RANGE_END);
  }
  return contents;
}

bool_t String::compareTruncatedString(const String& p_pattern) const {
  if (*this == p_pattern) {
    return TRUE;
  }
  String piece;
  String pattern;
  if (!p_pattern.getSeparatedStrings('*', &piece, &pattern, FALSE, FALSE)) {
    return FALSE;
  }
  String remaining;
  if (piece.getLength() != 0) {
    const bool startsWithPiece =
        getLength() >= piece.getLength() && memcmp(getData(), piece.getData(), piece.getLength()) == 0;
    if (!startsWithPiece) {
      return FALSE;
    }
    if (pattern.getLength() == 0) {
      return TRUE;
    }
    remaining = newFromBytes(getData() + piece.getLength(), getLength() - piece.getLength());
  } else {
    if (pattern.getLength() == 0) {
      return TRUE;
    }
    remaining = *this;
  }
  String after;
  while (pattern.getSeparatedStrings('*', &piece, &after, FALSE, FALSE)) {
    size_t position = 0;
    if (!remaining.searchString(piece, FALSE, position)) {
      return FALSE;
    }
    const size_t next = position + piece.getLength();
    remaining = newFromBytes(remaining.getData() + next, remaining.getLength() - next);
    if (after.getLength() == 0) {
      return TRUE;
    }
    pattern = after;
  }
  size_t position = 0;
  return remaining.searchString(pattern, TRUE, position) && position + pattern.getLength() == remaining.getLength()
             ? TRUE
             : FALSE;
}

void String::getStringPathRoot(const String& p_path, String& p_root, String& p_rest) {
  String root;
  String rest;
  if (!p_path.getSeparatedStrings('.', &root, &rest, FALSE, FALSE)) {
    root = p_path;
  }
  p_root = root;
  p_rest = rest;
}

}  // namespace zor
