// The picture paths a screen frame takes to the wire, side by side with the libraries doing the
// same work directly, in one run, on a 1080p BGRA frame that looks like a desktop (text, flat
// window areas, a gradient and a photo):
// - JPEG through the built-in frame codec (stb_image and stb_image_write) against libturbojpeg
//   (tjCompress2 from the same BGRA bytes, tjDecompress2 of the same JPEG bytes to RGB), at the
//   same quality and 4:2:0 subsampling;
// - QOI through the built-in frame codec against the QOI library's qoi_encode of the same BGRA
//   bytes and qoi_decode of the same QOI bytes;
// - the diffmap of two frames with a few changed regions against memcmp of their rows.
// Every half makes a new output per frame, as the frame codecs hand out a new frame each time.
#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "frame_codec_runs.h"
#include "zor_common/containers/array.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_picture/picture_module.h"

// The library's own build of the QOI codec, with its default allocator, under names of its own:
// the picture module links the same codec built on the framework heap.
#define QOI_NO_STDIO
#define QOI_IMPLEMENTATION
#define qoi_encode reference_qoi_encode
#define qoi_decode reference_qoi_decode
#include <qoi.h>
#undef qoi_encode
#undef qoi_decode

namespace {

using zor::IObject;
using zor::String;
using zor_bench::FrameCodec;
using zor_bench::ScreenFrame;
using zor_bench::decodeThrough;
using zor_bench::encodeThrough;
using zor_bench::makeNextScreen;
using zor_bench::makeScreen;
using zor_bench::setFrameCounters;

const uint32_t WIDTH = zor_bench::SCREEN_WIDTH;
const uint32_t HEIGHT = zor_bench::SCREEN_HEIGHT;
const size_t FRAME_SIZE = zor_bench::SCREEN_FRAME_SIZE;
// stb_image_write subsamples the chroma 4:2:0 at a quality up to 90.
const uint8_t JPEG_QUALITY = 80;
const uint32_t DIFFMAP_BLOCK = 32;

// The picture module initialised once for the whole run, as a program sets it up; the run stops
// when it does not, since no figure would mean anything.
void installPicture() {
  static const bool s_installed = zor::pictureInitialize(installBenchApplicationData()) != FALSE;
  if (!s_installed) {
    std::fprintf(stderr, "The picture module does not initialise\n");
    std::abort();
  }
}

// The frames and codecs every benchmark shares, made once.
struct Bench {
  std::vector<uint8_t> m_screen = makeScreen();
  std::vector<uint8_t> m_nextScreen = makeNextScreen(m_screen);
  ScreenFrame* m_still = nullptr;
  zor::Image* m_nextImage = nullptr;
  FrameCodec* m_jpeg = nullptr;
  FrameCodec* m_qoi = nullptr;
  // The wire bytes of our encoders, which both decoders of a pair read.
  zor::IPackedFrameData* m_jpegPacked = nullptr;
  zor::IPackedFrameData* m_qoiPacked = nullptr;

