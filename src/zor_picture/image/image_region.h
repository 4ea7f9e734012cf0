// Rectangles of pixels that the image operations read or write, cut to the images they touch, and
// the check that such a rectangle lies inside an image's bytes.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

// A block of whole pixels: the first pixel's column and row and the block's width and height.
struct ImageRegion {
  uint32_t m_x = 0;
  uint32_t m_y = 0;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
};

// Cuts two equally sized blocks, one starting at (p_aX, p_aY) in an image of p_aWidth x p_aHeight and
// one at (p_bX, p_bY) in an image of p_bWidth x p_bHeight, at most p_width x p_height, to what lies
// inside both images. A negative origin drops the columns or rows before the image's edge from both
// blocks, so that the pixels that pair up stay paired. Empty when nothing is left.
void zor_clipImageRegions(int64_t p_aX, int64_t p_aY, uint32_t p_aWidth, uint32_t p_aHeight, int64_t p_bX,
                          int64_t p_bY, uint32_t p_bWidth, uint32_t p_bHeight, int64_t p_width, int64_t p_height,
                          ImageRegion& p_a, ImageRegion& p_b);

// True when the rows of p_region, p_bitsPerPixel wide and p_pitch apart, end within p_size bytes.
bool_t zor_isImageRegionInside(const ImageRegion& p_region, uint32_t p_pitch, uint32_t p_bitsPerPixel,
                               uint64_t p_size);

}  // namespace zor
