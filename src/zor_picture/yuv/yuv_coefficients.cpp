/*
 * Maps a colour space to its row number in YUV_COEFFICIENT_SETS, so these numbers must follow that
 * table's order; on failure p_set stays unwritten.
 */
#include "zor_picture/yuv/yuv_coefficients.h"

namespace zor {

bool_t zor_getYUVCoefficientSetOf(ColorSpaceEnum p_colorSpace, uint32_t& p_set) {
  switch (p_colorSpace) {
    case ColorSpaceEnum::BT_709:
      p_set = 0;
      return TRUE;
    case ColorSpaceEnum::BT_709_FR:
      p_set = 1;
      return TRUE;
    case ColorSpaceEnum::BT_601:
      p_set = 2;
      return TRUE;
    case ColorSpaceEnum::BT_601_FR:
      p_set = 3;
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace zor
