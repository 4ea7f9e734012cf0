/*
 * Cuts a pair of matching blocks to their two images and tests whether a block's last byte fits a
 * buffer. The cut works in signed 64-bit values, so negative origins and sizes need no special
 * case, and narrows only once the result is known to be positive. Image::drawMask runs the cut
 * first and then the test on each block.
 */
#include "zor_picture/image/image_region.h"

#include <algorithm>

namespace zor {

void zor_clipImageRegions(int64_t p_aX, int64_t p_aY, uint32_t p_aWidth, uint32_t p_aHeight, int64_t p_bX,
                          int64_t p_bY, uint32_t p_bWidth, uint32_t p_bHeight, int64_t p_width, int64_t p_height,
                          ImageRegion& p_a, ImageRegion& p_b) {
  // Cleared first, so the early return leaves both blocks empty.
  p_a = ImageRegion();
  p_b = ImageRegion();
  // Columns and rows before either image's first one are skipped in both blocks.
  const int64_t skipX = std::max<int64_t>({0, -p_aX, -p_bX});
  const int64_t skipY = std::max<int64_t>({0, -p_aY, -p_bY});
  const int64_t aX = p_aX + skipX;
  const int64_t aY = p_aY + skipY;
  const int64_t bX = p_bX + skipX;
  const int64_t bY = p_bY + skipY;
  const int64_t width = std::min<int64_t>({p_width - skipX, int64_t{p_aWidth} - aX, int64_t{p_bWidth} - bX});
  const int64_t height = std::min<int64_t>({p_height - skipY, int64_t{p_aHeight} - aY, int64_t{p_bHeight} - bY});
  if (width <= 0 || height <= 0) {
    return;
  }
  p_a = ImageRegion{static_cast<uint32_t>(aX), static_cast<uint32_t>(aY), static_cast<uint32_t>(width),
                    static_cast<uint32_t>(height)};
  p_b = ImageRegion{static_cast<uint32_t>(bX), static_cast<uint32_t>(bY), static_cast<uint32_t>(width),
                    static_cast<uint32_t>(height)};
}

bool_t zor_isImageRegionInside(const ImageRegion& p_region, uint32_t p_pitch, uint32_t p_bitsPerPixel,
                               uint64_t p_size) {
  // Without this, a height of 0 at row 0 would wrap in the subtraction below.
  if (p_region.m_width == 0 || p_region.m_height == 0) {
    return TRUE;
  }
  // Part bytes count whole: 3 pixels of 4 bits end at byte 2.
  const uint64_t rowEnd = (static_cast<uint64_t>(p_region.m_x + uint64_t{p_region.m_width}) * p_bitsPerPixel + 7) / 8;
  const uint64_t end = static_cast<uint64_t>(p_region.m_y + uint64_t{p_region.m_height} - 1) * p_pitch + rowEnd;
  return end <= p_size ? TRUE : FALSE;
}

}  // namespace zor
