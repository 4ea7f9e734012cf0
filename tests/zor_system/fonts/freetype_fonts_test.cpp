// The font back end through the system table: installed fonts found by family and style in the
// scanned directories (".ttf" only), the built-in fonts when the family is not installed, and
// glyphs rendered with their border into luminance images, refused beyond 1024 pixels a side.
#include <gtest/gtest.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "zor_common/containers/array.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/records/font_description.h"
#include "zor_common/system/system_functions.h"
#include "zor_system/fonts/freetype_fonts.h"
#include "zor_system/system_test_support.h"

namespace zor_freetype_fonts_test {

using namespace zor;
using zor_system_test::captureStdout;
using zor_system_test::contains;
namespace fs = std::filesystem;

// The scan is pointed at a directory of the test's own, so the built-in fonts serve the families
// it does not hold, whatever the machine has installed.
class FreeTypeFonts : public zor_system_test::InitializedSystem {
 protected:
  void SetUp() override {
    InitializedSystem::SetUp();
    char pattern[] = "/tmp/zor_fonts_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_directory = pattern;
    Array<String> directories;
    directories.pushBack(String(m_directory.c_str()));
    setSystemFontDirectories(directories);
  }
  void TearDown() override {
    fs::remove_all(m_directory);
    InitializedSystem::TearDown();
  }

  void install(const char* p_font, const char* p_name) {
    fs::copy_file(fs::path(ZOR_FONT_FILE_DIR) / p_font, fs::path(m_directory) / p_name);
  }

  static FT_Face create(const char* p_family, bool_t p_bold, bool_t p_italic) {
    const FontDescription description(String(p_family), 12.0f, p_bold, p_italic, FALSE, FALSE);
    return static_cast<FT_Face>(zor_system_createFontFaceFromDescription(description));
  }

  std::string m_directory;
};

struct FaceCase {
  const char* m_family;
  bool_t m_bold;
  bool_t m_italic;
  const char* m_faceFamily;
  bool m_faceBold;
  bool m_faceItalic;
};

TEST_F(FreeTypeFonts, AFamilyThatIsNotInstalledOpensItsBuiltInFace) {
  const FaceCase cases[] = {
      {"Liberation Sans", TRUE, FALSE, "Liberation Sans", true, false},
      {"Liberation Sans", TRUE, TRUE, "Liberation Sans", true, true},
      {"Liberation Serif", FALSE, FALSE, "Liberation Serif", false, false},
      {"Liberation Serif", FALSE, TRUE, "Liberation Serif", false, true},
      // One monospaced face for every style.
      {"Cascadia", FALSE, TRUE, "Liberation Mono", false, false},
      {"Cascadia", TRUE, FALSE, "Liberation Mono", false, false},
  };
  for (const FaceCase& c : cases) {
    SCOPED_TRACE(std::string(c.m_family) + (c.m_bold ? " bold" : "") + (c.m_italic ? " italic" : ""));
    FT_Face face = create(c.m_family, c.m_bold, c.m_italic);
    ASSERT_NE(face, nullptr);
    EXPECT_STREQ(face->family_name, c.m_faceFamily);
    EXPECT_EQ((face->style_flags & FT_STYLE_FLAG_BOLD) != 0, c.m_faceBold);
    EXPECT_EQ((face->style_flags & FT_STYLE_FLAG_ITALIC) != 0, c.m_faceItalic);
    EXPECT_TRUE(zor_system_deleteFontFace(face));
  }
  // A second face of a cached font reads the same bytes.
  FT_Face first = create("Cascadia", FALSE, FALSE);
  FT_Face second = create("Cascadia", FALSE, FALSE);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->stream->base, second->stream->base);
  EXPECT_TRUE(zor_system_deleteFontFace(first));
  EXPECT_TRUE(zor_system_deleteFontFace(second));

  FT_Face missing = reinterpret_cast<FT_Face>(1);
  const std::string log = captureStdout([&] { missing = create("Arial", FALSE, FALSE); });
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(log, "");
}

