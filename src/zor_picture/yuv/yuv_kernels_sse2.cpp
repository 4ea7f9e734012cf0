// The 128-bit kernels that every x86-64 processor runs: RGB to YUV over 8 pixels of a row pair a
// step, YUV to RGB over 8.
#include <emmintrin.h>

#include "zor_picture/yuv/yuv_block_rule.h"
#include "zor_picture/yuv/yuv_sse_helpers.h"

namespace zor {
namespace yuv_kernels {

using namespace sse;

namespace {

// Keeps bytes 0 and 2 of each pixel as the 16-bit halves of its lane, leaving headroom for the
// later sums.
inline __m128i pair02Of(__m128i p_pixels) { return _mm_and_si128(p_pixels, _mm_set1_epi32(0x00FF00FF)); }

// Copies byte 1 into both halves to match the layout of pair02Of. Neither helper keeps byte 3, so
// alpha doesn't affect the vector results.
inline __m128i pair11Of(__m128i p_pixels) {
  const __m128i byte1 = _mm_and_si128(_mm_srli_epi32(p_pixels, 8), _mm_set1_epi32(0xFF));
  return _mm_or_si128(byte1, _mm_slli_epi32(byte1, 16));
}

// The even lanes of p_low and p_high, in order: the sums of adjacent pixel pairs.
inline __m128i pairSums(__m128i p_low, __m128i p_high) {
  // Lanes a b c d become a+b and c+d in lanes 0 and 2. A 32-bit add serves both 16-bit halves
  // because sums up to 1020 never carry into the upper half.
  const __m128i low = _mm_add_epi32(p_low, _mm_srli_epi64(p_low, 32));
  const __m128i high = _mm_add_epi32(p_high, _mm_srli_epi64(p_high, 32));
  return _mm_unpacklo_epi64(_mm_shuffle_epi32(low, _MM_SHUFFLE(2, 0, 2, 0)),
                            _mm_shuffle_epi32(high, _MM_SHUFFLE(2, 0, 2, 0)));
}

}  // namespace

// Each vector step turns 8 pixels of two rows into 16 luma, 4 U and 4 V samples. The row-pair
// helper then takes the columns left over, and the last-row helper runs once after the loop.
void convertRGBToYUVBlocksSSE2(const RGBToYUVBlocks& p_blocks) {
  // The vector loop steps 4 bytes per pixel and stores interleaved chroma as 8 consecutive bytes,
  // so other layouts take the portable path for the whole image.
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
  // Width 21 gives 16; a width below 8 gives 0 and leaves every column to the row-pair helper.
  const uint32_t vectorWidth = p_blocks.width & ~7u;
  for (uint32_t row = 0; row + 1 < p_blocks.height; row += 2) {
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
      const __m128i a0Pair = pair02Of(a0), a1Pair = pair02Of(a1), b0Pair = pair02Of(b0), b1Pair = pair02Of(b1);
      const __m128i a0Pair11 = pair11Of(a0), a1Pair11 = pair11Of(a1), b0Pair11 = pair11Of(b0), b1Pair11 = pair11Of(b1);

      const __m128i lumaA = _mm_packs_epi32(applyLumaRow(lumaRow, a0Pair, a0Pair11), applyLumaRow(lumaRow, a1Pair, a1Pair11));
      const __m128i lumaB = _mm_packs_epi32(applyLumaRow(lumaRow, b0Pair, b0Pair11), applyLumaRow(lumaRow, b1Pair, b1Pair11));
      // Clamps to 0..255, with the upper row in the low 8 bytes and the lower row in the high 8.
      const __m128i luma = _mm_packus_epi16(lumaA, lumaB);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(luma0 + x), luma);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(luma1 + x), _mm_srli_si128(luma, 8));

