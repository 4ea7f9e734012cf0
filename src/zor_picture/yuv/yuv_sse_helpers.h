// The 128-bit steps that the SSE2 and SSSE3 kernels share: the fixed-point rows over the packed
// bytes and the small loads and stores of chroma samples. SSE2 only, so both levels inline them.
#pragma once

#include <emmintrin.h>

#include <cstring>

#include "zor_picture/yuv/yuv_vector_coefficients.h"

namespace zor {
namespace yuv_kernels {
namespace sse {

struct PackedRowVectors {
  __m128i pair02;  // byte 0 and byte 2 coefficients for the 16-bit pair (byte 0, byte 2)
  __m128i pair1;   // byte 1 coefficient in the low half
  __m128i mask0, mask1, mask2;
  __m128i rounding;
};

inline PackedRowVectors loadRow(const PackedByteRow& p_row) {
  PackedRowVectors vectors;
  vectors.pair02 = _mm_set1_epi32(static_cast<int32_t>(static_cast<uint16_t>(p_row.byte0)) |
                                  (static_cast<int32_t>(p_row.byte2) << 16));
  vectors.pair1 = _mm_set1_epi32(static_cast<uint16_t>(p_row.byte1));
  vectors.mask0 = _mm_set1_epi32(p_row.mask0);
  vectors.mask1 = _mm_set1_epi32(p_row.mask1);
  vectors.mask2 = _mm_set1_epi32(p_row.mask2);
  vectors.rounding = _mm_set1_epi32(p_row.rounding);
  return vectors;
}

// p_pair02: per 32-bit lane, byte 0 in the low and byte 2 in the high 16 bits; p_byte1: byte 1
// alone in the lane. The results are 32-bit and not yet clamped: packing clamps them.
inline __m128i applyLumaRow(const PackedRowVectors& p_row, __m128i p_pair02, __m128i p_byte1) {
  __m128i sum = _mm_add_epi32(_mm_madd_epi16(p_pair02, p_row.pair02), _mm_madd_epi16(p_byte1, p_row.pair1));
  sum = _mm_srai_epi32(_mm_add_epi32(sum, p_row.rounding), 16);
  return _mm_add_epi32(sum, _mm_and_si128(p_byte1, p_row.mask1));
}

inline __m128i applyChromaRow(const PackedRowVectors& p_row, __m128i p_pair02, __m128i p_byte1) {
  __m128i sum = _mm_add_epi32(_mm_madd_epi16(p_pair02, p_row.pair02), _mm_madd_epi16(p_byte1, p_row.pair1));
  sum = _mm_srai_epi32(_mm_add_epi32(sum, p_row.rounding), 16);
  const __m128i byte0 = _mm_and_si128(p_pair02, _mm_set1_epi32(0xFFFF));
  const __m128i byte2 = _mm_srli_epi32(p_pair02, 16);
  __m128i correction = _mm_and_si128(byte0, p_row.mask0);
  correction = _mm_add_epi32(correction, _mm_and_si128(p_byte1, p_row.mask1));
  correction = _mm_add_epi32(correction, _mm_and_si128(byte2, p_row.mask2));
  return _mm_add_epi32(sum, correction);
}

inline void store32(uint8_t* p_destination, __m128i p_value) {
  const int32_t value = _mm_cvtsi128_si32(p_value);
  memcpy(p_destination, &value, sizeof(value));
}

inline __m128i load32(const uint8_t* p_source) {
  int32_t value = 0;
  memcpy(&value, p_source, sizeof(value));
  return _mm_cvtsi32_si128(value);
}

}  // namespace sse
}  // namespace yuv_kernels
}  // namespace zor
