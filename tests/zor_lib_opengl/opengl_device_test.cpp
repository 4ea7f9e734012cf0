// The OpenGL device on a real X server and the software driver: the framebuffer configuration it
// chooses, the context it makes, frames cleared and presented, viewport and scissor in the
// driver's bottom-left coordinates, its refusals, and a window it cannot draw on.
#include <X11/Xutil.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's runtime; the compiler ships no header for it here.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "lib_modules/zor_lib_opengl/opengl_config_choice.h"
#include "lib_modules/zor_lib_opengl/opengl_window_drawable.h"
#include "zor_common/graphics/values/graphics_device_options.h"
#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_lib_opengl/opengl_test_support.h"

namespace zor_opengl_device_test {

using namespace zor;
using zor_opengl_test::captureStdout;
using zor_opengl_test::contains;
using zor_opengl_test::PixelRGB;
using zor_opengl_test::readPixel;

TEST(OpenGLConfigChoice, AVisualMatchBeatsAStencilMatchBeatsTheScore) {
  struct Case {
    const char* m_name;
    std::vector<OpenGLConfigRecord> m_configs;
    uint32_t m_depth;
    uint32_t m_stencil;
    int64_t m_chosen;
  };
  auto config = [](bool_t p_visual, int32_t p_depth, int32_t p_stencil, int32_t p_alpha = 0, bool_t p_slow = FALSE,
                   int32_t p_samples = 0, bool_t p_queried = TRUE) {
    OpenGLConfigRecord record;
    record.m_visualMatch = p_visual;
    record.m_depth = p_depth;
    record.m_stencil = p_stencil;
    record.m_alpha = p_alpha;
    record.m_slow = p_slow;
    record.m_samples = p_samples;
    record.m_queried = p_queried;
    return record;
  };
  const Case cases[] = {
      {"the viewer's 32/8 on the software driver's list", {config(TRUE, 0, 0), config(TRUE, 24, 8), config(TRUE, 24, 0)}, 32, 8, 1},
      {"stencil 8 depth 16 beats stencil 0 depth 24", {config(TRUE, 24, 0), config(TRUE, 16, 8)}, 32, 8, 1},
      {"the window's visual beats an exact config of another", {config(FALSE, 24, 8), config(TRUE, 0, 0)}, 24, 8, 1},
      {"no alpha beats alpha", {config(TRUE, 24, 8, 8), config(TRUE, 24, 8, 0)}, 24, 8, 1},
      {"a tie keeps the earlier", {config(TRUE, 24, 8, 8), config(TRUE, 24, 8, 8)}, 24, 8, 0},
      {"a slow config loses", {config(TRUE, 24, 8, 0, TRUE), config(TRUE, 24, 8, 8)}, 24, 8, 1},
      {"fewer samples win", {config(TRUE, 24, 8, 0, FALSE, 4), config(TRUE, 24, 8, 0, FALSE, 2)}, 24, 8, 1},
      {"a failed query is never taken", {config(TRUE, 24, 8, 0, FALSE, 0, FALSE), config(TRUE, 0, 0)}, 24, 8, 1},
      {"nothing usable", {config(TRUE, 24, 8, 0, FALSE, 0, FALSE)}, 24, 8, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zor_chooseOpenGLConfig(c.m_configs.data(), c.m_configs.size(), c.m_depth, c.m_stencil), c.m_chosen)
        << c.m_name;
  }
  // The score's terms.
  EXPECT_EQ(zor_scoreOpenGLConfig(config(TRUE, 24, 8), 32, 8), 8 * 16 * 64);
  EXPECT_EQ(zor_scoreOpenGLConfig(config(FALSE, 24, 0, 8, TRUE, 4), 24, 8), 8 * 64 + (1 << 20) + 8 + 16 + 4);
}

// A window that answers with a surface size and scalings of the test's choosing.
class SizedWindow : public zor_core_test::RecordingFake<IWindow> {
 public:
  const Rect<double>& getSurfaceRect() const override { return m_rect; }
  double getLogicalToPixelScaling() const override { return m_scaling; }
  double getPixelToOversizedScaling() const override { return 1.0; }
  Rect<double> m_rect = Rect<double>(0, 0, 0, 0);
  double m_scaling = 1.0;
};

TEST(OpenGLWindowPixelSize, TheSurfaceTimesTheScalingsTruncatedAndAtLeastOne) {
  struct Case {
    double m_width;
    double m_height;
    double m_scaling;
    int32_t m_pixelWidth;
    int32_t m_pixelHeight;
  };
  const Case cases[] = {{800.4, 600.9, 1.5, 1200, 901}, {0, 0, 1.0, 1, 1}, {1920, 1080, 1.0, 1920, 1080}};
  for (const Case& c : cases) {
    SizedWindow* window = new SizedWindow();
    window->m_rect = Rect<double>(0, 0, c.m_width, c.m_height);
    window->m_scaling = c.m_scaling;
    int32_t width = 0;
    int32_t height = 0;
    zor_getOpenGLWindowPixelSize(window, width, height);
    EXPECT_EQ(width, c.m_pixelWidth) << c.m_width;
    EXPECT_EQ(height, c.m_pixelHeight) << c.m_height;
    window->release();
  }
}

class OpenGLDeviceX11 : public zor_opengl_test::OpenGLX11Test {};

TEST_F(OpenGLDeviceX11, MakesACompatibilityContextOfAtLeast43OnTheNearestConfig) {
  startWindow(320, 240);
  m_device = new OpenGLDevice();
  bool_t initialized = FALSE;
  const std::string log = captureStdout([&] { initialized = m_device->initialize(m_window, viewerSettings()); });
  ASSERT_TRUE(initialized) << log;
  EXPECT_TRUE(contains(log, "Unable to select optimal GLX depth-stencil buffer:{depth:32, stencil:8}. Fallback to GLX "
                            "framebuffer config:{depth:24, stencil:8, alpha:"))
      << log;
  EXPECT_TRUE(contains(log, "Current OpenGL framebuffer depth-stencil bits:{depth:24, stencil:8}")) << log;
  ASSERT_TRUE(zor_openGLIsLinked());
  GLint major = 0;
  GLint minor = 0;
  GLint profile = 0;
  zor_gl().glGetIntegerv(GL_MAJOR_VERSION, &major);
  zor_gl().glGetIntegerv(GL_MINOR_VERSION, &minor);
  zor_gl().glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
  EXPECT_GE(major * 10 + minor, 43);
  EXPECT_NE(profile & GL_CONTEXT_COMPATIBILITY_PROFILE_BIT, 0);
  EXPECT_STREQ(m_device->getName().getData(), "OpenGL");
  EXPECT_EQ(m_device->getGraphicsDeviceType(), GraphicsDeviceTypeEnum::OPENGL);
  EXPECT_EQ(m_device->getClassGUID(), ZOR_OPENGL_DEVICE_CLASS_GUID);
  EXPECT_EQ(m_device->createOffscreenDrawable(64, 64, PixelFormatEnum::BGRA_32), nullptr);
  EXPECT_TRUE(m_device->prepareForRendering());

  // Refusals that change nothing.
  const std::string again = captureStdout([&] {
    EXPECT_FALSE(m_device->initialize(m_window, viewerSettings()));
    EXPECT_FALSE(m_device->initialize(nullptr, viewerSettings()));
  });
  EXPECT_TRUE(contains(again, "OpenGLDevice has been already initialized")) << again;
  EXPECT_TRUE(contains(again, "Unable to initialize OpenGLDevice with NULL window")) << again;
}

// Asked for graphics hardware only, the device refuses llvmpipe, which GLX reports unaccelerated,
// in one line that names it; asked for nothing, a device takes it on the same window.
TEST_F(OpenGLDeviceX11, ForGraphicsHardwareOnlyAnUnacceleratedRendererIsRefusedInOneLine) {
  startWindow(320, 240);
  const std::vector<std::string> threads = zor_opengl_test::threadNames();
  m_device = new OpenGLDevice();
  GraphicsDeviceSettings hardwareOnly = viewerSettings();
  hardwareOnly.m_option1 = GRAPHICS_DEVICE_OPTION_HARDWARE_ONLY;
  bool_t initialized = TRUE;
  std::string log = captureStdout([&] { initialized = m_device->initialize(m_window, hardwareOnly); });
  EXPECT_FALSE(initialized);
  const std::string refusal = "OpenGL offers no GPU, only a renderer that reports itself unaccelerated (llvmpipe";
  EXPECT_TRUE(contains(log, refusal)) << log;
  EXPECT_EQ(log.find(refusal), log.rfind(refusal)) << log;
  // Refused, the device object holds nothing of the driver's while it and the window's connection
  // live on: the driver's screen is gone, and its worker threads with it.
  EXPECT_EQ(zor_opengl_test::threadNames(), threads);
  m_device->release();
  m_device = new OpenGLDevice();
  log = captureStdout([&] { initialized = m_device->initialize(m_window, viewerSettings()); });
  EXPECT_TRUE(initialized) << log;
  EXPECT_FALSE(contains(log, refusal)) << log;
  EXPECT_TRUE(m_device->prepareForRendering());
}

TEST_F(OpenGLDeviceX11, AClearedFrameReadsBackAndReachesTheWindowOnlyWhenPresented) {
  startDevice(320, 240);
  IDeviceDrawable* drawable = m_device->createWindowDrawable(m_window);
  ASSERT_NE(drawable, nullptr);
  ASSERT_TRUE(m_device->setDrawableForRendering(drawable));
  m_device->setViewport(Rect<int>(0, 0, 320, 240));
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0.2f, 0.4f, 0.6f, 1.0f), 1.0f));
  const PixelRGB read = readPixel(160, 120, 240);
  EXPECT_NEAR(read.r, 51, 1);
  EXPECT_NEAR(read.g, 102, 1);
  EXPECT_NEAR(read.b, 153, 1);
  m_device->endFrameRendering(TRUE);
  zor_gl().glFinish();

  auto windowPixel = [&]() {
    XSync(xDisplay(), False);
    XImage* image = XGetImage(xDisplay(), static_cast<Window>(m_window->getOSWindow()), 160, 120, 1, 1, AllPlanes,
                              ZPixmap);
    EXPECT_NE(image, nullptr);
    const unsigned long pixel = image != nullptr ? XGetPixel(image, 0, 0) : 0;
    if (image != nullptr) {
      XDestroyImage(image);
    }
    return pixel;
  };
  const unsigned long presented = windowPixel();
  EXPECT_NEAR(static_cast<int>((presented >> 16) & 0xFF), 51, 1);
  EXPECT_NEAR(static_cast<int>((presented >> 8) & 0xFF), 102, 1);
  EXPECT_NEAR(static_cast<int>(presented & 0xFF), 153, 1);

  // A frame ended without presentation leaves the window as it was.
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(1, 0, 0, 1), 1.0f));
  m_device->endFrameRendering(FALSE);
  zor_gl().glFinish();
  EXPECT_EQ(windowPixel(), presented);

  // The frame state's refusals.
  const std::string log = captureStdout([&] {
    m_device->endFrameRendering(TRUE);
    m_device->clearColor(ColorRGBA<float>(0, 0, 0, 1));
    ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1.0f));
    EXPECT_FALSE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1.0f));
    m_device->endFrameRendering(FALSE);
  });
  EXPECT_TRUE(contains(log, "The rendering didn't started at all, unable to end")) << log;
  EXPECT_TRUE(contains(log, "Unable to draw if the rendering is not started before")) << log;
  EXPECT_TRUE(contains(log, "This function cannot be called if the rendering already started")) << log;
  drawable->release();
}