      // Column sums first (16-bit halves hold at most 510), then the pair sums (at most 1020).
      const __m128i pairSum = pairSums(_mm_add_epi16(a0Pair, b0Pair), _mm_add_epi16(a1Pair, b1Pair));
      const __m128i pair11Sum = pairSums(_mm_add_epi16(a0Pair11, b0Pair11), _mm_add_epi16(a1Pair11, b1Pair11));
      // The division by 4 truncates: 10, 11, 11 and 11 sum to 43 and average 10.
      const __m128i pairAverage = _mm_srli_epi16(pairSum, 2);
      const __m128i pair11Average = _mm_srli_epi16(pair11Sum, 2);
      const __m128i u = applyChromaRow(uRow, pairAverage, pair11Average);
      const __m128i v = applyChromaRow(vRow, pairAverage, pair11Average);
      const __m128i uv = _mm_packus_epi16(_mm_packs_epi32(u, v), _mm_setzero_si128());  // u0-3 v0-3
      const size_t chromaX = x / 2;
      if (!p_blocks.chromaInterleaved) {
        store32(chromaU + chromaX, uv);
        store32(chromaV + chromaX, _mm_srli_si128(uv, 4));
      } else if (p_blocks.uFirst) {
        // Gives u0 v0 u1 v1 and so on, so this one store through chromaU writes the V bytes too.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(chromaU + 2 * chromaX), _mm_unpacklo_epi8(uv, _mm_srli_si128(uv, 4)));
      } else {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(chromaV + 2 * chromaX), _mm_unpacklo_epi8(_mm_srli_si128(uv, 4), uv));
      }
    }
    // Resumes at the block where the vectors stopped, such as block 8 when vectorWidth is 16.
    convertRGBToYUVRowPair(p_blocks, row, vectorWidth / 2);
  }
  convertRGBToYUVLastOddRow(p_blocks);
}

namespace {

// The 16-bit (high, low) parts of one chroma term per pixel: t >> 8 and t & 255, each block's
// value serving its two pixels.
struct ChromaTerm {
  // In each lane high * 256 + low equals the term; high can be negative, low stays in 0..255.
  __m128i high, low;
};

inline ChromaTerm chromaTermOf(__m128i p_pairs, __m128i p_coefficients) {
  // Adding 128, half of 256, makes the later shift by 8 in channelOf round to nearest.
  const __m128i term = _mm_add_epi32(_mm_madd_epi16(p_pairs, p_coefficients), _mm_set1_epi32(128));
  // The arithmetic shift floors, which keeps the split exact for negative terms: -1 becomes high
  // -1 and low 255.
  const __m128i high = _mm_srai_epi32(term, 8);
  const __m128i low = _mm_and_si128(term, _mm_set1_epi32(255));
  const __m128i lowHalf = _mm_set1_epi32(0xFFFF);
  // Without the mask, the sign bits of a negative high part would overwrite the second pixel's
  // copy.
  return ChromaTerm{_mm_or_si128(_mm_and_si128(high, lowHalf), _mm_slli_epi32(high, 16)),
                    _mm_or_si128(low, _mm_slli_epi32(low, 16))};
}

// Equals (256 * luma + extra + term) >> 8 without forming that sum, which can exceed 16 bits. With
// luma 100, extra 4200 and term 1000 (high 3, low 232), it gives 100 + 3 + (4432 >> 8) = 120, the
// same as 30800 >> 8.
inline __m128i channelOf(__m128i p_luma, __m128i p_lumaExtra, const ChromaTerm& p_term) {
  return _mm_add_epi16(_mm_add_epi16(p_luma, p_term.high), _mm_srai_epi16(_mm_add_epi16(p_lumaExtra, p_term.low), 8));
}

// Writes 8 pixels, 32 bytes, in the byte order first, green, third, 255. Packing clamps channels
// that fall outside 0..255.
inline void storePixels(uint8_t* p_destination, __m128i p_first, __m128i p_green, __m128i p_third) {
  const __m128i firstThird = _mm_packus_epi16(p_first, p_third);
  const __m128i greenAlpha = _mm_packus_epi16(p_green, _mm_set1_epi16(255));
  const __m128i firstGreen = _mm_unpacklo_epi8(firstThird, greenAlpha);
  const __m128i thirdAlpha = _mm_unpackhi_epi8(firstThird, greenAlpha);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p_destination), _mm_unpacklo_epi16(firstGreen, thirdAlpha));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p_destination + 16), _mm_unpackhi_epi16(firstGreen, thirdAlpha));
}

}  // namespace

