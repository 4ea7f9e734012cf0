// The shared text model over a font provider of fixed metrics, so that every number is exact:
// at a pixel size p every glyph is 8 wide, p high, 1 right of the pen and 0.75 p above the
// baseline, and moves the pen 10; "A" reaches p above the baseline; "*" is 6 wide and moves 7; a
// space has no pixels and moves 4; "X" cannot be converted. The ascender is p.
#include "zor_graphics/backend/device_text_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/graphics_test_support.h"
#include "zor_graphics/support/fake_graphics_device.h"

namespace zor_device_text_layout_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// The provider functions are plain function pointers without a context argument, so a size set by
// one call can reach the next only through this single instance. It outlives a test, which is why
// SetUp assigns a fresh value before it makes the cache.
struct FixedFonts {
  static FixedFonts& get() {
    static FixedFonts s_fonts;
    return s_fonts;
  }
  int m_created = 0;
  int m_deleted = 0;
  // One pixel size for every face: metrics and glyphs follow the last size set, whichever handle
  // is passed. A caller that reads metrics before it sets a size gets those of size 0.
  float m_pixels = 0;
  // The accepted point sizes in call order. Refused sizes and sizes set through fixedSetFontSize
  // leave no entry, so a test can tell which of the two setters was used.
  std::vector<float> m_charSizes;
};

FontFace fixedCreate(const FontDescription& p_description) {
  if (p_description.m_family == String("Missing")) {
    return nullptr;
  }
  // The counter goes up first, so the handles are 0x1001, 0x1002 and so on: distinct and never
  // null. They point at nothing and must not be dereferenced.
  return reinterpret_cast<FontFace>(static_cast<uintptr_t>(0x1000 + ++FixedFonts::get().m_created));
}
bool_t fixedDelete(FontFace) {
  ++FixedFonts::get().m_deleted;
  return TRUE;
}
bool_t fixedSetFontSize(FontFace, float p_size) {
  FixedFonts::get().m_pixels = p_size;
  return TRUE;
}
bool_t fixedSetCharSize(FontFace, float p_size) {
  // The refusal comes before anything is stored, so a failed call leaves the previous size in
  // force.
  if (p_size <= 0) {
    return FALSE;
  }
  FixedFonts::get().m_charSizes.push_back(p_size);
  // Points become pixels at 96 per inch: 12 * 96 / 72 = 16, the size behind nearly all expected
  // numbers below.
  FixedFonts::get().m_pixels = p_size * 96 / 72;
  return TRUE;
}
// At 16 pixels this gives an ascender of 16, a descender of -4 (negative, below the baseline) and
// a height of 20.
bool_t fixedMetrics(FontFace, FontSizeMetrics& p_metrics) {
  const float p = FixedFonts::get().m_pixels;
  p_metrics.m_ascender = p;
  p_metrics.m_descender = -p / 4;
  p_metrics.m_height = p * 1.25f;
  p_metrics.m_maxAdvance = 10;
  return TRUE;
}
// At 16 pixels and no border, 'a' is 8 x 16 with bearing (1, 12), so it reaches 4 below the
// baseline, while 'A' with bearing 16 stands on it. The border widens the bitmap on both sides but
// changes neither height nor advance. The result is a new object that nothing here frees.
GlyphBitmapInfo* fixedConvert(FontFace, uint32_t p_charCode, uint32_t p_border) {
  if (p_charCode == 'X') {
    return nullptr;
  }
  const float p = FixedFonts::get().m_pixels;
  GlyphBitmapInfo* info = new GlyphBitmapInfo();
  info->m_width = (p_charCode == '*' ? 6.0f : 8.0f) + 2.0f * p_border;
  info->m_height = p;
  info->m_bearing = Vector2<float>(1, p_charCode == 'A' ? p : 0.75f * p);
  info->m_advance = Vector2<float>(p_charCode == ' ' ? 4.0f : p_charCode == '*' ? 7.0f : 10.0f, 0);
  if (p_charCode != ' ') {
    info->m_image = zor_createObject<IImage>();
  }
  return info;
}

