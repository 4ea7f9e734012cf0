// The software device's text with the installed DejaVu fonts: path runs measured and drawn in the
// described face at the described size, password and broken runs, glyph images placed from the
// face's glyphs and kept alive past a reset, caret and selection, and the checks of each step.
#include <cairo-ft.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "lib_modules/zor_lib_cairo/cairo_drawables.h"
#include "lib_modules/zor_lib_cairo/cairo_font_face.h"
#include "lib_modules/zor_lib_cairo/cairo_image_texture_2d.h"
#include "lib_modules/zor_lib_cairo/cairo_text_command.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/records/font_description.h"
#include "zor_lib_cairo/cairo_material_attribute.h"
#include "zor_lib_cairo/cairo_test_support.h"
#include "zor_graphics/backend/dejavu_font_functions.h"

namespace zor_cairo_text_test {

using namespace zor;
using zor_cairo_test::MaterialAttribute;
using zor_cairo_test::pixelAt;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// The clear colour of frame() as an ARGB32 pixel, alpha in the top byte. A pixel that differs from
// it counts as ink in the tests below.
const uint32_t BLACK = 0xFF000000u;
const int WIDTH = 200;
const int HEIGHT = 60;

// A cairo face over its own FreeType face of p_family, closed when cairo lets the face go.
cairo_font_face_t* referenceFace(const char* p_family) {
  // Each call opens a FreeType face of its own, so the reference drawing shares no face with the
  // device under test.
  FontFace face = extern_createFontFaceFromDescription(FontDescription(String(p_family), 12, FALSE, FALSE, FALSE, FALSE));
  EXPECT_NE(face, nullptr);
  cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(static_cast<FT_Face>(face), 0);
  // cairo tells user data apart by the address of the key, not its content, so the key has to be
  // static.
  static const cairo_user_data_key_t KEY = {0};
  // cairo_ft_font_face_create_for_ft_face() does not take over the FT_Face, which must live as
  // long as the cairo face can be used. The callback ties the two together: the FT_Face is closed
  // when the cairo face is destroyed, which can be later than the caller's own
  // cairo_font_face_destroy().
  cairo_font_face_set_user_data(cairoFace, &KEY, face, [](void* p_face) { extern_deleteFontFace(p_face); });
  return cairoFace;
}

// Fixture with a device ready to draw into an offscreen drawable and one device face of
// m_description. A test usually calls record() for a prepared command, adds runs with pathRun() or
// bitmapRun(), replays the buffer with frame() and reads pixels through surface(). The command and
// the buffer belong to the test, which releases both; the fixture releases the rest.
class CairoTextTest : public zor_cairo_test::CairoTest {
 protected:
  void SetUp() override {
    CairoTest::SetUp();
    zor_graphics_test::useDejaVuFonts();
    // The font functions are handed over before the device is initialised and before the face is
    // created below.
    m_device->setFontFunctions(zor_graphics_test::freeTypeFontFunctions());
    initialize();
    // The scissor covers the whole drawable, so a missing pixel in a test is not the result of
    // clipping.
    m_device->setScissor(Rect<int>(0, 0, WIDTH, HEIGHT));
    m_drawable = m_device->createOffscreenDrawable(WIDTH, HEIGHT, PixelFormatEnum::BGRA_32);
    ASSERT_TRUE(m_device->setDrawableForRendering(m_drawable));
    ASSERT_TRUE(m_device->prepareForRendering());
    m_red = MaterialAttribute::colour(ColorRGBA<float>(1, 0, 0, 1));
    m_face = m_device->createDeviceFontFace(m_description);
    ASSERT_NE(m_face, nullptr);
  }
  void TearDown() override {
    // The face can be null here: its creation may have failed, or the test released it itself and
    // cleared the pointer to prevent a second release.
    if (m_face != nullptr) {
      m_face->release();
    }
    m_red->release();
    // What the device created goes before the base class releases the device.
    m_drawable->release();
    CairoTest::TearDown();
  }

  // The cast holds because m_drawable comes from createOffscreenDrawable() of this device. No
  // reference is added, so callers must not destroy the surface.
  cairo_surface_t* surface() const { return static_cast<CairoOffscreenDrawable*>(m_drawable)->m_surfaces.m_frontBuffer; }

