// The pixel-format converter's channel-order rows side by side with libyuv on the same 1080p frame,
// in one run: RGB_24 to BGRA_32 (libyuv's RAWToARGB, its "RAW" being bytes R, G, B), RGBA_32 to
// BGRA_32 (ABGRToARGB, its "ABGR" being bytes R, G, B, A) and BGRA_32 to RGBA_32 (ARGBToABGR). Ours
// goes through zor_convertPixelFormat, the converter Image::convert hands its pixels to. Each half
// writes into a buffer made once, and the libyuv halves check that libyuv wrote our bytes.
#include <benchmark/benchmark.h>
#include <libyuv/convert_argb.h>
#include <libyuv/convert_from_argb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench_pairs.h"
#include "zor_picture/convert/pixel_format_converter.h"

namespace {

using F = zor::PixelFormatEnum;

const uint32_t WIDTH = 1920;
const uint32_t HEIGHT = 1080;

// A desktop-like frame in 3- and 4-byte pixels: gradients with a little noise.
struct Frames {
  // All four buffers are sized here, so no allocation falls inside a measurement: 6,220,800 bytes
  // for the 3-byte frame and 8,294,400 for each of the others.
  std::vector<uint8_t> rgb = std::vector<uint8_t>(static_cast<size_t>(WIDTH) * HEIGHT * 3);
  std::vector<uint8_t> rgba = std::vector<uint8_t>(static_cast<size_t>(WIDTH) * HEIGHT * 4);
  std::vector<uint8_t> out = std::vector<uint8_t>(static_cast<size_t>(WIDTH) * HEIGHT * 4);
  std::vector<uint8_t> check = std::vector<uint8_t>(static_cast<size_t>(WIDTH) * HEIGHT * 4);

  Frames() {
    uint32_t noise = 12345;
    for (uint32_t row = 0; row < HEIGHT; ++row) {
      for (uint32_t column = 0; column < WIDTH; ++column) {
        // A linear congruential step from a fixed seed: unsigned arithmetic wraps, and each run
        // gets the same frame. The pixels below use the high bits, which vary better than the low
        // ones.
        noise = noise * 1664525u + 1013904223u;
        const size_t pixel = static_cast<size_t>(row) * WIDTH + column;
        // The top three bits add 0 to 7. At the right edge the gradient reaches 254, so a sum such
        // as 261 wraps to 5 in the cast.
        const uint8_t r = static_cast<uint8_t>(column * 255 / WIDTH + (noise >> 29));
        const uint8_t g = static_cast<uint8_t>(row * 255 / HEIGHT + ((noise >> 26) & 7));
        const uint8_t b = static_cast<uint8_t>((column + row) * 255 / (WIDTH + HEIGHT) + ((noise >> 23) & 7));
        rgb[3 * pixel] = r;
        rgb[3 * pixel + 1] = g;
        rgb[3 * pixel + 2] = b;
        rgba[4 * pixel] = r;
        rgba[4 * pixel + 1] = g;
        rgba[4 * pixel + 2] = b;
        // Alpha varies from pixel to pixel, so a conversion that lost or replaced it would show up
        // in the comparison of bytes.
        rgba[4 * pixel + 3] = static_cast<uint8_t>(noise >> 24);
      }
    }
  }
};

// Built at the first call and kept for the whole run. Callers fetch it before their timed loop, so
// filling the frame is not measured.
Frames& frames() {
  static Frames* s_frames = new Frames();
  return *s_frames;
}

// Describes both buffers as tightly packed 1080p frames and converts once. p_sourceBytes must
// agree with p_sourceFormat, since it sets the source pitch: 5760 for 3 bytes, 7680 for 4. The
// destination has 4 bytes per pixel in every case.
void convertOurs(const std::vector<uint8_t>& p_source, F p_sourceFormat, uint32_t p_sourceBytes,
                 std::vector<uint8_t>& p_destination, F p_destinationFormat) {
  zor::PixelSourceDescription source;
  source.m_data = p_source.data();
  source.m_size = p_source.size();
  source.m_width = WIDTH;
  source.m_height = HEIGHT;
  source.m_pitch = WIDTH * p_sourceBytes;
  source.m_format = p_sourceFormat;
  zor::PixelDestinationDescription destination;
  destination.m_data = p_destination.data();
  destination.m_size = static_cast<size_t>(WIDTH) * HEIGHT * 4;
  destination.m_width = WIDTH;
  destination.m_height = HEIGHT;
  destination.m_pitch = WIDTH * 4;
  destination.m_format = p_destinationFormat;
  // A refused conversion would be timed as a very fast one, so it ends the run.
  if (!zor::zor_convertPixelFormat(source, 0, 0, 0, destination, 0, FALSE)) std::abort();
}

// The arguments are source, source pitch, destination, destination pitch, width and height; one
// signature lets runLibyuv take any of the three functions.
typedef int (*LibyuvConversion)(const uint8_t*, int, uint8_t*, int, int, int);

void runOurs(benchmark::State& p_state, bool p_fromRgb, F p_sourceFormat, F p_destinationFormat) {
  Frames& f = frames();
  const std::vector<uint8_t>& source = p_fromRgb ? f.rgb : f.rgba;
  for (auto _ : p_state) {
    convertOurs(source, p_sourceFormat, p_fromRgb ? 3 : 4, f.out, p_destinationFormat);
    // Makes the compiler treat the written pixels as observed, so the work is not optimised away.
    benchmark::ClobberMemory();
  }
  // Counts output bytes, 8,294,400 per iteration, in both halves, so their rates compare directly
  // even when the source has 3 bytes per pixel.
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(f.out.size()));
}

