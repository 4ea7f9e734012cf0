// The AMD encoder's host-input conversion side by side with libyuv's ARGBToNV12, in one run: a
// 1920x1080 BGRA frame into the NV12 surface the encoder hands to the runtime (limited-range
// BT.709). The encoder's half goes through its own surface step, against a host context that lends
// one preallocated surface, so what is measured is the conversion and the checks around it.
#include <benchmark/benchmark.h>
#include <libyuv/convert_from_argb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "amf_frame_encoder.h"
#include "bench_core.h"
#include "bench_pairs.h"
#include "zor_common/application/application_data.h"
#include "zor_picture/image/image.h"
#include "zor_picture/picture_module.h"

namespace {

// Both dimensions must be even, because NV12 stores one UV pair for each 2x2 block of pixels:
// 1920x1080 gives 960x540 pairs.
inline constexpr uint32_t WIDTH = 1920;
inline constexpr uint32_t HEIGHT = 1080;

// One plane held in an ordinary vector. The surface owns it by value, so the reference count is a
// constant and Release never deletes.
class HostPlane : public amf::AMFPlane {
 public:
  long Acquire() override { return 1; }
  long Release() override { return 1; }
  amf::AMF_RESULT QueryInterface(amf::AMFInterfaceID, void** p_out) override {
    *p_out = nullptr;
    return amf::AMF_NO_INTERFACE;
  }
  void* GetNative() override { return m_bytes.data(); }
  int32_t GetWidth() override { return m_width; }
  int32_t GetHeight() override { return m_height; }
  // One pitch serves both planes: a luma row is 1920 bytes, and a chroma row is 960 pairs of two
  // bytes, 1920 again.
  int32_t GetHPitch() override { return static_cast<int32_t>(WIDTH); }

  std::vector<uint8_t> m_bytes;
  int32_t m_width = 0;
  int32_t m_height = 0;
};

// One NV12 surface, reused by every frame; a release does not free it.
class HostSurface : public amf::AMFSurface {
 public:
  HostSurface() {
    m_planes[0].m_bytes.resize(size_t{WIDTH} * HEIGHT);
    m_planes[0].m_width = WIDTH;
    m_planes[0].m_height = HEIGHT;
    m_planes[1].m_bytes.resize(size_t{WIDTH} * HEIGHT / 2);
    // Chroma sizes count UV pairs, not bytes: 960 x 540 pairs of two bytes make the 1,036,800
    // bytes reserved above.
    m_planes[1].m_width = WIDTH / 2;
    m_planes[1].m_height = HEIGHT / 2;
  }
  long Acquire() override { return 1; }
  long Release() override { return 1; }
  amf::AMF_RESULT QueryInterface(amf::AMFInterfaceID, void** p_out) override {
    *p_out = nullptr;
    return amf::AMF_NO_INTERFACE;
  }
  amf::AMF_RESULT SetProperty(const wchar_t*, const amf::AMFVariant&) override { return amf::AMF_OK; }
  amf::AMF_RESULT GetProperty(const wchar_t*, amf::AMFVariant*) override { return amf::AMF_NOT_FOUND; }
  amf::AMF_MEMORY_TYPE GetMemoryType() override { return amf::AMF_MEMORY_HOST; }
  amf::AMF_SURFACE_FORMAT GetFormat() override { return amf::AMF_SURFACE_NV12; }
  // Index 0 is luma and 1 is interleaved UV; a higher index gives null.
  amf::AMFPlane* GetPlaneAt(size_t p_index) override { return p_index < 2 ? &m_planes[p_index] : nullptr; }
  void AddObserver(amf::AMFSurfaceObserver*) override {}

  HostPlane m_planes[2];
};

// Every allocation returns the same surface, whatever memory type, format or size is asked for. A
// caller must therefore finish with one frame before it asks for the next, and the frame must be
// WIDTH by HEIGHT to fit.
class HostContext : public amf::AMFContext {
 public:
  long Acquire() override { return 1; }
  long Release() override { return 1; }
  amf::AMF_RESULT QueryInterface(amf::AMFInterfaceID, void** p_out) override {
    *p_out = nullptr;
    return amf::AMF_NO_INTERFACE;
  }
  amf::AMF_RESULT SetProperty(const wchar_t*, const amf::AMFVariant&) override { return amf::AMF_OK; }
  amf::AMF_RESULT GetProperty(const wchar_t*, amf::AMFVariant*) override { return amf::AMF_NOT_FOUND; }
  amf::AMF_RESULT Terminate() override { return amf::AMF_OK; }
  amf::AMF_RESULT AllocSurface(amf::AMF_MEMORY_TYPE, amf::AMF_SURFACE_FORMAT, int32_t, int32_t,
                               amf::AMFSurface** p_surface) override {
    *p_surface = &m_surface;
    return amf::AMF_OK;
  }

