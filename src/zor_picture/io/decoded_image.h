// Turns the pixels a decoding library handed back (rows tightly packed, top row first, 8 bits a
// channel) into a new Image of the matching plain format, which the loaders return: a copy, or
// the library's own block when it is laid out as the image's pixel memory would be.
#pragma once

#include <cstdint>

#include "zor_common/object/i_object.h"

namespace zor {

// A new Image, colour space RGB and no palette, holding a copy of the p_width x p_height pixels
// of p_channels channels (1 to 4) at p_pixels; the caller keeps p_pixels. Null, with a WARN line,
// when the image's pixel memory cannot be had.
IObject* createImageFromDecodedPixels(uint32_t p_width, uint32_t p_height, int p_channels,
                                      const unsigned char* p_pixels);

// The same image from a block the caller hands over: p_width x p_height x p_channels bytes from
// allocNewArray<unsigned char> through the default allocator (getAllocator()). Rows without
// padding at the image's pitch become its pixel memory as they are; other rows are copied and
// the block freed. The block is consumed in every case, failures included.
IObject* createImageFromDecodedBlock(uint32_t p_width, uint32_t p_height, int p_channels, unsigned char* p_block);

}  // namespace zor
