#include "zor_picture/image/image.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "zor_common/base/log.h"
#include "zor_common/containers/try_size_array.h"
#include "zor_common/picture/image_data_clear.h"
#include "zor_common/runtime/object_factory.h"

namespace zor {

namespace {

// The held reference of a slot replaced: the new object's reference is taken before the old one
// is given back, so setting the held object again keeps it alive.
void replaceHeld(IDataFormatInfo*& p_slot, IDataFormatInfo* p_info) {
  if (p_info != nullptr) {
    p_info->addRef();
  }
  if (p_slot != nullptr) {
    p_slot->release();
  }
  p_slot = p_info;
}

template <typename T>
void releaseHeld(T*& p_slot) {
  if (p_slot != nullptr) {
    p_slot->release();
    p_slot = nullptr;
  }
}

template <typename T>
T* cloneHeld(const T* p_source) {
  if (p_source == nullptr) {
    return nullptr;
  }
  IObject* copy = p_source->clone();
  T* typed = dynamic_cast<T*>(copy);
  ZOR_ASSERT(typed != NULL);
  return typed;
}

IDataFormatInfo* handOut(IDataFormatInfo* p_info, bool_t p_addRef) {
  if (p_addRef && p_info != nullptr) {
    p_info->addRef();
  }
  return p_info;
}

}  // namespace

uint32_t zor_getDefaultImagePitch(uint32_t p_width, uint32_t p_bitsPerPixel) {
  const uint64_t bits = static_cast<uint64_t>(p_width) * p_bitsPerPixel;
  if (bits < 8) {
    return 1;
  }
  const uint64_t pitch = (((bits + 7) / 8) + 15) / 16 * 16;
  return pitch > UINT32_MAX ? 0 : static_cast<uint32_t>(pitch);
}

uint64_t zor_getImageDataSize(uint32_t p_height, uint32_t p_pitch, const PixelFormatDescriptor& p_descriptor) {
  uint64_t size = 0;
  const uint32_t planes = p_descriptor.m_planeCount < 4 ? p_descriptor.m_planeCount : 4;
  for (uint32_t plane = 0; plane < planes; ++plane) {
    const uint32_t widthDivisor = p_descriptor.m_planeWidthDivisors[plane];
    const uint32_t heightDivisor = p_descriptor.m_planeHeightDivisors[plane];
    if (widthDivisor == 0 || heightDivisor == 0) {
      continue;
    }
    // Each plane in 64 bits: a plane of 4 GiB or more keeps its true size instead of wrapping.
    size += static_cast<uint64_t>(p_height / heightDivisor) * (p_pitch / widthDivisor);
  }
  return size == 0 ? 1 : size;
}

void ImageLevel::init_This() {
  m_width = 0;
  m_height = 0;
  m_pitch = 0;
  m_format = PixelFormatEnum::LUMINANCE_8;
  m_colorSpace = ColorSpaceEnum::RGB;
}

void ImageLevel::release_This() {
  releaseHeld(m_palette);
  releaseHeld(m_colorDataFormatInfo);
  releaseHeld(m_alphaDataFormatInfo);
  m_data.clear();
}

void ImageLevel::copy_This(const ImageLevel& p_src) {
  m_width = p_src.m_width;
  m_height = p_src.m_height;
  m_pitch = p_src.m_pitch;
  m_format = p_src.m_format;
  m_colorSpace = p_src.m_colorSpace;
  // The copy owns its bytes, also of a bound source.
  m_data.copy(&p_src.m_data);
  releaseHeld(m_palette);
  releaseHeld(m_colorDataFormatInfo);
  releaseHeld(m_alphaDataFormatInfo);
  m_palette = cloneHeld(p_src.m_palette);
  m_colorDataFormatInfo = cloneHeld(p_src.m_colorDataFormatInfo);
  m_alphaDataFormatInfo = cloneHeld(p_src.m_alphaDataFormatInfo);
}

void ImageLevel::setUpPalette(bool_t p_isPaletted, uint32_t p_bitsPerPixel, PixelFormatEnum p_paletteFormat,
                              uint32_t p_paletteIndices) {
  if (!p_isPaletted) {
    releaseHeld(m_palette);
    return;
  }
  if (p_paletteFormat == PixelFormatEnum::NONE || p_bitsPerPixel > 16) {
    return;
  }
  if (m_palette == nullptr) {
    m_palette = zor_createObjectAs<IPalette>(ZOR_PALETTE_CLASS_GUID);
    ZOR_ASSERT(m_palette != NULL);
  }
  m_palette->init(p_paletteIndices != 0 ? p_paletteIndices : (uint32_t{1} << p_bitsPerPixel), p_paletteFormat);
}

void ImageLevel::init(uint32_t p_width, uint32_t p_height, uint32_t p_pitch, PixelFormatEnum p_format,
                      ColorSpaceEnum p_colorSpace, PixelFormatEnum p_paletteFormat, uint32_t p_paletteIndices) {
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(p_format, descriptor)) {
    ZOR_LOG_WARN("Unable to init: format has invalid descriptor");
    return;
  }
  const uint32_t pitch = p_pitch != 0 ? p_pitch : zor_getDefaultImagePitch(p_width, descriptor.m_bitsPerPixel);
  if (pitch == 0) {
    ZOR_LOG_WARN("Unable to init: a row of %u pixels does not fit a 32-bit pitch", p_width);
    return;
  }
  m_format = p_format;
  m_colorSpace = p_colorSpace;
  setUpPalette(descriptor.m_isPaletted, descriptor.m_bitsPerPixel, p_paletteFormat, p_paletteIndices);
  m_width = p_width;
  m_height = p_height;
  m_pitch = pitch;
  // Bound bytes stay the caller's: only the description changes.
  if (!m_data.isFixedSizeDataBound()) {
    const bool_t resized = m_data.resize(zor_getImageDataSize(p_height, pitch, descriptor));
    ZOR_ASSERT(resized);
  }
}

