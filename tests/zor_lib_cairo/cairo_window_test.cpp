// The software device on a window: its frame is handed to the window as one BGRA_32 image per
// presented frame, the surfaces follow the window's pixel size, and a window that draws its own
// decoration gets it from a context on this device as on any other.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "lib_modules/zor_lib_cairo/cairo_drawables.h"
#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_window.h"
#include "zor_core/recording_fakes.h"
#include "zor_graphics/backend/dejavu_font_functions.h"
#include "zor_lib_cairo/cairo_test_support.h"

namespace zor_cairo_window_test {

using namespace zor;

// A window of a set size and scaling that keeps the size, format and first pixel of every image
// it is asked to draw.
class CopyingWindow : public zor_core_test::RecordingFake<IWindow> {
 public:
  const Rect<double>& getSurfaceRect() const override { return m_rect; }
  double getLogicalToPixelScaling() const override { return m_scaling; }
  double getPixelToOversizedScaling() const override { return 1.0; }
  bool_t drawImage(const IImage* p_image) override {
    m_formats.push_back(p_image->getFormat());
    m_sizes.push_back(p_image->getWidth() * 10000 + p_image->getHeight());
    m_firstPixels.push_back(*reinterpret_cast<const uint32_t*>(p_image->getData()));
    return TRUE;
  }

  Rect<double> m_rect = Rect<double>(0, 0, 40, 30);
  double m_scaling = 1.0;
  std::vector<PixelFormatEnum> m_formats;
  std::vector<uint32_t> m_sizes;
  std::vector<uint32_t> m_firstPixels;
};

class CairoWindowTest : public zor_cairo_test::CairoTest {};

TEST_F(CairoWindowTest, EachPresentedFrameReachesTheWindowOnceAndOnlyPresentedOnes) {
  GraphicsDeviceSettings settings;
  settings.m_depthBits = 0;
  settings.m_stencilBits = 0;
  settings.m_doubleBuffering = TRUE;
  ASSERT_TRUE(m_device->initialize(nullptr, settings));
  CopyingWindow* window = new CopyingWindow();
  IDeviceDrawable* drawable = m_device->createWindowDrawable(window);
  ASSERT_NE(drawable, nullptr);
  ASSERT_TRUE(m_device->setDrawableForRendering(drawable));
  ASSERT_TRUE(m_device->prepareForRendering());
  cairo_surface_t* front = static_cast<CairoWindowDrawable*>(drawable)->m_surfaces.m_frontBuffer;
  // Unchanged size: the same surfaces.
  ASSERT_TRUE(m_device->prepareForRendering());
  EXPECT_EQ(static_cast<CairoWindowDrawable*>(drawable)->m_surfaces.m_frontBuffer, front);

  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 1, 0, 1), 1));
  m_device->endFrameRendering(TRUE);
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(1, 0, 0, 1), 1));
  m_device->endFrameRendering(FALSE);
  ASSERT_EQ(window->m_formats.size(), 1u);
  EXPECT_EQ(window->m_formats[0], PixelFormatEnum::BGRA_32);
  EXPECT_EQ(window->m_sizes[0], 40u * 10000 + 30u);
  EXPECT_EQ(window->m_firstPixels[0], 0xFF00FF00u);

  // A larger pixel size gives new surfaces of that size.
  window->m_scaling = 2.0;
  ASSERT_TRUE(m_device->prepareForRendering());
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 1, 1), 1));
  m_device->endFrameRendering(TRUE);
  ASSERT_EQ(window->m_formats.size(), 2u);
  EXPECT_EQ(window->m_sizes[1], 80u * 10000 + 60u);
  EXPECT_EQ(window->m_firstPixels[1], 0xFF0000FFu);
  drawable->release();
  window->release();
}

// A window with a custom decoration of a frame border of 1 and a title bar of 30, at display
// scaling 1, that keeps the pixels of the last image it is asked to draw.
class DecoratedWindow : public CopyingWindow {
 public:
  bool_t hasDecoration() const override { return TRUE; }
  bool_t hasCustomDecoration() const override { return TRUE; }
  double getDisplayScaling() const override { return 1.0; }
  uint32_t getFrameBorderSize() const override { return 1; }
  const ColorRGB<float>& getFrameBorderColor() const override { return m_frameColor; }
  uint32_t getTitleBarSize() const override { return 30; }
  const ColorRGB<float>& getTitleBarColor() const override { return m_titleColor; }
  uint32_t getBasketBorderSize() const override { return 0; }
  uint32_t getInnerBorderSize() const override { return 0; }
  const String& getCaption() const override { return m_caption; }
  bool_t isMaximized() const override { return FALSE; }
  WindowReserved* getWindowReserved() const override { return nullptr; }
  bool_t drawImage(const IImage* p_image) override {
    m_width = p_image->getWidth();
    m_pixels.resize(static_cast<size_t>(p_image->getWidth()) * p_image->getHeight());
    for (uint32_t y = 0; y < p_image->getHeight(); ++y) {
      std::memcpy(&m_pixels[y * m_width], static_cast<const uint8_t*>(p_image->getData()) + y * p_image->getPitch(),
                  m_width * 4);
    }
    return CopyingWindow::drawImage(p_image);
  }

