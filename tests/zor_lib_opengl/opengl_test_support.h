// Shared by the OpenGL device's tests: an installed application data with the OpenGL module up
// (and taken down again, so that each test loads it afresh). Mesa's software driver is not built
// for ThreadSanitizer, so the tests that reach it skip under it.
#pragma once

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "lib_modules/zor_lib_opengl/opengl_device.h"
#include "lib_modules/zor_lib_opengl/opengl_functions.h"
#include "lib_modules/zor_lib_opengl/opengl_module.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_core/core_test_support.h"
#include "zor_core/recording_fakes.h"
#include "zor_system/system_module.h"
#include "zor_system/xvfb_server.h"

#if defined(__SANITIZE_THREAD__)
#define ZOR_OPENGL_TEST_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZOR_OPENGL_TEST_THREAD_SANITIZER 1
#endif
#endif

#if defined(ZOR_OPENGL_TEST_THREAD_SANITIZER)
#define ZOR_SKIP_WITHOUT_UNINSTRUMENTED_DRIVER() GTEST_SKIP() << "Mesa is not instrumented for ThreadSanitizer"
#else
#define ZOR_SKIP_WITHOUT_UNINSTRUMENTED_DRIVER() (void)0
#endif

namespace zor_opengl_test {

using zor_core_test::captureStdout;
using zor_core_test::contains;

// The application data installed; the module is not started.
class OpenGLModuleTest : public zor_core_test::InstalledApplicationData {
 protected:
  void TearDown() override {
    zor::zor_openGLSetLibraryNames(nullptr);
    zor::zor_openGLSetMissingEntryPoint(nullptr);
    zor::openGLDeinitialize();
    InstalledApplicationData::TearDown();
  }
};

// The module started.
class OpenGLTest : public OpenGLModuleTest {
 protected:
  void SetUp() override {
    OpenGLModuleTest::SetUp();
    ZOR_SKIP_WITHOUT_UNINSTRUMENTED_DRIVER();
    ASSERT_TRUE(zor::libOpenGLInitialize(m_appData));
  }
};

// An X server of the test's own (24-bit default visual, carried by the software driver's GLX
// configurations), the system module's X11 display on it and one started window of p_width x
// p_height; the device is made by the test and released before the window.
class OpenGLX11Test : public OpenGLTest {
 protected:
  void SetUp() override {
    OpenGLTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    ASSERT_TRUE(zor::systemInitialize(m_appData));
    zor_system_test::XvfbServer::Options options;
    options.screen = "1920x1080x24";
    options.dpi = 96;
    m_server = new zor_system_test::XvfbServer(options);
    ASSERT_FALSE(m_server->getDisplay().empty()) << "Xvfb did not start";
    m_display = zor_createObjectAs<zor::ISystemDisplay>(zor::String("X11SystemDisplay"));
    ASSERT_NE(nullptr, m_display);
    ASSERT_TRUE(m_display->start(zor::String(m_server->getDisplay().c_str()), FALSE));
  }
  void TearDown() override {
    releaseDevice();
    if (m_window != nullptr) {
      m_window->release();
    }
    if (m_display != nullptr) {
      m_display->release();
    }
    delete m_server;
    OpenGLTest::TearDown();
  }

  zor::IWindow* startWindow(double p_width, double p_height) {
    m_window = m_display->createWindow();
    m_window->setDecoration(FALSE);
    m_window->setRect(zor::Rect<double>(0, 0, p_width, p_height), FALSE);
    EXPECT_TRUE(m_window->start());
    return m_window;
  }
  // The settings of the viewer: 32 depth bits and 8 stencil bits asked, double buffered.
  static zor::GraphicsDeviceSettings viewerSettings() {
    zor::GraphicsDeviceSettings settings;
    settings.m_doubleBuffering = TRUE;
    return settings;
  }
  // A device initialised on a started window of that size.
  void startDevice(double p_width = 320, double p_height = 240) {
    startWindow(p_width, p_height);
    m_device = new zor::OpenGLDevice();
    ASSERT_TRUE(m_device->initialize(m_window, viewerSettings()));
  }
  void releaseDevice() {
    if (m_device != nullptr) {
      m_device->release();
      m_device = nullptr;
    }
  }
  Display* xDisplay() const { return reinterpret_cast<Display*>(m_window->getOSDisplay()); }

  zor_system_test::XvfbServer* m_server = nullptr;
  zor::ISystemDisplay* m_display = nullptr;
  zor::IWindow* m_window = nullptr;
  zor::OpenGLDevice* m_device = nullptr;
};

// The names of this process's threads, sorted: the driver starts workers of its own with the
// screen it makes for a connection.
inline std::vector<std::string> threadNames() {
  std::vector<std::string> names;
  for (const std::filesystem::directory_entry& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The RGB bytes at (x, y) of the current framebuffer, y counted from the top of p_height rows.
struct PixelRGB {
  int r;
  int g;
  int b;
};
inline PixelRGB readPixel(int p_x, int p_y, int p_height) {
  unsigned char pixel[4] = {0, 0, 0, 0};
  zor::zor_gl().glPixelStorei(GL_PACK_ALIGNMENT, 1);
  zor::zor_gl().glReadPixels(p_x, p_height - 1 - p_y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  return {pixel[0], pixel[1], pixel[2]};
}

}  // namespace zor_opengl_test
