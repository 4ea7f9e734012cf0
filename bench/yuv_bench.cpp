// The RGB/YUV converters side by side with libyuv and with memcpy, in one run: a 1080p BGRA frame
// to I420 (BT.601, limited range) and back. libyuv is the widely used converter doing the same
// work; memcpy of the frame's packed bytes is the bandwidth any pass over the frame is held to.
// A 320x240 frame, which stays in the cache, shows the arithmetic and the cost of each call, in
// both directions. The libyuv halves also report how far its samples are from ours on the same
// frame.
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

// A frame like a desktop: smooth gradients with a little noise, so that neither the colours nor
// the chroma averaging are trivial.
struct Frame {
  const uint32_t width;
  const uint32_t height;
  const size_t packedSize = static_cast<size_t>(width) * height * 4;
  std::vector<uint8_t> bgra = std::vector<uint8_t>(packedSize);
  std::vector<uint8_t> y = std::vector<uint8_t>(static_cast<size_t>(width) * height);
  std::vector<uint8_t> u = std::vector<uint8_t>(static_cast<size_t>(width) * height / 4);
  std::vector<uint8_t> v = std::vector<uint8_t>(static_cast<size_t>(width) * height / 4);
  std::vector<uint8_t> back = std::vector<uint8_t>(packedSize);
  std::vector<uint8_t> copy = std::vector<uint8_t>(packedSize);

  Frame(uint32_t p_width, uint32_t p_height) : width(p_width), height(p_height) {
    uint32_t noise = 12345;
    for (uint32_t row = 0; row < height; ++row) {
      for (uint32_t column = 0; column < width; ++column) {
        noise = noise * 1664525u + 1013904223u;
        uint8_t* pixel = &bgra[(static_cast<size_t>(row) * width + column) * 4];
        pixel[0] = static_cast<uint8_t>(column * 255 / width + (noise >> 29));
        pixel[1] = static_cast<uint8_t>(row * 255 / height + ((noise >> 26) & 7));
        pixel[2] = static_cast<uint8_t>((column + row) * 255 / (width + height) + ((noise >> 23) & 7));
        pixel[3] = 255;
      }
    }
  }
};

Frame& frame() {
  static Frame* s_frame = new Frame(1920, 1080);
  return *s_frame;
}

// Small enough that the frame and its planes stay in the processor's cache: the converters'
// arithmetic and their fixed cost per call, without the wait on memory.
Frame& cachedFrame() {
  static Frame* s_frame = new Frame(320, 240);
  return *s_frame;
}

void oursToI420(Frame& p_frame) {
  const uint32_t w = p_frame.width;
  zor::extern_convertRGBToYUV(w, p_frame.height, p_frame.bgra.data(), 4, w * 4, TRUE, p_frame.y.data(),
                              p_frame.u.data(), p_frame.v.data(), 0, 0, 0, w, w / 2, w / 2,
                              PixelPlanesModelEnum::I420, ColorSpaceEnum::BT_601);
}

void oursToBGRA(Frame& p_frame) {
  const uint32_t w = p_frame.width;
  zor::extern_convertYUVToRGB(w, p_frame.height, p_frame.y.data(), p_frame.u.data(), p_frame.v.data(), 0, 0, 0, w,
                              w / 2, w / 2, p_frame.back.data(), 4, w * 4, TRUE, PixelPlanesModelEnum::I420,
                              ColorSpaceEnum::BT_601);
}

// libyuv's "ARGB" is B, G, R, A in memory.
void libyuvToI420(Frame& p_frame) {
  const int w = static_cast<int>(p_frame.width);
  libyuv::ARGBToI420(p_frame.bgra.data(), w * 4, p_frame.y.data(), w, p_frame.u.data(), w / 2, p_frame.v.data(),
                     w / 2, w, static_cast<int>(p_frame.height));
}

void libyuvToBGRA(Frame& p_frame) {
  const int w = static_cast<int>(p_frame.width);
  libyuv::I420ToARGB(p_frame.y.data(), w, p_frame.u.data(), w / 2, p_frame.v.data(), w / 2, p_frame.back.data(),
                     w * 4, w, static_cast<int>(p_frame.height));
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

template <Frame& (*FRAME)()>
void oursBGRAToI420(benchmark::State& p_state) {
  Frame& f = FRAME();
  for (auto _ : p_state) {
    oursToI420(f);
    benchmark::ClobberMemory();
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(f.packedSize));
}

template <Frame& (*FRAME)()>
void libyuvBGRAToI420(benchmark::State& p_state) {
  Frame& f = FRAME();
  for (auto _ : p_state) {
    libyuvToI420(f);
    benchmark::ClobberMemory();
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(f.packedSize));
  const std::vector<uint8_t> y = f.y, u = f.u, v = f.v;
  oursToI420(f);
  reportDifference(p_state, "Y", differenceOf(f.y, y));
  reportDifference(p_state, "U", differenceOf(f.u, u));
  reportDifference(p_state, "V", differenceOf(f.v, v));
}

template <Frame& (*FRAME)()>
void oursI420ToBGRA(benchmark::State& p_state) {
  Frame& f = FRAME();
  oursToI420(f);
  for (auto _ : p_state) {
    oursToBGRA(f);
    benchmark::ClobberMemory();
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(f.packedSize));
}

template <Frame& (*FRAME)()>
void libyuvI420ToBGRA(benchmark::State& p_state) {
  Frame& f = FRAME();
  oursToI420(f);
  for (auto _ : p_state) {
    libyuvToBGRA(f);
    benchmark::ClobberMemory();
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(f.packedSize));
  const std::vector<uint8_t> theirs = f.back;
  oursToBGRA(f);
  reportDifference(p_state, "RGB", differenceOf(f.back, theirs));
}

// memcpy moves the frame's packed bytes, the side of the conversion that is the larger.
void memcpyPackedFrame(benchmark::State& p_state) {
  Frame& f = frame();
  for (auto _ : p_state) {
    memcpy(f.copy.data(), f.bgra.data(), f.packedSize);
    benchmark::ClobberMemory();
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(f.packedSize));
}

void configure(benchmark::internal::Benchmark* p_benchmark) { p_benchmark->Unit(benchmark::kMicrosecond); }

const zor_bench::BenchPair BGRA_TO_I420("BGRAToI420/1080p", oursBGRAToI420<frame>, libyuvBGRAToI420<frame>,
                                         configure);
const zor_bench::BenchPair BGRA_TO_I420_CACHED("BGRAToI420/320x240", oursBGRAToI420<cachedFrame>,
                                                libyuvBGRAToI420<cachedFrame>, configure);
const zor_bench::BenchPair I420_TO_BGRA("I420ToBGRA/1080p", oursI420ToBGRA<frame>, libyuvI420ToBGRA<frame>,
                                         configure);
const zor_bench::BenchPair I420_TO_BGRA_CACHED("I420ToBGRA/320x240", oursI420ToBGRA<cachedFrame>,
                                                libyuvI420ToBGRA<cachedFrame>, configure);
const zor_bench::BenchPair BGRA_TO_I420_MEMCPY("BGRAToI420AgainstMemcpy/1080p", oursBGRAToI420<frame>,
                                                memcpyPackedFrame, configure);
const zor_bench::BenchPair I420_TO_BGRA_MEMCPY("I420ToBGRAAgainstMemcpy/1080p", oursI420ToBGRA<frame>, memcpyPackedFrame,
                                                configure);

}  // namespace
