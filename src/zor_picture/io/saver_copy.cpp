#include "zor_picture/io/saver_copy.h"

#include "zor_common/base/log.h"
#include "zor_common/picture/pixel_format_descriptor.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"

namespace zor {

IImage* createConvertedSaverCopy(const IImage* p_image, PixelFormatEnum p_format) {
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
  newImage->init(p_image->getWidth(), p_image->getHeight(), static_cast<uint32_t>(pitch), newFormat,
                 ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  if (!p_image->convert(0, 0, 0, newImage, 0, FALSE)) {
    newImage->release();
    return nullptr;
  }
  return newImage;
}

}  // namespace zor
