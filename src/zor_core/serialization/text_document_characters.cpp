#include "zor_core/serialization/text_document_characters.h"

#include <cstdint>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/text/utf8_character.h"

namespace zor {

namespace {

bool_t isAllowedControl(unsigned char p_byte) { return p_byte == '\t' || p_byte == '\n' || p_byte == '\r'; }

// The first byte from p_at on that is below 0x20 or not ASCII, or p_end. Documents are mostly
// ASCII text: eight bytes are looked at a step, and a word without such a byte is passed whole.
const char* skipPrintableAscii(const char* p_at, const char* p_end) {
  constexpr uint64_t HIGHS = 0x8080808080808080ull;
  constexpr uint64_t BELOW_SPACE = 0x2020202020202020ull;
  while (p_end - p_at >= 8) {
    uint64_t word;
    memcpy(&word, p_at, sizeof(word));
    // The high bit of a byte of (word - 0x20...) with the byte's own high bit clear is set for a
    // byte below 0x20; a borrow into the byte above can only flag a byte that is checked again.
    if (((word - BELOW_SPACE) & ~word & HIGHS) != 0 || (word & HIGHS) != 0) {
      break;
    }
    p_at += 8;
  }
  while (p_at < p_end && static_cast<unsigned char>(*p_at) >= 0x20 && static_cast<unsigned char>(*p_at) < 0x80) {
    ++p_at;
  }
  return p_at;
}

}  // namespace

bool_t zor_checkTextDocumentCharacters(const char* p_data, size_t p_size, const char* p_function) {
  if (p_data == nullptr) {
    return TRUE;
  }
  const char* const end = p_data + p_size;
  for (const char* at = skipPrintableAscii(p_data, end); at < end; at = skipPrintableAscii(at, end)) {
    const unsigned char byte = static_cast<unsigned char>(*at);
    const size_t offset = static_cast<size_t>(at - p_data);
    if (byte < 0x20) {
      if (!isAllowedControl(byte)) {
        zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                     "Control character 0x%02X at byte %zu is not allowed in a document. Unable to read it", byte,
                     offset);
        return FALSE;
      }
      ++at;
      continue;
    }
    const size_t available = static_cast<size_t>(end - at);
    const size_t width = zor_getUTF8StepWidth(at, available);
    // A sequence the end cut short is no character either: the file lost its last bytes.
    if (width == 0 || width < zor_getUTF8LeadByteCount(byte)) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                   "Not a valid utf-8 character at byte %zu (0x%02X). Unable to read the document", offset, byte);
      return FALSE;
    }
    at += width;
  }
  return TRUE;
}

}  // namespace zor
