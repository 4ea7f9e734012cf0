// The Vulkan device's font faces and text commands on lavapipe: DejaVu glyphs each in an image
// texture of their own holding the bitmap as RGBA pixels, bitmap text measured and hit tested
// through the faces, text commands with one descriptor set per glyph texture drawn into frames
// read back by the capture, and the refusals of the font and text operations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "lib_modules/zor_lib_vulkan/vulkan_command_buffer_2d.h"
#include "lib_modules/zor_lib_vulkan/vulkan_font_face.h"
#include "lib_modules/zor_lib_vulkan/vulkan_text_command.h"
#include "zor_common/records/text_page.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/records/font_description.h"
#include "zor_lib_vulkan/vulkan_draw_support.h"
#include "zor_graphics/backend/dejavu_font_functions.h"
#include "zor_graphics/backend/draw_text_test_scenes.h"

namespace zor_vulkan_text_test {

using namespace zor;
using zor_vulkan_test::captureStdout;
using zor_vulkan_test::contains;
using zor_vulkan_test::s_spy;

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
    if (m_image != nullptr) {
      m_image->release();
    }
    if (m_buffer != nullptr) {
      m_buffer->release();
    }
    if (m_face != nullptr) {
      m_face->release();
    }
    VulkanDrawTest::TearDown();
  }
  // A text command in a new buffer with the fill, caret and selection attributes given, prepared
  // with the code points of p_used (whose glyphs the face makes first).
  VulkanDraw2DTextCommand* record(const char* p_text, const char* p_used, zor::IDrawingAttribute* p_fill,
                                  zor::IDrawingAttribute* p_cursor = nullptr,
                                  zor::IDrawingAttribute* p_selection = nullptr) {
    EXPECT_TRUE(m_device->updateDeviceFontFaceUsedGlyphs(m_face, used(p_used)));
    if (m_buffer == nullptr) {
      m_buffer = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
    }
    EXPECT_NE(m_buffer, nullptr);
    DeviceDraw2DTextCommand* command =
        m_device->cmdDraw2DText(m_buffer, p_text, strlen(p_text), TextIndentationEnum::LEFT, &m_description, &m_page,
                                nullptr, nullptr, nullptr, p_fill, nullptr, p_cursor, p_selection);
    EXPECT_NE(command, nullptr);
    command->release();
    m_device->cmdDraw2DTextPrepareResources(m_buffer, command, m_face, used(p_used));
    return static_cast<VulkanDraw2DTextCommand*>(command);
  }
  void bitmapRun(DeviceDraw2DTextCommand* p_command, const Vector2<float>& p_at, const char* p_text) {
    m_device->cmdDraw2DTextBitmapRendering(m_buffer, p_command, p_at, Rect<float>(0, 0, 1000, 1000), p_text,
                                           strlen(p_text), nullptr, nullptr, FALSE, FALSE, nullptr, nullptr, FALSE,
                                           nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
  }
  // Ends the buffer, draws it in one frame over black and captures the frame.
  void drawFrame() {
    s_spy.m_draws.clear();
    s_spy.m_pushes.clear();
    m_device->endCommandBuffer2D(m_buffer);
    ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1.0f));
    m_device->execCommandBuffer2D(m_buffer);
    m_device->endFrameRendering(TRUE);
    m_image = m_device->captureFramebufferToImage(nullptr);
    ASSERT_NE(m_image, nullptr);
  }
  const uint8_t* pixel(int p_x, int p_y) const { return m_image->getData() + p_y * m_image->getPitch() + p_x * 4; }
  // The attribute bits of each push at offset 100, in order.
  static std::vector<uint32_t> attributeBits() {
    std::vector<uint32_t> bits;
    for (const zor_vulkan_test::PushConstants& push : s_spy.m_pushes) {
      if (push.m_offset == 100 && push.m_bytes.size() == 4) {
        uint32_t value = 0;
        std::memcpy(&value, push.m_bytes.data(), 4);
        bits.push_back(value);
      }
    }
    return bits;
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
  TextPage m_page;
  IDeviceCommandBuffer2D* m_buffer = nullptr;
  IImage* m_image = nullptr;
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

TEST_F(VulkanText, EachGlyphTextureHasOneDescriptorSetThatItsRepeatsShare) {
  prepare();
  VulkanDraw2DTextCommand* command = record("a a", "a .", colour(1, 1, 1));
  // One planned set per used glyph; the space has no texture, so no set and no list.
  ASSERT_EQ(command->m_descriptorSets.getSize(), 3u);
  EXPECT_NE(command->m_descriptorSets[0], static_cast<VkDescriptorSet>(VK_NULL_HANDLE));
  EXPECT_EQ(command->m_descriptorSets[1], static_cast<VkDescriptorSet>(VK_NULL_HANDLE));
  EXPECT_NE(command->m_descriptorSets[2], static_cast<VkDescriptorSet>(VK_NULL_HANDLE));
  EXPECT_EQ(command->m_glyphSets.getSize(), 2u);
  EXPECT_EQ(command->m_glyphQuads.getIndices().getSize(), 2u);
  EXPECT_EQ(command->findGlyphSet('a'), command->m_descriptorSets[0]);
  EXPECT_EQ(command->getFontFace(), m_face);
  bitmapRun(command, Vector2<float>(10, 30), "a a");
  ASSERT_EQ(command->m_glyphQuads.getSize(), 2u);
  const Array<uint32_t>* quads = command->m_glyphQuads.findIndices('a');
  ASSERT_NE(quads, nullptr);
  ASSERT_EQ(quads->getSize(), 2u);
  EXPECT_EQ((*quads)[0], 0u);
  EXPECT_EQ((*quads)[1], 1u);
  EXPECT_EQ(command->m_glyphQuads.findIndices(' '), nullptr);
  // A second line continues the numbering.
  bitmapRun(command, Vector2<float>(10, 60), "a");
  ASSERT_EQ(quads->getSize(), 3u);
  EXPECT_EQ((*quads)[2], 2u);
  drawFrame();
  // Text alone needs no pool of the buffer; the glyphs draw from their own geometry, all three
  // quads of the "a" from its one set, after the push of the glyph bits.
  EXPECT_EQ(static_cast<VulkanCommandBuffer2D*>(m_buffer)->m_descriptorPool,
            static_cast<VkDescriptorPool>(VK_NULL_HANDLE));
  ASSERT_NE(command->m_vertexBuffer, nullptr);
  EXPECT_EQ(command->m_vertexBuffer->getSize(), 3u * 112u);
  EXPECT_EQ(attributeBits(), (std::vector<uint32_t>{10, 14}));
  ASSERT_EQ(s_spy.m_draws.size(), 3u);
  for (uint32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(s_spy.m_draws[i].m_count, 6u);
    EXPECT_EQ(s_spy.m_draws[i].m_first, 6 * i);
  }
}

TEST_F(VulkanText, DejaVuTextIsDrawnInsideItsMeasuredExtents) {
  using namespace zor_draw_text_test;
  prepare();
  const char* text = kMeasuredText;
  VulkanDraw2DTextCommand* command = record(text, text, colour(1, 0, 0));
  const TextExtents extents = measure(text, 0);
  ASSERT_GT(extents.m_width, 20);
  ASSERT_GT(extents.m_height, 5);
  bitmapRun(command, kMeasuredPen, text);
  EXPECT_EQ(command->m_glyphQuads.getSize(), 5u);
  drawFrame();
  expectRedTextInsideItsExtents(extents, [&](int p_x, int p_y) { return pixel(p_x, p_y); });
}

TEST_F(VulkanText, CaretAndSelectionDrawWithTheirOwnSetsWhenThePageEnablesThem) {
  prepare();
  m_page.m_enableCursor = TRUE;
  m_page.m_enableSelection = TRUE;
  // Enabled without attributes: no sets planned, and what would need them is not kept.
  VulkanDraw2DTextCommand* bare = record("H", "H", colour(1, 1, 1));
  EXPECT_EQ(bare->m_descriptorSets.getSize(), 1u);
  m_device->cmdDraw2DTextInsertCursor(m_buffer, bare, Vector2<float>(5, 5), Rect<float>(0, 0, 100, 100), TRUE, 0, 10);
  m_device->cmdDraw2DTextInsertSelectionRect(m_buffer, bare, Rect<float>(0, 0, 10, 10));
  EXPECT_FALSE(bare->m_caret.m_present);
  EXPECT_EQ(bare->m_caretQuadOffset, -2);
  EXPECT_TRUE(bare->m_selections.isEmpty());
  // With them: one set each, a caret 1 wide at x - 1 drawn green, a selection drawn blue.
  VulkanDraw2DTextCommand* command = record("H", "H", colour(1, 1, 1), colour(0, 1, 0), colour(0, 0, 1));
  ASSERT_EQ(command->m_descriptorSets.getSize(), 3u);
  EXPECT_NE(command->m_caretSet, static_cast<VkDescriptorSet>(VK_NULL_HANDLE));
  EXPECT_NE(command->m_selectionSet, static_cast<VkDescriptorSet>(VK_NULL_HANDLE));
  m_device->cmdDraw2DTextInsertSelectionRect(m_buffer, command, Rect<float>(100, 10, 20, 9));
  m_device->cmdDraw2DTextInsertCursor(m_buffer, command, Vector2<float>(61, 10), Rect<float>(0, 0, 200, 200), TRUE,
                                      10, 10);
  ASSERT_TRUE(command->m_caret.m_present);
  EXPECT_EQ(command->m_caretQuadOffset, 0);
  ASSERT_EQ(command->m_selectionIndices.getSize(), 1u);
  drawFrame();
  EXPECT_EQ(command->m_caretQuadIndex, 0u);
  const uint8_t* caret = pixel(60, 15);
  EXPECT_TRUE(caret[0] < 3 && caret[1] > 252 && caret[2] < 3) << int(caret[0]) << " " << int(caret[1]);
  EXPECT_EQ(pixel(62, 15)[1], 0);
  const uint8_t* selection = pixel(110, 15);
  EXPECT_TRUE(selection[0] < 3 && selection[1] < 3 && selection[2] > 252) << int(selection[2]);
  // Selection and caret push the text bits; the caret comes last.
  const std::vector<uint32_t> bits = attributeBits();
  ASSERT_FALSE(bits.empty());
  EXPECT_EQ(bits.back(), 10u);
}

TEST_F(VulkanText, TheTextOperationsRefuseWhatTheyCannotUse) {
  prepare();
  zor_vulkan_test::Attribute* white = colour(1, 1, 1);
  m_buffer = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
  DeviceDraw2DTextCommand* command =
      m_device->cmdDraw2DText(m_buffer, "a", 1, TextIndentationEnum::LEFT, &m_description, nullptr, nullptr, nullptr,
                              nullptr, white, nullptr, nullptr, nullptr);
  ASSERT_NE(command, nullptr);
  command->release();
  VulkanDraw2DTextCommand* text = static_cast<VulkanDraw2DTextCommand*>(command);
  DeviceDraw2DTextCommand* foreign = new DeviceDraw2DTextCommand();
  const std::string log = captureStdout([&] {
    EXPECT_EQ(m_device->cmdDraw2DText(nullptr, "a", 1, TextIndentationEnum::LEFT, &m_description, nullptr, nullptr,
                                      nullptr, nullptr, white, nullptr, nullptr, nullptr),
              nullptr);
    m_device->cmdDraw2DTextPrepareResources(m_buffer, command, nullptr, used("a"));
    m_device->cmdDraw2DTextPrepareResources(m_buffer, nullptr, m_face, used("a"));
    m_device->cmdDraw2DTextPrepareResources(m_buffer, foreign, m_face, used("a"));
    bitmapRun(command, Vector2<float>(0, 10), "a");
  });
  foreign->release();
  EXPECT_TRUE(contains(log, "The argument commandBuffer is NULL")) << log;
  EXPECT_TRUE(contains(log, "The argument fontFace is NULL. Unable to prepare resources")) << log;
  EXPECT_TRUE(contains(log, "The argument command is NULL")) << log;
  EXPECT_TRUE(contains(log, "is not a Vulkan draw 2d text command")) << log;
  EXPECT_TRUE(contains(log, "Vulkan text command has NULL font face")) << log;
  EXPECT_EQ(text->getFontFace(), nullptr);
  EXPECT_EQ(text->m_descriptorPool, static_cast<VkDescriptorPool>(VK_NULL_HANDLE));
  EXPECT_EQ(text->m_glyphQuads.getSize(), 0u);
  // Inside a frame nothing is recorded or prepared.
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1.0f));
  EXPECT_TRUE(contains(captureStdout([&] {
                         m_device->cmdDraw2DTextPrepareResources(m_buffer, command, m_face, used("a"));
                       }),
                       "This operation cannot be performed during the rendering"));
  m_device->endFrameRendering(FALSE);
  EXPECT_EQ(text->getFontFace(), nullptr);
}

}  // namespace zor_vulkan_text_test
