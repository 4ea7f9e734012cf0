// The 256-bit kernels: RGB to YUV over 32 columns of a row pair a step (one step of 16 before a
// row's last columns), YUV to RGB over 16. The 256-bit packs and shuffles work inside each 128-bit
// half, so the steps reorder bytes within the halves and 32-bit groups where they meet. RGB to YUV
// comes twice: with AVX2 alone, and with the AVX-VNNI multiply-accumulate, which takes the rounding
// terms into its accumulators instead of adding them afterwards.
#include <immintrin.h>

#include <cstring>

#include "zor_picture/yuv/yuv_block_rule.h"
#include "zor_picture/yuv/yuv_vector_coefficients.h"

#define ZOR_TARGET_AVX2 __attribute__((target("avx2")))

namespace zor {
namespace yuv_kernels {
namespace {

// p_sums plus the multiply-add of p_pairs by p_coefficients (the products of each pair of 16-bit
// lanes added into their 32-bit lane). With VNNI it is one vpdpwssd; the compiler is not told the
// processor has it, because only this kernel may use it, and that only where the probe found it.
template <bool VNNI>
ZOR_TARGET_AVX2 inline __m256i multiplyAccumulate(__m256i p_sums, __m256i p_pairs, __m256i p_coefficients) {
  if constexpr (VNNI) {
    __asm__("%{vex%} vpdpwssd %2, %1, %0" : "+x"(p_sums) : "x"(p_pairs), "x"(p_coefficients));
    return p_sums;
  } else {
    return _mm256_add_epi32(p_sums, _mm256_madd_epi16(p_pairs, p_coefficients));
  }
}

// The luma of 8 pixels, bB + gG + rR for each 32-bit lane plus p_start: one multiply-add over the
// (byte 0, byte 2) lane pairs and one over (byte 1, byte 1), whose coefficient is split in two
// halves.
template <bool VNNI>
ZOR_TARGET_AVX2 inline __m256i lumaSums(__m256i p_start, __m256i p_pair02, __m256i p_pair11, __m256i p_coefficients02,
                                        __m256i p_coefficients11) {
  return multiplyAccumulate<VNNI>(multiplyAccumulate<VNNI>(p_start, p_pair02, p_coefficients02), p_pair11,
                                  p_coefficients11);
}

// Every luma sum lies in [0, 2^24), so its shift by 15 packs to 16 bits unsaturated, and with its
// rounding and offset (below 2^21) its shift by 16 does too; the chroma G coefficient fits one
// signed 16-bit lane, beside the lane that carries the rounding.
constexpr bool sumsFitTheLumaWordsAndGreenLanes() {
  for (const YUVCoefficientSet& set : YUV_COEFFICIENT_SETS) {
    if (set.yR < 0 || set.yG < 0 || set.yB < 0 || 255 * (set.yR + set.yG + set.yB) >= (1 << 24)) return false;
    if (set.uG < -32768 || set.uG > 32767 || set.vG < -32768 || set.vG > 32767) return false;
  }
  return true;
}
static_assert(sumsFitTheLumaWordsAndGreenLanes(), "a luma sum or a chroma G coefficient does not fit its lanes");

// The high halves of two vectors of 32-bit sums as 16-bit lanes, p_first's in the even lanes and
// p_second's in the odd ones. The high half of a two's-complement sum is its arithmetic shift by
// 16, and every sum lies far inside 32 bits (so the shifted value fits 16), which makes this the
// portable rule's shift; taking the halves in place costs a shift and a blend where shifting both
// and packing them costs three operations.
ZOR_TARGET_AVX2 inline __m256i highHalves(__m256i p_first, __m256i p_second) {
  return _mm256_blend_epi16(_mm256_srli_epi32(p_first, 16), p_second, 0xAA);
}

// 16 luma sums as 16-bit Y values. With VNNI the sums started from the rounding and the offset, so
// their high halves are the values, in the lanes highHalves leaves them (pixels 0 8 1 9 2 10 3 11
// | 4 12 5 13 6 14 7 15 of the two vectors). Without, they started from 0: adding 32768 and
// shifting by 16 is shifting by 15, adding 1 and halving, and the unsigned average with
// p_offsetTwice (twice the luma offset) does the last two steps and adds the offset; the pack
// leaves pixels 0-3 8-11 | 4-7 12-15.
template <bool VNNI>
ZOR_TARGET_AVX2 inline __m256i lumaWords(__m256i p_first, __m256i p_second, __m256i p_offsetTwice) {
  if constexpr (VNNI) {
    return highHalves(p_first, p_second);
  } else {
    return _mm256_avg_epu16(_mm256_packus_epi32(_mm256_srli_epi32(p_first, 15), _mm256_srli_epi32(p_second, 15)),
                            p_offsetTwice);
  }
}

// The sums of the neighbouring 32-bit lanes of two vectors in the order a horizontal add leaves
// them: per 128-bit half, p_first's pairs then p_second's. Two in-lane float shuffles and an add
// run on the ports that take any simple operation, where the horizontal add issues once every
// other cycle.
ZOR_TARGET_AVX2 inline __m256i pairSums(__m256i p_first, __m256i p_second) {
  const __m256 first = _mm256_castsi256_ps(p_first);
  const __m256 second = _mm256_castsi256_ps(p_second);
  return _mm256_add_epi32(_mm256_castps_si256(_mm256_shuffle_ps(first, second, 0x88)),
                          _mm256_castps_si256(_mm256_shuffle_ps(first, second, 0xDD)));
}

enum class ChromaStoreEnum { PLANAR, U_FIRST, V_FIRST };

// Without VNNI the chroma rounding (32768 plus the offset 128 moved above the shift) rides in the
// multiply-add of the G average: its odd 16-bit lane holds CHROMA_ROUNDING_LANE and that lane's
// coefficient is the rounding divided by it. With VNNI it starts the accumulation, and the odd
// lane's coefficient is 0.
constexpr int16_t CHROMA_ROUNDING_LANE = 16384;
static_assert((32768 + 128 * 65536) % CHROMA_ROUNDING_LANE == 0 && (32768 + 128 * 65536) / CHROMA_ROUNDING_LANE < 32768,
              "the chroma rounding is not a multiple of its lane that fits 16 bits");

// The constants of one conversion, made once per call.
struct RGBToYUVVectors {
  __m256i luma02, luma11;
  // Per chroma row: the (byte 0, byte 2) coefficients, and (G, rounding) for the G average paired
  // with CHROMA_ROUNDING_LANE.
  __m256i u02, uG, v02, vG;
  __m256i uCorrections, vCorrections;
  // What the luma and chroma sums start from: 0, or with VNNI their rounding and offset.
  __m256i lumaStart, chromaStart;
  __m256i lumaOffsetTwice;
  __m256i pair02Mask;
  __m256i pair11Shuffle;
  __m256i roundingLane;
};

// 16 columns of a row pair before their results are packed: the luma of each row as 16-bit values
// (in the order lumaWords leaves them), and the chroma sums of the 8 blocks before their shift by 16
// (blocks 0 1 4 5 | 2 3 6 7, as the pair sums leave them).
struct SixteenColumns {
  __m256i lumaA, lumaB;
  __m256i u, v;
};

// Two vectors of luma words packed to bytes, each 128-bit half holding runs of four pixels of one
// source row: 0-3 8-11 of p_first's, then of p_second's. The VNNI words alternate their two
// vectors' pixels, which p_evenThenOdd gathers.
template <bool VNNI>
ZOR_TARGET_AVX2 inline __m256i lumaBytes(__m256i p_first, __m256i p_second, __m256i p_evenThenOdd) {
  const __m256i packed = _mm256_packus_epi16(p_first, p_second);
  return VNNI ? _mm256_shuffle_epi8(packed, p_evenThenOdd) : packed;
}

template <bool VNNI, bool CORRECTED>
ZOR_TARGET_AVX2 inline SixteenColumns convertSixteenColumns(const RGBToYUVVectors& p_vectors, const uint8_t* p_source0,
                                                            const uint8_t* p_source1) {
  const __m256i a0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p_source0));
  const __m256i a1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p_source0 + 32));
  const __m256i b0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p_source1));
  const __m256i b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p_source1 + 32));
  const __m256i a0Pair02 = _mm256_and_si256(a0, p_vectors.pair02Mask);
  const __m256i a1Pair02 = _mm256_and_si256(a1, p_vectors.pair02Mask);
  const __m256i b0Pair02 = _mm256_and_si256(b0, p_vectors.pair02Mask);
  const __m256i b1Pair02 = _mm256_and_si256(b1, p_vectors.pair02Mask);
  const __m256i a0Pair11 = _mm256_shuffle_epi8(a0, p_vectors.pair11Shuffle);
  const __m256i a1Pair11 = _mm256_shuffle_epi8(a1, p_vectors.pair11Shuffle);
  const __m256i b0Pair11 = _mm256_shuffle_epi8(b0, p_vectors.pair11Shuffle);
  const __m256i b1Pair11 = _mm256_shuffle_epi8(b1, p_vectors.pair11Shuffle);
  SixteenColumns columns;
  const __m256i start = p_vectors.lumaStart;
  columns.lumaA = lumaWords<VNNI>(lumaSums<VNNI>(start, a0Pair02, a0Pair11, p_vectors.luma02, p_vectors.luma11),
                                  lumaSums<VNNI>(start, a1Pair02, a1Pair11, p_vectors.luma02, p_vectors.luma11),
                                  p_vectors.lumaOffsetTwice);
  columns.lumaB = lumaWords<VNNI>(lumaSums<VNNI>(start, b0Pair02, b0Pair11, p_vectors.luma02, p_vectors.luma11),
                                  lumaSums<VNNI>(start, b1Pair02, b1Pair11, p_vectors.luma02, p_vectors.luma11),
                                  p_vectors.lumaOffsetTwice);
  // Column sums (16-bit halves hold at most 510), then the block sums (at most 1020).
  const __m256i pair02Average =
      _mm256_srli_epi16(pairSums(_mm256_add_epi16(a0Pair02, b0Pair02), _mm256_add_epi16(a1Pair02, b1Pair02)), 2);
  const __m256i greenAverage =
      _mm256_srli_epi16(pairSums(_mm256_add_epi16(a0Pair11, b0Pair11), _mm256_add_epi16(a1Pair11, b1Pair11)), 2);
  // Without VNNI the sums start from 0, which the compiler drops, and the rounding comes in the
  // green pair's odd lane.
  const __m256i green = VNNI ? greenAverage : _mm256_blend_epi16(greenAverage, p_vectors.roundingLane, 0xAA);
  columns.u = multiplyAccumulate<VNNI>(multiplyAccumulate<VNNI>(p_vectors.chromaStart, pair02Average, p_vectors.u02),
                                       green, p_vectors.uG);
  columns.v = multiplyAccumulate<VNNI>(multiplyAccumulate<VNNI>(p_vectors.chromaStart, pair02Average, p_vectors.v02),
                                       green, p_vectors.vG);
  if (CORRECTED) {
    // The correction adds the channel value itself after the shift: 65536 times it before.
    columns.u = _mm256_add_epi32(columns.u,
                                 _mm256_slli_epi32(_mm256_madd_epi16(pair02Average, p_vectors.uCorrections), 16));
    columns.v = _mm256_add_epi32(columns.v,
                                 _mm256_slli_epi32(_mm256_madd_epi16(pair02Average, p_vectors.vCorrections), 16));
  }
  return columns;
}

