// The viewer's frame, cursor and audio decode pipelines, each through its ordered pipeline, against
// a fake connection whose callbacks write to a recording sink and fake decoder contexts that take
// as long as the test tells them: the order of delivery, what the decoders are handed, the bounds
// on what a peer states, and the refusals with their lines.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/audio/i_audio_track.h"
#include "zor_common/audio/i_packed_audio_data.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/containers/array.h"
#include "zor_common/memory/heap_counts.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_core/core_test_support.h"
#include "zor_core/transport/data_message.h"
#include "zor_picture/codec/frame_decoder_context.h"
#include "zor_picture/frame/unpacked_frame_data.h"
#include "zor_picture/image/image.h"
#include "zor_remote/pipelines/audio_decode_stage.h"
#include "zor_remote/pipelines/cursor_decode_stage.h"
#include "zor_remote/pipelines/frame_decode_stage.h"
#include "zor_sample/codec/audio_codec_bases.h"
#include "zor_sample/track/audio_track.h"
#include "zor_remote/fake_client_connection.h"
#include "zor_remote/remote_test_support.h"

namespace decode_stages_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_remote_test::FakeClientConnection;

// What the callbacks saw, in order.
struct Sink {
  std::mutex m_mutex;
  std::vector<std::string> m_events;
  std::vector<RefPtr<IUnpackedFrameData>> m_frames;
  std::vector<RefPtr<IPointerCursorData>> m_cursors;

  void add(const std::string& p_event) {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_events.push_back(p_event);
  }
  std::vector<std::string> events() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_events;
  }
};

Sink& sink() {
  static Sink s_sink;
  return s_sink;
}

bool_t onFrame(IClientToServerRemoteConnection*, uint32_t p_screenIndex, FrameLayerTypeEnum p_layer,
               uint32_t p_frameStreamID, uint64_t p_frameID, uint8_t p_slice, bool_t p_ackRequested, int64_t,
               IUnpackedFrameData* p_frame) {
  sink().add("frame " + std::to_string(p_frameID) + " slice " + std::to_string(p_slice) + " stream " +
             std::to_string(p_frameStreamID) + " screen " + std::to_string(p_screenIndex) + " layer " +
             std::to_string(static_cast<int>(p_layer)) + (p_ackRequested ? " ack" : "") + " " +
             std::to_string(p_frame->getWidth()) + "x" + std::to_string(p_frame->getHeight()));
  std::lock_guard<std::mutex> guard(sink().m_mutex);
  sink().m_frames.push_back(RefPtr<IUnpackedFrameData>::share(p_frame));
  return TRUE;
}

bool_t onCursor(IClientToServerRemoteConnection*, uint32_t p_screenIndex, uint64_t p_cursorFrameID,
                IPointerCursorData* p_cursor) {
  sink().add("cursor " + std::to_string(p_cursorFrameID) + " screen " + std::to_string(p_screenIndex) + " type " +
             std::to_string(static_cast<int>(p_cursor->getType())));
  std::lock_guard<std::mutex> guard(sink().m_mutex);
  sink().m_cursors.push_back(RefPtr<IPointerCursorData>::share(p_cursor));
  return TRUE;
}

bool_t onAudioTrack(IClientToServerRemoteConnection*, uint32_t p_sourceIndex, AudioQualityTypeEnum, uint32_t p_streamID,
                    uint64_t p_trackID, uint8_t p_channel, bool_t p_ackRequested, IAudioTrack* p_track) {
  sink().add("track " + std::to_string(p_trackID) + " stream " + std::to_string(p_streamID) + " source " +
             std::to_string(p_sourceIndex) + " channel " + std::to_string(p_channel) +
             (p_ackRequested ? " ack" : "") + (p_track != nullptr ? " decoded" : " none"));
  return TRUE;
}

// A data message whose payload is p_bytes.
RefPtr<DataMessage> messageWith(const std::string& p_bytes) {
  RefPtr<DataMessage> message = RefPtr<DataMessage>::adopt(new DataMessage());
  message->setPayload(p_bytes.size(), p_bytes.empty() ? nullptr : p_bytes.data());
  return message;
}

