/*
 * Builds an image object from raw decoded pixels, either by copying rows or by taking over the
 * caller's block. The block path compares the packed row size with the format's default pitch and
 * tries adoption when they match. A mismatch or a failed adoption falls back to the copying path,
 * after which the block is freed. Both paths derive the format from the same channel mapping, so
 * adopted and copied images agree.
 */
#include "zor_picture/io/decoded_image.h"

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/containers/allocator.h"
#include "zor_common/containers/typed_buffer.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/picture/i_image.h"
#include "zor_picture/image/image.h"

namespace zor {

namespace {

// Any count outside 1 to 3 gives RGBA_32, so callers must keep to 1 to 4: row sizes are computed
// from the count, not from this format.
PixelFormatEnum formatOfChannels(int p_channels) {
  switch (p_channels) {
    case 1:
      return PixelFormatEnum::LUMINANCE_8;
    case 2:
      return PixelFormatEnum::LUMINANCE_ALPHA_16;
    case 3:
      return PixelFormatEnum::RGB_24;
    default:
      return PixelFormatEnum::RGBA_32;
  }
}

}  // namespace

IObject* createImageFromDecodedPixels(uint32_t p_width, uint32_t p_height, int p_channels,
                                      const unsigned char* p_pixels) {
  IImage* newImage = zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID);
  ZOR_ASSERT(newImage != NULL);
  newImage->init(p_width, p_height, 0, formatOfChannels(p_channels), ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);

  const size_t rowBytes = size_t{p_width} * static_cast<size_t>(p_channels);
  const uint32_t pitch = newImage->getPitch();
  uint8_t* destination = newImage->getData();
  const uint32_t rows = newImage->getHeight();
  // init leaves an empty image when the pixel memory cannot be had.
  if (destination == nullptr || rows != p_height || newImage->getWidth() != p_width || pitch < rowBytes ||
      newImage->getSize() < uint64_t{pitch} * rows) {
    ZOR_LOG_WARN("Unable to allocate a decoded image of %ux%u pixels", p_width, p_height);
    newImage->release();
    return nullptr;
  }
  const unsigned char* source = p_pixels;
  // Source and destination advance separately because the pitch may exceed the packed row: 5 RGB
  // pixels take 15 bytes, so with a pitch of 16 one byte per row stays unwritten.
  for (uint32_t row = 0; row < rows; ++row) {
    memcpy(destination, source, rowBytes);
    source += rowBytes;
    destination += pitch;
  }
  return newImage;
}

IObject* createImageFromDecodedBlock(uint32_t p_width, uint32_t p_height, int p_channels, unsigned char* p_block) {
  const uint64_t rowBytes = uint64_t{p_width} * static_cast<uint64_t>(p_channels);
  const uint64_t blockSize = rowBytes * p_height;
  const PixelFormatEnum format = formatOfChannels(p_channels);
  PixelFormatDescriptor descriptor;
  // Only rows that already sit at the pitch init would give can be the image's bytes as they are.
  if (zor_getPixelFormatDescriptor(format, descriptor) &&
      zor_getDefaultImagePitch(p_width, descriptor.m_bitsPerPixel) == rowBytes) {
    Image* image = zor_createObjectAs<Image>(ZOR_IMAGE_CLASS_GUID);
    if (image != nullptr && image->adoptPixels(p_width, p_height, format, ColorSpaceEnum::RGB, p_block, blockSize,
                                               blockSize, getAllocator())) {
      return image;
    }
    // Only the image is dropped here; p_block must still be intact, since the copy below reads it.
    if (image != nullptr) {
      image->release();
    }
  }
  IObject* image = createImageFromDecodedPixels(p_width, p_height, p_channels, p_block);
  // Runs even when the copy returned null, and must follow it because the copy reads p_block.
  freeNewArray(getAllocator(), p_block, blockSize);
  return image;
}

}  // namespace zor
