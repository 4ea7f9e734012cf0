/*
 * Decides which texts are numbers, and of what type. While a token is read, zor_isNumberInProgress
 * says whether the text so far may still become a number; once it has ended, zor_classifyNumber
 * gives it its head. Both try the caller's literal types in list order and then the built-in
 * syntax. The first test is the looser one, since "1e" has to pass on the way to "1e5", so a text
 * may be read as a number and then fit no syntax; it becomes an integer literal.
 */
#include "zor_core/parsing/number_syntax.h"

#include <cstring>

namespace zor {

namespace {

bool_t isDecimalDigit(char p_character) { return p_character >= '0' && p_character <= '9'; }

bool_t isHexadecimalDigit(char p_character) {
  return isDecimalDigit(p_character) || (p_character >= 'a' && p_character <= 'f') ||
         (p_character >= 'A' && p_character <= 'F');
}

bool_t isBinaryDigit(char p_character) { return p_character == '0' || p_character == '1'; }

bool_t isOctalDigit(char p_character) { return p_character >= '0' && p_character <= '7'; }

bool_t isExponentLetter(char p_character) { return p_character == 'e' || p_character == 'E'; }

bool_t equals(const String& p_text, const char* p_literal) {
  const size_t length = strlen(p_literal);
  return p_text.getLength() == length && memcmp(p_text.getData(), p_literal, length) == 0;
}

// An empty part begins every text. The length test comes first so that memcmp stays within the
// text; endsWith relies on the same order to keep its start from falling before p_text.
bool_t beginsWith(const char* p_text, size_t p_length, const String& p_part) {
  return p_part.getLength() <= p_length && memcmp(p_text, p_part.getData(), p_part.getLength()) == 0;
}

bool_t endsWith(const char* p_text, size_t p_length, const String& p_part) {
  return p_part.getLength() <= p_length &&
         memcmp(p_text + p_length - p_part.getLength(), p_part.getData(), p_part.getLength()) == 0;
}

// A number syntax of the caller's, as opposed to a delimited literal.
bool_t takesPartInNumbers(const LiteralTypeDescriptor& p_type) {
  return (p_type.m_type == TokenTypeEnum::ZOR_TOKEN_TYPE_INTEGER_LITERAL ||
          p_type.m_type == TokenTypeEnum::ZOR_TOKEN_TYPE_FLOATING_LITERAL) &&
         p_type.m_beginCharacter == 0 && p_type.m_endCharacter == 0;
}

// A body that may still be incomplete: an exponent letter or its sign may end it.
bool_t isValidBody(const LiteralTypeDescriptor& p_type, const char* p_body, size_t p_length) {
  if (!p_type.m_isFloatingPoint) {
    // The digit set follows from the prefixes, compared exactly and with case, not from the
    // descriptor's radix field. An integer type with other prefixes, or with none, takes decimal
    // digits.
    bool_t (*isDigit)(char) = &isDecimalDigit;
    if (equals(p_type.m_prefix, "0x") || equals(p_type.m_alternativePrefix, "0X")) {
      isDigit = &isHexadecimalDigit;
    } else if (equals(p_type.m_prefix, "0b") || equals(p_type.m_alternativePrefix, "0B")) {
      isDigit = &isBinaryDigit;
    } else if (equals(p_type.m_prefix, "0") && p_type.m_alternativePrefix.getLength() == 0) {
      isDigit = &isOctalDigit;
    }
    for (size_t i = 0; i < p_length; ++i) {
      if (!isDigit(p_body[i])) return FALSE;
    }
    // An empty body passes too; matchesLiteralType keeps such a text out by its own length test.
    return TRUE;
  }
  bool_t digitSeen = FALSE;
  bool_t fullStopSeen = FALSE;
  bool_t exponentSeen = FALSE;
  for (size_t i = 0; i < p_length; ++i) {
    const char character = p_body[i];
    if (isDecimalDigit(character)) {
      digitSeen = TRUE;
    } else if (character == '.') {
      // The exponent takes no full stop: "1.5e2" passes, "1e2.5" fails at its second part.
      if (fullStopSeen || exponentSeen) return FALSE;
      fullStopSeen = TRUE;
    } else if (isExponentLetter(character)) {
      if (exponentSeen || !digitSeen) return FALSE;
      exponentSeen = TRUE;
    } else if (character == '+' || character == '-') {
      // A sign counts only directly after the exponent letter, so "1e+5" passes and "1+5" does
      // not.
      if (i == 0 || !isExponentLetter(p_body[i - 1])) return FALSE;
    } else {
      return FALSE;
    }
  }
  return TRUE;
}

// A complete floating body also needs a digit, a full stop or an exponent, and a digit after its
// exponent letter.
bool_t isCompleteFloatingBody(const char* p_body, size_t p_length) {
  // Run this only on a body isValidBody has accepted: it skips unknown characters and does not
  // check the order of the parts.
  bool_t digitSeen = FALSE;
  bool_t fullStopOrExponent = FALSE;
  bool_t exponentSeen = FALSE;
  bool_t digitAfterExponent = FALSE;
  for (size_t i = 0; i < p_length; ++i) {
    if (isDecimalDigit(p_body[i])) {
      digitSeen = TRUE;
      // Digits of the mantissa store FALSE here and those after the exponent letter TRUE, so "1e"
      // ends without a digit after its exponent and "1e5" with one.
      digitAfterExponent = exponentSeen;
    } else if (p_body[i] == '.') {
      fullStopOrExponent = TRUE;
    } else if (isExponentLetter(p_body[i])) {
      fullStopOrExponent = TRUE;
      exponentSeen = TRUE;
    }
  }
  return digitSeen && fullStopOrExponent && (!exponentSeen || digitAfterExponent);
}

// The body of a candidate against one suffix: a suffix being written may be cut short.
bool_t acceptsBodyWithSuffix(const LiteralTypeDescriptor& p_type, const char* p_body, size_t p_length,
                             const String& p_suffix) {
  if (p_suffix.getLength() == 0) {
    return isValidBody(p_type, p_body, p_length);
  }
  // k is how many characters of the suffix are already written, from none to all that fit. With
  // the suffix "ul" and decimal digits, "12u" fails at k = 0 because "u" is no digit, then passes
  // at k = 1 with the body "12".
  const size_t longest = p_suffix.getLength() < p_length ? p_suffix.getLength() : p_length;
  for (size_t k = 0; k <= longest; ++k) {
    if (memcmp(p_body + p_length - k, p_suffix.getData(), k) == 0 && isValidBody(p_type, p_body, p_length - k)) {
      return TRUE;
    }
  }
  return FALSE;
}

bool_t acceptsCandidate(const LiteralTypeDescriptor& p_type, const char* p_text, size_t p_length) {
  const String* prefixes[2] = {&p_type.m_prefix, &p_type.m_alternativePrefix};
  for (const String* prefix : prefixes) {
    const char* body = p_text;
    size_t bodyLength = p_length;
    // Text no longer than the prefix needs only to match its start: for "0x" both "0" and "0x"
    // pass, while "1" moves on to the other prefix.
    if (prefix->getLength() >= p_length && prefix->getLength() != 0) {
      // A prefix still being written.
      if (memcmp(prefix->getData(), p_text, p_length) == 0) return TRUE;
      continue;
    }
    if (prefix->getLength() != 0) {
      if (!beginsWith(p_text, p_length, *prefix)) continue;
      body += prefix->getLength();
      bodyLength -= prefix->getLength();
    }
    if (acceptsBodyWithSuffix(p_type, body, bodyLength, p_type.m_suffix) ||
        acceptsBodyWithSuffix(p_type, body, bodyLength, p_type.m_alternativeSuffix)) {
      return TRUE;
    }
  }
  return FALSE;
}

// The whole text as one number of this literal type.
bool_t matchesLiteralType(const LiteralTypeDescriptor& p_type, const char* p_text, size_t p_length) {
  const bool_t noPrefix = p_type.m_prefix.getLength() == 0 && p_type.m_alternativePrefix.getLength() == 0;
  const bool_t noSuffix = p_type.m_suffix.getLength() == 0 && p_type.m_alternativeSuffix.getLength() == 0;
  const String* prefixes[2] = {&p_type.m_prefix, &p_type.m_alternativePrefix};
  const String* suffixes[2] = {&p_type.m_suffix, &p_type.m_alternativeSuffix};
  for (int p = 0; p < (noPrefix ? 1 : 2); ++p) {
    const size_t prefixLength = noPrefix ? 0 : prefixes[p]->getLength();
    // Once either prefix is set, the text must begin with one that is not empty; the suffixes
    // follow the same rule. With both empty the loop runs a single time with length 0.
    if (!noPrefix && (prefixLength == 0 || !beginsWith(p_text, p_length, *prefixes[p]))) continue;
    for (int s = 0; s < (noSuffix ? 1 : 2); ++s) {
      const size_t suffixLength = noSuffix ? 0 : suffixes[s]->getLength();
      if (!noSuffix && (suffixLength == 0 || !endsWith(p_text, p_length, *suffixes[s]))) continue;
      // Leaves at least one byte of body and keeps the subtraction below from wrapping: "0xu" with
      // prefix "0x" and suffix "u" has 2 + 1 >= 3 and is skipped.
      if (prefixLength + suffixLength >= p_length) continue;
      const char* body = p_text + prefixLength;
      const size_t bodyLength = p_length - prefixLength - suffixLength;
      if (!isValidBody(p_type, body, bodyLength)) continue;
      if (p_type.m_isFloatingPoint && !isCompleteFloatingBody(body, bodyLength)) continue;
      return TRUE;
    }
  }
  return FALSE;
}

// The mantissa's digits and full stop from p_at; returns where they end.
size_t skipMantissa(const char* p_text, size_t p_length, size_t p_at, size_t& p_digits, bool_t& p_fullStop) {
  // For "12.5e3" this returns 4 with three digits counted. A lone "." returns 1 with no digits, so
  // a caller that needs a digit has to test p_digits.
  p_digits = 0;
  p_fullStop = FALSE;
  while (p_at < p_length && isDecimalDigit(p_text[p_at])) {
    ++p_at;
    ++p_digits;
  }
  if (p_at < p_length && p_text[p_at] == '.') {
    p_fullStop = TRUE;
    ++p_at;
    while (p_at < p_length && isDecimalDigit(p_text[p_at])) {
      ++p_at;
      ++p_digits;
    }
  }
  return p_at;
}

// Reads mantissa, exponent and one suffix letter in turn and must end exactly at p_length:
// "1.5e-3f" stops at 3, 6 and 7. p_head is written only after that, so a refused text leaves it
// untouched for classifyInteger.
bool_t classifyFloating(const char* p_text, size_t p_length, TokenHead& p_head) {
  size_t digits = 0;
  bool_t fullStop = FALSE;
  size_t at = skipMantissa(p_text, p_length, 0, digits, fullStop);
  if (digits == 0) return FALSE;
  bool_t exponent = FALSE;
  if (at < p_length && isExponentLetter(p_text[at])) {
    size_t next = at + 1;
    if (next < p_length && (p_text[next] == '+' || p_text[next] == '-')) ++next;
    const size_t exponentDigits = next;
    while (next < p_length && isDecimalDigit(p_text[next])) ++next;
    if (next == exponentDigits) return FALSE;
    exponent = TRUE;
    at = next;
  }
  // Digits alone are left to classifyInteger. This also refuses "10f", whose suffix needs a full
  // stop or an exponent before it.
  if (!fullStop && !exponent) return FALSE;
  uint32_t floatingType = 2;
  uint8_t longCount = 0;
  if (at < p_length) {
    const char letter = p_text[at];
    if (letter == 'f' || letter == 'F') {
      floatingType = 1;
    } else if (letter == 'l' || letter == 'L') {
      floatingType = 3;
      longCount = 1;
    } else {
      return FALSE;
    }
    ++at;
  }
  if (at != p_length) return FALSE;
  p_head.clearHead();
  p_head.m_type = TokenTypeEnum::ZOR_TOKEN_TYPE_FLOATING_LITERAL;
  p_head.m_radix = 1;
  p_head.m_floatingType = floatingType;
  p_head.m_longCount = longCount;
  return TRUE;
}

// At most one "u" and at most one group of one or two "l", in any order and either case.
bool_t readIntegerSuffix(const char* p_text, size_t p_length, size_t p_at, uint8_t& p_unsigned, uint8_t& p_longCount) {
  p_unsigned = 0;
  p_longCount = 0;
  bool_t longGroupSeen = FALSE;
  while (p_at < p_length) {
    const char letter = p_text[p_at];
    if (letter == 'u' || letter == 'U') {
      if (p_unsigned) return FALSE;
      p_unsigned = 1;
      ++p_at;
    } else if (letter == 'l' || letter == 'L') {
      // The letters of a group must stand together: "ull" and "llu" pass, "lul" is refused at its
      // second group. An empty suffix passes with both results 0.
      if (longGroupSeen) return FALSE;
      longGroupSeen = TRUE;
      while (p_at < p_length && (p_text[p_at] == 'l' || p_text[p_at] == 'L')) {
        if (++p_longCount > 2) return FALSE;
        ++p_at;
      }
    } else {
      return FALSE;
    }
  }
  return TRUE;
}

bool_t classifyInteger(const char* p_text, size_t p_length, TokenHead& p_head) {
  size_t at = 0;
  uint32_t radix = 0;
  // Requiring a digit after the prefix sends a bare "0x" to the decimal branch, which reads "0"
  // and then fails on "x" as a suffix. The length test also keeps p_text[2] in bounds.
  if (p_length >= 3 && p_text[0] == '0' && (p_text[1] == 'x' || p_text[1] == 'X') && isHexadecimalDigit(p_text[2])) {
    radix = 2;
    at = 2;
    while (at < p_length && isHexadecimalDigit(p_text[at])) ++at;
  } else if (p_length >= 3 && p_text[0] == '0' && (p_text[1] == 'b' || p_text[1] == 'B') &&
             isBinaryDigit(p_text[2])) {
    radix = 4;
    at = 2;
    while (at < p_length && isBinaryDigit(p_text[at])) ++at;
  } else {
    bool_t hasEightOrNine = FALSE;
    while (at < p_length && isDecimalDigit(p_text[at])) {
      hasEightOrNine = hasEightOrNine || p_text[at] == '8' || p_text[at] == '9';
      ++at;
    }
    if (at == 0) return FALSE;
    // "017" gets 3, but a lone "0" has only one digit and "089" contains an 8 or 9, so both get 1.
    radix = (p_text[0] == '0' && at >= 2 && !hasEightOrNine) ? 3 : 1;
  }
  uint8_t isUnsigned = 0;
  uint8_t longCount = 0;
  if (!readIntegerSuffix(p_text, p_length, at, isUnsigned, longCount)) return FALSE;
  p_head.clearHead();
  p_head.m_type = TokenTypeEnum::ZOR_TOKEN_TYPE_INTEGER_LITERAL;
  p_head.m_radix = radix;
  // The count of "l" picks 1, 3 or 5 and an unsigned suffix adds one: "7" gives 1, "7ul" 4 and
  // "7ull" 6.
  p_head.m_integerType = (longCount == 0 ? 1 : longCount == 1 ? 3 : 5) + isUnsigned;
  p_head.m_isUnsigned = isUnsigned;
  p_head.m_longCount = longCount;
  return TRUE;
}

// "0x", "0X", "0b", "0B", or a mantissa (its digits may be missing) that ends in its exponent
// letter or the sign after it.
bool_t isBuiltInPrefixInProgress(const char* p_text, size_t p_length) {
  // Exactly two characters, since from the third on classifyInteger decides.
  if (p_length == 2 && p_text[0] == '0' &&
      (p_text[1] == 'x' || p_text[1] == 'X' || p_text[1] == 'b' || p_text[1] == 'B')) {
    return TRUE;
  }
  size_t digits = 0;
  bool_t fullStop = FALSE;
  size_t at = skipMantissa(p_text, p_length, 0, digits, fullStop);
  if (at >= p_length || !isExponentLetter(p_text[at])) return FALSE;
  ++at;
  if (at < p_length && (p_text[at] == '+' || p_text[at] == '-')) ++at;
  return at == p_length;
}

}  // namespace

// With p_inProgress set, TRUE may come back with p_head unwritten, as for "1e"; without it, TRUE
// means p_head is filled. Digits with at most one full stop must stay acceptable here, because the
// scan takes a further digit after such text without asking.
bool_t zor_classifyBuiltInNumber(const char* p_text, size_t p_length, bool_t p_inProgress, TokenHead& p_head) {
  if (p_length == 0) return FALSE;
  if (classifyFloating(p_text, p_length, p_head) || classifyInteger(p_text, p_length, p_head)) return TRUE;
  return p_inProgress && isBuiltInPrefixInProgress(p_text, p_length);
}

// The scan passes the text including the character it is looking at, and FALSE ends the number
// before that character: with no caller types, "12+" is refused and the token is "12".
bool_t zor_isNumberInProgress(const List<LiteralTypeDescriptor>& p_literalTypes, const char* p_text, size_t p_length) {
  for (List<LiteralTypeDescriptor>::const_iterator it = p_literalTypes.beginConst(); it != p_literalTypes.endConst();
       ++it) {
    if (takesPartInNumbers(*it) && acceptsCandidate(*it, p_text, p_length)) return TRUE;
  }
  TokenHead ignored;
  return zor_classifyBuiltInNumber(p_text, p_length, TRUE, ignored);
}

TokenHead zor_classifyNumber(const List<LiteralTypeDescriptor>& p_literalTypes, const char* p_text, size_t p_length) {
  for (List<LiteralTypeDescriptor>::const_iterator it = p_literalTypes.beginConst(); it != p_literalTypes.endConst();
       ++it) {
    if (takesPartInNumbers(*it) && matchesLiteralType(*it, p_text, p_length)) {
      // The first matching type wins, and its own head is the result, so radix and type come from
      // the descriptor and not from the text.
      return static_cast<const TokenHead&>(*it);
    }
  }
  TokenHead head;
  if (!zor_classifyBuiltInNumber(p_text, p_length, FALSE, head)) {
    // The scan always needs a head for text it has already taken, such as a lone "." or an
    // unfinished "1e", so there is no failure to report.
    head.clearHead();
    head.m_type = TokenTypeEnum::ZOR_TOKEN_TYPE_INTEGER_LITERAL;
  }
  return head;
}

}  // namespace zor