  // A prepared text command in a new buffer, filled with p_fill.
  CairoDraw2DTextCommand* record(IDeviceCommandBuffer2D*& p_buffer, IDrawingAttribute* p_fill,
                                 IDrawingAttribute* p_cursor = nullptr, IDrawingAttribute* p_selection = nullptr) {
    p_buffer = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
    EXPECT_NE(p_buffer, nullptr);
    // The command starts with an empty text, because the tests add their runs one at a time
    // afterwards.
    DeviceDraw2DTextCommand* command =
        m_device->cmdDraw2DText(p_buffer, "", 0, TextIndentationEnum::LEFT, &m_description, nullptr, nullptr, nullptr,
                                nullptr, p_fill, nullptr, p_cursor, p_selection);
    EXPECT_NE(command, nullptr);
    // This step gives the command its face. Without it a bitmap run finds no glyphs and records
    // nothing, as EachStepRefusesWhatItCannotUse shows.
    m_device->cmdDraw2DTextPrepareResources(p_buffer, command, m_face, HashMap<uint32_t, uint32_t>());
    return static_cast<CairoDraw2DTextCommand*>(command);
  }
  void pathRun(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command, const Vector2<float>& p_at,
               const char* p_text, size_t p_length, const char* p_glyphText) {
    // The length is passed on as given and not measured, so that a test can cut a text short or
    // run past an embedded zero byte. A non-null p_glyphText stands in for each character, as in a
    // password field.
    m_device->cmdDraw2DTextPathRendering(p_buffer, p_command, p_at, Rect<float>(0, 0, WIDTH, HEIGHT), p_text, p_length,
                                         p_glyphText, nullptr, FALSE, FALSE, nullptr, nullptr, FALSE, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, 0, 0);
  }
  void bitmapRun(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command, const Vector2<float>& p_at,
                 const char* p_text) {
    // The length comes from strlen(), so unlike pathRun() this helper cannot pass a text with an
    // embedded zero byte.
    m_device->cmdDraw2DTextBitmapRendering(p_buffer, p_command, p_at, Rect<float>(0, 0, WIDTH, HEIGHT), p_text,
                                           strlen(p_text), nullptr, nullptr, FALSE, FALSE, nullptr, nullptr, FALSE,
                                           nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
  }
  // Clears to opaque black, replays the buffer and ends the frame as a presented one, after which
  // surface() holds the result. A failed assertion leaves only this helper, not the calling test.
  void frame(IDeviceCommandBuffer2D* p_buffer) {
    ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
    m_device->execCommandBuffer2D(p_buffer);
    m_device->endFrameRendering(TRUE);
  }
  void useGlyphs(const char* p_text) {
    HashMap<uint32_t, uint32_t> used;
    for (const char* c = p_text; *c != '\0'; ++c) {
      // The cast through unsigned char prevents sign extension: where char is signed, the byte
      // 0xE9 would otherwise become the code 0xFFFFFFE9. Each byte is taken as one character code,
      // so multi-byte UTF-8 text does not fit here.
      used.pushBack(static_cast<uint32_t>(static_cast<unsigned char>(*c)), 1, nullptr);
    }
    ASSERT_TRUE(m_device->updateDeviceFontFaceUsedGlyphs(m_face, used));
  }

  // A family whose advances differ from cairo's default sans face, so that a run drawn in the
  // wrong face shows.
  FontDescription m_description = FontDescription(String("DejaVu Sans Mono"), 12, FALSE, FALSE, FALSE, FALSE);
  IDeviceDrawable* m_drawable = nullptr;
  MaterialAttribute* m_red = nullptr;
  // One reference held by the fixture. A test that releases it must set it to null or to a new
  // face before TearDown().
  IDeviceFontFace* m_face = nullptr;
};

TEST_F(CairoTextTest, APathRunIsMeasuredAndDrawnInTheDescribedFaceAtItsPixelSize) {
  const char* text = "Hello";
  TextExtents extents;
  // The whole text is measured whatever the limit.
  EXPECT_EQ(m_device->calculateTextExtentsPathRendering(m_face, text, 5, nullptr, 1, extents), text + 5);

  // The same run drawn by cairo directly: DejaVu Sans Mono at 12 points of 96 dpi is 16 pixels.
  cairo_surface_t* expected = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
  cairo_t* cr = cairo_create(expected);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  // The reference starts from the same opaque black as frame(), because the comparison below
  // covers all four channels.
  cairo_paint(cr);
  cairo_font_face_t* face = referenceFace("DejaVu Sans Mono");
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, 16);
  cairo_text_extents_t direct;
  // The extents depend on the face and size set on the context, so they are read only after both
  // are in place.
  cairo_text_extents(cr, text, &direct);
  // The same baseline origin as the run recorded below; a shift of a fraction of a pixel would
  // already change the antialiased edges.
  cairo_move_to(cr, 10, 40);
  // The outline is filled instead of using cairo_show_text(), which may rasterise glyphs
  // differently. Only the same way of drawing can give equal pixels.
  cairo_text_path(cr, text);
  cairo_set_source_rgba(cr, 1, 0, 0, 1);
  cairo_fill(cr);
  cairo_destroy(cr);
  // This drops the test's own reference; the FreeType face underneath is closed by the callback
  // set in referenceFace().
  cairo_font_face_destroy(face);
  EXPECT_FLOAT_EQ(extents.m_xBearing, static_cast<float>(direct.x_bearing));
  EXPECT_FLOAT_EQ(extents.m_yBearing, static_cast<float>(direct.y_bearing));
  EXPECT_FLOAT_EQ(extents.m_width, static_cast<float>(direct.width));
  EXPECT_FLOAT_EQ(extents.m_height, static_cast<float>(direct.height));
  EXPECT_FLOAT_EQ(extents.m_xAdvance, static_cast<float>(direct.x_advance));
  EXPECT_FLOAT_EQ(extents.m_yAdvance, 0.0f);

