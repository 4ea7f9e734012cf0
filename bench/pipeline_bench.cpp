// The viewer's frame decode pipeline over a stream of 1920x1080 QOI frames, side by side with the
// QOI library decoding the same frames on as many threads, in one run.
// - Ours: each frame a request of the ordered pipeline, decoded on a pool of 4 workers by the
//   decode step (the built-in QOI frame decoder reading the bytes where they arrived) and released
//   strictly in request order on the result thread; an iteration is 16 frames, all released.
// - The library's: 4 threads taking the same 16 frames by index and decoding each with qoi_decode,
//   with no order kept; an iteration ends when all are decoded.
// Both decode the same bytes, encoded once by our QOI encoder from a desktop-like picture. The
// "fps" counter is the frames per second of each half.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "frame_codec_pair.h"
#include "zor_common/containers/array.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_core/transport/data_message.h"
#include "zor_picture/codec/packed_frame_pool.h"
#include "zor_picture/frame/unpacked_frame_data.h"
#include "zor_picture/image/image.h"
#include "zor_picture/picture_module.h"
#include "zor_remote/pipelines/frame_decode_stage.h"
#include "zor_remote/pipelines/ordered_pipeline.h"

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

const uint32_t WIDTH = 1920;
const uint32_t HEIGHT = 1080;
const uint32_t THREADS = 4;
const int FRAMES_PER_ITERATION = 16;

// A desktop-like frame: flat window areas, a title bar gradient, text-like strokes and a noisy
// photo-like region, a little different in each frame of the stream.
std::vector<uint8_t> makeScreen(uint32_t p_variant) {
  std::vector<uint8_t> rgba(size_t{WIDTH} * HEIGHT * 4);
  uint32_t noise = 12345 + p_variant;
  for (uint32_t row = 0; row < HEIGHT; ++row) {
    for (uint32_t column = 0; column < WIDTH; ++column) {
      noise = noise * 1664525u + 1013904223u;
      uint8_t* pixel = &rgba[(size_t{row} * WIDTH + column) * 4];
      uint8_t value[3] = {0xF0, 0xF0, 0xF0};
      if (row < 40) {
        value[0] = value[1] = static_cast<uint8_t>(0x30 + column * 0x40 / WIDTH);
        value[2] = 0x50;
      } else if (column >= 1200 && row >= 500 && row < 900) {
        value[0] = static_cast<uint8_t>(column + (noise >> 27));
        value[1] = static_cast<uint8_t>(row * 3 + ((noise >> 22) & 31));
        value[2] = static_cast<uint8_t>((column ^ row) + ((noise >> 17) & 15));
      } else if (column >= 100 && column < 1100 && row >= 100 + p_variant && row < 1000 && (row % 20) < 12 &&
                 ((column * 7 + row * 3) % 11) < 4) {
        value[0] = value[1] = value[2] = 0x20;
      }
      pixel[0] = value[0];
      pixel[1] = value[1];
      pixel[2] = value[2];
      pixel[3] = 0xFF;
    }
  }
  return rgba;
}

// The codec and the stream of encoded frames, each in a data message as it arrives, made once.
struct Stream {
  zor_bench::FrameCodec* m_qoi = nullptr;
  std::vector<zor::DataMessage*> m_messages;
  // The views of the received bytes, as the viewer's frame decode pipeline keeps them.
  zor::PackedFramePool m_views;

  Stream() {
    if (!zor::pictureInitialize(installBenchApplicationData())) {
      std::fprintf(stderr, "The picture module does not initialise\n");
      std::abort();
    }
    m_qoi = new zor_bench::FrameCodec(ZOR_QOI_FRAME_ENCODER_CLASS_GUID, ZOR_QOI_FRAME_DECODER_CLASS_GUID, "qoi");
    for (uint32_t variant = 0; variant < 4; ++variant) {
      const std::vector<uint8_t> screen = makeScreen(variant);
      zor::Image* image = new zor::Image();
      image->init(WIDTH, HEIGHT, 0, zor::PixelFormatEnum::RGBA_32, zor::ColorSpaceEnum::RGB,
                  zor::PixelFormatEnum::NONE, 0);
      if (image->getData() == nullptr || image->getPitch() != WIDTH * 4) std::abort();
      std::memcpy(image->getData(), screen.data(), screen.size());
      zor::UnpackedFrameData* frame = new zor::UnpackedFrameData();
      frame->getUnpackedFrameDataReserved()->setWidth(WIDTH);
      frame->getUnpackedFrameDataReserved()->setHeight(HEIGHT);
      frame->getUnpackedFrameDataReserved()->setSystemMemory(image);
      image->release();
      zor::IPackedFrameData* packed = m_qoi->m_encoderContext->encode(frame);
      frame->release();
      if (packed == nullptr) {
        std::fprintf(stderr, "The 1080p frame does not encode\n");
        std::abort();
      }
      zor::DataMessage* message = new zor::DataMessage();
      message->setPayload(packed->getPackedData().getSize(), packed->getPackedData().getData());
      packed->release();
      m_messages.push_back(message);
    }
  }
  zor::DataMessage* at(int p_index) const { return m_messages[size_t(p_index) % m_messages.size()]; }
};

