// Packing an RGBA colour into one 32-bit pixel and back, in one of the four byte orders of the
// 32-bit pixel formats.
#pragma once

#include <cstdint>

#include "zor_common/math/color.h"
#include "zor_common/picture/pixel_format_enum.h"

// The colour as one 32-bit pixel of the order's format (bits 0-7 hold the order's first channel):
// each channel byte is the component times 65535 in float, truncated and shifted right by 8, so
// 1 gives 255 and 0.5 gives 127. A component below 0 or NaN gives 0 and one above 1 gives 255.
// An order outside RGBA, ARGB, BGRA and ABGR gives 0.
uint32_t zor_convertColorRGBAToUInt32(zor::ColorOrderEnum p_order, const zor::ColorRGBA<float>& p_color);
// Each byte of the word divided by 255 and assigned by the order; an order outside the four
// gives (0, 0, 0, 0). Unpacking a word and packing it again in the same order gives it back.
zor::ColorRGBA<float> zor_convertUInt32ToColorRGBA(zor::ColorOrderEnum p_order, uint32_t p_value);
