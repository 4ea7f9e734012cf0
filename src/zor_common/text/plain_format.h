// The fast path of printf-style formatting: the conversions whose text std::to_chars and plain
// copies reproduce byte for byte (integers, texts, characters, with the "-" and "0" flags and a
// width), written without the C library. Everything else (floating point, precisions, "*", the
// other flags, wide texts, "%n", "%p") is left to the library, which the caller runs instead.
#pragma once

#include <cstdarg>
#include <cstddef>

// Formats into p_buffer (p_capacity bytes, at least 1) and returns the length without the NUL;
// -1 when the format holds a conversion left to the library, a null "%s" text (whose
// placeholder the library owns), a "%c" of 0, or the text and its NUL do not fit. So a text it
// writes holds no NUL of its own. After -1 the buffer holds
// anything. The arguments are read through a copy of p_arguments, which the caller can still use.
int zor_formatPlainConversions(char* p_buffer, size_t p_capacity, const char* p_format, va_list p_arguments)
    __attribute__((format(printf, 3, 0)));
