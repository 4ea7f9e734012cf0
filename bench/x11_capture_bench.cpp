// The Xlib screen capture against the bare server read it is built on: one grab of a 1920 x 1080
// Xvfb screen through captureScreenData (XGetImage, the copy into the frame image, the opaque
// alpha and the 32 x 32 block compare against the previous frame) against XGetImage of the same
// area alone. The screen does not change between grabs, so every block is compared in full, the
// capture's dearest case. The program starts its own Xvfb on a free display (the tests' server) and
// ends it by its process id.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench_core.h"
#include "bench_pairs.h"
#include "zor_common/application/application_data.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_screen_capture.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_common/system/i_system_display.h"
#include "zor_system/system_module.h"
#include "zor_system/xvfb_server.h"

namespace {

const int WIDTH = 1920;
const int HEIGHT = 1080;

struct Bench {
  zor_system_test::XvfbServer* m_server = nullptr;
  std::string m_name;
  Display* m_bare = nullptr;
  zor::ISystemDisplay* m_display = nullptr;
  zor::IScreenCapture* m_capture = nullptr;
};

Bench& bench() {
  static Bench* s_bench = [] {
    Bench* b = new Bench();
    zor_system_test::XvfbServer::Options screen;
    screen.screen = std::to_string(WIDTH) + "x" + std::to_string(HEIGHT) + "x24";
    b->m_server = new zor_system_test::XvfbServer(screen);
    b->m_name = b->m_server->getDisplay();
    if (b->m_name.empty()) {
      std::abort();
    }
    std::atexit([] { delete s_bench->m_server; });
    zor::ApplicationData* appData = installBenchApplicationData();
    if (!zor::systemInitialize(appData)) {
      std::abort();
    }
    b->m_bare = XOpenDisplay(b->m_name.c_str());
    b->m_display = zor_createObjectAs<zor::ISystemDisplay>(zor::String("X11SystemDisplay"));
    b->m_capture = zor_createObjectAs<zor::IScreenCapture>(zor::String("XlibScreenCapture"));
    if (b->m_bare == nullptr || b->m_display == nullptr || b->m_capture == nullptr ||
        !b->m_display->start(zor::String(b->m_name.c_str()), FALSE)) {
      std::abort();
    }
    b->m_capture->setSystemDisplay(b->m_display);
    b->m_capture->setMonitorName(zor::String("CRTC1"));
    if (!b->m_capture->initialize() || b->m_capture->getScreenWidth() != static_cast<uint32_t>(WIDTH)) {
      std::abort();
    }
    // The first frame has no predecessor; from the second on every grab compares.
    zor::IScreenData* first = b->m_capture->captureScreenData(nullptr, nullptr);
    if (first == nullptr) {
      std::abort();
    }
    first->release();
    return b;
  }();
  return *s_bench;
}

void oursCapture(benchmark::State& p_state) {
  Bench& b = bench();
  for (auto _ : p_state) {
    zor::IScreenData* frame = b.m_capture->captureScreenData(nullptr, nullptr);
    if (frame == nullptr) {
      p_state.SkipWithError("no frame");
      break;
    }
    benchmark::DoNotOptimize(frame->getDiffmap(FALSE)->getData());
    frame->release();
  }
}

void bareGetImage(benchmark::State& p_state) {
  Bench& b = bench();
  for (auto _ : p_state) {
    XImage* image = XGetImage(b.m_bare, DefaultRootWindow(b.m_bare), 0, 0, WIDTH, HEIGHT, AllPlanes, ZPixmap);
    if (image == nullptr) {
      p_state.SkipWithError("no image");
      break;
    }
    benchmark::DoNotOptimize(image->data);
    XDestroyImage(image);
  }
}

void configure(benchmark::internal::Benchmark* p_benchmark) {
  p_benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

const zor_bench::BenchPair CAPTURE("XlibCapture/1920x1080", oursCapture, bareGetImage, configure);

}  // namespace
