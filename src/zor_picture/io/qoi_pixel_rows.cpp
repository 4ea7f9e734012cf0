/*
 * Tests whether a BGRA image can be read directly, then swaps its rows into packed RGBA; the swap
 * checks nothing itself, so the test must pass first.
 */
#include "zor_picture/io/qoi_pixel_rows.h"

#include <cstddef>
#include <cstring>

namespace zor {

bool_t zor_isSwappableBgraImage(const IImage* p_image) {
  if (p_image == nullptr || p_image->getFormat() != PixelFormatEnum::BGRA_32) {
    return FALSE;
  }
  const uint64_t rowBytes = uint64_t{p_image->getWidth()} * 4;
  const uint64_t pitch = p_image->getPitch();
  // The last row needs no padding: width 2, height 3 and pitch 12 need 12 * 2 + 8 = 32 bytes.
  // Height 0 is refused first, as height - 1 would wrap.
  return p_image->getData() != nullptr && p_image->getWidth() != 0 && p_image->getHeight() != 0 &&
         pitch >= rowBytes && p_image->getSize() >= pitch * (p_image->getHeight() - 1) + rowBytes;
}

void zor_swapBgraRowsToRgba(const IImage* p_image, uint8_t* p_destination) {
  const size_t rowBytes = size_t{p_image->getWidth()} * 4;
  const uint32_t height = p_image->getHeight();
  const uint8_t* sourceRow = p_image->getData();
  uint8_t* destination = p_destination;
  for (uint32_t row = 0; row < height; ++row) {
    for (size_t offset = 0; offset < rowBytes; offset += 4) {
      uint32_t pixel;
      // Bytes 10 20 30 FF load as 0xFF302010 on a little-endian machine and are stored as 30 20 10
      // FF.
      memcpy(&pixel, sourceRow + offset, sizeof(pixel));
      // The byte order in memory is B, G, R, A; green and alpha stay where they are.
      pixel = (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
      memcpy(destination + offset, &pixel, sizeof(pixel));
    }
    sourceRow += p_image->getPitch();
    destination += rowBytes;
  }
}

}  // namespace zor