  IDeviceCommandBuffer2D* buffer = nullptr;
  CairoDraw2DTextCommand* command = record(buffer, m_red);
  pathRun(buffer, command, Vector2<float>(10, 40), text, 5, nullptr);
  m_device->endCommandBuffer2D(buffer);
  frame(buffer);
  int lit = 0;
  for (int y = 0; y < HEIGHT; ++y) {
    for (int x = 0; x < WIDTH; ++x) {
      const uint32_t got = pixelAt(surface(), x, y);
      // Exact equality, so antialiased edge pixels have to agree too, not just the filled inside.
      ASSERT_EQ(got, pixelAt(expected, x, y)) << x << "," << y;
      if (got != BLACK) {
        ++lit;
        // Coverage reaches at most one pixel past the outline's extents.
        ASSERT_GE(x, static_cast<int>(10 + extents.m_xBearing) - 1);
        ASSERT_LE(x, static_cast<int>(10 + extents.m_xBearing + extents.m_width) + 1);
        ASSERT_GE(y, static_cast<int>(40 + extents.m_yBearing) - 1);
        ASSERT_LE(y, static_cast<int>(40 + extents.m_yBearing + extents.m_height) + 1);
      }
    }
  }
  // Two blank images would pass the loop above without a single check of the bounds, so a minimum
  // of ink is required.
  EXPECT_GT(lit, 50);
  cairo_surface_destroy(expected);
  command->release();
  buffer->release();
}

TEST_F(CairoTextTest, RunTextsReplacePasswordsDropReturnsAndEndWhereCairoWouldRefuse) {
  struct Case {
    const char* m_text;
    size_t m_length;
    const char* m_glyphText;
    const char* m_run;
  };
  // The length counts bytes, while the replacement counts characters: the second text has 5 bytes
  // but 4 characters, since C3 A9 is one, and gives 4 bullets. The later rows break off at a zero
  // byte, a sequence cut short or lacking its continuation byte, an overlong form (C0 AF), a
  // surrogate (ED A0 80), the noncharacter U+FFFE (EF BF BE) and a code above U+10FFFF (F4 90 80
  // 80). The valid "z" after a break is not picked up again. An invalid replacement leaves the run
  // empty.
  const Case cases[] = {
      {"secret", 6, "*", "******"},
      {"se\xC3\xA9t", 5, "\xE2\x80\xA2", "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2"},
      {"A\rB", 3, nullptr, "AB"},
      {"abc", 0, nullptr, ""},
      {"abcdef", 2, nullptr, "ab"},
      {"ab\0cd", 5, nullptr, "ab"},
      {"ab\xC3", 3, nullptr, "ab"},
      {"ab\xC3(z", 5, nullptr, "ab"},
      {"a\xC0\xAFz", 4, nullptr, "a"},
      {"a\xED\xA0\x80z", 5, nullptr, "a"},
      {"a\xEF\xBF\xBEz", 5, nullptr, "a"},
      {"a\xF4\x90\x80\x80z", 6, nullptr, "a"},
      {"ab", 2, "\xFF", ""},
  };
  for (const Case& c : cases) {
    const String run = zor_getCairoRunText(c.m_text, c.m_length, c.m_glyphText);
    // An empty run may have no data, and a std::string must not be built from a null pointer.
    EXPECT_EQ(std::string(run.getData() != nullptr ? run.getData() : ""), c.m_run) << c.m_text;
  }

  // A password run measures like its replacement, and the run keeps the replacement.
  TextExtents password;
  TextExtents stars;
  const char* secret = "secret";
  // The returned pointer lies in the caller's text, past its sixth byte, although the replacement
  // was what got measured.
  EXPECT_EQ(m_device->calculateTextExtentsPathRendering(m_face, secret, 6, "*", 0, password), secret + 6);
  m_device->calculateTextExtentsPathRendering(m_face, "******", 6, nullptr, 0, stars);
  EXPECT_FLOAT_EQ(password.m_width, stars.m_width);
  EXPECT_FLOAT_EQ(password.m_xAdvance, stars.m_xAdvance);
  IDeviceCommandBuffer2D* buffer = nullptr;
  CairoDraw2DTextCommand* command = record(buffer, m_red);
  pathRun(buffer, command, Vector2<float>(3, 4), "secret", 6, "*");
  pathRun(buffer, command, Vector2<float>(0, 0), "x", 0, nullptr);
  // The run of length 0 is recorded as well, with an empty text, so there are two entries.
  ASSERT_EQ(command->m_runs.getSize(), 2u);
  EXPECT_EQ(std::string(command->m_runs[0].m_text.getData()), "******");
  EXPECT_EQ(command->m_runs[0].m_position, Vector2<float>(3, 4));
  EXPECT_EQ(command->m_runs[1].m_text.getLength(), 0u);
  // A broken run draws what comes before the break and leaves the context sound for the frame.
  pathRun(buffer, command, Vector2<float>(10, 40), "ab\xC3", 3, nullptr);
  frame(buffer);
  // An error in a cairo context is sticky: had the invalid bytes reached cairo, the status would
  // stay in error and later drawing on the context would do nothing.
  EXPECT_EQ(cairo_status(m_device->getRenderingContext()), CAIRO_STATUS_SUCCESS);
  command->release();
  buffer->release();
}

TEST_F(CairoTextTest, GlyphImagesArePlacedFromTheGlyphsAndOutliveAReset) {
  // The glyphs have to be loaded into the face before getGlyph() and bitmapRun() look them up.
  useGlyphs("A B");
  const CairoFontFace* face = static_cast<const CairoFontFace*>(m_face);
  const DeviceGlyph* a = face->getGlyph('A');
  const DeviceGlyph* space = face->getGlyph(' ');
  const DeviceGlyph* b = face->getGlyph('B');
  ASSERT_NE(a, nullptr);
  ASSERT_NE(space, nullptr);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(a->m_texture, nullptr);
  // A space has no ink and so no texture, yet its glyph exists because its advance is needed.
  EXPECT_EQ(space->m_texture, nullptr);
  // A8 holds coverage only; the colour comes from the fill attribute when the image is drawn.
  EXPECT_EQ(cairo_image_surface_get_format(dynamic_cast<CairoImageTexture2D*>(a->m_texture)->getSurface()),
            CAIRO_FORMAT_A8);

  IDeviceCommandBuffer2D* buffer = nullptr;
  CairoDraw2DTextCommand* command = record(buffer, m_red);
  bitmapRun(buffer, command, Vector2<float>(10, 40), "A B");
  // The space records nothing and still moves the pen.
  ASSERT_EQ(command->m_glyphImages.getSize(), 2u);
  // The command refers to the texture's own surface rather than a copy, which is why its lifetime
  // matters further down.
  EXPECT_EQ(command->m_glyphImages[0].m_surface, dynamic_cast<CairoImageTexture2D*>(a->m_texture)->getSurface());
  // The vertical bearing runs upwards from the baseline while y on the surface grows downwards,
  // hence the subtraction from 40.
  EXPECT_EQ(command->m_glyphImages[0].m_position, Vector2<float>(10 + a->m_bearing.x, 40 - a->m_bearing.y));
  const float penB = 10 + a->m_advance.x + space->m_advance.x;
  EXPECT_EQ(command->m_glyphImages[1].m_position, Vector2<float>(penB + b->m_bearing.x, 40 - b->m_bearing.y));
  // Worked out now, because the glyphs are no longer available from the face once it is dropped
  // below.
  const Rect<float> aQuad(10 + a->m_bearing.x, 40 - a->m_bearing.y, a->m_width, a->m_height);

  // The face dropped before the execution: the images keep their own surfaces.
  EXPECT_TRUE(m_device->deleteDeviceFontFace(m_face));
  EXPECT_EQ(face->getGlyph('A'), nullptr);
  frame(buffer);
  int lit = 0;
  for (int y = 0; y < HEIGHT; ++y) {
    // The scan stops at the pen position of B, so that the ink counted and checked is that of A.
    for (int x = 0; x < static_cast<int>(penB); ++x) {
      if (pixelAt(surface(), x, y) != BLACK) {
        ++lit;
        ASSERT_TRUE(x >= aQuad.x && x < aQuad.x + aQuad.width && y >= aQuad.y && y < aQuad.y + aQuad.height)
            << x << "," << y;
      }
    }
  }
  EXPECT_GT(lit, 20);
  command->release();
  buffer->release();
}

TEST_F(CairoTextTest, CaretAndSelectionArePaintedInTheirAttributes) {
  // Three different colours for fill, caret and selection, so a pixel tells which attribute
  // painted it.
  MaterialAttribute* green = MaterialAttribute::colour(ColorRGBA<float>(0, 1, 0, 1));
  MaterialAttribute* blue = MaterialAttribute::colour(ColorRGBA<float>(0, 0, 1, 1));
  IDeviceCommandBuffer2D* buffer = nullptr;
  CairoDraw2DTextCommand* command = record(buffer, m_red, green, blue);
  // The rectangle covers the columns 20 to 49 and, with its extra row, the rows 10 to 20. The four
  // pixels read first below lie on and just past its edges.
  m_device->cmdDraw2DTextInsertSelectionRect(buffer, command, Rect<float>(20, 10, 30, 10));
  m_device->cmdDraw2DTextInsertCursor(buffer, command, Vector2<float>(101, 0), Rect<float>(0, 0, WIDTH, HEIGHT), TRUE,
                                      5, 20);
  // Without the flag the caret stays where it was.
  m_device->cmdDraw2DTextInsertCursor(buffer, command, Vector2<float>(151, 0), Rect<float>(0, 0, WIDTH, HEIGHT), FALSE,
                                      5, 20);
  frame(buffer);
  EXPECT_EQ(pixelAt(surface(), 20, 10), 0xFF0000FFu);
  EXPECT_EQ(pixelAt(surface(), 49, 20), 0xFF0000FFu);  // one pixel taller than inserted
  EXPECT_EQ(pixelAt(surface(), 50, 20), BLACK);
  EXPECT_EQ(pixelAt(surface(), 20, 21), BLACK);
  // The caret inserted at x 101 with offset 5 and height 20 fills the single column 100, left of
  // its position, from row 5 to row 24 (5 + 20 - 1).
  EXPECT_EQ(pixelAt(surface(), 100, 5), 0xFF00FF00u);
  EXPECT_EQ(pixelAt(surface(), 100, 24), 0xFF00FF00u);
  EXPECT_EQ(pixelAt(surface(), 100, 25), BLACK);
  EXPECT_EQ(pixelAt(surface(), 101, 10), BLACK);
  // Column 150 is where the second caret, at x 151, would have been painted.
  EXPECT_EQ(pixelAt(surface(), 150, 10), BLACK);
  command->release();
  buffer->release();
  green->release();
  blue->release();
}

TEST_F(CairoTextTest, EachStepRefusesWhatItCannotUse) {
  // The command is made by hand instead of with record(), because it has to stay unprepared.
  IDeviceCommandBuffer2D* buffer = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
  DeviceDraw2DTextCommand* command = m_device->cmdDraw2DText(buffer, "", 0, TextIndentationEnum::LEFT, &m_description,
                                                             nullptr, nullptr, nullptr, nullptr, m_red, nullptr,
                                                             nullptr, nullptr);
  ASSERT_NE(command, nullptr);
  std::string out = captureStdout(
      [&] { m_device->cmdDraw2DTextPrepareResources(buffer, command, nullptr, HashMap<uint32_t, uint32_t>()); });
  EXPECT_TRUE(contains(out, "The argument fontFace is NULL. Unable to prepare text resources")) << out;
  // Never prepared: the bitmap walk has no glyphs and records nothing.
  bitmapRun(buffer, command, Vector2<float>(0, 20), "AB");
  EXPECT_EQ(static_cast<CairoDraw2DTextCommand*>(command)->m_glyphImages.getSize(), 0u);

  out = captureStdout([&] { pathRun(buffer, nullptr, Vector2<float>(0, 0), "a", 1, nullptr); });
  EXPECT_TRUE(contains(out, "The argument command is NULL")) << out;
  // An object of the base class only, so it is not null but still not a command of this device.
  DeviceDraw2DTextCommand foreign;
  out = captureStdout([&] { pathRun(buffer, &foreign, Vector2<float>(0, 0), "a", 1, nullptr); });
  EXPECT_TRUE(contains(out, "is not a Cairo draw 2d text command")) << out;
  out = captureStdout([&] { pathRun(nullptr, command, Vector2<float>(0, 0), "a", 1, nullptr); });
  EXPECT_TRUE(contains(out, "The argument commandBuffer is NULL")) << out;
  // None of the three refused calls left a run in the valid command.
  EXPECT_EQ(static_cast<CairoDraw2DTextCommand*>(command)->m_runs.getSize(), 0u);

  TextExtents extents;
  // An arbitrary value that shows whether a refused measurement writes to the extents.
  extents.m_width = 7;
  const char* text = "abc";
  // On refusal the start of the text comes back, meaning nothing was measured; a successful call
  // returns the end.
  out = captureStdout([&] { EXPECT_EQ(m_device->calculateTextExtentsPathRendering(nullptr, text, 3, nullptr, 0, extents), text); });
  EXPECT_TRUE(contains(out, "The argument fontFace is NULL. Unable to calculate text extents")) << out;
  EXPECT_EQ(extents.m_width, 7);

  // Commands can be created only outside a frame, so one is opened here just to provoke the
  // refusal.
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
  out = captureStdout([&] {
    EXPECT_EQ(m_device->cmdDraw2DText(buffer, "", 0, TextIndentationEnum::LEFT, &m_description, nullptr, nullptr,
                                      nullptr, nullptr, m_red, nullptr, nullptr, nullptr),
              nullptr);
  });
  // The frame must be closed again before clean-up; FALSE ends it without presenting it.
  m_device->endFrameRendering(FALSE);
  EXPECT_TRUE(contains(out, "This operation cannot be performed during the rendering")) << out;
  command->release();
  buffer->release();
}

// cairo keeps the faces it drew with past their last reference (its caches hold their own) and
// closes them when the caches let them go, which can be after the font back end shut down.
TEST_F(CairoTextTest, AFaceCairoStillHoldsIsClosedSafelyAfterTheFontBackEndShutsDown) {
  IDeviceCommandBuffer2D* buffer = nullptr;
  CairoDraw2DTextCommand* command = record(buffer, m_red);
  pathRun(buffer, command, Vector2<float>(10, 30), "Hello", 5, nullptr);
  m_device->endCommandBuffer2D(buffer);
  // The text is really drawn, so that cairo has used the face and may hold it in its caches.
  frame(buffer);
  command->release();
  buffer->release();
  // The reference a cache of cairo's would keep.
  cairo_font_face_t* cached = cairo_font_face_reference(static_cast<CairoFontFace*>(m_face)->getCairoFace());
  // With the fixture's reference gone, the one in cached still keeps the cairo face alive across
  // the shutdown.
  m_face->release();
  m_face = nullptr;
  deinitializeFreeType();
  // Dropping this reference after the shutdown can run the clean-up of the face at a time when the
  // FreeType library it came from is already gone.
  cairo_font_face_destroy(cached);
  // FreeType is started again and a new face created, so that TearDown() and the tests that follow
  // find the state they expect.
  ASSERT_TRUE(initializeFreeType());
  m_face = m_device->createDeviceFontFace(m_description);
  EXPECT_NE(m_face, nullptr);
}

}  // namespace zor_cairo_text_test
