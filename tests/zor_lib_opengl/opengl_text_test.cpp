// The OpenGL device's text on the software driver: glyph bitmaps packed into the faces' 512 x 512
// atlases, the glyph vertices a text command is built into, DejaVu text drawn inside its measured
// extents, and the checks of the text operations.
#include <cstring>
#include <vector>

#include "lib_modules/zor_lib_opengl/opengl_font_face.h"
#include "lib_modules/zor_lib_opengl/opengl_text_command.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/records/font_description.h"
#include "zor_lib_opengl/opengl_2d_fixture.h"
#include "zor_graphics/backend/dejavu_font_functions.h"
#include "zor_graphics/backend/draw_text_test_scenes.h"

namespace zor_opengl_text_test {

using namespace zor;
using zor_opengl_2d_test::Attribute;
using zor_opengl_test::captureStdout;
using zor_opengl_test::contains;

class OpenGLText : public zor_opengl_2d_test::OpenGL2D {
 protected:
  void startText(int p_width, int p_height) {
    zor_graphics_test::useDejaVuFonts();
    start(p_width, p_height);
    m_device->setFontFunctions(zor_graphics_test::freeTypeFontFunctions());
    m_face = static_cast<OpenGLFontFace*>(m_device->createDeviceFontFace(m_description));
    ASSERT_NE(m_face, nullptr);
  }
  void TearDown() override {
    for (IImage* image : m_images) {
      image->release();
    }
    if (m_face != nullptr) {
      m_face->release();
    }
    OpenGL2D::TearDown();
  }
  // A coverage bitmap of p_value everywhere.
  IImage* bitmap(uint32_t p_width, uint32_t p_height, uint8_t p_value = 0xFF,
                 PixelFormatEnum p_format = PixelFormatEnum::LUMINANCE_8) {
    const uint32_t bytes = p_format == PixelFormatEnum::LUMINANCE_8 ? 1 : 4;
    IImage* image = zor_createObject<IImage>();
    image->init(p_width, p_height, p_width * bytes, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    std::memset(image->getData(), p_value, static_cast<size_t>(image->getPitch()) * p_height);
    m_images.push_back(image);
    return image;
  }
  // The texels of an atlas texture, row by row.
  static std::vector<uint8_t> texels(const OpenGLImageTexture2D* p_texture) {
    std::vector<uint8_t> result(ZOR_OPENGL_GLYPH_ATLAS_SIZE * ZOR_OPENGL_GLYPH_ATLAS_SIZE, 0xCD);
    zor_gl().glBindTexture(GL_TEXTURE_2D, p_texture->getTextureName());
    zor_gl().glPixelStorei(GL_PACK_ALIGNMENT, 1);
    zor_gl().glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, result.data());
    zor_gl().glBindTexture(GL_TEXTURE_2D, 0);
    return result;
  }
  // A text command in a new buffer, prepared with the code points of p_text.
  OpenGLDraw2DTextCommand* record(const char* p_text, IDrawingAttribute* p_fill) {
    begin();
    DeviceDraw2DTextCommand* command =
        m_device->cmdDraw2DText(m_buffer, p_text, strlen(p_text), TextIndentationEnum::LEFT, &m_description, nullptr,
                                nullptr, nullptr, nullptr, p_fill, nullptr, nullptr, nullptr);
    EXPECT_NE(command, nullptr);
    command->release();
    m_device->cmdDraw2DTextPrepareResources(m_buffer, command, m_face, used(p_text));
    return static_cast<OpenGLDraw2DTextCommand*>(command);
  }
  void bitmapRun(DeviceDraw2DTextCommand* p_command, const Vector2<float>& p_at, const char* p_text) {
    m_device->cmdDraw2DTextBitmapRendering(m_buffer, p_command, p_at,
                                           Rect<float>(0, 0, static_cast<float>(m_width), static_cast<float>(m_height)),
                                           p_text, strlen(p_text), nullptr, nullptr, FALSE, FALSE, nullptr, nullptr,
                                           FALSE, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
  }
  static HashMap<uint32_t, uint32_t> used(const char* p_text) {
    HashMap<uint32_t, uint32_t> result;
    for (const char* c = p_text; *c != '\0'; ++c) {
      result.pushBack(static_cast<uint32_t>(static_cast<unsigned char>(*c)), 1, nullptr);
    }
    return result;
  }

  FontDescription m_description = FontDescription(String("DejaVu Sans"), 12, FALSE, FALSE, FALSE, FALSE);
  OpenGLFontFace* m_face = nullptr;
  std::vector<IImage*> m_images;
};

TEST_F(OpenGLText, BitmapsArePackedRowByRowIntoAtlasesWithAFreeTexelAroundEach) {
  startText(64, 64);
  struct Case {
    uint32_t m_width, m_height;
    // Where the bitmap lands, and in which atlas (-1: a texture of its own).
    float m_x, m_y;
    int m_atlas;
    uint32_t m_rowHeight;
  };
  const Case cases[] = {
      {12, 16, 1, 1, 0, 16},     // the first bitmap opens an atlas at (1, 1)
      {10, 14, 14, 1, 0, 16},    // the next one follows a free column; the row keeps its height
      {480, 5, 25, 1, 0, 16},    // exactly fills the row: 25 + 480 + 1 = 506
      {10, 10, 1, 18, 0, 10},    // the row is full: a new one below the tallest bitmap and a free row
      {511, 20, 0, 0, -1, 10},   // too wide for any atlas: a texture of its own
      {20, 511, 0, 0, -1, 10},   // too high likewise
      {510, 510, 1, 1, 1, 510},  // the largest bitmap an atlas takes fits no row below: a new atlas
      {5, 5, 12, 18, 0, 10},     // the first atlas is tried first: beside the last bitmap of its row
  };
  for (const Case& c : cases) {
    Rect<float> rect;
    OpenGLImageTexture2D* texture = m_face->placeGlyphBitmap(bitmap(c.m_width, c.m_height), rect);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(rect, Rect<float>(c.m_x, c.m_y, static_cast<float>(c.m_width), static_cast<float>(c.m_height)))
        << c.m_width << " x " << c.m_height;
    if (c.m_atlas < 0) {
      EXPECT_EQ(texture->getWidth(), c.m_width);
      EXPECT_EQ(texture->getHeight(), c.m_height);
    } else {
      ASSERT_LT(static_cast<size_t>(c.m_atlas), m_face->getAtlasCount());
      const OpenGLGlyphAtlas* atlas = m_face->getAtlas(static_cast<size_t>(c.m_atlas));
      EXPECT_EQ(texture, atlas->m_texture);
      EXPECT_EQ(atlas->m_rowHeight, c.m_rowHeight) << c.m_width << " x " << c.m_height;
      EXPECT_EQ(texture->getFormat(), PixelFormatEnum::LUMINANCE_8);
      EXPECT_EQ(texture->getWidth(), ZOR_OPENGL_GLYPH_ATLAS_SIZE);
    }
    texture->release();
  }
  EXPECT_EQ(m_face->getAtlasCount(), 2u);

  // The first atlas's texels: the first bitmap where it was placed, row 0, column 0 and the free
  // texels beside and below it empty.
  const std::vector<uint8_t> atlas = texels(m_face->getAtlas(0)->m_texture);
  const auto at = [&](uint32_t p_x, uint32_t p_y) { return atlas[p_y * ZOR_OPENGL_GLYPH_ATLAS_SIZE + p_x]; };
  EXPECT_EQ(at(1, 1), 0xFF);
  EXPECT_EQ(at(12, 16), 0xFF);
  EXPECT_EQ(at(13, 1), 0x00);
  EXPECT_EQ(at(14, 1), 0xFF);
  EXPECT_EQ(at(1, 17), 0x00);
  EXPECT_EQ(at(1, 18), 0xFF);
  for (uint32_t i = 0; i < ZOR_OPENGL_GLYPH_ATLAS_SIZE; ++i) {
    ASSERT_EQ(at(i, 0), 0x00) << "row 0 at " << i;
    ASSERT_EQ(at(0, i), 0x00) << "column 0 at " << i;
  }

  // A reset deletes the atlases' GL textures and raises the glyph generation.
  const GLuint first = m_face->getAtlas(0)->m_texture->getTextureName();
  const GLuint second = m_face->getAtlas(1)->m_texture->getTextureName();
  const uint32_t generation = m_face->getGlyphGeneration();
  EXPECT_TRUE(m_device->deleteDeviceFontFace(m_face));
  EXPECT_EQ(m_face->getAtlasCount(), 0u);
  EXPECT_NE(m_face->getGlyphGeneration(), generation);
  EXPECT_FALSE(zor_gl().glIsTexture(first));
  EXPECT_FALSE(zor_gl().glIsTexture(second));
}

TEST_F(OpenGLText, AGlyphRectangleReachingPastItsTextureIsMovedBackInside) {
  startText(64, 64);
  Attribute* white = colour(1, 1, 1);
  OpenGLDraw2DTextCommand* command = record("A", white);
  // A glyph of 'A' whose place reaches four texels past the atlas's right edge.
  Rect<float> placed;
  OpenGLImageTexture2D* texture = m_face->placeGlyphBitmap(bitmap(4, 4), placed);
  ASSERT_NE(texture, nullptr);
  DeviceGlyph* glyph = new DeviceGlyph();
  glyph->m_width = 4;
  glyph->m_height = 4;
  glyph->m_bearing = Vector2<float>(0, 4);
  glyph->m_advance = Vector2<float>(5, 0);
  glyph->m_texture = texture;
  glyph->m_textureRect = Rect<float>(510, 0, 4, 4);
  m_face->getGlyphs().setGlyph('A', glyph);
  bitmapRun(command, Vector2<float>(10, 20), "A");
  ASSERT_EQ(command->m_glyphQuads.getSize(), 1u);
  EXPECT_EQ(command->m_glyphQuads[0], Rect<float>(10, 16, 4, 4));
  drawFrame();
  m_device->endFrameRendering(FALSE);
  ASSERT_NE(command->m_vertexBuffer, 0u);
  ASSERT_EQ(command->m_drawRanges.getSize(), 1u);
  EXPECT_EQ(command->m_drawRanges[0].m_vertexCount, 6u);
  EXPECT_FALSE(command->m_rebuild);
  float vertices[6 * 4] = {};
  zor_gl().glBindBuffer(GL_ARRAY_BUFFER, command->m_vertexBuffer);
  zor_gl().glGetBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(vertices), vertices);
  zor_gl().glBindBuffer(GL_ARRAY_BUFFER, 0);
  // The first vertex is the quad's top left at s = 508 / 512, t = 0; the second its top right.
  EXPECT_FLOAT_EQ(vertices[0], 10.0f);
  EXPECT_FLOAT_EQ(vertices[1], 16.0f);
  EXPECT_FLOAT_EQ(vertices[2], 508.0f / 512.0f);
  EXPECT_FLOAT_EQ(vertices[3], 0.0f);
  EXPECT_FLOAT_EQ(vertices[6], 1.0f);
}

TEST_F(OpenGLText, DejaVuTextIsDrawnInsideItsMeasuredExtents) {
  using namespace zor_draw_text_test;
  startText(kMeasuredFrameWidth, kMeasuredFrameHeight);
  const char* text = kMeasuredText;
  ASSERT_TRUE(m_device->updateDeviceFontFaceUsedGlyphs(m_face, used(text)));
  TextExtents extents;
  EXPECT_EQ(m_device->calculateTextExtentsBitmapRendering(m_face, text, strlen(text), nullptr, 0, extents),
            text + strlen(text));
  ASSERT_GT(extents.m_width, 20);
  ASSERT_GT(extents.m_height, 5);
  OpenGLDraw2DTextCommand* command = record(text, colour(1, 0, 0));
  bitmapRun(command, kMeasuredPen, text);
  EXPECT_EQ(command->m_glyphQuads.getSize(), 5u);
  drawFrame();
  std::vector<uint8_t> frame(static_cast<size_t>(m_width) * m_height * 4);
  zor_gl().glPixelStorei(GL_PACK_ALIGNMENT, 1);
  zor_gl().glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  m_device->endFrameRendering(FALSE);
  // Rows read from the bottom up.
  expectRedTextInsideItsExtents(extents, [&](int p_x, int p_y) {
    return &frame[(static_cast<size_t>(m_height - 1 - p_y) * m_width + p_x) * 4];
  });
  // The glyphs went into the face's first atlas.
  EXPECT_EQ(m_face->getAtlasCount(), 1u);
}

TEST_F(OpenGLText, TheTextOperationsRefuseWhatTheyCannotUse) {
  startText(64, 64);
  Attribute* white = colour(1, 1, 1);
  begin();
  DeviceDraw2DTextCommand* command =
      m_device->cmdDraw2DText(m_buffer, "a", 1, TextIndentationEnum::LEFT, &m_description, nullptr, nullptr, nullptr,
                              nullptr, white, nullptr, nullptr, nullptr);
  ASSERT_NE(command, nullptr);
  command->release();
  OpenGLDraw2DTextCommand* text = static_cast<OpenGLDraw2DTextCommand*>(command);
  text->m_rebuild = FALSE;
  // Without a face nothing is prepared, silently; filling an unprepared command says so.
  EXPECT_EQ(captureStdout([&] {
              m_device->cmdDraw2DTextPrepareResources(m_buffer, command, nullptr, used("a"));
            }),
            "");
  EXPECT_EQ(text->getFontFace(), nullptr);
  EXPECT_TRUE(contains(captureStdout([&] { bitmapRun(command, Vector2<float>(0, 10), "a"); }),
                       "OpenGL text command has NULL font face"));
  EXPECT_TRUE(text->m_rebuild);
  EXPECT_EQ(text->m_glyphQuads.getSize(), 0u);
  // Another buffer kind is refused by the recording; path text is not measured.
  EXPECT_TRUE(contains(captureStdout([&] {
                         EXPECT_EQ(m_device->cmdDraw2DText(nullptr, "a", 1, TextIndentationEnum::LEFT, &m_description,
                                                           nullptr, nullptr, nullptr, nullptr, white, nullptr, nullptr,
                                                           nullptr),
                                   nullptr);
                       }),
                       "The argument commandBuffer is NULL or is not an OpenGL command buffer 2D"));
  TextExtents extents;
  extents.m_width = 7;
  const char* input = "a";
  EXPECT_TRUE(contains(captureStdout([&] {
                         EXPECT_EQ(m_device->calculateTextExtentsPathRendering(m_face, input, 1, nullptr, 0, extents),
                                   input);
                       }),
                       "Path rendering is not supported"));
  EXPECT_EQ(extents.m_width, 7);
  // Inside a frame the recording is refused and the filling ignored.
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
  EXPECT_TRUE(contains(captureStdout([&] {
                         EXPECT_EQ(m_device->cmdDraw2DText(m_buffer, "a", 1, TextIndentationEnum::LEFT, &m_description,
                                                           nullptr, nullptr, nullptr, nullptr, white, nullptr, nullptr,
                                                           nullptr),
                                   nullptr);
                       }),
                       "This operation cannot be performed during the rendering"));
  m_device->cmdDraw2DTextInsertSelectionRect(m_buffer, command, Rect<float>(0, 0, 5, 5));
  EXPECT_EQ(text->m_selections.getSize(), 0u);
  m_device->endFrameRendering(FALSE);
}

TEST_F(OpenGLText, GlyphVerticesAreBuiltAgainOnlyWhenTheTransformOrTheFaceChanged) {
  startText(200, 120);
  const char* text = "Hi";
  ASSERT_TRUE(m_device->updateDeviceFontFaceUsedGlyphs(m_face, used(text)));
  OpenGLDraw2DTextCommand* command = record(text, colour(1, 1, 1));
  bitmapRun(command, Vector2<float>(20, 40), text);
  drawFrame();
  m_device->endFrameRendering(FALSE);
  ASSERT_NE(command->m_vertexBuffer, 0u);
  ASSERT_EQ(command->m_drawRanges.getSize(), 1u);
  EXPECT_EQ(command->m_drawRanges[0].m_vertexCount, 12u);
  const auto firstX = [&] {
    float vertex[4] = {-1, -1, -1, -1};
    zor_gl().glBindBuffer(GL_ARRAY_BUFFER, command->m_vertexBuffer);
    zor_gl().glGetBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(vertex), vertex);
    zor_gl().glBindBuffer(GL_ARRAY_BUFFER, 0);
    return vertex[0];
  };
  const float built = firstX();
  // Marked in the buffer: an unchanged command draws from it without uploading again.
  const float mark[4] = {-7, -7, -7, -7};
  zor_gl().glBindBuffer(GL_ARRAY_BUFFER, command->m_vertexBuffer);
  zor_gl().glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(mark), mark);
  zor_gl().glBindBuffer(GL_ARRAY_BUFFER, 0);
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
  m_device->execCommandBuffer2D(m_buffer);
  m_device->endFrameRendering(FALSE);
  EXPECT_FLOAT_EQ(firstX(), -7.0f);
  // A new buffer transform builds them again, moved.
  Matrix3x3<float> moved;
  moved.setValue(6, 5.0f);
  m_buffer->setTransform(moved);
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
  m_device->execCommandBuffer2D(m_buffer);
  m_device->endFrameRendering(FALSE);
  EXPECT_FLOAT_EQ(firstX(), built + 5.0f);
  // A reset face has no glyphs left: the next execution builds nothing to draw.
  EXPECT_TRUE(m_device->deleteDeviceFontFace(m_face));
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
  m_device->execCommandBuffer2D(m_buffer);
  m_device->endFrameRendering(FALSE);
  EXPECT_EQ(command->m_drawRanges.getSize(), 0u);
  EXPECT_EQ(command->m_builtGeneration, m_face->getGlyphGeneration());
}

}  // namespace zor_opengl_text_test
