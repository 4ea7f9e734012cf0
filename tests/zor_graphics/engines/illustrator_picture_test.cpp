// A page as a person sees it: a 320 x 200 canvas with a framed rectangle, two texts in "Liberation
// Sans", a text box that clips its text and a rectangle filled from an image, laid out by the
// compositor, drawn by the illustrator through the software device into an X11 window on an X
// server of the test's own, read back with XGetImage and compared with the reference picture. The
// same page with the image rectangle moved by 10 pixels must fail the comparison.
//
// ZOR_WRITE_REFERENCE_PICTURES=1 writes the reference from the window instead of comparing.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "lib_modules/zor_lib_cairo/cairo_module.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/application/object_factory_slots_system.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/memory/heap.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/records/text_page.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_graphics/engines/engine_test_fixture.h"
#include "zor_picture/io/image_libraries.h"
#include "zor_system/x11_test_display.h"

namespace zor_graphics_engines_test {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

int s_paints = 0;
void onPaint(IWindow*) { ++s_paints; }

// RGB rows from the top.
typedef std::vector<uint8_t> Picture;

// The share of pixels with a channel more than 8 apart.
double differingShare(const Picture& p_a, const Picture& p_b) {
  size_t differing = 0;
  for (size_t i = 0; i + 2 < p_a.size(); i += 3) {
    for (size_t c = 0; c < 3; ++c) {
      if (std::abs(int(p_a[i + c]) - int(p_b[i + c])) > 8) {
        ++differing;
        break;
      }
    }
  }
  return double(differing) / double(kWidth * kHeight);
}

class IllustratorPictureTest : public EngineTest, protected zor_system_test::X11TestDisplay {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(libCairoInitialize(m_appData));
    zor_system_test::XvfbServer::Options options;
    options.screen = "640x480x24";
    options.dpi = 96;
    ASSERT_NO_FATAL_FAILURE(startX11(options));
    s_paints = 0;
    m_window = m_display->createWindow();
    ASSERT_NE(m_window, nullptr);
    m_window->setDecoration(FALSE);
    m_window->setRect(Rect<double>(0, 0, kWidth, kHeight), FALSE);
    m_window->setEventPaint(&onPaint);
    ASSERT_TRUE(m_window->start());
    ASSERT_TRUE(pumpUntil([] { return s_paints > 0; }));

    m_cairo = dynamic_cast<IGraphicsDevice*>(zor_createObjectFromName(String("CairoGraphicsDevice")));
    ASSERT_NE(m_cairo, nullptr);
    m_cairoContext = zor_createObject<IGraphicsContext>();
    m_cairoContext->setDevice(m_cairo);
    GraphicsDeviceSettings settings;
    settings.m_depthBits = 0;
    settings.m_stencilBits = 0;
    settings.m_doubleBuffering = TRUE;
    ASSERT_TRUE(m_cairoContext->initialize(m_window, settings));
    m_drawable = m_cairoContext->createWindowDrawable(m_window);
    ASSERT_NE(m_drawable, nullptr);
    ASSERT_TRUE(m_cairoContext->setDrawableForRendering(m_drawable));
    ASSERT_TRUE(m_cairoContext->prepareForRendering());
    m_cairoContext->setViewport(Rect<int>(0, 0, kWidth, kHeight));
    m_cairoContext->setScissor(Rect<int>(0, 0, kWidth, kHeight));
  }
  void TearDown() override {
    for (IObject* object : std::vector<IObject*>{m_drawable, m_cairoContext, m_cairo, m_window}) {
      if (object != nullptr) {
        object->release();
      }
    }
    stopX11();
    cairoDeinitialize();
    EngineTest::TearDown();
  }

