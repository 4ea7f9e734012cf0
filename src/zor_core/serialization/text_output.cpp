/*
 * Appends text to an output array, with every overload passing through one byte-range push that
 * adds no terminating NUL, and searches a value for its line breaks.
 */
#include "zor_core/serialization/text_output.h"

#include <cstring>

namespace zor {

void zor_writeTextBytes(Array<unsigned char>* p_out, const char* p_text, size_t p_length) {
  p_out->pushBackRange(reinterpret_cast<const unsigned char*>(p_text), p_length);
}

void zor_writeText(Array<unsigned char>* p_out, const char* p_text) {
  zor_writeTextBytes(p_out, p_text, strlen(p_text));
}

void zor_writeTextString(Array<unsigned char>* p_out, const String& p_text) {
  zor_writeTextBytes(p_out, p_text.getData(), p_text.getLength());
}

const char* zor_findNextLineBreak(const char* p_from, const char* p_end) {
  const size_t left = static_cast<size_t>(p_end - p_from);
  const void* lineFeed = memchr(p_from, '\n', left);
  // A line feed wins over an earlier carriage return: "a\rb\nc" gives offset 3, not 1.
  if (lineFeed != nullptr) {
    return static_cast<const char*>(lineFeed);
  }
  return static_cast<const char*>(memchr(p_from, '\r', left));
}

}  // namespace zor