// The G coefficient, and in the odd lane the rounding's coefficient (0 when the sums start from
// the rounding).
template <bool VNNI>
ZOR_TARGET_AVX2 inline __m256i chromaGreenPair(const PackedByteRow& p_row) {
  const int32_t green = p_row.byte1First + p_row.byte1Second;
  const int32_t rounding = VNNI ? 0 : p_row.rounding / CHROMA_ROUNDING_LANE;
  return _mm256_set1_epi32(lanePair(static_cast<int16_t>(green), static_cast<int16_t>(rounding)));
}

// CORRECTED: a chroma coefficient of byte 0 or 2 was stored 65536 lower (the full-range sets);
// the limited-range sets skip the step. STORE: how the chroma samples lie in their planes.
// Luma is at least 0 before its clamp (every Y coefficient is positive), and the packs clamp the
// 16-bit values to bytes exactly as the portable rule does.
template <bool VNNI, bool CORRECTED, ChromaStoreEnum STORE>
ZOR_TARGET_AVX2 void convertRGBToYUVRowPairs(const RGBToYUVBlocks& p_blocks) {
  const RGBToYUVVectorCoefficients coefficients =
      makeRGBToYUVVectorCoefficients(p_blocks.coefficientSet, p_blocks.bgrOrder);
  RGBToYUVVectors vectors;
  vectors.luma02 = _mm256_set1_epi32(lanePair(coefficients.y.byte0, coefficients.y.byte2));
  vectors.luma11 = _mm256_set1_epi32(lanePair(coefficients.y.byte1First, coefficients.y.byte1Second));
  vectors.u02 = _mm256_set1_epi32(lanePair(coefficients.u.byte0, coefficients.u.byte2));
  vectors.v02 = _mm256_set1_epi32(lanePair(coefficients.v.byte0, coefficients.v.byte2));
  vectors.uG = chromaGreenPair<VNNI>(coefficients.u);
  vectors.vG = chromaGreenPair<VNNI>(coefficients.v);
  vectors.uCorrections = _mm256_set1_epi32(lanePair(coefficients.u.correction0, coefficients.u.correction2));
  vectors.vCorrections = _mm256_set1_epi32(lanePair(coefficients.v.correction0, coefficients.v.correction2));
  // U's and V's rounding are the same.
  vectors.lumaStart = VNNI ? _mm256_set1_epi32(coefficients.y.rounding) : _mm256_setzero_si256();
  vectors.chromaStart = VNNI ? _mm256_set1_epi32(coefficients.u.rounding) : _mm256_setzero_si256();
  vectors.lumaOffsetTwice = _mm256_set1_epi16(static_cast<int16_t>((coefficients.y.rounding - 32768) / 32768));
  vectors.pair02Mask = _mm256_set1_epi32(0x00FF00FF);
  vectors.pair11Shuffle = _mm256_setr_epi8(1, -1, 1, -1, 5, -1, 5, -1, 9, -1, 9, -1, 13, -1, 13, -1, 1, -1, 1, -1, 5,
                                           -1, 5, -1, 9, -1, 9, -1, 13, -1, 13, -1);
  vectors.roundingLane = _mm256_set1_epi32(CHROMA_ROUNDING_LANE << 16);
  // Within each 128-bit half, the even bytes then the odd ones of each 8: after a pack of two
  // interleaved vectors this gathers runs of four samples of the same source.
  const __m256i evenThenOdd = _mm256_setr_epi8(0, 2, 4, 6, 1, 3, 5, 7, 8, 10, 12, 14, 9, 11, 13, 15, 0, 2, 4, 6, 1, 3,
                                               5, 7, 8, 10, 12, 14, 9, 11, 13, 15);
  const __m256i runOrder = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  const uint32_t wideWidth = p_blocks.width & ~31u;
  const uint32_t vectorWidth = p_blocks.width & ~15u;
  const uint32_t height = p_blocks.height;
  const ptrdiff_t sourcePitch = p_blocks.sourcePitch;
  for (uint32_t row = 0; row + 1 < height; row += 2) {
    const uint8_t* source0 = p_blocks.source + static_cast<ptrdiff_t>(row) * sourcePitch;
    const uint8_t* source1 = source0 + sourcePitch;
    uint8_t* luma0 = p_blocks.planeY + row * p_blocks.pitchY;
    uint8_t* luma1 = luma0 + p_blocks.pitchY;
    uint8_t* chromaU = p_blocks.planeU + (row / 2) * p_blocks.pitchU;
    uint8_t* chromaV = p_blocks.planeV + (row / 2) * p_blocks.pitchV;
    uint32_t x = 0;
    // 32 columns a step, so that each row's luma and each chroma row's samples leave in whole
    // vectors.
    for (; x < wideWidth; x += 32) {
      const SixteenColumns s = convertSixteenColumns<VNNI, CORRECTED>(vectors, source0 + 4 * x, source1 + 4 * x);
      const SixteenColumns t =
          convertSixteenColumns<VNNI, CORRECTED>(vectors, source0 + 4 * x + 64, source1 + 4 * x + 64);
      // Per half, runs of four pixels: s's 0-3 8-11, t's 0-3 8-11 (16 higher) | 4-7 12-15 of each.
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(luma0 + x),
                          _mm256_permutevar8x32_epi32(lumaBytes<VNNI>(s.lumaA, t.lumaA, evenThenOdd), runOrder));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(luma1 + x),
                          _mm256_permutevar8x32_epi32(lumaBytes<VNNI>(s.lumaB, t.lumaB, evenThenOdd), runOrder));
      const size_t chromaX = x / 2;
      if (STORE == ChromaStoreEnum::PLANAR) {
        // 16-bit lanes: s's and t's blocks alternate, 0 1 4 5 | 2 3 6 7 of each; after the pack
        // and the gather each half holds runs of two samples (U then V) that a 16-bit
        // interleave of the two halves puts in order.
        const __m256i uvBytes = _mm256_shuffle_epi8(
            _mm256_packus_epi16(highHalves(s.u, t.u), highHalves(s.v, t.v)), evenThenOdd);
        const __m128i low = _mm256_castsi256_si128(uvBytes);
        const __m128i high = _mm256_extracti128_si256(uvBytes, 1);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(chromaU + chromaX), _mm_unpacklo_epi16(low, high));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(chromaV + chromaX), _mm_unpackhi_epi16(low, high));
      } else {
        // Pairs of samples in their stored order, as 32-bit runs of two blocks: s's 0-1 4-5 | 2-3
        // 6-7, then t's.
        const __m256i pairsS = STORE == ChromaStoreEnum::U_FIRST ? highHalves(s.u, s.v) : highHalves(s.v, s.u);
        const __m256i pairsT = STORE == ChromaStoreEnum::U_FIRST ? highHalves(t.u, t.v) : highHalves(t.v, t.u);
        const __m256i pairs = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(pairsS, pairsT), runOrder);
        uint8_t* first = STORE == ChromaStoreEnum::U_FIRST ? chromaU : chromaV;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(first + 2 * chromaX), pairs);
      }
    }
    if (x < vectorWidth) {
      const SixteenColumns s = convertSixteenColumns<VNNI, CORRECTED>(vectors, source0 + 4 * x, source1 + 4 * x);
      const __m256i luma = _mm256_permutevar8x32_epi32(lumaBytes<VNNI>(s.lumaA, s.lumaB, evenThenOdd), runOrder);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(luma0 + x), _mm256_castsi256_si128(luma));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(luma1 + x), _mm256_extracti128_si256(luma, 1));
      // Bytes u0 v0 u1 v1 u4 v4 u5 v5 | u2 v2 u3 v3 u6 v6 u7 v7; joining the halves' 32-bit
      // groups gives the pairs u0 v0 to u7 v7.
      const __m256i uvBytes = _mm256_packus_epi16(highHalves(s.u, s.v), _mm256_setzero_si256());
      const __m128i uv = _mm_unpacklo_epi32(_mm256_castsi256_si128(uvBytes), _mm256_extracti128_si256(uvBytes, 1));
      const size_t chromaX = x / 2;
      if (STORE == ChromaStoreEnum::PLANAR) {
        const __m128i planar = _mm_shuffle_epi8(uv, _mm_setr_epi8(0, 2, 4, 6, 8, 10, 12, 14, 1, 3, 5, 7, 9, 11, 13, 15));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(chromaU + chromaX), planar);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(chromaV + chromaX), _mm_unpackhi_epi64(planar, planar));
      } else if (STORE == ChromaStoreEnum::U_FIRST) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(chromaU + 2 * chromaX), uv);
      } else {
        const __m128i vu = _mm_or_si128(_mm_slli_epi16(uv, 8), _mm_srli_epi16(uv, 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(chromaV + 2 * chromaX), vu);
      }
      x += 16;
    }
    convertRGBToYUVRowPair(p_blocks, row, x / 2);
  }
  convertRGBToYUVLastOddRow(p_blocks);
}

