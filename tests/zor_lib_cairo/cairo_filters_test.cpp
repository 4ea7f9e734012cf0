// The software device's colour mask over a drawn frame, the filters it does not have, and the
// read-back of the front buffer into an image in each surface format it draws into.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "lib_modules/zor_lib_cairo/cairo_drawables.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/graphics/device/i_device_command_buffer_2d.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_lib_cairo/cairo_material_attribute.h"
#include "zor_lib_cairo/cairo_test_support.h"

namespace zor_cairo_filters_test {

using namespace zor;
using zor_cairo_test::MaterialAttribute;
using zor_cairo_test::pixelAt;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// Draws 40 x 30 frames on an offscreen cairo drawable and checks them by reading pixels, log text
// or a captured image. A test picks a surface format with useDrawable, then frame records a
// command buffer, executes it in a new frame and runs the caller's step before the frame ends.
// Results are read only after that, from the front buffer or through the device's capture. The
// drawable is shared through m_drawable, which stays null in a test that needs none.
class CairoFiltersTest : public zor_cairo_test::CairoTest {
 protected:
  void SetUp() override {
    CairoTest::SetUp();
    initialize();
    m_device->setScissor(Rect<int>(0, 0, 40, 30));
  }
  void TearDown() override {
    if (m_drawable != nullptr) {
      m_drawable->release();
    }
    CairoTest::TearDown();
  }
  // Overwrites m_drawable without releasing it, so a caller that switches formats must release the
  // old drawable first. A failed ASSERT leaves only this helper, not the test that called it.
  void useDrawable(PixelFormatEnum p_format) {
    m_drawable = m_device->createOffscreenDrawable(40, 30, p_format);
    ASSERT_NE(m_drawable, nullptr);
    ASSERT_TRUE(m_device->setDrawableForRendering(m_drawable));
    ASSERT_TRUE(m_device->prepareForRendering());
  }
  // The cast is unchecked: it holds because m_drawable is only ever set from
  // createOffscreenDrawable, and it needs useDrawable to have run.
  cairo_surface_t* surface() const { return static_cast<CairoOffscreenDrawable*>(m_drawable)->m_surfaces.m_frontBuffer; }
  // A frame cleared to p_clear, the left half then filled with p_left, ended by p_between.
  template <typename F>
  void frame(const ColorRGBA<float>& p_clear, const ColorRGBA<float>* p_left, F p_between) {
    MaterialAttribute* left = p_left != nullptr ? MaterialAttribute::colour(*p_left) : nullptr;
    // Recorded before the frame begins, because the device returns null from beginCommandBuffer2D
    // while a frame is being rendered.
    IDeviceCommandBuffer2D* buffer = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
    if (left != nullptr) {
      m_device->cmdDraw2DRect(buffer, Rect<float>(), Rect<float>(0, 0, 20, 30), nullptr, nullptr, left, nullptr);
    }
    m_device->endCommandBuffer2D(buffer);
    ASSERT_TRUE(m_device->beginFrameRendering(p_clear, 1));
    m_device->execCommandBuffer2D(buffer);
    // Runs after the buffer's commands and before the frame ends, so a mask drawn here lies over
    // the left half and the cleared background alike.
    p_between();
    m_device->endFrameRendering(TRUE);
    buffer->release();
    if (left != nullptr) {
      left->release();
    }
  }

  IDeviceDrawable* m_drawable = nullptr;
};

// An opaque pixel in the layout pixelAt returns: argb(64, 0, 191) is 0xFF4000BF. Each argument
// must lie in 0 to 255, or its bits spill into the neighbouring channel.
uint32_t argb(int p_r, int p_g, int p_b) {
  return 0xFF000000u | (static_cast<uint32_t>(p_r) << 16) | (static_cast<uint32_t>(p_g) << 8) |
         static_cast<uint32_t>(p_b);
}

// Compares byte by byte, alpha included, so that a small difference in a high channel is not
// weighed as a huge one. 0xFF4000BF and 0xFF3F00C0 differ by 1 in red and in blue, and so pass at
// tolerance 1. The bytes become signed before the subtraction, which may go below zero.
void expectNear(uint32_t p_actual, uint32_t p_expected, int p_tolerance, const char* p_what) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = static_cast<int>((p_actual >> shift) & 0xFF);
    const int e = static_cast<int>((p_expected >> shift) & 0xFF);
    EXPECT_LE(std::abs(a - e), p_tolerance) << p_what << std::hex << " actual 0x" << p_actual << " expected 0x"
                                            << p_expected;
  }
}