// Open unless a test closes it; a decoder waits for it to open again, 20 seconds at most.
class DecoderGate {
 public:
  void close() {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_open = false;
  }
  void open() {
    {
      std::lock_guard<std::mutex> guard(m_mutex);
      m_open = true;
    }
    m_opened.notify_all();
  }
  void pass() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_opened.wait_for(lock, std::chrono::seconds(20), [&] { return m_open; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_opened;
  bool m_open = true;
};

DecoderGate& decoderGate() {
  static DecoderGate s_gate;
  return s_gate;
}

// The first payload byte tells the fake decoders what to do: a digit sleeps that many tens of
// milliseconds and decodes, 'G' passes the decoder gate and decodes, 'X' fails.
void actOn(const uint8_t* p_bytes, size_t p_size, bool& p_fail) {
  p_fail = p_size > 0 && p_bytes[0] == 'X';
  if (p_size > 0 && p_bytes[0] == 'G') {
    decoderGate().pass();
  }
  if (p_size > 0 && p_bytes[0] >= '0' && p_bytes[0] <= '9') {
    std::this_thread::sleep_for(std::chrono::milliseconds(10 * (p_bytes[0] - '0')));
  }
}

// What the frame decoder was handed, for the last frame it decoded.
struct PackedSeen {
  const uint8_t* m_bytes = nullptr;
  uint64_t m_size = 0;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  uint64_t m_videoFrameID = 0;
  IDiffmap* m_diffmap = nullptr;
  uint32_t m_uncompressedSize = 0;
};

class FakeFrameDecoderContext : public FrameDecoderContext {
 public:
  IUnpackedFrameData* decode(IPackedFrameData* p_packed) override {
    const Array<uint8_t>& bytes = p_packed->getPackedData();
    {
      std::lock_guard<std::mutex> guard(m_mutex);
      m_seen = {bytes.getData(),         bytes.getSize(),           p_packed->getWidth(),
                p_packed->getHeight(),   p_packed->getVideoFrameID(), p_packed->getDiffmap(FALSE),
                p_packed->getUncompressedSize()};
    }
    bool fail = false;
    actOn(bytes.getData(), bytes.getSize(), fail);
    if (fail) {
      return nullptr;
    }
    UnpackedFrameData* frame = new UnpackedFrameData();
    frame->getUnpackedFrameDataReserved()->setWidth(p_packed->getWidth());
    frame->getUnpackedFrameDataReserved()->setHeight(p_packed->getHeight());
    return frame;
  }
  PackedSeen seen() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_seen;
  }

 private:
  std::mutex m_mutex;
  PackedSeen m_seen;
};

class FakeAudioDecoderContext : public AudioDecoderContext {
 public:
  IAudioTrack* decode(IPackedAudioData* p_packed) override {
    const Array<uint8_t>* bytes = p_packed->getPackedData();
    {
      std::lock_guard<std::mutex> guard(m_mutex);
      m_layouts.push_back(std::to_string(p_packed->getNumOfChannels()) + " " +
                          std::to_string(p_packed->getNumOfSamples()) + " " +
                          std::to_string(p_packed->getSamplesPerSec()) + " " +
                          std::to_string(p_packed->getCodecSampleRate()) + " " +
                          std::to_string(p_packed->getTimeWindow()) + " " +
                          std::to_string(p_packed->getUncompressedSize()) + " " + std::to_string(bytes->getSize()) +
                          (p_packed->isKeyTrack() ? " key" : ""));
    }
    bool fail = false;
    actOn(bytes->getData(), bytes->getSize(), fail);
    return fail ? nullptr : new AudioTrack();
  }
  std::vector<std::string> layouts() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_layouts;
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_layouts;
};

class DecodeStagesTest : public zor_remote_test::RemoteModuleReady {
 protected:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    sink().m_events.clear();
    sink().m_frames.clear();
    sink().m_cursors.clear();
    m_connection = new FakeClientConnection();
    m_connection->m_onFrame = &onFrame;
    m_connection->m_onCursor = &onCursor;
    m_connection->m_onAudioTrack = &onAudioTrack;
    m_pool = new ThreadPool(3);
    m_pool->start();
    m_frameContext = new FakeFrameDecoderContext();
    m_audioContext = new FakeAudioDecoderContext();
  }
  void TearDown() override {
    m_frames.stop();
    m_cursors.stop();
    m_audio.stop();
    sink().m_frames.clear();
    sink().m_cursors.clear();
    m_frameContext->release();
    m_audioContext->release();
    m_pool->release();
    m_connection->release();
    RemoteModuleReady::TearDown();
  }

