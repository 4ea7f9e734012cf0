// The viewer connection's frame, cursor and audio decode requests go through the pipelines it
// holds: decodes that finish out of order reach the application's callbacks in request order, and
// releasing the connection waits for what is still decoding (the decode stages' own cases are in
// the pipelines' tests).
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/audio/i_audio_track.h"
#include "zor_common/audio/i_packed_audio_data.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_core/transport/data_message.h"
#include "zor_picture/codec/frame_decoder_context.h"
#include "zor_picture/frame/unpacked_frame_data.h"
#include "zor_picture/image/image.h"
#include "zor_remote/connections/client_to_server_remote_connection.h"
#include "zor_remote/remote_test_support.h"
#include "zor_sample/codec/audio_codec_bases.h"
#include "zor_sample/track/audio_track.h"

namespace decode_requests_test {

using namespace zor;

// The IDs the callbacks saw, in order.
struct Delivered {
  std::mutex m_mutex;
  std::vector<uint64_t> m_ids;

  void add(uint64_t p_id) {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_ids.push_back(p_id);
  }
  std::vector<uint64_t> ids() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_ids;
  }
};

Delivered& delivered() {
  static Delivered s_delivered;
  return s_delivered;
}

bool_t onFrame(IClientToServerRemoteConnection*, uint32_t, FrameLayerTypeEnum, uint32_t, uint64_t p_frameID, uint8_t,
               bool_t, int64_t, IUnpackedFrameData*) {
  delivered().add(p_frameID);
  return TRUE;
}

bool_t onCursor(IClientToServerRemoteConnection*, uint32_t, uint64_t p_cursorFrameID, IPointerCursorData*) {
  delivered().add(p_cursorFrameID);
  return TRUE;
}

bool_t onAudioTrack(IClientToServerRemoteConnection*, uint32_t, AudioQualityTypeEnum, uint32_t, uint64_t p_trackID,
                    uint8_t, bool_t, IAudioTrack*) {
  delivered().add(p_trackID);
  return TRUE;
}

// The first payload byte is how many tens of milliseconds the fake decoders take.
void waitAsTold(const uint8_t* p_bytes) { std::this_thread::sleep_for(std::chrono::milliseconds(10 * (p_bytes[0] - '0'))); }

class SlowFrameDecoderContext : public FrameDecoderContext {
 public:
  IUnpackedFrameData* decode(IPackedFrameData* p_packed) override {
    waitAsTold(p_packed->getPackedData().getData());
    UnpackedFrameData* frame = new UnpackedFrameData();
    frame->getUnpackedFrameDataReserved()->setWidth(p_packed->getWidth());
    frame->getUnpackedFrameDataReserved()->setHeight(p_packed->getHeight());
    return frame;
  }
};

class SlowAudioDecoderContext : public AudioDecoderContext {
 public:
  IAudioTrack* decode(IPackedAudioData* p_packed) override {
    waitAsTold(p_packed->getPackedData()->getData());
    return new AudioTrack();
  }
};

RefPtr<DataMessage> messageWith(const std::string& p_bytes) {
  RefPtr<DataMessage> message = RefPtr<DataMessage>::adopt(new DataMessage());
  message->setPayload(p_bytes.size(), p_bytes.empty() ? nullptr : p_bytes.data());
  return message;
}