TEST_F(OpenGLDeviceX11, ViewportAndScissorAreFlippedToTheFramebuffersBottomLeft) {
  startDevice(1920, 1080);
  auto box = [](GLenum p_query) {
    GLint values[4] = {-1, -1, -1, -1};
    zor_gl().glGetIntegerv(p_query, values);
    return std::vector<GLint>(values, values + 4);
  };
  // No drawable yet: the height is unknown and the rectangle is issued as it is.
  m_device->setScissor(Rect<int>(10, 20, 100, 50));
  EXPECT_EQ(box(GL_SCISSOR_BOX), (std::vector<GLint>{10, 20, 100, 50}));

  IDeviceDrawable* drawable = m_device->createWindowDrawable(m_window);
  ASSERT_TRUE(m_device->setDrawableForRendering(drawable));
  EXPECT_EQ(m_device->getFramebufferHeight(), 1080);
  m_device->setViewport(Rect<int>(0, 0, 1920, 1080));
  EXPECT_EQ(box(GL_VIEWPORT), (std::vector<GLint>{0, 0, 1920, 1080}));
  m_device->setScissor(Rect<int>(10, 20, 100, 50));
  EXPECT_EQ(box(GL_SCISSOR_BOX), (std::vector<GLint>{10, 1010, 100, 50}));
  EXPECT_TRUE(zor_gl().glIsEnabled(GL_SCISSOR_TEST));
  m_device->setScissor(Rect<int>(10, 20, 0, 50));
  EXPECT_FALSE(zor_gl().glIsEnabled(GL_SCISSOR_TEST));
  EXPECT_EQ(box(GL_SCISSOR_BOX), (std::vector<GLint>{10, 1010, 100, 50}));

  // Forgetting the drawable keeps the last height.
  ASSERT_TRUE(m_device->setDrawableForRendering(nullptr));
  EXPECT_EQ(m_device->getFramebufferHeight(), 1080);
  drawable->release();
}