void runLibyuv(benchmark::State& p_state, bool p_fromRgb, LibyuvConversion p_conversion, F p_sourceFormat,
               F p_destinationFormat) {
  Frames& f = frames();
  const std::vector<uint8_t>& source = p_fromRgb ? f.rgb : f.rgba;
  const int sourcePitch = static_cast<int>(WIDTH * (p_fromRgb ? 3 : 4));
  for (auto _ : p_state) {
    p_conversion(source.data(), sourcePitch, f.out.data(), static_cast<int>(WIDTH * 4), static_cast<int>(WIDTH),
                 static_cast<int>(HEIGHT));
    benchmark::ClobberMemory();
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(f.out.size()));
  // Done after the loop, outside the timing, and into a separate buffer, so that libyuv's last
  // output is still there to compare with.
  convertOurs(source, p_sourceFormat, p_fromRgb ? 3 : 4, f.check, p_destinationFormat);
  p_state.counters["SameBytes"] = f.check == f.out ? 1 : 0;
}

void oursRgbToBgra(benchmark::State& p_state) { runOurs(p_state, true, F::RGB_24, F::BGRA_32); }
void libyuvRgbToBgra(benchmark::State& p_state) {
  runLibyuv(p_state, true, libyuv::RAWToARGB, F::RGB_24, F::BGRA_32);
}
void oursRgbaToBgra(benchmark::State& p_state) { runOurs(p_state, false, F::RGBA_32, F::BGRA_32); }
void libyuvRgbaToBgra(benchmark::State& p_state) {
  runLibyuv(p_state, false, libyuv::ABGRToARGB, F::RGBA_32, F::BGRA_32);
}
// Reads the same 4-byte buffer as the RGBA pair, its bytes now taken as B, G, R, A. The colours
// differ but the work does not, and both halves see the same input.
void oursBgraToRgba(benchmark::State& p_state) { runOurs(p_state, false, F::BGRA_32, F::RGBA_32); }
void libyuvBgraToRgba(benchmark::State& p_state) {
  runLibyuv(p_state, false, libyuv::ARGBToABGR, F::BGRA_32, F::RGBA_32);
}

void configure(benchmark::internal::Benchmark* p_benchmark) { p_benchmark->Unit(benchmark::kMicrosecond); }

// The slash inside the name is harmless to the pairing, which strips only the leading "ours/" or
// "std/".
const zor_bench::BenchPair RGB_TO_BGRA("RGB24ToBGRA32/1080p", oursRgbToBgra, libyuvRgbToBgra, configure);
const zor_bench::BenchPair RGBA_TO_BGRA("RGBA32ToBGRA32/1080p", oursRgbaToBgra, libyuvRgbaToBgra, configure);
const zor_bench::BenchPair BGRA_TO_RGBA("BGRA32ToRGBA32/1080p", oursBgraToRgba, libyuvBgraToRgba, configure);

}  // namespace
