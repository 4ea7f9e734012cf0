// The 256-bit kernels: RGB to YUV over 16 pixels of a row pair a step, YUV to RGB over 16. The
// 256-bit packs and horizontal adds work inside each 128-bit half, so the steps reorder 64-bit
// or 32-bit groups where the halves meet.
#include <immintrin.h>

#include <cstring>

#include "zor_picture/yuv/yuv_block_rule.h"
#include "zor_picture/yuv/yuv_vector_coefficients.h"

#define ZOR_TARGET_AVX2 __attribute__((target("avx2")))

namespace zor {
namespace yuv_kernels {
namespace {

struct PackedRowVectors {
  __m256i pair02;
  __m256i pair11;
  __m256i corrections;
};

ZOR_TARGET_AVX2 inline PackedRowVectors loadRow(const PackedByteRow& p_row) {
  PackedRowVectors vectors;
  vectors.pair02 = _mm256_set1_epi32(lanePair(p_row.byte0, p_row.byte2));
  vectors.pair11 = _mm256_set1_epi32(lanePair(p_row.byte1First, p_row.byte1Second));
  vectors.corrections = _mm256_set1_epi32(lanePair(p_row.correction0, p_row.correction2));
  return vectors;
}

ZOR_TARGET_AVX2 inline __m256i applyRow(const PackedRowVectors& p_row, __m256i p_rounding, __m256i p_pair02,
                                        __m256i p_pair11) {
  const __m256i sum =
      _mm256_add_epi32(_mm256_madd_epi16(p_pair02, p_row.pair02), _mm256_madd_epi16(p_pair11, p_row.pair11));
  return _mm256_srai_epi32(_mm256_add_epi32(sum, p_rounding), 16);
}

// CORRECTED: a chroma coefficient of byte 0 or 2 was stored 65536 lower (the full-range sets);
// the limited-range sets skip the step.
template <bool CORRECTED>
ZOR_TARGET_AVX2 void convertRGBToYUVRowPairs(const RGBToYUVBlocks& p_blocks) {
  const RGBToYUVVectorCoefficients coefficients =
      makeRGBToYUVVectorCoefficients(p_blocks.coefficientSet, p_blocks.bgrOrder);
  const PackedRowVectors lumaRow = loadRow(coefficients.y);
  const PackedRowVectors uRow = loadRow(coefficients.u);
  const PackedRowVectors vRow = loadRow(coefficients.v);
  const __m256i lumaRounding = _mm256_set1_epi32(coefficients.y.rounding);
  // U and V share their offset, hence their rounding term.
  const __m256i chromaRounding = _mm256_set1_epi32(coefficients.u.rounding);
  const __m256i pair02Mask = _mm256_set1_epi32(0x00FF00FF);
  const __m256i pair11Shuffle = _mm256_setr_epi8(1, -1, 1, -1, 5, -1, 5, -1, 9, -1, 9, -1, 13, -1, 13, -1, 1, -1, 1, -1,
                                                 5, -1, 5, -1, 9, -1, 9, -1, 13, -1, 13, -1);
  // After the packs, the 32-bit groups hold pixels 0-3, 8-11 (row 0), 0-3, 8-11 (row 1), 4-7,
  // 12-15 (row 0), 4-7, 12-15 (row 1).
  const __m256i lumaOrder = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  const uint32_t vectorWidth = p_blocks.width & ~15u;
  for (uint32_t row = 0; row + 1 < p_blocks.height; row += 2) {
    const uint8_t* source0 = p_blocks.source + static_cast<ptrdiff_t>(row) * p_blocks.sourcePitch;
    const uint8_t* source1 = source0 + p_blocks.sourcePitch;
    uint8_t* luma0 = p_blocks.planeY + row * p_blocks.pitchY;
    uint8_t* luma1 = luma0 + p_blocks.pitchY;
    uint8_t* chromaU = p_blocks.planeU + (row / 2) * p_blocks.pitchU;
    uint8_t* chromaV = p_blocks.planeV + (row / 2) * p_blocks.pitchV;
    for (uint32_t x = 0; x < vectorWidth; x += 16) {
      const __m256i a0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source0 + 4 * x));
      const __m256i a1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source0 + 4 * x + 32));
      const __m256i b0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source1 + 4 * x));
      const __m256i b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source1 + 4 * x + 32));
      const __m256i a0Pair02 = _mm256_and_si256(a0, pair02Mask), a1Pair02 = _mm256_and_si256(a1, pair02Mask);
      const __m256i b0Pair02 = _mm256_and_si256(b0, pair02Mask), b1Pair02 = _mm256_and_si256(b1, pair02Mask);
      const __m256i a0Pair11 = _mm256_shuffle_epi8(a0, pair11Shuffle), a1Pair11 = _mm256_shuffle_epi8(a1, pair11Shuffle);
      const __m256i b0Pair11 = _mm256_shuffle_epi8(b0, pair11Shuffle), b1Pair11 = _mm256_shuffle_epi8(b1, pair11Shuffle);

      const __m256i lumaA = _mm256_packs_epi32(applyRow(lumaRow, lumaRounding, a0Pair02, a0Pair11),
                                               applyRow(lumaRow, lumaRounding, a1Pair02, a1Pair11));
      const __m256i lumaB = _mm256_packs_epi32(applyRow(lumaRow, lumaRounding, b0Pair02, b0Pair11),
                                               applyRow(lumaRow, lumaRounding, b1Pair02, b1Pair11));
      const __m256i luma = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(lumaA, lumaB), lumaOrder);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(luma0 + x), _mm256_castsi256_si128(luma));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(luma1 + x), _mm256_extracti128_si256(luma, 1));

      // Column sums (16-bit halves hold at most 510), then the block sums (at most 1020), which
      // come out as blocks 0, 1, 4, 5 | 2, 3, 6, 7.
      const __m256i pair02Sum =
          _mm256_hadd_epi32(_mm256_add_epi16(a0Pair02, b0Pair02), _mm256_add_epi16(a1Pair02, b1Pair02));
      const __m256i pair11Sum =
          _mm256_hadd_epi32(_mm256_add_epi16(a0Pair11, b0Pair11), _mm256_add_epi16(a1Pair11, b1Pair11));
      const __m256i pair02Average = _mm256_srli_epi16(pair02Sum, 2);
      const __m256i pair11Average = _mm256_srli_epi16(pair11Sum, 2);
      __m256i u = applyRow(uRow, chromaRounding, pair02Average, pair11Average);
      __m256i v = applyRow(vRow, chromaRounding, pair02Average, pair11Average);
      if (CORRECTED) {
        u = _mm256_add_epi32(u, _mm256_madd_epi16(pair02Average, uRow.corrections));
        v = _mm256_add_epi32(v, _mm256_madd_epi16(pair02Average, vRow.corrections));
      }
      // Bytes per half: u0 u1 u4 u5 v0 v1 v4 v5 | u2 u3 u6 u7 v2 v3 v6 v7; interleaving the
      // halves' 16-bit groups gives u0-7 then v0-7.
      const __m256i uvBytes = _mm256_packus_epi16(_mm256_packs_epi32(u, v), _mm256_setzero_si256());
      const __m128i uv = _mm_unpacklo_epi16(_mm256_castsi256_si128(uvBytes), _mm256_extracti128_si256(uvBytes, 1));
      const size_t chromaX = x / 2;
      if (!p_blocks.chromaInterleaved) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(chromaU + chromaX), uv);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(chromaV + chromaX), _mm_srli_si128(uv, 8));
      } else if (p_blocks.uFirst) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(chromaU + 2 * chromaX), _mm_unpacklo_epi8(uv, _mm_srli_si128(uv, 8)));
      } else {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(chromaV + 2 * chromaX), _mm_unpacklo_epi8(_mm_srli_si128(uv, 8), uv));
      }
    }
    convertRGBToYUVRowPair(p_blocks, row, vectorWidth / 2);
  }
  convertRGBToYUVLastOddRow(p_blocks);
}

}  // namespace

