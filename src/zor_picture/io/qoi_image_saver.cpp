// The QOI savers. RGB_24 and RGBA_32 pixels without row padding are encoded as they are, BGRA_32
// (the screen's layout) through packed RGBA rows made by swapping two bytes a pixel; every other
// image through a packed copy in RGB_24 or RGBA_32.
#include <climits>
#include <cstddef>
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/containers/allocator.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/try_size_array.h"
#include "zor_common/memory/heap.h"
#include "zor_common/picture/pixel_format_descriptor.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/text/text_escaping.h"
#include "zor_picture/io/image_libraries.h"
#include "zor_picture/io/image_savers.h"
#include "zor_picture/io/qoi_encode_into.h"
#include "zor_picture/io/qoi_pixel_rows.h"
#include "zor_picture/io/saver_copy.h"

namespace zor {

namespace {

// The pixels to encode: the caller's own when they suit the codec, else swapped RGBA rows or a
// converted copy (owned here). No pixels after a refusal, which is logged.
struct QoiSource {
  const unsigned char* m_pixels = nullptr;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  unsigned int m_channels = 0;
  IImage* m_copy = nullptr;
  unsigned char* m_swapped = nullptr;

  QoiSource() = default;
  QoiSource(const QoiSource&) = delete;
  QoiSource& operator=(const QoiSource&) = delete;
  ~QoiSource() {
    if (m_copy != nullptr) {
      m_copy->release();
    }
    zor_free(m_swapped);
  }