template <bool VNNI, bool CORRECTED>
ZOR_TARGET_AVX2 void convertRGBToYUVRowPairsStoring(const RGBToYUVBlocks& p_blocks) {
  if (!p_blocks.chromaInterleaved) {
    convertRGBToYUVRowPairs<VNNI, CORRECTED, ChromaStoreEnum::PLANAR>(p_blocks);
  } else if (p_blocks.uFirst) {
    convertRGBToYUVRowPairs<VNNI, CORRECTED, ChromaStoreEnum::U_FIRST>(p_blocks);
  } else {
    convertRGBToYUVRowPairs<VNNI, CORRECTED, ChromaStoreEnum::V_FIRST>(p_blocks);
  }
}

template <bool VNNI>
ZOR_TARGET_AVX2 void convertRGBToYUVBlocksWith(const RGBToYUVBlocks& p_blocks) {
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
    convertRGBToYUVRowPairsStoring<VNNI, true>(p_blocks);
  } else {
    convertRGBToYUVRowPairsStoring<VNNI, false>(p_blocks);
  }
}

}  // namespace

ZOR_TARGET_AVX2 void convertRGBToYUVBlocksAVX2(const RGBToYUVBlocks& p_blocks) {
  convertRGBToYUVBlocksWith<false>(p_blocks);
}