// The entries are matched by position. The two size setters have the same signature, so swapping
// them would still compile, and the recorded char sizes would then be wrong.
const DeviceFontFunctions FIXED_FONTS = {&fixedCreate,  &fixedDelete,  &fixedSetFontSize,
                                         &fixedSetCharSize, &fixedMetrics, &fixedConvert};

// Leaves the rectangle as it came in, unlike packTexture, and returns a new texture on every call.
IDeviceImageTexture2D* makeTexture(void*, GlyphBitmapInfo*, Rect<float>&) {
  return new zor_graphics_test::FakeImageTexture2D();
}

// The cache is made after the base class is set up and deleted before the base class is torn down.
// The glyph set is a plain member, so each test starts with an empty one.
class DeviceTextLayoutTest : public zor_graphics_test::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    FixedFonts::get() = FixedFonts();
    m_cache = new DeviceFontCache(FIXED_FONTS, "lib_cairo", 0);
  }
  void TearDown() override {
    delete m_cache;
    GraphicsTest::TearDown();
  }

  // The glyphs of the text at size 12 (16 pixels), space and full stop included.
  void load(const char* p_text) {
    m_description.m_size = 12;
    m_face = m_cache->acquireFontFace("f()", m_description);
    HashMap<uint32_t, uint32_t> used;
    for (const char* c = p_text; *c != '\0'; ++c) {
      // The cast keeps bytes above 127 from turning into huge codes where char is signed.
      used.pushBack(static_cast<unsigned char>(*c), 0, nullptr);
    }
    used.pushBack(' ', 0, nullptr);
    // A failed ASSERT here leaves this helper only; the calling test goes on with whatever glyphs
    // there are.
    ASSERT_TRUE(m_cache->updateUsedGlyphs("f()", m_description, m_face, m_glyphs, used, &makeTexture, nullptr));
  }

  TextExtents measure(const std::string& p_text, const char* p_glyphText = nullptr, float p_maxWidth = 0,
                      size_t* p_stop = nullptr) {
    TextExtents extents;
    // A value that no row expects, so a yAdvance of 0 in the results proves that the measuring
    // wrote it.
    extents.m_yAdvance = 99;
    // The result points into p_text at the place where the walk stopped; the subtraction below
    // turns it into a byte offset, not a count of characters.
    const char* stop =
        zor_measureDeviceText(m_glyphs, p_text.data(), p_text.size(), p_glyphText, p_maxWidth, TRUE, extents);
    if (p_stop != nullptr) {
      *p_stop = static_cast<size_t>(stop - p_text.data());
    }
    return extents;
  }

  DeviceFontCache* m_cache = nullptr;
  FontDescription m_description;
  FontFace m_face = nullptr;
  DeviceGlyphSet m_glyphs;
};

// A maker that packs each bitmap into a shared texture keeps the cell it wrote for the glyph;
// a glyph without pixels has no texture and no place.
IDeviceImageTexture2D* packTexture(void*, GlyphBitmapInfo*, Rect<float>& p_textureRect) {
  p_textureRect = Rect<float>(5, 6, 7, 8);
  return new zor_graphics_test::FakeImageTexture2D();
}

// Both glyphs go through the same maker. The zero rectangle of the space shows that the 5, 6, 7, 8
// written for 'a' does not leak into a glyph without an image.
TEST_F(DeviceTextLayoutTest, AGlyphKeepsThePlaceItsTextureMakerGaveIt) {
  m_description.m_size = 12;
  m_face = m_cache->acquireFontFace("f()", m_description);
  HashMap<uint32_t, uint32_t> used;
  used.pushBack('a', 0, nullptr);
  used.pushBack(' ', 0, nullptr);
  ASSERT_TRUE(m_cache->updateUsedGlyphs("f()", m_description, m_face, m_glyphs, used, &packTexture, nullptr));
  ASSERT_NE(m_glyphs.getGlyph('a'), nullptr);
  EXPECT_EQ(m_glyphs.getGlyph('a')->m_textureRect, Rect<float>(5, 6, 7, 8));
  ASSERT_NE(m_glyphs.getGlyph(' '), nullptr);
  EXPECT_EQ(m_glyphs.getGlyph(' ')->m_texture, nullptr);
  EXPECT_EQ(m_glyphs.getGlyph(' ')->m_textureRect, Rect<float>(0, 0, 0, 0));
}