  void use(const IImage* p_image, unsigned int p_channels) {
    m_pixels = p_image->getData();
    m_width = p_image->getWidth();
    m_height = p_image->getHeight();
    m_channels = p_channels;
  }
};

// The BGRA rows of p_image as packed RGBA rows in a new framework-heap block; null when the block
// cannot be had.
unsigned char* swapToRgba(const IImage* p_image) {
  const size_t size = size_t{p_image->getWidth()} * 4 * p_image->getHeight();
  unsigned char* pixels = static_cast<unsigned char*>(zor_tryMalloc(size));
  if (pixels != nullptr) {
    zor_swapBgraRowsToRgba(p_image, pixels);
  }
  return pixels;
}

void logPreparationFailure(const String* p_fileName) {
  if (p_fileName == nullptr) {
    ZOR_LOG_WARN("Unable to prepare image for saving into data");
  } else {
    ZOR_LOG_WARN("Unable to prepare image for saving into file: %s",
                 zor_escapeLogText(p_fileName->getData()).getData());
  }
}

// Steps shared by both savers: checks the image and format and picks the pixels to encode.
// p_fileName is null for the data saver.
bool_t prepareQoiSource(IObject* p_image, const String& p_format, const String* p_fileName, QoiSource& p_source) {
  const char* fileName = p_fileName != nullptr ? p_fileName->getData() : "";
  const IImage* image = p_image != nullptr ? dynamic_cast<const IImage*>(p_image) : nullptr;
  if (image == nullptr) {
    if (p_fileName == nullptr) {
      ZOR_LOG_WARN("Unable to save NULL image to data");
    } else {
      ZOR_LOG_WARN("Unable to save NULL image to file: %s", zor_escapeLogText(fileName).getData());
    }
    return FALSE;
  }
  if (!(p_format == "qoi")) {
    if (p_fileName == nullptr) {
      ZOR_LOG_WARN("Unable to save image to data in unsupported %s format", zor_escapeLogText(p_format).getData());
    } else {
      ZOR_LOG_WARN("Unable to save image to file: %s in unsupported %s format", zor_escapeLogText(fileName).getData(),
                   zor_escapeLogText(p_format).getData());
    }
    return FALSE;
  }
  PixelFormatDescriptor descriptor;
  const PixelFormatEnum format = image->getFormat();
  if (!zor_getPixelFormatDescriptor(format, descriptor)) {
    if (p_fileName == nullptr) {
      ZOR_LOG_WARN("Unable to save image to data with unsupported pixel format: %d", static_cast<int>(format));
    } else {
      ZOR_LOG_WARN("Unable to save image to file: %s with unsupported pixel format: %d",
                   zor_escapeLogText(fileName).getData(), static_cast<int>(format));
    }
    return FALSE;
  }
  const uint64_t packedPitch = uint64_t{descriptor.m_channelCount} * image->getWidth();
  if ((format == PixelFormatEnum::RGB_24 || format == PixelFormatEnum::RGBA_32) && image->getPitch() == packedPitch) {
    p_source.use(image, descriptor.m_channelCount);
    return TRUE;
  }
  if (zor_isSwappableBgraImage(image)) {
    p_source.m_swapped = swapToRgba(image);
    if (p_source.m_swapped == nullptr) {
      logPreparationFailure(p_fileName);
      return FALSE;
    }
    p_source.m_pixels = p_source.m_swapped;
    p_source.m_width = image->getWidth();
    p_source.m_height = image->getHeight();
    p_source.m_channels = 4;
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
    logPreparationFailure(p_fileName);
    return FALSE;
  }
  p_source.use(p_source.m_copy, descriptor.m_channelCount);
  return TRUE;
}

qoi_desc describe(const QoiSource& p_source) {
  qoi_desc description = {};
  description.width = p_source.m_width;
  description.height = p_source.m_height;
  description.channels = static_cast<unsigned char>(p_source.m_channels);
  description.colorspace = QOI_LINEAR;
  return description;
}

}  // namespace

bool_t qoiEncodeImageInto(IObject* p_image, Array<unsigned char>& p_data) {
  QoiSource source;
  if (!prepareQoiSource(p_image, String("qoi"), nullptr, source)) {
    (void)p_data.resize(0);
    return FALSE;
  }
  const qoi_desc description = describe(source);
  const unsigned long long bound = zor_getQoiEncodeBound(description.width, description.height, description.channels);
  int length = 0;
  // The bound is a frame's size again: a frame without memory for it fails alone.
  if (source.m_pixels == nullptr || bound > SIZE_MAX || !zor_trySizeArray(p_data, static_cast<size_t>(bound)) ||
      !zor_encodeQoiInto(source.m_pixels, &description, p_data.getData(), p_data.getSize(), &length)) {
    (void)p_data.resize(0);
    ZOR_LOG_WARN("Unable to save image to data in qoi format");
    return FALSE;
  }
  (void)p_data.resize(static_cast<size_t>(length));
  return TRUE;
}

bool_t qoiSaveImageToData(IObject* p_image, Array<unsigned char>& p_data, const String& p_format,
                          const IDataFormatInfo*) {
  if (p_format.getLength() == 0) {
    return FALSE;
  }
  QoiSource source;
  if (!prepareQoiSource(p_image, p_format, nullptr, source)) {
    return FALSE;
  }
  const qoi_desc description = describe(source);
  int length = 0;
  void* encoded = source.m_pixels != nullptr ? qoi_encode(source.m_pixels, &description, &length) : nullptr;
  if (encoded == nullptr || length <= 0) {
    zor_free(encoded);
    ZOR_LOG_WARN("Unable to save image to data in qoi format");
    return FALSE;
  }
  // An empty array takes the codec's block itself, trimmed to what it holds: a frame's picture is
  // neither copied nor given a second block of its size while memory is short.
  if (p_data.getSize() == 0) {
    void* trimmed = zor_tryRealloc(encoded, static_cast<size_t>(length));
    encoded = trimmed != nullptr ? trimmed : encoded;
    if (p_data.adoptBuffer(static_cast<unsigned char*>(encoded), static_cast<size_t>(length),
                           static_cast<size_t>(length), getAllocator())) {
      return TRUE;
    }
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
  const qoi_desc description = describe(source);
  const int written = source.m_pixels != nullptr ? qoi_write(p_fileName.getData(), source.m_pixels, &description) : 0;
  if (written <= 0) {
    if (source.m_copy == nullptr && source.m_swapped == nullptr) {
      ZOR_LOG_WARN("Unable to save image to file: %s in qoi format", zor_escapeLogText(p_fileName).getData());
    } else {
      ZOR_LOG_WARN("Unable to save image: %s in qoi format", zor_escapeLogText(p_fileName).getData());
    }
    return FALSE;
  }
  return TRUE;
}

}  // namespace zor