  // A texture of 32 x 32 pixels: four quarters of red, green, blue and yellow.
  IImageTexture2D* quarters() {
    IImageTexture2D* texture = zor_createObject<IImageTexture2D>();
    texture->initImageData(32, 32, PixelFormatEnum::RGBA_32, PixelFormatEnum::NONE, 0);
    IImage* image = texture->getImage();
    for (uint32_t y = 0; y < 32; ++y) {
      for (uint32_t x = 0; x < 32; ++x) {
        uint8_t* pixel = image->getData() + y * image->getPitch() + x * 4;
        const int quarter = (y < 16 ? 0 : 2) + (x < 16 ? 0 : 1);
        const uint8_t colours[4][3] = {{220, 30, 30}, {30, 180, 40}, {40, 60, 220}, {230, 210, 20}};
        pixel[0] = colours[quarter][0];
        pixel[1] = colours[quarter][1];
        pixel[2] = colours[quarter][2];
        pixel[3] = 255;
      }
    }
    EXPECT_TRUE(m_textures->pushBackResource(texture));
    texture->release();
    return texture;
  }
  IDrawingAttribute* attach(IElement2D<float>* p_element, uint32_t p_role, IMaterial* p_material,
                            float p_thickness = 1) {
    IDrawingAttribute* attribute = zor_createObject<IDrawingAttribute>();
    attribute->setEnabled(TRUE);
    attribute->setThickness(p_thickness);
    attribute->getMutableMaterial().setGUID(p_material->getGUID());
    p_element->setGraphicsAttribute(p_role, attribute);
    attribute->release();
    return attribute;
  }
  ITextElement2D<float>* addText(ICanvas<float>* p_canvas, const char* p_text, float p_x, float p_y, float p_width,
                                 float p_height, float p_size, IMaterial* p_colour) {
    ITextElement2D<float>* text = addToCanvas<ITextElement2D<float>>(p_canvas, nullptr, p_x, p_y, p_width, p_height);
    text->setText(String(p_text));
    text->setFont(FontDescription(String("Liberation Sans"), p_size, FALSE, FALSE, FALSE, FALSE));
    attach(text, 0, p_colour);
    return text;
  }

  // The page, with the image rectangle p_shift pixels to the right, drawn into the window and read
  // back.
  Picture drawPage(float p_shift) {
    IMaterial* frame = colourMaterial(0.2f, 0.3f, 0.6f);
    IMaterial* paper = colourMaterial(0.95f, 0.93f, 0.85f);
    IMaterial* ink = colourMaterial(0.1f, 0.1f, 0.1f);
    IMaterial* red = colourMaterial(0.8f, 0.1f, 0.1f);
    IImageTexture2DMaterialNode* node = zor_createObject<IImageTexture2DMaterialNode>();
    node->getMutableTexture().staticValue.setGUID(quarters()->getGUID());
    IMaterial* image = zor_graphics_test::oneNodeMaterial(node);
    node->release();
    EXPECT_TRUE(m_materials->pushBackResource(image));
    image->release();

    ICanvas<float>* canvas = zor_createObject<ICanvas<float>>();
    IFramedRectElement2D<float>* framed = addToCanvas<IFramedRectElement2D<float>>(canvas, nullptr, 10, 10, 140, 90);
    // Set as the looks set a frame: crop and over rectangles the whole source, the fill the inside
    // of the 4 pixel band. Over and filled rectangles left at zero would give border pieces of
    // negative width, which the software device paints leftwards over the whole element.
    framed->setCropRect(Rect<float>(0, 0, 140, 90));
    framed->setOverRect(Rect<float>(0, 0, 140, 90));
    framed->setOuterRect(Rect<float>(0, 0, 140, 90));
    framed->setInnerRect(Rect<float>(4, 4, 132, 82));
    framed->setFilledRect(Rect<float>(4, 4, 132, 82));
    attach(framed, 0, paper);
    attach(framed, 1, frame, 3);
    addText(canvas, "Remote screen", 20, 20, 130, 24, 16, ink);
    addText(canvas, "Connected", 20, 60, 130, 24, 12, red);
    ITextElement2D<float>* clipped =
        addText(canvas, "A text far too long for its little box", 170, 20, 90, 30, 14, ink);
    clipped->setClipContent(TRUE);
    setMargins(clipped->getMutablePage(), 4, 4, 4, 4);
    IRectElement2D<float>* picture = addToCanvas<IRectElement2D<float>>(canvas, nullptr, 170 + p_shift, 90, 64, 64);
    picture->setCropRect(Rect<float>(0, 0, 64, 64));
    attach(picture, 0, image);

    // The window's connection only flushed the frame: once the server has taken it in, the
    // reader's request comes after it, however busy the machine is.
    drawCanvasFrame(m_cairoContext, canvas, kWidth, kHeight, 1.0,
                    [&] { XSync(reinterpret_cast<Display*>(m_display->getOSDisplay()), False); });
    canvas->release();
    return readWindow();
  }

