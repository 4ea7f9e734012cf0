// The OpenGL device on Wayland through EGL: Weston's headless back end in a runtime directory of
// the test's own, a bare surface of the test's making behind a window of the Wayland type, and a
// cleared frame read back from the driver.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wayland-client.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_lib_opengl/opengl_test_support.h"

namespace zor_opengl_wayland_test {

using namespace zor;
using zor_opengl_test::PixelRGB;
using zor_opengl_test::readPixel;

// A window of the Wayland type over the test's surface.
class SurfaceWindow : public zor_core_test::RecordingFake<IWindow> {
 public:
  uintptr_t getOSWindow() override { return reinterpret_cast<uintptr_t>(m_surface); }
  uintptr_t getOSDisplay() override { return reinterpret_cast<uintptr_t>(m_display); }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::WAYLAND; }
  const Rect<double>& getSurfaceRect() const override { return m_rect; }
  double getLogicalToPixelScaling() const override { return 1.0; }
  double getPixelToOversizedScaling() const override { return 1.0; }
  wl_display* m_display = nullptr;
  wl_surface* m_surface = nullptr;
  Rect<double> m_rect = Rect<double>(0, 0, 64, 48);
};

void onGlobal(void* p_data, wl_registry* p_registry, uint32_t p_name, const char* p_interface, uint32_t) {
  if (std::strcmp(p_interface, wl_compositor_interface.name) == 0) {
    *static_cast<wl_compositor**>(p_data) =
        static_cast<wl_compositor*>(wl_registry_bind(p_registry, p_name, &wl_compositor_interface, 1));
  }
}
void onGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener REGISTRY_LISTENER = {&onGlobal, &onGlobalRemove};

class OpenGLDeviceWayland : public zor_opengl_test::OpenGLTest {
 protected:
  void SetUp() override {
    OpenGLTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    m_savedRuntimeDir = runtime != nullptr ? runtime : "";
    m_hadRuntimeDir = runtime != nullptr;
    char pattern[] = "/tmp/zor_opengl_weston_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_runtimeDir = pattern;
    chmod(pattern, 0700);
    setenv("XDG_RUNTIME_DIR", pattern, 1);
    const std::string environment = "XDG_RUNTIME_DIR=" + m_runtimeDir;
    std::vector<std::string> arguments = {"weston",      "--backend=headless-backend.so",       "--use-pixman",
                                          "--socket=zor-gl", "--no-config", "--log=" + m_runtimeDir + "/weston.log"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
      argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::string path = "PATH=/usr/bin:/bin";
    std::vector<char*> envp = {const_cast<char*>(environment.c_str()), path.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&m_pid, "weston", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      m_pid = -1;
      GTEST_SKIP() << "weston could not be started";
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(m_runtimeDir + "/zor-gl") && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(std::filesystem::exists(m_runtimeDir + "/zor-gl")) << "weston did not open its socket within 10 s";
    m_display = wl_display_connect("zor-gl");
    ASSERT_NE(m_display, nullptr);
    wl_registry* registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(registry, &REGISTRY_LISTENER, &m_compositor);
    wl_display_roundtrip(m_display);
    wl_registry_destroy(registry);
    ASSERT_NE(m_compositor, nullptr);
    m_window = new SurfaceWindow();
    m_window->m_display = m_display;
    m_window->m_surface = wl_compositor_create_surface(m_compositor);
  }
  void TearDown() override {
    if (m_device != nullptr) {
      m_device->release();
    }
    if (m_window != nullptr) {
      wl_surface_destroy(m_window->m_surface);
      m_window->release();
    }
    if (m_compositor != nullptr) {
      wl_compositor_destroy(m_compositor);
    }
    if (m_display != nullptr) {
      wl_display_disconnect(m_display);
    }
    if (m_pid > 0) {
      kill(m_pid, SIGTERM);
      waitpid(m_pid, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(m_runtimeDir, ignored);
    if (m_hadRuntimeDir) {
      setenv("XDG_RUNTIME_DIR", m_savedRuntimeDir.c_str(), 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
    OpenGLTest::TearDown();
  }

  pid_t m_pid = -1;
  std::string m_runtimeDir;
  std::string m_savedRuntimeDir;
  bool m_hadRuntimeDir = false;
  wl_display* m_display = nullptr;
  wl_compositor* m_compositor = nullptr;
  SurfaceWindow* m_window = nullptr;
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
