// The software device's textures: the surface format each pixel format is stored in, where
// updates and copies write, premultiplied alpha, and the checks in front of them.
#include "lib_modules/zor_lib_cairo/cairo_image_texture_2d.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_lib_cairo/cairo_test_support.h"

namespace zor_cairo_image_texture_2d_test {

using namespace zor;
using zor_cairo_test::pixelAt;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// A BGRA_32 image whose every pixel is p_value (0xAARRGGBB).
IImage* filledImage(uint32_t p_width, uint32_t p_height, uint32_t p_value) {
  IImage* image = zor_createObject<IImage>();
  image->init(p_width, p_height, 0, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  for (uint32_t y = 0; y < p_height; ++y) {
    // Each row's address comes from the pitch and not from the width times four, so padding after
    // a row is skipped and never written as pixels.
    uint32_t* row = reinterpret_cast<uint32_t*>(image->getData() + y * image->getPitch());
    for (uint32_t x = 0; x < p_width; ++x) {
      // On a little-endian machine the word 0xAARRGGBB lies in memory as B, G, R, A, which is the
      // byte order of BGRA_32.
      row[x] = p_value;
    }
  }
  return image;
}

class CairoImageTexture2DTest : public zor_cairo_test::CairoTest {
 protected:
  void SetUp() override {
    CairoTest::SetUp();
    initialize();
  }
  // Makes a texture of the given size with no image behind it; the tests rely on its pixels
  // reading 0 until something is written. An unsupported format gives null, which the cast passes
  // through, and the caller releases the result.
  CairoImageTexture2D* texture(int32_t p_width, int32_t p_height, PixelFormatEnum p_format) {
    return static_cast<CairoImageTexture2D*>(
        m_device->createDeviceImageTexture2DFromImage(p_width, p_height, p_format, nullptr));
  }
};

TEST_F(CairoImageTexture2DTest, EachPixelFormatIsStoredInItsSurfaceFormat) {
  struct Row {
    PixelFormatEnum m_format;
    cairo_format_t m_cairo;  // INVALID: refused
  };
  // Several formats share one surface format, for example BGRA_32 and RGBA_32 both end in ARGB32,
  // so the surface alone does not tell which one was asked for.
  const Row rows[] = {
      {PixelFormatEnum::BGRA_32, CAIRO_FORMAT_ARGB32},    {PixelFormatEnum::RGBA_32, CAIRO_FORMAT_ARGB32},
      {PixelFormatEnum::RGB_24, CAIRO_FORMAT_RGB24},      {PixelFormatEnum::LUMINANCE_8, CAIRO_FORMAT_A8},
      {PixelFormatEnum::RGB_655_16_BE, CAIRO_FORMAT_RGB16_565},
      // Frames without alpha are stored as 24-bit surfaces rather than refused.
      {PixelFormatEnum::BGRX_32, CAIRO_FORMAT_RGB24},     {PixelFormatEnum::RGBX_32, CAIRO_FORMAT_RGB24},
      {PixelFormatEnum::XRGB_32, CAIRO_FORMAT_RGB24},     {PixelFormatEnum::XBGR_32, CAIRO_FORMAT_RGB24},
      {PixelFormatEnum::ALPHA_LUMINANCE_8, CAIRO_FORMAT_INVALID},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.m_format));
    CairoImageTexture2D* made = nullptr;
    const std::string out = captureStdout([&] { made = texture(16, 4, row.m_format); });
    if (row.m_cairo == CAIRO_FORMAT_INVALID) {
      EXPECT_EQ(made, nullptr);
      char text[128];
      // The expected text is built from the row's own format number in upper-case hex, so a
      // further refused row needs no text of its own.
      snprintf(text, sizeof(text), "internalFormat:0x%X is not supported, unable to update cairo image surface\n",
               static_cast<unsigned int>(row.m_format));
      EXPECT_TRUE(contains(out, text)) << out;
      EXPECT_TRUE(contains(out, "Unable to update texture data\n")) << out;
      continue;
    }
    ASSERT_NE(made, nullptr);
    // The texture reports the format it was asked for: RGBA_32 stays RGBA_32 although its surface
    // is ARGB32.
    EXPECT_EQ(made->getFormat(), row.m_format);
    EXPECT_EQ(cairo_image_surface_get_format(made->getSurface()), row.m_cairo);
    EXPECT_EQ(cairo_image_surface_get_width(made->getSurface()), 16);
    made->release();
  }
}