  Bench() {
    installPicture();
    m_still = new ScreenFrame(m_screen);
    m_nextImage = zor_bench::makeScreenImage(m_nextScreen);
    m_jpeg = new FrameCodec(ZOR_JPEG_FRAME_ENCODER_CLASS_GUID, ZOR_JPEG_FRAME_DECODER_CLASS_GUID, "jpeg");
    m_qoi = new FrameCodec(ZOR_QOI_FRAME_ENCODER_CLASS_GUID, ZOR_QOI_FRAME_DECODER_CLASS_GUID, "qoi");
    m_jpeg->m_encoderContext->setQuality(JPEG_QUALITY);
    m_jpegPacked = m_jpeg->m_encoderContext->encode(m_still->m_frame);
    m_qoiPacked = m_qoi->m_encoderContext->encode(m_still->m_frame);
    if (m_jpegPacked == nullptr || m_qoiPacked == nullptr) {
      std::fprintf(stderr, "The 1080p frame does not encode\n");
      std::abort();
    }
  }
};

Bench& bench() {
  static Bench* s_bench = new Bench();
  return *s_bench;
}

void oursJpegEncode(benchmark::State& p_state) { encodeThrough(p_state, *bench().m_jpeg, bench().m_still->m_frame); }

void oursJpegDecode(benchmark::State& p_state) { decodeThrough(p_state, *bench().m_jpeg, bench().m_jpegPacked); }

void oursQoiEncode(benchmark::State& p_state) { encodeThrough(p_state, *bench().m_qoi, bench().m_still->m_frame); }

void oursQoiDecode(benchmark::State& p_state) { decodeThrough(p_state, *bench().m_qoi, bench().m_qoiPacked); }

void turboJpegEncode(benchmark::State& p_state) {
  Bench& b = bench();
  tjhandle handle = tjInitCompress();
  size_t encodedSize = 0;
  zor_bench::timeTurboJpegCalls(p_state, "tjCompress2 failed", [&] {
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    if (tjCompress2(handle, b.m_screen.data(), WIDTH, 0, HEIGHT, TJPF_BGRX, &jpeg, &size, TJSAMP_420, JPEG_QUALITY,
                    0) != 0) {
      tjFree(jpeg);
      return static_cast<unsigned char*>(nullptr);
    }
    encodedSize = size;
    return jpeg;
  });
  tjDestroy(handle);
  setFrameCounters(p_state, encodedSize);
}

// Our decoder gives RGB_24 pixels; libturbojpeg writes the same into a new buffer.
void turboJpegDecode(benchmark::State& p_state) {
  Bench& b = bench();
  const zor::Array<uint8_t>& jpeg = b.m_jpegPacked->getPackedData();
  tjhandle handle = tjInitDecompress();
  zor_bench::timeTurboJpegCalls(p_state, "tjDecompress2 failed", [&] {
    unsigned char* pixels = tjAlloc(static_cast<int>(WIDTH * HEIGHT * 3));
    if (pixels != nullptr &&
        tjDecompress2(handle, jpeg.getData(), jpeg.getSize(), pixels, WIDTH, 0, HEIGHT, TJPF_RGB, 0) != 0) {
      tjFree(pixels);
      pixels = nullptr;
    }
    return pixels;
  });
  tjDestroy(handle);
  setFrameCounters(p_state, jpeg.getSize());
}

// The library direct doing the same job as our encoder: the screen is BGRA and QOI stores RGBA, so
// a direct caller swaps the channels into a buffer it keeps, then encodes. The first pass checks the
// file is byte for byte the one our encoder wrote.
void libraryQoiEncode(benchmark::State& p_state) {
  Bench& b = bench();
  const qoi_desc description = {WIDTH, HEIGHT, 4, QOI_LINEAR};
  std::vector<uint8_t> rgba(FRAME_SIZE);
  size_t encodedSize = 0;
  bool checked = false;
  for (auto _ : p_state) {
    const uint8_t* bgra = b.m_screen.data();
    for (size_t i = 0; i < FRAME_SIZE; i += 4) {
      rgba[i] = bgra[i + 2];
      rgba[i + 1] = bgra[i + 1];
      rgba[i + 2] = bgra[i];
      rgba[i + 3] = bgra[i + 3];
    }
    int length = 0;
    void* encoded = reference_qoi_encode(rgba.data(), &description, &length);
    if (encoded == nullptr) {
      p_state.SkipWithError("qoi_encode failed");
      break;
    }
    if (!checked) {
      const zor::Array<uint8_t>& ours = b.m_qoiPacked->getPackedData();
      checked = true;
      if (ours.getSize() != static_cast<size_t>(length) || memcmp(ours.getData(), encoded, ours.getSize()) != 0) {
        std::free(encoded);
        p_state.SkipWithError("the library's file differs from our encoder's");
        break;
      }
    }
    benchmark::DoNotOptimize(encoded);
    encodedSize = static_cast<size_t>(length);
    std::free(encoded);
  }
  setFrameCounters(p_state, encodedSize);
}

void libraryQoiDecode(benchmark::State& p_state) {
  Bench& b = bench();
  const zor::Array<uint8_t>& qoi = b.m_qoiPacked->getPackedData();
  for (auto _ : p_state) {
    qoi_desc description = {};
    void* pixels = reference_qoi_decode(qoi.getData(), static_cast<int>(qoi.getSize()), &description, 0);
    if (pixels == nullptr) {
      p_state.SkipWithError("qoi_decode failed");
      break;
    }
    benchmark::DoNotOptimize(pixels);
    std::free(pixels);
  }
  setFrameCounters(p_state, qoi.getSize());
}

// Each comparison makes the new map a frame gets, as the capture side does.
void oursDiffmap(benchmark::State& p_state) {
  Bench& b = bench();
  uint32_t changed = 0;
  for (auto _ : p_state) {
    zor::IDiffmap* map = b.m_nextImage->extractDiffmap(nullptr, b.m_still->m_image, DIFFMAP_BLOCK, DIFFMAP_BLOCK);
    if (map == nullptr) {
      p_state.SkipWithError("extractDiffmap failed");
      break;
    }
    changed = map->getNumOfBlocks();
    map->release();
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(FRAME_SIZE) * 2);
  p_state.counters["changedBlocks"] = changed;
}

// Row by row, so that an early difference does not end the pass: every row is read up to its
// first differing byte, as a block of the map is read up to its first differing row.
void memcmpRows(benchmark::State& p_state) {
  Bench& b = bench();
  const size_t rowBytes = static_cast<size_t>(WIDTH) * 4;
  uint32_t changedRows = 0;
  for (auto _ : p_state) {
    const uint8_t* current = b.m_nextScreen.data();
    const uint8_t* previous = b.m_screen.data();
    uint32_t rows = 0;
    for (uint32_t row = 0; row < HEIGHT; ++row) {
      rows += std::memcmp(current + row * rowBytes, previous + row * rowBytes, rowBytes) != 0 ? 1 : 0;
    }
    benchmark::DoNotOptimize(rows);
    changedRows = rows;
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(FRAME_SIZE) * 2);
  p_state.counters["changedRows"] = changedRows;
}

void configure(benchmark::internal::Benchmark* p_benchmark) { p_benchmark->Unit(benchmark::kMillisecond); }

const zor_bench::BenchPair JPEG_ENCODE("JpegEncode/1080p", oursJpegEncode, turboJpegEncode, configure);
const zor_bench::BenchPair JPEG_DECODE("JpegDecode/1080p", oursJpegDecode, turboJpegDecode, configure);
const zor_bench::BenchPair QOI_ENCODE("QoiEncode/1080p", oursQoiEncode, libraryQoiEncode, configure);
const zor_bench::BenchPair QOI_DECODE("QoiDecode/1080p", oursQoiDecode, libraryQoiDecode, configure);
const zor_bench::BenchPair DIFFMAP("Diffmap/1080p", oursDiffmap, memcmpRows, configure);

}  // namespace
