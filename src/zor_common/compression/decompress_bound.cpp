#include "zor_common/compression/decompress_bound.h"

namespace {

// The formats' largest expansion of one compressed byte. An LZ4 sequence's match length grows by
// at most 255 for each length byte it spends, and every sequence costs a token and a 2-byte offset
// besides, so no block expands 255 times its size. Deflate's best is a 258-byte match under a
// 1-bit length code and a 1-bit distance code, 1032 bytes a byte; a zlib stream's header and
// checksum only lower that. As both are strict bounds for any size, no margin is added.
constexpr uint64_t LZ4_EXPANSION = 255;
constexpr uint64_t ZIP_EXPANSION = 1032;

}  // namespace

uint64_t zor_getDecompressBound(const zor::String& p_compressor, uint64_t p_compressedSize) {
  uint64_t expansion = 0;
  if (p_compressor == "lz4") {
    expansion = LZ4_EXPANSION;
  } else if (p_compressor == "zip") {
    expansion = ZIP_EXPANSION;
  }
  if (expansion == 0 || p_compressedSize > UINT64_MAX / expansion) {
    return UINT64_MAX;
  }
  return p_compressedSize * expansion;
}
