// Image::drawMask, Image::simulateANDMask and Image::copyRect: painting a colour through an 8-bit
// mask, turning a cursor's AND mask into alpha, and copying a rectangle from another image. Every
// region is cut to both images and checked against their bytes, so no call reads or writes outside.
#include <algorithm>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_picture/image/image.h"
#include "zor_picture/image/image_region.h"

namespace zor {

namespace {

// These Image operations share one path: look up the pixel formats, cut the region to both images,
// check it against their byte counts, then walk it row by row. drawMask packs its colour once and
// copies those bytes wherever the mask is set, while simulateANDMask loads each pixel as a word,
// fills in a missing alpha and stores the word back. copyRect moves whole rows between equal
// formats and otherwise hands the work to the source's convert. A refused argument is logged and
// gives FALSE, but a region that is empty after the format checks gives TRUE.
uint32_t getFieldMask(uint32_t p_bits) { return p_bits >= 32 ? 0xFFFFFFFFu : (1u << p_bits) - 1; }

// The component as a channel of p_bits (at most 16): times 65535 in single precision, truncated,
// then narrowed. Components outside 0 to 1 (and NaN) are clamped first, so they cannot spill into
// the neighbouring channels.
uint32_t toChannelLevel(float p_component, uint32_t p_bits) {
  const float clamped = p_component > 0.0f ? (p_component < 1.0f ? p_component : 1.0f) : 0.0f;
  const uint32_t bits = std::min<uint32_t>(p_bits, 16);
  // Scaling to 16 bits first lets one shift serve each width: 0.5 becomes 32767, and an 8-bit
  // channel takes 32767 >> 8 = 127. A channel of 0 bits shifts by 16 and yields 0, so it adds
  // nothing to the pixel.
  return static_cast<uint32_t>(clamped * 65535.0f) >> (16 - bits);
}

uint32_t readWord32(const uint8_t* p_pixel, bool p_littleEndian) {
  if (p_littleEndian) {
    // Each byte is widened before its shift, because a plain byte promotes to int and a value of
    // 128 or more shifted by 24 would not fit one.
    return uint32_t{p_pixel[0]} | uint32_t{p_pixel[1]} << 8 | uint32_t{p_pixel[2]} << 16 | uint32_t{p_pixel[3]} << 24;
  }
  return uint32_t{p_pixel[0]} << 24 | uint32_t{p_pixel[1]} << 16 | uint32_t{p_pixel[2]} << 8 | uint32_t{p_pixel[3]};
}

// Mirrors readWord32, so a word stored in the order it was read gives back the same bytes. For i =
// 0 the shift is 0 in little-endian order and 24 otherwise.
void writeWord32(uint8_t* p_pixel, uint32_t p_value, bool p_littleEndian) {
  for (uint32_t i = 0; i < 4; ++i) {
    const uint32_t shift = p_littleEndian ? 8 * i : 24 - 8 * i;
    p_pixel[i] = static_cast<uint8_t>(p_value >> shift);
  }
}

uint32_t readWord16(const uint8_t* p_pixel, bool p_littleEndian) {
  return p_littleEndian ? (uint32_t{p_pixel[0]} | uint32_t{p_pixel[1]} << 8)
                        : (uint32_t{p_pixel[0]} << 8 | uint32_t{p_pixel[1]});
}

void writeWord16(uint8_t* p_pixel, uint32_t p_value, bool p_littleEndian) {
  p_pixel[p_littleEndian ? 0 : 1] = static_cast<uint8_t>(p_value);
  p_pixel[p_littleEndian ? 1 : 0] = static_cast<uint8_t>(p_value >> 8);
}

}  // namespace

// p_position is a point in the mask, while p_maskRect gives the corner in this image and the size
// of the block. The mask must have 8 bits per pixel and this image must be 32-bit RGB. The checks
// all come before the first write, so a FALSE return leaves the pixels as they were.
bool_t Image::drawMask(const Vector2<int>& p_position, const IImage* p_mask, const Rect<int>& p_maskRect,
                       const ColorRGBA<float>& p_color) {
  if (p_mask == nullptr) {
    ZOR_LOG_WARN("Cannot draw mask: NULL maskImage");
    return FALSE;
  }
  PixelFormatDescriptor maskDescriptor;
  if (!zor_getPixelFormatDescriptor(p_mask->getFormat(), maskDescriptor)) {
    ZOR_LOG_WARN("Cannot draw mask: mask image format has invalid descriptor");
    return FALSE;
  }
  if (maskDescriptor.m_bitsPerPixel != 8) {
    ZOR_LOG_WARN("Cannot draw mask: unsupported bpp:%u", maskDescriptor.m_bitsPerPixel);
    return FALSE;
  }
  const ImageLevel& level = getLevel();
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(level.m_format, descriptor)) {
    ZOR_LOG_WARN("Cannot draw mask: dest image format has invalid descriptor");
    return FALSE;
  }
  if (descriptor.m_bitsPerPixel != 32) {
    ZOR_LOG_WARN("Cannot draw mask: unsupported bpp:%u", descriptor.m_bitsPerPixel);
    return FALSE;
  }
  if (descriptor.m_colorModel != PixelColorModelEnum::RGB) {
    ZOR_LOG_WARN("Cannot draw mask: destination is not an RGB image");
    return FALSE;
  }
  const float components[4] = {p_color.r, p_color.g, p_color.b, p_color.a};
  uint32_t word = 0;
  for (uint32_t slot = 0; slot < 4; ++slot) {
    word |= toChannelLevel(components[slot], descriptor.m_bits[slot]) << descriptor.m_shifts[slot];
  }
  // The mask is read from the position on and the image written from the rectangle's corner on;
  // both are cut to their images so that a region running past either edge stays inside.
  ImageRegion maskRegion;
  ImageRegion region;
  // With p_position.x = -2 and a rectangle at x = 10 of width 8, two columns are skipped in both
  // images: the mask is read from column 0, the image written from column 12, and 6 columns remain
  // if both images are wide enough.
  zor_clipImageRegions(p_position.x, p_position.y, p_mask->getWidth(), p_mask->getHeight(), p_maskRect.x,
                       p_maskRect.y, level.m_width, level.m_height, p_maskRect.width, p_maskRect.height, maskRegion,
                       region);
  // An empty cut zeroes both sizes together, so testing the width also covers the height.
  if (region.m_width == 0) {
    return TRUE;
  }
  const uint8_t* maskData = p_mask->getData();
  uint8_t* data = getData();
  if (maskData == nullptr || data == nullptr ||
      !zor_isImageRegionInside(maskRegion, p_mask->getPitch(), 8, p_mask->getSize()) ||
      !zor_isImageRegionInside(region, level.m_pitch, 32, level.m_data.getSize())) {
    ZOR_LOG_WARN("Cannot draw mask: the region lies outside the images' bytes");
    return FALSE;
  }
  // The packed colour is laid out once, highest byte first, so the loop only copies four ready
  // bytes and needs no aligned pixel address.
  uint8_t colorBytes[4];
  writeWord32(colorBytes, word, false);
  const uint32_t maskPitch = p_mask->getPitch();
  for (uint32_t row = 0; row < region.m_height; ++row) {
    const uint8_t* maskRow = maskData + static_cast<uint64_t>(maskRegion.m_y + row) * maskPitch + maskRegion.m_x;
    uint8_t* pixel = data + static_cast<uint64_t>(region.m_y + row) * level.m_pitch + uint64_t{region.m_x} * 4;
    for (uint32_t column = 0; column < region.m_width; ++column, pixel += 4) {
      // The mask is a switch, not a weight: a byte of 1 paints as fully as 255, and the colour
      // replaces all four bytes, with no blending.
      if (maskRow[column] != 0) {
        memcpy(pixel, colorBytes, 4);
      }
    }
  }
  return TRUE;
}

