// The viewer's road for a 1920x1080 desktop frame on one thread, side by side with the same road
// built from the libraries directly, in one run: the encoded frame is received over TLS on
// loopback, decoded, and converted to BGRA_32 for the display.
// - Ours: the TLS server transport receiving the message the client transport sent, the frame's
//   bytes put into a packed frame, the built-in JPEG or QOI frame decoder, and Image::convert of
//   the decoded picture into a BGRA_32 image kept from frame to frame.
// - The libraries': a plain OpenSSL connection set up as the transport sets up its own, reading in
//   the transport's receive size into a buffer kept from frame to frame; libturbojpeg decoding
//   straight to BGRA (tjDecompress2, as a direct caller would), or the QOI library's qoi_decode and
//   libyuv's ABGRToARGB into the BGRA buffer.
// A sender thread writes one frame a iteration; the iteration ends once the receiving thread holds
// the frame's BGRA pixels. Both halves decode the same bytes, made once by our encoders at quality
// 80 (JPEG) and lossless (QOI). The "fps" counter is the frames per second of each half; ours also
// counts "picturesMade", the pictures its decoder made (and zeroed) for the frames after its first.
#include <benchmark/benchmark.h>
#include <libyuv/convert_argb.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <turbojpeg.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "bench_core.h"
#include "frame_codec_pair.h"
#include "bench_pairs.h"
#include "loopback_bench.h"
#include "tls_pairs.h"
#include "zor_common/containers/array.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/transport/data_message.h"
#include "zor_picture/codec/jpeg_frame_decoder_context.h"
#include "zor_picture/codec/qoi_frame_decoder_context.h"
#include "zor_picture/frame/unpacked_frame_data.h"
#include "zor_picture/image/image.h"
#include "zor_picture/picture_module.h"

// The library's own build of the QOI decoder under a name of its own: the picture module links the
// same codec built on the framework heap.
#define QOI_NO_STDIO
#define QOI_IMPLEMENTATION
#define qoi_encode reference_qoi_encode
#define qoi_decode reference_qoi_decode
#include <qoi.h>
#undef qoi_encode
#undef qoi_decode

namespace {

using zor::String;
using zor_bench::FrameCodec;
using zor_bench::Delivered;
using zor_bench::PlainPair;
using zor_bench::TransportPair;

const uint32_t WIDTH = 1920;
const uint32_t HEIGHT = 1080;
const size_t FRAME_SIZE = static_cast<size_t>(WIDTH) * HEIGHT * 4;
const uint8_t JPEG_QUALITY = 80;
const uint32_t STREAM = 1;

void installPicture() {
  zor_bench::installTls();
  static const bool s_installed = zor::pictureInitialize(installBenchApplicationData()) != FALSE;
  if (!s_installed) {
    std::fprintf(stderr, "The picture module does not initialise\n");
    std::abort();
  }
}

// A desktop-like BGRA frame: flat window areas, a gradient, lines of text-like strokes and a noisy
// photo-like region.
std::vector<uint8_t> makeScreen() {
  std::vector<uint8_t> bgra(FRAME_SIZE);
  uint32_t noise = 12345;
  for (uint32_t row = 0; row < HEIGHT; ++row) {
    for (uint32_t column = 0; column < WIDTH; ++column) {
      noise = noise * 1664525u + 1013904223u;
      uint8_t* pixel = &bgra[(static_cast<size_t>(row) * WIDTH + column) * 4];
      uint8_t value[3] = {0xF0, 0xF0, 0xF0};
      if (row < 40) {
        value[0] = value[1] = static_cast<uint8_t>(0x30 + column * 0x40 / WIDTH);
        value[2] = 0x50;
      } else if (column >= 1200 && row >= 500 && row < 900) {
        value[0] = static_cast<uint8_t>(column + (noise >> 27));
        value[1] = static_cast<uint8_t>(row * 3 + ((noise >> 22) & 31));
        value[2] = static_cast<uint8_t>((column ^ row) + ((noise >> 17) & 15));
      } else if (column >= 100 && column < 1100 && row >= 100 && row < 1000 && (row % 20) < 12 &&
                 ((column * 7 + row * 3) % 11) < 4) {
        value[0] = value[1] = value[2] = 0x20;
      }
      pixel[0] = value[0];
      pixel[1] = value[1];
      pixel[2] = value[2];
      pixel[3] = 0xFF;
    }
  }
  return bgra;
}

// The codecs and the two encoded frames, made once.
struct Frames {
  FrameCodec* m_jpeg = nullptr;
  FrameCodec* m_qoi = nullptr;
  zor::IPackedFrameData* m_jpegPacked = nullptr;
  zor::IPackedFrameData* m_qoiPacked = nullptr;

