// 2D command buffers of the Vulkan device on lavapipe: pixels of clipped and blended rectangles
// read back by the capture, and, through the dispatch-table spy, the stencil references, index
// ranges and push constants the build records into the secondary command buffer.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "lib_modules/zor_lib_vulkan/vulkan_command_buffer_2d.h"
#include "lib_modules/zor_lib_vulkan/vulkan_path_buffer.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/graphics/device/i_device_command_buffer_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/device/i_device_path_buffer.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/shape2d/circle.h"
#include "zor_common/shape2d/rectangle.h"
#include "zor_common/system/i_window.h"
#include "zor_common/system/system_enums.h"
#include "zor_lib_vulkan/vulkan_draw_support.h"

namespace zor_vulkan_2d_test {

using namespace zor;
using zor_vulkan_test::Attribute;
using zor_vulkan_test::captureStdout;
using zor_vulkan_test::contains;
using zor_vulkan_test::s_spy;

using zor_vulkan_test::Pixel;

// A test opens m_buffer with begin(), records with clip() and rect(), and lets drawFrame() end,
// execute and capture it. The checks then read pixels from m_image and recorded calls from s_spy.
// The fixture owns the buffer and the image and releases them in TearDown, so a test that releases
// m_buffer itself must also set it to null, or it would be released twice.
class Vulkan2D : public zor_vulkan_test::VulkanDrawTest {
 protected:
  void SetUp() override {
    VulkanDrawTest::SetUp();
    // A skip or a fatal failure in the base just returns from the base's SetUp, so it has to be
    // checked here before the device is used.
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    prepare();
    m_width = static_cast<float>(m_device->getSurfaceWidth());
    m_height = static_cast<float>(m_device->getSurfaceHeight());
  }
  // Both objects were made through the device, so they go before the base tears it down. Either
  // may still be null when the set-up was skipped or the test captured nothing.
  void TearDown() override {
    if (m_image != nullptr) {
      m_image->release();
    }
    if (m_buffer != nullptr) {
      m_buffer->release();
    }
    VulkanDrawTest::TearDown();
  }
  // Passes the previous buffer, or null the first time, and keeps whatever comes back. EXPECT_NE
  // is used because ASSERT_NE needs a function that returns void.
  IDeviceCommandBuffer2D* begin() {
    m_buffer = m_device->beginCommandBuffer2D(m_buffer, Draw2DEnvironment());
    EXPECT_NE(m_buffer, nullptr);
    return m_buffer;
  }
  // A clip raises the stencil level inside its rectangle, and a restore with the same rectangle
  // lowers it again. Shapes recorded in between are drawn at the raised level.
  void clip(float p_x, float p_y, float p_width, float p_height, bool_t p_restore = FALSE) {
    const Rect<float> rect(p_x, p_y, p_width, p_height);
    if (p_restore) {
      m_device->cmdDraw2DRestoreClipRect(m_buffer, rect, Matrix3x3<float>());
    } else {
      m_device->cmdDraw2DSetClipRect(m_buffer, rect, Matrix3x3<float>());
    }
  }
  // The last argument, the outline attribute, stays null, so this records a fill alone.
  void rect(const Rect<float>& p_rect, IDrawingAttribute* p_fill, const Matrix3x3<float>* p_transform = nullptr) {
    m_device->cmdDraw2DRect(m_buffer, Rect<float>(0, 0, 0, 0), p_rect, p_transform, nullptr, p_fill, nullptr);
  }
  void fullRect(IDrawingAttribute* p_fill) { rect(Rect<float>(0, 0, m_width, m_height), p_fill); }
  // Ends the buffer, draws it in one frame over black and captures the frame.
  void drawFrame() {
    // Cleared before the buffer is ended, so that the records belong to this frame alone. The
    // spy's bind counters are not reset here: a test that counts binds sets them to 0 itself.
    s_spy.m_draws.clear();
    s_spy.m_pushes.clear();
    m_device->endCommandBuffer2D(m_buffer);
    // When this fails it leaves drawFrame alone, and the test that called it goes on to its own
    // checks.
    ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1.0f));
    m_device->execCommandBuffer2D(m_buffer);
    m_device->endFrameRendering(TRUE);
    captureFrame(m_image);
  }
  Pixel at(uint32_t p_x, uint32_t p_y) const { return zor_vulkan_test::pixelAt(m_image, p_x, p_y); }
  void expectRGB(uint32_t p_x, uint32_t p_y, int p_r, int p_g, int p_b) const {
    zor_vulkan_test::expectPixelRGB(m_image, p_x, p_y, p_r, p_g, p_b);
  }
  // The attribute bits of each push at offset 100, in order.
  std::vector<uint32_t> attributeBits() const {
    std::vector<uint32_t> bits;
    for (const zor_vulkan_test::PushConstants& push : s_spy.m_pushes) {
      // Both offset and size must match, so a wider push that merely begins at 100 is not taken
      // for attribute bits.
      if (push.m_offset == 100 && push.m_bytes.size() == 4) {
        uint32_t value = 0;
        std::memcpy(&value, push.m_bytes.data(), 4);
        bits.push_back(value);
      }
    }
    return bits;
  }

  IDeviceCommandBuffer2D* m_buffer = nullptr;
  IImage* m_image = nullptr;
  float m_width = 0;
  float m_height = 0;
};