void convertYUVToRGBBlocksSSE2(const YUVToRGBBlocks& p_blocks) {
  if (p_blocks.bytesPerPixel != 4 ||
      !chromaPairsAdjacent(p_blocks.chromaInterleaved, p_blocks.uFirst, p_blocks.planeU, p_blocks.planeV)) {
    convertYUVToRGBBlocksPortable(p_blocks);
    return;
  }
  // Planar input is zipped with U first below, so only interleaved V-first data needs the
  // coefficients in the other order.
  const bool pairsUFirst = !p_blocks.chromaInterleaved || p_blocks.uFirst;
  const YUVToRGBVectorCoefficients coefficients = makeYUVToRGBVectorCoefficients(p_blocks.coefficientSet, pairsUFirst);
  // The uint16_t cast stops a negative first coefficient from sign-extending over the second one
  // in the upper half.
  const __m128i redPair = _mm_set1_epi32(static_cast<uint16_t>(coefficients.redPair[0]) |
                                         (static_cast<int32_t>(coefficients.redPair[1]) << 16));
  const __m128i greenPair = _mm_set1_epi32(static_cast<uint16_t>(coefficients.greenPair[0]) |
                                           (static_cast<int32_t>(coefficients.greenPair[1]) << 16));
  const __m128i bluePair = _mm_set1_epi32(static_cast<uint16_t>(coefficients.bluePair[0]) |
                                          (static_cast<int32_t>(coefficients.bluePair[1]) << 16));
  const __m128i lumaExtra = _mm_set1_epi16(coefficients.lumaExtra);
  const __m128i lumaOffset = _mm_set1_epi16(coefficients.lumaOffset);
  const __m128i chromaBias = _mm_set1_epi16(128);
  const __m128i zero = _mm_setzero_si128();
  const uint8_t* firstChroma = pairsUFirst ? p_blocks.planeU : p_blocks.planeV;
  const uint32_t vectorWidth = p_blocks.width & ~7u;
  for (uint32_t row = 0; row + 1 < p_blocks.height; row += 2) {
    const uint8_t* luma0 = p_blocks.planeY + row * p_blocks.pitchY;
    const uint8_t* luma1 = luma0 + p_blocks.pitchY;
    const uint8_t* chromaU = p_blocks.planeU + (row / 2) * p_blocks.pitchU;
    const uint8_t* chromaV = p_blocks.planeV + (row / 2) * p_blocks.pitchV;
    const uint8_t* chromaPairs = firstChroma + (row / 2) * (pairsUFirst ? p_blocks.pitchU : p_blocks.pitchV);
    uint8_t* destination0 = p_blocks.destination + static_cast<ptrdiff_t>(row) * p_blocks.destinationPitch;
    uint8_t* destination1 = destination0 + p_blocks.destinationPitch;
    for (uint32_t x = 0; x < vectorWidth; x += 8) {
      const size_t chromaX = x / 2;
      __m128i pairs8;
      if (p_blocks.chromaInterleaved) {
        pairs8 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(chromaPairs + 2 * chromaX));
      } else {
        pairs8 = _mm_unpacklo_epi8(load32(chromaU + chromaX), load32(chromaV + chromaX));
      }
      // Centres chroma on zero: byte 128 becomes 0, and the range is -128..127.
      const __m128i pairs = _mm_sub_epi16(_mm_unpacklo_epi8(pairs8, zero), chromaBias);
      // The three terms are computed once and reused for both luma rows, since each chroma pair
      // covers 2x2 pixels.
      const ChromaTerm red = chromaTermOf(pairs, redPair);
      const ChromaTerm green = chromaTermOf(pairs, greenPair);
      const ChromaTerm blue = chromaTermOf(pairs, bluePair);
      const uint8_t* lumaRows[2] = {luma0 + x, luma1 + x};
      uint8_t* destinationRows[2] = {destination0 + 4 * static_cast<size_t>(x), destination1 + 4 * static_cast<size_t>(x)};
      for (int r = 0; r < 2; ++r) {
        const __m128i luma = _mm_sub_epi16(
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lumaRows[r])), zero), lumaOffset);
        // Only the low 16 bits of the product are kept, so it must fit a signed lane, even after
        // channelOf adds up to 255. With lumaOffset 0, the largest lumaExtra that meets this is
        // 127: 255 * 127 + 255 = 32640.
        const __m128i extra = _mm_mullo_epi16(luma, lumaExtra);
        const __m128i redValues = channelOf(luma, extra, red);
        const __m128i greenValues = channelOf(luma, extra, green);
        const __m128i blueValues = channelOf(luma, extra, blue);
        // Channel order matters only at this store; the opposite direction passes bgrOrder into
        // its coefficients instead.
        if (p_blocks.bgrOrder) {
          storePixels(destinationRows[r], blueValues, greenValues, redValues);
        } else {
          storePixels(destinationRows[r], redValues, greenValues, blueValues);
        }
      }
    }
    convertYUVToRGBRowPair(p_blocks, row, vectorWidth / 2);
  }
  convertYUVToRGBLastOddRow(p_blocks);
}

}  // namespace yuv_kernels
}  // namespace zor
