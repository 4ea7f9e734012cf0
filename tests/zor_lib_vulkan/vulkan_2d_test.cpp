// 2D command buffers of the Vulkan device on lavapipe: pixels of clipped and blended rectangles
// read back by the capture, and, through the dispatch-table spy, the stencil references, index
// ranges and push constants the build records into the secondary command buffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "lib_modules/zor_lib_vulkan/vulkan_command_buffer_2d.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/graphics/device/i_device_command_buffer_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/system/i_window.h"
#include "zor_common/system/system_enums.h"
#include "zor_lib_vulkan/vulkan_draw_support.h"

namespace zor_vulkan_2d_test {

using namespace zor;
using zor_vulkan_test::Attribute;
using zor_vulkan_test::captureStdout;
using zor_vulkan_test::contains;
using zor_vulkan_test::s_spy;

struct Pixel {
  int r, g, b, a;
};

class Vulkan2D : public zor_vulkan_test::VulkanDrawTest {
 protected:
  void SetUp() override {
    VulkanDrawTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    prepare();
    m_width = static_cast<float>(m_device->getSurfaceWidth());
    m_height = static_cast<float>(m_device->getSurfaceHeight());
  }
  void TearDown() override {
    if (m_image != nullptr) {
      m_image->release();
    }
    if (m_buffer != nullptr) {
      m_buffer->release();
    }
    VulkanDrawTest::TearDown();
  }
  IDeviceCommandBuffer2D* begin() {
    m_buffer = m_device->beginCommandBuffer2D(m_buffer, Draw2DEnvironment());
    EXPECT_NE(m_buffer, nullptr);
    return m_buffer;
  }
  void clip(float p_x, float p_y, float p_width, float p_height, bool_t p_restore = FALSE) {
    const Rect<float> rect(p_x, p_y, p_width, p_height);
    if (p_restore) {
      m_device->cmdDraw2DRestoreClipRect(m_buffer, rect, Matrix3x3<float>());
    } else {
      m_device->cmdDraw2DSetClipRect(m_buffer, rect, Matrix3x3<float>());
    }
  }
  void rect(const Rect<float>& p_rect, IDrawingAttribute* p_fill, const Matrix3x3<float>* p_transform = nullptr) {
    m_device->cmdDraw2DRect(m_buffer, Rect<float>(0, 0, 0, 0), p_rect, p_transform, nullptr, p_fill, nullptr);
  }
  void fullRect(IDrawingAttribute* p_fill) { rect(Rect<float>(0, 0, m_width, m_height), p_fill); }
  // Ends the buffer, draws it in one frame over black and captures the frame.
  void drawFrame() {
    s_spy.m_draws.clear();
    s_spy.m_pushes.clear();
    m_device->endCommandBuffer2D(m_buffer);
    ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1.0f));
    m_device->execCommandBuffer2D(m_buffer);
    m_device->endFrameRendering(TRUE);
    if (m_image != nullptr) {
      m_image->release();
    }
    m_image = m_device->captureFramebufferToImage(nullptr);
    ASSERT_NE(m_image, nullptr);
  }
  Pixel at(uint32_t p_x, uint32_t p_y) const {
    const uint8_t* p = m_image->getData() + p_y * m_image->getPitch() + p_x * 4;
    return Pixel{p[0], p[1], p[2], p[3]};
  }
  void expectRGB(uint32_t p_x, uint32_t p_y, int p_r, int p_g, int p_b) const {
    const Pixel pixel = at(p_x, p_y);
    EXPECT_TRUE(std::abs(pixel.r - p_r) <= 2 && std::abs(pixel.g - p_g) <= 2 && std::abs(pixel.b - p_b) <= 2)
        << "(" << p_x << ", " << p_y << ") is " << pixel.r << " " << pixel.g << " " << pixel.b;
  }
  // The attribute bits of each push at offset 100, in order.
  std::vector<uint32_t> attributeBits() const {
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

  IDeviceCommandBuffer2D* m_buffer = nullptr;
  IImage* m_image = nullptr;
  float m_width = 0;
  float m_height = 0;
};