TEST_F(OpenGLDeviceX11, ADriverWithoutOneEntryPointFailsTheLinkAndAllowsARetry) {
  startWindow(64, 64);
  m_device = new OpenGLDevice();
  zor_openGLSetMissingEntryPoint("glCopyImageSubData");
  bool_t initialized = TRUE;
  const std::string log = captureStdout([&] { initialized = m_device->initialize(m_window, viewerSettings()); });
  EXPECT_FALSE(initialized);
  EXPECT_TRUE(contains(log, "Unable to get OpenGL function address:glCopyImageSubData")) << log;
  EXPECT_FALSE(zor_openGLIsLinked());
  EXPECT_EQ(zor_gl().glClear, nullptr);
  zor_openGLSetMissingEntryPoint(nullptr);
  EXPECT_TRUE(m_device->initialize(m_window, viewerSettings()));
  EXPECT_TRUE(zor_openGLIsLinked());
}

// An X11 window of the test's own, on another X server.
class RawX11Window : public zor_core_test::RecordingFake<IWindow> {
 public:
  uintptr_t getOSWindow() override { return static_cast<uintptr_t>(m_window); }
  uintptr_t getOSDisplay() override { return reinterpret_cast<uintptr_t>(m_display); }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::X11; }
  Display* m_display = nullptr;
  Window m_window = 0;
};