  bool_t requestFrame(uint64_t p_frameID, const std::string& p_payload, uint32_t p_width, uint32_t p_height,
                      IDiffmap* p_diffmap = nullptr) {
    return zor_requestFrameDecode(m_frames, m_connection, 2, FrameLayerTypeEnum::LARGE_DYNAMIC, 7, p_frameID, 1, TRUE,
                                  m_frameContext, m_pool, messageWith(p_payload).get(), p_width, p_height, 100 + p_frameID,
                                  p_diffmap, 4096);
  }
  bool_t requestCursor(uint64_t p_frameID, const std::string& p_payload, const char* p_format,
                       PointerCursorTypeEnum p_type, const char* p_compression, uint32_t p_uncompressedSize) {
    return zor_requestCursorFrameDecode(m_cursors, m_connection, 1, p_frameID, String(p_format), Vector2<int>(3, 4),
                                        p_type, String(p_compression), p_uncompressedSize, m_pool,
                                        messageWith(p_payload).get());
  }
  bool_t requestTrack(uint64_t p_trackID, const std::string& p_payload) {
    PackedAudioLayout layout;
    layout.m_numOfChannels = 2;
    layout.m_numOfSamples = 960;
    layout.m_samplesPerSec = 48000;
    layout.m_codecSampleRate = 44100;
    layout.m_timeWindow = 20;
    layout.m_uncompressedSize = 3840;
    layout.m_keyTrack = TRUE;
    return zor_requestAudioDecode(m_audio, m_connection, 5, AudioQualityTypeEnum::LOSSY, 9, p_trackID, 1,
                                  p_trackID % 2 == 0 ? TRUE : FALSE, m_audioContext, m_pool,
                                  messageWith(p_payload).get(), layout);
  }

  FakeClientConnection* m_connection = nullptr;
  ThreadPool* m_pool = nullptr;
  FakeFrameDecoderContext* m_frameContext = nullptr;
  FakeAudioDecoderContext* m_audioContext = nullptr;
  FrameDecodePipeline m_frames;
  CursorFrameDecodePipeline m_cursors;
  AudioDecodePipeline m_audio;
};

TEST_F(DecodeStagesTest, FramesDecodedOutOfOrderReachTheCallbackInRequestOrder) {
  // The decodes finish 3, 1, 2.
  ASSERT_TRUE(requestFrame(1, "2", 64, 32));
  ASSERT_TRUE(requestFrame(2, "4", 64, 32));
  ASSERT_TRUE(requestFrame(3, "0", 64, 32));
  m_frames.stop();
  EXPECT_EQ(sink().events(), (std::vector<std::string>{"frame 1 slice 1 stream 7 screen 2 layer 2 ack 64x32",
                                                       "frame 2 slice 1 stream 7 screen 2 layer 2 ack 64x32",
                                                       "frame 3 slice 1 stream 7 screen 2 layer 2 ack 64x32"}));
}

TEST_F(DecodeStagesTest, AFrameDecodeRequestLeavesTheWaitForABusyPoolToThePipeline) {
  // The receive thread asks; with the one worker busy, it must still go on at once.
  const RefPtr<ThreadPool> onePool = RefPtr<ThreadPool>::adopt(new ThreadPool(1));
  ASSERT_TRUE(onePool->start());
  const auto request = [&](uint64_t p_frameID, const char* p_payload) {
    return zor_requestFrameDecode(m_frames, m_connection, 0, FrameLayerTypeEnum::LARGE_DYNAMIC, 7, p_frameID, 0,
                                  FALSE, m_frameContext, onePool.get(), messageWith(p_payload).get(), 8, 8, 0,
                                  nullptr, 0);
  };
  decoderGate().close();
  ASSERT_TRUE(request(1, "G"));
  std::future<bool_t> second = std::async(std::launch::async, [&] { return request(2, "0"); });
  const bool returned = second.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  decoderGate().open();
  EXPECT_TRUE(returned) << "the request waited for the busy worker";
  EXPECT_TRUE(second.get());
  m_frames.stop();
  EXPECT_EQ(sink().events(), (std::vector<std::string>{"frame 1 slice 0 stream 7 screen 0 layer 2 8x8",
                                                       "frame 2 slice 0 stream 7 screen 0 layer 2 8x8"}));
}

