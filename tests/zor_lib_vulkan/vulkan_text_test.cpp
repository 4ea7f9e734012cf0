// The Vulkan device's font faces on lavapipe: DejaVu glyphs each in an image texture of their own
// holding the bitmap as RGBA pixels, bitmap text measured and hit tested through the faces, and
// the refusals of the font operations.
#include <gtest/gtest.h>

#include <cstring>

#include "lib_modules/zor_lib_vulkan/vulkan_font_face.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/records/font_description.h"
#include "zor_lib_vulkan/vulkan_draw_support.h"
#include "zor_graphics/backend/dejavu_font_functions.h"

namespace zor_vulkan_text_test {

using namespace zor;
using zor_vulkan_test::captureStdout;
using zor_vulkan_test::contains;

class VulkanText : public zor_vulkan_test::VulkanDrawTest {
 protected:
  void SetUp() override {
    VulkanDrawTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    zor_graphics_test::useDejaVuFonts();
    m_device->setFontFunctions(zor_graphics_test::freeTypeFontFunctions());
    m_face = static_cast<VulkanFontFace*>(m_device->createDeviceFontFace(m_description));
    ASSERT_NE(m_face, nullptr);
  }
  void TearDown() override {
    if (m_face != nullptr) {
      m_face->release();
    }
    VulkanDrawTest::TearDown();
  }
  static HashMap<uint32_t, uint32_t> used(const char* p_text) {
    HashMap<uint32_t, uint32_t> result;
    for (const char* c = p_text; *c != '\0'; ++c) {
      result.pushBack(static_cast<uint32_t>(static_cast<unsigned char>(*c)), 1, nullptr);
    }
    return result;
  }
  TextExtents measure(const char* p_text, float p_maxWidth, const char** p_stop = nullptr) {
    TextExtents extents;
    const char* stop =
        m_device->calculateTextExtentsBitmapRendering(m_face, p_text, strlen(p_text), nullptr, p_maxWidth, extents);
    if (p_stop != nullptr) {
      *p_stop = stop;
    }
    return extents;
  }

  FontDescription m_description = FontDescription(String("DejaVu Sans"), 12, FALSE, FALSE, FALSE, FALSE);
  VulkanFontFace* m_face = nullptr;
};

TEST_F(VulkanText, EachGlyphWithPixelsGetsAnRGBATextureOfItsBitmapsSize) {
  ASSERT_TRUE(m_device->updateDeviceFontFaceUsedGlyphs(m_face, used("Hel o")));
  const DeviceGlyph* space = m_face->getGlyph(' ');
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->m_texture, nullptr);
  EXPECT_GT(space->m_advance.x, 0);
  const DeviceGlyph* previous = nullptr;
  for (uint32_t codePoint : {'H', 'e', 'l', 'o'}) {
    const DeviceGlyph* glyph = m_face->getGlyph(codePoint);
    ASSERT_NE(glyph, nullptr) << codePoint;
    VulkanImageTexture2D* texture = dynamic_cast<VulkanImageTexture2D*>(glyph->m_texture);
    ASSERT_NE(texture, nullptr) << codePoint;
    // A texture of its own: the whole of it is the bitmap.
    EXPECT_EQ(glyph->m_textureRect.x, 0);
    EXPECT_EQ(glyph->m_textureRect.y, 0);
    EXPECT_EQ(static_cast<float>(texture->getWidth()), glyph->m_textureRect.width);
    EXPECT_EQ(static_cast<float>(texture->getHeight()), glyph->m_textureRect.height);
    EXPECT_EQ(texture->getFormat(), PixelFormatEnum::LUMINANCE_8);
    EXPECT_NE(texture->getVkImageView(), static_cast<VkImageView>(VK_NULL_HANDLE));
    if (previous != nullptr) {
      EXPECT_NE(glyph->m_texture, previous->m_texture);
    }
    previous = glyph;
    // The coverage arrives as RGBA: some texel is lit, and a lit texel has its coverage in every
    // channel the conversion fills.
    Array<uint8_t> bytes;
    ASSERT_TRUE(texture->readStaging(bytes));
    bool lit = false;
    for (size_t i = 0; i + 3 < bytes.getSize(); i += 4) {
      if (bytes[i] > 0) {
        lit = true;
        EXPECT_EQ(bytes[i + 1], bytes[i]);
        EXPECT_EQ(bytes[i + 2], bytes[i]);
        break;
      }
    }
    EXPECT_TRUE(lit) << codePoint;
  }
  // Made once: a second update of the same glyphs keeps them.
  const DeviceGlyph* h = m_face->getGlyph('H');
  ASSERT_TRUE(m_device->updateDeviceFontFaceUsedGlyphs(m_face, used("H")));
  EXPECT_EQ(m_face->getGlyph('H'), h);
}

