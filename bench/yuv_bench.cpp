// The RGB/YUV converters side by side with libyuv and with memcpy, in one run: a 1080p BGRA frame
// to I420 (BT.601, limited range) and back. libyuv is the widely used converter doing the same
// work; memcpy of the frame's packed bytes is the bandwidth any pass over the frame is held to.
// The libyuv halves also report how far its samples are from ours on the same frame.
#include <benchmark/benchmark.h>
#include <libyuv/convert.h>
#include <libyuv/convert_argb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench_pairs.h"
#include "zor_picture/yuv/yuv_converters.h"

namespace {

using zor::ColorSpaceEnum;
using zor::PixelPlanesModelEnum;

const uint32_t WIDTH = 1920;
const uint32_t HEIGHT = 1080;
const size_t PACKED_SIZE = static_cast<size_t>(WIDTH) * HEIGHT * 4;
const size_t LUMA_SIZE = static_cast<size_t>(WIDTH) * HEIGHT;
const size_t CHROMA_SIZE = LUMA_SIZE / 4;

// A frame like a desktop: smooth gradients with a little noise, so that neither the colours nor
// the chroma averaging are trivial.
struct Frame {
  std::vector<uint8_t> bgra = std::vector<uint8_t>(PACKED_SIZE);
  std::vector<uint8_t> y = std::vector<uint8_t>(LUMA_SIZE);
  std::vector<uint8_t> u = std::vector<uint8_t>(CHROMA_SIZE);
  std::vector<uint8_t> v = std::vector<uint8_t>(CHROMA_SIZE);
  std::vector<uint8_t> back = std::vector<uint8_t>(PACKED_SIZE);
  std::vector<uint8_t> copy = std::vector<uint8_t>(PACKED_SIZE);

