#include "zor_common/text/string_cursor.h"

#include "zor_common/text/string.h"

namespace zor {

const char* StringCursor::getLineStart() const {
  const char* start = m_current;
  while (start != m_begin && start[-1] != '\n') {
    start--;
  }
  return start;
}

void StringCursor::getLine(String& p_out) const {
  if (m_current == nullptr) {
    p_out.clear();
    return;
  }
  const char* start = getLineStart();
  // The cursor's own byte counts too: a cursor on a line break belongs to the line it ends.
  const char* end = m_current;
  while (end < m_end && *end != '\n') {
    end++;
  }
  p_out.assignUTF8SubString(start, static_cast<size_t>(end - start));
}

void StringCursor::getUnderlinedToken(const StringCursor& p_tokenCursor, const String& p_token, String& p_out) const {
  p_out.clear();
  if (m_current == nullptr || p_tokenCursor.m_current == nullptr || m_current >= p_tokenCursor.m_current) {
    return;
  }
  // Blanks per byte, not per character: a multi-byte character before the token shifts the caret.
  for (const char* byte = getLineStart(); byte < p_tokenCursor.m_current; byte++) {
    p_out.pushBackAsciiCharacter(' ');
  }
  p_out.pushBackAsciiCharacter('^');
  for (size_t index = 1; index < p_token.getLength(); index++) {
    p_out.pushBackAsciiCharacter('~');
  }
}

}  // namespace zor