TEST_F(DecodeStagesTest, TheDecoderReadsThePayloadInPlaceWithTheStatedShape) {
  RefPtr<IDiffmap> diffmap = RefPtr<IDiffmap>::adopt(zor_createObjectAs<IDiffmap>(ZOR_DIFFMAP_CLASS_GUID));
  ASSERT_TRUE(diffmap->init(1920, 1080, 64, 64, 1));
  RefPtr<DataMessage> message = messageWith("packed bytes");
  ASSERT_TRUE(zor_requestFrameDecode(m_frames, m_connection, 0, FrameLayerTypeEnum::SMALL_DYNAMIC, 1, 5, 0, FALSE,
                                     m_frameContext, m_pool, message.get(), 1920, 1080, 77, diffmap.get(), 9000));
  m_frames.stop();
  const PackedSeen seen = m_frameContext->seen();
  EXPECT_EQ(seen.m_bytes, message->getPayload());
  EXPECT_EQ(seen.m_size, 12u);
  EXPECT_EQ(seen.m_width, 1920u);
  EXPECT_EQ(seen.m_height, 1080u);
  EXPECT_EQ(seen.m_videoFrameID, 77u);
  EXPECT_EQ(seen.m_diffmap, diffmap.get());
  EXPECT_EQ(seen.m_uncompressedSize, 9000u);
  EXPECT_EQ(sink().events(), (std::vector<std::string>{"frame 5 slice 0 stream 1 screen 0 layer 1 1920x1080"}));
}

TEST_F(DecodeStagesTest, AnUpdateWithoutPayloadArrivesAsAnOpaqueBlackFrameOfTheStatedSize) {
  ASSERT_TRUE(requestFrame(1, "", 5, 3));
  m_frames.stop();
  ASSERT_EQ(sink().m_frames.size(), 1u);
  IUnpackedFrameData* frame = sink().m_frames[0].get();
  EXPECT_EQ(frame->getVideoFrameID(), 101u);
  RefPtr<IImage> image = RefPtr<IImage>::adopt(frame->getSystemMemory(TRUE, FALSE));
  ASSERT_NE(image.get(), nullptr);
  EXPECT_EQ(image->getFormat(), PixelFormatEnum::RGBA_32);
  ASSERT_EQ(image->getWidth(), 5u);
  ASSERT_EQ(image->getHeight(), 3u);
  for (uint32_t y = 0; y < 3; ++y) {
    for (uint32_t x = 0; x < 5; ++x) {
      const uint8_t* pixel = image->getData() + y * image->getPitch() + x * 4;
      EXPECT_EQ(std::vector<int>(pixel, pixel + 4), (std::vector<int>{0, 0, 0, 255})) << x << "," << y;
    }
  }
}

