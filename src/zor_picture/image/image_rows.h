// The bound that the row-walking image operations share: an image's bytes must hold every row
// they are about to read or write, so an image bound over too little memory is refused instead of
// being read past its end.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/i_image.h"

namespace zor {

// Bytes of p_width pixels of p_bitsPerPixel, rounded up to whole bytes.
inline uint64_t zor_getImageRowBytes(uint32_t p_width, uint32_t p_bitsPerPixel) {
  return (static_cast<uint64_t>(p_width) * p_bitsPerPixel + 7) / 8;
}

// True when the first p_height rows of p_width pixels, at the image's pitch, lie inside its bytes
// (always for an empty area).
inline bool_t zor_imageHoldsRows(const IImage* p_image, uint32_t p_width, uint32_t p_height,
                                 uint32_t p_bitsPerPixel) {
  if (p_width == 0 || p_height == 0) {
    return TRUE;
  }
  const uint64_t rowBytes = zor_getImageRowBytes(p_width, p_bitsPerPixel);
  if (p_image->getData() == nullptr || rowBytes > p_image->getPitch()) {
    return FALSE;
  }
  return static_cast<uint64_t>(p_height - 1) * p_image->getPitch() + rowBytes <= p_image->getSize();
}

}  // namespace zor