ZOR_TARGET_AVX2 void convertRGBToYUVBlocksAVXVNNI(const RGBToYUVBlocks& p_blocks) {
  convertRGBToYUVBlocksWith<true>(p_blocks);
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

// The 32-column step takes even and odd pixels apart with a mask and a shift instead of widening
// the luma bytes in order: a block's two pixels then sit in the same 16-bit lane of the even and
// the odd vector, the lane of the block's terms, so its chroma terms need no duplication. The luma
// offset and the chroma bias are folded into the block term: with t = the chroma sum, rounding
// included, less offset x KY, the channel is (KY x Y + t) >> 8, that is h + ((KY x Y + l) >> 8)
// for any t = 256 h + l with l in [0, 510]. KY is even, so this is h + ((KY / 2 x Y + l / 2) >>
// 7), whose sum stays below 65536: one unsigned 16-bit lane holds it.
struct BlockTerms {
  __m256i high, low;
};

ZOR_TARGET_AVX2 inline BlockTerms blockTermsOf(__m256i p_pairsLow, __m256i p_pairsHigh, __m256i p_coefficients,
                                               __m256i p_constant) {
  const __m256i mask = _mm256_set1_epi32(255);
  const __m256i termLow = _mm256_add_epi32(_mm256_madd_epi16(p_pairsLow, p_coefficients), p_constant);
  const __m256i termHigh = _mm256_add_epi32(_mm256_madd_epi16(p_pairsHigh, p_coefficients), p_constant);
  return BlockTerms{
      _mm256_packs_epi32(_mm256_srai_epi32(termLow, 8), _mm256_srai_epi32(termHigh, 8)),
      _mm256_srli_epi16(_mm256_packs_epi32(_mm256_and_si256(termLow, mask), _mm256_and_si256(termHigh, mask)), 1)};
}

// R's or B's terms, which take one sample: p_sample8 holds each block's sample times 256, so the
// high half of its product with k is k x c >> 8 and the low half's top byte is k x c & 255.
ZOR_TARGET_AVX2 inline BlockTerms singleSampleTermsOf(__m256i p_sample8, __m256i p_factor, __m256i p_high,
                                                      __m256i p_lowHalf) {
  return BlockTerms{_mm256_add_epi16(_mm256_mulhi_epu16(p_sample8, p_factor), p_high),
                    _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(p_sample8, p_factor), 9), p_lowHalf)};
}