TEST_F(Vulkan2D, AClipKeepsAFullRectangleInsideItAndItsShapesAreNumberedInOrder) {
  Attribute* red = colour(1, 0, 0);
  begin();
  // Covers the pixels 10 to 59 both ways, so the samples at 11 and 58 lie one pixel inside its
  // corners.
  clip(10, 10, 50, 50);
  fullRect(red);
  fullRect(red);
  clip(10, 10, 50, 50, TRUE);
  drawFrame();
  expectRGB(30, 30, 255, 0, 0);
  expectRGB(11, 11, 255, 0, 0);
  expectRGB(58, 58, 255, 0, 0);
  for (const auto& outside : {std::pair<uint32_t, uint32_t>{5, 5}, {70, 30}, {30, 70}, {200, 200}}) {
    expectRGB(outside.first, outside.second, 0, 0, 0);
  }
  ASSERT_EQ(s_spy.m_draws.size(), 4u);
  // The clip itself is drawn at level 0, the two rectangles at level 1, and the restore still at
  // level 1, the level it is about to lower.
  const uint32_t references[4] = {0, 1, 1, 1};
  for (uint32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(s_spy.m_draws[i].m_count, 6u);
    // Six indices make the two triangles of a rectangle, so shape i starts at 6 x i: 0, 6, 12 and
    // 18.
    EXPECT_EQ(s_spy.m_draws[i].m_first, 6 * i);
    EXPECT_EQ(s_spy.m_draws[i].m_stencilReference, references[i]) << i;
  }
}

// The recorded draws bind a set, a pipeline, the buffers and the stencil reference only where they
// change, and each draw still runs with its own material's pipeline and its clip's level.
TEST_F(Vulkan2D, DrawsBindOnlyWhatChangesAndEachKeepsItsMaterialAndLevel) {
  Attribute* red = colour(1, 0, 0);
  Attribute* blue = colour(0, 0, 1);
  begin();
  rect(Rect<float>(0, 0, 20, 20), red);
  rect(Rect<float>(20, 0, 20, 20), red);
  // The clip spans the rows 20 to 39. The next two rectangles lie inside it and the last red one
  // above it, so that one is visible only if the restore has worked.
  clip(0, 20, 100, 20);
  rect(Rect<float>(0, 20, 20, 20), blue);
  rect(Rect<float>(20, 20, 20, 20), red);
  clip(0, 20, 100, 20, TRUE);
  rect(Rect<float>(40, 0, 20, 20), red);
  // Reset after the recording and right before the build, since drawFrame leaves these two
  // counters alone.
  s_spy.m_pipelineBinds = 0;
  s_spy.m_setBinds = 0;
  drawFrame();
  const VkPipeline redFill = zor_getVulkanMaterial(red)->m_fillPipeline;
  const VkPipeline blueFill = zor_getVulkanMaterial(blue)->m_fillPipeline;
  ASSERT_EQ(s_spy.m_draws.size(), 7u);
  const struct {
    VkPipeline m_pipeline;
    // A null handle marks the draws of the clip and the restore, whose pipeline merely has to
    // differ from both fills.
    uint32_t m_reference;
  } expected[7] = {{redFill, 0}, {redFill, 0}, {VK_NULL_HANDLE, 0}, {blueFill, 1},
                   {redFill, 1}, {VK_NULL_HANDLE, 1}, {redFill, 0}};
  for (size_t i = 0; i < 7; ++i) {
    if (expected[i].m_pipeline != VK_NULL_HANDLE) {
      EXPECT_EQ(s_spy.m_draws[i].m_pipeline, expected[i].m_pipeline) << i;
    } else {
      EXPECT_NE(s_spy.m_draws[i].m_pipeline, redFill) << i;
      EXPECT_NE(s_spy.m_draws[i].m_pipeline, blueFill) << i;
    }
    EXPECT_EQ(s_spy.m_draws[i].m_stencilReference, expected[i].m_reference) << i;
  }
  // Red, the clip's, blue, red, the restore's, red: the two first red draws share one bind.
  EXPECT_EQ(s_spy.m_pipelineBinds, 6u);
  // The same for the sets: the last red rectangle takes the set of the red one before the restore.
  EXPECT_EQ(s_spy.m_setBinds, 6u);
  expectRGB(10, 10, 255, 0, 0);
  expectRGB(50, 10, 255, 0, 0);
  expectRGB(10, 30, 0, 0, 255);
  expectRGB(30, 30, 255, 0, 0);
}

TEST_F(Vulkan2D, NestedClipsDrawAtLevelTwoAndARestoreAtLevelZeroDrawsNothing) {
  Attribute* green = colour(0, 1, 0);
  begin();
  // No clip is open yet, so this restore takes a rectangle number but issues no draw.
  clip(0, 0, 100, 100, TRUE);
  clip(10, 10, 100, 100);
  clip(50, 50, 100, 100);
  fullRect(green);
  drawFrame();
  ASSERT_EQ(s_spy.m_draws.size(), 3u);
  // The restore's shape is rectangle 0: the clips are 1 and 2, the rectangle 3.
  EXPECT_EQ(s_spy.m_draws[0].m_first, 6u);
  EXPECT_EQ(s_spy.m_draws[1].m_stencilReference, 1u);
  // Six indices per rectangle: clip 1 starts at 6, clip 2 at 12 and rectangle 3 at 18.
  EXPECT_EQ(s_spy.m_draws[2].m_first, 18u);
  EXPECT_EQ(s_spy.m_draws[2].m_stencilReference, 2u);
  // The clips cover 10 to 109 and 50 to 149, and green may appear only where they overlap, from 50
  // to 109. (80, 80) is in both, (30, 30) in the first alone, (130, 130) in the second alone and
  // (5, 5) in neither.
  expectRGB(80, 80, 0, 255, 0);
  expectRGB(30, 30, 0, 0, 0);
  expectRGB(5, 5, 0, 0, 0);
  expectRGB(130, 130, 0, 0, 0);
}

