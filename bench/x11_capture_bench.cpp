// The Xlib screen capture against the bare server read it is built on: one grab of a 1920 x 1080
// Xvfb screen through captureScreenData (XGetImage, the copy into the frame image, the opaque
// alpha and the 32 x 32 block compare against the previous frame) against XGetImage of the same
// area alone. The screen does not change between grabs, so every block is compared in full, the
// capture's dearest case. The program starts its own Xvfb on a free display and ends it by its
// process id.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

const int WIDTH = 1920;
const int HEIGHT = 1080;

struct Bench {
  pid_t m_server = -1;
  std::string m_name;
  Display* m_bare = nullptr;
  zor::ISystemDisplay* m_display = nullptr;
  zor::IScreenCapture* m_capture = nullptr;
};

void stopServer(Bench* p_bench) {
  if (p_bench->m_server > 0) {
    kill(p_bench->m_server, SIGTERM);
    waitpid(p_bench->m_server, nullptr, 0);
    p_bench->m_server = -1;
  }
}

// Xvfb on the first free display (-displayfd), its number read within ten seconds.
void startServer(Bench* p_bench) {
  int fds[2];
  if (pipe(fds) != 0) {
    std::abort();
  }
  p_bench->m_server = fork();
  if (p_bench->m_server == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = std::to_string(WIDTH) + "x" + std::to_string(HEIGHT) + "x24";
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  for (int waited = 0; waited < 100; ++waited) {
    pollfd ready = {fds[0], POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) {
      continue;
    }
    char c = 0;
    if (read(fds[0], &c, 1) != 1 || c == '\n') {
      break;
    }
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    stopServer(p_bench);
    std::abort();
  }
  p_bench->m_name = ":" + number;
}

Bench& bench() {
  static Bench* s_bench = [] {
    Bench* b = new Bench();
    startServer(b);
    std::atexit([] { stopServer(s_bench); });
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