ZOR_TARGET_AVX2 void convertRGBToYUVBlocksAVX2(const RGBToYUVBlocks& p_blocks) {
  if (p_blocks.bytesPerPixel != 4 ||
      !chromaPairsAdjacent(p_blocks.chromaInterleaved, p_blocks.uFirst, p_blocks.planeU, p_blocks.planeV)) {
    convertRGBToYUVBlocksPortable(p_blocks);
    return;
  }
  const RGBToYUVVectorCoefficients coefficients =
      makeRGBToYUVVectorCoefficients(p_blocks.coefficientSet, p_blocks.bgrOrder);
  const bool corrected = coefficients.u.correction0 != 0 || coefficients.u.correction2 != 0 ||
                         coefficients.v.correction0 != 0 || coefficients.v.correction2 != 0;
  if (corrected) {
    convertRGBToYUVRowPairs<true>(p_blocks);
  } else {
    convertRGBToYUVRowPairs<false>(p_blocks);
  }
}

namespace {

// One chroma term per pixel as 16-bit (t >> 8, t & 255), each block's value serving its two
// pixels.
struct ChromaTerm {
  __m256i high, low;
};

ZOR_TARGET_AVX2 inline ChromaTerm chromaTermOf(__m256i p_pairs, __m256i p_coefficients) {
  const __m256i term = _mm256_add_epi32(_mm256_madd_epi16(p_pairs, p_coefficients), _mm256_set1_epi32(128));
  const __m256i duplicate =
      _mm256_setr_epi8(0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13, 0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13,
                       12, 13);
  return ChromaTerm{_mm256_shuffle_epi8(_mm256_srai_epi32(term, 8), duplicate),
                    _mm256_shuffle_epi8(_mm256_and_si256(term, _mm256_set1_epi32(255)), duplicate)};
}

ZOR_TARGET_AVX2 inline __m256i channelOf(__m256i p_luma, __m256i p_lumaExtra, const ChromaTerm& p_term) {
  return _mm256_add_epi16(_mm256_add_epi16(p_luma, p_term.high),
                          _mm256_srai_epi16(_mm256_add_epi16(p_lumaExtra, p_term.low), 8));
}

ZOR_TARGET_AVX2 inline void storePixels(uint8_t* p_destination, __m256i p_first, __m256i p_green, __m256i p_third) {
  // Halves: first 0-7, third 0-7 | first 8-15, third 8-15, and green with alpha alike.
  const __m256i firstThird = _mm256_packus_epi16(p_first, p_third);
  const __m256i greenAlpha = _mm256_packus_epi16(p_green, _mm256_set1_epi16(255));
  const __m256i firstGreen = _mm256_unpacklo_epi8(firstThird, greenAlpha);
  const __m256i thirdAlpha = _mm256_unpackhi_epi8(firstThird, greenAlpha);
  const __m256i low = _mm256_unpacklo_epi16(firstGreen, thirdAlpha);   // pixels 0-3 | 8-11
  const __m256i high = _mm256_unpackhi_epi16(firstGreen, thirdAlpha);  // pixels 4-7 | 12-15
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p_destination), _mm256_permute2x128_si256(low, high, 0x20));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p_destination + 32), _mm256_permute2x128_si256(low, high, 0x31));
}