ZOR_TARGET_AVX2 inline __m256i channelOfBlocks(__m256i p_scaledLuma, const BlockTerms& p_terms) {
  return _mm256_add_epi16(p_terms.high, _mm256_srli_epi16(_mm256_add_epi16(p_scaledLuma, p_terms.low), 7));
}

// The third byte with alpha above it, clamped without a pack: p_terms.high holds h + 0xFF00, so an
// unsigned saturating add gives 0xFF00 plus the channel, 0xFFFF above 255, and below 0xFF00 for a
// negative channel, which the maximum lifts back to 0xFF00.
ZOR_TARGET_AVX2 inline __m256i thirdWithAlphaOfBlocks(__m256i p_scaledLuma, const BlockTerms& p_terms) {
  const __m256i sum = _mm256_adds_epu16(p_terms.high, _mm256_srli_epi16(_mm256_add_epi16(p_scaledLuma, p_terms.low), 7));
  return _mm256_max_epu16(sum, _mm256_set1_epi16(static_cast<int16_t>(0xFF00)));
}

// Even and odd pixels' channels to 32 packed pixels. The step's luma and chroma come with the
// 32-bit groups of each 16 bytes in the order 0 2 4 6 | 1 3 5 7 (pixels 0-3 8-11 16-19 24-27 |
// 4-7 12-15 20-23 28-31), so the 16-bit lanes hold the even pixels 0 2 8 10 16 18 24 26 | 4 6 12
// 14 20 22 28 30 and the odd ones after them. The packs leave per half the even pixels' bytes then
// the odd ones', the byte interleave and the 16-bit one with the third byte and alpha, which come
// already paired, build each parity's pixels, and the 32-bit interleave gives runs of four pixels
// that, with the halves in that order, are 8 pixels in order per vector: no lane crossing.
ZOR_TARGET_AVX2 inline void storeEvenOddPixels(uint8_t* p_destination, __m256i p_firstEven, __m256i p_firstOdd,
                                               __m256i p_greenEven, __m256i p_greenOdd, __m256i p_thirdAlphaEven,
                                               __m256i p_thirdAlphaOdd) {
  const __m256i first = _mm256_packus_epi16(p_firstEven, p_firstOdd);
  const __m256i green = _mm256_packus_epi16(p_greenEven, p_greenOdd);
  const __m256i firstGreenEven = _mm256_unpacklo_epi8(first, green);
  const __m256i firstGreenOdd = _mm256_unpackhi_epi8(first, green);
  const __m256i evenLow = _mm256_unpacklo_epi16(firstGreenEven, p_thirdAlphaEven);   // 0 2 8 10 | 4 6 12 14
  const __m256i evenHigh = _mm256_unpackhi_epi16(firstGreenEven, p_thirdAlphaEven);  // 16 - 26 | 20 - 30
  const __m256i oddLow = _mm256_unpacklo_epi16(firstGreenOdd, p_thirdAlphaOdd);
  const __m256i oddHigh = _mm256_unpackhi_epi16(firstGreenOdd, p_thirdAlphaOdd);
  __m256i* destination = reinterpret_cast<__m256i*>(p_destination);
  _mm256_storeu_si256(destination, _mm256_unpacklo_epi32(evenLow, oddLow));        // 0-3 | 4-7
  _mm256_storeu_si256(destination + 1, _mm256_unpackhi_epi32(evenLow, oddLow));    // 8-11 | 12-15
  _mm256_storeu_si256(destination + 2, _mm256_unpacklo_epi32(evenHigh, oddHigh));  // 16-19 | 20-23
  _mm256_storeu_si256(destination + 3, _mm256_unpackhi_epi32(evenHigh, oddHigh));
}