  // The window's pixels once the drawing reached the server: the background's white at the top
  // left corner says the frame is there.
  Picture readWindow() {
    Picture picture(static_cast<size_t>(kWidth) * kHeight * 3, 0);
    bool read = readWindowUntil(m_window->getOSWindow(), kWidth, kHeight, [&](XImage* p_drawn) {
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          const unsigned long pixel = XGetPixel(p_drawn, x, y);
          uint8_t* out = &picture[(static_cast<size_t>(y) * kWidth + x) * 3];
          out[0] = static_cast<uint8_t>((pixel >> 16) & 0xFF);
          out[1] = static_cast<uint8_t>((pixel >> 8) & 0xFF);
          out[2] = static_cast<uint8_t>(pixel & 0xFF);
        }
      }
      return picture[0] == 255 && picture[1] == 255 && picture[2] == 255;
    });
    EXPECT_TRUE(read) << "the frame did not reach the window";
    return picture;
  }

  IWindow* m_window = nullptr;
  IGraphicsDevice* m_cairo = nullptr;
  IGraphicsContext* m_cairoContext = nullptr;
  IDeviceDrawable* m_drawable = nullptr;
};

TEST_F(IllustratorPictureTest, APageDrawnIntoAWindowLooksAsItsReferenceAndNotAsTheSamePageMoved) {
  const std::string path = std::string(ZOR_TEST_DATA_DIR) + "/images/illustrator_page.png";
  const Picture drawn = drawPage(0);
  // The framed rectangle at (10, 10, 140, 90): its 4 pixel band in the frame's blue, its inside in
  // the paper's cream, and nothing beyond its right edge.
  const struct {
    int m_x;
    int m_y;
    int m_rgb[3];
  } spots[] = {{11, 50, {51, 77, 153}}, {80, 12, {51, 77, 153}}, {148, 97, {51, 77, 153}},
               {15, 95, {242, 237, 217}}, {140, 30, {242, 237, 217}}, {152, 50, {255, 255, 255}}};
  for (const auto& spot : spots) {
    const uint8_t* at = &drawn[(static_cast<size_t>(spot.m_y) * kWidth + spot.m_x) * 3];
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(at[c], spot.m_rgb[c], 2) << "at (" << spot.m_x << ", " << spot.m_y << ") channel " << c;
    }
  }
  const char* write = getenv("ZOR_WRITE_REFERENCE_PICTURES");
  if (write != nullptr && std::string(write) == "1") {
    ASSERT_NE(stbi_write_png(path.c_str(), kWidth, kHeight, 3, drawn.data(), kWidth * 3), 0);
    GTEST_SKIP() << "reference written to " << path;
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(pixels, nullptr) << path;
  ASSERT_EQ(width, kWidth);
  ASSERT_EQ(height, kHeight);
  const Picture reference(pixels, pixels + static_cast<size_t>(kWidth) * kHeight * 3);
  zor_free(pixels);
  EXPECT_LE(differingShare(drawn, reference), 0.005);

  // The check is not vacuous: the image rectangle 10 pixels to the right fails it.
  const Picture moved = drawPage(10);
  EXPECT_GT(differingShare(moved, reference), 0.005);
}

}  // namespace
}  // namespace zor_graphics_engines_test