// The QOI bytes of a p_side x p_side colour image.
std::string qoiOfSide(uint32_t p_side) {
  RefPtr<IImage> image = RefPtr<IImage>::adopt(new Image());
  image->init(p_side, p_side, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  for (uint32_t i = 0; i < p_side * p_side * 4; ++i) {
    image->getData()[i] = static_cast<uint8_t>(i * 7);
  }
  Array<unsigned char> qoi;
  EXPECT_TRUE(zor_exportToData(ZOR_IMAGE_CLASS_GUID, image.get(), qoi, String("qoi"), nullptr));
  return std::string(reinterpret_cast<const char*>(qoi.getData()), qoi.getSize());
}

class DecodeRequestsTest : public zor_remote_test::RemoteModuleReady {
 protected:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    delivered().m_ids.clear();
    m_connection = new ClientToServerRemoteConnection();
    m_connection->setEventReceiveFrame(&onFrame);
    m_connection->setEventReceivePointerCursorData(&onCursor);
    m_connection->setEventReceiveAudioTrack(&onAudioTrack);
    m_pool = new ThreadPool(3);
    ASSERT_TRUE(m_pool->start());
    m_frameContext = new SlowFrameDecoderContext();
    m_audioContext = new SlowAudioDecoderContext();
  }
  void TearDown() override {
    if (m_connection != nullptr) {
      m_connection->release();
    }
    m_frameContext->release();
    m_audioContext->release();
    m_pool->stop();
    m_pool->release();
    RemoteModuleReady::TearDown();
  }
  bool_t requestFrame(uint64_t p_frameID, const char* p_payload) {
    return m_connection->frameDecodeRequest(0, FrameLayerTypeEnum::LARGE_DYNAMIC, 7, p_frameID, 0, FALSE,
                                            m_frameContext, m_pool, messageWith(p_payload).get(), 64, 32, p_frameID,
                                            nullptr, 0);
  }

  ClientToServerRemoteConnection* m_connection = nullptr;
  ThreadPool* m_pool = nullptr;
  SlowFrameDecoderContext* m_frameContext = nullptr;
  SlowAudioDecoderContext* m_audioContext = nullptr;
};

TEST_F(DecodeRequestsTest, FramesFinishingThreeOneTwoAreDeliveredOneTwoThree) {
  ASSERT_TRUE(requestFrame(1, "2"));
  ASSERT_TRUE(requestFrame(2, "4"));
  ASSERT_TRUE(requestFrame(3, "0"));
  m_connection->getFramePipeline().stop();
  EXPECT_EQ(delivered().ids(), (std::vector<uint64_t>{1, 2, 3}));
}

TEST_F(DecodeRequestsTest, CursorsFinishingThreeOneTwoAreDeliveredOneTwoThree) {
  // The larger image takes longer; the invisible cursor has nothing to decode.
  const struct {
    std::string m_bytes;
    PointerCursorTypeEnum m_type;
  } cursors[] = {{qoiOfSide(128), PointerCursorTypeEnum::TYPE_COLOR},
                 {qoiOfSide(256), PointerCursorTypeEnum::MASKED_COLOR},
                 {std::string(), PointerCursorTypeEnum::INVISIBLE}};
  uint64_t frameID = 0;
  for (const auto& c : cursors) {
    ASSERT_TRUE(m_connection->cursorFrameDecodeRequest(0, ++frameID, String("qoi"), Vector2<int>(0, 0), c.m_type,
                                                       String(), static_cast<uint32_t>(c.m_bytes.size()), m_pool,
                                                       messageWith(c.m_bytes).get()));
  }
  m_connection->getCursorPipeline().stop();
  EXPECT_EQ(delivered().ids(), (std::vector<uint64_t>{1, 2, 3}));
}

TEST_F(DecodeRequestsTest, TracksFinishingThreeOneTwoAreDeliveredOneTwoThree) {
  uint64_t trackID = 0;
  for (const char* payload : {"2", "4", "0"}) {
    ASSERT_TRUE(m_connection->audioDecodeRequest(0, AudioQualityTypeEnum::LOSSY, 3, ++trackID, 0, FALSE,
                                                 m_audioContext, m_pool, messageWith(payload).get(), 2, 960, 48000,
                                                 48000, AudioTypeBitsEnum::NONE, AudioModelEnum::NONE, 20, 0, FALSE));
  }
  m_connection->getAudioPipeline().stop();
  EXPECT_EQ(delivered().ids(), (std::vector<uint64_t>{1, 2, 3}));
}

TEST_F(DecodeRequestsTest, ReleasingTheConnectionWaitsForTheFramesStillDecoding) {
  ASSERT_TRUE(requestFrame(1, "5"));
  ASSERT_TRUE(requestFrame(2, "0"));
  m_connection->release();
  m_connection = nullptr;
  EXPECT_EQ(delivered().ids(), (std::vector<uint64_t>{1, 2}));
}

}  // namespace decode_requests_test
