// The coefficient sets rearranged for the vector kernels, which multiply 16-bit lanes into 32-bit
// sums. A 1/65536 coefficient of 32768 or more does not fit a signed 16-bit lane; it is stored
// 65536 lower and the channel value is added back after the shift by 16, which gives the same
// result as the full product, so the vector kernels keep the scalar rule's bytes.
#pragma once

#include <cstdint>

#include "zor_picture/yuv/yuv_coefficients.h"

namespace zor {
namespace yuv_kernels {

constexpr int32_t fitSigned16(int32_t p_coefficient) {
  return p_coefficient >= 32768 ? p_coefficient - 65536 : p_coefficient;
}

constexpr int32_t correctionMask(int32_t p_coefficient) { return p_coefficient >= 32768 ? -1 : 0; }

constexpr bool fitsWithCorrection(int32_t p_coefficient) {
  return p_coefficient >= -32768 && p_coefficient < 65536;
}

// The Y row corrects only its G coefficient (the kernels rely on it); the chroma rows may need
// the correction on any channel.
constexpr bool lumaNeedsOnlyGreenCorrection() {
  for (const YUVCoefficientSet& set : YUV_COEFFICIENT_SETS) {
    if (correctionMask(set.yR) != 0 || correctionMask(set.yB) != 0) return false;
    if (!fitsWithCorrection(set.yG) || set.yR < -32768 || set.yB < -32768) return false;
    const int32_t chroma[] = {set.uR, set.uG, set.uB, set.vR, set.vG, set.vB};
    for (int32_t c : chroma) {
      if (!fitsWithCorrection(c)) return false;
    }
  }
  return true;
}
static_assert(lumaNeedsOnlyGreenCorrection(), "the vector kernels correct only the luma G coefficient");

// One output row (Y, U or V) over the packed bytes 0, 1 and 2.
struct PackedByteRow {
  int16_t byte0 = 0;
  int16_t byte1 = 0;
  int16_t byte2 = 0;
  int32_t mask0 = 0;
  int32_t mask1 = 0;
  int32_t mask2 = 0;
  // 32768 plus the offset (16, 0 or 128) moved above the shift.
  int32_t rounding = 0;
};

struct RGBToYUVVectorCoefficients {
  PackedByteRow y, u, v;
};

inline PackedByteRow makePackedByteRow(int32_t p_r, int32_t p_g, int32_t p_b, bool p_bgrOrder, int32_t p_offset) {
  const int32_t first = p_bgrOrder ? p_b : p_r;
  const int32_t third = p_bgrOrder ? p_r : p_b;
  PackedByteRow row;
  row.byte0 = static_cast<int16_t>(fitSigned16(first));
  row.byte1 = static_cast<int16_t>(fitSigned16(p_g));
  row.byte2 = static_cast<int16_t>(fitSigned16(third));
  row.mask0 = correctionMask(first);
  row.mask1 = correctionMask(p_g);
  row.mask2 = correctionMask(third);
  row.rounding = 32768 + p_offset * 65536;
  return row;
}

inline RGBToYUVVectorCoefficients makeRGBToYUVVectorCoefficients(uint32_t p_set, bool p_bgrOrder) {
  const YUVCoefficientSet& set = YUV_COEFFICIENT_SETS[p_set];
  RGBToYUVVectorCoefficients coefficients;
  coefficients.y = makePackedByteRow(set.yR, set.yG, set.yB, p_bgrOrder, set.limitedRange ? 16 : 0);
  coefficients.u = makePackedByteRow(set.uR, set.uG, set.uB, p_bgrOrder, 128);
  coefficients.v = makePackedByteRow(set.vR, set.vG, set.vB, p_bgrOrder, 128);
  return coefficients;
}

// YUV to RGB in 16-bit lanes: with KY = 256 + d and a block's chroma term t (rounding included),
// (KY x Y' + t) >> 8 = Y' + (t >> 8) + ((d x Y' + (t & 255)) >> 8) exactly, and every part fits 16
// bits. The chroma terms are 32-bit sums over a pair of chroma samples in the order they are
// stored (U, V for the planar models and NV12; V, U for NV21).
struct YUVToRGBVectorCoefficients {
  int16_t redPair[2] = {0, 0};
  int16_t greenPair[2] = {0, 0};
  int16_t bluePair[2] = {0, 0};
  int16_t lumaExtra = 0;
  int16_t lumaOffset = 0;
};

inline YUVToRGBVectorCoefficients makeYUVToRGBVectorCoefficients(uint32_t p_set, bool p_uFirst) {
  const YUVCoefficientSet& set = YUV_COEFFICIENT_SETS[p_set];
  const int first = p_uFirst ? 0 : 1;
  const int second = 1 - first;
  YUVToRGBVectorCoefficients coefficients;
  coefficients.redPair[first] = 0;
  coefficients.redPair[second] = static_cast<int16_t>(set.kRV);
  coefficients.greenPair[first] = static_cast<int16_t>(set.kGU);
  coefficients.greenPair[second] = static_cast<int16_t>(set.kGV);
  coefficients.bluePair[first] = static_cast<int16_t>(set.kBU);
  coefficients.bluePair[second] = 0;
  coefficients.lumaExtra = static_cast<int16_t>(set.kY - 256);
  coefficients.lumaOffset = static_cast<int16_t>(set.limitedRange ? 16 : 0);
  return coefficients;
}

}  // namespace yuv_kernels
}  // namespace zor