TEST_F(OpenGLDeviceX11, AWindowOfAVisualWithoutConfigIsRefusedAndTheProcessGoesOn) {
  // A 16-bit screen: the driver's 8-bit-a-channel configurations are carried by its 32-bit visual
  // only, never by the window's default one.
  zor_system_test::XvfbServer::Options options;
  options.screen = "64x64x16";
  zor_system_test::XvfbServer server(options);
  ASSERT_FALSE(server.getDisplay().empty());
  Display* display = XOpenDisplay(server.getDisplay().c_str());
  ASSERT_NE(display, nullptr);
  RawX11Window* window = new RawX11Window();
  window->m_display = display;
  window->m_window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 64, 64, 0, 0, 0);
  XMapWindow(display, window->m_window);
  XSync(display, False);
  m_device = new OpenGLDevice();
  bool_t initialized = TRUE;
  const std::string log = captureStdout([&] { initialized = m_device->initialize(window, viewerSettings()); });
  EXPECT_FALSE(initialized);
  EXPECT_TRUE(contains(log, "Unable to match the X11 window visual with a GLX framebuffer config")) << log;
  // The device stays usable for another window, and so does the process.
  startWindow(64, 64);
  EXPECT_TRUE(m_device->initialize(m_window, viewerSettings()));
  releaseDevice();
  XDestroyWindow(display, window->m_window);
  window->release();
  XCloseDisplay(display);
}

// The memory the process holds. Under AddressSanitizer freed blocks wait in its quarantine, which
// the resident size counts, so there the heap in use is the measure.
long residentKilobytes() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  long pages = 0;
  long resident = 0;
  FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm != nullptr) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
      resident = 0;
    }
    std::fclose(statm);
  }
  return resident * 4;
#endif
}

