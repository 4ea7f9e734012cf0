// The text conventions every stream shares: how UTF-8 characters are walked when text is read,
// how a line is read on top of a stream's own readString and seek, and how the base positions of
// a seek are resolved. Reading text always advances: a byte that starts no complete character is
// taken as a character of one byte, so neither a stray byte nor data that ends inside a
// character can stop a reader.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/stream/i_input_stream.h"
#include "zor_common/text/string.h"

namespace zor {

// The bytes of the character at p_bytes[0], of p_available (at least 1) bytes: the length its
// lead byte announces when every continuation byte follows within p_available, else 1.
uint32_t zor_getStreamCharacterLength(const unsigned char* p_bytes, uint64_t p_available);

// The bytes of the first p_count characters (every character when p_count is 0) among
// p_available bytes.
uint64_t zor_measureStreamCharacters(const unsigned char* p_bytes, uint64_t p_available, uint64_t p_count);

// Appends the stream's next line to p_line, its newline included, through the stream's own
// readString and seek, and leaves the stream right after the newline. True whenever something
// was appended, so a last line without a newline is delivered too.
[[nodiscard]] bool_t zor_readStreamLine(IInputStream* p_stream, String& p_line);

// The position a seek asks for: p_distance from the start (origin 0), from p_position (1) or
// from p_size (2); any other origin keeps p_position. False when it falls before the start.
// A position past p_size becomes p_size.
[[nodiscard]] bool_t zor_resolveStreamSeek(uint64_t p_position, uint64_t p_size, int64_t p_distance, int p_origin,
                                           uint64_t& p_target);

// A read count of 0 asks for everything that remains, at most this many bytes.
constexpr uint64_t ZOR_STREAM_READ_ALL = 4294967295u;

}  // namespace zor
