// Filling raw pixel memory with one colour: every pixel of a width x height rectangle whose rows
// lie a pitch apart, in any of the common integer and float layouts. An image's clearColor and the
// packing of a colour into a colour word go through it.
#pragma once

#include <cstdint>

#include "zor_common/math/color.h"
#include "zor_common/picture/pixel_format_enum.h"

// Row r starts at p_data + r x p_pitch; the bytes between a row's end and the next row stay as
// they were, and so does the spare float of the RGBX, XRGB, BGRX and XBGR float layouts. The
// components are expected in 0 to 1 and are not clamped: outside that range the channel values
// are not defined. A format without a descriptor writes nothing (the descriptor lookup logs); a
// format without a layout here (index, 1-, 2- and 4-bit, half-float, alpha-only, two-channel and
// planar formats) logs "Unsupported pixel format:%d" and writes nothing, unless p_height is 0,
// which writes and logs nothing.
void zor_clearImageDataWithColorRGBA(uint32_t p_width, uint32_t p_height, uint32_t p_pitch,
                                     zor::PixelFormatEnum p_format, void* p_data,
                                     const zor::ColorRGBA<float>& p_color);
