// Whole-frame filters of the Vulkan device on lavapipe: the colour mask, the image mask and the
// blur drawn over a frame and read back by the capture, their push constants through the
// dispatch-table spy, and the per-frame limit of the filter sets.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "zor_common/graphics/device/i_device_command_buffer_2d.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_lib_vulkan/vulkan_draw_support.h"

namespace zor_vulkan_filters_test {

using namespace zor;
using zor_vulkan_test::captureStdout;
using zor_vulkan_test::contains;
using zor_vulkan_test::s_spy;

struct Rgb {
  int r, g, b;
};

class VulkanFilters : public zor_vulkan_test::VulkanDrawTest {
 protected:
  void SetUp() override {
    VulkanDrawTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    prepare();
    m_width = m_device->getSurfaceWidth();
    m_height = m_device->getSurfaceHeight();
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
  // A 2D buffer of one rectangle, executed by the next frames under their filters.
  void underneath(const Rect<float>& p_rect, float p_r, float p_g, float p_b) {
    zor_vulkan_test::Attribute* fill = colour(p_r, p_g, p_b);
    m_buffer = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
    ASSERT_NE(m_buffer, nullptr);
    m_device->cmdDraw2DRect(m_buffer, Rect<float>(0, 0, 0, 0), p_rect, nullptr, nullptr, fill, nullptr);
    m_device->endCommandBuffer2D(m_buffer);
  }
  // One frame over black: the 2D buffer when there is one, then the filters; its log is returned.
  std::string frame(const std::function<void()>& p_filters) {
    s_spy.m_pushes.clear();
    EXPECT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1.0f));
    if (m_buffer != nullptr) {
      m_device->execCommandBuffer2D(m_buffer);
    }
    const std::string log = captureStdout(p_filters);
    m_device->endFrameRendering(TRUE);
    captureFrame(m_image);
    return log;
  }
  zor_vulkan_test::Pixel at(uint32_t p_x, uint32_t p_y) const { return zor_vulkan_test::pixelAt(m_image, p_x, p_y); }
  void expectRGB(uint32_t p_x, uint32_t p_y, int p_r, int p_g, int p_b) const {
    zor_vulkan_test::expectPixelRGB(m_image, p_x, p_y, p_r, p_g, p_b);
  }
  // The filter pushes: fragment stage only, at offset 0.
  std::vector<std::vector<float>> filterPushes() const {
    std::vector<std::vector<float>> pushes;
    for (const zor_vulkan_test::PushConstants& push : s_spy.m_pushes) {
      if (push.m_stages == VK_SHADER_STAGE_FRAGMENT_BIT && push.m_offset == 0) {
        std::vector<float> values(push.m_bytes.size() / 4);
        std::memcpy(values.data(), push.m_bytes.data(), values.size() * 4);
        pushes.push_back(values);
      }
    }
    return pushes;
  }

  // The blurred vertical line at p_line, on row p_y: dimmed, falling off evenly to both sides and
  // reaching no further than the radius of 8.
  void expectSpreadEvenly(uint32_t p_line, uint32_t p_y) const {
    const int centre = at(p_line, p_y).g;
    EXPECT_GT(centre, 0);
    EXPECT_LT(centre, 128);
    int previous = centre;
    for (uint32_t k = 1; k <= 6; ++k) {
      SCOPED_TRACE(k);
      const int left = at(p_line - k, p_y).g;
      const int right = at(p_line + k, p_y).g;
      EXPECT_NEAR(left, right, 1);
      EXPECT_GT(left, 0);
      EXPECT_LE(left, previous);
      previous = left;
    }
    expectRGB(p_line - 10, p_y, 0, 0, 0);
    expectRGB(p_line + 10, p_y, 0, 0, 0);
  }

  IDeviceCommandBuffer2D* m_buffer = nullptr;
  IImage* m_image = nullptr;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
};

TEST_F(VulkanFilters, AColourMaskCoversTheFrameWithItsAlphaCappedAtOne) {
  underneath(Rect<float>(0, 0, 40, 40), 1, 0, 0);
  const struct {
    ColorRGBA<float> m_colour;
    size_t m_pushes;
    float m_pushedAlpha;
    Rgb m_inside;
    Rgb m_outside;
  } rows[] = {{ColorRGBA<float>(0, 1, 0, 0), 0, 0, {255, 0, 0}, {0, 0, 0}},
              {ColorRGBA<float>(0, 1, 0, 2.5f), 1, 1.0f, {0, 255, 0}, {0, 255, 0}},
              {ColorRGBA<float>(0, 0, 1, 0.4f), 1, 0.4f, {153, 0, 102}, {0, 0, 102}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_colour.a);
    frame([&] { m_device->drawFilterColorMask(row.m_colour); });
    const std::vector<std::vector<float>> pushes = filterPushes();
    ASSERT_EQ(pushes.size(), row.m_pushes);
    if (!pushes.empty()) {
      ASSERT_EQ(pushes[0].size(), 4u);
      EXPECT_FLOAT_EQ(pushes[0][3], row.m_pushedAlpha);
    }
    expectRGB(20, 20, row.m_inside.r, row.m_inside.g, row.m_inside.b);
    expectRGB(100, 100, row.m_outside.r, row.m_outside.g, row.m_outside.b);
  }
}

