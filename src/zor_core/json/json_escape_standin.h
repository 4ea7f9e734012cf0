// The JSON string escape the writer needs, kept private to the JSON writer until the shared text
// escaping functions are available to it: backspace, tab, line feed, form feed, carriage return,
// double quote and backslash become a backslash and "b", "t", "n", "f", "r", a double quote or a
// backslash; every other byte is copied.
#pragma once

#include <cstddef>

#include "zor_common/text/string.h"

inline void zor_escapeJsonText(const zor::String& p_src, zor::String& p_dst) {
  const zor::String source(p_src);
  p_dst.clear();
  const char* text = source.getData();
  const size_t length = source.getLength();
  size_t runStart = 0;
  for (size_t i = 0; i < length; ++i) {
    const char* escape = nullptr;
    switch (text[i]) {
      case '\b': escape = "\\b"; break;
      case '\t': escape = "\\t"; break;
      case '\n': escape = "\\n"; break;
      case '\f': escape = "\\f"; break;
      case '\r': escape = "\\r"; break;
      case '"': escape = "\\\""; break;
      case '\\': escape = "\\\\"; break;
      default: break;
    }
    if (escape != nullptr) {
      p_dst.pushBackUTF8SubString(text + runStart, i - runStart);
      p_dst.pushBackUTF8SubString(escape, 2);
      runStart = i + 1;
    }
  }
  p_dst.pushBackUTF8SubString(text + runStart, length - runStart);
}
