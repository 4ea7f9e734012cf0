#include "zor_common/shape2d/svg_path_data.h"

#include "zor_common/base/log.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_conversion.h"

namespace zor {

namespace {

// The numbers of one group of each letter, by its upper-case form; -1 for no command.
int getGroupSize(char p_upper) {
  switch (p_upper) {
    case 'M':
    case 'L':
    case 'T':
      return 2;
    case 'H':
    case 'V':
      return 1;
    case 'C':
      return 6;
    case 'S':
    case 'Q':
      return 4;
    case 'A':
      return 7;
    case 'Z':
      return 0;
    default:
      return -1;
  }
}

bool isSeparator(char p_character) {
  return p_character == ' ' || p_character == '\t' || p_character == '\n' || p_character == '\r' ||
         p_character == '\f' || p_character == ',';
}

bool isDigit(char p_character) { return p_character >= '0' && p_character <= '9'; }

class Scanner {
 public:
  Scanner(const char* p_text, size_t p_length) : m_text(p_text), m_length(p_length) {}

  void skipSeparators() {
    while (m_position < m_length && isSeparator(m_text[m_position])) {
      ++m_position;
    }
  }
  bool atEnd() const { return m_position >= m_length; }
  char peek() const { return m_text[m_position]; }
  size_t getPosition() const { return m_position; }
  void advance() { ++m_position; }

  // The number at the position: sign, digits with at most one '.', at least one digit, and an
  // exponent only when digits follow it. FALSE, with the position unchanged, when none starts here.
  bool readNumber(double& p_value) {
    size_t end = m_position;
    if (end < m_length && (m_text[end] == '+' || m_text[end] == '-')) {
      ++end;
    }
    size_t digits = 0;
    while (end < m_length && isDigit(m_text[end])) {
      ++end;
      ++digits;
    }
    if (end < m_length && m_text[end] == '.') {
      ++end;
      while (end < m_length && isDigit(m_text[end])) {
        ++end;
        ++digits;
      }
    }
    if (digits == 0) {
      return false;
    }
    if (end < m_length && (m_text[end] == 'e' || m_text[end] == 'E')) {
      size_t exponent = end + 1;
      if (exponent < m_length && (m_text[exponent] == '+' || m_text[exponent] == '-')) {
        ++exponent;
      }
      if (exponent < m_length && isDigit(m_text[exponent])) {
        while (exponent < m_length && isDigit(m_text[exponent])) {
          ++exponent;
        }
        end = exponent;
      }
    }
    p_value = convert(m_text + m_position, end - m_position);
    m_position = end;
    return true;
  }

  // An arc flag: exactly the one character 0 or 1, whatever follows it, so "01.8" is two flags
  // and the number .8. FALSE, with the position unchanged, for anything else.
  bool readFlag(double& p_value) {
    const char character = m_text[m_position];
    if (character != '0' && character != '1') {
      return false;
    }
    p_value = character == '1' ? 1.0 : 0.0;
    ++m_position;
    return true;
  }

 private:
  // The text's own converter, on a terminated copy: the scanned bytes are no terminated text.
  static double convert(const char* p_start, size_t p_count) {
    char buffer[64];
    if (p_count < sizeof(buffer)) {
      for (size_t i = 0; i < p_count; ++i) {
        buffer[i] = p_start[i];
      }
      buffer[p_count] = '\0';
      return zor_convertStringToDouble(buffer);
    }
    const String copy(p_start, p_count);
    return zor_convertStringToDouble(copy.getData());
  }

  const char* m_text;
  size_t m_length;
  size_t m_position = 0;
};

void warnNoRule(char p_byte, size_t p_offset) {
  ZOR_LOG_WARN("SVG path data has no rule for byte 0x%02X at offset %llu. Return FALSE",
               static_cast<unsigned int>(static_cast<unsigned char>(p_byte)),
               static_cast<unsigned long long>(p_offset));
}

}  // namespace

bool_t zor_scanSVGPathData(const char* p_text, size_t p_length, SvgPathSink& p_sink) {
  Scanner scanner(p_text, p_length);
  scanner.skipSeparators();
  while (!scanner.atEnd()) {
    // A command position takes only a letter.
    const char letter = scanner.peek();
    const char upper = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
    const int size = getGroupSize(upper);
    if (size < 0) {
      warnNoRule(letter, scanner.getPosition());
      return FALSE;
    }
    scanner.advance();
    SvgPathGroup group = {};
    group.m_command = upper;
    group.m_relative = letter != upper ? TRUE : FALSE;
    group.m_firstOfCommand = TRUE;
    if (size == 0) {
      p_sink.appendGroup(group);
      scanner.skipSeparators();
      continue;
    }
    // Groups of the same letter follow one another until something else than a number comes.
    for (;;) {
      scanner.skipSeparators();
      // An arc's flags need no separator, so an arc that stops short most likely had its numbers
      // read other than its writer meant: it is reported, never dropped without a word.
      const bool arcBegun = upper == 'A' && group.m_count != 0;
      if (scanner.atEnd()) {
        if (arcBegun) {
          ZOR_LOG_WARN("SVG path data ends inside an arc at offset %llu. Return FALSE",
                       static_cast<unsigned long long>(scanner.getPosition()));
          return FALSE;
        }
        return TRUE;
      }
      const bool flag = upper == 'A' && (group.m_count == 3 || group.m_count == 4);
      double value = 0;
      if (!(flag ? scanner.readFlag(value) : scanner.readNumber(value))) {
        if (arcBegun) {
          warnNoRule(scanner.peek(), scanner.getPosition());
          return FALSE;
        }
        // The group so far is dropped; the byte is taken as the next command position.
        break;
      }
      group.m_numbers[group.m_count++] = value;
      if (group.m_count == size) {
        p_sink.appendGroup(group);
        group.m_count = 0;
        group.m_firstOfCommand = FALSE;
      }
    }
  }
  return TRUE;
}

}  // namespace zor