TEST_F(CairoFiltersTest, TheColourMaskBlendsOverTheFrameAsComputed) {
  useDrawable(PixelFormatEnum::BGRA_32);
  const ColorRGBA<float> blue(0, 0, 1, 1);
  const struct {
    ColorRGBA<float> m_mask;
    uint32_t m_left;   // over the blue half
    uint32_t m_right;  // over the black half
  } rows[] = {
      // 0.25 of red over blue: (64, 0, 191); over black: (64, 0, 0).
      {ColorRGBA<float>(1, 0, 0, 0.25f), argb(64, 0, 191), argb(64, 0, 0)},
      // An alpha above 1 paints as 1.
      {ColorRGBA<float>(0, 1, 0, 1.5f), argb(0, 255, 0), argb(0, 255, 0)},
      // Nothing at all at alpha 0.
      {ColorRGBA<float>(1, 1, 1, 0), argb(0, 0, 255), argb(0, 0, 0)},
  };
  // Each row gets a freshly cleared frame, so one mask never blends over the result of another.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_mask.a);
    frame(ColorRGBA<float>(0, 0, 0, 1), &blue, [&] { m_device->drawFilterColorMask(row.m_mask); });
    expectNear(pixelAt(surface(), 5, 5), row.m_left, 1, "left");
    expectNear(pixelAt(surface(), 35, 25), row.m_right, 1, "right");
  }
  // The last row left the right half black, so an opaque red mask that took effect here would show
  // at once in the exact comparison below.
  const std::string log = captureStdout([&] { m_device->drawFilterColorMask(ColorRGBA<float>(1, 0, 0, 1)); });
  EXPECT_TRUE(contains(log, "Unable to draw if the rendering is not started before")) << log;
  expectNear(pixelAt(surface(), 35, 25), argb(0, 0, 0), 0, "outside a frame");
}

TEST_F(CairoFiltersTest, TheImageMaskAndTheBlurOnlyWarn) {
  useDrawable(PixelFormatEnum::BGRA_32);
  const std::string log = captureStdout([&] {
    m_device->drawFilterImageMask(nullptr, 1);
    m_device->drawFilterGaussianBlur(3);
  });
  EXPECT_TRUE(contains(log, "Image transition masks are not supported on Cairo device. No action is taken")) << log;
  EXPECT_TRUE(contains(log, "Gaussian blur is not supported on Cairo device. No action is taken")) << log;
}

// Each surface format the device draws into captures as the colours drawn: exactly for 32-bit
// surfaces, within the 5- and 6-bit steps for a 16-bit one, whose 2-byte pixels must not be read
// as 4-byte ones.
TEST_F(CairoFiltersTest, TheCaptureIsAnRGBAImageOfTheDrawnPixels) {
  const struct {
    PixelFormatEnum m_format;
    int m_tolerance;
  } rows[] = {{PixelFormatEnum::BGRA_32, 0}, {PixelFormatEnum::BGRX_32, 0}, {PixelFormatEnum::RGB_565_16_LE, 8}};
  for (const auto& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.m_format));
    useDrawable(row.m_format);
    const ColorRGBA<float> orange(1, 0.5f, 0, 1);
    frame(ColorRGBA<float>(0.2f, 0.4f, 0.6f, 1), &orange, [] {});
    IImage* image = m_device->captureFramebufferToImage(nullptr);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getFormat(), PixelFormatEnum::RGBA_32);
    ASSERT_EQ(image->getWidth(), 40u);
    ASSERT_EQ(image->getHeight(), 30u);
    // Steps rows by the image's pitch, which need not equal 4 * width, and reorders the red, green
    // and blue bytes into argb's layout for expectNear.
    auto rgbaAt = [&](uint32_t p_x, uint32_t p_y) {
      const uint8_t* pixel = image->getData() + p_y * image->getPitch() + 4 * p_x;
      return argb(pixel[0], pixel[1], pixel[2]) | (static_cast<uint32_t>(pixel[3]) << 24);
    };
    for (uint32_t y = 0; y < 30; y += 7) {
      for (uint32_t x = 0; x < 40; x += 3) {
        // Columns 18 and 21 are the samples nearest the colour edge at 20. The extra 1 allows for
        // rounding: a channel of 0.5 is 127.5 of 255 and may land on 127 or 128.
        expectNear(rgbaAt(x, y), x < 20 ? argb(255, 128, 0) : argb(51, 102, 153), row.m_tolerance + 1, "pixel");
      }
    }
    image->release();
    m_drawable->release();
    // Cleared so that TearDown does not release the drawable a second time after the last round.
    m_drawable = nullptr;
  }
}

TEST_F(CairoFiltersTest, ACaptureWithoutACairoDrawableIsRefused) {
  // No useDrawable call comes before this, so the device has no drawable yet.
  std::string log = captureStdout([&] { EXPECT_EQ(m_device->captureFramebufferToImage(nullptr), nullptr); });
  EXPECT_TRUE(contains(log, "Unable to capture the framebuffer with NULL drawable")) << log;
  IDeviceDrawable* foreign = zor_createObject<IDeviceDrawable>();
  ASSERT_NE(foreign, nullptr);
  // The device accepts a drawable of another kind here; the refusal comes only from the capture.
  ASSERT_TRUE(m_device->setDrawableForRendering(foreign));
  log = captureStdout([&] { EXPECT_EQ(m_device->captureFramebufferToImage(nullptr), nullptr); });
  EXPECT_TRUE(contains(log, "is not a cairo drawable, unable to capture the framebuffer")) << log;
  // Detaches the drawable from the device before the test gives up its own reference.
  ASSERT_TRUE(m_device->setDrawableForRendering(nullptr));
  foreign->release();
}

}  // namespace zor_cairo_filters_test
