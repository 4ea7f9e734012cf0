// Base64 of a string's bytes (RFC 4648, section 4: the standard alphabet, "=" padding, no line
// breaks): the stored form of every string and name of the binary object formats.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"

namespace zor {

class String;

}  // namespace zor

// Writes the base64 text of p_srcSize bytes and a NUL into p_dst; the text's length, or -1 (nothing
// written) for a null pointer or a p_dstSize without room for the text and its NUL.
int zor_encodeBase64(char* p_dst, size_t p_dstSize, const void* p_src, size_t p_srcSize);
// The same into a block of exactly that size from zor_malloc, which the caller frees with zor_free;
// null on failure.
char* zor_encodeBase64Alloc(const void* p_src, size_t p_srcSize);
// Decodes the NUL-terminated p_text into p_dst under the strict rules below and writes a NUL after
// the bytes; their number, or -1 when the text does not decode or p_dst has no room for the bytes
// and the NUL (checked before anything is written).
int zor_decodeBase64(char* p_dst, size_t p_dstSize, const char* p_text);
// The same into a block of exactly the decoded size and a NUL from zor_malloc; null for a null
// text or one that does not decode.
char* zor_decodeBase64Alloc(const char* p_text);

// Replaces p_dst by the base64 text of p_src's bytes (without its terminating NUL).
void zor_encodeStringBase64(const zor::String& p_src, zor::String& p_dst);
// Replaces p_dst by the bytes that p_src's text decodes to, every byte kept (a decoded 0 byte
// included). Decoding is strict: a text whose length is not a multiple of four, or that holds a
// character outside the alphabet (a space, a line break, a byte above 0x7F, "=" before the final
// padding) fails. A run of more than two "=" at the end decodes as its first two; bits below the
// last decoded byte are ignored. False leaves p_dst unchanged, also when it is p_src itself.
[[nodiscard]] zor::bool_t zor_decodeStringBase64(const zor::String& p_src, zor::String& p_dst);
// The same for the p_length characters at p_text, which need no NUL after them.
[[nodiscard]] zor::bool_t zor_decodeBase64Text(const char* p_text, size_t p_length, zor::String& p_dst);