  Frames() {
    installPicture();
    const std::vector<uint8_t> screen = makeScreen();
    zor::Image* image = new zor::Image();
    image->init(WIDTH, HEIGHT, 0, zor::PixelFormatEnum::BGRA_32, zor::ColorSpaceEnum::RGB, zor::PixelFormatEnum::NONE,
                0);
    if (image->getData() == nullptr || image->getPitch() != WIDTH * 4) std::abort();
    std::memcpy(image->getData(), screen.data(), FRAME_SIZE);
    zor::UnpackedFrameData* frame = new zor::UnpackedFrameData();
    frame->getUnpackedFrameDataReserved()->setWidth(WIDTH);
    frame->getUnpackedFrameDataReserved()->setHeight(HEIGHT);
    frame->getUnpackedFrameDataReserved()->setSystemMemory(image);
    m_jpeg = new FrameCodec(ZOR_JPEG_FRAME_ENCODER_CLASS_GUID, ZOR_JPEG_FRAME_DECODER_CLASS_GUID, "jpeg");
    m_qoi = new FrameCodec(ZOR_QOI_FRAME_ENCODER_CLASS_GUID, ZOR_QOI_FRAME_DECODER_CLASS_GUID, "qoi");
    m_jpeg->m_encoderContext->setQuality(JPEG_QUALITY);
    m_jpegPacked = m_jpeg->m_encoderContext->encode(frame);
    m_qoiPacked = m_qoi->m_encoderContext->encode(frame);
    if (m_jpegPacked == nullptr || m_qoiPacked == nullptr) {
      std::fprintf(stderr, "The 1080p frame does not encode\n");
      std::abort();
    }
    frame->release();
  }
};

Frames& frames() {
  static Frames* s_frames = new Frames();
  return *s_frames;
}

void setFrameCounters(benchmark::State& p_state, size_t p_encodedSize) {
  p_state.counters["fps"] = benchmark::Counter(static_cast<double>(p_state.iterations()), benchmark::Counter::kIsRate);
  p_state.counters["encodedBytes"] = static_cast<double>(p_encodedSize);
}

// The pictures the built-in decoder context has made for whole frames so far.
uint64_t picturesMade(zor::IFrameDecoderContext* p_context) {
  if (auto* qoi = dynamic_cast<zor::QoiFrameDecoderContext*>(p_context)) {
    return qoi->getLevel().m_frames.getPicturesMade();
  }
  return dynamic_cast<zor::JpegFrameDecoderContext&>(*p_context).getLevel().m_frames.getPicturesMade();
}

// Ours: the receiving thread takes each message from the server transport, makes the packed frame
// of its bytes, decodes it and converts the picture into the display's BGRA image.
void oursFramePath(benchmark::State& p_state, FrameCodec* p_codec, zor::IPackedFrameData* p_encoded) {
  TransportPair pair;
  if (!pair.open()) {
    p_state.SkipWithError("no TLS transport pair");
    return;
  }
  const zor::Array<uint8_t>& bytes = p_encoded->getPackedData();
  zor::Image* display = new zor::Image();
  display->init(WIDTH, HEIGHT, 0, zor::PixelFormatEnum::BGRA_32, zor::ColorSpaceEnum::RGB, zor::PixelFormatEnum::NONE,
                0);
  // The frame's description (its size) as the encoder gave it, whose bytes each message replaces.
  zor::IPackedFrameData* packed = dynamic_cast<zor::IPackedFrameData*>(p_encoded->clone());
  Delivered delivered;
  bool failed = false;
  // Written by the receiver after its first frame, read once it has ended.
  uint64_t madeAfterFirst = 0;
  std::thread receiver([&] {
    for (bool first = true;; first = false) {
      zor::DataMessage* message = nullptr;
      while (message == nullptr) {
        if (!pair.m_server->receiveMessage(message)) return;
      }
      zor::Array<uint8_t>* data = packed->getPackedFrameDataReserved()->getMutablePackedData();
      data->resize(message->getPayloadSize());
      std::memcpy(data->getData(), message->getPayload(), message->getPayloadSize());
      message->release();
      zor::IUnpackedFrameData* frame = p_codec->m_decoderContext->decode(packed);
      zor::IImage* picture = frame != nullptr ? frame->getSystemMemory(FALSE, FALSE) : nullptr;
      if (picture == nullptr || !picture->convert(0, 0, 0, display, 0, FALSE)) {
        failed = true;
      }
      if (frame != nullptr) frame->release();
      benchmark::DoNotOptimize(display->getData());
      if (first) madeAfterFirst = picturesMade(p_codec->m_decoderContext);
      delivered.add();
    }
  });
  zor_bench::sendEachDelivered(p_state, delivered, bytes.getSize(), [&] {
    return !failed && pair.m_client->sendMessage(STREAM, 0, nullptr, bytes.getSize(), bytes.getData(), TRUE) != FALSE;
  });
  pair.m_client->shutdownConnection();
  receiver.join();
  packed->release();
  display->release();
  setFrameCounters(p_state, bytes.getSize());
  p_state.counters["picturesMade"] = static_cast<double>(picturesMade(p_codec->m_decoderContext) - madeAfterFirst);
}

// The libraries': the receiving thread reads the frame's bytes from the plain connection, then
// p_decode turns them into the BGRA buffer.
template <typename DECODE>
void libraryFramePath(benchmark::State& p_state, zor::IPackedFrameData* p_encoded, DECODE p_decode) {
  PlainPair pair;
  if (!pair.open()) {
    ERR_print_errors_fp(stderr);
    p_state.SkipWithError("no plain TLS pair");
    return;
  }
  const zor::Array<uint8_t>& bytes = p_encoded->getPackedData();
  const size_t size = bytes.getSize();
  std::vector<uint8_t> display(FRAME_SIZE);
  Delivered delivered;
  bool failed = false;
  std::thread receiver([&] {
    std::vector<unsigned char> buffer(size);
    for (;;) {
      size_t total = 0;
      while (total < size) {
        size_t got = 0;
        const size_t want = size - total < zor_bench::TRANSPORT_READ_AHEAD_SIZE ? size - total
                                                                                : zor_bench::TRANSPORT_READ_AHEAD_SIZE;
        if (SSL_read_ex(pair.m_server, buffer.data() + total, want, &got) != 1) return;
        total += got;
      }
      if (!p_decode(buffer, display)) failed = true;
      benchmark::DoNotOptimize(display.data());
      delivered.add();
    }
  });
  zor_bench::sendEachDelivered(p_state, delivered, size, [&] {
    if (failed) return false;
    for (size_t total = 0; total < size;) {
      size_t written = 0;
      if (SSL_write_ex(pair.m_client, bytes.getData() + total, size - total, &written) != 1) return false;
      total += written;
    }
    return true;
  });
  pair.m_sockets.m_client->shutdown();
  receiver.join();
  setFrameCounters(p_state, size);
}

void oursJpegFramePath(benchmark::State& p_state) {
  oursFramePath(p_state, frames().m_jpeg, frames().m_jpegPacked);
}

void libraryJpegFramePath(benchmark::State& p_state) {
  tjhandle handle = tjInitDecompress();
  libraryFramePath(p_state, frames().m_jpegPacked,
                   [&](const std::vector<unsigned char>& p_jpeg, std::vector<uint8_t>& p_bgra) {
                     return tjDecompress2(handle, p_jpeg.data(), p_jpeg.size(), p_bgra.data(), WIDTH, 0, HEIGHT,
                                          TJPF_BGRA, 0) == 0;
                   });
  tjDestroy(handle);
}

void oursQoiFramePath(benchmark::State& p_state) { oursFramePath(p_state, frames().m_qoi, frames().m_qoiPacked); }

void libraryQoiFramePath(benchmark::State& p_state) {
  libraryFramePath(p_state, frames().m_qoiPacked,
                   [](const std::vector<unsigned char>& p_qoi, std::vector<uint8_t>& p_bgra) {
                     qoi_desc description = {};
                     void* rgba = reference_qoi_decode(p_qoi.data(), static_cast<int>(p_qoi.size()), &description, 4);
                     if (rgba == nullptr) return false;
                     const bool converted =
                         libyuv::ABGRToARGB(static_cast<const uint8_t*>(rgba), static_cast<int>(WIDTH * 4),
                                            p_bgra.data(), static_cast<int>(WIDTH * 4), static_cast<int>(WIDTH),
                                            static_cast<int>(HEIGHT)) == 0;
                     std::free(rgba);
                     return converted;
                   });
}

void configure(benchmark::internal::Benchmark* p_benchmark) {
  p_benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

const zor_bench::BenchPair JPEG_FRAME_PATH("JpegFramePath/1080p", oursJpegFramePath, libraryJpegFramePath, configure);
const zor_bench::BenchPair QOI_FRAME_PATH("QoiFramePath/1080p", oursQoiFramePath, libraryQoiFramePath, configure);

}  // namespace