  // Whether a pixel of the rectangle (p_x, p_y, p_width, p_height) of the last image is ink: dark
  // grey to black, as a line of one pixel is where it straddles two rows.
  bool inked(int p_x, int p_y, int p_width, int p_height) const {
    for (int y = p_y; y < p_y + p_height; ++y) {
      for (int x = p_x; x < p_x + p_width; ++x) {
        const uint32_t pixel = at(x, y);
        if (((pixel >> 16) & 0xFF) < 0x90 && ((pixel >> 8) & 0xFF) < 0x90 && (pixel & 0xFF) < 0x90) {
          return true;
        }
      }
    }
    return false;
  }
  uint32_t at(int p_x, int p_y) const { return m_pixels[static_cast<size_t>(p_y) * m_width + p_x]; }

  ColorRGB<float> m_frameColor = ColorRGB<float>(1, 0, 0);
  ColorRGB<float> m_titleColor = ColorRGB<float>(1, 1, 1);
  String m_caption = String("Caption");
  uint32_t m_width = 0;
  std::vector<uint32_t> m_pixels;
};

TEST_F(CairoWindowTest, AContextDrawsTheWindowsOwnDecorationIntoItsFrame) {
  constexpr uint32_t kRed = 0xFFFF0000u;
  constexpr uint32_t kWhite = 0xFFFFFFFFu;
  constexpr uint32_t kGreen = 0xFF00FF00u;
  zor_graphics_test::useDejaVuFonts();
  m_device->setFontFunctions(zor_graphics_test::freeTypeFontFunctions());
  IGraphicsContext* context = zor_createObject<IGraphicsContext>();
  ASSERT_NE(context, nullptr);
  context->setDevice(m_device);
  DecoratedWindow* window = new DecoratedWindow();
  window->m_rect = Rect<double>(0, 0, 400, 100);
  GraphicsDeviceSettings settings;
  settings.m_depthBits = 0;
  settings.m_stencilBits = 0;
  settings.m_doubleBuffering = TRUE;
  ASSERT_TRUE(context->initialize(window, settings));
  IDeviceDrawable* drawable = context->createWindowDrawable(window);
  ASSERT_NE(drawable, nullptr);
  ASSERT_TRUE(context->setDrawableForRendering(drawable));
  ASSERT_TRUE(context->prepareForRendering());
  IDraw2DRenderingLayer* layer = context->createWindowDecorationLayer();
  ASSERT_NE(layer, nullptr);
  ASSERT_TRUE(context->beginFrameRendering(ColorRGBA<float>(0, 1, 0, 1), 1));
  context->draw2DRenderingLayer(layer);
  context->endFrameRendering(TRUE);
  ASSERT_EQ(window->m_width, 400u);
  ASSERT_EQ(window->m_pixels.size(), 400u * 100);

  // The frame border around, the title bar inside it, the client area below it left as cleared.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{399, 50}, std::pair{200, 99}, std::pair{0, 50}}) {
    EXPECT_EQ(window->at(x, y), kRed) << x << "," << y;
  }
  EXPECT_EQ(window->at(200, 2), kWhite);
  EXPECT_EQ(window->at(1, 30), kWhite);
  EXPECT_EQ(window->at(200, 31), kGreen);
  EXPECT_EQ(window->at(200, 60), kGreen);
  // The caption's ink from 16 in, and none in the title bar between it and the buttons.
  EXPECT_TRUE(window->inked(17, 1, 80, 30));
  EXPECT_FALSE(window->inked(1, 1, 16, 30));
  EXPECT_FALSE(window->inked(150, 1, 400 - 1 - 3 * 46 - 150, 30));
  // Minimise line, maximise square and close cross, each about its button's centre.
  const int centre[3] = {400 - 1 - 3 * 46 + 23, 400 - 1 - 2 * 46 + 23, 400 - 1 - 46 + 23};
  EXPECT_TRUE(window->inked(centre[0] - 5, 16, 10, 1));
  EXPECT_FALSE(window->inked(centre[0] - 2, 12, 4, 3));
  EXPECT_TRUE(window->inked(centre[1] - 5, 11, 1, 10));
  EXPECT_FALSE(window->inked(centre[1] - 2, 14, 4, 4));
  EXPECT_TRUE(window->inked(centre[2] - 1, 15, 3, 3));
  layer->release();
  drawable->release();
  context->release();
  window->release();
}

}  // namespace zor_cairo_window_test
