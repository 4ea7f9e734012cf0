// A page as a person sees it: a 320 x 200 canvas with a framed rectangle, two texts in "Liberation
// Sans", a text box that clips its text and a rectangle filled from an image, laid out by the
// compositor, drawn by the illustrator through the software device into an X11 window on an X
// server of the test's own, read back with XGetImage and compared with the reference picture. The
// same page with the image rectangle moved by 10 pixels must fail the comparison.
//
// ZOR_WRITE_REFERENCE_PICTURES=1 writes the reference from the window instead of comparing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/records/text_page.h"
#include "zor_graphics/engines/engine_test_fixture.h"
#include "zor_graphics/support/window_picture.h"

namespace zor_graphics_engines_test {
namespace {

using zor_graphics_test::Picture;

constexpr int kWidth = 320;
constexpr int kHeight = 200;

class IllustratorPictureTest : public EngineTest, protected zor_graphics_test::WindowPicture {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(startWindowPicture(m_appData, kWidth, kHeight));
  }
  void TearDown() override {
    stopWindowPicture();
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
    drawCanvasFrame(m_cairoContext, canvas, kWidth, kHeight, 1.0, [&] { syncWindow(); });
    canvas->release();
    return readWindow();
  }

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
  Picture reference;
  if (!takeReference(path, drawn, reference)) {
    GTEST_SKIP() << "reference written to " << path;
  }
  ASSERT_FALSE(reference.empty());
  EXPECT_LE(differingShare(drawn, reference), 0.005);

  // The check is not vacuous: the image rectangle 10 pixels to the right fails it.
  const Picture moved = drawPage(10);
  EXPECT_GT(differingShare(moved, reference), 0.005);
}

}  // namespace
}  // namespace zor_graphics_engines_test