TEST_F(CairoImageTexture2DTest, AChangedRectangleIsWrittenAtTheDestinationPlusItsPosition) {
  CairoImageTexture2D* target = texture(32, 16, PixelFormatEnum::BGRA_32);
  ASSERT_NE(target, nullptr);
  IImage* image = filledImage(100, 100, 0xFFFF0000u);
  Array<Rect<int>> changed;
  // Rectangles are x, y, width, height. This one, moved by the destination (10, 0), covers x 10 to
  // 14 and y 0 to 4; the rest of the 20 by 10 source rectangle must stay unwritten.
  changed.pushBack(Rect<int>(0, 0, 5, 5));
  ASSERT_TRUE(m_device->updateDeviceTexture2DSubImage(target, Rect<int>(0, 0, 20, 10), &changed, 10, 0, image));
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) {
      const bool inside = x >= 10 && x <= 14 && y <= 4;
      ASSERT_EQ(pixelAt(target->getSurface(), x, y), inside ? 0xFFFF0000u : 0u) << x << "," << y;
    }
  }
  // Without a list the whole source rectangle moves, and only it.
  ASSERT_TRUE(m_device->updateDeviceTexture2DSubImage(target, Rect<int>(3, 3, 4, 2), nullptr, 0, 10, image));
  // The 4 by 2 source rectangle lands at (0, 10) and covers x 0 to 3 and y 10 to 11. So (3, 11) is
  // its last pixel, and the next two checks sit one column and one row outside it.
  EXPECT_EQ(pixelAt(target->getSurface(), 3, 11), 0xFFFF0000u);
  EXPECT_EQ(pixelAt(target->getSurface(), 4, 11), 0u);
  EXPECT_EQ(pixelAt(target->getSurface(), 0, 12), 0u);
  image->release();
  target->release();
}

TEST_F(CairoImageTexture2DTest, UpdatesOutsideEitherSideWriteNothing) {
  CairoImageTexture2D* target = texture(32, 16, PixelFormatEnum::BGRA_32);
  IImage* image = filledImage(100, 50, 0xFF00FF00u);
  std::string out = captureStdout([&] {
    // The width runs to 10 + 100 = 110 in an image 100 wide, while the height of 50 just fits, so
    // the message is about x.
    EXPECT_FALSE(m_device->updateDeviceTexture2DSubImage(target, Rect<int>(10, 0, 100, 50), nullptr, 0, 0, image));
    // Here -1 + 4 = 3 lies well inside the image, so comparing the sum with the width is not
    // enough; the negative start has to be refused by itself.
    EXPECT_FALSE(m_device->updateDeviceTexture2DSubImage(target, Rect<int>(-1, 0, 4, 4), nullptr, 0, 0, image));
    // The same holds on the destination side, where -2 + 4 = 2 is less than the texture height of
    // 16.
    EXPECT_FALSE(m_device->updateDeviceTexture2DSubImage(target, Rect<int>(0, 0, 4, 4), nullptr, 0, -2, image));
  });
  EXPECT_TRUE(contains(out, "src x:10 + src width:100 is greater than subimage width:100. Unable to update texture "
                            "data\n"))
      << out;
  EXPECT_TRUE(contains(out, "src x:-1 + src width:4")) << out;
  EXPECT_TRUE(contains(out, "dst y:-2 + src height:4")) << out;
  EXPECT_EQ(pixelAt(target->getSurface(), 0, 0), 0u);
  image->release();
  target->release();
}

TEST_F(CairoImageTexture2DTest, ImageDataIsStoredPremultiplied) {
  CairoImageTexture2D* target = texture(2, 2, PixelFormatEnum::BGRA_32);
  // Full red at alpha 0x80: premultiplying gives 255 * 128 / 255 = 128, so red is stored as 0x80
  // and no longer as 0xFF.
  IImage* image = filledImage(2, 2, 0x80FF0000u);
  ASSERT_TRUE(target->update(0, 0, PixelFormatEnum::NONE, 0, nullptr, image, 0, 0));
  const uint32_t stored = pixelAt(target->getSurface(), 1, 1);
  EXPECT_EQ(stored >> 24, 0x80u);
  // One step of tolerance leaves room for how the multiplication rounds; alpha is not multiplied
  // and must match exactly.
  EXPECT_NEAR(static_cast<int>((stored >> 16) & 0xFF), 0x80, 1);
  image->release();
  target->release();
}