ZOR_TARGET_AVX2 inline __m256i pairOf(const int16_t p_pair[2]) {
  return _mm256_set1_epi32(static_cast<uint16_t>(p_pair[0]) | (static_cast<int32_t>(p_pair[1]) << 16));
}

}  // namespace

ZOR_TARGET_AVX2 void convertYUVToRGBBlocksAVX2(const YUVToRGBBlocks& p_blocks) {
  if (p_blocks.bytesPerPixel != 4 ||
      !chromaPairsAdjacent(p_blocks.chromaInterleaved, p_blocks.uFirst, p_blocks.planeU, p_blocks.planeV)) {
    convertYUVToRGBBlocksPortable(p_blocks);
    return;
  }
  const bool pairsUFirst = !p_blocks.chromaInterleaved || p_blocks.uFirst;
  const YUVToRGBVectorCoefficients coefficients = makeYUVToRGBVectorCoefficients(p_blocks.coefficientSet, pairsUFirst);
  const __m256i redPair = pairOf(coefficients.redPair);
  const __m256i greenPair = pairOf(coefficients.greenPair);
  const __m256i bluePair = pairOf(coefficients.bluePair);
  const __m256i lumaExtra = _mm256_set1_epi16(coefficients.lumaExtra);
  const __m256i lumaOffset = _mm256_set1_epi16(coefficients.lumaOffset);
  const __m256i chromaBias = _mm256_set1_epi16(128);
  const uint8_t* firstChroma = pairsUFirst ? p_blocks.planeU : p_blocks.planeV;
  const size_t firstChromaPitch = pairsUFirst ? p_blocks.pitchU : p_blocks.pitchV;
  const uint32_t vectorWidth = p_blocks.width & ~15u;
  for (uint32_t row = 0; row + 1 < p_blocks.height; row += 2) {
    const uint8_t* luma0 = p_blocks.planeY + row * p_blocks.pitchY;
    const uint8_t* luma1 = luma0 + p_blocks.pitchY;
    const uint8_t* chromaU = p_blocks.planeU + (row / 2) * p_blocks.pitchU;
    const uint8_t* chromaV = p_blocks.planeV + (row / 2) * p_blocks.pitchV;
    const uint8_t* chromaPairs = firstChroma + (row / 2) * firstChromaPitch;
    uint8_t* destination0 = p_blocks.destination + static_cast<ptrdiff_t>(row) * p_blocks.destinationPitch;
    uint8_t* destination1 = destination0 + p_blocks.destinationPitch;
    for (uint32_t x = 0; x < vectorWidth; x += 16) {
      const size_t chromaX = x / 2;
      __m128i pairs8;
      if (p_blocks.chromaInterleaved) {
        pairs8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chromaPairs + 2 * chromaX));
      } else {
        pairs8 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(chromaU + chromaX)),
                                   _mm_loadl_epi64(reinterpret_cast<const __m128i*>(chromaV + chromaX)));
      }
      const __m256i pairs = _mm256_sub_epi16(_mm256_cvtepu8_epi16(pairs8), chromaBias);
      const ChromaTerm red = chromaTermOf(pairs, redPair);
      const ChromaTerm green = chromaTermOf(pairs, greenPair);
      const ChromaTerm blue = chromaTermOf(pairs, bluePair);
      const uint8_t* lumaRows[2] = {luma0 + x, luma1 + x};
      uint8_t* destinationRows[2] = {destination0 + 4 * static_cast<size_t>(x),
                                     destination1 + 4 * static_cast<size_t>(x)};
      for (int r = 0; r < 2; ++r) {
        const __m256i luma = _mm256_sub_epi16(
            _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lumaRows[r]))), lumaOffset);
        const __m256i extra = _mm256_mullo_epi16(luma, lumaExtra);
        const __m256i redValues = channelOf(luma, extra, red);
        const __m256i greenValues = channelOf(luma, extra, green);
        const __m256i blueValues = channelOf(luma, extra, blue);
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
