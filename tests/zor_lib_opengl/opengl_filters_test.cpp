// The OpenGL device's whole-frame filters on the software driver, read back from the frame with
// glReadPixels on the device's thread, and its answer to a capture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "lib_modules/zor_lib_opengl/opengl_device.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_image.h"
#include "zor_lib_opengl/opengl_test_support.h"

namespace zor_opengl_filters_test {

using namespace zor;
using zor_opengl_test::captureStdout;
using zor_opengl_test::contains;
using zor_opengl_test::PixelRGB;
using zor_opengl_test::readPixel;

// Fixture for the filter tests: start must run first, because it makes the device and drawable and
// records the frame size that the split frame and the pixel reads rely on. Each test then begins a
// frame, draws a filter, reads pixels back while the frame is open, and ends it without
// presenting.
class OpenGLFilters : public zor_opengl_test::OpenGLX11Test {
 protected:
  void start(int p_width, int p_height) {
    m_width = p_width;
    m_height = p_height;
    startDevice(p_width, p_height);
    m_drawable = m_device->createWindowDrawable(m_window);
    ASSERT_NE(m_drawable, nullptr);
    ASSERT_TRUE(m_device->setDrawableForRendering(m_drawable));
    m_device->setViewport(Rect<int>(0, 0, p_width, p_height));
    m_device->setScissor(Rect<int>(0, 0, p_width, p_height));
  }
  // Gives back the test's drawable reference before the base class tears down. It is null when
  // start did not run or could not make a drawable.
  void TearDown() override {
    if (m_drawable != nullptr) {
      m_drawable->release();
    }
    OpenGLX11Test::TearDown();
  }
  // A frame cleared to p_clear whose left p_split columns are then p_left.
  void beginSplitFrame(const ColorRGBA<float>& p_clear, int p_split, const ColorRGBA<float>& p_left) {
    ASSERT_TRUE(m_device->beginFrameRendering(p_clear, 1));
    const OpenGLEntryPoints& gl = zor_gl();
    // glClear obeys the scissor box but not the viewport, so the second clear reaches only columns
    // 0 to p_split - 1. With p_split 640, column 639 is the last one in p_left's colour.
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glScissor(0, 0, p_split, m_height);
    gl.glClearColor(p_left.r, p_left.g, p_left.b, p_left.a);
    gl.glClear(GL_COLOR_BUFFER_BIT);
    // Replaces the narrow box set directly in GL with the full frame, going through the device.
    m_device->setScissor(Rect<int>(0, 0, m_width, m_height));
  }
  // Passes the height given to start, which does not follow a later window resize.
  PixelRGB at(int p_x, int p_y) const { return readPixel(p_x, p_y, m_height); }
  // The tolerance is inclusive and applies to each channel separately, so 0 demands an exact
  // match.
  static void expectRGB(const PixelRGB& p_pixel, int p_r, int p_g, int p_b, int p_tolerance, const char* p_what) {
    EXPECT_LE(std::abs(p_pixel.r - p_r), p_tolerance) << p_what << " r " << p_pixel.r;
    EXPECT_LE(std::abs(p_pixel.g - p_g), p_tolerance) << p_what << " g " << p_pixel.g;
    EXPECT_LE(std::abs(p_pixel.b - p_b), p_tolerance) << p_what << " b " << p_pixel.b;
  }

  int m_width = 0;
  int m_height = 0;
  IDeviceDrawable* m_drawable = nullptr;
};

TEST_F(OpenGLFilters, TheColourMaskBlendsItsColourOverTheFrame) {
  start(320, 240);
  // Expected values are mask * a + blue * (1 - a). For alpha 0.5, red is 255 * 0.5 = 127.5 and
  // blue the same, hence 128 with a tolerance of 2.
  const struct {
    ColorRGBA<float> m_mask;
    int m_r, m_g, m_b;
  } rows[] = {
      {ColorRGBA<float>(1, 0, 0, 0.5f), 128, 0, 128},
      // Alpha above 1 acts as 1.
      {ColorRGBA<float>(0, 1, 0, 2), 0, 255, 0},
      // Alpha 0 draws nothing.
      {ColorRGBA<float>(1, 1, 1, 0), 0, 0, 255},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_mask.a);
    ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 1, 1), 1));
    m_device->drawFilterColorMask(row.m_mask);
    expectRGB(at(160, 120), row.m_r, row.m_g, row.m_b, 2, "centre");
    expectRGB(at(0, 239), row.m_r, row.m_g, row.m_b, 2, "corner");
    // The frame has to end before the next row, since beginFrameRendering refuses while one is
    // open.
    m_device->endFrameRendering(FALSE);
  }
  // Outside a frame nothing happens and nothing is said.
  const std::string log = captureStdout([&] { m_device->drawFilterColorMask(ColorRGBA<float>(1, 0, 0, 1)); });
  EXPECT_FALSE(contains(log, "WARN")) << log;
}

