// The server's frame encode pipeline over a stream of 1920x1080 desktop-like frames, side by side
// with the built-in QOI encoder called directly on as many threads, in one run.
// - Ours: each frame a frameEncodeRequest of the encode stage, which waits on the caller for a free
//   worker of a pool of 4, encodes there with the QOI encoder context and hands the packed frame
//   to a display channel strictly in request order from the result thread; an iteration is 16
//   frames, all handed over.
// - Direct: 4 threads taking the same 16 frames by index and calling the same encoder context's
//   encode on each, with no order kept; an iteration ends when all are encoded.
// Both encode the same picture, the shared screen-like frame taken as RGBA (the encoder then writes
// it as it is, so both halves measure the codec and not a channel swap). The "fps" counter is the
// frames per second of each half.
#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "frame_codec_pair.h"
#include "zor_common/base/log.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_common/support/screen_frame.h"
#include "zor_core/null_levels.h"
#include "zor_core/object/object.h"
#include "zor_picture/frame/unpacked_frame_data.h"
#include "zor_picture/image/image.h"
#include "zor_picture/picture_module.h"
#include "zor_remote/pipelines/encode_channel_source.h"
#include "zor_remote/pipelines/frame_encode_stage.h"

namespace {

const uint32_t WIDTH = 1920;
const uint32_t HEIGHT = 1080;
const uint32_t THREADS = 4;
const int FRAMES_PER_ITERATION = 16;

namespace null_levels {
// The operation lists name the framework's types as the interfaces see them.
using namespace zor;
ZOR_NULL_LEVEL(NullRemoteConnection, ZOR_REMOTE_CONNECTION_OPERATIONS)
ZOR_NULL_LEVEL(NullServerToClientRemoteConnection, ZOR_SERVER_TO_CLIENT_REMOTE_CONNECTION_OPERATIONS)
ZOR_NULL_LEVEL(NullRemoteChannel, ZOR_REMOTE_CHANNEL_OPERATIONS)
ZOR_NULL_LEVEL(NullServerDisplayRemoteChannel, ZOR_SERVER_DISPLAY_REMOTE_CHANNEL_OPERATIONS)
}  // namespace null_levels
using namespace null_levels;

// Counts the frames it is handed and checks that they come in request order.
class BenchDisplayChannel
    : public NullServerDisplayRemoteChannel<NullRemoteChannel<zor::ObjectT<zor::IServerDisplayRemoteChannel>>> {
 public:
  zor::IObject* clone() const override { return nullptr; }
  zor::bool_t sendFrameUpdate(uint32_t, uint64_t p_frameID, uint8_t, zor::bool_t,
                              zor::IPackedFrameData* p_packedFrame) override {
    std::lock_guard<std::mutex> guard(m_mutex);
    if (p_frameID != m_next || p_packedFrame->getPackedData().getSize() == 0) {
      m_broken = true;
    }
    m_next = p_frameID + 1;
    ++m_count;
    m_changed.notify_all();
    return TRUE;
  }
  // Waits until p_target frames have been handed over in all.
  void waitFor(uint64_t p_target) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [&] { return m_count >= p_target; });
  }

  std::mutex m_mutex;
  std::condition_variable m_changed;
  uint64_t m_next = 0;
  uint64_t m_count = 0;
  bool m_broken = false;
};

class BenchConnection : public NullServerToClientRemoteConnection<
                            NullRemoteConnection<zor::ObjectT<zor::IServerToClientRemoteConnection>>> {
 public:
  zor::IObject* clone() const override { return nullptr; }
  zor::IServerDisplayRemoteChannel* getDisplayChannel() const override { return m_channel; }
  BenchDisplayChannel* m_channel = nullptr;
};

// The codec and the frame, made once.
struct Source {
  zor_bench::FrameCodec* m_qoi = nullptr;
  zor::IUnpackedFrameData* m_frame = nullptr;

