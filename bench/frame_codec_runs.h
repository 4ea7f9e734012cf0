// What the frame codec benchmarks of the 1080p screen share: the screen as a frame over its image,
// as the capture side hands one to an encoder, the halves that run one frame through a codec's
// encoder or decoder context per iteration, and the loop of a half that calls libturbojpeg
// directly; each output is given back.
#pragma once

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "frame_codec_pair.h"
#include "screen_frames.h"
#include "zor_common/containers/array.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_picture/frame/unpacked_frame_data.h"
#include "zor_picture/image/image.h"

namespace zor_bench {

// A new BGRA_32 image of the screen's pixels, rows packed; the run stops when it cannot be made.
inline zor::Image* makeScreenImage(const std::vector<uint8_t>& p_bgra) {
  zor::Image* image = new zor::Image();
  image->init(SCREEN_WIDTH, SCREEN_HEIGHT, 0, zor::PixelFormatEnum::BGRA_32, zor::ColorSpaceEnum::RGB,
              zor::PixelFormatEnum::NONE, 0);
  if (image->getData() == nullptr || image->getPitch() != SCREEN_WIDTH * 4) {
    std::fprintf(stderr, "The 1080p frame image cannot be made\n");
    std::abort();
  }
  std::memcpy(image->getData(), p_bgra.data(), SCREEN_FRAME_SIZE);
  return image;
}

// The image's pixels are the direct halves' input too.
struct ScreenFrame {
  zor::Image* m_image = nullptr;
  zor::UnpackedFrameData* m_frame = nullptr;

  explicit ScreenFrame(const std::vector<uint8_t>& p_bgra) : m_image(makeScreenImage(p_bgra)) {
    m_frame = new zor::UnpackedFrameData();
    zor::UnpackedFrameDataReserved* reserved = m_frame->getUnpackedFrameDataReserved();
    reserved->setWidth(SCREEN_WIDTH);
    reserved->setHeight(SCREEN_HEIGHT);
    reserved->setSystemMemory(m_image);
  }
  const uint8_t* pixels() const { return static_cast<const uint8_t*>(m_image->getData()); }
};

inline void setFrameCounters(benchmark::State& p_state, size_t p_encodedSize) {
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(SCREEN_FRAME_SIZE));
  p_state.counters["encodedBytes"] = static_cast<double>(p_encodedSize);
}

inline void encodeThrough(benchmark::State& p_state, const FrameCodec& p_codec, zor::IUnpackedFrameData* p_frame) {
  size_t encodedSize = 0;
  for (auto _ : p_state) {
    zor::IPackedFrameData* packed = p_codec.m_encoderContext->encode(p_frame);
    if (packed == nullptr) {
      p_state.SkipWithError("encode failed");
      break;
    }
    encodedSize = packed->getPackedData().getSize();
    packed->release();
  }
  setFrameCounters(p_state, encodedSize);
}

inline void decodeThrough(benchmark::State& p_state, const FrameCodec& p_codec, zor::IPackedFrameData* p_packed) {
  for (auto _ : p_state) {
    zor::IUnpackedFrameData* frame = p_codec.m_decoderContext->decode(p_packed);
    if (frame == nullptr) {
      p_state.SkipWithError("decode failed");
      break;
    }
    frame->release();
  }
  setFrameCounters(p_state, p_packed->getPackedData().getSize());
}

// One call of libturbojpeg per iteration, each giving a new buffer of the library's, which is
// freed; a call that gives none (the library failed) ends the run with p_failure.
template <typename Call>
void timeTurboJpegCalls(benchmark::State& p_state, const char* p_failure, Call p_call) {
  for (auto _ : p_state) {
    unsigned char* output = p_call();
    if (output == nullptr) {
      p_state.SkipWithError(p_failure);
      break;
    }
    benchmark::DoNotOptimize(output);
    tjFree(output);
  }
}

}  // namespace zor_bench