TEST_F(FreeTypeFonts, AnInstalledFontIsFoundByFamilyAndStyleFromItsTtfFileOnly) {
  install("LiberationMono-Bold.ttf", "mono-bold.ttf");
  // Capitals in the extension: not scanned.
  install("LiberationMono-Regular.ttf", "mono-regular.TTF");
  std::ofstream(fs::path(m_directory) / "broken.ttf") << "not a font";
  FT_Face bold = create("Liberation Mono", TRUE, FALSE);
  ASSERT_NE(bold, nullptr);
  EXPECT_STREQ(bold->family_name, "Liberation Mono");
  EXPECT_NE(bold->style_flags & FT_STYLE_FLAG_BOLD, 0);
  EXPECT_TRUE(zor_system_deleteFontFace(bold));
  // No installed regular face, and no built-in font of that name.
  EXPECT_EQ(create("Liberation Mono", FALSE, FALSE), nullptr);
}

TEST_F(FreeTypeFonts, GlyphsCarryTheirBorderAndASpaceHasNoImage) {
  FT_Face face = create("Liberation Sans", FALSE, FALSE);
  ASSERT_NE(face, nullptr);
  ASSERT_TRUE(zor_system_setFontSize(face, 32.0f));
  FontSizeMetrics metrics;
  ASSERT_TRUE(zor_system_getFontSizeMetrics(face, metrics));
  EXPECT_GT(metrics.m_ascender, 0.0f);
  EXPECT_LT(metrics.m_descender, 0.0f);
  EXPECT_GT(metrics.m_height, metrics.m_ascender);

  GlyphBitmapInfo* space = zor_system_convertGlyphToBitmap(face, ' ', 2);
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->m_image, nullptr);
  EXPECT_EQ(space->m_width, static_cast<float>(face->glyph->metrics.width) / 64.0f + 4.0f);
  EXPECT_EQ(space->m_height, static_cast<float>(face->glyph->metrics.height) / 64.0f + 4.0f);
  EXPECT_EQ(space->m_advance.x, static_cast<float>(face->glyph->advance.x) / 64.0f);
  EXPECT_GT(space->m_advance.x, 0.0f);
  space->release();

  GlyphBitmapInfo* glyph = zor_system_convertGlyphToBitmap(face, 'A', 2);
  ASSERT_NE(glyph, nullptr);
  // FreeType's own rendering of the same glyph gives the size without the border.
  ASSERT_EQ(FT_Load_Char(face, 'A', FT_LOAD_RENDER | FT_LOAD_NO_AUTOHINT), 0);
  const uint32_t width = face->glyph->bitmap.width;
  const uint32_t rows = face->glyph->bitmap.rows;
  IImage* image = glyph->m_image;
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getFormat(), PixelFormatEnum::LUMINANCE_8);
  EXPECT_EQ(image->getWidth(), width + 4);
  EXPECT_EQ(image->getHeight(), rows + 4);
  EXPECT_EQ(glyph->m_bearing.x, static_cast<float>(face->glyph->bitmap_left) - 2.0f);
  EXPECT_EQ(glyph->m_bearing.y, static_cast<float>(face->glyph->bitmap_top) + 2.0f);
  const unsigned char* pixels = static_cast<const unsigned char*>(image->getData());
  uint32_t border = 0;
  uint64_t inside = 0;
  for (uint32_t y = 0; y < image->getHeight(); ++y) {
    for (uint32_t x = 0; x < image->getWidth(); ++x) {
      const unsigned char value = pixels[y * image->getPitch() + x];
      const bool edge = x < 2 || y < 2 || x >= width + 2 || y >= rows + 2;
      if (edge) {
        border += value;
      } else {
        EXPECT_EQ(value, face->glyph->bitmap.buffer[(y - 2) * face->glyph->bitmap.pitch + (x - 2)]);
        inside += value;
      }
    }
  }
  EXPECT_EQ(border, 0u);
  EXPECT_GT(inside, 0u);
  glyph->release();
  EXPECT_TRUE(zor_system_deleteFontFace(face));
}