  Source() {
    if (!zor::pictureInitialize(installBenchApplicationData())) {
      std::fprintf(stderr, "The picture module does not initialise\n");
      std::abort();
    }
    // A line a frame at debug level is not what is measured.
    zor_setLogLevel(zor::LogLevelEnum::WARN);
    m_qoi = new zor_bench::FrameCodec(ZOR_QOI_FRAME_ENCODER_CLASS_GUID, ZOR_QOI_FRAME_DECODER_CLASS_GUID, "qoi");
    const zor_picture_test::ScreenFrame screen(WIDTH, HEIGHT);
    zor::Image* image = new zor::Image();
    image->init(WIDTH, HEIGHT, 0, zor::PixelFormatEnum::RGBA_32, zor::ColorSpaceEnum::RGB, zor::PixelFormatEnum::NONE,
                0);
    if (image->getData() == nullptr || image->getPitch() != WIDTH * 4) std::abort();
    std::memcpy(image->getData(), screen.bgra().data(), screen.bgra().size());
    zor::UnpackedFrameData* frame = new zor::UnpackedFrameData();
    frame->getUnpackedFrameDataReserved()->setWidth(WIDTH);
    frame->getUnpackedFrameDataReserved()->setHeight(HEIGHT);
    frame->getUnpackedFrameDataReserved()->setSystemMemory(image);
    image->release();
    m_frame = frame;
    zor::IPackedFrameData* packed = m_qoi->m_encoderContext->encode(m_frame);
    if (packed == nullptr) {
      std::fprintf(stderr, "The 1080p frame does not encode\n");
      std::abort();
    }
    packed->release();
  }
};

Source& source() {
  static Source* s_source = new Source();
  return *s_source;
}

void setCounters(benchmark::State& p_state) {
  p_state.counters["fps"] = benchmark::Counter(static_cast<double>(p_state.iterations() * FRAMES_PER_ITERATION),
                                               benchmark::Counter::kIsRate);
}

void oursPipeline(benchmark::State& p_state) {
  Source& frames = source();
  BenchDisplayChannel* channel = new BenchDisplayChannel();
  BenchConnection* connection = new BenchConnection();
  connection->m_channel = channel;
  zor::ThreadPool* pool = new zor::ThreadPool(THREADS);
  pool->start();
  {
    zor::FrameEncodePipeline pipeline;
    uint64_t frameID = 0;
    for (auto _ : p_state) {
      for (int i = 0; i < FRAMES_PER_ITERATION; ++i, ++frameID) {
        if (!zor::zor_requestFrameEncode(pipeline, connection, 0, zor::FrameLayerTypeEnum::LARGE_DYNAMIC, 1, frameID,
                                         0, TRUE, frames.m_qoi->m_encoderContext, pool, frames.m_frame)) {
          p_state.SkipWithError("a frame was refused");
          break;
        }
      }
      channel->waitFor(frameID);
    }
    pipeline.stop();
  }
  pool->release();
  if (channel->m_broken) {
    p_state.SkipWithError("a frame was not encoded or came out of order");
  }
  connection->release();
  channel->release();
  setCounters(p_state);
}

void directThreads(benchmark::State& p_state) {
  Source& frames = source();
  std::atomic<bool> broken{false};
  for (auto _ : p_state) {
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (uint32_t t = 0; t < THREADS; ++t) {
      workers.emplace_back([&] {
        for (int i = next++; i < FRAMES_PER_ITERATION; i = next++) {
          zor::IPackedFrameData* packed = frames.m_qoi->m_encoderContext->encode(frames.m_frame);
          if (packed == nullptr || packed->getPackedData().getSize() == 0) {
            broken = true;
          }
          benchmark::DoNotOptimize(packed);
          if (packed != nullptr) {
            packed->release();
          }
        }
      });
    }
    for (std::thread& worker : workers) {
      worker.join();
    }
  }
  if (broken) {
    p_state.SkipWithError("a frame did not encode");
  }
  setCounters(p_state);
}

void configure(benchmark::internal::Benchmark* p_benchmark) {
  p_benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

const zor_bench::BenchPair QOI_ENCODE_PIPELINE("QoiEncodePipeline/1080p/4threads", oursPipeline, directThreads,
                                               configure);

}  // namespace
