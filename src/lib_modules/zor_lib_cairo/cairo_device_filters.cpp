// The software device's whole-frame filters and its frame read-back.

#include "lib_modules/zor_lib_cairo/cairo_drawables.h"
#include "lib_modules/zor_lib_cairo/cairo_graphics_device.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/base/log.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/backend/device_filters.h"

namespace zor {

// Lays one color over the frame being drawn. zor_getFilterMaskColor supplies the color to paint
// and can also decide that nothing is painted.
void CairoGraphicsDevice::drawFilterColorMask(const ColorRGBA<float>& p_color) {
  if (!m_conventions.checkFrameDrawing(ZOR_FUNCTION)) {
    return;
  }
  ColorRGBA<float> drawn;
  if (!zor_getFilterMaskColor(p_color, drawn) || m_renderingContext == nullptr) {
    return;
  }
  // The save and restore keep the mask's color from staying on as the source of later drawing. The
  // paint covers the clip in force, so a scissor left by the last command buffer still bounds it.
  cairo_save(m_renderingContext);
  cairo_set_source_rgba(m_renderingContext, drawn.r, drawn.g, drawn.b, drawn.a);
  cairo_paint(m_renderingContext);
  cairo_restore(m_renderingContext);
}

void CairoGraphicsDevice::drawFilterImageMask(IDeviceImageTexture2D*, float) {
  ZOR_LOG_WARN("Image transition masks are not supported on Cairo device. No action is taken");
}

void CairoGraphicsDevice::drawFilterGaussianBlur(float) {
  ZOR_LOG_WARN("Gaussian blur is not supported on Cairo device. No action is taken");
}

// Converts the current drawable's front buffer into p_image, or into a new image when that is
// null, and returns the one it wrote to. A new image is not released here, so that falls to the
// caller. Each failure returns null with a warning, before p_image is touched.
IImage* CairoGraphicsDevice::captureFramebufferToImage(IImage* p_image) {
  IDeviceDrawable* drawable = m_conventions.getState().m_currDrawable;
  if (drawable == nullptr) {
    ZOR_LOG_WARN("Unable to capture the framebuffer with NULL drawable");
    return nullptr;
  }
  cairo_surface_t* front = nullptr;
  if (drawable->findClassGUID(ZOR_CAIRO_WINDOW_DRAWABLE_CLASS_GUID)) {
    front = static_cast<CairoWindowDrawable*>(drawable)->m_surfaces.m_frontBuffer;
  } else if (drawable->findClassGUID(ZOR_CAIRO_OFFSCREEN_DRAWABLE_CLASS_GUID)) {
    front = static_cast<CairoOffscreenDrawable*>(drawable)->m_surfaces.m_frontBuffer;
  } else {
    ZOR_LOG_WARN("drawable:0x%p is not a cairo drawable, unable to capture the framebuffer",
                 static_cast<const void*>(drawable));
    return nullptr;
  }
  if (front == nullptr) {
    ZOR_LOG_WARN("Unable to capture the framebuffer with NULL drawable");
    return nullptr;
  }
  // The front buffer is read in its own layout: a 16-bit surface read as 4-byte pixels would run
  // past the end of its data.
  PixelFormatEnum format = PixelFormatEnum::NONE;
  // Cairo describes its 32-bit pixels as whole words with alpha or an unused byte on top, so on a
  // little-endian machine the bytes in memory run blue, green, red and then that byte. Hence the
  // BGRA and BGRX names.
  switch (cairo_image_surface_get_format(front)) {
    case CAIRO_FORMAT_ARGB32:
      format = PixelFormatEnum::BGRA_32;
      break;
    case CAIRO_FORMAT_RGB24:
      format = PixelFormatEnum::BGRX_32;
      break;
    case CAIRO_FORMAT_RGB16_565:
      format = PixelFormatEnum::RGB_565_16_LE;
      break;
    default:
      ZOR_LOG_WARN("cairo surface format:%d cannot be captured", static_cast<int>(cairo_image_surface_get_format(front)));
      return nullptr;
  }
  // Cairo may hold back drawing, so the surface must be flushed before its memory is read
  // directly.
  cairo_surface_flush(front);
  IImage* tempImage = zor_createObject<IImage>();
  ZOR_ASSERT(tempImage != NULL);
  const uint32_t width = static_cast<uint32_t>(cairo_image_surface_get_width(front));
  const uint32_t height = static_cast<uint32_t>(cairo_image_surface_get_height(front));
  // The stride is passed because cairo pads its rows to 4 bytes: a 16-bit row of 3 pixels fills 6
  // bytes but takes up 8.
  tempImage->bindFixedSizeData(cairo_image_surface_get_data(front), width, height,
                               static_cast<uint32_t>(cairo_image_surface_get_stride(front)), format,
                               ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  // An image passed in goes to the conversion as it is; only a new one is set up here, at the
  // frame's size.
  IImage* target = p_image;
  if (target == nullptr) {
    target = zor_createObject<IImage>();
    ZOR_ASSERT(target != NULL);
    target->init(width, height, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  }
  static_cast<void>(tempImage->convert(0, 0, 0, target, 0, FALSE));
  // The temporary image is the source of the conversion, so it can be let go only once that is
  // done.
  tempImage->release();
  return target;
}

}  // namespace zor
