// The 128-bit RGB-to-YUV kernel for processors with SSSE3: byte shuffles split the channels and
// horizontal adds form the block sums, where the SSE2 kernel needs masks and shifts.
#include <tmmintrin.h>

#include "zor_picture/yuv/yuv_block_rule.h"
#include "zor_picture/yuv/yuv_sse_helpers.h"

// The attribute enables SSSE3 code generation for this one function, so the rest of the program
// can be built for a lower level. The function must therefore run only on a processor that has
// SSSE3, and nothing in it tests for that.
#define ZOR_TARGET_SSSE3 __attribute__((target("ssse3")))

namespace zor {
namespace yuv_kernels {

using namespace sse;

// Each step takes eight columns of two rows, 32 bytes per row, and produces sixteen luma bytes
// plus four U and four V samples, one per 2x2 block.
ZOR_TARGET_SSSE3 void convertRGBToYUVBlocksSSSE3(const RGBToYUVBlocks& p_blocks) {
  // The loads below take 16 bytes as four pixels, and the interleaved stores write U and V with
  // one 8-byte store, so other pixel sizes and separated chroma pairs go to the portable code.
  if (p_blocks.bytesPerPixel != 4 ||
      !chromaPairsAdjacent(p_blocks.chromaInterleaved, p_blocks.uFirst, p_blocks.planeU, p_blocks.planeV)) {
    convertRGBToYUVBlocksPortable(p_blocks);
    return;
  }
  const RGBToYUVVectorCoefficients coefficients =
      makeRGBToYUVVectorCoefficients(p_blocks.coefficientSet, p_blocks.bgrOrder);
  const PackedRowVectors lumaRow = loadRow(coefficients.y);
  const PackedRowVectors uRow = loadRow(coefficients.u);
  const PackedRowVectors vRow = loadRow(coefficients.v);
  // Per pixel: bytes 0 and 2 as a pair of 16-bit halves; byte 1 in both halves.
  const __m128i pair02Shuffle = _mm_setr_epi8(0, -1, 2, -1, 4, -1, 6, -1, 8, -1, 10, -1, 12, -1, 14, -1);
  // An index of -1 writes a zero byte, so each channel value arrives widened to 16 bits, as the
  // multiply-add steps need.
  const __m128i pair11Shuffle = _mm_setr_epi8(1, -1, 1, -1, 5, -1, 5, -1, 9, -1, 9, -1, 13, -1, 13, -1);
  // A width of 21 gives 16 here, which leaves columns 16 to 20 to convertRGBToYUVRowPair.
  const uint32_t vectorWidth = p_blocks.width & ~7u;
  for (uint32_t row = 0; row + 1 < p_blocks.height; row += 2) {
    // The signed cast keeps the offset negative for bottom-up rows, whose pitch is negative.
    const uint8_t* source0 = p_blocks.source + static_cast<ptrdiff_t>(row) * p_blocks.sourcePitch;
    const uint8_t* source1 = source0 + p_blocks.sourcePitch;
    uint8_t* luma0 = p_blocks.planeY + row * p_blocks.pitchY;
    uint8_t* luma1 = luma0 + p_blocks.pitchY;
    uint8_t* chromaU = p_blocks.planeU + (row / 2) * p_blocks.pitchU;
    uint8_t* chromaV = p_blocks.planeV + (row / 2) * p_blocks.pitchV;
    for (uint32_t x = 0; x < vectorWidth; x += 8) {
      const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source0 + 4 * x));
      const __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source0 + 4 * x + 16));
      const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source1 + 4 * x));
      const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source1 + 4 * x + 16));
      const __m128i a0Pair = _mm_shuffle_epi8(a0, pair02Shuffle), a1Pair = _mm_shuffle_epi8(a1, pair02Shuffle);
      const __m128i b0Pair = _mm_shuffle_epi8(b0, pair02Shuffle), b1Pair = _mm_shuffle_epi8(b1, pair02Shuffle);
      const __m128i a0Pair11 = _mm_shuffle_epi8(a0, pair11Shuffle), a1Pair11 = _mm_shuffle_epi8(a1, pair11Shuffle);
      const __m128i b0Pair11 = _mm_shuffle_epi8(b0, pair11Shuffle), b1Pair11 = _mm_shuffle_epi8(b1, pair11Shuffle);

      const __m128i lumaA =
          _mm_packs_epi32(applyLumaRow(lumaRow, a0Pair, a0Pair11), applyLumaRow(lumaRow, a1Pair, a1Pair11));
      const __m128i lumaB =
          _mm_packs_epi32(applyLumaRow(lumaRow, b0Pair, b0Pair11), applyLumaRow(lumaRow, b1Pair, b1Pair11));
      // Signed packing followed by unsigned packing clamps to 0..255. The upper row ends in the
      // low eight bytes, the lower row in the high eight.
      const __m128i luma = _mm_packus_epi16(lumaA, lumaB);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(luma0 + x), luma);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(luma1 + x), _mm_srli_si128(luma, 8));

      // The 16-bit halves never carry into each other: a block's sum is at most 1020.
      const __m128i pairSum = _mm_hadd_epi32(_mm_add_epi16(a0Pair, b0Pair), _mm_add_epi16(a1Pair, b1Pair));
      const __m128i pair11Sum = _mm_hadd_epi32(_mm_add_epi16(a0Pair11, b0Pair11), _mm_add_epi16(a1Pair11, b1Pair11));
      // Each 16-bit half is divided by four without rounding: a block sum of 1020 gives 255, a sum
      // of 7 gives 1.
      const __m128i pairAverage = _mm_srli_epi16(pairSum, 2);
      const __m128i pair11Average = _mm_srli_epi16(pair11Sum, 2);
      const __m128i u = applyChromaRow(uRow, pairAverage, pair11Average);
      const __m128i v = applyChromaRow(vRow, pairAverage, pair11Average);
      // Bytes 0 to 3 now hold the four U samples and bytes 4 to 7 the four V samples.
      const __m128i uv = _mm_packus_epi16(_mm_packs_epi32(u, v), _mm_setzero_si128());
      const size_t chromaX = x / 2;
      if (!p_blocks.chromaInterleaved) {
        store32(chromaU + chromaX, uv);
        store32(chromaV + chromaX, _mm_srli_si128(uv, 4));
      } else if (p_blocks.uFirst) {
        // Interleaving gives U0 V0 U1 V1 and so on. The store through chromaU also fills the V
        // samples, which is why V must lie one byte after U.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(chromaU + 2 * chromaX),
                         _mm_unpacklo_epi8(uv, _mm_srli_si128(uv, 4)));
      } else {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(chromaV + 2 * chromaX),
                         _mm_unpacklo_epi8(_mm_srli_si128(uv, 4), uv));
      }
    }
    convertRGBToYUVRowPair(p_blocks, row, vectorWidth / 2);
  }
  // With an odd height the loop stops before the last row: for five rows it handles the pairs
  // starting at 0 and 2, and row 4 is done here.
  convertRGBToYUVLastOddRow(p_blocks);
}

}  // namespace yuv_kernels
}  // namespace zor