TEST_F(Vulkan2D, DrawsPushTheirAttributeBitsAndTheirOwnTransform) {
  Attribute* blue = colour(0, 0, 1);
  Matrix3x3<float> shift;
  shift.translate(Vector2<float>(100, 0));
  begin();
  clip(0, 0, 50, 50);
  rect(Rect<float>(0, 0, 20, 20), blue);
  rect(Rect<float>(0, 0, 20, 20), blue, &shift);
  // Filled and outlined: the same four vertices, as triangles and as edges.
  m_device->cmdDraw2DRect(m_buffer, Rect<float>(0, 0, 0, 0), Rect<float>(25, 25, 10, 10), nullptr, nullptr, blue,
                          blue);
  drawFrame();
  const std::vector<uint32_t> bits = attributeBits();
  ASSERT_EQ(bits.size(), 4u);
  // In order: the clip, the plain rectangle, the shifted one and the filled and outlined one. Bit
  // 0 is set for the two that push a transform, which is the whole difference between 26 and 27.
  // There are five draws but four pushes, because the outline uses the bits its fill has pushed.
  EXPECT_EQ(bits[0], 1u);
  EXPECT_EQ(bits[1], 26u);
  EXPECT_EQ(bits[2], 27u);
  EXPECT_EQ(bits[3], 26u);
  ASSERT_EQ(s_spy.m_draws.size(), 5u);
  // Rectangle 3 starts at 6 x 3 = 18 with six triangle indices. Its outline follows at 24 with
  // eight, two for each of the four edges.
  EXPECT_EQ(s_spy.m_draws[3].m_count, 6u);
  EXPECT_EQ(s_spy.m_draws[3].m_first, 18u);
  EXPECT_EQ(s_spy.m_draws[4].m_count, 8u);
  EXPECT_EQ(s_spy.m_draws[4].m_first, 24u);
  size_t transforms = 0;
  for (const zor_vulkan_test::PushConstants& push : s_spy.m_pushes) {
    if (push.m_offset == 0) {
      // 64 bytes are sixteen floats, so the 3 x 3 matrix travels as a 4 x 4 one.
      EXPECT_EQ(push.m_bytes.size(), 64u);
      ++transforms;
    }
  }
  // The clip's transform and the shifted rectangle's.
  EXPECT_EQ(transforms, 2u);
  expectRGB(10, 10, 0, 0, 255);
  // Shifted by 100 and outside the clip: not drawn.
  expectRGB(110, 10, 0, 0, 0);
}

// A window being resized: the device renders into an image of its own and hands each frame, with
// its alpha, to drawImage.
class ResizingWindow : public zor_core_test::RecordingFake<IWindow> {
 public:
  // Keeps a plain pointer and takes no reference, so the real window has to outlive this one. The
  // system handles come from that window, while the size and the scalings are fixed here, which
  // makes one logical unit one pixel.
  explicit ResizingWindow(IWindow* p_real) : m_real(p_real) {}
  const Rect<double>& getSurfaceRect() const override { return m_rect; }
  double getLogicalToPixelScaling() const override { return 1.0; }
  double getPixelToOversizedScaling() const override { return 1.0; }
  bool_t isResizing() const override { return TRUE; }
  uintptr_t getOSWindow() override { return m_real->getOSWindow(); }
  uintptr_t getOSDisplay() override { return m_real->getOSDisplay(); }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return m_real->getSystemDisplayType(); }
  void setSwapChained(bool_t) override {}
  // Copies what the tests compare after the frame has ended: the format, the pixel at (20, 20) and
  // the rows. The image must therefore be at least 21 pixels wide and high. The pitch can exceed
  // width x 4, so rows are copied one by one without padding.
  bool_t drawImage(const IImage* p_image) override {
    m_format = p_image->getFormat();
    std::memcpy(m_pixel, p_image->getData() + 20 * p_image->getPitch() + 20 * 4, 4);
    m_rows.assign(p_image->getHeight(), std::vector<uint8_t>());
    for (uint32_t y = 0; y < p_image->getHeight(); ++y) {
      const uint8_t* row = p_image->getData() + y * p_image->getPitch();
      m_rows[y].assign(row, row + p_image->getWidth() * 4);
    }
    return TRUE;
  }

  IWindow* m_real;
  // A test that needs another size changes this before it creates the drawable.
  Rect<double> m_rect = Rect<double>(0, 0, 64, 48);
  PixelFormatEnum m_format = PixelFormatEnum::NONE;
  uint8_t m_pixel[4] = {};
  std::vector<std::vector<uint8_t>> m_rows;
};

