// The QOI savers. RGB_24 and RGBA_32 pixels without row padding are encoded as they are; every
// other image through a packed copy in one of the two.
#include <climits>

#include "zor_common/base/log.h"
#include "zor_common/memory/heap.h"
#include "zor_common/picture/pixel_format_descriptor.h"
#include "zor_common/wrappers/i_image.h"
#include "zor_picture/io/image_libraries.h"
#include "zor_picture/io/image_savers.h"
#include "zor_picture/io/saver_copy.h"

namespace zor {

namespace {

// The image to encode: the caller's own when its pixels suit the codec, else a converted copy
// (owned here). Null after a refusal, which is logged.
struct QoiSource {
  const IImage* m_image = nullptr;
  IImage* m_copy = nullptr;

  ~QoiSource() {
    if (m_copy != nullptr) {
      m_copy->release();
    }
  }
};

// Steps shared by both savers: checks the image and format and picks the pixels to encode.
// p_fileName is null for the data saver.
bool_t prepareQoiSource(IObject* p_image, const String& p_format, const String* p_fileName, QoiSource& p_source) {
  const char* fileName = p_fileName != nullptr ? p_fileName->getData() : "";
  const IImage* image = p_image != nullptr ? dynamic_cast<const IImage*>(p_image) : nullptr;
  if (image == nullptr) {
    if (p_fileName == nullptr) {
      ZOR_LOG_WARN("Unable to save NULL image to data");
    } else {
      ZOR_LOG_WARN("Unable to save NULL image to file: %s", fileName);
    }
    return FALSE;
  }
  if (!(p_format == "qoi")) {
    if (p_fileName == nullptr) {
      ZOR_LOG_WARN("Unable to save image to data in unsupported %s format", p_format.getData());
    } else {
      ZOR_LOG_WARN("Unable to save image to file: %s in unsupported %s format", fileName, p_format.getData());
    }
    return FALSE;
  }
  PixelFormatDescriptor descriptor;
  const PixelFormatEnum format = image->getFormat();
  if (!zor_getPixelFormatDescriptor(format, descriptor)) {
    if (p_fileName == nullptr) {
      ZOR_LOG_WARN("Unable to save image to data with unsupported pixel format: %d", static_cast<int>(format));
    } else {
      ZOR_LOG_WARN("Unable to save image to file: %s with unsupported pixel format: %d", fileName,
                   static_cast<int>(format));
    }
    return FALSE;
  }
  const uint64_t packedPitch = uint64_t{descriptor.m_channelCount} * image->getWidth();
  if ((format == PixelFormatEnum::RGB_24 || format == PixelFormatEnum::RGBA_32) && image->getPitch() == packedPitch) {
    p_source.m_image = image;
    return TRUE;
  }
  PixelFormatEnum newFormat = PixelFormatEnum::NONE;
  if (descriptor.m_channelCount == 3) {
    newFormat = PixelFormatEnum::RGB_24;
  } else if (descriptor.m_channelCount == 4) {
    newFormat = PixelFormatEnum::RGBA_32;
  } else {
    ZOR_LOG_WARN("Unable to save unsupported number of channels: %d", static_cast<int>(descriptor.m_channelCount));
    return FALSE;
  }
  p_source.m_copy = createConvertedSaverCopy(image, newFormat);
  if (p_source.m_copy == nullptr) {
    if (p_fileName == nullptr) {
      ZOR_LOG_WARN("Unable to prepare image for saving into data");
    } else {
      ZOR_LOG_WARN("Unable to prepare image for saving into file: %s", fileName);
    }
    return FALSE;
  }
  p_source.m_image = p_source.m_copy;
  return TRUE;
}

qoi_desc describe(const IImage* p_image) {
  qoi_desc description = {};
  description.width = p_image->getWidth();
  description.height = p_image->getHeight();
  description.channels = p_image->getFormat() == PixelFormatEnum::RGB_24 ? 3 : 4;
  description.colorspace = QOI_LINEAR;
  return description;
}

}  // namespace

bool_t qoiSaveImageToData(IObject* p_image, Array<unsigned char>& p_data, const String& p_format,
                          const IDataFormatInfo*) {
  if (p_format.getLength() == 0) {
    return FALSE;
  }
  QoiSource source;
  if (!prepareQoiSource(p_image, p_format, nullptr, source)) {
    return FALSE;
  }
  const qoi_desc description = describe(source.m_image);
  int length = 0;
  void* encoded = source.m_image->getData() != nullptr ? qoi_encode(source.m_image->getData(), &description, &length)
                                                       : nullptr;
  if (encoded == nullptr || length <= 0) {
    zor_free(encoded);
    ZOR_LOG_WARN("Unable to save image to data in qoi format");
    return FALSE;
  }
  p_data.pushBackRange(static_cast<const unsigned char*>(encoded), static_cast<size_t>(length));
  zor_free(encoded);
  return TRUE;
}

bool_t qoiSaveImageToFile(IObject* p_image, const String& p_fileName, const String& p_format,
                          const IDataFormatInfo*) {
  QoiSource source;
  if (!prepareQoiSource(p_image, p_format, &p_fileName, source)) {
    return FALSE;
  }
  const qoi_desc description = describe(source.m_image);
  const int written = source.m_image->getData() != nullptr
                          ? qoi_write(p_fileName.getData(), source.m_image->getData(), &description)
                          : 0;
  if (written <= 0) {
    if (source.m_copy == nullptr) {
      ZOR_LOG_WARN("Unable to save image to file: %s in qoi format", p_fileName.getData());
    } else {
      ZOR_LOG_WARN("Unable to save image: %s in qoi format", p_fileName.getData());
    }
    return FALSE;
  }
  return TRUE;
}

}  // namespace zor
