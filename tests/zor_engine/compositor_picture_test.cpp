// Frames as they come out in pixels: a page laid out by the compositor and drawn by the illustrator
// through the software device into an offscreen surface. An element fitted to its image takes the
// image's size, measured once the illustrator has made the material, and a text sized to its
// content keeps its logical size at any display scaling while its letters grow with it.
#include <cairo.h>
#include <gtest/gtest.h>

#include "lib_modules/zor_lib_cairo/cairo_drawables.h"
#include "lib_modules/zor_lib_cairo/cairo_graphics_device.h"
#include "lib_modules/zor_lib_cairo/cairo_module.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/records/font_description.h"
#include "zor_graphics/backend/dejavu_font_functions.h"
#include "zor_graphics/engines/engine_test_fixture.h"

namespace zor_compositor_picture_test {

using namespace zor;

constexpr int kWidth = 320;
constexpr int kHeight = 160;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// The columns and rows a colour covers in the drawn surface, as half-open ranges.
struct Extent {
  int m_left = kWidth;
  int m_top = kHeight;
  int m_right = 0;
  int m_bottom = 0;
  int width() const { return m_right > m_left ? m_right - m_left : 0; }
  int height() const { return m_bottom > m_top ? m_bottom - m_top : 0; }
};

class CompositorPictureTest : public zor_graphics_engines_test::EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(libCairoInitialize(m_appData));
    zor_graphics_test::useDejaVuFonts();
    m_cairo = new CairoGraphicsDevice();
    m_cairo->setFontFunctions(zor_graphics_test::freeTypeFontFunctions());
    m_cairoContext = zor_createObject<IGraphicsContext>();
    m_cairoContext->setDevice(m_cairo);
    GraphicsDeviceSettings settings;
    settings.m_depthBits = 0;
    settings.m_stencilBits = 0;
    ASSERT_TRUE(m_cairoContext->initialize(nullptr, settings));
    m_drawable = m_cairoContext->createOffscreenDrawable(kWidth, kHeight, PixelFormatEnum::BGRA_32);
    ASSERT_NE(m_drawable, nullptr);
    ASSERT_TRUE(m_cairoContext->setDrawableForRendering(m_drawable));
    ASSERT_TRUE(m_cairoContext->prepareForRendering());
    m_cairoContext->setViewport(Rect<int>(0, 0, kWidth, kHeight));
    m_cairoContext->setScissor(Rect<int>(0, 0, kWidth, kHeight));
    m_canvas = zor_createObject<ICanvas<float>>();
  }
  void TearDown() override {
    for (IObject* object : {static_cast<IObject*>(m_canvas), static_cast<IObject*>(m_drawable),
                            static_cast<IObject*>(m_cairoContext), static_cast<IObject*>(m_cairo)}) {
      if (object != nullptr) {
        object->release();
      }
    }
    cairoDeinitialize();
    EngineTest::TearDown();
  }

  template <typename I>
  I* add(float p_x, float p_y) {
    I* element = zor_createObject<I>();
    element->getMutableBoundary().x = p_x;
    element->getMutableBoundary().y = p_y;
    element->getMutableBoundary().widthAnchor = static_cast<uint8_t>(SizeWidthAnchorEnum::CONTENT_WIDTH);
    element->getMutableBoundary().heightAnchor = static_cast<uint8_t>(SizeHeightAnchorEnum::CONTENT_HEIGHT);
    EXPECT_TRUE(m_canvas->getMutableRoot(FALSE)->pushBack(element));
    element->release();
    return element;
  }
  void attach(IElement2D<float>* p_element, const IMaterial* p_material) {
    IDrawingAttribute* attribute = zor_createObject<IDrawingAttribute>();
    attribute->setEnabled(TRUE);
    attribute->getMutableMaterial().setGUID(p_material->getGUID());
    p_element->setGraphicsAttribute(0, attribute);
    attribute->release();
  }
  // A material drawing an image of p_width × p_height pixels of pure red.
  IMaterial* redImage(uint32_t p_width, uint32_t p_height) {
    IImageTexture2D* texture = zor_createObject<IImageTexture2D>();
    texture->initImageData(p_width, p_height, PixelFormatEnum::RGBA_32, PixelFormatEnum::NONE, 0);
    IImage* image = texture->getImage();
    for (uint32_t y = 0; y < p_height; ++y) {
      for (uint32_t x = 0; x < p_width; ++x) {
        uint8_t* pixel = image->getData() + y * image->getPitch() + x * 4;
        pixel[0] = 255;
        pixel[1] = 0;
        pixel[2] = 0;
        pixel[3] = 255;
      }
    }
    EXPECT_TRUE(m_textures->pushBackResource(texture));
    texture->release();
    return addMaterial(texture->getGUID());
  }

  // One frame of the canvas at p_scaling, left in the surface.
  void drawFrame(double p_scaling) { drawCanvasFrame(m_cairoContext, m_canvas, kWidth, kHeight, p_scaling); }

  // Where the surface holds pixels for which p_is answers true.
  template <typename Is>
  Extent extentOf(Is p_is) const {
    cairo_surface_t* surface = static_cast<CairoOffscreenDrawable*>(m_drawable)->m_surfaces.m_frontBuffer;
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    Extent extent;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (p_is(reinterpret_cast<const uint32_t*>(data + y * stride)[x])) {
          extent.m_left = x < extent.m_left ? x : extent.m_left;
          extent.m_top = y < extent.m_top ? y : extent.m_top;
          extent.m_right = x + 1 > extent.m_right ? x + 1 : extent.m_right;
          extent.m_bottom = y + 1 > extent.m_bottom ? y + 1 : extent.m_bottom;
        }
      }
    }
    return extent;
  }
  static bool isRed(uint32_t p_pixel) {
    const uint32_t r = (p_pixel >> 16) & 0xFF;
    const uint32_t g = (p_pixel >> 8) & 0xFF;
    const uint32_t b = p_pixel & 0xFF;
    return r > 200 && g < 60 && b < 60;
  }

  CairoGraphicsDevice* m_cairo = nullptr;
  IGraphicsContext* m_cairoContext = nullptr;
  IDeviceDrawable* m_drawable = nullptr;
  ICanvas<float>* m_canvas = nullptr;
};