TEST_F(Vulkan2D, AHalfTransparentRectangleLeavesTheFrameThreeQuartersOpaque) {
  ResizingWindow* resizing = new ResizingWindow(m_window);
  IDeviceDrawable* drawable = m_device->createWindowDrawable(resizing);
  ASSERT_NE(drawable, nullptr);
  ASSERT_TRUE(m_device->setDrawableForRendering(drawable));
  // The device now has another drawable, so it is prepared again, and the viewport and scissor are
  // set to the new size.
  ASSERT_TRUE(m_device->prepareForRendering());
  m_device->setViewport(Rect<int>(0, 0, 64, 48));
  m_device->setScissor(Rect<int>(0, 0, 64, 48));
  Attribute* white = colour(1, 1, 1, 0.5f);
  begin();
  rect(Rect<float>(0, 0, 64, 48), white);
  // drawFrame() is not used because it would capture the frame, whereas here the pixels arrive
  // through drawImage.
  m_device->endCommandBuffer2D(m_buffer);
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1.0f));
  m_device->execCommandBuffer2D(m_buffer);
  m_device->endFrameRendering(TRUE);
  EXPECT_EQ(resizing->m_format, PixelFormatEnum::BGRA_32);
  // In BGRA order byte 0 is blue: half of white over black gives 0.5 x 255 = 127.5. Byte 3 is
  // alpha, where 0.75 x 255 = 191.25.
  EXPECT_NEAR(resizing->m_pixel[0], 128, 2);
  // 0.5 x 0.5 + 1 x (1 - 0.5) of the cleared alpha 1; subtracting would leave 0.
  EXPECT_NEAR(resizing->m_pixel[3], 191, 1);
  // The order matters: the buffer is released and set to null so that TearDown skips it, the
  // original drawable becomes current before this one is released, and the window goes last
  // because the drawable was created on it.
  m_buffer->release();
  m_buffer = nullptr;
  ASSERT_TRUE(m_device->setDrawableForRendering(m_drawable));
  drawable->release();
  resizing->release();
}

TEST_F(Vulkan2D, ALineIsAStraightSegmentOfTheLinePipeline) {
  Attribute* red = colour(1, 0, 0);
  begin();
  // y = 20.5 runs through the centres of pixel row 20, so the line falls on one row and not on the
  // border between two.
  m_device->cmdDraw2DLine(m_buffer, Rect<float>(0, 0, 0, 0), Vector2<float>(10, 20.5f), Vector2<float>(100, 20.5f), 0.5,
                          FALSE, nullptr, nullptr, red);
  drawFrame();
  ASSERT_EQ(s_spy.m_draws.size(), 1u);
  // Two indices: a segment with two ends, with no triangles to give it width.
  EXPECT_EQ(s_spy.m_draws[0].m_count, 2u);
  EXPECT_EQ(attributeBits(), std::vector<uint32_t>{26u});
  // Only a lower bound, because the exact coverage of the line is not what is tested. Row 25 and
  // column 120, past the end at 100, must stay black.
  EXPECT_GT(at(50, 20).r, 100);
  expectRGB(50, 25, 0, 0, 0);
  expectRGB(120, 20, 0, 0, 0);
}

TEST_F(Vulkan2D, RecordingInsideAFrameIsRefusedAndAnUnendedBufferDrawsNothing) {
  Attribute* red = colour(1, 0, 0);
  begin();
  fullRect(red);
  // The frame begins while the buffer is still open, which is the state both checks below depend
  // on.
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1.0f));
  const std::string log = captureStdout([&] { fullRect(red); });
  EXPECT_TRUE(contains(log, "This operation cannot be performed during the rendering")) << log;
  // Begun, never ended: nothing to execute.
  m_device->execCommandBuffer2D(m_buffer);
  m_device->endFrameRendering(TRUE);
  // Captured directly because drawFrame() would have ended the buffer. m_image is still null here,
  // so no earlier image is lost.
  m_image = m_device->captureFramebufferToImage(nullptr);
  ASSERT_NE(m_image, nullptr);
  expectRGB(40, 40, 0, 0, 0);
  // Just the rectangle recorded before the frame: the refused one has left no command behind.
  EXPECT_EQ(m_buffer->getDrawCommands().getSize(), 1u);
}

