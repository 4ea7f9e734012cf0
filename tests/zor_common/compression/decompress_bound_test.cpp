/*
 * Checks the limit that zor_getDecompressBound puts on unpacked data, first against fixed numbers
 * and then against the output of LZ4 and zlib themselves.
 */
#include "zor_common/compression/decompress_bound.h"

#include <gtest/gtest.h>
#include <lz4.h>
#include <lz4hc.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

namespace zor_decompress_bound_test {

TEST(DecompressBound, IsTheCompressorsExpansionTimesTheSizeAndSaturates) {
  struct Case {
    const char* m_compressor;
    uint64_t m_compressedSize;
    uint64_t m_bound;
  };
  // Ten bytes give 10 * 255 = 2550 for "lz4" and 10 * 1032 = 10320 for "zip". Each quotient plus
  // one is the smallest size whose product no longer fits 64 bits. Names match by case, and an
  // unmatched one such as "LZ4" gets UINT64_MAX, which limits nothing.
  const Case cases[] = {
      {"lz4", 10, 2550},
      {"zip", 10, 10320},
      {"lz4", 0, 0},
      {"lz4", UINT64_MAX / 255 + 1, UINT64_MAX},
      {"zip", UINT64_MAX / 1032 + 1, UINT64_MAX},
      {"LZ4", 10, UINT64_MAX},
      {"other", 10, UINT64_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_compressor);
    EXPECT_EQ(zor_getDecompressBound(zor::String(c.m_compressor), c.m_compressedSize), c.m_bound);
  }
}

// Constant bytes at each library's strongest setting come closest to the formats' limits; a bound
// below them would refuse real data.
TEST(DecompressBound, HoldsWhatEachLibraryPacksTightest) {
  const std::vector<char> plain(4 << 20, 0);
  std::vector<char> block(LZ4_compressBound(static_cast<int>(plain.size())));
  const int lz4Size = LZ4_compress_HC(plain.data(), block.data(), static_cast<int>(plain.size()),
                                      static_cast<int>(block.size()), LZ4HC_CLEVEL_MAX);
  ASSERT_GT(lz4Size, 0);
  EXPECT_LE(plain.size(), zor_getDecompressBound(zor::String("lz4"), static_cast<uint64_t>(lz4Size)));
  // A ratio above 250 shows that the block is packed close to the factor of 255, so the check
  // before it is a tight one.
  EXPECT_GT(plain.size() / static_cast<size_t>(lz4Size), 250u);

  uLongf zipSize = compressBound(plain.size());
  std::vector<Bytef> stream(zipSize);
  ASSERT_EQ(compress2(stream.data(), &zipSize, reinterpret_cast<const Bytef*>(plain.data()), plain.size(), 9), Z_OK);
  EXPECT_LE(plain.size(), zor_getDecompressBound(zor::String("zip"), zipSize));
  EXPECT_GT(plain.size() / zipSize, 1000u);
}

}  // namespace zor_decompress_bound_test
