// The most bytes a compressed block can stand for, by compressor name: the figure every reader of
// compressed bytes from files and peers checks a stated decompressed size against before it
// allocates a buffer of that size.
#pragma once

#include <cstdint>

#include "zor_common/text/string.h"

// The largest size p_compressedSize bytes of the compressor named p_compressor ("lz4" or "zip")
// can decompress to; UINT64_MAX for a compressor without a known limit. The product saturates at
// UINT64_MAX.
uint64_t zor_getDecompressBound(const zor::String& p_compressor, uint64_t p_compressedSize);