// How each remote frame reaches the screen: a BGRA_32 frame uploaded by changed rectangles into a
// device texture and drawn as one NEAREST textured rectangle of its own size.
TEST_F(Vulkan2D, AFrameUploadedByChangedRectanglesIsDrawnPixelForPixel) {
  const uint32_t width = 1920;
  const uint32_t height = 1080;
  ResizingWindow* resizing = new ResizingWindow(m_window);
  resizing->m_rect = Rect<double>(0, 0, width, height);
  IDeviceDrawable* drawable = m_device->createWindowDrawable(resizing);
  ASSERT_NE(drawable, nullptr);
  ASSERT_TRUE(m_device->setDrawableForRendering(drawable));
  ASSERT_TRUE(m_device->prepareForRendering());
  m_device->setViewport(Rect<int>(0, 0, width, height));
  m_device->setScissor(Rect<int>(0, 0, width, height));
  // Kept until the end of the test as the reference for the comparison.
  std::vector<uint8_t> source(width * height * 4);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      uint8_t* p = source.data() + (y * width + x) * 4;
      // The channels follow different patterns, so a shifted row, a shifted column or swapped
      // channels would show. The cast keeps the low eight bits: x = 40, y = 1 gives 281, stored as
      // 25. One pixel to the right changes this byte by 7, and one row down changes the next byte
      // by 3.
      p[0] = static_cast<uint8_t>(x * 7 + y);
      p[1] = static_cast<uint8_t>(y * 3);
      p[2] = static_cast<uint8_t>(x ^ y);
      p[3] = 255;
    }
  }
  IImage* image = zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID, String(""));
  image->bindFixedSizeData(source.data(), width, height, width * 4, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB,
                           PixelFormatEnum::NONE, 0);
  VulkanImageTexture2D* frame = texture(width, height);
  Array<Rect<int>> changed;
  // Four bands of 270 rows start at 0, 270, 540 and 810 and together cover the 1080 rows without a
  // gap or an overlap.
  for (int band = 0; band < 4; ++band) {
    changed.pushBack(Rect<int>(0, band * 270, static_cast<int>(width), 270));
  }
  ASSERT_TRUE(m_device->updateDeviceTexture2DSubImage(frame, Rect<int>(0, 0, width, height), &changed, 0, 0, image));
  // The pixels are in the device texture by now, and the drawing below uses that texture alone.
  image->release();
  // Holds no picture itself. It is the key that joins two sides: the material node refers to it,
  // and the resource map below leads from it to the device texture with the pixels.
  IImageTexture2D* resource = hold(zor_createObject<IImageTexture2D>());
  IImageTexture2DMaterialNode* node = zor_createObject<IImageTexture2DMaterialNode>();
  node->getMutableTexture().staticValue.refObject(resource, resource->getGUID());
  // Filtering that blended neighbouring texels could change the bytes, and the comparison below is
  // exact.
  node->getMutableFiltering().staticValue = 0;
  IMaterial* material = hold(zor_createObject<IMaterial>());
  ASSERT_TRUE(material->getMutableNodes(FALSE)->pushBack(node->getGUID(), node, nullptr));
  IBaseColorMaterialStage* stage = material->getMutableBaseColorStage(FALSE);
  // The stage names its input by the node's GUID, so this must be the GUID under which the node
  // was added above.
  stage->setInput(ObjectInputGUIDReference(nullptr, node->getGUID(), 0));
  stage->setEnabled(TRUE);
  // Called once the node and the input that refers to it are both in place.
  material->relocateMaterialNodes();
  node->release();
  IHashMapOfObjects<IObject*>* resources = hold(zor_createObject<IHashMapOfObjects<IObject*>>());
  // Without this entry the device material could not get from the abstract texture to the uploaded
  // one.
  ASSERT_TRUE(resources->pushBack(resource, frame, nullptr));
  Attribute* picture = hold(new Attribute(m_device->createDeviceMaterial(material, resources)));
  ASSERT_NE(picture->m_deviceMaterial, nullptr);
  begin();
  const Rect<float> whole(0, 0, static_cast<float>(width), static_cast<float>(height));
  // Both rectangles have the size of the frame, so one texel falls on one pixel.
  m_device->cmdDraw2DRect(m_buffer, whole, whole, nullptr, nullptr, picture, nullptr);
  m_device->endCommandBuffer2D(m_buffer);
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1.0f));
  m_device->execCommandBuffer2D(m_buffer);
  m_device->endFrameRendering(TRUE);
  // Must stop the test on failure, because the loops below index m_rows by row.
  ASSERT_EQ(resizing->m_rows.size(), height);
  // Mismatches are counted instead of checked one by one, as a bad frame could otherwise report up
  // to 2,073,600 failures. Alpha is left out of the comparison.
  size_t wrong = 0;
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      const uint8_t* expected = source.data() + (y * width + x) * 4;
      const uint8_t* drawn = resizing->m_rows[y].data() + x * 4;
      if (expected[0] != drawn[0] || expected[1] != drawn[1] || expected[2] != drawn[2]) {
        ++wrong;
      }
    }
  }
  EXPECT_EQ(wrong, 0u);
  m_buffer->release();
  m_buffer = nullptr;
  ASSERT_TRUE(m_device->setDrawableForRendering(m_drawable));
  drawable->release();
  resizing->release();
}

// What the device stages for its buffers, in order: each staging memory's bytes as it is unmapped.
struct StagedUploads {
  // The device's own functions, which the hooks call through. They must stay set for as long as
  // the hooks are installed, so a test may clear m_uploads but not reset the whole struct.
  PFN_vkMapMemory m_map = nullptr;
  PFN_vkUnmapMemory m_unmap = nullptr;
  // The latest mapping, or null when there is none to record. One slot means that a second map
  // before the unmap replaces the first.
  void* m_mapping = nullptr;
  VkDeviceSize m_size = 0;
  std::vector<std::vector<uint8_t>> m_uploads;
};
// Global because the hooks are plain function pointers with a signature fixed by Vulkan and have
// nowhere to carry a context.
StagedUploads s_staged;

VkResult VKAPI_PTR stagingMap(VkDevice p_device, VkDeviceMemory p_memory, VkDeviceSize p_offset, VkDeviceSize p_size,
                              VkMemoryMapFlags p_flags, void** p_data) {
  const VkResult result = s_staged.m_map(p_device, p_memory, p_offset, p_size, p_flags, p_data);
  // VK_WHOLE_SIZE is a marker and not a byte count, so such a mapping cannot be copied by its size
  // and is not recorded. A failed map is not recorded either.
  s_staged.m_mapping = result == VK_SUCCESS && p_size != VK_WHOLE_SIZE ? *p_data : nullptr;
  s_staged.m_size = p_size;
  return result;
}

void VKAPI_PTR stagingUnmap(VkDevice p_device, VkDeviceMemory p_memory) {
  // The copy is made before the real unmap, after which the address is no longer valid. The
  // pointer is then set to null, so that unmapping memory that was not recorded adds nothing.
  if (s_staged.m_mapping != nullptr) {
    const uint8_t* bytes = static_cast<const uint8_t*>(s_staged.m_mapping);
    s_staged.m_uploads.emplace_back(bytes, bytes + s_staged.m_size);
    s_staged.m_mapping = nullptr;
  }
  s_staged.m_unmap(p_device, p_memory);
}

// The offset may have any alignment, hence memcpy. The length is not checked: four bytes from
// p_offset on must exist.
float floatAt(const std::vector<uint8_t>& p_bytes, size_t p_offset) {
  float value = 0;
  std::memcpy(&value, p_bytes.data() + p_offset, 4);
  return value;
}