bool_t ImageLevel::tryInit(uint32_t p_width, uint32_t p_height, uint32_t p_pitch, PixelFormatEnum p_format,
                           ColorSpaceEnum p_colorSpace, PixelFormatEnum p_paletteFormat, uint32_t p_paletteIndices) {
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(p_format, descriptor)) {
    ZOR_LOG_WARN("Unable to init: format has invalid descriptor");
    return FALSE;
  }
  const uint32_t pitch = p_pitch != 0 ? p_pitch : zor_getDefaultImagePitch(p_width, descriptor.m_bitsPerPixel);
  if (pitch == 0) {
    ZOR_LOG_WARN("Unable to init: a row of %u pixels does not fit a 32-bit pitch", p_width);
    return FALSE;
  }
  // Sized first, so that an image without memory for its pixels keeps its old description.
  if (!m_data.isFixedSizeDataBound()) {
    const uint64_t size = zor_getImageDataSize(p_height, pitch, descriptor);
    if (size > SIZE_MAX || !zor_trySizeArray(m_data, static_cast<size_t>(size))) {
      ZOR_LOG_WARN("Unable to init: no memory for the %llu bytes of a %ux%u image",
                   static_cast<unsigned long long>(size), p_width, p_height);
      return FALSE;
    }
  }
  m_format = p_format;
  m_colorSpace = p_colorSpace;
  setUpPalette(descriptor.m_isPaletted, descriptor.m_bitsPerPixel, p_paletteFormat, p_paletteIndices);
  m_width = p_width;
  m_height = p_height;
  m_pitch = pitch;
  return TRUE;
}

bool_t ImageLevel::adoptPixels(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format,
                               ColorSpaceEnum p_colorSpace, uint8_t* p_pixels, uint64_t p_size, uint64_t p_capacity,
                               const Allocator* p_allocator) {
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(p_format, descriptor)) {
    ZOR_LOG_WARN("Unable to adopt pixels: format has invalid descriptor");
    return FALSE;
  }
  const uint32_t pitch = zor_getDefaultImagePitch(p_width, descriptor.m_bitsPerPixel);
  const uint64_t size = pitch == 0 ? 0 : zor_getImageDataSize(p_height, pitch, descriptor);
  if (pitch == 0 || p_size != size) {
    ZOR_LOG_WARN("Unable to adopt pixels: %llu bytes are not the %llu bytes of a %ux%u image",
                 static_cast<unsigned long long>(p_size), static_cast<unsigned long long>(size), p_width, p_height);
    return FALSE;
  }
  if (!m_data.adoptBuffer(p_pixels, static_cast<size_t>(p_size), static_cast<size_t>(p_capacity), p_allocator)) {
    ZOR_LOG_WARN("Unable to adopt pixels: the image's pixel array cannot own the block");
    return FALSE;
  }
  m_format = p_format;
  m_colorSpace = p_colorSpace;
  setUpPalette(descriptor.m_isPaletted, descriptor.m_bitsPerPixel, PixelFormatEnum::NONE, 0);
  m_width = p_width;
  m_height = p_height;
  m_pitch = pitch;
  return TRUE;
}