Stream& stream() {
  static Stream* s_stream = new Stream();
  return *s_stream;
}

// One frame on its way through the pipeline.
class BenchFrame : public zor::ThreadData {
 public:
  BenchFrame(int p_index, zor::DataMessage* p_message) : m_index(p_index), m_message(p_message) {}
  ~BenchFrame() override {
    if (m_frame != nullptr) {
      m_frame->release();
    }
  }
  int m_index;
  zor::DataMessage* m_message;
  zor::IUnpackedFrameData* m_frame = nullptr;
};

struct Released {
  std::atomic<int> m_count{0};
  std::atomic<int> m_next{0};
  std::atomic<bool> m_broken{false};
};

void decodeBenchFrame(BenchFrame* p_frame, void*) {
  const zor::FrameSlice slice{stream().m_qoi->m_decoderContext, p_frame->m_message, uint64_t(p_frame->m_index), 0,
                              WIDTH, HEIGHT, 0, nullptr, 0, &stream().m_views};
  p_frame->m_frame = zor::zor_decodeFrameSlice(slice);
}

void releaseBenchFrame(BenchFrame* p_frame, void* p_context) {
  Released* released = static_cast<Released*>(p_context);
  if (p_frame->m_frame == nullptr || p_frame->m_index != released->m_next.load()) {
    released->m_broken = true;
  }
  released->m_next = p_frame->m_index + 1;
  released->m_count++;
}

void setCounters(benchmark::State& p_state) {
  p_state.counters["fps"] = benchmark::Counter(static_cast<double>(p_state.iterations() * FRAMES_PER_ITERATION),
                                               benchmark::Counter::kIsRate);
}

void oursPipeline(benchmark::State& p_state) {
  Stream& frames = stream();
  Released released;
  zor::OrderedPipeline<BenchFrame> pipeline("bench frame decode", &decodeBenchFrame, &releaseBenchFrame, &released);
  zor::ThreadPool* pool = new zor::ThreadPool(THREADS);
  pool->start();
  int index = 0;
  for (auto _ : p_state) {
    const int target = released.m_count.load() + FRAMES_PER_ITERATION;
    for (int i = 0; i < FRAMES_PER_ITERATION; ++i, ++index) {
      BenchFrame* frame = new BenchFrame(index, frames.at(index));
      pipeline.request(frame, pool);
      frame->release();
    }
    while (released.m_count.load() < target) {
      std::this_thread::yield();
    }
  }
  pipeline.stop();
  pool->release();
  if (released.m_broken) {
    p_state.SkipWithError("a frame was not decoded or came out of order");
  }
  setCounters(p_state);
}

void libraryThreads(benchmark::State& p_state) {
  Stream& frames = stream();
  std::atomic<bool> broken{false};
  for (auto _ : p_state) {
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (uint32_t t = 0; t < THREADS; ++t) {
      workers.emplace_back([&] {
        for (int i = next++; i < FRAMES_PER_ITERATION; i = next++) {
          const zor::DataMessage* message = frames.at(i);
          qoi_desc description = {};
          void* rgba =
              reference_qoi_decode(message->getPayload(), static_cast<int>(message->getPayloadSize()), &description, 4);
          if (rgba == nullptr || description.width != WIDTH) {
            broken = true;
          }
          benchmark::DoNotOptimize(rgba);
          std::free(rgba);
        }
      });
    }
    for (std::thread& worker : workers) {
      worker.join();
    }
  }
  if (broken) {
    p_state.SkipWithError("a frame did not decode");
  }
  setCounters(p_state);
}

void configure(benchmark::internal::Benchmark* p_benchmark) {
  p_benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

const zor_bench::BenchPair QOI_PIPELINE("QoiDecodePipeline/1080p/4threads", oursPipeline, libraryThreads, configure);

}  // namespace
