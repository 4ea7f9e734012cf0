/*
 * Keeps a texture's pixels in a cairo image surface in host memory and fills it from an image or
 * from another texture's surface. The format table picks the surface's kind and the byte layout of
 * its pixels; the wanted rectangles then become transfer regions, and each region is copied row by
 * row or sent through the image converter. The surface is flushed before its memory is touched and
 * marked dirty after a successful write, as cairo needs for direct access. When a transfer fails
 * part way, the destination surface is dropped, so a later update has to create a new one.
 */
#include "lib_modules/zor_lib_cairo/cairo_image_texture_2d.h"

#include <cstring>

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/base/log.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/pixel_format_descriptor.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/backend/texture_update_rules.h"

namespace zor {

namespace {

// The integer division gives 0 for a format of fewer than 8 bits per pixel, the same result as for
// a format without a descriptor; callers test for 0 before they divide by it or copy whole bytes.
uint32_t bytesPerPixel(PixelFormatEnum p_format) {
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(p_format, descriptor)) {
    return 0;
  }
  return descriptor.m_bitsPerPixel / 8;
}

// An image over a surface's pixels; the caller releases it.
IImage* bindSurface(cairo_surface_t* p_surface, PixelFormatEnum p_storageFormat) {
  IImage* image = zor_createObject<IImage>();
  ZOR_ASSERT(image != NULL);
  // Cairo may still hold drawing that has not reached the pixels, so the flush must come before
  // the data pointer is used.
  cairo_surface_flush(p_surface);
  // The image works directly on the surface's memory, so it must be released before the surface is
  // destroyed. The stride goes in as the pitch because cairo pads its rows: an 8-bit surface 5
  // pixels wide has rows of 8 bytes.
  image->bindFixedSizeData(cairo_image_surface_get_data(p_surface),
                           static_cast<uint32_t>(cairo_image_surface_get_width(p_surface)),
                           static_cast<uint32_t>(cairo_image_surface_get_height(p_surface)),
                           static_cast<uint32_t>(cairo_image_surface_get_stride(p_surface)), p_storageFormat,
                           ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  return image;
}

// True when p_bytes bytes of each of p_height rows, p_pitch apart from p_offset, lie in p_size.
bool isBlockInside(uint64_t p_size, size_t p_offset, uint32_t p_pitch, uint32_t p_height, size_t p_bytes) {
  // An empty block touches no memory, so its offset does not matter; leaving here also keeps
  // p_height - 1 from wrapping round at 0.
  if (p_height == 0 || p_bytes == 0) {
    return true;
  }
  // The last row needs only its own bytes, not a full pitch. With offset 4, pitch 16, height 3 and
  // 8 bytes a row, the end is 4 + 2 * 16 + 8 = 44, so a size of 44 is enough.
  const uint64_t last = static_cast<uint64_t>(p_offset) + static_cast<uint64_t>(p_height - 1) * p_pitch + p_bytes;
  return last <= p_size;
}

// A region whose pixels are stored as they arrive goes row by row: a received frame of the
// surface's own layout needs no conversion, and the converter would ask the processor for its
// instruction sets once per changed block. FALSE when the region does not lie in both images.
bool_t copyRegion(const IImage* p_src, IImage* p_dst, const TextureRegion& p_region, size_t p_srcOffset,
                  size_t p_dstOffset, size_t p_pixelBytes) {
  const uint32_t height = static_cast<uint32_t>(p_region.m_height);
  const size_t rowBytes = static_cast<size_t>(p_region.m_width) * p_pixelBytes;
  const uint32_t width = static_cast<uint32_t>(p_region.m_width);
  // Both blocks are checked before the first row is written, so a refused region leaves the
  // destination as it was.
  if (!isBlockInside(p_src->getSize(), p_srcOffset, p_src->getPitch(), height, rowBytes)) {
    ZOR_LOG_WARN("Unable to convert: block of %ux%u at offset %zu lies outside srcImage", width, height, p_srcOffset);
    return FALSE;
  }
  if (!isBlockInside(p_dst->getSize(), p_dstOffset, p_dst->getPitch(), height, rowBytes)) {
    ZOR_LOG_WARN("Unable to convert: block of %ux%u at offset %zu lies outside dstImage", width, height, p_dstOffset);
    return FALSE;
  }
  const uint8_t* src = p_src->getData() + p_srcOffset;
  uint8_t* dst = p_dst->getData() + p_dstOffset;
  for (uint32_t y = 0; y < height; ++y) {
    // Each image advances by its own pitch, since the two may pad their rows differently; only the
    // region's bytes are written and the padding is left alone.
    memcpy(dst + static_cast<size_t>(y) * p_dst->getPitch(), src + static_cast<size_t>(y) * p_src->getPitch(),
           rowBytes);
  }
  return TRUE;
}

// Converts each region from p_src into p_dst; FALSE at the first failure.
// Image data is premultiplied as cairo's alpha surfaces expect; surface data already is.
bool_t convertRegions(const IImage* p_src, IImage* p_dst, const Array<TextureRegion>& p_regions,
                      bool_t p_premultiply) {
  const size_t srcBytes = bytesPerPixel(p_src->getFormat());
  const size_t dstBytes = bytesPerPixel(p_dst->getFormat());
  // Cairo ignores the padding byte of its 24-bit surfaces, so only premultiplying alpha needs the
  // converter when both layouts match.
  PixelFormatDescriptor descriptor;
  // BGRA_32 pixels from an image go through the converter, because they must be premultiplied,
  // while the same layout copied between two surfaces goes row by row. A source under one byte per
  // pixel is left to the converter too.
  const bool_t stored = p_src->getFormat() == p_dst->getFormat() && srcBytes > 0 &&
                        zor_getPixelFormatDescriptor(p_src->getFormat(), descriptor) &&
                        (!p_premultiply || descriptor.m_bits[3] == 0);
  for (size_t i = 0; i < p_regions.getSize(); ++i) {
    const TextureRegion& r = p_regions[i];
    // A region at x 3, y 2 in an image with pitch 40 and 4 bytes per pixel starts at 2 * 40 + 3 *
    // 4 = 92.
    const size_t srcOffset = static_cast<size_t>(r.m_srcY) * p_src->getPitch() + static_cast<size_t>(r.m_srcX) * srcBytes;
    const size_t dstOffset = static_cast<size_t>(r.m_dstY) * p_dst->getPitch() + static_cast<size_t>(r.m_dstX) * dstBytes;
    if (stored) {
      if (!copyRegion(p_src, p_dst, r, srcOffset, dstOffset, srcBytes)) {
        return FALSE;
      }
      continue;
    }
    if (!p_src->convert(srcOffset, static_cast<uint32_t>(r.m_width), static_cast<uint32_t>(r.m_height), p_dst,
                        dstOffset, p_premultiply)) {
      return FALSE;
    }
  }
  return TRUE;
}

}  // namespace

// Gives two answers for a texture format: the kind of surface to create, and the pixel format that
// describes how its bytes lie in memory, which the converter writes. Both outputs are left
// untouched when the result is FALSE.
bool_t zor_getCairoTextureFormat(PixelFormatEnum p_format, cairo_format_t& p_cairoFormat,
                                 PixelFormatEnum& p_storageFormat) {
  switch (p_format) {
    case PixelFormatEnum::LUMINANCE_1:
      p_cairoFormat = CAIRO_FORMAT_A1;
      p_storageFormat = PixelFormatEnum::LUMINANCE_1;
      return TRUE;
    case PixelFormatEnum::LUMINANCE_8:
      p_cairoFormat = CAIRO_FORMAT_A8;
      p_storageFormat = PixelFormatEnum::LUMINANCE_8;
      return TRUE;
    // All six 16-bit layouts share one surface kind, so pixels in any but RGB_565_16_LE are
    // converted on the way in.
    case PixelFormatEnum::RGB_565_16_LE:
    case PixelFormatEnum::RGB_565_16_BE:
    case PixelFormatEnum::RGB_655_16_LE:
    case PixelFormatEnum::RGB_655_16_BE:
    case PixelFormatEnum::RGB_556_16_LE:
    case PixelFormatEnum::RGB_556_16_BE:
      p_cairoFormat = CAIRO_FORMAT_RGB16_565;
      p_storageFormat = PixelFormatEnum::RGB_565_16_LE;
      return TRUE;
    // Cairo's 24-bit format still takes four bytes per pixel, so three-byte pixels are widened and
    // can't be copied as they are.
    case PixelFormatEnum::RGB_24:
    case PixelFormatEnum::BGR_24:
    case PixelFormatEnum::RGBX_32:
    case PixelFormatEnum::XRGB_32:
    case PixelFormatEnum::BGRX_32:
    case PixelFormatEnum::XBGR_32:
      p_cairoFormat = CAIRO_FORMAT_RGB24;
      p_storageFormat = PixelFormatEnum::BGRX_32;
      return TRUE;
    // Cairo keeps such a pixel as one 32-bit word with alpha in the top byte, which on a
    // little-endian processor lies in memory as blue, green, red, alpha.
    case PixelFormatEnum::RGBA_32:
    case PixelFormatEnum::ARGB_32:
    case PixelFormatEnum::BGRA_32:
    case PixelFormatEnum::ABGR_32:
      p_cairoFormat = CAIRO_FORMAT_ARGB32;
      p_storageFormat = PixelFormatEnum::BGRA_32;
      return TRUE;
    default:
      return FALSE;
  }
}

bool_t CairoImageTexture2D::update(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format, size_t p_srcOffset,
                                   const Array<Rect<int>>* p_changed, IImage* p_image, uint32_t p_dstX,
                                   uint32_t p_dstY) {
  // The source rectangle starts at p_srcOffset and reaches to the image's edges.
  Rect<int> source(0, 0, 0, 0);
  if (p_image != nullptr) {
    const uint32_t pitch = p_image->getPitch();
    const uint32_t sourceBytes = bytesPerPixel(p_image->getFormat());
    // Guards the divisions below; when either value is 0 the source rectangle stays empty.
    if (pitch != 0 && sourceBytes != 0) {
      // Undoes the offset arithmetic: offset 92 with pitch 40 and 4 bytes per pixel gives row 2
      // and, from the remainder 12, column 3. In a 10 by 8 image the rectangle is then 7 wide and
      // 6 high.
      const int64_t srcY = static_cast<int64_t>(p_srcOffset / pitch);
      const int64_t srcX = static_cast<int64_t>((p_srcOffset % pitch) / sourceBytes);
      source = Rect<int>(static_cast<int>(srcX), static_cast<int>(srcY),
                         static_cast<int>(static_cast<int64_t>(p_image->getWidth()) - srcX),
                         static_cast<int>(static_cast<int64_t>(p_image->getHeight()) - srcY));
    }
  }
  return updateFromSource(p_width, p_height, p_format, source, p_changed, p_image, p_dstX, p_dstY);
}

bool_t CairoImageTexture2D::updateFromSource(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format,
                                             const Rect<int>& p_source, const Array<Rect<int>>* p_changed,
                                             IImage* p_image, uint32_t p_dstX, uint32_t p_dstY) {
  if (getGraphicsDevice(FALSE) == nullptr) {
    return FALSE;
  }
  // Zero or NONE means "take it from the image", for each value by itself: width 64 and height 0
  // with a 128 by 32 image give 64 by 32. Without an image all three must be given.
  if (p_width == 0 || p_height == 0 || p_format == PixelFormatEnum::NONE) {
    if (p_image == nullptr) {
      ZOR_LOG_WARN("Image is NULL. Unable to set values from image");
      return FALSE;
    }
    p_width = p_width != 0 ? p_width : p_image->getWidth();
    p_height = p_height != 0 ? p_height : p_image->getHeight();
    p_format = p_format != PixelFormatEnum::NONE ? p_format : p_image->getFormat();
  }
  cairo_format_t cairoFormat = CAIRO_FORMAT_INVALID;
  PixelFormatEnum storageFormat = PixelFormatEnum::NONE;
  // Checked before the present surface is released, so an unsupported format leaves the texture as
  // it was.
  if (!zor_getCairoTextureFormat(p_format, cairoFormat, storageFormat)) {
    ZOR_LOG_WARN("internalFormat:0x%X is not supported, unable to update cairo image surface",
                 static_cast<unsigned int>(p_format));
    return FALSE;
  }
  // The surface is reused while size and format stay the same, which lets a partial update keep
  // the pixels around it. The requested format is compared, not the stored one, so going from
  // RGBA_32 to BGRA_32 makes a new surface although both are stored alike.
  if (m_surface == nullptr || p_width != getWidth() || p_height != getHeight() || p_format != getFormat()) {
    releaseDeviceResources();
    // The limit is tested first, which also keeps the casts to int in range.
    cairo_surface_t* surface = p_width <= 32767 && p_height <= 32767
                                   ? cairo_image_surface_create(cairoFormat, static_cast<int>(p_width),
                                                                static_cast<int>(p_height))
                                   : nullptr;
    // Cairo reports a failed creation through an error surface rather than null, so the status has
    // to be asked.
    if (surface == nullptr || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
      if (surface != nullptr) {
        cairo_surface_destroy(surface);
      }
      ZOR_LOG_WARN("Unable to create new cairo image surface");
      return FALSE;
    }
    m_surface = surface;
    m_stride = cairo_image_surface_get_stride(surface);
    // Set only once the surface exists; after a failed creation the old values remain, but the
    // null surface makes the next update try again.
    setWidth(p_width);
    setHeight(p_height);
    setFormat(p_format);
  }
  // With no image the call only makes sure that a surface of this size and format exists.
  if (p_image == nullptr) {
    return TRUE;
  }
  const TextureTransferSizes sizes{p_image->getWidth(), p_image->getHeight(), p_width, p_height};
  Array<TextureRegion> regions;
  zor_getTextureTransferRegions(p_source, p_changed, static_cast<int32_t>(p_dstX), static_cast<int32_t>(p_dstY), sizes,
                                regions);
  IImage* target = bindSurface(m_surface, storageFormat);
  // Only a surface with alpha keeps its colours premultiplied.
  const bool_t converted = convertRegions(p_image, target, regions, cairoFormat == CAIRO_FORMAT_ARGB32);
  // The wrapper points into the surface's pixels, so it goes before the failure path below can
  // destroy the surface.
  target->release();
  if (!converted) {
    ZOR_LOG_WARN("Unable to copy subimage data into cairo image surface");
    // Earlier regions may already be written when a later one fails, so the half-updated surface
    // is not kept.
    releaseDeviceResources();
    return FALSE;
  }
  // Tells cairo that the pixels changed behind its back, so that it does not draw from older
  // cached content.
  cairo_surface_mark_dirty(m_surface);
  return TRUE;
}

// Copies between two existing surfaces and, unlike an update from an image, never creates the
// destination: both textures must already have one.
bool_t CairoImageTexture2D::copyFromTexture(const Rect<int>& p_source, const Array<Rect<int>>* p_changed,
                                 CairoImageTexture2D* p_src, uint32_t p_dstX, uint32_t p_dstY) {
  if (getGraphicsDevice(FALSE) == nullptr) {
    return FALSE;
  }
  if (p_src == nullptr) {
    ZOR_LOG_WARN("Src device texture is NULL");
    return FALSE;
  }
  cairo_format_t cairoFormat = CAIRO_FORMAT_INVALID;
  PixelFormatEnum storageFormat = PixelFormatEnum::NONE;
  if (!zor_getCairoTextureFormat(getFormat(), cairoFormat, storageFormat)) {
    ZOR_LOG_WARN("internalFormat:0x%X is not supported, unable to copy cairo image surface",
                 static_cast<unsigned int>(getFormat()));
    return FALSE;
  }
  cairo_format_t srcCairoFormat = CAIRO_FORMAT_INVALID;
  PixelFormatEnum srcStorageFormat = PixelFormatEnum::NONE;
  if (m_surface == nullptr || p_src->m_surface == nullptr ||
      !zor_getCairoTextureFormat(p_src->getFormat(), srcCairoFormat, srcStorageFormat)) {
    ZOR_LOG_WARN("Unable to copy between cairo image surfaces");
    return FALSE;
  }
  const TextureTransferSizes sizes{cairo_image_surface_get_width(p_src->m_surface),
                                   cairo_image_surface_get_height(p_src->m_surface),
                                   cairo_image_surface_get_width(m_surface), cairo_image_surface_get_height(m_surface)};
  Array<TextureRegion> regions;
  zor_getTextureTransferRegions(p_source, p_changed, static_cast<int32_t>(p_dstX), static_cast<int32_t>(p_dstY), sizes,
                                regions);
  IImage* source = bindSurface(p_src->m_surface, srcStorageFormat);
  IImage* target = bindSurface(m_surface, storageFormat);
  // No premultiplying here, as it would be applied twice: full red at alpha 128 is stored as 128
  // and would drop to about 64.
  const bool_t converted = convertRegions(source, target, regions, FALSE);
  target->release();
  source->release();
  if (!converted) {
    ZOR_LOG_WARN("Unable to copy between cairo image surfaces");
    // Only the destination is given up; the source texture keeps its surface.
    releaseDeviceResources();
    return FALSE;
  }
  cairo_surface_mark_dirty(m_surface);
  return TRUE;
}

// May be called repeatedly. Width, height and format stay set, so the null surface is what tells
// the other methods that there are no pixels. Destroying drops this object's reference; cairo
// keeps the surface alive while something else still refers to it.
void CairoImageTexture2D::releaseDeviceResources() {
  if (m_surface != nullptr) {
    cairo_surface_destroy(m_surface);
    m_surface = nullptr;
    m_stride = 0;
  }
}

}  // namespace zor
