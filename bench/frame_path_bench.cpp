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
// counts "picturesMade", the pictures its decoder made for the frames after its first.
// The sliced road is the viewer's own mix: each frame comes in four slices of packed changed
// blocks, and what changes differs from frame to frame among a few areas that recur, so that each
// slice's packed picture has a size of its own. Ours decodes each slice into a frame of the whole
// size and converts its blocks into the display, holding the frame's slices until its last has
// come; the libraries' decode each slice's picture (libturbojpeg straight to BGRA, or qoi_decode
// and libyuv's ABGRToARGB a block at a time) and put its blocks in their places. Ours counts the
// pictures both of its decoder's pools made after the first round of the areas.
#include <benchmark/benchmark.h>
#include <libyuv/convert_argb.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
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
#include "zor_picture/diffmap/diffmap.h"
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

// The pictures the built-in decoder context has made so far, for whole frames and packed blocks.
uint64_t picturesMade(zor::IFrameDecoderContext* p_context) {
  if (auto* qoi = dynamic_cast<zor::QoiFrameDecoderContext*>(p_context)) {
    return qoi->getLevel().m_frames.getPicturesMade() + qoi->getLevel().m_packedPictures.getPicturesMade();
  }
  auto& jpeg = dynamic_cast<zor::JpegFrameDecoderContext&>(*p_context);
  return jpeg.getLevel().m_frames.getPicturesMade() + jpeg.getLevel().m_packedPictures.getPicturesMade();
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

// The sliced road's frames.
const uint32_t BLOCK = 32;
const uint32_t H_BLOCKS = (WIDTH + BLOCK - 1) / BLOCK;
const uint32_t V_BLOCKS = (HEIGHT + BLOCK - 1) / BLOCK;
const uint32_t SLICES = 4;

// The areas that change, one a frame in turn: a band of rows, the whole screen, a window, one
// column and a checkerboard.
const std::function<bool(uint32_t, uint32_t)> CHANGES[] = {
    [](uint32_t, uint32_t p_row) { return p_row >= 8 && p_row < 20; },
    [](uint32_t, uint32_t) { return true; },
    [](uint32_t p_column, uint32_t p_row) { return p_column >= 10 && p_column < 41 && p_row >= 5 && p_row < 26; },
    [](uint32_t p_column, uint32_t) { return p_column == 59; },
    [](uint32_t p_column, uint32_t p_row) { return (p_column + p_row) % 2 == 0; },
};
const uint32_t SLICED_FRAMES = sizeof(CHANGES) / sizeof(CHANGES[0]);

// One codec agreed on packed blocks and slices, and every slice of the frames in turn, made once.
struct SlicedRoad {
  FrameCodec* m_codec = nullptr;
  std::vector<zor::IPackedFrameData*> m_slices;
  size_t m_bytes = 0;

  SlicedRoad(const zor::GUID_t& p_encoder, const zor::GUID_t& p_decoder, const char* p_name) {
    installPicture();
    zor::FrameCodecInfo info = FrameCodec::plainInfo(p_name);
    info.m_packedBlocks = TRUE;
    info.m_multiSlice = TRUE;
    m_codec = new FrameCodec(p_encoder, p_decoder, info, info);
    if (std::strcmp(p_name, "jpeg") == 0) m_codec->m_encoderContext->setQuality(JPEG_QUALITY);
    const std::vector<uint8_t> screen = makeScreen();
    for (const auto& change : CHANGES) {
      zor::Diffmap* map = new zor::Diffmap();
      if (!map->init(WIDTH, HEIGHT, BLOCK, BLOCK, 0)) std::abort();
      for (uint32_t block = 0; block < H_BLOCKS * V_BLOCKS; ++block) {
        map->getData()[block] = change(block % H_BLOCKS, block / H_BLOCKS) ? 1 : 0;
      }
      const uint32_t flagged = map->getNumOfBlocks();
      for (uint32_t k = 0; k < SLICES; ++k) {
        zor::IDiffmap* slice = map->createSlice(flagged * k / SLICES, flagged * (k + 1) / SLICES - 1);
        zor::Image* image = new zor::Image();
        image->init(WIDTH, HEIGHT, 0, zor::PixelFormatEnum::BGRA_32, zor::ColorSpaceEnum::RGB,
                    zor::PixelFormatEnum::NONE, 0);
        std::memcpy(image->getData(), screen.data(), FRAME_SIZE);
        zor::UnpackedFrameData* frame = new zor::UnpackedFrameData();
        frame->getUnpackedFrameDataReserved()->setWidth(WIDTH);
        frame->getUnpackedFrameDataReserved()->setHeight(HEIGHT);
        frame->getUnpackedFrameDataReserved()->setSystemMemory(image);
        frame->getUnpackedFrameDataReserved()->setDiffmap(slice);
        image->release();
        zor::IPackedFrameData* packed = m_codec->m_encoderContext->encode(frame);
        frame->release();
        if (packed == nullptr) {
          std::fprintf(stderr, "A slice of the 1080p frames does not encode\n");
          std::abort();
        }
        packed->getPackedFrameDataReserved()->setDiffmap(slice);
        slice->release();
        m_bytes += packed->getPackedData().getSize();
        m_slices.push_back(packed);
      }
      map->release();
    }
  }

  // The bytes of slice p_index of the endless stream.
  const zor::Array<uint8_t>& bytesOf(uint64_t p_index) const {
    return m_slices[p_index % m_slices.size()]->getPackedData();
  }
  const zor::IDiffmap* mapOf(uint64_t p_index) const {
    return m_slices[p_index % m_slices.size()]->getDiffmap(FALSE);
  }
  // The frame's bytes on average, for the bytes processed.
  size_t frameBytes() const { return m_bytes / SLICED_FRAMES; }
};

SlicedRoad& slicedJpeg() {
  static SlicedRoad* s_road = new SlicedRoad(ZOR_JPEG_FRAME_ENCODER_CLASS_GUID, ZOR_JPEG_FRAME_DECODER_CLASS_GUID,
                                             "jpeg");
  return *s_road;
}

SlicedRoad& slicedQoi() {
  static SlicedRoad* s_road = new SlicedRoad(ZOR_QOI_FRAME_ENCODER_CLASS_GUID, ZOR_QOI_FRAME_DECODER_CLASS_GUID,
                                             "qoi");
  return *s_road;
}

// Calls p_block(frameX, frameY, width, height, slotX, slotY) for each block p_map flags, in the
// order the packed picture holds them, clipped to the frame.
template <typename F>
void forEachPackedBlock(const zor::IDiffmap* p_map, uint32_t p_packedWidth, F p_block) {
  const uint32_t slotsPerRow = p_packedWidth / BLOCK;
  uint32_t slot = 0;
  for (uint32_t block = 0; block < H_BLOCKS * V_BLOCKS; ++block) {
    if (p_map->getData()[block] == 0) continue;
    const uint32_t x = block % H_BLOCKS * BLOCK;
    const uint32_t y = block / H_BLOCKS * BLOCK;
    p_block(x, y, std::min(BLOCK, WIDTH - x), std::min(BLOCK, HEIGHT - y), slot % slotsPerRow * BLOCK,
            slot / slotsPerRow * BLOCK);
    ++slot;
  }
}

// Ours on the sliced road: each slice's message made into its packed frame, decoded, and its
// blocks converted into the display; a frame's slices are let go once its last has come.
void oursSlicedFramePath(benchmark::State& p_state, SlicedRoad& p_road) {
  TransportPair pair;
  if (!pair.open()) {
    p_state.SkipWithError("no TLS transport pair");
    return;
  }
  zor::IFrameDecoderContext* decoder = p_road.m_codec->m_decoderContext;
  zor::Image* display = new zor::Image();
  display->init(WIDTH, HEIGHT, 0, zor::PixelFormatEnum::BGRA_32, zor::ColorSpaceEnum::RGB, zor::PixelFormatEnum::NONE,
                0);
  // Each slice's description (its size and map), whose bytes each message replaces.
  std::vector<zor::IPackedFrameData*> packed;
  for (zor::IPackedFrameData* slice : p_road.m_slices) {
    packed.push_back(dynamic_cast<zor::IPackedFrameData*>(slice->clone()));
    packed.back()->getPackedFrameDataReserved()->setDiffmap(slice->getDiffmap(FALSE));
  }
  Delivered delivered;
  bool failed = false;
  // Written by the receiver after the first round of the areas, read once it has ended.
  uint64_t madeAfterFirst = 0;
  std::thread receiver([&] {
    std::vector<zor::IUnpackedFrameData*> held;
    for (uint64_t n = 0;; ++n) {
      zor::DataMessage* message = nullptr;
      while (message == nullptr) {
        if (!pair.m_server->receiveMessage(message)) {
          for (zor::IUnpackedFrameData* frame : held) frame->release();
          return;
        }
      }
      zor::IPackedFrameData* slice = packed[n % packed.size()];
      zor::Array<uint8_t>* data = slice->getPackedFrameDataReserved()->getMutablePackedData();
      data->resize(message->getPayloadSize());
      std::memcpy(data->getData(), message->getPayload(), message->getPayloadSize());
      message->release();
      zor::IUnpackedFrameData* frame = decoder->decode(slice);
      zor::IImage* picture = frame != nullptr ? frame->getSystemMemory(FALSE, FALSE) : nullptr;
      if (picture == nullptr) {
        failed = true;
      } else {
        const size_t bytesPerPixel = picture->getBitsPerPixel() / 8;
        forEachPackedBlock(slice->getDiffmap(FALSE), WIDTH, [&](uint32_t p_x, uint32_t p_y, uint32_t p_width,
                                                                uint32_t p_height, uint32_t, uint32_t) {
          if (!picture->convert(size_t{p_y} * picture->getPitch() + p_x * bytesPerPixel, p_width, p_height, display,
                                size_t{p_y} * display->getPitch() + size_t{p_x} * 4, FALSE)) {
            failed = true;
          }
        });
        held.push_back(frame);
      }
      benchmark::DoNotOptimize(display->getData());
      if ((n + 1) % SLICES != 0) continue;
      for (zor::IUnpackedFrameData* done : held) done->release();
      held.clear();
      if (n + 1 == uint64_t{SLICES} * SLICED_FRAMES) madeAfterFirst = picturesMade(decoder);
      delivered.add();
    }
  });
  uint64_t sent = 0;
  zor_bench::sendEachDelivered(p_state, delivered, p_road.frameBytes(), [&] {
    for (uint32_t k = 0; k < SLICES; ++k, ++sent) {
      const zor::Array<uint8_t>& bytes = p_road.bytesOf(sent);
      if (failed || !pair.m_client->sendMessage(STREAM, 0, nullptr, bytes.getSize(), bytes.getData(), TRUE)) {
        return false;
      }
    }
    return true;
  });
  pair.m_client->shutdownConnection();
  receiver.join();
  for (zor::IPackedFrameData* slice : packed) slice->release();
  display->release();
  setFrameCounters(p_state, p_road.frameBytes());
  // Counted from the start when the run was shorter than the first round.
  p_state.counters["picturesMade"] = static_cast<double>(picturesMade(decoder) - madeAfterFirst);
}

// The libraries' on the sliced road: each slice's bytes read from the plain connection, p_decode
// turns them into a BGRA picture of its packed blocks, whose blocks are copied into their places.
template <typename DECODE>
void librarySlicedFramePath(benchmark::State& p_state, SlicedRoad& p_road, DECODE p_decode) {
  PlainPair pair;
  if (!pair.open()) {
    ERR_print_errors_fp(stderr);
    p_state.SkipWithError("no plain TLS pair");
    return;
  }
  std::vector<uint8_t> display(FRAME_SIZE);
  Delivered delivered;
  bool failed = false;
  std::thread receiver([&] {
    std::vector<unsigned char> buffer;
    std::vector<uint8_t> picture;
    for (uint64_t n = 0;; ++n) {
      const size_t size = p_road.bytesOf(n).getSize();
      buffer.resize(size);
      for (size_t total = 0; total < size;) {
        size_t got = 0;
        const size_t want = std::min(size - total, zor_bench::TRANSPORT_READ_AHEAD_SIZE);
        if (SSL_read_ex(pair.m_server, buffer.data() + total, want, &got) != 1) return;
        total += got;
      }
      uint32_t width = 0;
      if (!p_decode(buffer, picture, width, [&](const uint8_t* p_bgra, uint32_t p_pitch) {
            forEachPackedBlock(p_road.mapOf(n), width, [&](uint32_t p_x, uint32_t p_y, uint32_t p_width,
                                                           uint32_t p_height, uint32_t p_slotX, uint32_t p_slotY) {
              for (uint32_t row = 0; row < p_height; ++row) {
                std::memcpy(&display[(size_t{p_y + row} * WIDTH + p_x) * 4],
                            p_bgra + size_t{p_slotY + row} * p_pitch + size_t{p_slotX} * 4, size_t{p_width} * 4);
              }
            });
          })) {
        failed = true;
      }
      benchmark::DoNotOptimize(display.data());
      if ((n + 1) % SLICES == 0) delivered.add();
    }
  });
  uint64_t sent = 0;
  zor_bench::sendEachDelivered(p_state, delivered, p_road.frameBytes(), [&] {
    if (failed) return false;
    for (uint32_t k = 0; k < SLICES; ++k, ++sent) {
      const zor::Array<uint8_t>& bytes = p_road.bytesOf(sent);
      for (size_t total = 0; total < bytes.getSize();) {
        size_t written = 0;
        if (SSL_write_ex(pair.m_client, bytes.getData() + total, bytes.getSize() - total, &written) != 1) {
          return false;
        }
        total += written;
      }
    }
    return true;
  });
  pair.m_sockets.m_client->shutdown();
  receiver.join();
  setFrameCounters(p_state, p_road.frameBytes());
}

void oursSlicedJpegFramePath(benchmark::State& p_state) { oursSlicedFramePath(p_state, slicedJpeg()); }

void librarySlicedJpegFramePath(benchmark::State& p_state) {
  tjhandle handle = tjInitDecompress();
  librarySlicedFramePath(p_state, slicedJpeg(),
                         [&](const std::vector<unsigned char>& p_jpeg, std::vector<uint8_t>& p_picture,
                             uint32_t& p_width, const auto& p_place) {
                           int width = 0;
                           int height = 0;
                           int subsampling = 0;
                           int colorSpace = 0;
                           if (tjDecompressHeader3(handle, p_jpeg.data(), p_jpeg.size(), &width, &height,
                                                   &subsampling, &colorSpace) != 0) {
                             return false;
                           }
                           p_picture.resize(size_t(width) * size_t(height) * 4);
                           if (tjDecompress2(handle, p_jpeg.data(), p_jpeg.size(), p_picture.data(), width, 0, height,
                                             TJPF_BGRA, 0) != 0) {
                             return false;
                           }
                           p_width = static_cast<uint32_t>(width);
                           p_place(p_picture.data(), p_width * 4);
                           return true;
                         });
  tjDestroy(handle);
}

void oursSlicedQoiFramePath(benchmark::State& p_state) { oursSlicedFramePath(p_state, slicedQoi()); }

void librarySlicedQoiFramePath(benchmark::State& p_state) {
  librarySlicedFramePath(p_state, slicedQoi(),
                         [](const std::vector<unsigned char>& p_qoi, std::vector<uint8_t>& p_picture,
                            uint32_t& p_width, const auto& p_place) {
                           qoi_desc description = {};
                           void* rgba =
                               reference_qoi_decode(p_qoi.data(), static_cast<int>(p_qoi.size()), &description, 4);
                           if (rgba == nullptr) return false;
                           p_picture.resize(size_t{description.width} * description.height * 4);
                           const bool converted =
                               libyuv::ABGRToARGB(static_cast<const uint8_t*>(rgba),
                                                  static_cast<int>(description.width * 4), p_picture.data(),
                                                  static_cast<int>(description.width * 4),
                                                  static_cast<int>(description.width),
                                                  static_cast<int>(description.height)) == 0;
                           std::free(rgba);
                           p_width = description.width;
                           if (converted) p_place(p_picture.data(), p_width * 4);
                           return converted;
                         });
}

void configure(benchmark::internal::Benchmark* p_benchmark) {
  p_benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

const zor_bench::BenchPair JPEG_FRAME_PATH("JpegFramePath/1080p", oursJpegFramePath, libraryJpegFramePath, configure);
const zor_bench::BenchPair QOI_FRAME_PATH("QoiFramePath/1080p", oursQoiFramePath, libraryQoiFramePath, configure);
const zor_bench::BenchPair JPEG_SLICED_FRAME_PATH("JpegFramePath/1080p-slices", oursSlicedJpegFramePath,
                                                  librarySlicedJpegFramePath, configure);
const zor_bench::BenchPair QOI_SLICED_FRAME_PATH("QoiFramePath/1080p-slices", oursSlicedQoiFramePath,
                                                 librarySlicedQoiFramePath, configure);

}  // namespace
