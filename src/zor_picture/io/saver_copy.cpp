#include "zor_picture/io/saver_copy.h"

#include "zor_common/base/log.h"
#include "zor_common/picture/pixel_format_descriptor.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_picture/image/image.h"

namespace zor {

namespace {

// A new Image of p_image's size in p_format with packed rows, its pixels unset; null, with a
// WARN when it is the memory, when such rows cannot be addressed or their bytes cannot be had.
IImage* createSaverCopy(const IImage* p_image, PixelFormatEnum p_format) {
  PixelFormatDescriptor newDesc;
  PixelFormatEnum newFormat = p_format;
  ZOR_ASSERT(zor_getPixelFormatDescriptor(newFormat, newDesc));
  IImage* newImage = zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID);
  ZOR_ASSERT(newImage != NULL);
  const uint64_t pitch = uint64_t{p_image->getWidth()} * newDesc.m_bitsPerPixel / 8;
  if (pitch > UINT32_MAX) {
    newImage->release();
    return nullptr;
  }
  // The picture's size is the frame's or the file's: without memory for the copy the save fails.
  Image* image = dynamic_cast<Image*>(newImage);
  ZOR_ASSERT(image != NULL);
  if (!image->tryInit(p_image->getWidth(), p_image->getHeight(), static_cast<uint32_t>(pitch), newFormat,
                      ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0)) {
    newImage->release();
    return nullptr;
  }
  return newImage;
}

}  // namespace

IImage* createConvertedSaverCopy(const IImage* p_image, PixelFormatEnum p_format) {
  IImage* newImage = createSaverCopy(p_image, p_format);
  if (newImage == nullptr) {
    return nullptr;
  }
  if (!p_image->convert(0, 0, 0, newImage, 0, FALSE)) {
    newImage->release();
    return nullptr;
  }
  return newImage;
}

IImage* convertIntoKeptSaverCopy(const IImage* p_image, PixelFormatEnum p_format, RefPtr<IImage>& p_kept) {
  const IImage* kept = p_kept.get();
  if (kept == nullptr || kept->getWidth() != p_image->getWidth() || kept->getHeight() != p_image->getHeight() ||
      kept->getFormat() != p_format) {
    p_kept = RefPtr<IImage>::adopt(createSaverCopy(p_image, p_format));
    if (p_kept == nullptr) {
      return nullptr;
    }
  }
  if (!p_image->convert(0, 0, 0, p_kept.get(), 0, FALSE)) {
    return nullptr;
  }
  return p_kept.get();
}

}  // namespace zor
