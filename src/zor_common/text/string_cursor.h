// A position inside a text being parsed, with its line and column, and the two lines of a parser
// error excerpt built from it: the source line that holds the position, and a line that marks a
// token on it with a caret and tildes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

class String;

class StringCursor {
 public:
  StringCursor() : m_line(0), m_column(0), m_begin(nullptr), m_end(nullptr), m_current(nullptr) {}
  StringCursor(size_t p_line, size_t p_column, const char* p_begin, const char* p_end, const char* p_current)
      : m_line(p_line), m_column(p_column), m_begin(p_begin), m_end(p_end), m_current(p_current) {}

  // Unsets the position; the bounds of the text stay, so the cursor still knows its text.
  void clear() {
    m_line = 0;
    m_column = 0;
    m_current = nullptr;
  }

  // The text of the line that holds the cursor, without its line break; empty for an unset cursor.
  void getLine(String& p_out) const;
  // One blank per byte from this cursor's line start up to the token's position, a caret, and a
  // tilde for every byte of the token after its first. Empty unless this cursor lies before the
  // token's position.
  void getUnderlinedToken(const StringCursor& p_tokenCursor, const String& p_token, String& p_out) const;

  // Line of m_current counted from 0.
  uint64_t m_line;
  // Column of m_current in its line counted from 0; kept for the lexer, which advances it.
  uint64_t m_column;
  const char* m_begin;
  // One past the last byte of the text: no scan goes beyond it.
  const char* m_end;
  // Null for an unset cursor.
  const char* m_current;

 private:
  const char* getLineStart() const;
};

}  // namespace zor