TEST_F(CompositorPictureTest, AnElementFittedToItsImageIsDrawnAtTheImageSizeInLogicalUnits) {
  struct Case {
    FitToResourceEnum m_fitWidth;
    FitToResourceEnum m_fitHeight;
    double m_scaling;
    bool_t m_scaledSize;
    int m_width;
    int m_height;
  };
  // The crop rectangle starts at 10 × 10: what is not fitted keeps it. The place scales with the
  // display; the size only where the element says its width and height do, and the image fills
  // that size when it is stretched to it.
  const FitToResourceEnum fit = FitToResourceEnum::IMAGE;
  const FitToResourceEnum keep = FitToResourceEnum::NONE;
  const Case cases[] = {
      {fit, fit, 1.0, FALSE, 40, 24},  {fit, keep, 1.0, FALSE, 40, 10}, {keep, fit, 1.0, FALSE, 10, 24},
      {keep, keep, 1.0, FALSE, 10, 10}, {fit, fit, 2.0, FALSE, 40, 24},  {fit, fit, 2.0, TRUE, 80, 48},
  };
  const IMaterial* image = redImage(40, 24);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "fit " << int(c.m_fitWidth) << "," << int(c.m_fitHeight) << " at "
                                    << c.m_scaling << (c.m_scaledSize ? " scaled" : ""));
    IRectElement2D<float>* rect = add<IRectElement2D<float>>(20, 10);
    rect->setCropRect(Rect<float>(0, 0, 10, 10));
    rect->setFitToResourceWidth(c.m_fitWidth);
    rect->setFitToResourceHeight(c.m_fitHeight);
    rect->setDisplayScalingWidth(c.m_scaledSize);
    rect->setDisplayScalingHeight(c.m_scaledSize);
    rect->setStretchToBoundary(c.m_scaledSize);
    attach(rect, image);
    drawFrame(c.m_scaling);
    const Extent red = extentOf(&isRed);
    const int scale = static_cast<int>(c.m_scaling);
    // A stretched image is filtered: its edge pixels blend into the background.
    const int slack = c.m_scaledSize ? 2 : 0;
    EXPECT_NEAR(red.m_left, 20 * scale, slack);
    EXPECT_NEAR(red.m_top, 10 * scale, slack);
    EXPECT_NEAR(red.width(), c.m_width, 2 * slack);
    EXPECT_NEAR(red.height(), c.m_height, 2 * slack);
    m_canvas->release();
    m_canvas = zor_createObject<ICanvas<float>>();
  }
}

TEST_F(CompositorPictureTest, AContentSizedTextKeepsItsLogicalSizeWhileItsLettersGrowWithTheScaling) {
  const IMaterial* ink = colourMaterial(0, 0, 0);
  ITextElement2D<float>* text = add<ITextElement2D<float>>(10, 10);
  text->setText(String("Remote"));
  text->setFont(FontDescription(String("DejaVu Sans"), 16, FALSE, FALSE, FALSE, FALSE));
  attach(text, ink);
  const auto inked = [](uint32_t p_pixel) { return p_pixel != kWhite; };

  drawFrame(1.0);
  const Rect<float> logical = text->getElement2DReserved()->getSolvedRect();
  const Extent single = extentOf(inked);
  // DejaVu Sans "Remote" at 16 pixels is about 60 pixels of ink.
  ASSERT_GT(single.width(), 40);
  ASSERT_GT(single.height(), 8);

  drawFrame(2.0);
  const Rect<float>& scaled = text->getElement2DReserved()->getSolvedRect();
  EXPECT_NEAR(scaled.width, logical.width, 1.0F);
  EXPECT_NEAR(scaled.height, logical.height, 1.0F);
  const Extent doubled = extentOf(inked);
  EXPECT_NEAR(doubled.width(), 2 * single.width(), 4);
  EXPECT_NEAR(doubled.height(), 2 * single.height(), 4);
  // The letters start at twice the element's logical place and take twice its logical size, give
  // or take the edge pixels of their shading.
  EXPECT_GE(doubled.m_left, 20);
  EXPECT_GE(doubled.m_top, 20);
  EXPECT_LE(doubled.m_right, 20 + static_cast<int>(2 * scaled.width) + 4);
  EXPECT_LE(doubled.m_bottom, 20 + static_cast<int>(2 * scaled.height) + 4);
}

}  // namespace zor_compositor_picture_test