TEST_F(FreeTypeFonts, AGlyphBeyondTheSideLimitAndANullFaceAreRefused) {
  FT_Face face = create("Liberation Serif", FALSE, FALSE);
  ASSERT_NE(face, nullptr);
  ASSERT_TRUE(zor_system_setFontSize(face, 3000.0f));
  GlyphBitmapInfo* glyph = reinterpret_cast<GlyphBitmapInfo*>(1);
  std::string log = captureStdout([&] { glyph = zor_system_convertGlyphToBitmap(face, 'W', 0); });
  EXPECT_EQ(glyph, nullptr);
  EXPECT_TRUE(contains(log, "at most 1024 a side")) << log;
  EXPECT_TRUE(zor_system_deleteFontFace(face));

  FontSizeMetrics metrics;
  metrics.m_height = 5.0f;
  log = captureStdout([&] {
    EXPECT_FALSE(zor_system_setFontSize(nullptr, 12.0f));
    EXPECT_FALSE(zor_system_setCharSize(nullptr, 12.0f));
    EXPECT_FALSE(zor_system_getFontSizeMetrics(nullptr, metrics));
    EXPECT_EQ(zor_system_convertGlyphToBitmap(nullptr, 'A', 0), nullptr);
  });
  EXPECT_EQ(log, "");
  EXPECT_EQ(metrics.m_height, 5.0f);
}

// A size comes from a document's font: one FreeType's integers cannot hold is refused with its
// message before any conversion, and the face keeps the size it had.
TEST_F(FreeTypeFonts, ASizeNoFaceCanTakeIsRefusedAndTheFaceKeepsItsSize) {
  FT_Face face = create("Liberation Serif", FALSE, FALSE);
  ASSERT_NE(face, nullptr);
  ASSERT_TRUE(zor_system_setCharSize(face, 12.0f));
  FontSizeMetrics before;
  ASSERT_TRUE(zor_system_getFontSizeMetrics(face, before));
  const float infinity = std::numeric_limits<float>::infinity();
  for (const float size : {std::numeric_limits<float>::quiet_NaN(), infinity, -infinity, -1.0f, 65536.0f, 1e30f}) {
    SCOPED_TRACE(size);
    std::string log = captureStdout([&] { EXPECT_FALSE(zor_system_setFontSize(face, size)); });
    EXPECT_TRUE(contains(log, "Unable to set font size to ")) << log;
    EXPECT_TRUE(contains(log, ": not a size a face can take")) << log;
    log = captureStdout([&] { EXPECT_FALSE(zor_system_setCharSize(face, size)); });
    EXPECT_TRUE(contains(log, "Unable to set char size to ")) << log;
    EXPECT_TRUE(contains(log, ": not a size a face can take")) << log;
    FontSizeMetrics after;
    ASSERT_TRUE(zor_system_getFontSizeMetrics(face, after));
    EXPECT_EQ(after.m_ascender, before.m_ascender);
    EXPECT_EQ(after.m_height, before.m_height);
  }
  EXPECT_TRUE(zor_system_deleteFontFace(face));
}

// A holder may close its faces after the back end shut down (a renderer's cache keeps faces past
// it): the library object lives until the last face is closed, so the face stays usable and its
// closing frees it once; a new start reuses the object.
TEST_F(FreeTypeFonts, AFaceClosedAfterShutdownIsStillValidUntilItIsClosed) {
  FT_Face face = create("Liberation Serif", FALSE, FALSE);
  ASSERT_NE(face, nullptr);
  deinitializeFreeType();
  EXPECT_TRUE(zor_system_setFontSize(face, 20.0f));
  GlyphBitmapInfo* glyph = zor_system_convertGlyphToBitmap(face, 'W', 0);
  ASSERT_NE(glyph, nullptr);
  EXPECT_NE(glyph->m_image, nullptr);
  glyph->release();
  EXPECT_TRUE(zor_system_deleteFontFace(face));
  ASSERT_TRUE(initializeFreeType());
  FT_Face again = create("Liberation Serif", FALSE, FALSE);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(zor_system_deleteFontFace(again));
}

}  // namespace zor_freetype_fonts_test