TEST_F(CairoImageTexture2DTest, CopiesMoveChangedRectanglesRelativeToTheSourceRectangle) {
  CairoImageTexture2D* source = texture(200, 200, PixelFormatEnum::BGRA_32);
  CairoImageTexture2D* target = texture(64, 64, PixelFormatEnum::BGRA_32);
  IImage* image = filledImage(1, 1, 0xFF0000FFu);
  // Puts a single blue pixel at (105, 105), so the copy below can be traced by where that pixel
  // turns up.
  ASSERT_TRUE(m_device->updateDeviceTexture2DSubImage(source, Rect<int>(0, 0, 1, 1), nullptr, 105, 105, image));
  Array<Rect<int>> changed;
  changed.pushBack(Rect<int>(5, 5, 10, 10));
  // The changed rectangle counts from the corner of the source rectangle: (100, 100) plus (5, 5)
  // reads the blue pixel at (105, 105) and writes it at (5, 5). Taken as absolute, it would read
  // the empty area at (5, 5) instead.
  ASSERT_TRUE(m_device->copyDeviceTexture2D(target, Rect<int>(100, 100, 50, 50), &changed, 0, 0, source));
  EXPECT_EQ(pixelAt(target->getSurface(), 5, 5), 0xFF0000FFu);
  EXPECT_EQ(pixelAt(target->getSurface(), 6, 5), 0u);
  const std::string out = captureStdout([&] {
    // 150 + 51 = 201 passes the source width of 200 by a single pixel.
    EXPECT_FALSE(m_device->copyDeviceTexture2D(target, Rect<int>(150, 0, 51, 1), nullptr, 0, 0, source));
    EXPECT_FALSE(m_device->copyDeviceTexture2D(nullptr, Rect<int>(0, 0, 1, 1), nullptr, 0, 0, source));
  });
  EXPECT_TRUE(contains(out, "src x:150 + src width:51 is greater than src texture width:200. Unable to copy device "
                            "texture\n"))
      << out;
  EXPECT_TRUE(contains(out, "Dst device texture is NULL. Unable to copy\n")) << out;
  image->release();
  target->release();
  source->release();
}

TEST_F(CairoImageTexture2DTest, TextureResourcesFillTheirDeviceTextureAndDeletionEmptiesIt) {
  IImageTexture2D* resource = zor_createObject<IImageTexture2D>();
  resource->initImageData(8, 4, PixelFormatEnum::BGRX_32, PixelFormatEnum::NONE, 0);
  IDeviceImageTexture2D* made = m_device->createDeviceImageTexture2D(resource);
  ASSERT_NE(made, nullptr);
  CairoImageTexture2D* texture = static_cast<CairoImageTexture2D*>(made);
  // FALSE asks for no added reference, so the pointer compared here is not released.
  EXPECT_EQ(made->getTexture(FALSE), resource);
  EXPECT_EQ(cairo_image_surface_get_format(texture->getSurface()), CAIRO_FORMAT_RGB24);
  EXPECT_TRUE(m_device->deleteDeviceImageTexture2D(made));
  // Deletion drops the surface but not the object: its size can still be read, and the test's
  // reference must still be released at the end.
  EXPECT_EQ(texture->getSurface(), nullptr);
  EXPECT_EQ(made->getWidth(), 8u);
  const std::string out = captureStdout([&] {
    EXPECT_EQ(m_device->createDeviceImageTexture2D(nullptr), nullptr);
    EXPECT_FALSE(m_device->deleteDeviceImageTexture2D(nullptr));
  });
  EXPECT_TRUE(contains(out, "System resource is NULL. Unable to create device texture\n")) << out;
  EXPECT_TRUE(contains(out, "Device texture is NULL. Unable to delete\n")) << out;
  made->release();
  resource->release();
}

}  // namespace zor_cairo_image_texture_2d_test