TEST_F(Vulkan2D, AClipKeepsAFullRectangleInsideItAndItsShapesAreNumberedInOrder) {
  Attribute* red = colour(1, 0, 0);
  begin();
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
  const uint32_t references[4] = {0, 1, 1, 1};
  for (uint32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(s_spy.m_draws[i].m_count, 6u);
    EXPECT_EQ(s_spy.m_draws[i].m_first, 6 * i);
    EXPECT_EQ(s_spy.m_draws[i].m_stencilReference, references[i]) << i;
  }
}

TEST_F(Vulkan2D, NestedClipsDrawAtLevelTwoAndARestoreAtLevelZeroDrawsNothing) {
  Attribute* green = colour(0, 1, 0);
  begin();
  clip(0, 0, 100, 100, TRUE);
  clip(10, 10, 100, 100);
  clip(50, 50, 100, 100);
  fullRect(green);
  drawFrame();
  ASSERT_EQ(s_spy.m_draws.size(), 3u);
  // The restore's shape is rectangle 0: the clips are 1 and 2, the rectangle 3.
  EXPECT_EQ(s_spy.m_draws[0].m_first, 6u);
  EXPECT_EQ(s_spy.m_draws[1].m_stencilReference, 1u);
  EXPECT_EQ(s_spy.m_draws[2].m_first, 18u);
  EXPECT_EQ(s_spy.m_draws[2].m_stencilReference, 2u);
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
  EXPECT_EQ(bits[0], 1u);
  EXPECT_EQ(bits[1], 26u);
  EXPECT_EQ(bits[2], 27u);
  EXPECT_EQ(bits[3], 26u);
  ASSERT_EQ(s_spy.m_draws.size(), 5u);
  EXPECT_EQ(s_spy.m_draws[3].m_count, 6u);
  EXPECT_EQ(s_spy.m_draws[3].m_first, 18u);
  EXPECT_EQ(s_spy.m_draws[4].m_count, 8u);
  EXPECT_EQ(s_spy.m_draws[4].m_first, 24u);
  size_t transforms = 0;
  for (const zor_vulkan_test::PushConstants& push : s_spy.m_pushes) {
    if (push.m_offset == 0) {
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
  explicit ResizingWindow(IWindow* p_real) : m_real(p_real) {}
  const Rect<double>& getSurfaceRect() const override { return m_rect; }
  double getLogicalToPixelScaling() const override { return 1.0; }
  double getPixelToOversizedScaling() const override { return 1.0; }
  bool_t isResizing() const override { return TRUE; }
  uintptr_t getOSWindow() override { return m_real->getOSWindow(); }
  uintptr_t getOSDisplay() override { return m_real->getOSDisplay(); }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return m_real->getSystemDisplayType(); }
  void setSwapChained(bool_t) override {}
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
  ASSERT_TRUE(m_device->prepareForRendering());
  m_device->setViewport(Rect<int>(0, 0, 64, 48));
  m_device->setScissor(Rect<int>(0, 0, 64, 48));
  Attribute* white = colour(1, 1, 1, 0.5f);
  begin();
  rect(Rect<float>(0, 0, 64, 48), white);
  m_device->endCommandBuffer2D(m_buffer);
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1.0f));
  m_device->execCommandBuffer2D(m_buffer);
  m_device->endFrameRendering(TRUE);
  EXPECT_EQ(resizing->m_format, PixelFormatEnum::BGRA_32);
  EXPECT_NEAR(resizing->m_pixel[0], 128, 2);
  // 0.5 x 0.5 + 1 x (1 - 0.5) of the cleared alpha 1; subtracting would leave 0.
  EXPECT_NEAR(resizing->m_pixel[3], 191, 1);
  m_buffer->release();
  m_buffer = nullptr;
  ASSERT_TRUE(m_device->setDrawableForRendering(m_drawable));
  drawable->release();
  resizing->release();
}