class Vulkan2DPaths : public Vulkan2D {
 protected:
  void SetUp() override {
    Vulkan2D::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    // Drops what an earlier test recorded, and has to come before the pointers are saved, since it
    // would wipe them.
    s_staged = StagedUploads();
    VulkanDispatchTable& vk = m_device->getDispatchTable();
    // Each original is saved before its entry is replaced, otherwise the hook would end up calling
    // itself.
    s_staged.m_map = vk.vkMapMemory;
    vk.vkMapMemory = &stagingMap;
    s_staged.m_unmap = vk.vkUnmapMemory;
    vk.vkUnmapMemory = &stagingUnmap;
  }
  // The list is empty when the set-up was skipped, so this needs no check. The shapes go before
  // the base tears down the device.
  void TearDown() override {
    for (RefCountedData* shape : m_shapes) {
      shape->release();
    }
    Vulkan2D::TearDown();
  }
  // Takes over the reference of a newly created shape and keeps it until TearDown. p_rect gives
  // the path's bounds, and the caller must make it fit the shape.
  IDevicePathBuffer* path(Shape2D<float>* p_shape, const Rect<float>& p_rect) {
    m_shapes.push_back(p_shape);
    IDevicePathBuffer* created = m_device->createDevicePathBufferFromShape2D(p_shape, p_rect);
    EXPECT_NE(created, nullptr);
    return hold(created);
  }
  IDevicePathBuffer* square(float p_side) {
    return path(new Rectangle<float>(ExtVector2<float>(Vector2<float>(0, 0), 0, 0), p_side, p_side),
                Rect<float>(0, 0, p_side, p_side));
  }
  // The pushes of p_size bytes at p_offset, in order.
  std::vector<std::vector<uint8_t>> pushesAt(uint32_t p_offset, size_t p_size) const {
    std::vector<std::vector<uint8_t>> found;
    for (const zor_vulkan_test::PushConstants& push : s_spy.m_pushes) {
      if (push.m_offset == p_offset && push.m_bytes.size() == p_size) {
        found.push_back(push.m_bytes);
      }
    }
    return found;
  }

  std::vector<RefCountedData*> m_shapes;
};

// Fill and stroke share one rectangle, the path's bounds grown for the stroke: 10 x the stroke
// radius for mitred joins, the radius alone for the others.
TEST_F(Vulkan2DPaths, FillAndStrokePushTheirBitsAndTheStrokeGrowsTheRectangle) {
  // The radius is half the thickness for 3.0 and 2.0, while 0.5 is expected to stay at 0.5 and not
  // fall to 0.25. With join 0 the reach is 10 x 1.5 = 15, and with the others it equals the
  // radius. The last row has a transform, which sets bit 0 and turns 90 into 91.
  const struct {
    float m_thickness;
    int32_t m_join;
    bool m_transform;
    float m_radius;
    float m_reach;
    uint32_t m_fillBits;
  } rows[] = {{3.0f, 0, false, 1.5f, 15.0f, 90u}, {0.5f, 1, false, 0.5f, 0.5f, 90u}, {2.0f, 2, true, 1.0f, 1.0f, 91u}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_thickness);
    Attribute* blue = colour(0, 0, 1);
    Attribute* red = colour(1, 0, 0);
    red->m_thickness = row.m_thickness;
    red->m_lineJoin = row.m_join;
    IDevicePathBuffer* side40 = square(40);
    Matrix3x3<float> shift;
    shift.translate(Vector2<float>(30, 30));
    // Gives begin() a null pointer, so each row starts without the buffer of the one before.
    if (m_buffer != nullptr) {
      m_buffer->release();
      m_buffer = nullptr;
    }
    begin();
    m_device->cmdDraw2DPathBuffer(m_buffer, side40, row.m_transform ? &shift : nullptr, nullptr, blue, red);
    // Creating the path buffer may have staged memory as well. Clearing here makes the first
    // upload one that belongs to this frame.
    s_staged.m_uploads.clear();
    drawFrame();
    // The rectangle's four vertices are the first upload: (x, y) at 0, (x + w, y + h) at 84.
    ASSERT_FALSE(s_staged.m_uploads.empty());
    const std::vector<uint8_t>& vertices = s_staged.m_uploads[0];
    // Four vertices of 28 bytes are 112, and the fourth begins at 3 x 28 = 84.
    ASSERT_GE(vertices.size(), 112u);
    EXPECT_FLOAT_EQ(floatAt(vertices, 0), -row.m_reach);
    EXPECT_FLOAT_EQ(floatAt(vertices, 4), -row.m_reach);
    // For the first row the rectangle runs from -15 to 40 + 15 = 55. The shift of the third row
    // does not show in the vertices, because it is pushed as a transform.
    EXPECT_FLOAT_EQ(floatAt(vertices, 84), 40 + row.m_reach);
    EXPECT_FLOAT_EQ(floatAt(vertices, 88), 40 + row.m_reach);
    // The stroke repeats the bits of the fill with 128 added.
    EXPECT_EQ(attributeBits(), (std::vector<uint32_t>{row.m_fillBits, row.m_fillBits + 128}));
    // Segments count and stroke radius, then cap and join, for the fill and then the stroke.
    const std::vector<std::vector<uint8_t>> path = pushesAt(104, 8);
    const std::vector<std::vector<uint8_t>> style = pushesAt(112, 8);
    ASSERT_EQ(path.size(), 3u);  // the viewport first
    ASSERT_EQ(style.size(), 2u);
    // Index 0 is skipped because the viewport push has the same offset and size as the path's. A
    // square has four segments, and both fill and stroke must carry that count.
    for (size_t i = 1; i < 3; ++i) {
      uint32_t segments = 0;
      std::memcpy(&segments, path[i].data(), 4);
      EXPECT_EQ(segments, 4u);
    }
    // path[2] belongs to the stroke, and its radius follows the four bytes of the count.
    EXPECT_FLOAT_EQ(floatAt(path[2], 4), row.m_radius);
    // 99 is none of the joins in the table, so a value that was never read cannot pass.
    uint32_t join = 99;
    std::memcpy(&join, style[1].data() + 4, 4);
    EXPECT_EQ(join, static_cast<uint32_t>(row.m_join));
    // One triangle draw each, from the same rectangle.
    ASSERT_EQ(s_spy.m_draws.size(), 2u);
    EXPECT_EQ(s_spy.m_draws[1].m_first, s_spy.m_draws[0].m_first);
    const uint32_t offset = row.m_transform ? 30 : 0;
    expectRGB(offset + 20, offset + 20, 0, 0, 255);
    // With a radius of 0.5 the stroke covers just half of this pixel, so its colour is not exact
    // and is not checked.
    if (row.m_radius >= 1.0f) {
      // The edge through the middle of the top side is wholly inside the stroke.
      expectRGB(offset + 20, offset, 255, 0, 0);
    }
    // The centre of this pixel is 3.5 below the top side, past the widest stroke radius of 1.5, so
    // the fill shows. The next sample is 20 pixels to the right of the square: for the first row
    // the grown rectangle reaches 15 of them, yet nothing may be painted out there.
    expectRGB(offset + 20, offset + 3, 0, 0, 255);
    expectRGB(offset + 60, offset + 20, 0, 0, 0);
  }
}

