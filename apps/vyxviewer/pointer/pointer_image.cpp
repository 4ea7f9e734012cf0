/*
 * Turns a pointer cursor's images into the pixels of a texture. The cursor's type picks the path:
 * colour types copy their colour image, an invisible one clears a small square, and a monochrome
 * one is first composed in a temporary image from its XOR mask. The result tells the caller
 * whether the texture was touched, and so whether to redraw. No lock is taken here: the cursor
 * callback already holds those of the cursor and the texture.
 */
#include "apps/vyxviewer/pointer/pointer_image.h"

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_pointer_cursor_data.h"

namespace vyx {

using namespace zor;

namespace {

// The caller owns the one reference and adopts it; null comes back when the factory makes no
// image.
IImage* newImage(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format) {
  IImage* image = zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID);
  if (image != nullptr) {
    image->init(p_width, p_height, 0, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  }
  return image;
}

zor::bool_t copyIntoTexture(IImageTexture2D* p_texture, IImage* p_image) {
  p_texture->initImageData(p_image->getWidth(), p_image->getHeight(), PixelFormatEnum::BGRA_32, PixelFormatEnum::NONE,
                           0);
  // The texture has been resized by now, so a failed copy is logged and still reported as a
  // change.
  if (!p_texture->copyFromImage(p_image)) {
    ZOR_LOG_WARN("Unable to copy the pointer cursor image of %ux%u into the pointer texture", p_image->getWidth(),
                 p_image->getHeight());
  }
  return TRUE;
}

// The shape of p_xorMask8 (one byte a pixel) in opaque black over the shape shifted one pixel
// left, right, up and down in white, on transparent black. The stamps are those the window draws a
// local monochrome cursor with (the mask read from (1, 1), written at each offset), so that the
// two pictures of one cursor match.
void stampMonochromeShape(IImage* p_color, const IImage* p_xorMask8, uint32_t p_width, uint32_t p_height) {
  p_color->clearColor(ColorRGBA<float>(0, 0, 0, 0));
  // Two pixels less a side leave room for the shifts: a 32-pixel mask gives stamps of 30, and the
  // one at offset 2 ends exactly at 32. Mask pixel (5, 5) turns (4, 5), (6, 5), (5, 4) and (5, 6)
  // white, then itself black; the black stamp comes last so that it covers the white inside the
  // shape.
  const int w = static_cast<int>(p_width) - 2;
  const int h = static_cast<int>(p_height) - 2;
  const Rect<int> outline[] = {Rect<int>(0, 1, w, h), Rect<int>(2, 1, w, h), Rect<int>(1, 0, w, h),
                               Rect<int>(1, 2, w, h)};
  for (const Rect<int>& rect : outline) {
    (void)p_color->drawMask(Vector2<int>(1, 1), p_xorMask8, rect, ColorRGBA<float>(1, 1, 1, 1));
  }
  (void)p_color->drawMask(Vector2<int>(1, 1), p_xorMask8, Rect<int>(1, 1, w, h), ColorRGBA<float>(0, 0, 0, 1));
}

zor::bool_t drawMonochrome(IImageTexture2D* p_texture, const IPointerCursorData* p_cursor) {
  const IImage* andMask = p_cursor->getANDMaskImage(FALSE);
  const IImage* xorMask = p_cursor->getXORMaskImage(FALSE);
  if (andMask == nullptr || xorMask == nullptr) {
    return FALSE;
  }
  // The AND mask supplies only the size; the shape is read from the XOR mask.
  const uint32_t width = andMask->getWidth();
  const uint32_t height = andMask->getHeight();
  // Below 3 the stamps, two pixels smaller, would have no area.
  if (width < 3 || height < 3) {
    return FALSE;
  }
  const RefPtr<IImage> xorMaskImage8 = RefPtr<IImage>::adopt(newImage(width, height, PixelFormatEnum::LUMINANCE_8));
  ZOR_ASSERT(xorMaskImage8 != NULL);
  if (!xorMask->convert(0, 0, 0, xorMaskImage8.get(), 0, FALSE)) {
    ZOR_LOG_WARN("Unable to convert the XOR mask of a monochrome pointer cursor of %ux%u", width, height);
    return FALSE;
  }
  const RefPtr<IImage> colorImage = RefPtr<IImage>::adopt(newImage(width, height, PixelFormatEnum::BGRA_32));
  ZOR_ASSERT(colorImage != NULL);
  stampMonochromeShape(colorImage.get(), xorMaskImage8.get(), width, height);
  return copyIntoTexture(p_texture, colorImage.get());
}

}  // namespace

zor::bool_t drawPointerCursorImage(IImageTexture2D* p_texture, const IPointerCursorData* p_cursor) {
  ZOR_ASSERT(p_texture != NULL);
  ZOR_ASSERT(p_cursor != NULL);
  switch (p_cursor->getType()) {
    case PointerCursorTypeEnum::INVISIBLE:
      p_texture->initImageData(kInvisiblePointerSide, kInvisiblePointerSide, PixelFormatEnum::BGRA_32,
                               PixelFormatEnum::NONE, 0);
      p_texture->clearColor(ColorRGBA<float>(0, 0, 0, 0));
      return TRUE;
    // A masked colour cursor is drawn from its colour image alone, its masks unused.
    case PointerCursorTypeEnum::TYPE_COLOR:
    case PointerCursorTypeEnum::MASKED_COLOR: {
      IImage* image = p_cursor->getColorImage(FALSE);
      return image != nullptr ? copyIntoTexture(p_texture, image) : FALSE;
    }
    case PointerCursorTypeEnum::MONOCHROME:
      return drawMonochrome(p_texture, p_cursor);
    default:
      return FALSE;
  }
}

}  // namespace vyx
