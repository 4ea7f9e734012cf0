// The device on Wayland: Weston's headless back end in a runtime directory of the test's own, a bare
// surface of the test's making behind a window of the Wayland type, lavapipe under the validation
// layer. Initialisation tests presentation on a Wayland surface, a window drawable gets a surface
// and a format of its own there, and a cleared frame is presented to it and captured.
#include <cstdlib>
#include <memory>
#include <string>

#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/support/required_tool.h"
#include "zor_lib_vulkan/vulkan_test_support.h"
#include "zor_system/wayland/wayland_surface_window.h"
#include "zor_system/wayland/weston_headless_server.h"

namespace zor_vulkan_wayland_test {

using namespace zor;
using zor_vulkan_test::captureStdout;
using zor_vulkan_test::contains;
using zor_wayland_test::WestonHeadlessServer;

class VulkanWayland : public zor_vulkan_test::VulkanModuleTest {
 protected:
  void SetUp() override {
    ZOR_SKIP_ON_GPU_UNDER_TSAN();
    m_environment = std::make_unique<zor_vulkan_test::VulkanEnvironment>();
    VulkanModuleTest::SetUp();
    m_server = std::make_unique<WestonHeadlessServer>("zor-vk");
    if (m_server->getState() == WestonHeadlessServer::StateEnum::NOT_SPAWNED) {
      ZOR_MISSING_TEST_TOOL("weston", "it could not be started");
    }
    ASSERT_EQ(m_server->getState(), WestonHeadlessServer::StateEnum::LISTENING)
        << "weston did not open its socket within 10 s";
    m_client = std::make_unique<zor_wayland_test::SurfaceClient>(m_server->getSocket());
    ASSERT_NE(m_client->getWindow(), nullptr);
    m_window = m_client->getWindow();
    startModule();
  }
  void TearDown() override {
    if (m_device != nullptr) {
      m_device->release();
    }
    m_client.reset();
    m_server.reset();
    VulkanModuleTest::TearDown();
    if (m_environment != nullptr) {
      EXPECT_FALSE(contains(m_environment->validationLog(), "Validation Error")) << m_environment->validationLog();
    }
  }

  std::unique_ptr<zor_vulkan_test::VulkanEnvironment> m_environment;
  std::unique_ptr<WestonHeadlessServer> m_server;
  std::unique_ptr<zor_wayland_test::SurfaceClient> m_client;
  zor_wayland_test::SurfaceWindow* m_window = nullptr;
  VulkanGraphicsDevice* m_device = nullptr;
};

TEST_F(VulkanWayland, InitialisesOnAWaylandSurfaceAndPresentsAFrameThere) {
  m_device = dynamic_cast<VulkanGraphicsDevice*>(zor_createObjectFromName(String("VulkanGraphicsDevice")));
  ASSERT_NE(m_device, nullptr);
  ASSERT_TRUE(m_device->initialize(m_window, GraphicsDeviceSettings()));
  // The device presents to the surface itself: the window is told so before the surface is made.
  EXPECT_TRUE(m_window->m_swapChained);
  EXPECT_FALSE(m_device->hasSeparatePresentQueue());
  m_window->m_swapChained = FALSE;
  IDeviceDrawable* drawable = nullptr;
  const std::string log = captureStdout([&] { drawable = m_device->createWindowDrawable(m_window); });
  ASSERT_NE(drawable, nullptr) << log;
  EXPECT_TRUE(m_window->m_swapChained);
  EXPECT_TRUE(contains(log, "Selected pixel format:VK_FORMAT_B8G8R8A8_UNORM with color space:"
                            "VK_COLOR_SPACE_SRGB_NONLINEAR_KHR for vulkan surface"))
      << log;
  // A frame on the surface: presented without a complaint, and captured as cleared.
  ASSERT_TRUE(m_device->setDrawableForRendering(drawable));
  ASSERT_TRUE(m_device->prepareForRendering());
  const std::string framed = captureStdout([&] {
    EXPECT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0.2f, 0.4f, 0.6f, 1.0f), 1.0f));
    m_device->endFrameRendering(TRUE);
  });
  EXPECT_FALSE(contains(framed, "WARN")) << framed;
  IImage* image = m_device->captureFramebufferToImage(nullptr);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getWidth(), 64u);
  EXPECT_EQ(image->getHeight(), 48u);
  size_t wrong = 0;
  for (uint32_t y = 0; y < image->getHeight(); ++y) {
    const uint8_t* row = image->getData() + y * image->getPitch();
    for (uint32_t x = 0; x < image->getWidth(); ++x) {
      const uint8_t* p = row + x * 4;
      wrong += std::abs(p[0] - 51) > 1 || std::abs(p[1] - 102) > 1 || std::abs(p[2] - 153) > 1 ? 1 : 0;
    }
  }
  EXPECT_EQ(wrong, 0u);
  image->release();
  // The drawable gives the window back as it goes.
  drawable->release();
  EXPECT_FALSE(m_window->m_swapChained);
}

}  // namespace zor_vulkan_wayland_test
