// The OpenGL device against the same GL calls made directly, on the software driver under Xvfb at
// 1920 x 1080: each frame uploads a tenth of the 32 x 32 blocks of a received BGRA frame into a
// texture, then clears and presents. The device's share is its checks, the region walk of the
// changed rectangles and its texture state; the pixels are the driver's on both sides.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "bench_core.h"
#include "bench_pairs.h"
#include "lib_modules/zor_lib_opengl/opengl_device.h"
#include "lib_modules/zor_lib_opengl/opengl_image_texture_2d.h"
#include "lib_modules/zor_lib_opengl/opengl_module.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_system/system_module.h"
#include "zor_system/xvfb_server.h"

namespace {

using namespace zor;

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
constexpr int BLOCK = 32;

// One server, window, device and frame for both halves, made on the first use.
struct Scene {
  zor_system_test::XvfbServer* m_server = nullptr;
  ISystemDisplay* m_display = nullptr;
  IWindow* m_window = nullptr;
  OpenGLDevice* m_device = nullptr;
  IImage* m_image = nullptr;
  IDeviceImageTexture2D* m_texture = nullptr;
  Array<Rect<int>> m_changed;
};

Scene& scene() {
  static Scene* s_scene = [] {
    Scene* s = new Scene();
    zor_system_test::XvfbServer::Options options;
    options.screen = "1920x1080x24";
    s->m_server = new zor_system_test::XvfbServer(options);
    ApplicationData* appData = installBenchApplicationData();
    installCore();
    if (s->m_server->getDisplay().empty() || !libOpenGLInitialize(appData) || !systemInitialize(appData)) {
      abort();
    }
    s->m_display = zor_createObjectAs<ISystemDisplay>(String("X11SystemDisplay"));
    if (s->m_display == nullptr || !s->m_display->start(String(s->m_server->getDisplay().c_str()), FALSE)) {
      abort();
    }
    s->m_window = s->m_display->createWindow();
    s->m_window->setDecoration(FALSE);
    s->m_window->setRect(Rect<double>(0, 0, WIDTH, HEIGHT), FALSE);
    s->m_device = new OpenGLDevice();
    GraphicsDeviceSettings settings;
    settings.m_doubleBuffering = TRUE;
    if (!s->m_window->start() || !s->m_device->initialize(s->m_window, settings)) {
      abort();
    }
    IDeviceDrawable* drawable = s->m_device->createWindowDrawable(s->m_window);
    s->m_device->setDrawableForRendering(drawable);
    s->m_device->setViewport(Rect<int>(0, 0, WIDTH, HEIGHT));
    s->m_image = zor_createObject<IImage>();
    s->m_image->init(WIDTH, HEIGHT, 0, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    for (uint64_t i = 0; i < s->m_image->getSize(); ++i) {
      s->m_image->getData()[i] = static_cast<uint8_t>(i * 7);
    }
    s->m_texture = s->m_device->createDeviceImageTexture2DFromImage(WIDTH, HEIGHT, PixelFormatEnum::BGRA_32, nullptr);
    if (s->m_texture == nullptr) {
      abort();
    }
    // Every tenth block of the grid, row by row.
    const int columns = WIDTH / BLOCK;
    const int rows = (HEIGHT + BLOCK - 1) / BLOCK;
    for (int i = 0; i < columns * rows; i += 10) {
      const int y = (i / columns) * BLOCK;
      s->m_changed.pushBack(Rect<int>((i % columns) * BLOCK, y, BLOCK, y + BLOCK > HEIGHT ? HEIGHT - y : BLOCK));
    }
    return s;
  }();
  return *s_scene;
}

void deviceFrames(benchmark::State& p_state) {
  Scene& s = scene();
  for (auto _ : p_state) {
    s.m_device->updateDeviceTexture2DSubImage(s.m_texture, Rect<int>(0, 0, WIDTH, HEIGHT), &s.m_changed, 0, 0,
                                              s.m_image);
    s.m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1);
    s.m_device->endFrameRendering(TRUE);
  }
}

void directFrames(benchmark::State& p_state) {
  Scene& s = scene();
  const OpenGLEntryPoints& gl = zor_gl();
  Display* display = reinterpret_cast<Display*>(s.m_window->getOSDisplay());
  const Window window = static_cast<Window>(s.m_window->getOSWindow());
  auto swap = reinterpret_cast<decltype(&::glXSwapBuffers)>(zor_openGLGetProcAddress("glXSwapBuffers"));
  const GLuint texture = static_cast<OpenGLImageTexture2D*>(s.m_texture)->getTextureName();
  const uint32_t pitch = s.m_image->getPitch();
  for (auto _ : p_state) {
    gl.glBindTexture(GL_TEXTURE_2D, texture);
    gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(pitch / 4));
    for (size_t i = 0; i < s.m_changed.getSize(); ++i) {
      const Rect<int>& r = s.m_changed[i];
      gl.glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_BGRA, GL_UNSIGNED_BYTE,
                         s.m_image->getData() + static_cast<size_t>(r.y) * pitch + static_cast<size_t>(r.x) * 4);
    }
    gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    gl.glClearColor(0, 0, 0, 1);
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    swap(display, window);
  }
}

const zor_bench::BenchPair g_frames("opengl_frame", &deviceFrames, &directFrames,
                                    [](benchmark::internal::Benchmark* p_bench) {
                                      p_bench->Unit(benchmark::kMillisecond);
                                    });

}  // namespace
