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
  __m128i pair02;       // coefficients of the lane pair (byte 0, byte 2)
  __m128i pair11;       // the two halves of byte 1's coefficient, for the pair (byte 1, byte 1)
  __m128i corrections;  // (1 or 0, 1 or 0) over (byte 0, byte 2)
  __m128i rounding;
};

inline PackedRowVectors loadRow(const PackedByteRow& p_row) {
  PackedRowVectors vectors;
  vectors.pair02 = _mm_set1_epi32(lanePair(p_row.byte0, p_row.byte2));
  vectors.pair11 = _mm_set1_epi32(lanePair(p_row.byte1First, p_row.byte1Second));
  vectors.corrections = _mm_set1_epi32(lanePair(p_row.correction0, p_row.correction2));
  vectors.rounding = _mm_set1_epi32(p_row.rounding);
  return vectors;
}

// Per 32-bit lane, p_pair02 holds bytes 0 and 2 in its 16-bit halves and p_pair11 byte 1 in both.
// The results are 32-bit and not yet clamped: packing clamps them.
inline __m128i applyLumaRow(const PackedRowVectors& p_row, __m128i p_pair02, __m128i p_pair11) {
  const __m128i sum = _mm_add_epi32(_mm_madd_epi16(p_pair02, p_row.pair02), _mm_madd_epi16(p_pair11, p_row.pair11));
  return _mm_srai_epi32(_mm_add_epi32(sum, p_row.rounding), 16);
}

inline __m128i applyChromaRow(const PackedRowVectors& p_row, __m128i p_pair02, __m128i p_pair11) {
  return _mm_add_epi32(applyLumaRow(p_row, p_pair02, p_pair11), _mm_madd_epi16(p_pair02, p_row.corrections));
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
