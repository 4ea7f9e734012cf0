// GUID text from files and peers: parsing agrees with a reference reader of the documented form
// (bytes read until the first misfit are stored, the others keep their values), and the text of
// any GUID parses back to it.
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "zor_common/base/guid.h"
#include "zor_common/text/string.h"

namespace {

int hexValue(char p_c) {
  if (p_c >= '0' && p_c <= '9') return p_c - '0';
  if (p_c >= 'a' && p_c <= 'f') return p_c - 'a' + 10;
  if (p_c >= 'A' && p_c <= 'F') return p_c - 'A' + 10;
  return -1;
}

// Follows the groups of the text form over a std::string: white space before each byte, one or
// two digits a byte, an exact "-" before bytes 4, 6, 8 and 10.
void referenceParse(const std::string& p_text, uint8_t* p_bytes) {
  size_t at = 0;
  auto peek = [&]() { return at < p_text.size() ? p_text[at] : '\0'; };
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) {
      if (peek() != '-') return;
      ++at;
    }
    while (peek() != '\0' && strchr(" \t\n\v\f\r", peek()) != nullptr) ++at;
    int value = hexValue(peek());
    if (value < 0) return;
    ++at;
    if (hexValue(peek()) >= 0) {
      value = value * 16 + hexValue(peek());
      ++at;
    }
    p_bytes[i] = static_cast<uint8_t>(value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  // The text ends at its first NUL, as every caller hands it over.
  const std::string text(reinterpret_cast<const char*>(p_data), strnlen(reinterpret_cast<const char*>(p_data), p_size));
  zor::GUID_t parsed;
  memset(parsed.m_bytes, 0xA5, sizeof(parsed.m_bytes));
  uint8_t expected[16];
  memset(expected, 0xA5, sizeof(expected));
  parsed.fromString(text.c_str());
  referenceParse(text, expected);
  ZOR_FUZZ_CHECK(memcmp(parsed.m_bytes, expected, 16) == 0);

  if (p_size >= 16) {
    zor::GUID_t original;
    memcpy(original.m_bytes, p_data, 16);
    const zor::String written = zor::String::newFromGUID(original);
    ZOR_FUZZ_CHECK(written.getLength() == 36);
    zor::GUID_t back;
    memset(back.m_bytes, 0, sizeof(back.m_bytes));
    back.fromString(written.getData());
    ZOR_FUZZ_CHECK(back == original);
  }
  return 0;
}