TEST_F(Vulkan2D, ALineIsAStraightSegmentOfTheLinePipeline) {
  Attribute* red = colour(1, 0, 0);
  begin();
  m_device->cmdDraw2DLine(m_buffer, Rect<float>(0, 0, 0, 0), Vector2<float>(10, 20.5f), Vector2<float>(100, 20.5f), 0.5,
                          FALSE, nullptr, nullptr, red);
  drawFrame();
  ASSERT_EQ(s_spy.m_draws.size(), 1u);
  EXPECT_EQ(s_spy.m_draws[0].m_count, 2u);
  EXPECT_EQ(attributeBits(), std::vector<uint32_t>{26u});
  EXPECT_GT(at(50, 20).r, 100);
  expectRGB(50, 25, 0, 0, 0);
  expectRGB(120, 20, 0, 0, 0);
}

TEST_F(Vulkan2D, RecordingInsideAFrameIsRefusedAndAnUnendedBufferDrawsNothing) {
  Attribute* red = colour(1, 0, 0);
  begin();
  fullRect(red);
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1.0f));
  const std::string log = captureStdout([&] { fullRect(red); });
  EXPECT_TRUE(contains(log, "This operation cannot be performed during the rendering")) << log;
  // Begun, never ended: nothing to execute.
  m_device->execCommandBuffer2D(m_buffer);
  m_device->endFrameRendering(TRUE);
  m_image = m_device->captureFramebufferToImage(nullptr);
  ASSERT_NE(m_image, nullptr);
  expectRGB(40, 40, 0, 0, 0);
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
  std::vector<uint8_t> source(width * height * 4);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      uint8_t* p = source.data() + (y * width + x) * 4;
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
  for (int band = 0; band < 4; ++band) {
    changed.pushBack(Rect<int>(0, band * 270, static_cast<int>(width), 270));
  }
  ASSERT_TRUE(m_device->updateDeviceTexture2DSubImage(frame, Rect<int>(0, 0, width, height), &changed, 0, 0, image));
  image->release();
  IImageTexture2D* resource = hold(zor_createObject<IImageTexture2D>());
  IImageTexture2DMaterialNode* node = zor_createObject<IImageTexture2DMaterialNode>();
  node->getMutableTexture().staticValue.refObject(resource, resource->getGUID());
  node->getMutableFiltering().staticValue = 0;
  IMaterial* material = hold(zor_createObject<IMaterial>());
  ASSERT_TRUE(material->getMutableNodes(FALSE)->pushBack(node->getGUID(), node, nullptr));
  IBaseColorMaterialStage* stage = material->getMutableBaseColorStage(FALSE);
  stage->setInput(ObjectInputGUIDReference(nullptr, node->getGUID(), 0));
  stage->setEnabled(TRUE);
  material->relocateMaterialNodes();
  node->release();
  IHashMapOfObjects<IObject*>* resources = hold(zor_createObject<IHashMapOfObjects<IObject*>>());
  ASSERT_TRUE(resources->pushBack(resource, frame, nullptr));
  Attribute* picture = hold(new Attribute(m_device->createDeviceMaterial(material, resources)));
  ASSERT_NE(picture->m_deviceMaterial, nullptr);
  begin();
  const Rect<float> whole(0, 0, static_cast<float>(width), static_cast<float>(height));
  m_device->cmdDraw2DRect(m_buffer, whole, whole, nullptr, nullptr, picture, nullptr);
  m_device->endCommandBuffer2D(m_buffer);
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1.0f));
  m_device->execCommandBuffer2D(m_buffer);
  m_device->endFrameRendering(TRUE);
  ASSERT_EQ(resizing->m_rows.size(), height);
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

}  // namespace zor_vulkan_2d_test
