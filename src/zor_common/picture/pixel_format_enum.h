// Pixel formats and the channel orders that a pixel format description carries. Only the
// four-channel 32-bit formats that colour packing uses are named here; each keeps its fixed
// number, which other descriptions and stored data rely on.
#pragma once

#include <cstdint>

namespace zor {

enum class PixelFormatEnum : int32_t {
  RGBA_32 = 500,
  ARGB_32 = 502,
  BGRA_32 = 504,
  ABGR_32 = 506,
};

// The order of the channels of a 32-bit pixel from its lowest byte; the pixel format of an order
// is 2 x order + 482.
enum class ColorOrderEnum : int32_t {
  ZOR_COLOR_ORDER_RGBA = 9,
  ZOR_COLOR_ORDER_ARGB = 10,
  ZOR_COLOR_ORDER_BGRA = 11,
  ZOR_COLOR_ORDER_ABGR = 12,
};

}  // namespace zor