ZOR_TARGET_AVX2 inline __m256i pairOf(const int16_t p_pair[2]) {
  return _mm256_set1_epi32(static_cast<uint16_t>(p_pair[0]) | (static_cast<int32_t>(p_pair[1]) << 16));
}

// The rounding term, less the chroma bias of both samples (the pairs are taken unbiased) and the
// luma offset's product.
ZOR_TARGET_AVX2 inline __m256i blockConstantOf(const int16_t p_pair[2], int32_t p_lumaBias) {
  return _mm256_set1_epi32(128 - 128 * (static_cast<int32_t>(p_pair[0]) + p_pair[1]) - p_lumaBias);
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
  const uint32_t wideWidth = p_blocks.width & ~31u;
  const __m256i zero = _mm256_setzero_si256();
  const __m256i evenMask = _mm256_set1_epi16(0x00FF);
  const __m256i groupOrder = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
  const int32_t lumaFactor = 256 + coefficients.lumaExtra;
  const int32_t lumaBias = coefficients.lumaOffset * lumaFactor;
  const __m256i halfLumaFactor = _mm256_set1_epi16(static_cast<int16_t>(lumaFactor / 2));
  const __m256i greenConstant = blockConstantOf(coefficients.greenPair, lumaBias);
  // R takes V and B takes U; the shuffles put a block's sample in the high byte of its lane.
  const YUVCoefficientSet& set = YUV_COEFFICIENT_SETS[p_blocks.coefficientSet];
  const int32_t firstFactorValue = p_blocks.bgrOrder ? set.kBU : set.kRV;
  const int32_t thirdFactorValue = p_blocks.bgrOrder ? set.kRV : set.kBU;
  const bool firstIsLowByte = p_blocks.bgrOrder == pairsUFirst;
  const __m256i lowByteUp = _mm256_setr_epi8(-1, 0, -1, 2, -1, 4, -1, 6, -1, 8, -1, 10, -1, 12, -1, 14, -1, 0, -1, 2, -1,
                                             4, -1, 6, -1, 8, -1, 10, -1, 12, -1, 14);
  const __m256i highByteUp = _mm256_setr_epi8(-1, 1, -1, 3, -1, 5, -1, 7, -1, 9, -1, 11, -1, 13, -1, 15, -1, 1, -1, 3,
                                              -1, 5, -1, 7, -1, 9, -1, 11, -1, 13, -1, 15);
  const __m256i firstSampleShuffle = firstIsLowByte ? lowByteUp : highByteUp;
  const __m256i thirdSampleShuffle = firstIsLowByte ? highByteUp : lowByteUp;
  const __m256i firstFactor = _mm256_set1_epi16(static_cast<int16_t>(firstFactorValue));
  const __m256i thirdFactor = _mm256_set1_epi16(static_cast<int16_t>(thirdFactorValue));
  const int32_t firstConstantValue = 128 - 128 * firstFactorValue - lumaBias;
  const int32_t thirdConstantValue = 128 - 128 * thirdFactorValue - lumaBias;
  const __m256i firstHigh = _mm256_set1_epi16(static_cast<int16_t>(firstConstantValue >> 8));
  const __m256i firstLowHalf = _mm256_set1_epi16(static_cast<int16_t>((firstConstantValue & 255) / 2));
  const __m256i thirdHigh = _mm256_set1_epi16(static_cast<int16_t>((thirdConstantValue >> 8) + 0xFF00));
  const __m256i thirdLowHalf = _mm256_set1_epi16(static_cast<int16_t>((thirdConstantValue & 255) / 2));
  for (uint32_t row = 0; row + 1 < p_blocks.height; row += 2) {
    const uint8_t* luma0 = p_blocks.planeY + row * p_blocks.pitchY;
    const uint8_t* luma1 = luma0 + p_blocks.pitchY;
    const uint8_t* chromaU = p_blocks.planeU + (row / 2) * p_blocks.pitchU;
    const uint8_t* chromaV = p_blocks.planeV + (row / 2) * p_blocks.pitchV;
    const uint8_t* chromaPairs = firstChroma + (row / 2) * firstChromaPitch;
    uint8_t* destination0 = p_blocks.destination + static_cast<ptrdiff_t>(row) * p_blocks.destinationPitch;
    uint8_t* destination1 = destination0 + p_blocks.destinationPitch;
    uint32_t x = 0;
    for (; x < wideWidth; x += 32) {
      const size_t chromaX = x / 2;
      // Per 16-bit lane one block's samples, the first in the low byte, for the blocks 0 1 4 5 8 9
      // 12 13 | 2 3 6 7 10 11 14 15: the order of the luma's even and odd pixels.
      __m256i samples;
      if (p_blocks.chromaInterleaved) {
        samples = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(chromaPairs + 2 * chromaX));
      } else {
        const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chromaU + chromaX));
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chromaV + chromaX));
        samples = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_unpacklo_epi8(u, v)), _mm_unpackhi_epi8(u, v), 1);
      }
      samples = _mm256_permutevar8x32_epi32(samples, groupOrder);
      // G takes both samples, as (first, second) 32-bit pairs of the blocks 0 1 4 5 | 2 3 6 7 and
      // 8 9 12 13 | 10 11 14 15, whose packed terms keep that order.
      const BlockTerms green = blockTermsOf(_mm256_unpacklo_epi8(samples, zero), _mm256_unpackhi_epi8(samples, zero),
                                            greenPair, greenConstant);
      const BlockTerms first = singleSampleTermsOf(_mm256_shuffle_epi8(samples, firstSampleShuffle), firstFactor,
                                                   firstHigh, firstLowHalf);
      const BlockTerms third = singleSampleTermsOf(_mm256_shuffle_epi8(samples, thirdSampleShuffle), thirdFactor,
                                                   thirdHigh, thirdLowHalf);
      const uint8_t* lumaRows[2] = {luma0 + x, luma1 + x};
      uint8_t* destinationRows[2] = {destination0 + 4 * static_cast<size_t>(x),
                                     destination1 + 4 * static_cast<size_t>(x)};
      for (int r = 0; r < 2; ++r) {
        const __m256i luma =
            _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(lumaRows[r])), groupOrder);
        const __m256i even = _mm256_and_si256(luma, evenMask);
        const __m256i odd = _mm256_srli_epi16(luma, 8);
        const __m256i scaledEven = _mm256_mullo_epi16(even, halfLumaFactor);
        const __m256i scaledOdd = _mm256_mullo_epi16(odd, halfLumaFactor);
        storeEvenOddPixels(destinationRows[r], channelOfBlocks(scaledEven, first), channelOfBlocks(scaledOdd, first),
                           channelOfBlocks(scaledEven, green), channelOfBlocks(scaledOdd, green),
                           thirdWithAlphaOfBlocks(scaledEven, third), thirdWithAlphaOfBlocks(scaledOdd, third));
      }
    }
    for (; x < vectorWidth; x += 16) {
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
