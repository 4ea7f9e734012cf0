// Base64 of a string's bytes (RFC 4648, section 4: the standard alphabet, "=" padding, no line
// breaks): the stored form of every string and name of the binary object formats.
#pragma once

#include "zor_common/base/types.h"

namespace zor {

class String;

}  // namespace zor

// Replaces p_dst by the base64 text of p_src's bytes (without its terminating NUL).
void zor_encodeStringBase64(const zor::String& p_src, zor::String& p_dst);
// Replaces p_dst by the bytes that p_src's text decodes to, every byte kept (a decoded 0 byte
// included). Decoding is strict: a text whose length is not a multiple of four, or that holds a
// character outside the alphabet (a space, a line break, a byte above 0x7F, "=" before the final
// padding) fails. A run of more than two "=" at the end decodes as its first two; bits below the
// last decoded byte are ignored. False leaves p_dst unchanged, also when it is p_src itself.
zor::bool_t zor_decodeStringBase64(const zor::String& p_src, zor::String& p_dst);