  Frame() {
    uint32_t noise = 12345;
    for (uint32_t row = 0; row < HEIGHT; ++row) {
      for (uint32_t column = 0; column < WIDTH; ++column) {
        noise = noise * 1664525u + 1013904223u;
        uint8_t* pixel = &bgra[(static_cast<size_t>(row) * WIDTH + column) * 4];
        pixel[0] = static_cast<uint8_t>(column * 255 / WIDTH + (noise >> 29));
        pixel[1] = static_cast<uint8_t>(row * 255 / HEIGHT + ((noise >> 26) & 7));
        pixel[2] = static_cast<uint8_t>((column + row) * 255 / (WIDTH + HEIGHT) + ((noise >> 23) & 7));
        pixel[3] = 255;
      }
    }
  }
};

Frame& frame() {
  static Frame* s_frame = new Frame();
  return *s_frame;
}

void oursToI420(Frame& p_frame) {
  zor::extern_convertRGBToYUV(WIDTH, HEIGHT, p_frame.bgra.data(), 4, WIDTH * 4, TRUE, p_frame.y.data(),
                              p_frame.u.data(), p_frame.v.data(), 0, 0, 0, WIDTH, WIDTH / 2, WIDTH / 2,
                              PixelPlanesModelEnum::I420, ColorSpaceEnum::BT_601);
}

void oursToBGRA(Frame& p_frame) {
  zor::extern_convertYUVToRGB(WIDTH, HEIGHT, p_frame.y.data(), p_frame.u.data(), p_frame.v.data(), 0, 0, 0, WIDTH,
                              WIDTH / 2, WIDTH / 2, p_frame.back.data(), 4, WIDTH * 4, TRUE, PixelPlanesModelEnum::I420,
                              ColorSpaceEnum::BT_601);
}

// libyuv's "ARGB" is B, G, R, A in memory.
void libyuvToI420(Frame& p_frame) {
  libyuv::ARGBToI420(p_frame.bgra.data(), WIDTH * 4, p_frame.y.data(), WIDTH, p_frame.u.data(), WIDTH / 2,
                     p_frame.v.data(), WIDTH / 2, WIDTH, HEIGHT);
}

void libyuvToBGRA(Frame& p_frame) {
  libyuv::I420ToARGB(p_frame.y.data(), WIDTH, p_frame.u.data(), WIDTH / 2, p_frame.v.data(), WIDTH / 2,
                     p_frame.back.data(), WIDTH * 4, WIDTH, HEIGHT);
}

struct Difference {
  int maximum = 0;
  double differingShare = 0;
};

Difference differenceOf(const std::vector<uint8_t>& p_ours, const std::vector<uint8_t>& p_theirs) {
  Difference difference;
  size_t differing = 0;
  for (size_t i = 0; i < p_ours.size(); ++i) {
    const int delta = std::abs(static_cast<int>(p_ours[i]) - static_cast<int>(p_theirs[i]));
    if (delta > difference.maximum) difference.maximum = delta;
    if (delta != 0) ++differing;
  }
  difference.differingShare = static_cast<double>(differing) / static_cast<double>(p_ours.size());
  return difference;
}

void reportDifference(benchmark::State& p_state, const char* p_name, const Difference& p_difference) {
  p_state.counters[std::string(p_name) + "MaxDiff"] = p_difference.maximum;
  p_state.counters[std::string(p_name) + "DiffShare"] = p_difference.differingShare;
}

void oursBGRAToI420(benchmark::State& p_state) {
  Frame& f = frame();
  for (auto _ : p_state) {
    oursToI420(f);
    benchmark::ClobberMemory();
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(PACKED_SIZE));
}

void libyuvBGRAToI420(benchmark::State& p_state) {
  Frame& f = frame();
  for (auto _ : p_state) {
    libyuvToI420(f);
    benchmark::ClobberMemory();
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(PACKED_SIZE));
  const std::vector<uint8_t> y = f.y, u = f.u, v = f.v;
  oursToI420(f);
  reportDifference(p_state, "Y", differenceOf(f.y, y));
  reportDifference(p_state, "U", differenceOf(f.u, u));
  reportDifference(p_state, "V", differenceOf(f.v, v));
}

void oursI420ToBGRA(benchmark::State& p_state) {
  Frame& f = frame();
  oursToI420(f);
  for (auto _ : p_state) {
    oursToBGRA(f);
    benchmark::ClobberMemory();
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(PACKED_SIZE));
}

void libyuvI420ToBGRA(benchmark::State& p_state) {
  Frame& f = frame();
  oursToI420(f);
  for (auto _ : p_state) {
    libyuvToBGRA(f);
    benchmark::ClobberMemory();
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(PACKED_SIZE));
  const std::vector<uint8_t> theirs = f.back;
  oursToBGRA(f);
  reportDifference(p_state, "RGB", differenceOf(f.back, theirs));
}

// memcpy moves the frame's packed bytes, the side of the conversion that is the larger.
void memcpyPackedFrame(benchmark::State& p_state) {
  Frame& f = frame();
  for (auto _ : p_state) {
    memcpy(f.copy.data(), f.bgra.data(), PACKED_SIZE);
    benchmark::ClobberMemory();
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(PACKED_SIZE));
}

void configure(benchmark::internal::Benchmark* p_benchmark) { p_benchmark->Unit(benchmark::kMicrosecond); }

const zor_bench::BenchPair BGRA_TO_I420("BGRAToI420/1080p", oursBGRAToI420, libyuvBGRAToI420, configure);
const zor_bench::BenchPair I420_TO_BGRA("I420ToBGRA/1080p", oursI420ToBGRA, libyuvI420ToBGRA, configure);
const zor_bench::BenchPair BGRA_TO_I420_MEMCPY("BGRAToI420AgainstMemcpy/1080p", oursBGRAToI420, memcpyPackedFrame,
                                                configure);
const zor_bench::BenchPair I420_TO_BGRA_MEMCPY("I420ToBGRAAgainstMemcpy/1080p", oursI420ToBGRA, memcpyPackedFrame,
                                                configure);

}  // namespace
