// The OpenGL device on Wayland through EGL: Weston's headless back end in a runtime directory of
// the test's own, a bare surface of the test's making behind a window of the Wayland type, and a
// cleared frame read back from the driver.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_common/graphics/values/graphics_device_options.h"
#include "zor_common/support/required_tool.h"
#include "zor_lib_opengl/opengl_test_support.h"
#include "zor_system/wayland/wayland_surface_window.h"
#include "zor_system/wayland/weston_headless_server.h"

namespace zor_opengl_wayland_test {

using namespace zor;
using zor_opengl_test::PixelRGB;
using zor_opengl_test::readPixel;

class OpenGLDeviceWayland : public zor_opengl_test::OpenGLTest {
 protected:
  void SetUp() override {
    OpenGLTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    m_server = std::make_unique<zor_wayland_test::WestonHeadlessServer>("zor-gl", std::vector<std::string>{"--use-pixman"});
    if (m_server->getState() == zor_wayland_test::WestonHeadlessServer::StateEnum::NOT_SPAWNED) {
      ZOR_MISSING_TEST_TOOL("weston", "it could not be started");
    }
    ASSERT_EQ(m_server->getState(), zor_wayland_test::WestonHeadlessServer::StateEnum::LISTENING)
        << "weston did not open its socket within 10 s";
    m_client = std::make_unique<zor_wayland_test::SurfaceClient>(m_server->getSocket());
    ASSERT_NE(m_client->getDisplay(), nullptr);
    ASSERT_NE(m_client->getCompositor(), nullptr);
    m_window = m_client->getWindow();
  }
  void TearDown() override {
    if (m_device != nullptr) {
      m_device->release();
    }
    m_client.reset();
    m_server.reset();
    OpenGLTest::TearDown();
  }

  std::unique_ptr<zor_wayland_test::WestonHeadlessServer> m_server;
  std::unique_ptr<zor_wayland_test::SurfaceClient> m_client;
  zor_wayland_test::SurfaceWindow* m_window = nullptr;
  OpenGLDevice* m_device = nullptr;
};

TEST_F(OpenGLDeviceWayland, InitialisesOnTheSurfaceAndReadsBackAClearedFrame) {
  m_device = new OpenGLDevice();
  GraphicsDeviceSettings settings;
  settings.m_doubleBuffering = TRUE;
  ASSERT_TRUE(m_device->initialize(m_window, settings));
  EXPECT_NE(m_device->getEGLContext(), EGL_NO_CONTEXT);
  EXPECT_EQ(m_device->getGLXContext(), nullptr);
  // The first drawable takes over the surface initialisation made.
  IDeviceDrawable* drawable = m_device->createWindowDrawable(m_window);
  ASSERT_NE(drawable, nullptr);
  ASSERT_TRUE(m_device->setDrawableForRendering(drawable));
  EXPECT_EQ(m_device->getFramebufferWidth(), 64);
  EXPECT_EQ(m_device->getFramebufferHeight(), 48);
  m_device->setViewport(Rect<int>(0, 0, 64, 48));
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0.2f, 0.4f, 0.6f, 1.0f), 1.0f));
  const PixelRGB read = readPixel(32, 24, 48);
  EXPECT_NEAR(read.r, 51, 1);
  EXPECT_NEAR(read.g, 102, 1);
  EXPECT_NEAR(read.b, 153, 1);
  // The first swap of a surface waits for no frame callback.
  m_device->endFrameRendering(TRUE);
  drawable->release();
}

// Through EGL the renderer says it is software by its EGL device (EGL_MESA_device_software); asked
// for graphics hardware only, the device refuses it in one line. Drivers without that query are
// taken for hardware, so the refusal is expected only where Mesa's EGL answers it.
TEST_F(OpenGLDeviceWayland, ForGraphicsHardwareOnlyASoftwareRendererIsRefusedWhereEGLTellsIt) {
  m_device = new OpenGLDevice();
  GraphicsDeviceSettings settings;
  settings.m_doubleBuffering = TRUE;
  settings.m_option1 = GRAPHICS_DEVICE_OPTION_HARDWARE_ONLY;
  bool_t initialized = FALSE;
  const std::string log =
      zor_opengl_test::captureStdout([&] { initialized = m_device->initialize(m_window, settings); });
  const std::string refusal = "OpenGL offers no GPU, only a renderer that reports itself unaccelerated (";
  if (initialized) {
    EXPECT_FALSE(zor_opengl_test::contains(log, refusal)) << log;
    EXPECT_NE(m_device->getEGLContext(), EGL_NO_CONTEXT);
  } else {
    EXPECT_TRUE(zor_opengl_test::contains(log, refusal)) << log;
    EXPECT_EQ(log.find(refusal), log.rfind(refusal)) << log;
    EXPECT_EQ(m_device->getEGLContext(), EGL_NO_CONTEXT);
  }
}

TEST_F(OpenGLDeviceWayland, WithoutTheBridgeLibraryAWaylandWindowIsRefused) {
  openGLDeinitialize();
  const OpenGLLibraryNames names = {"libGL.so.1", "libzor-missing-wayland-egl.so.1", "libEGL.so.1"};
  zor_openGLSetLibraryNames(&names);
  ASSERT_TRUE(libOpenGLInitialize(m_appData));
  m_device = new OpenGLDevice();
  bool_t initialized = TRUE;
  const std::string log =
      zor_opengl_test::captureStdout([&] { initialized = m_device->initialize(m_window, GraphicsDeviceSettings()); });
  EXPECT_FALSE(initialized);
  EXPECT_TRUE(zor_opengl_test::contains(log, "Unable to load required EGL context creation functions")) << log;
}

}  // namespace zor_opengl_wayland_test