TEST_F(DecodeStagesTest, AFrameThatCannotBeDecodedIsDroppedWithItsLineAndTheNextOneComes) {
  RefPtr<IDiffmap> wrongSize = RefPtr<IDiffmap>::adopt(zor_createObjectAs<IDiffmap>(ZOR_DIFFMAP_CLASS_GUID));
  ASSERT_TRUE(wrongSize->init(64, 64, 16, 16, 1));
  const struct {
    const char* m_name;
    std::string m_payload;
    uint32_t m_width;
    uint32_t m_height;
    IDiffmap* m_diffmap;
    const char* m_line;
  } cases[] = {
      {"decoder fails", "X", 64, 32, nullptr, "Unable to decode frame data"},
      {"black frame too large", "", 20000, 20000, nullptr, "Unable to decode frame:1 (slice:1) with size 20000x20000"},
      {"packed frame too large", "p", 16385, 16, nullptr, "Unable to decode frame:1 (slice:1) with size 16385x16"},
      {"no size", "", 0, 8, nullptr, "with size 0x8"},
      {"diffmap of another size", "p", 128, 64, wrongSize.get(), "its diffmap does not match the frame size 128x64"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    const std::string log = captureStdout([&] {
      EXPECT_TRUE(requestFrame(1, c.m_payload, c.m_width, c.m_height, c.m_diffmap));
      EXPECT_TRUE(requestFrame(2, "p", 16, 16));
      m_frames.stop();
    });
    EXPECT_TRUE(contains(log, "WARN  remote")) << log;
    EXPECT_TRUE(contains(log, c.m_line)) << log;
    EXPECT_EQ(sink().events(), (std::vector<std::string>{"frame 2 slice 1 stream 7 screen 2 layer 2 ack 16x16"}));
    sink().m_events.clear();
    // The application never sees the dropped frame, so the pipeline answers the server for it.
    const std::vector<IFrameAckDisplayRemoteMessage*> acks = m_connection->sentOf<IFrameAckDisplayRemoteMessage>();
    ASSERT_EQ(acks.size(), 1u);
    EXPECT_EQ(acks[0]->getFrameStreamID(), 7u);
    EXPECT_EQ(acks[0]->getFrameID(), 1u);
    m_connection->clearSent();
  }
}

TEST_F(DecodeStagesTest, AFrameDroppedWithoutAnAcknowledgementAskedIsNotAcknowledged) {
  ASSERT_TRUE(zor_requestFrameDecode(m_frames, m_connection, 0, FrameLayerTypeEnum::SMALL_DYNAMIC, 3, 9, 0, FALSE,
                                     m_frameContext, m_pool, messageWith("X").get(), 64, 32, 1, nullptr, 4096));
  (void)captureStdout([&] { m_frames.stop(); });
  EXPECT_TRUE(m_connection->sentOf<IFrameAckDisplayRemoteMessage>().empty());
}

TEST_F(DecodeStagesTest, ADroppedFrameIsAcknowledgedWithTheStatedFramerate) {
  Atomic<uint32_t> stated(37);
  FrameDecodePipeline frames(&stated);
  ASSERT_TRUE(zor_requestFrameDecode(frames, m_connection, 0, FrameLayerTypeEnum::SMALL_DYNAMIC, 3, 9, 0, TRUE,
                                     m_frameContext, m_pool, messageWith("X").get(), 64, 32, 1, nullptr, 4096));
  (void)captureStdout([&] { frames.stop(); });
  const std::vector<IFrameAckDisplayRemoteMessage*> acks = m_connection->sentOf<IFrameAckDisplayRemoteMessage>();
  ASSERT_EQ(acks.size(), 1u);
  EXPECT_EQ(acks[0]->getFrameStreamID(), 3u);
  EXPECT_EQ(acks[0]->getFrameID(), 9u);
  EXPECT_EQ(acks[0]->getViewerFramerate(), 37u);
}

TEST(ViewerFramerate, OneSecondOverThePresentationTimeHeldAt65535) {
  const struct {
    int64_t m_totalTime;
    uint16_t m_framerate;
  } cases[] = {{-5, 65535},      {0, 65535},         {1, 65535},     {15258, 65535}, {15259, 65535},
               {15260, 65530},   {16666666, 60},     {1000000000, 1}, {2000000000, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(zor_getViewerFramerate(c.m_totalTime), c.m_framerate) << c.m_totalTime;
  }
}

// The function text a refusal of a frame decode request is logged under: the request's own, as
// g++ prints it (another compiler prints its own, which is not checked).
#if defined(__GNUC__) && !defined(__clang__)
const char* const FRAME_DECODE_REQUEST_FUNCTION =
    "bool_t zor::zor_requestFrameDecode(FrameDecodePipeline&, IClientToServerRemoteConnection*, uint32_t, "
    "FrameLayerTypeEnum, uint32_t, uint64_t, uint8_t, bool_t, IFrameDecoderContext*, ThreadPool*, DataMessage*, "
    "uint32_t, uint32_t, uint64_t, IDiffmap*, uint32_t)";
#else
const char* const FRAME_DECODE_REQUEST_FUNCTION = nullptr;
#endif

TEST_F(DecodeStagesTest, ARequestWithoutWhatTheDecodeNeedsIsRefused) {
  RefPtr<DataMessage> message = messageWith("p");
  const struct {
    const char* m_line;
    IFrameDecoderContext* m_context;
    ThreadPool* m_pool;
    DataMessage* m_message;
  } cases[] = {
      {"Cannot decompress frame data with NULL frame decoder context", nullptr, m_pool, message.get()},
      {"Cannot request frame decode from NULL data message", m_frameContext, m_pool, nullptr},
      {"Cannot decompress frame data with NULL decoder thread pool", m_frameContext, nullptr, message.get()},
  };
  for (const auto& c : cases) {
    const std::string log = captureStdout([&] {
      EXPECT_FALSE(zor_requestFrameDecode(m_frames, m_connection, 0, FrameLayerTypeEnum::NONE, 1, 1, 0, FALSE,
                                          c.m_context, c.m_pool, c.m_message, 8, 8, 0, nullptr, 0));
    });
    EXPECT_TRUE(contains(log, c.m_line)) << log;
    if (FRAME_DECODE_REQUEST_FUNCTION != nullptr) {
      EXPECT_TRUE(contains(log, std::string("WARN  remote ") + FRAME_DECODE_REQUEST_FUNCTION + " - " + c.m_line))
          << log;
    }
  }
  const std::string log = captureStdout([&] {
    EXPECT_FALSE(zor_requestCursorFrameDecode(m_cursors, m_connection, 0, 1, String("qoi"), Vector2<int>(0, 0),
                                              PointerCursorTypeEnum::TYPE_COLOR, String(), 0, m_pool, nullptr));
    EXPECT_FALSE(zor_requestAudioDecode(m_audio, m_connection, 0, AudioQualityTypeEnum::LOSSY, 1, 1, 0, FALSE, nullptr,
                                        m_pool, message.get(), PackedAudioLayout()));
    EXPECT_FALSE(zor_requestAudioDecode(m_audio, m_connection, 0, AudioQualityTypeEnum::LOSSY, 1, 1, 0, FALSE,
                                        m_audioContext, m_pool, nullptr, PackedAudioLayout()));
  });
  for (const char* line : {"Cannot request pointer cursor frame decode from NULL data message",
                           "Cannot decompress audio data with NULL audio decoder context",
                           "Cannot request audio decompression from NULL data message"}) {
    EXPECT_TRUE(contains(log, line)) << log;
  }
  EXPECT_EQ(m_frames.getLastSequence(), 0u);
  EXPECT_EQ(m_audio.getLastSequence(), 0u);
}

// A QOI image's bytes, lz4-compressed when p_compress is set, and their size before compression.
struct CursorBytes {
  std::string m_bytes;
  uint32_t m_uncompressedSize;
};

CursorBytes cursorBytesOf(IImage* p_image, bool p_compress) {
  Array<unsigned char> qoi;
  EXPECT_TRUE(zor_exportToData(ZOR_IMAGE_CLASS_GUID, p_image, qoi, String("qoi"), nullptr));
  CursorBytes out{std::string(reinterpret_cast<const char*>(qoi.getData()), qoi.getSize()),
                  static_cast<uint32_t>(qoi.getSize())};
  if (p_compress) {
    Array<unsigned char> packed;
    EXPECT_NE(zor_compressData(String("lz4"), qoi.getData(), qoi.getSize(), packed, TRUE), 0u);
    out.m_bytes.assign(reinterpret_cast<const char*>(packed.getData()), packed.getSize());
  }
  return out;
}

RefPtr<IImage> colorImage(uint32_t p_width, uint32_t p_height) {
  RefPtr<IImage> image = RefPtr<IImage>::adopt(new Image());
  image->init(p_width, p_height, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  for (uint32_t i = 0; i < p_width * p_height * 4; ++i) {
    image->getData()[i] = static_cast<uint8_t>(i * 7);
  }
  return image;
}

TEST_F(DecodeStagesTest, AMonochromeCursorBecomesOneBitAndAndXorMasks) {
  // The server's way: each mask's bytes seen as 8-bit pixels, 4 x 32, stacked into a 4 x 64 RGBA
  // image, AND above XOR.
  std::vector<uint8_t> andBytes(4 * 32);
  std::vector<uint8_t> xorBytes(4 * 32);
  for (size_t i = 0; i < andBytes.size(); ++i) {
    andBytes[i] = static_cast<uint8_t>(0xF0 ^ i);
    xorBytes[i] = static_cast<uint8_t>(i * 3);
  }
  RefPtr<IImage> stacked = RefPtr<IImage>::adopt(new Image());
  stacked->init(4, 64, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  for (std::vector<uint8_t>* half : {&andBytes, &xorBytes}) {
    RefPtr<IImage> view = RefPtr<IImage>::adopt(new Image());
    view->bindFixedSizeData(half->data(), 4, 32, 4, PixelFormatEnum::LUMINANCE_8, ColorSpaceEnum::RGB,
                            PixelFormatEnum::NONE, 0);
    ASSERT_TRUE(view->convert(0, 4, 32, stacked.get(), half == &andBytes ? 0 : stacked->getPitch() * 32, FALSE));
  }
  const CursorBytes bytes = cursorBytesOf(stacked.get(), true);
  ASSERT_TRUE(requestCursor(1, bytes.m_bytes, "qoi", PointerCursorTypeEnum::MONOCHROME, "lz4", bytes.m_uncompressedSize));
  m_cursors.stop();
  ASSERT_EQ(sink().m_cursors.size(), 1u);
  IPointerCursorData* cursor = sink().m_cursors[0].get();
  EXPECT_EQ(cursor->getType(), PointerCursorTypeEnum::MONOCHROME);
  EXPECT_EQ(cursor->getHotSpot().x, 3);
  EXPECT_EQ(cursor->getHotSpot().y, 4);
  EXPECT_EQ(cursor->getColorImage(FALSE), nullptr);
  const struct {
    IImage* m_mask;
    const std::vector<uint8_t>* m_bytes;
  } masks[] = {{cursor->getANDMaskImage(FALSE), &andBytes}, {cursor->getXORMaskImage(FALSE), &xorBytes}};
  for (const auto& m : masks) {
    ASSERT_NE(m.m_mask, nullptr);
    EXPECT_EQ(m.m_mask->getFormat(), PixelFormatEnum::LUMINANCE_1);
    EXPECT_EQ(m.m_mask->getWidth(), 32u);
    EXPECT_EQ(m.m_mask->getHeight(), 32u);
    for (uint32_t row = 0; row < 32; ++row) {
      EXPECT_EQ(std::memcmp(m.m_mask->getData() + row * m.m_mask->getPitch(), m.m_bytes->data() + row * 4, 4), 0)
          << row;
    }
  }
}

TEST_F(DecodeStagesTest, ACursorThatCannotBeDecodedIsAcknowledgedAndTheNextOneIsDelivered) {
  RefPtr<IImage> image = colorImage(8, 6);
  const CursorBytes packed = cursorBytesOf(image.get(), true);
  const CursorBytes plain = cursorBytesOf(image.get(), false);
  std::string tooWide = plain.m_bytes;
  tooWide[4] = 0;
  tooWide[5] = 0;
  tooWide[6] = 0x07;
  tooWide[7] = static_cast<char>(0xD0);
  const struct {
    const char* m_name;
    std::string m_bytes;
    const char* m_format;
    const char* m_compression;
    uint32_t m_uncompressedSize;
    const char* m_line;
  } cases[] = {
      {"one byte more announced", packed.m_bytes, "qoi", "lz4", packed.m_uncompressedSize + 1,
       "is different than decompressed data size"},
      {"one byte less announced", packed.m_bytes, "qoi", "lz4", packed.m_uncompressedSize - 1,
       "is different than decompressed data size"},
      {"above the bound", packed.m_bytes, "qoi", "lz4", ZOR_MAX_CURSOR_UNCOMPRESSED_SIZE + 1, "is above the limit"},
      {"a format other than qoi", plain.m_bytes, "png", "", plain.m_uncompressedSize,
       "Unable to load image in format:png, the accepted formats are:qoi"},
      {"more than 1024 pixels wide", tooWide, "qoi", "", plain.m_uncompressedSize, "of 2000x6 pixels"},
      {"not an image", "qoifgarbage", "qoi", "", 11, "Unable to decode pointer cursor frame data"},
  };
  uint64_t frameID = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    sink().m_events.clear();
    const uint64_t failing = ++frameID;
    const uint64_t following = ++frameID;
    const std::string log = captureStdout([&] {
      EXPECT_TRUE(requestCursor(failing, c.m_bytes, c.m_format, PointerCursorTypeEnum::TYPE_COLOR, c.m_compression,
                                c.m_uncompressedSize));
      EXPECT_TRUE(requestCursor(following, packed.m_bytes, "qoi", PointerCursorTypeEnum::MASKED_COLOR, "lz4",
                                packed.m_uncompressedSize));
      m_cursors.stop();
    });
    EXPECT_TRUE(contains(log, c.m_line)) << log;
    EXPECT_TRUE(contains(log, "Unable to decode pointer cursor frame data")) << log;
    EXPECT_EQ(sink().events(), (std::vector<std::string>{"cursor " + std::to_string(following) + " screen 1 type 3"}));
    const std::vector<ICursorAckDisplayRemoteMessage*> acks = m_connection->sentOf<ICursorAckDisplayRemoteMessage>();
    ASSERT_FALSE(acks.empty());
    EXPECT_EQ(acks.back()->getFrameID(), failing);
    EXPECT_EQ(acks.back()->getScreenIndex(), 1u);
  }
  EXPECT_EQ(m_connection->sentOf<ICursorAckDisplayRemoteMessage>().size(), std::size(cases));
  // The last delivered cursor carries the image as sent.
  IImage* delivered = sink().m_cursors.back()->getColorImage(FALSE);
  ASSERT_NE(delivered, nullptr);
  EXPECT_EQ(std::memcmp(delivered->getData(), image->getData(), 8 * 6 * 4), 0);
}

TEST_F(DecodeStagesTest, AnInvisibleCursorWithoutPayloadArrivesWithoutImage) {
  const std::string log = captureStdout([&] {
    ASSERT_TRUE(requestCursor(4, "", "qoi", PointerCursorTypeEnum::INVISIBLE, "lz4", 0));
    m_cursors.stop();
  });
  EXPECT_TRUE(contains(log, "Invisible pointer cursor frame:4. Enqueue cursor frame in screen:1")) << log;
  ASSERT_EQ(sink().m_cursors.size(), 1u);
  IPointerCursorData* cursor = sink().m_cursors[0].get();
  EXPECT_EQ(cursor->getType(), PointerCursorTypeEnum::INVISIBLE);
  EXPECT_EQ(cursor->getHotSpot().x, 3);
  EXPECT_EQ(cursor->getColorImage(FALSE), nullptr);
  EXPECT_EQ(cursor->getANDMaskImage(FALSE), nullptr);
}

TEST_F(DecodeStagesTest, EveryAudioTrackReachesTheCallbackInRequestOrderDecodedOrNot) {
  // Track 2 fails, 3 has no payload; they finish 3, 2, 1.
  const std::string log = captureStdout([&] {
    ASSERT_TRUE(requestTrack(1, "3"));
    ASSERT_TRUE(requestTrack(2, "X"));
    ASSERT_TRUE(requestTrack(3, ""));
    ASSERT_TRUE(requestTrack(4, "1"));
    m_audio.stop();
  });
  EXPECT_TRUE(contains(log, "Unable to decode audio track")) << log;
  EXPECT_EQ(sink().events(), (std::vector<std::string>{"track 1 stream 9 source 5 channel 1 decoded",
                                                       "track 2 stream 9 source 5 channel 1 ack none",
                                                       "track 3 stream 9 source 5 channel 1 none",
                                                       "track 4 stream 9 source 5 channel 1 ack decoded"}));
  // The packed tracks carried the stated layout; the one without payload reached no decoder.
  EXPECT_EQ(m_audioContext->layouts(), (std::vector<std::string>(3, "2 960 48000 44100 20 3840 1 key")));
}

TEST_F(DecodeStagesTest, TheDecodeStepOfAWarmQoiStreamTakesNothingFromTheHeap) {
  FrameCodecInfo info;
  info.m_codecName = "qoi";
  const RefPtr<IFrameEncoder> encoder = RefPtr<IFrameEncoder>::adopt(
      dynamic_cast<IFrameEncoder*>(zor_createObjectFromGUIDAndTypeName(ZOR_QOI_FRAME_ENCODER_CLASS_GUID, String())));
  const RefPtr<IFrameDecoder> decoder = RefPtr<IFrameDecoder>::adopt(
      dynamic_cast<IFrameDecoder*>(zor_createObjectFromGUIDAndTypeName(ZOR_QOI_FRAME_DECODER_CLASS_GUID, String())));
  ASSERT_NE(encoder, nullptr);
  ASSERT_NE(decoder, nullptr);
  ASSERT_TRUE(encoder->initialize(info));
  ASSERT_TRUE(decoder->initialize(info));
  const RefPtr<IFrameEncoderContext> encoderContext =
      RefPtr<IFrameEncoderContext>::adopt(encoder->createFrameEncoderContext());
  const RefPtr<IFrameDecoderContext> decoderContext =
      RefPtr<IFrameDecoderContext>::adopt(decoder->createFrameDecoderContext());
  std::vector<RefPtr<DataMessage>> messages;
  for (uint8_t shade : {40, 200}) {
    const RefPtr<Image> image = RefPtr<Image>::adopt(new Image());
    image->init(64, 48, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    for (uint64_t i = 0; i < image->getSize(); ++i) {
      image->getData()[i] = static_cast<uint8_t>(i % 4 == 3 ? 255 : shade + i % 7);
    }
    const RefPtr<UnpackedFrameData> frame = RefPtr<UnpackedFrameData>::adopt(new UnpackedFrameData());
    frame->getUnpackedFrameDataReserved()->setWidth(64);
    frame->getUnpackedFrameDataReserved()->setHeight(48);
    frame->getUnpackedFrameDataReserved()->setSystemMemory(image.get());
    const RefPtr<IPackedFrameData> packed = RefPtr<IPackedFrameData>::adopt(encoderContext->encode(frame.get()));
    ASSERT_NE(packed, nullptr);
    messages.push_back(RefPtr<DataMessage>::adopt(new DataMessage()));
    messages.back()->setPayload(packed->getPackedData().getSize(), packed->getPackedData().getData());
  }
  PackedFramePool views;
  const auto decode = [&](size_t p_index) {
    const FrameSlice slice{decoderContext.get(), messages[p_index % 2].get(), p_index, 0, 64, 48, 0, nullptr, 0,
                           &views};
    IUnpackedFrameData* frame = zor_decodeFrameSlice(slice);
    const bool decoded = frame != nullptr;
    if (decoded) {
      frame->release();
    }
    return decoded;
  };
  ASSERT_TRUE(decode(0));
  ASSERT_TRUE(decode(1));
  const uint64_t before = zor_getThreadAllocationCount();
  for (size_t i = 0; i < 8; ++i) {
    ASSERT_TRUE(decode(i));
  }
  EXPECT_EQ(zor_getThreadAllocationCount() - before, 0u);
}

}  // namespace decode_stages_test
