#include "zor_picture/image/image_size_limit.h"

zor::bool_t zor_isDecodedImageSizeAllowed(uint64_t p_width, uint64_t p_height) {
  // Each side fits 32 bits, so the product cannot overflow 64.
  const uint64_t limit = uint64_t{ZOR_MAX_DECODED_IMAGE_SIDE} * ZOR_MAX_DECODED_IMAGE_SIDE;
  return p_width <= UINT32_MAX && p_height <= UINT32_MAX && p_width * p_height <= limit;
}
