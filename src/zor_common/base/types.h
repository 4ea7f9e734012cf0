// Fundamental value types of the framework: the truth value that interfaces return and the
// character unit types of text conversions.
#pragma once

#include <cstddef>
#include <cstdint>

// Unsigned 8-bit truth value; interfaces return it instead of bool so its size is fixed across
// the program and its plug-ins. It is declared at global scope because the function texts of log
// lines spell it "bool_t", never "zor::bool_t"; the framework's code names it through zor.
typedef unsigned char bool_t;

namespace zor {

using ::bool_t;

// One UTF-16 code unit.
typedef uint16_t char16;
// One code point.
typedef wchar_t char32;

}  // namespace zor

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// The calling function's signature as the compiler spells it; every log line carries it.
#define ZOR_FUNCTION __PRETTY_FUNCTION__