TEST_F(DeviceTextLayoutTest, FacesAreSharedByCacheNameWhateverTheirSize) {
  FontDescription bold(String("DejaVu Sans"), 10, TRUE, FALSE, FALSE, TRUE);
  EXPECT_EQ(zor_getFontCacheName(bold), String("DejaVu Sans-B:1-I:0-U:0-S:1-R:0"));
  FontFace ten = m_cache->acquireFontFace("f()", bold);
  bold.m_size = 20;
  // The cache name holds no size, so 20 finds the face made for 10. Italic is part of the name and
  // therefore asks for a second face.
  EXPECT_EQ(m_cache->acquireFontFace("f()", bold), ten);
  bold.m_italic = TRUE;
  EXPECT_NE(m_cache->acquireFontFace("f()", bold), ten);
  // Bold and bold italic. The missing family below adds nothing, because fixedCreate returns
  // before it counts, so two deletions are expected as well.
  EXPECT_EQ(FixedFonts::get().m_created, 2);
  FontDescription missing;
  missing.m_family = String("Missing");
  const std::string out = captureStdout([&] { EXPECT_EQ(m_cache->acquireFontFace("f()", missing), nullptr); });
  EXPECT_TRUE(contains(out, "WARN  lib_cairo f() - Unable to create font face\n")) << out;
  m_cache->releaseFontFaces();
  EXPECT_EQ(FixedFonts::get().m_deleted, 2);
}

// The metrics are read at the size the glyphs are converted at, so the ascender covers the
// tallest glyph and a line height from the metrics covers every glyph.
TEST_F(DeviceTextLayoutTest, MetricsAndGlyphsAgreeOnTheSize) {
  load("Ag");
  FontSizeMetrics metrics;
  m_cache->readFontSizeMetrics(m_face, m_description.m_size, metrics);
  const TextExtents extents = measure("Ag");
  // 'A' decides this with its top 16 above the baseline; 'g' reaches 12.
  EXPECT_EQ(extents.m_yBearing, -16);
  EXPECT_GE(metrics.m_ascender, -extents.m_yBearing);
  // (16 + 2 * 4) * 1.15 = 27.6, cut to 27, against a tallest glyph of 16.
  EXPECT_GE(std::trunc((metrics.m_ascender + 2 * std::fabs(metrics.m_descender)) * 1.15f), extents.m_height);
  // One entry comes from the glyph conversion in load and one from reading the metrics. Two equal
  // values mean that both went through the char size setter with 12.
  EXPECT_EQ(FixedFonts::get().m_charSizes, (std::vector<float>{12, 12}));
}