// Works on the top-left area that both images share and changes only pixels whose alpha is 0.
// Where the mask byte is 0 such a pixel becomes opaque; elsewhere its alpha comes from its own
// brightness. If the format has no alpha bits, alphaMask is 0 and the pixels are written back
// unchanged.
bool_t Image::simulateANDMask(const IImage* p_mask) {
  if (p_mask == nullptr) {
    ZOR_LOG_WARN("srcImage is NULL");
    return FALSE;
  }
  PixelFormatDescriptor maskDescriptor;
  if (!zor_getPixelFormatDescriptor(p_mask->getFormat(), maskDescriptor)) {
    ZOR_LOG_WARN("Src image format has invalid descriptor");
    return FALSE;
  }
  const ImageLevel& level = getLevel();
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(level.m_format, descriptor)) {
    ZOR_LOG_WARN("Dst image format has invalid descriptor");
    return FALSE;
  }
  const ImageRegion region{0, 0, std::min(level.m_width, p_mask->getWidth()),
                           std::min(level.m_height, p_mask->getHeight())};
  // A mask of another depth is no error here: the image stays as it is and the call succeeds,
  // unlike in drawMask, which refuses it.
  if (maskDescriptor.m_bitsPerPixel != 8) {
    return TRUE;
  }
  const uint32_t bitsPerPixel = descriptor.m_bitsPerPixel;
  if (bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 32) {
    ZOR_LOG_WARN("Unsupported dst bits per pixel:%d", static_cast<int>(bitsPerPixel));
    return FALSE;
  }
  // Decided before the null checks below, so an image without pixels succeeds even if it has no
  // bytes.
  if (region.m_width == 0 || region.m_height == 0) {
    return TRUE;
  }
  const uint8_t* maskData = p_mask->getData();
  uint8_t* data = getData();
  if (maskData == nullptr || data == nullptr ||
      !zor_isImageRegionInside(region, p_mask->getPitch(), 8, p_mask->getSize()) ||
      !zor_isImageRegionInside(region, level.m_pitch, bitsPerPixel, level.m_data.getSize())) {
    ZOR_LOG_WARN("Unable to simulate AND mask: the region lies outside the images' bytes");
    return FALSE;
  }
  // Each channel is taken by its shift and width, which also places the two-channel formats whose
  // masks are kept unshifted; a 16-bit word that is not little-endian is swapped like a 32-bit one.
  const bool littleEndian = descriptor.m_endianness == PixelEndiannessEnum::LE;
  uint32_t fieldMasks[4];
  for (uint32_t slot = 0; slot < 4; ++slot) {
    fieldMasks[slot] = getFieldMask(descriptor.m_bits[slot]);
  }
  const uint32_t alphaShift = descriptor.m_shifts[3];
  const uint32_t alphaMask = fieldMasks[3];
  const uint32_t bytesPerPixel = bitsPerPixel / 8;
  const uint32_t maskPitch = p_mask->getPitch();
  for (uint32_t row = 0; row < region.m_height; ++row) {
    const uint8_t* maskRow = maskData + static_cast<uint64_t>(row) * maskPitch;
    uint8_t* pixel = data + static_cast<uint64_t>(row) * level.m_pitch;
    for (uint32_t column = 0; column < region.m_width; ++column, pixel += bytesPerPixel) {
      const uint32_t value = bytesPerPixel == 1   ? pixel[0]
                             : bytesPerPixel == 2 ? readWord16(pixel, littleEndian)
                                                  : readWord32(pixel, littleEndian);
      // Alpha that is already present wins over the mask, whatever its level.
      if (((value >> alphaShift) & alphaMask) != 0) {
        continue;
      }
      uint32_t alpha = alphaMask;
      if (maskRow[column] != 0) {
        const uint32_t sum = ((value >> descriptor.m_shifts[0]) & fieldMasks[0]) +
                             ((value >> descriptor.m_shifts[1]) & fieldMasks[1]) +
                             ((value >> descriptor.m_shifts[2]) & fieldMasks[2]);
        // The alpha is the mean of the three colour levels, but at least 1 for dark pixels: 200,
        // 100 and 30 give 330 / 3 = 110, while a sum of 0 to 2 would divide to 0 and gives 1
        // instead.
        alpha = sum <= 2 ? 1 : sum / 3;
      }
      // The old alpha field is cleared and the new level cut to its width, so the colour bits
      // beside it stay untouched.
      const uint32_t rebuilt = (value & ~(alphaMask << alphaShift)) | ((alpha & alphaMask) << alphaShift);
      if (bytesPerPixel == 1) {
        pixel[0] = static_cast<uint8_t>(rebuilt);
      } else if (bytesPerPixel == 2) {
        writeWord16(pixel, rebuilt, littleEndian);
      } else {
        writeWord32(pixel, rebuilt, littleEndian);
      }
    }
  }
  return TRUE;
}

