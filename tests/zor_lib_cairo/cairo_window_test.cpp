// The software device on a window: its frame is handed to the window as one BGRA_32 image per
// presented frame, and the surfaces follow the window's pixel size.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lib_modules/zor_lib_cairo/cairo_drawables.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/system/i_window.h"
#include "zor_core/recording_fakes.h"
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

}  // namespace zor_cairo_window_test