void ImageLevel::bindFixedSizeData(void* p_data, uint32_t p_width, uint32_t p_height, uint32_t p_pitch,
                                   PixelFormatEnum p_format, PixelFormatEnum p_paletteFormat,
                                   uint32_t p_paletteIndices) {
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(p_format, descriptor)) {
    ZOR_LOG_WARN("Unable to bind fixed data: format has invalid descriptor");
    return;
  }
  m_format = p_format;
  setUpPalette(descriptor.m_isPaletted, descriptor.m_bitsPerPixel, p_paletteFormat, p_paletteIndices);
  m_width = p_width;
  m_height = p_height;
  m_pitch = p_pitch;
  // The caller holds every plane: the size covers them all, so the pixel operations that bound
  // themselves by it reach the chroma planes of a bound frame too.
  const uint64_t size = p_pitch == 0 ? 0 : zor_getImageDataSize(p_height, p_pitch, descriptor);
  m_data.bindFixedSizeData(static_cast<uint8_t*>(p_data), size);
}

void ImageLevel::swapPixels(ImageLevel& p_other) {
  std::swap(m_width, p_other.m_width);
  std::swap(m_height, p_other.m_height);
  std::swap(m_pitch, p_other.m_pitch);
  std::swap(m_format, p_other.m_format);
  std::swap(m_colorSpace, p_other.m_colorSpace);
  m_data.swap(p_other.m_data);
  std::swap(m_palette, p_other.m_palette);
}

void Image::clearColor(const ColorRGBA<float>& p_color) {
  const ImageLevel& level = getLevel();
  if (level.m_height == 0) {
    return;
  }
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(level.m_format, descriptor)) {
    return;
  }
  // The fill writes whole rows of the first plane: they must lie inside the bytes.
  const uint64_t rowBytes = (static_cast<uint64_t>(level.m_width) * descriptor.m_bitsPerPixel + 7) / 8;
  const uint64_t needed = static_cast<uint64_t>(level.m_height - 1) * level.m_pitch + rowBytes;
  if (level.m_data.getData() == nullptr || needed > level.m_data.getSize()) {
    ZOR_LOG_WARN("Unable to clear: the image's %llu bytes do not hold %u rows of %u pixels",
                 static_cast<unsigned long long>(level.m_data.getSize()), level.m_height, level.m_width);
    return;
  }
  zor_clearImageDataWithColorRGBA(level.m_width, level.m_height, level.m_pitch, level.m_format, getData(), p_color);
}

uint32_t Image::getBitsPerPixel() const {
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(getLevel().m_format, descriptor)) {
    ZOR_LOG_WARN("Unable to get bits per pixel: format has invalid descriptor");
    return 0;
  }
  return descriptor.m_bitsPerPixel;
}

IDataFormatInfo* Image::getColorDataFormatInfo(bool_t p_addRef) const {
  return handOut(getLevel().m_colorDataFormatInfo, p_addRef);
}

void Image::setColorDataFormatInfo(IDataFormatInfo* p_info) { replaceHeld(getLevel().m_colorDataFormatInfo, p_info); }

IDataFormatInfo* Image::getAlphaDataFormatInfo(bool_t p_addRef) const {
  return handOut(getLevel().m_alphaDataFormatInfo, p_addRef);
}

void Image::setAlphaDataFormatInfo(IDataFormatInfo* p_info) { replaceHeld(getLevel().m_alphaDataFormatInfo, p_info); }

}  // namespace zor