// Copies without scaling: the block is as large as the smaller of the two rectangles after each is
// cut to its image. An origin outside either image, negative ones included, copies nothing and
// returns TRUE; it is not shifted inwards as in drawMask.
bool_t Image::copyRect(const Rect<int>& p_dstRect, const IImage* p_src, size_t, const Rect<int>& p_srcRect) {
  if (p_src == nullptr) {
    ZOR_LOG_WARN("Cannot copy rect: NULL srcImage");
    return FALSE;
  }
  PixelFormatDescriptor srcDescriptor;
  if (!zor_getPixelFormatDescriptor(p_src->getFormat(), srcDescriptor)) {
    ZOR_LOG_WARN("Cannot copy rect: srcImage format has invalid descriptor");
    return FALSE;
  }
  const ImageLevel& level = getLevel();
  const uint32_t srcWidth = p_src->getWidth();
  const uint32_t srcHeight = p_src->getHeight();
  // Compared as unsigned values: a negative origin lies far outside.
  const uint32_t srcX = static_cast<uint32_t>(p_srcRect.x);
  const uint32_t srcY = static_cast<uint32_t>(p_srcRect.y);
  const uint32_t dstX = static_cast<uint32_t>(p_dstRect.x);
  const uint32_t dstY = static_cast<uint32_t>(p_dstRect.y);
  if (srcX >= srcWidth || srcY >= srcHeight || dstX >= level.m_width || dstY >= level.m_height) {
    return TRUE;
  }
  // A negative size copies nothing.
  const uint32_t width = std::min(std::min<uint32_t>(std::max(p_srcRect.width, 0), srcWidth - srcX),
                                  std::min<uint32_t>(std::max(p_dstRect.width, 0), level.m_width - dstX));
  const uint32_t height = std::min(std::min<uint32_t>(std::max(p_srcRect.height, 0), srcHeight - srcY),
                                   std::min<uint32_t>(std::max(p_dstRect.height, 0), level.m_height - dstY));
  const uint32_t srcPitch = p_src->getPitch();
  const uint64_t srcOffset = uint64_t{srcX} * srcDescriptor.m_bitsPerPixel / 8 + uint64_t{srcY} * srcPitch;
  if (p_src->getFormat() != level.m_format) {
    PixelFormatDescriptor descriptor;
    if (!zor_getPixelFormatDescriptor(level.m_format, descriptor)) {
      ZOR_LOG_WARN("Cannot copy rect: format has invalid descriptor");
      return FALSE;
    }
    // An empty block must stop here: readNativeColor passes a width and height of 0 to convert a
    // whole image.
    if (width == 0 || height == 0) {
      return TRUE;
    }
    const uint64_t dstOffset = uint64_t{dstX} * descriptor.m_bitsPerPixel / 8 + uint64_t{dstY} * level.m_pitch;
    // The converter writes into the outermost object, so a wrapper around this image sees the change.
    IImage* destination = dynamic_cast<IImage*>(getTLIObject());
    return p_src->convert(srcOffset, width, height, destination != nullptr ? destination : this, dstOffset, FALSE);
  }
  if (width == 0 || height == 0) {
    return TRUE;
  }
  const uint64_t rowBytes = uint64_t{width} * srcDescriptor.m_bitsPerPixel / 8;
  const uint64_t dstOffset = uint64_t{dstX} * srcDescriptor.m_bitsPerPixel / 8 + uint64_t{dstY} * level.m_pitch;
  const uint8_t* srcData = p_src->getData();
  uint8_t* data = getData();
  // The last row needs only its own bytes, not a full pitch: offset 148, 3 rows, pitch 64 and 20
  // bytes a row need 148 + 128 + 20 = 296. Height is at least 1 here, so height - 1 cannot wrap.
  if (srcData == nullptr || data == nullptr ||
      srcOffset + uint64_t{height - 1} * srcPitch + rowBytes > p_src->getSize() ||
      dstOffset + uint64_t{height - 1} * level.m_pitch + rowBytes > level.m_data.getSize()) {
    ZOR_LOG_WARN("Cannot copy rect: the rectangle lies outside the images' bytes");
    return FALSE;
  }
  for (uint32_t row = 0; row < height; ++row) {
    // memmove: the source may be this image, its rectangle overlapping the destination's.
    memmove(data + dstOffset + uint64_t{row} * level.m_pitch, srcData + srcOffset + uint64_t{row} * srcPitch,
            rowBytes);
  }
  return TRUE;
}

}  // namespace zor
