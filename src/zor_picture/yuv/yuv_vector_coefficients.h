// The coefficient sets rearranged for the vector kernels, which multiply 16-bit lanes into 32-bit
// sums. Per pixel one lane pair holds bytes 0 and 2, the other byte 1 twice, so the G coefficient
// is split over two lanes and always fits. A byte 0 or byte 2 coefficient of 32768 or more is
// stored 65536 lower and the channel value is added back after the shift by 16, which gives the
// same result as the full product: the vector kernels keep the scalar rule's bytes.
#pragma once

#include <cstdint>

#include "zor_picture/yuv/yuv_coefficients.h"

namespace zor {
namespace yuv_kernels {

constexpr int32_t fitSigned16(int32_t p_coefficient) {
  return p_coefficient >= 32768 ? p_coefficient - 65536 : p_coefficient;
}

constexpr int16_t correctionOf(int32_t p_coefficient) { return p_coefficient >= 32768 ? 1 : 0; }

// Both halves of the split, p / 2 and p - p / 2, within a signed 16-bit lane.
constexpr bool fitsSplit(int32_t p_coefficient) { return p_coefficient >= -65536 && p_coefficient <= 65534; }

constexpr bool fitsWithCorrection(int32_t p_coefficient) {
  return p_coefficient >= -32768 && p_coefficient < 65536;
}

// The luma kernels skip the correction step: no Y coefficient of R or B needs it.
constexpr bool coefficientsFitTheVectorLanes() {
  for (const YUVCoefficientSet& set : YUV_COEFFICIENT_SETS) {
    if (set.yR < -32768 || set.yR >= 32768 || set.yB < -32768 || set.yB >= 32768) return false;
    if (!fitsSplit(set.yG) || !fitsSplit(set.uG) || !fitsSplit(set.vG)) return false;
    const int32_t chroma[] = {set.uR, set.uB, set.vR, set.vB};
    for (int32_t c : chroma) {
      if (!fitsWithCorrection(c)) return false;
    }
  }
  return true;
}
static_assert(coefficientsFitTheVectorLanes(), "a coefficient does not fit the vector kernels' 16-bit lanes");

// One output row (Y, U or V) over the packed bytes 0, 1 and 2.
struct PackedByteRow {
  int16_t byte0 = 0;
  int16_t byte2 = 0;
  // Byte 1's coefficient as the sum of two halves.
  int16_t byte1First = 0;
  int16_t byte1Second = 0;
  // 1 where the byte 0 or byte 2 coefficient was stored 65536 lower.
  int16_t correction0 = 0;
  int16_t correction2 = 0;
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
  row.byte2 = static_cast<int16_t>(fitSigned16(third));
  row.byte1First = static_cast<int16_t>(p_g / 2);
  row.byte1Second = static_cast<int16_t>(p_g - p_g / 2);
  row.correction0 = correctionOf(first);
  row.correction2 = correctionOf(third);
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

// Two 16-bit lanes as one 32-bit value, the first in the low half.
inline int32_t lanePair(int16_t p_first, int16_t p_second) {
  return static_cast<int32_t>(static_cast<uint16_t>(p_first)) | (static_cast<int32_t>(p_second) << 16);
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

// The 256-bit kernel multiplies the luma by KY / 2 in unsigned 16-bit lanes, with half the low
// part of the block's chroma term added, at most 254: KY must be even and KY / 2 x 255 + 254
// below 65536.
constexpr bool halvedLumaFactorsFitTheLanes() {
  for (const YUVCoefficientSet& set : YUV_COEFFICIENT_SETS) {
    if (set.kY % 2 != 0 || set.kY < 256 || set.kY / 2 * 255 + 254 >= 65536) return false;
  }
  return true;
}
static_assert(halvedLumaFactorsFitTheLanes(), "a luma factor does not fit the halved 16-bit lanes");

// The 256-bit kernel takes R's and B's block terms t = k x c + C (c the sample, 0 to 255, and
// C = 128 - 128 k - the luma offset's product) as 256 h + l with h = (k x c >> 8) + (C >> 8) and
// l = (k x c & 255) + (C & 255), from the high and low halves of one 16-bit product of c x 256:
// k must lie in [0, 65536), and C is even (KY is), so l / 2 is the sum of the halves' halves. The
// third byte's h is carried as h + 0xFF00 in an unsigned 16-bit lane: it must lie in
// [-65280, 255], so that the sum does not wrap.
constexpr bool blockHighFitsBelowAlpha(int32_t p_k, int32_t p_lumaBias) {
  if (p_k < 0 || p_k >= 65536) return false;
  const int32_t constant = 128 - 128 * p_k - p_lumaBias;
  if (constant % 2 != 0) return false;
  for (int32_t c = 0; c <= 255; c += 255) {
    const int32_t high = ((p_k * c) >> 8) + (constant >> 8);
    if (high < -65280 || high > 255) return false;
  }
  return true;
}

constexpr bool redAndBlueFitBelowAlpha() {
  for (const YUVCoefficientSet& set : YUV_COEFFICIENT_SETS) {
    const int32_t lumaBias = (set.limitedRange ? 16 : 0) * set.kY;
    if (!blockHighFitsBelowAlpha(set.kRV, lumaBias) || !blockHighFitsBelowAlpha(set.kBU, lumaBias)) return false;
  }
  return true;
}
static_assert(redAndBlueFitBelowAlpha(), "a red or blue block term does not fit below the alpha byte");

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
