// Turns the pixels a decoding library handed back (rows tightly packed, top row first, 8 bits a
// channel) into a new Image of the matching plain format, which the loaders return.
#pragma once

#include <cstdint>

#include "zor_common/object/i_object.h"

namespace zor {

// A new Image, colour space RGB and no palette, holding a copy of the p_width x p_height pixels
// of p_channels channels (1 to 4) at p_pixels; the caller keeps p_pixels. Null, with a WARN line,
// when the image's pixel memory cannot be had.
IObject* createImageFromDecodedPixels(uint32_t p_width, uint32_t p_height, int p_channels,
                                      const unsigned char* p_pixels);

}  // namespace zor