// The GL objects made and deleted, counted by wrappers put in the entry-point table.
struct ObjectCounts {
  static inline int64_t s_live = 0;
  static inline decltype(&::glGenTextures) s_genTextures = nullptr;
  static inline decltype(&::glDeleteTextures) s_deleteTextures = nullptr;
  static inline decltype(&::glGenBuffers) s_genBuffers = nullptr;
  static inline decltype(&::glDeleteBuffers) s_deleteBuffers = nullptr;
  static inline decltype(&::glCreateProgram) s_createProgram = nullptr;
  static inline decltype(&::glDeleteProgram) s_deleteProgram = nullptr;
  static inline decltype(&::glGenFramebuffers) s_genFramebuffers = nullptr;
  static inline decltype(&::glDeleteFramebuffers) s_deleteFramebuffers = nullptr;

  static void count(GLsizei p_count, const GLuint* p_names, int64_t p_sign) {
    for (GLsizei i = 0; i < p_count; ++i) {
      s_live += p_names[i] != 0 ? p_sign : 0;
    }
  }
  static void APIENTRY genTextures(GLsizei n, GLuint* p) { s_genTextures(n, p), count(n, p, 1); }
  static void APIENTRY deleteTextures(GLsizei n, const GLuint* p) { count(n, p, -1), s_deleteTextures(n, p); }
  static void APIENTRY genBuffers(GLsizei n, GLuint* p) { s_genBuffers(n, p), count(n, p, 1); }
  static void APIENTRY deleteBuffers(GLsizei n, const GLuint* p) { count(n, p, -1), s_deleteBuffers(n, p); }
  static GLuint APIENTRY createProgram() {
    const GLuint program = s_createProgram();
    count(1, &program, 1);
    return program;
  }
  static void APIENTRY deleteProgram(GLuint p) { count(1, &p, -1), s_deleteProgram(p); }
  static void APIENTRY genFramebuffers(GLsizei n, GLuint* p) { s_genFramebuffers(n, p), count(n, p, 1); }
  static void APIENTRY deleteFramebuffers(GLsizei n, const GLuint* p) { count(n, p, -1), s_deleteFramebuffers(n, p); }

  static void install(OpenGLEntryPoints& p_gl) {
    s_genTextures = std::exchange(p_gl.glGenTextures, &genTextures);
    s_deleteTextures = std::exchange(p_gl.glDeleteTextures, &deleteTextures);
    s_genBuffers = std::exchange(p_gl.glGenBuffers, &genBuffers);
    s_deleteBuffers = std::exchange(p_gl.glDeleteBuffers, &deleteBuffers);
    s_createProgram = std::exchange(p_gl.glCreateProgram, &createProgram);
    s_deleteProgram = std::exchange(p_gl.glDeleteProgram, &deleteProgram);
    s_genFramebuffers = std::exchange(p_gl.glGenFramebuffers, &genFramebuffers);
    s_deleteFramebuffers = std::exchange(p_gl.glDeleteFramebuffers, &deleteFramebuffers);
  }
};

TEST_F(OpenGLDeviceX11, RepeatedDevicesLeaveNoContextNorGLObjectBehind) {
  startWindow(64, 64);
  const std::vector<std::string> threads = zor_opengl_test::threadNames();
  auto currentContext =
      reinterpret_cast<decltype(&::glXGetCurrentContext)>(zor_openGLGetProcAddress("glXGetCurrentContext"));
  ASSERT_NE(currentContext, nullptr);
  long before = 0;
  for (int i = 0; i < 20; ++i) {
    OpenGLDevice* device = new OpenGLDevice();
    ASSERT_TRUE(device->initialize(m_window, viewerSettings())) << i;
    EXPECT_NE(currentContext(), nullptr);
    if (i == 1) {
      // The driver compiles these once; the memory its compiler keeps is left out of the measure.
      EXPECT_TRUE(device->createFixedPrograms(TRUE));
    }
    device->release();
    EXPECT_EQ(currentContext(), nullptr) << i;
    if (i == 0) {
      // The table is linked once for every later device: counted from the second on.
      ObjectCounts::install(zor_openGLState().m_gl);
    } else if (i == 2) {
      // The driver's one-time allocations are made by then.
      before = residentKilobytes();
    }
  }
  // Each device made its fallback texture and its two fallback buffers, one also the two programs.
  EXPECT_EQ(ObjectCounts::s_live, 0);
  EXPECT_LT(residentKilobytes() - before, 20 * 1024);
  // Released, a device lets the driver go though the window's connection stays.
  EXPECT_EQ(zor_opengl_test::threadNames(), threads);
}

}  // namespace zor_opengl_device_test
