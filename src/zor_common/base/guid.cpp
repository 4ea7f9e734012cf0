#include "zor_common/base/guid.h"

namespace {

int hexValue(char p_c) {
  if (p_c >= '0' && p_c <= '9') return p_c - '0';
  if (p_c >= 'a' && p_c <= 'f') return p_c - 'a' + 10;
  if (p_c >= 'A' && p_c <= 'F') return p_c - 'A' + 10;
  return -1;
}

// The white space that formatted input skips in the C locale; fixed here so that the process
// locale cannot change how identifiers are read.
bool isSpace(char p_c) {
  return p_c == ' ' || p_c == '\t' || p_c == '\n' || p_c == '\v' || p_c == '\f' || p_c == '\r';
}

}  // namespace

void GUID_t::fromString(const char* p_text) {
  if (p_text == nullptr) {
    memset(m_bytes, 0, sizeof(m_bytes));
    return;
  }
  // Every test below fails on the terminating zero, so the walk never passes the text's end.
  const char* p = p_text;
  for (int i = 0; i < 16; ++i) {
    // Groups of 4, 2, 2, 2 and 6 bytes: a "-" stands before bytes 4, 6, 8 and 10, with no white
    // space skipped in front of it.
    if (i == 4 || i == 6 || i == 8 || i == 10) {
      if (*p != '-') {
        return;
      }
      ++p;
    }
    while (isSpace(*p)) {
      ++p;
    }
    int value = hexValue(*p);
    if (value < 0) {
      return;
    }
    ++p;
    int low = hexValue(*p);
    if (low >= 0) {
      value = value * 16 + low;
      ++p;
    }
    m_bytes[i] = static_cast<uint8_t>(value);
  }
}