TEST_F(VulkanText, BitmapTextIsMeasuredAndHitTestedOverTheFacesGlyphs) {
  const char* text = "Hello";
  ASSERT_TRUE(m_device->updateDeviceFontFaceUsedGlyphs(m_face, used(text)));
  const char* stop = nullptr;
  const TextExtents whole = measure(text, 0, &stop);
  EXPECT_EQ(stop, text + strlen(text));
  float advances = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    advances += m_face->getGlyph(static_cast<uint32_t>(*c))->m_advance.x;
  }
  EXPECT_FLOAT_EQ(whole.m_xAdvance, advances);
  EXPECT_GT(whole.m_width, 20);
  EXPECT_GT(whole.m_height, 5);
  EXPECT_LT(whole.m_yBearing, 0);
  // A negative limit measures the whole text on this device; a positive one below the first
  // glyph stops at the start with no advance.
  EXPECT_FLOAT_EQ(measure(text, -1, &stop).m_xAdvance, advances);
  EXPECT_EQ(stop, text + strlen(text));
  EXPECT_FLOAT_EQ(measure(text, 1, &stop).m_xAdvance, 0);
  EXPECT_EQ(stop, text);
  // The right half of the "H" answers the offset of the "e".
  const float h = m_face->getGlyph('H')->m_advance.x;
  uint32_t offset = 99;
  EXPECT_TRUE(m_device->pointInTextToRender(m_face, Vector2<float>(0, 0), text, strlen(text), nullptr,
                                            Vector2<float>(h * 0.75f, 5), 20, offset));
  EXPECT_EQ(offset, 1u);
}

TEST_F(VulkanText, TheFontOperationsRefuseWhatTheyCannotUse) {
  TextExtents extents;
  const char* text = "abc";
  const std::string log = captureStdout([&] {
    EXPECT_EQ(m_device->calculateTextExtentsPathRendering(m_face, text, 3, nullptr, 0, extents), text);
    EXPECT_EQ(m_device->calculateTextExtentsBitmapRendering(nullptr, text, 3, nullptr, 0, extents), text);
    EXPECT_FALSE(m_device->deleteDeviceFontFace(nullptr));
    EXPECT_FALSE(m_device->updateDeviceFontFaceUsedGlyphs(nullptr, used(text)));
  });
  EXPECT_TRUE(contains(log, "Path rendering is not supported")) << log;
  EXPECT_TRUE(contains(log, "The argument fontFace is NULL. Unable to calculate text extents")) << log;
  EXPECT_TRUE(contains(log, "Device font face is NULL. Unable to delete")) << log;
  EXPECT_TRUE(contains(log, "Device font face is NULL. Unable to update")) << log;
  // Deletion empties the face, which stays a valid object for its holder.
  ASSERT_TRUE(m_device->updateDeviceFontFaceUsedGlyphs(m_face, used(text)));
  ASSERT_NE(m_face->getGlyph('a'), nullptr);
  EXPECT_TRUE(m_device->deleteDeviceFontFace(m_face));
  EXPECT_EQ(m_face->getGlyph('a'), nullptr);
  EXPECT_EQ(m_face->getSystemFace(), nullptr);
}

}  // namespace zor_vulkan_text_test
