#include "zor_core/stream/stream_text.h"

#include <cstdint>
#include <cstring>

#include "zor_common/text/utf8_character.h"

namespace zor {

namespace {

// Line reading asks for twice as many characters each round, up to this many, so a line of any
// length costs a bounded buffer per round.
constexpr uint64_t MAX_LINE_CHUNK = 65536;

}  // namespace

uint32_t zor_getStreamCharacterLength(const unsigned char* p_bytes, uint64_t p_available) {
  // The framework's walk already takes a byte that starts no complete character as one byte.
  const size_t available = p_available < SIZE_MAX ? static_cast<size_t>(p_available) : SIZE_MAX;
  return zor_readUTF8Character(reinterpret_cast<const char*>(p_bytes), available).m_byteCount;
}

uint64_t zor_measureStreamCharacters(const unsigned char* p_bytes, uint64_t p_available, uint64_t p_count) {
  uint64_t offset = 0;
  for (uint64_t taken = 0; offset < p_available && (p_count == 0 || taken < p_count); ++taken) {
    offset += zor_getStreamCharacterLength(p_bytes + offset, p_available - offset);
  }
  return offset;
}

bool_t zor_readStreamLine(IInputStream* p_stream, String& p_line) {
  bool_t appended = FALSE;
  uint64_t chunk = 1;
  String buffer;
  for (;;) {
    buffer = "";
    if (!p_stream->readString(buffer, chunk) || buffer.getLength() == 0) {
      return appended;
    }
    const char* data = buffer.getData();
    const size_t length = buffer.getLength();
    // A newline byte never stands inside a character as readString walks them, so the first
    // 0x0A byte ends the line.
    const char* newline = static_cast<const char*>(memchr(data, '\n', length));
    if (newline != nullptr) {
      const size_t lineBytes = static_cast<size_t>(newline - data) + 1;
      p_line.pushBackUTF8SubString(data, lineBytes);
      if (lineBytes < length) {
        // The bytes past the line were read from this stream just now, so stepping back over them
        // stays inside what the stream holds.
        (void)p_stream->seek(-static_cast<int64_t>(length - lineBytes), 1);
      }
      return TRUE;
    }
    p_line.pushBackUTF8SubString(data, length);
    appended = TRUE;
    if (chunk < MAX_LINE_CHUNK) {
      chunk *= 2;
    }
  }
}

bool_t zor_resolveStreamSeek(uint64_t p_position, uint64_t p_size, int64_t p_distance, int p_origin,
                             uint64_t& p_target) {
  uint64_t base = 0;
  if (p_origin == 0) {
    base = 0;
  } else if (p_origin == 1) {
    base = p_position;
  } else if (p_origin == 2) {
    base = p_size;
  } else {
    p_target = p_position > p_size ? p_size : p_position;
    return TRUE;
  }
  if (p_distance < 0) {
    // The magnitude of the most negative distance still fits an unsigned 64-bit value.
    const uint64_t back = static_cast<uint64_t>(-(p_distance + 1)) + 1;
    if (back > base) {
      return FALSE;
    }
    p_target = base - back;
  } else {
    const uint64_t forward = static_cast<uint64_t>(p_distance);
    p_target = forward > p_size || base > p_size - forward ? p_size : base + forward;
  }
  if (p_target > p_size) {
    p_target = p_size;
  }
  return TRUE;
}

}  // namespace zor