  HostSurface m_surface;
};

struct Bench {
  HostContext context;
  zor::Image* image = nullptr;
  // The library half writes here, into planes as large as those of HostSurface, so both halves
  // store 3,110,400 bytes a frame.
  std::vector<uint8_t> y = std::vector<uint8_t>(size_t{WIDTH} * HEIGHT);
  std::vector<uint8_t> uv = std::vector<uint8_t>(size_t{WIDTH} * HEIGHT / 2);

  Bench() {
    if (!zor::pictureInitialize(installBenchApplicationData())) {
      std::fprintf(stderr, "The picture module does not initialise\n");
      std::abort();
    }
    image = new zor::Image();
    image->init(WIDTH, HEIGHT, 0, zor::PixelFormatEnum::BGRA_32, zor::ColorSpaceEnum::RGB, zor::PixelFormatEnum::NONE,
                0);
    // The fixed seed gives the same picture in every run, so timings can be compared between runs.
    uint32_t noise = 12345;
    for (uint32_t row = 0; row < HEIGHT; ++row) {
      uint8_t* line = image->getData() + size_t{row} * image->getPitch();
      for (uint32_t column = 0; column < WIDTH; ++column) {
        noise = noise * 1664525u + 1013904223u;
        uint8_t* pixel = line + size_t{column} * 4;
        // Each colour is a gradient plus noise of 0 to 7, taken from three different top bits of
        // the generator. The cast keeps the low byte: at the right edge 254 + 7 = 261 is stored as
        // 5.
        pixel[0] = static_cast<uint8_t>(column * 255 / WIDTH + (noise >> 29));
        pixel[1] = static_cast<uint8_t>(row * 255 / HEIGHT + ((noise >> 26) & 7));
        pixel[2] = static_cast<uint8_t>((column + row) * 255 / (WIDTH + HEIGHT) + ((noise >> 23) & 7));
        pixel[3] = 255;
      }
    }
  }
};

// Built on the first call, which both benchmarks make ahead of their timed loop, and never
// deleted, so no teardown runs at exit.
Bench& bench() {
  static Bench* s_bench = new Bench();
  return *s_bench;
}

void encoderToNV12(benchmark::State& p_state) {
  Bench& b = bench();
  for (auto _ : p_state) {
    amf::AMFSurface* surface = zor::createHostSurfaceFromImage(&b.context, b.image, zor::ColorSpaceEnum::BT_709);
    if (surface == nullptr) {
      p_state.SkipWithError("the conversion failed");
      return;
    }
    // This only returns 1, so the surface is still there for the next iteration.
    surface->Release();
    // Makes the compiler assume the pixels are read, so the writes cannot be dropped as unused.
    benchmark::ClobberMemory();
  }
  // Counts input bytes, 1920 * 1080 * 4 = 8,294,400 a frame. The other half uses the same figure,
  // which keeps the two rates comparable.
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(size_t{WIDTH} * HEIGHT * 4));
}

// libyuv's "ARGB" is B, G, R, A in memory; its NV12 is limited-range BT.601, the same work.
void libyuvToNV12(benchmark::State& p_state) {
  Bench& b = bench();
  for (auto _ : p_state) {
    libyuv::ARGBToNV12(b.image->getData(), static_cast<int>(b.image->getPitch()), b.y.data(), WIDTH, b.uv.data(),
                       WIDTH, WIDTH, HEIGHT);
    benchmark::ClobberMemory();
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(size_t{WIDTH} * HEIGHT * 4));
}

void configure(benchmark::internal::Benchmark* p_benchmark) { p_benchmark->Unit(benchmark::kMicrosecond); }

const zor_bench::BenchPair BGRA_TO_NV12("AMFHostNV12/1080p", encoderToNV12, libyuvToNV12, configure);

}  // namespace
