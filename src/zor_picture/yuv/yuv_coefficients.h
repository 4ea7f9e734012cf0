// The fixed-point coefficient sets of the RGB/YUV converters, one per YUV colour space, and the
// mapping from a colour space to its set. The numbers are part of what a converted frame looks
// like, so every kernel level reads them from here.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/frame_codec_enums.h"

namespace zor {

struct YUVCoefficientSet {
  // RGB to YUV, in units of 1/65536, for R, G and B.
  int32_t yR, yG, yB;
  int32_t uR, uG, uB;
  int32_t vR, vG, vB;
  // YUV to RGB, in units of 1/256.
  int32_t kY, kRV, kGU, kGV, kBU;
  // Limited range puts black at Y 16; full range at 0.
  bool limitedRange;
};

constexpr uint32_t YUV_COEFFICIENT_SET_COUNT = 4;

// Index: 0 BT_709, 1 BT_709_FR, 2 BT_601, 3 BT_601_FR.
inline constexpr YUVCoefficientSet YUV_COEFFICIENT_SETS[YUV_COEFFICIENT_SET_COUNT] = {
    {11965, 40254, 4063, -6595, -22188, 28784, 28784, -26145, -2639, 298, 458, -54, -136, 540, true},
    {13932, 46871, 4731, -7508, -25259, 32768, 32768, -29763, -3004, 256, 403, -47, -119, 475, false},
    {16828, 33038, 6416, -9713, -19070, 28784, 28784, -24103, -4681, 298, 408, -100, -208, 516, true},
    {19595, 38469, 7471, -11058, -21709, 32768, 32768, -27439, -5328, 256, 358, -88, -182, 453, false},
};

// False for the colour spaces that are not YUV (NONE, RGB) and for unknown values.
bool_t zor_getYUVCoefficientSetOf(ColorSpaceEnum p_colorSpace, uint32_t& p_set);

}  // namespace zor