TEST_F(DeviceTextLayoutTest, MeasuringFollowsTheGlyphsAndStopsWhereTheTextNoLongerFits) {
  load("abAB*");
  struct Row {
    const char* m_name;
    std::string m_text;
    // When set, its glyph stands in for each character of the text: "abc" with "*" measures three
    // stars, 3 * 7 = 21 of advance, although 'c' was never loaded.
    const char* m_glyphText;
    float m_maxWidth;
    // A byte offset: the unknown two-byte character after "a" is passed over, so the walk ends at
    // 3.
    size_t m_stop;
    std::vector<float> m_extents;  // xBearing, yBearing, width, height, xAdvance, yAdvance
  };
  // Width runs from the left edge of the first glyph to the right edge of the last: for "ab" from
  // 1 to 10 + 1 + 8 = 19, so 18. Height is that of the tallest glyph, not the span: "A\rB" covers
  // 16 above to 4 below, yet gives 16. The glyph that breaks the limit still counts in the width
  // but not in the advance: "abab" at 20 fits two glyphs exactly, the third would reach 30, so the
  // stop is 2, the advance 20 and the width 20 + 9 - 1 = 28.
  const std::vector<Row> rows = {
      {"empty", "", nullptr, 0, 0, {0, 0, 0, 0, 0, 0}},
      {"two glyphs", "ab", nullptr, 0, 2, {1, -12, 18, 16, 20, 0}},
      {"carriage return skipped", "A\rB", nullptr, 0, 3, {1, -16, 18, 16, 20, 0}},
      {"only carriage returns", "\r\r", nullptr, 0, 2, {0, 0, 0, 0, 0, 0}},
      {"glyph text", "abc", "*", 0, 3, {1, -12, 20, 16, 21, 0}},
      {"stops at a NUL", std::string("a\0b", 3), nullptr, 0, 1, {1, -12, 8, 16, 10, 0}},
      {"space has no pixels but moves", "a b", nullptr, 0, 3, {1, -12, 22, 16, 24, 0}},
      {"limit below the first glyph", "ab", nullptr, 5, 0, {1, -12, 8, 16, 0, 0}},
      {"limit inside the second glyph", "abab", nullptr, 20, 2, {1, -12, 28, 16, 20, 0}},
      {"negative limit stops at once", "ab", nullptr, -1, 0, {1, -12, 8, 16, 0, 0}},
      {"unknown glyph moves nothing", "a\xC3\xA9", nullptr, 0, 3, {1, -12, 8, 16, 10, 0}},
      {"broken sequence stops the walk", "a\xC3(b", nullptr, 0, 1, {1, -12, 8, 16, 10, 0}},
      {"sequence longer than the text stops it", "a\xE2\x82", nullptr, 0, 1, {1, -12, 8, 16, 10, 0}},
      {"stray continuation byte stops it", "a\x80" "b", nullptr, 0, 1, {1, -12, 8, 16, 10, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.m_name);
    size_t stop = 99;
    const TextExtents e = measure(row.m_text, row.m_glyphText, row.m_maxWidth, &stop);
    EXPECT_EQ(stop, row.m_stop);
    EXPECT_EQ((std::vector<float>{e.m_xBearing, e.m_yBearing, e.m_width, e.m_height, e.m_xAdvance, e.m_yAdvance}),
              row.m_extents);
  }
  // A positive-only limit (the GPU devices) measures the whole text with a negative maximum.
  TextExtents extents;
  const char text[] = "ab";
  // With FALSE the maximum of -1 means no limit and the walk reaches the end; the same -1 with
  // TRUE stops at offset 0 in the table above.
  EXPECT_EQ(zor_measureDeviceText(m_glyphs, text, 2, nullptr, -1, FALSE, extents), text + 2);
}

TEST_F(DeviceTextLayoutTest, HitTestingFindsTheHalfUnderThePoint) {
  load("ab");
  const std::string text = "a b";
  struct Row {
    float m_x;
    bool_t m_hit;
    // The caret position, not the character hit: the left half of "a" gives 0, its right half 1.
    // "b" covers [114, 124), so 114 gives 2 and 120, past its middle at 119, gives 3.
    uint32_t m_offset;
  };
  // From x = 100: "a" over [100, 110), its halves [100, 105] and [105, 110]; the space over
  // [110, 114); "b" from 114.
  const Row rows[] = {{100, TRUE, 0}, {105, TRUE, 0}, {106, TRUE, 1}, {112, FALSE, 0}, {114, TRUE, 2},
                      {120, TRUE, 3}, {130, FALSE, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.m_x);
    // A miss must leave the offset alone, so 77 has to survive for the space and for points past
    // the end.
    uint32_t offset = 77;
    EXPECT_EQ(zor_pointInDeviceText(m_glyphs, Vector2<float>(100, 50), text.data(), text.size(), nullptr,
                                    Vector2<float>(row.m_x, 55), 20, offset),
              row.m_hit);
    EXPECT_EQ(offset, row.m_hit ? row.m_offset : 77u);
  }
}

TEST_F(DeviceTextLayoutTest, TheRunPlacesGlyphsInsideTheClipAndMovesCaretAndSelection) {
  load("abc");
  const std::string text = "abc";
  std::vector<Rect<float>> quads;
  // The lambda captures nothing; the vector of quads reaches it through the context argument.
  auto sink = [](void* p_context, uint32_t, const DeviceGlyph&, const Rect<float>& p_quad) {
    static_cast<std::vector<Rect<float>>*>(p_context)->push_back(p_quad);
  };
  bool_t cursorFound = FALSE;
  float cursorX = 0;
  // The limits start inverted, so the first selected glyph replaces both.
  float minX = 1e9f;
  float maxX = -1e9f;
  bool_t selectionFound = FALSE;
  DeviceTextRun run;
  // x is where the pen starts and y is the baseline, not the top of the text.
  run.m_position = Vector2<float>(10, 40);
  run.m_clip = Rect<float>(0, 0, 29, 100);  // the pen at 30 for "c" lies right of it
  run.m_text = text.data();
  run.m_length = text.size();
  // The cursor and the selection ends are addresses inside the buffer of text, not indexes, so
  // they must come from the same data() as m_text.
  run.m_cursor = text.data() + 1;
  run.m_makeRect = TRUE;
  run.m_trackCursor = TRUE;
  run.m_cursorFound = &cursorFound;
  run.m_cursorX = &cursorX;
  run.m_selection = TRUE;
  run.m_selectionStart = text.data() + 1;
  run.m_selectionEnd = text.data() + 2;
  run.m_selectionMinX = &minX;
  run.m_selectionMaxX = &maxX;
  run.m_selectionFound = &selectionFound;
  run.m_cursorY = 28;
  run.m_cursorHeight = 14;
  run.m_hasCursorAttribute = TRUE;
  run.m_hasSelectionAttribute = TRUE;
  DeviceTextCaret caret;
  zor_walkDeviceTextRun(m_glyphs, run, caret, sink, &quads);
  // "a" lands at 10 + 1 = 11 and "b" at 20 + 1 = 21, both with their top at 40 - 12 = 28. "c" is
  // clipped away.
  EXPECT_EQ(quads, (std::vector<Rect<float>>{Rect<float>(11, 28, 8, 16), Rect<float>(21, 28, 8, 16)}));
  EXPECT_TRUE(caret.m_present);
  // The caret stands at the pen before "b", 10 + 10 = 20, not at the glyph's left edge of 21. Its
  // top and height are those given in the run.
  EXPECT_EQ(caret.m_rect, Rect<float>(20, 28, 1, 14));
  EXPECT_TRUE(cursorFound);
  EXPECT_EQ(cursorX, 20);
  EXPECT_TRUE(selectionFound);
  // The selection is bounded by pen positions, 20 to 30, so it is wider than the quad of "b",
  // which covers 21 to 29.
  EXPECT_EQ(minX, 20);
  EXPECT_EQ(maxX, 30);

  // Without a cursor attribute the caret is not touched.
  DeviceTextCaret untouched;
  run.m_hasCursorAttribute = FALSE;
  run.m_hasSelectionAttribute = FALSE;
  // The first walk left this TRUE; without the reset the last check would fail.
  cursorFound = FALSE;
  // A null sink walks the run without handing out quads.
  zor_walkDeviceTextRun(m_glyphs, run, untouched, nullptr, nullptr);
  EXPECT_FALSE(untouched.m_present);
  EXPECT_FALSE(cursorFound);
}

TEST_F(DeviceTextLayoutTest, CaretsSnapOntoANearClipEdgeAndSelectionsGrowByOne) {
  const Rect<float> clip(50, 0, 100, 100);
  // A caret up to 3 left of the clip edge at 50 moves onto it, so 48 and 47 become 50, while 46 is
  // 4 away and stays.
  EXPECT_EQ(zor_makeDeviceTextCaret(48, 5, 12, clip), Rect<float>(50, 5, 1, 12));
  EXPECT_EQ(zor_makeDeviceTextCaret(47, 5, 12, clip).x, 50);
  EXPECT_EQ(zor_makeDeviceTextCaret(46, 5, 12, clip).x, 46);
  EXPECT_EQ(zor_makeDeviceTextCaret(50, 5, 12, clip).x, 50);
  // Only the height grows, from 10 to 11.
  EXPECT_EQ(zor_makeDeviceTextSelection(Rect<float>(1, 2, 30, 10)), Rect<float>(1, 2, 30, 11));
}

TEST_F(DeviceTextLayoutTest, GlyphConversionKeepsWhatItMadeAndLogsWhatItCouldNot) {
  m_description.m_size = 12;
  m_face = m_cache->acquireFontFace("f()", m_description);
  HashMap<uint32_t, uint32_t> used;
  used.pushBack('a', 0, nullptr);
  used.pushBack('X', 0, nullptr);
  // Queued after 'X' on purpose: its absence after the first update shows that conversion ends at
  // the glyph that fails, while 'a', made earlier, is kept.
  used.pushBack(0x263A, 0, nullptr);
  std::string out = captureStdout([&] {
    EXPECT_FALSE(m_cache->updateUsedGlyphs("f()", m_description, m_face, m_glyphs, used, &makeTexture, nullptr));
  });
  EXPECT_TRUE(contains(out, "WARN  lib_cairo f() - Unable to create glyph texture for charCode:88\n")) << out;
  EXPECT_NE(m_glyphs.getGlyph('a'), nullptr);
  EXPECT_EQ(m_glyphs.getGlyph(0x263A), nullptr);
  // The failed update must close its conversion, or the next one could not begin.
  EXPECT_FALSE(m_cache->isConverting());
  // The next update starts its conversion normally, and a glyph above 255 lives in the map.
  used.remove('X');
  EXPECT_TRUE(m_cache->updateUsedGlyphs("f()", m_description, m_face, m_glyphs, used, &makeTexture, nullptr));
  ASSERT_NE(m_glyphs.getGlyph(0x263A), nullptr);
  EXPECT_NE(m_glyphs.getGlyph(0x263A)->m_texture, nullptr);

  out = captureStdout([&] {
    // No conversion is open here, so both this call and the end after it are refused with a
    // message.
    EXPECT_EQ(m_cache->convertGlyphToBitmap("f()", 'a'), nullptr);
    m_cache->endGlyphsConvertion("f()");
    EXPECT_TRUE(m_cache->beginGlyphsConvertion("f()", m_description, m_face));
    // The refused second begin leaves the first one open, which the next line then ends. Otherwise
    // the attempt with size 0 would fail for being nested instead of for its size.
    EXPECT_FALSE(m_cache->beginGlyphsConvertion("f()", m_description, m_face));
    m_cache->endGlyphsConvertion("f()");
    // fixedSetCharSize refuses 0, which makes the begin fail.
    m_description.m_size = 0;
    EXPECT_FALSE(m_cache->beginGlyphsConvertion("f()", m_description, m_face));
  });
  EXPECT_TRUE(contains(out, "Unable to convert glyph if the convertion has not been started before\n"
                            "")) << out;
  EXPECT_TRUE(contains(out, "The glyphs convertion didn't started at all, unable to end\n")) << out;
  EXPECT_TRUE(contains(out, "This function cannot be called if the glyphs convertion already started\n")) << out;
  EXPECT_TRUE(contains(out, "Unable to begin glyphs convertion. Cannot set char size\n")) << out;
  m_glyphs.reset();
  EXPECT_EQ(m_glyphs.getGlyph('a'), nullptr);
}

}  // namespace zor_device_text_layout_test