TEST_F(Vulkan2DPaths, AFilledCircleMatchesTheCairoPicture) {
  Attribute* orange = colour(1.0f, 0.5f, 0.25f);
  // The bounds run from 0 to 80, so the centre is at (40, 40). The shift moves it to (60, 55), the
  // centre used for Cairo below.
  IDevicePathBuffer* circle = path(new Circle<float>(ExtVector2<float>(Vector2<float>(0, 0), 0, 0), 40.0f),
                                   Rect<float>(0, 0, 80, 80));
  Matrix3x3<float> shift;
  shift.translate(Vector2<float>(20, 15));
  begin();
  m_device->cmdDraw2DPathBuffer(m_buffer, circle, &shift, nullptr, orange, nullptr);
  drawFrame();
  const int width = static_cast<int>(m_image->getWidth());
  const int height = static_cast<int>(m_image->getHeight());
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  // Black matches the colour the frame is cleared to, so pixels outside the circle can be compared
  // too.
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 1.0, 0.5, 0.25);
  cairo_arc(cr, 60, 55, 40, 0, 2 * M_PI);
  cairo_fill(cr);
  // Cairo requires a flush before the surface's memory is read directly.
  cairo_surface_flush(surface);
  const uint8_t* reference = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  size_t beyond = 0;
  size_t farFromEdge = 0;
  std::string first;
  size_t inside = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // ARGB32 pixels are native 32-bit words, so the channels are taken by shifting and not by
      // byte position. Rows are stepped by the stride, which may be larger than width x 4.
      uint32_t argb = 0;
      std::memcpy(&argb, reference + y * stride + x * 4, 4);
      const Pixel drawn = at(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
      const int r = static_cast<int>((argb >> 16) & 0xFF);
      const int g = static_cast<int>((argb >> 8) & 0xFF);
      const int b = static_cast<int>(argb & 0xFF);
      // Distance of the pixel's centre from the circle line. The two rasterizers may smooth the
      // edge differently, so pixels close to it are judged more mildly.
      const double fromEdge = std::fabs(std::hypot(x + 0.5 - 60, y + 0.5 - 55) - 40);
      if (fromEdge > 1.5 && std::hypot(x + 0.5 - 60, y + 0.5 - 55) < 40) {
        ++inside;
      }
      // Up to 2 of 255 per channel is put down to rounding.
      if (std::abs(drawn.r - r) <= 2 && std::abs(drawn.g - g) <= 2 && std::abs(drawn.b - b) <= 2) {
        continue;
      }
      ++beyond;
      // Within 1 px of the edge: the pixel's centre lies at most 1.5 from the circle.
      if (fromEdge > 1.5 && farFromEdge++ == 0) {
        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + std::to_string(drawn.r) + " " +
                std::to_string(drawn.g) + " " + std::to_string(drawn.b) + ", Cairo " + std::to_string(r) + " " +
                std::to_string(g) + " " + std::to_string(b);
      }
    }
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  EXPECT_EQ(farFromEdge, 0u) << first;
  // Guards against a circle that is missing or mostly outside the image. The disc of radius 38.5
  // holds about 4657 pixels, so 4000 leaves some room.
  EXPECT_GT(inside, 4000u);
  // Differences at the edge are allowed, but on less than one pixel in a hundred.
  EXPECT_LT(beyond, static_cast<size_t>(width) * static_cast<size_t>(height) / 100);
}