TEST_F(VulkanFilters, AnImageMaskLaysItsTextureOverTheFrameWithItsOpacity) {
  VulkanImageTexture2D* blue = texture(8, 8, 0, 0, 255);
  const struct {
    float m_opacity;
    float m_pushed;
    int m_blue;
  } rows[] = {{3.0f, 1.0f, 255}, {0.4f, 0.4f, 102}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_opacity);
    frame([&] { m_device->drawFilterImageMask(blue, row.m_opacity); });
    const std::vector<std::vector<float>> pushes = filterPushes();
    ASSERT_EQ(pushes.size(), 1u);
    ASSERT_EQ(pushes[0].size(), 1u);
    EXPECT_FLOAT_EQ(pushes[0][0], row.m_pushed);
    expectRGB(10, 10, 0, 0, row.m_blue);
    expectRGB(m_width - 10, m_height - 10, 0, 0, row.m_blue);
  }
  // Nothing for an opacity of 0, a missing texture or one of no Vulkan device.
  zor_core_test::RecordingFake<IDeviceImageTexture2D>* foreign =
      hold(new zor_core_test::RecordingFake<IDeviceImageTexture2D>());
  const std::string log = frame([&] {
    m_device->drawFilterImageMask(blue, 0.0f);
    m_device->drawFilterImageMask(nullptr, 1.0f);
    m_device->drawFilterImageMask(foreign, 1.0f);
  });
  EXPECT_TRUE(contains(log, "The filter image texture is not a Vulkan image texture")) << log;
  EXPECT_TRUE(filterPushes().empty());
  expectRGB(10, 10, 0, 0, 0);
}

TEST_F(VulkanFilters, ABlurCapsItsRadiusAtEightAndSpreadsALineEvenlyToBothSides) {
  const uint32_t line = 60;
  underneath(Rect<float>(static_cast<float>(line), 0, 1, static_cast<float>(m_height)), 1, 1, 1);
  frame([&] { m_device->drawFilterGaussianBlur(20.0f); });
  const std::vector<std::vector<float>> pushes = filterPushes();
  ASSERT_EQ(pushes.size(), 1u);
  ASSERT_EQ(pushes[0].size(), 4u);
  EXPECT_FLOAT_EQ(pushes[0][0], 1.0f / static_cast<float>(m_width));
  EXPECT_FLOAT_EQ(pushes[0][1], 1.0f / static_cast<float>(m_height));
  EXPECT_FLOAT_EQ(pushes[0][2], 8.0f);
  const uint32_t y = m_height / 2;
  expectSpreadEvenly(line, y);
  // A second blur in the next frame reuses the copy of the frame.
  frame([&] { m_device->drawFilterGaussianBlur(0.5f); });
  EXPECT_GT(at(line + 1, y).g, 0);
}

// The blur's copy of the frame follows a resize of the window: a line beyond the old width
// spreads as before, and the texel size pushed is the new one.
TEST_F(VulkanFilters, ABlurAfterAResizeCopiesTheFrameAtItsNewSize) {
  underneath(Rect<float>(60, 0, 1, static_cast<float>(m_height)), 1, 1, 1);
  frame([&] { m_device->drawFilterGaussianBlur(8.0f); });
  m_buffer->release();
  m_buffer = nullptr;
  m_window->setRect(Rect<double>(0, 0, 480, 360), FALSE);
  ASSERT_TRUE(m_device->prepareForRendering());
  const uint32_t width = m_device->getSurfaceWidth();
  const uint32_t height = m_device->getSurfaceHeight();
  ASSERT_GT(width, 420u);
  ASSERT_GT(height, m_height);
  m_device->setViewport(Rect<int>(0, 0, width, height));
  m_device->setScissor(Rect<int>(0, 0, width, height));
  const uint32_t line = 400;
  underneath(Rect<float>(static_cast<float>(line), 0, 1, static_cast<float>(height)), 1, 1, 1);
  frame([&] { m_device->drawFilterGaussianBlur(8.0f); });
  const std::vector<std::vector<float>> pushes = filterPushes();
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_FLOAT_EQ(pushes[0][0], 1.0f / static_cast<float>(width));
  EXPECT_FLOAT_EQ(pushes[0][1], 1.0f / static_cast<float>(height));
  ASSERT_EQ(m_image->getWidth(), width);
  expectSpreadEvenly(line, height - 20);
}

TEST_F(VulkanFilters, The129thSetOfAFrameIsRefusedAndTheNextFrameDrawsAgain) {
  VulkanImageTexture2D* blue = texture(8, 8, 0, 0, 255);
  const std::string log = frame([&] {
    for (int i = 0; i < 129; ++i) {
      m_device->drawFilterImageMask(blue, 0.001f);
    }
  });
  EXPECT_TRUE(contains(log, "Vulkan transition filter descriptor pool is exhausted for this frame")) << log;
  EXPECT_EQ(filterPushes().size(), 128u);
  const std::string next = frame([&] { m_device->drawFilterImageMask(blue, 1.0f); });
  EXPECT_FALSE(contains(next, "exhausted")) << next;
  EXPECT_EQ(filterPushes().size(), 1u);
  expectRGB(10, 10, 0, 0, 255);
}

TEST_F(VulkanFilters, FiltersOutsideAFrameAreRefused) {
  const std::string log = captureStdout([&] {
    m_device->drawFilterColorMask(ColorRGBA<float>(1, 1, 1, 1));
    m_device->drawFilterGaussianBlur(2.0f);
  });
  EXPECT_TRUE(contains(log, "Unable to draw if the rendering is not started before")) << log;
  EXPECT_TRUE(filterPushes().empty());
}

}  // namespace zor_vulkan_filters_test
