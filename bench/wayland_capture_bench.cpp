// The PipeWire capture's frame copy against a plain copy of the same bytes: one 1920 x 1080 BGRx
// buffer, as a compositor's stream hands it over, copied into a new BGRA_32 frame image with its
// padding byte made opaque (the capture's step on PipeWire's thread), against memcpy of each row
// into a new block of the same size. Both sides allocate their destination every time, as the
// capture does for every frame it publishes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "zor_common/application/application_data.h"
#include "zor_common/picture/i_image.h"
#include "zor_system/system_module.h"
#include "zor_system/wayland/wayland_pipewire_frames.h"

namespace {

const uint32_t WIDTH = 1920;
const uint32_t HEIGHT = 1080;
// A compositor's rows are often padded to an alignment of its own.
const uint32_t STRIDE = WIDTH * 4 + 64;

const std::vector<uint8_t>& source() {
  static const std::vector<uint8_t>* s_source = [] {
    if (!zor::systemInitialize(installBenchApplicationData())) {
      std::abort();
    }
    std::vector<uint8_t>* bytes = new std::vector<uint8_t>(static_cast<size_t>(STRIDE) * HEIGHT);
    for (size_t i = 0; i < bytes->size(); ++i) {
      (*bytes)[i] = static_cast<uint8_t>(i * 31);
    }
    return bytes;
  }();
  return *s_source;
}

void oursCopy(benchmark::State& p_state) {
  zor::PipeWireFrameView view;
  view.m_rows = source().data();
  view.m_stride = STRIDE;
  for (auto _ : p_state) {
    zor::IImage* image = zor::zor_copyPipeWireFrame(view, zor::PixelFormatEnum::BGRX_32, WIDTH, HEIGHT);
    if (image == nullptr) {
      p_state.SkipWithError("no image");
      break;
    }
    benchmark::DoNotOptimize(image->getData());
    image->release();
  }
}

void rowMemcpy(benchmark::State& p_state) {
  const uint8_t* rows = source().data();
  for (auto _ : p_state) {
    std::unique_ptr<uint8_t[]> target(new uint8_t[static_cast<size_t>(WIDTH) * 4 * HEIGHT]);
    for (uint32_t y = 0; y < HEIGHT; ++y) {
      std::memcpy(target.get() + static_cast<size_t>(y) * WIDTH * 4, rows + static_cast<size_t>(y) * STRIDE, WIDTH * 4);
    }
    benchmark::DoNotOptimize(target.get());
  }
}

void configure(benchmark::internal::Benchmark* p_benchmark) {
  p_benchmark->Unit(benchmark::kMicrosecond)->UseRealTime();
}

const zor_bench::BenchPair COPY("PipeWireFrameCopy/1920x1080", oursCopy, rowMemcpy, configure);

}  // namespace