TEST_F(OpenGLFilters, TheImageMaskDrawsItsTextureAtMostOpaque) {
  start(320, 240);
  IImage* green = zor_createObject<IImage>();
  // The 16 is the bytes in a row: 4 pixels of 4 bytes.
  green->init(4, 4, 16, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  for (uint32_t i = 0; i < 16; ++i) {
    const uint8_t bgra[4] = {0, 255, 0, 255};
    for (uint32_t b = 0; b < 4; ++b) {
      green->getData()[4 * i + b] = bgra[b];
    }
  }
  IDeviceImageTexture2D* texture = m_device->createDeviceImageTexture2DFromImage(4, 4, PixelFormatEnum::BGRA_32, green);
  ASSERT_NE(texture, nullptr);
  // Opacity 3 acts as 1 and covers the red frame. At 0.25, red keeps 255 * 0.75 = 191.25 and green
  // gains 63.75, giving 191 and 64. At 0 the red stays untouched.
  const struct {
    float m_opacity;
    int m_r, m_g, m_b;
  } rows[] = {{3.0f, 0, 255, 0}, {0.25f, 191, 64, 0}, {0.0f, 255, 0, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_opacity);
    ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(1, 0, 0, 1), 1));
    m_device->drawFilterImageMask(texture, row.m_opacity);
    expectRGB(at(20, 20), row.m_r, row.m_g, row.m_b, 2, "inside");
    m_device->endFrameRendering(FALSE);
  }
  texture->release();
  green->release();
}

TEST_F(OpenGLFilters, TheBlurSpreadsAnEdgeOverItsClampedRadiusOnly) {
  start(1280, 720);
  // White left of x 640, black right of it.
  beginSplitFrame(ColorRGBA<float>(0, 0, 0, 1), 640, ColorRGBA<float>(1, 1, 1, 1));
  m_device->drawFilterGaussianBlur(3);
  GLfloat texel[2] = {0, 0};
  const GLuint program = m_device->getBlurProgram();
  ASSERT_NE(program, 0u);
  // Reads the value stored in the program itself, so this checks what the blur last uploaded: one
  // over the frame's width and height.
  zor_gl().glGetUniformfv(program, zor_gl().glGetUniformLocation(program, "uTexelSize"), texel);
  EXPECT_FLOAT_EQ(texel[0], 1.0f / 1280);
  EXPECT_FLOAT_EQ(texel[1], 1.0f / 720);
  // 7 taps: the edge's neighbours change, pixels 4 away do not.
  const PixelRGB inside = at(639, 360);
  EXPECT_LT(inside.r, 250);
  EXPECT_GT(inside.r, 128);
  EXPECT_GT(at(641, 360).r, 5);
  // With radius 3, pixel 636 samples 633 to 639, all white, and pixel 644 samples 641 to 647, all
  // black. Pixel 639 samples 636 to 642, which straddles the edge, so it lands between the two.
  expectRGB(at(636, 360), 255, 255, 255, 0, "4 left");
  expectRGB(at(644, 360), 0, 0, 0, 0, "4 right");
  m_device->endFrameRendering(FALSE);

  // A radius beyond 8 blurs as 8: a pixel 8 taps from the edge changes, one 9 taps away does not.
  beginSplitFrame(ColorRGBA<float>(0, 0, 0, 1), 640, ColorRGBA<float>(1, 1, 1, 1));
  m_device->drawFilterGaussianBlur(100);
  // Pixel 647 reaches back to 639, the last white column, while 648 reaches only 640. On the other
  // side 632 reaches 640, the first black column, and 631 stops at 639.
  EXPECT_GT(at(647, 360).r, 0);
  expectRGB(at(648, 360), 0, 0, 0, 0, "9 taps right");
  EXPECT_LT(at(632, 360).r, 255);
  expectRGB(at(631, 360), 255, 255, 255, 0, "9 taps left");
  m_device->endFrameRendering(FALSE);

  // The blur's viewport and scissor are the stored ones again.
  GLint viewport[4] = {0, 0, 0, 0};
  zor_gl().glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 1280);
  EXPECT_EQ(viewport[3], 720);

  // The blur textures follow the window to its new size.
  m_window->setRect(Rect<double>(0, 0, 640, 360), FALSE);
  // Waits until the server has handled the resize, so that setting the drawable again picks up the
  // new size.
  XSync(xDisplay(), False);
  ASSERT_TRUE(m_device->setDrawableForRendering(m_drawable));
  ASSERT_EQ(m_device->getFramebufferWidth(), 640);
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
  m_device->drawFilterGaussianBlur(3);
  m_device->endFrameRendering(FALSE);
  // The sizes are read after a blur has been drawn at the new size. The level query works on the
  // bound texture, hence the bind for each of the two.
  for (uint32_t i = 0; i < 2; ++i) {
    GLint width = 0;
    GLint height = 0;
    zor_gl().glBindTexture(GL_TEXTURE_2D, m_device->getBlurTexture(i));
    zor_gl().glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    zor_gl().glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    EXPECT_EQ(width, 640) << i;
    EXPECT_EQ(height, 360) << i;
  }
  zor_gl().glBindTexture(GL_TEXTURE_2D, 0);
}

TEST_F(OpenGLFilters, ACaptureAnswersNullAndLeavesTheImageAlone) {
  start(320, 240);
  IImage* image = zor_createObject<IImage>();
  image->init(2, 2, 8, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  // A marker byte, checked after both calls to show that the capture wrote nothing over it.
  image->getData()[0] = 0x5A;
  // Completes one frame first, so the null answer does not come from a device that has drawn
  // nothing.
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(1, 1, 1, 1), 1));
  m_device->endFrameRendering(FALSE);
  EXPECT_EQ(m_device->captureFramebufferToImage(image), nullptr);
  EXPECT_EQ(m_device->captureFramebufferToImage(nullptr), nullptr);
  EXPECT_EQ(image->getData()[0], 0x5A);
  image->release();
}

}  // namespace zor_opengl_filters_test
