// Text laid out by a graphics context over the software device with the installed DejaVu fonts:
// a word measures what a real face gives it, growing with its length and its size, and the words
// of a line are drawn one after another, not on top of each other.
#include <cairo.h>
#include <gtest/gtest.h>

#include <vector>

#include "lib_modules/zor_lib_cairo/cairo_drawables.h"
#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/text_page.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_lib_cairo/cairo_material_attribute.h"
#include "zor_lib_cairo/cairo_test_support.h"
#include "zor_graphics/backend/dejavu_font_functions.h"

namespace zor_cairo_context_text_test {

using namespace zor;
using zor_cairo_test::MaterialAttribute;
using zor_cairo_test::pixelAt;

const int WIDTH = 400;
const int HEIGHT = 60;
const uint32_t BLACK = 0xFF000000u;

FontDescription sans(float p_size) { return FontDescription(String("DejaVu Sans"), p_size, FALSE, FALSE, FALSE, FALSE); }

class CairoContextTextTest : public zor_cairo_test::CairoTest {
 protected:
  void SetUp() override {
    CairoTest::SetUp();
    zor_graphics_test::useDejaVuFonts();
    m_device->setFontFunctions(zor_graphics_test::freeTypeFontFunctions());
    m_context = zor_createObject<IGraphicsContext>();
    ASSERT_NE(m_context, nullptr);
    m_context->setDevice(m_device);
    GraphicsDeviceSettings settings;
    settings.m_depthBits = 0;
    settings.m_stencilBits = 0;
    ASSERT_TRUE(m_context->initialize(nullptr, settings));
    m_drawable = m_context->createOffscreenDrawable(WIDTH, HEIGHT, PixelFormatEnum::BGRA_32);
    ASSERT_NE(m_drawable, nullptr);
    ASSERT_TRUE(m_context->setDrawableForRendering(m_drawable));
    ASSERT_TRUE(m_context->prepareForRendering());
    m_context->setViewport(Rect<int>(0, 0, WIDTH, HEIGHT));
    m_context->setScissor(Rect<int>(0, 0, WIDTH, HEIGHT));
    m_white = MaterialAttribute::colour(ColorRGBA<float>(1, 1, 1, 1));
  }
  void TearDown() override {
    if (m_white != nullptr) {
      m_white->release();
    }
    if (m_drawable != nullptr) {
      m_drawable->release();
    }
    if (m_context != nullptr) {
      m_context->release();
    }
    CairoTest::TearDown();
  }

  float advance(const char* p_text, float p_size) {
    Rect<float> extents;
    Vector2<float> pen;
    EXPECT_TRUE(m_context->calculateTextExtents(String(p_text), sans(p_size), extents, pen)) << p_text;
    return pen.x;
  }

  // Whether each column of the frame has a lit pixel, once p_text is drawn on one line from x 10.
  std::vector<bool> litColumns(const char* p_text, float p_size) {
    TextPage page;
    page.m_pageType = TextPageTypeEnum::SINGLELINE;
    IDraw2DRenderingLayer* layer = m_context->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
    EXPECT_NE(layer, nullptr);
    m_context->cmdDraw2DText(String(p_text), TextIndentationEnum::LEFT, sans(p_size), page,
                             Rect<float>(10, 0, WIDTH - 10, HEIGHT), 1.0f, nullptr, nullptr, m_white, nullptr, nullptr,
                             nullptr, nullptr, nullptr, String(), nullptr);
    m_context->endDraw2DRenderingLayer();
    EXPECT_TRUE(m_context->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
    m_context->draw2DRenderingLayer(layer);
    m_context->endFrameRendering(TRUE);
    layer->release();
    cairo_surface_t* surface = static_cast<CairoOffscreenDrawable*>(m_drawable)->m_surfaces.m_frontBuffer;
    std::vector<bool> lit(WIDTH, false);
    for (int y = 0; y < HEIGHT; ++y) {
      for (int x = 0; x < WIDTH; ++x) {
        lit[x] = lit[x] || pixelAt(surface, x, y) != BLACK;
      }
    }
    return lit;
  }

  IGraphicsContext* m_context = nullptr;
  IDeviceDrawable* m_drawable = nullptr;
  MaterialAttribute* m_white = nullptr;
};

TEST_F(CairoContextTextTest, AWordAdvancesByItsWholeWidthGrowingWithItsLengthAndSize) {
  // DejaVu Sans "Remote" is 3.9 em wide: 83 pixels at 16 points of 96 dpi.
  const float remote = advance("Remote", 16);
  EXPECT_GT(remote, 70);
  EXPECT_LT(remote, 95);
  struct Case {
    const char* m_shorter;
    float m_shorterSize;
    const char* m_longer;
    float m_longerSize;
  };
  const Case cases[] = {
      {"R", 16, "Re", 16}, {"Re", 16, "Remote", 16}, {"Remote", 16, "Remote screen", 16},
      {"Remote", 8, "Remote", 12}, {"Remote", 12, "Remote", 16}, {"Remote", 16, "Remote", 32},
  };
  for (const Case& c : cases) {
    EXPECT_LT(advance(c.m_shorter, c.m_shorterSize), advance(c.m_longer, c.m_longerSize))
        << c.m_shorter << " at " << c.m_shorterSize << " against " << c.m_longer << " at " << c.m_longerSize;
  }
}

TEST_F(CairoContextTextTest, TheWordsOfALineAreDrawnOneAfterAnother) {
  const float remote = advance("Remote", 16);
  const float line = advance("Remote screen", 16);
  const std::vector<bool> lit = litColumns("Remote screen", 16);
  int first = -1;
  int last = -1;
  for (int x = 0; x < WIDTH; ++x) {
    if (lit[x]) {
      first = first < 0 ? x : first;
      last = x;
    }
  }
  ASSERT_GE(first, 0);
  // The ink spans the whole line, not one word's width.
  EXPECT_NEAR(last - first, line, 6);
  // Between the words, just past the first one's advance, a column stays dark.
  bool gap = false;
  for (int x = static_cast<int>(10 + remote) - 2; x <= static_cast<int>(10 + remote) + 6; ++x) {
    gap = gap || !lit[x];
  }
  EXPECT_TRUE(gap);
}

}  // namespace zor_cairo_context_text_test
