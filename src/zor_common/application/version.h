// The framework's version words and the facts about the build that modules and plug-ins compare
// or report: the compiler, the byte order and the word size. A module built for another major or
// minor version refuses to initialise against the application's word; the patch part is free.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

// Version word: major in bits 40 to 63, minor in bits 16 to 39, patch in bits 0 to 15.
// Compact version: major in bits 20 to 31, minor in bits 10 to 19, patch in bits 0 to 9.
// The encoders shift and combine without masking, so a part wider than its field spills into the
// neighbouring bits; the decoders mask.

// The compiler's name and version ("GCC 12.2.0"), formatted on the first call.
const char* zor_getCompilerInfo();

// "1.5.0".
const char* zor_getFrameworkVersionString();
// 0x10000050000, the word of 1.5.0.
uint64_t zor_getFrameworkVersion();

uint32_t zor_getMajorVersion64(uint64_t p_version);
uint32_t zor_getMinorVersion64(uint64_t p_version);
uint32_t zor_getPatchVersion64(uint64_t p_version);
uint64_t zor_encodeVersion64(unsigned int p_major, unsigned int p_minor, unsigned int p_patch);

uint32_t zor_getMajorVersion32(uint32_t p_version);
uint32_t zor_getMinorVersion32(uint32_t p_version);
uint32_t zor_getPatchVersion32(uint32_t p_version);
uint32_t zor_encodeVersion32(unsigned int p_major, unsigned int p_minor, unsigned int p_patch);

// 1 on a little-endian machine, 0 on a big-endian one; found on the first call.
int32_t zor_getEndianness();
// Always true: the framework is built for 64-bit targets only.
zor::bool_t zor_isSystem64();

// The smallest power of two strictly greater than p_value (so a power of two is doubled), with its
// exponent in *p_exponent when that is not null. The result must fit in 64 bits: a value of 2^63
// or more logs a WARN line and gives 0, *p_exponent untouched.
uint64_t zor_getNearestPowerOfTwo(unsigned long p_value, unsigned long* p_exponent);
