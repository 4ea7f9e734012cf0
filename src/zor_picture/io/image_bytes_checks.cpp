#include "zor_picture/io/image_bytes_checks.h"

#include <cstring>

namespace zor_image_bytes_checks {

bool startsWith(const unsigned char* p_data, size_t p_size, const char* p_prefix, size_t p_length) {
  return p_size >= p_length && memcmp(p_data, p_prefix, p_length) == 0;
}

#define ZOR_STARTS_WITH(p_literal) startsWith(p_data, p_size, p_literal, sizeof(p_literal) - 1)

// The 18-byte TGA header: a colour-map type of 0 or 1, an image type of colour-mapped, true-colour
// or grey, plain or run-length encoded, and a depth one of those types can have.
bool isTgaHeader(const unsigned char* p_data, size_t p_size) {
  if (p_size < 18) {
    return false;
  }
  const unsigned char colorMapType = p_data[1];
  const unsigned char imageType = p_data[2] & 0xF7;
  const unsigned char depth = p_data[16];
  if (colorMapType > 1 || imageType < 1 || imageType > 3) {
    return false;
  }
  // A colour-mapped image needs its map, and only it may have one.
  if ((colorMapType == 1) != (imageType == 1)) {
    return false;
  }
  return depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
}

bool hasSignature(const zor::String& p_format, const unsigned char* p_data, size_t p_size) {
  if (p_format == "???") {
    return true;
  }
  if (p_format == "bmp") {
    return ZOR_STARTS_WITH("BM");
  }
  if (p_format == "jpg" || p_format == "jpeg") {
    return ZOR_STARTS_WITH("\xFF\xD8\xFF");
  }
  if (p_format == "png") {
    return ZOR_STARTS_WITH("\x89PNG\r\n\x1A\n");
  }
  if (p_format == "tga") {
    return isTgaHeader(p_data, p_size);
  }
  if (p_format == "psd") {
    return ZOR_STARTS_WITH("8BPS");
  }
  if (p_format == "pnm") {
    return ZOR_STARTS_WITH("P5") || ZOR_STARTS_WITH("P6");
  }
  if (p_format == "ppm") {
    return ZOR_STARTS_WITH("P6");
  }
  if (p_format == "pgm") {
    return ZOR_STARTS_WITH("P5");
  }
  if (p_format == "pic") {
    return ZOR_STARTS_WITH("\x53\x80\xF6\x34") && p_size >= 92 && memcmp(p_data + 88, "PICT", 4) == 0;
  }
  if (p_format == "hdr") {
    return ZOR_STARTS_WITH("#?RADIANCE\n") || ZOR_STARTS_WITH("#?RGBE\n");
  }
  if (p_format == "qoi") {
    return ZOR_STARTS_WITH("qoif");
  }
  return false;
}

#undef ZOR_STARTS_WITH

}  // namespace zor_image_bytes_checks

zor::bool_t zor_isDecodedImageSizeAllowed(uint64_t p_width, uint64_t p_height) {
  // Each side fits 32 bits, so the product cannot overflow 64.
  const uint64_t limit = uint64_t{ZOR_MAX_DECODED_IMAGE_SIDE} * ZOR_MAX_DECODED_IMAGE_SIDE;
  return p_width <= UINT32_MAX && p_height <= UINT32_MAX && p_width * p_height <= limit;
}

zor::bool_t zor_hasImageFormatSignature(const zor::String& p_format, const unsigned char* p_data, size_t p_size) {
  if (p_data == nullptr && p_size != 0) {
    return FALSE;
  }
  return zor_image_bytes_checks::hasSignature(p_format, p_data, p_size) ? TRUE : FALSE;
}
