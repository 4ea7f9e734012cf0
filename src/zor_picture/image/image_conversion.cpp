// Image::convert and Image::changeFormat: the checks of the images and the hand-over to the
// pixel-format converter, and the in-place change that swaps in the converted pixels only once
// they are complete.
#include <utility>

#include "zor_common/base/log.h"
#include "zor_picture/convert/pixel_format_converter.h"
#include "zor_picture/image/image.h"

namespace zor {

// Gathers what the converter needs from this image's level and from the destination's getters,
// then returns the converter's answer. Images without bytes are refused before that. changeFormat
// and changeSize call it with zero offsets and zero width and height.
bool_t Image::convert(size_t p_srcOffset, uint32_t p_width, uint32_t p_height, IImage* p_dstImage, size_t p_dstOffset,
                      bool_t p_premultiply) const {
  const ImageLevel& level = getLevel();
  if (level.m_data.getData() == nullptr || level.m_data.getSize() == 0) {
    ZOR_LOG_WARN("srcImage has no content");
    return FALSE;
  }
  if (p_dstImage == nullptr) {
    ZOR_LOG_WARN("dstImage is NULL");
    return FALSE;
  }
  if (p_dstImage->getData() == nullptr || p_dstImage->getSize() == 0) {
    ZOR_LOG_WARN("dstImage has no content");
    return FALSE;
  }
  // Lives at function scope because source.m_palette holds its address until the converter
  // returns; declared inside the if below, it would be gone by then.
  PixelPaletteDescription palette;
  PixelSourceDescription source;
  source.m_data = level.m_data.getData();
  source.m_size = level.m_data.getSize();
  source.m_width = level.m_width;
  source.m_height = level.m_height;
  source.m_pitch = level.m_pitch;
  source.m_format = level.m_format;
  source.m_colorSpace = level.m_colorSpace;
  if (level.m_palette != nullptr) {
    palette.m_data = level.m_palette->getData();
    palette.m_size = level.m_palette->getSize();
    palette.m_entryCount = level.m_palette->getNumOfIndices();
    palette.m_format = level.m_palette->getFormat();
    source.m_palette = &palette;
  }
  PixelDestinationDescription destination;
  destination.m_data = p_dstImage->getData();
  destination.m_size = p_dstImage->getSize();
  destination.m_width = p_dstImage->getWidth();
  destination.m_height = p_dstImage->getHeight();
  destination.m_pitch = p_dstImage->getPitch();
  destination.m_format = p_dstImage->getFormat();
  destination.m_colorSpace = p_dstImage->getColorSpace();
  return zor_convertPixelFormat(source, p_srcOffset, p_width, p_height, destination, p_dstOffset, p_premultiply);
}

// With p_format NONE the pixels stay and just the palette changes to p_paletteFormat; if there is
// no palette, or that format is NONE too, the call succeeds with nothing done. Any other p_format
// converts the pixels through a temporary image.
bool_t Image::changeFormat(PixelFormatEnum p_format, PixelFormatEnum p_paletteFormat) {
  ImageLevel& level = getLevel();
  if (level.m_data.isFixedSizeDataBound()) {
    ZOR_LOG_WARN("Unable to change format: the image's bytes are bound");
    return FALSE;
  }
  if (p_format == PixelFormatEnum::NONE) {
    if (p_paletteFormat != PixelFormatEnum::NONE && level.m_palette != nullptr) {
      return level.m_palette->changeFormat(p_paletteFormat);
    }
    return TRUE;
  }
  PixelFormatDescriptor descriptor;
  // The descriptor itself is not read afterwards; the lookup turns away an unknown format before
  // anything is allocated.
  if (!zor_getPixelFormatDescriptor(p_format, descriptor)) {
    ZOR_LOG_WARN("Unable to change format: format has invalid descriptor");
    return FALSE;
  }
  // The converted pixels are made beside the old ones and swapped in only when complete, so a
  // failure leaves the image as it was.
  Image* target = new Image();
  IPalette* palette = level.m_palette;
  // The palette arguments follow the current palette: an image without one passes NONE and 0
  // entries, whatever p_paletteFormat says.
  target->init(level.m_width, level.m_height, 0, p_format, level.m_colorSpace,
               palette != nullptr ? p_paletteFormat : PixelFormatEnum::NONE,
               palette != nullptr ? palette->getNumOfIndices() : 0);
  // An image without bytes fails here, because convert refuses an empty source, and the level
  // stays as it is.
  bool_t changed = convert(0, 0, 0, target, 0, FALSE);
  if (changed && p_paletteFormat != PixelFormatEnum::NONE && target->getPalette() != nullptr) {
    changed = target->getPalette()->changeFormat(p_paletteFormat);
  }
  if (changed) {
    // After the swap target holds the old pixels, and the release below lets go of them with it.
    level.swapPixels(target->getLevel());
  }
  target->release();
  return changed;
}

}  // namespace zor
