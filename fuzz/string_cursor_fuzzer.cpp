// Parser error excerpts from StringCursor over any text: the line holds the cursor's byte, never
// a line break or a byte outside the text, and the underline puts its caret under the token.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "fuzz_check.h"
#include "fuzz_text.h"
#include "zor_common/text/string_cursor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  FuzzedDataProvider provider(p_data, p_size);
  // Being 16 bits wide, both offsets reach only the first 65536 bytes of the text.
  const size_t cursorAt = provider.ConsumeIntegral<uint16_t>();
  const size_t tokenAt = provider.ConsumeIntegral<uint16_t>();
  const std::string token = provider.ConsumeRandomLengthString(16);
  const std::string bytes = provider.ConsumeRemainingBytesAsString();
  if (bytes.empty()) return 0;
  const char* begin = bytes.data();
  const char* end = begin + bytes.size();
  // The remainder keeps the offset inside the text and needs the empty case gone: 7 in 5 bytes
  // gives 2.
  const size_t at = cursorAt % bytes.size();
  const size_t tokenPosition = tokenAt % bytes.size();

  zor::StringCursor cursor(0, 0, begin, end, begin + at);
  zor::String line;
  cursor.getLine(line);
  // A cursor on a line break belongs to the line it ends: in "ab\ncd" at 2 the expected line is
  // "ab".
  size_t lineStart = at;
  while (lineStart > 0 && bytes[lineStart - 1] != '\n') --lineStart;
  size_t lineEnd = bytes.find('\n', at);
  if (lineEnd == std::string::npos) lineEnd = bytes.size();
  ZOR_FUZZ_CHECK(std::string(line.getData() == nullptr ? "" : line.getData(), line.getLength()) ==
                 bytes.substr(lineStart, lineEnd - lineStart));

  zor::StringCursor tokenCursor(0, 0, begin, end, begin + tokenPosition);
  zor::String underline;
  cursor.getUnderlinedToken(tokenCursor, toString(token), underline);
  if (at >= tokenPosition) {
    ZOR_FUZZ_CHECK(underline.getLength() == 0);
  } else {
    // Blanks count from the cursor's line start even when the token is on a later line: start 0,
    // token at 4 and three token bytes give 4 + 1 + 2 = 7.
    const size_t blanks = tokenPosition - lineStart;
    // An empty token still gets its caret; the test stops size() - 1 from wrapping.
    const size_t tildes = token.size() > 1 ? token.size() - 1 : 0;
    ZOR_FUZZ_CHECK(underline.getLength() == blanks + 1 + tildes);
    ZOR_FUZZ_CHECK(underline.getData()[blanks] == '^');
  }

  zor::StringCursor unset(0, 0, begin, end, nullptr);
  // Reusing line shows that a null position clears earlier text.
  unset.getLine(line);
  ZOR_FUZZ_CHECK(line.getLength() == 0);
  return 0;
}