TEST_F(Vulkan2DPaths, RecordingChecksThePathBeforeTheBufferAndKeepsAPathWithoutAttributes) {
  IDevicePathBuffer* side10 = square(10);
  // A path buffer of no device.
  IDevicePathBuffer* foreign = hold(new zor_core_test::RecordingFake<IDevicePathBuffer>());
  begin();
  // The buffer is open and would accept a command, so the path is the reason for both refusals,
  // and neither may leave a command behind.
  const struct {
    IDevicePathBuffer* m_path;
    const char* m_line;
  } refusals[] = {{nullptr, "Path buffer is NULL"},
                  {foreign, "Device path buffer has been created by a different graphics device"}};
  for (const auto& refusal : refusals) {
    const std::string log = captureStdout(
        [&] { m_device->cmdDraw2DPathBuffer(m_buffer, refusal.m_path, nullptr, nullptr, nullptr, nullptr); });
    EXPECT_TRUE(contains(log, refusal.m_line)) << log;
  }
  EXPECT_TRUE(m_buffer->getDrawCommands().isEmpty());
  // No attributes: recorded, given a rectangle number, drawn not at all.
  Attribute* green = colour(0, 1, 0);
  m_device->cmdDraw2DPathBuffer(m_buffer, side10, nullptr, nullptr, nullptr, nullptr);
  rect(Rect<float>(50, 50, 10, 10), green);
  EXPECT_EQ(m_buffer->getDrawCommands().getSize(), 2u);
  drawFrame();
  ASSERT_EQ(s_spy.m_draws.size(), 1u);
  // The path without attributes took number 0, so the rectangle is number 1 and starts at index 6.
  EXPECT_EQ(s_spy.m_draws[0].m_first, 6u);
  expectRGB(55, 55, 0, 255, 0);
  expectRGB(5, 5, 0, 0, 0);
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1.0f));
  const std::string log =
      captureStdout([&] { m_device->cmdDraw2DPathBuffer(m_buffer, side10, nullptr, nullptr, green, nullptr); });
  m_device->endFrameRendering(TRUE);
  EXPECT_TRUE(contains(log, "This operation cannot be performed during the rendering")) << log;
  // The call made during the frame added nothing to the two commands from before.
  EXPECT_EQ(m_buffer->getDrawCommands().getSize(), 2u);
}

// The viewport the screen-space mode of the generated vertex shaders reads lies at 104 and 108,
// inside the vertex range (the validation layer rejects a push outside it).
TEST_F(Vulkan2D, EveryDrawPushesTheViewportIntoTheVertexRange) {
  Attribute* red = colour(1, 0, 0);
  begin();
  clip(0, 0, 100, 100);
  rect(Rect<float>(10, 20, 30, 20), red);
  drawFrame();
  size_t viewports = 0;
  for (const zor_vulkan_test::PushConstants& push : s_spy.m_pushes) {
    if (push.m_offset == 104) {
      ++viewports;
      // Vulkan wants a push to name all the stages whose declared range contains the bytes, so a
      // range shared by both stages needs both bits.
      EXPECT_EQ(push.m_stages,
                static_cast<VkShaderStageFlags>(VK_SHADER_STAGE_VERTEX_BIT | VK_SHADER_STAGE_FRAGMENT_BIT));
      ASSERT_EQ(push.m_bytes.size(), 8u);
      EXPECT_FLOAT_EQ(floatAt(push.m_bytes, 0), m_width);
      EXPECT_FLOAT_EQ(floatAt(push.m_bytes, 4), m_height);
    }
  }
  // One for the clip's draw and one for the rectangle's. No restore was recorded.
  EXPECT_EQ(viewports, 2u);
  expectRGB(20, 30, 255, 0, 0);
}

// A quad given in screen pixels (the generated vertex shaders' screen-space mode) lands where a
// person sees those pixels, in the viewport pushed at 104 and moved by its own transform: y goes
// down as the frame's rows do, so it is neither mirrored nor culled as the back of a triangle.
TEST_F(Vulkan2D, AScreenSpaceQuadLandsWhereItsPixelsAreInTheViewport) {
  Attribute* red = colour(1, 0, 0);
  Matrix3x3<float> shift;
  shift.translate(Vector2<float>(30, 6));
  // The expected corner is the quad's own (16, 8), or that plus the shift of (30, 6), which gives
  // (46, 14).
  const struct {
    const Matrix3x3<float>* m_transform;
    uint32_t m_left;
    uint32_t m_top;
  } cases[] = {{nullptr, 16, 8}, {&shift, 46, 14}};
  // Smaller numbers than the surface's, so a shader that used the surface size instead of the
  // pushed viewport would put the quad elsewhere.
  m_device->setViewport(Rect<int>(0, 0, 96, 64));
  m_device->setScissor(Rect<int>(0, 0, 96, 64));
  // Set before the loop, so it applies to both cases.
  s_spy.m_addedAttributeBits = 0x20;  // ATTRIBUTE_BIT_SCREEN_SPACE_2D
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_left);
    begin();
    rect(Rect<float>(16, 8, 24, 16), red, c.m_transform);
    drawFrame();
    // The quad is 24 x 16, so these two samples lie just inside opposite corners. The next two lie
    // two pixels above it and a little below it.
    expectRGB(c.m_left + 1, c.m_top + 1, 255, 0, 0);
    expectRGB(c.m_left + 22, c.m_top + 14, 255, 0, 0);
    expectRGB(c.m_left + 12, c.m_top - 2, 0, 0, 0);
    expectRGB(c.m_left + 12, c.m_top + 18, 0, 0, 0);
    // Where the quad would lie mirrored in the viewport's height: nothing.
    expectRGB(c.m_left + 12, 64 - c.m_top - 8, 0, 0, 0);
    // The next case begins with a null pointer, and TearDown finds nothing left to release.
    m_buffer->release();
    m_buffer = nullptr;
  }
}

}  // namespace zor_vulkan_2d_test
