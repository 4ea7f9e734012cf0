// The viewer connection's frame pipeline with a fake decoder whose decodes the test lets finish in
// any order: frames reach the frame callback in request order, a failed or refused frame holds
// nothing back, a frame update without payload becomes an opaque black frame of its size, and
// the numbering wraps past the largest sequence number.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/transport/data_message.h"
#include "zor_remote/connections/client_to_server_remote_connection.h"
#include "zor_remote/remote_test_support.h"

namespace zor_frame_pipeline_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// The decodes the test has let through, and the frames delivered, in order.
struct Gate {
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::set<uint64_t> m_open;
  std::set<uint64_t> m_failing;
  std::vector<uint64_t> m_delivered;
  std::vector<IUnpackedFrameData*> m_frames;

  void open(uint64_t p_videoFrameID) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open.insert(p_videoFrameID);
    m_changed.notify_all();
  }
  bool waitForDelivered(size_t p_count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_delivered.size() >= p_count; });
  }
  std::vector<uint64_t> delivered() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_delivered;
  }
};

Gate& gate() {
  static Gate s_gate;
  return s_gate;
}

// Decodes a packed frame once the test opened its video frame ID; a failing one decodes to none.
class GatedDecoder : public zor_core_test::Finished<zor_core_test::FrameDecoderContextRecording<ObjectT<IFrameDecoderContext>>> {
 public:
  IUnpackedFrameData* decode(IPackedFrameData* p_packed) override {
    const uint64_t id = p_packed->getVideoFrameID();
    std::unique_lock<std::mutex> lock(gate().m_mutex);
    gate().m_changed.wait(lock, [&] { return gate().m_open.count(id) != 0; });
    if (gate().m_failing.count(id) != 0 || p_packed->getPackedData().getSize() != 3) {
      return nullptr;
    }
    IUnpackedFrameData* frame = zor_createObjectAs<IUnpackedFrameData>(ZOR_UNPACKED_FRAME_DATA_CLASS_GUID);
    frame->getUnpackedFrameDataReserved()->setVideoFrameID(id);
    return frame;
  }
};

bool_t recordFrame(IClientToServerRemoteConnection*, uint32_t, FrameLayerTypeEnum, uint32_t, uint64_t p_frameID,
                   uint8_t, bool_t, int64_t, IUnpackedFrameData* p_frame) {
  std::lock_guard<std::mutex> lock(gate().m_mutex);
  gate().m_delivered.push_back(p_frameID);
  p_frame->addRef();
  gate().m_frames.push_back(p_frame);
  gate().m_changed.notify_all();
  return TRUE;
}

class FramePipelineTest : public zor_remote_test::RemoteModuleReady {
 protected:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    {
      std::lock_guard<std::mutex> lock(gate().m_mutex);
      gate().m_open.clear();
      gate().m_failing.clear();
      gate().m_delivered.clear();
      gate().m_frames.clear();
    }
    m_connection = new ClientToServerRemoteConnection();
    m_connection->setEventReceiveFrame(&recordFrame);
    m_decoder = new GatedDecoder();
    m_pool = new ThreadPool(8);
    ASSERT_TRUE(m_pool->start());
  }
  void TearDown() override {
    m_connection->release();
    m_pool->stop();
    m_pool->release();
    m_decoder->release();
    for (IUnpackedFrameData* frame : gate().m_frames) {
      frame->release();
    }
    RemoteModuleReady::TearDown();
  }
  // Frame p_frameID with a 3-byte payload (none with p_empty), decoded once video frame
  // p_frameID is open.
  bool_t request(uint64_t p_frameID, bool p_empty = false, uint32_t p_width = 64, uint32_t p_height = 32) {
    DataMessage* message = new DataMessage();
    if (!p_empty) {
      message->setPayload(3, "abc");
    }
    const bool_t requested = m_connection->frameDecodeRequest(0, FrameLayerTypeEnum::LARGE_DYNAMIC, 7, p_frameID, 0,
                                                              FALSE, m_decoder, m_pool, message, p_width, p_height,
                                                              p_frameID, nullptr, 0);
    message->release();
    return requested;
  }

  ClientToServerRemoteConnection* m_connection = nullptr;
  GatedDecoder* m_decoder = nullptr;
  ThreadPool* m_pool = nullptr;
};

TEST_F(FramePipelineTest, DecodesFinishingThreeOneTwoAreDeliveredOneTwoThree) {
  for (uint64_t id : {1, 2, 3}) {
    ASSERT_TRUE(request(id));
  }
  gate().open(3);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(gate().delivered().empty()) << "frame 3 waits for 1 and 2";
  gate().open(1);
  ASSERT_TRUE(gate().waitForDelivered(1));
  gate().open(2);
  ASSERT_TRUE(gate().waitForDelivered(3));
  EXPECT_EQ(gate().delivered(), (std::vector<uint64_t>{1, 2, 3}));
}

TEST_F(FramePipelineTest, AFrameThatIsNotDecodedHoldsNothingBack) {
  {
    std::lock_guard<std::mutex> lock(gate().m_mutex);
    gate().m_failing.insert(2);
  }
  std::string log = captureStdout([&] {
    for (uint64_t id : {1, 2, 3}) {
      ASSERT_TRUE(request(id));
    }
    // Frame 4 announces a size above the decoders' limit and has no payload to decode.
    ASSERT_TRUE(request(4, true, 20000, 20000));
    ASSERT_TRUE(request(5));
    for (uint64_t id : {5, 3, 2, 1}) {
      gate().open(id);
    }
    ASSERT_TRUE(gate().waitForDelivered(3));
    m_connection->getFramePipeline().stop();
  });
  EXPECT_EQ(gate().delivered(), (std::vector<uint64_t>{1, 3, 5}));
  EXPECT_TRUE(contains(log, "Unable to decode frame data")) << log;
  EXPECT_TRUE(contains(log, "Refusing frame of 20000x20000 pixels")) << log;
}

TEST_F(FramePipelineTest, AnUpdateWithoutPayloadArrivesAsAnOpaqueBlackFrameOfItsSize) {
  ASSERT_TRUE(request(1, true, 5, 3));
  ASSERT_TRUE(gate().waitForDelivered(1));
  IUnpackedFrameData* frame = gate().m_frames[0];
  EXPECT_EQ(frame->getWidth(), 5u);
  EXPECT_EQ(frame->getHeight(), 3u);
  EXPECT_EQ(frame->getVideoFrameID(), 1u);
  IImage* image = frame->getSystemMemory(FALSE, FALSE);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getFormat(), PixelFormatEnum::RGBA_32);
  ASSERT_EQ(image->getWidth(), 5u);
  for (uint32_t pixel = 0; pixel < 5; ++pixel) {
    const uint8_t* bytes = image->getData() + pixel * 4;
    EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{0, 0, 0, 255})) << pixel;
  }
}

TEST_F(FramePipelineTest, TheNumberAfterTheLargestIsOneAndWithoutContextOrMessageNothingIsRequested) {
  m_connection->getFramePipeline().resumeNumberingAfter(18446744073709551614ull);
  ASSERT_TRUE(request(1));
  gate().open(1);
  ASSERT_TRUE(gate().waitForDelivered(1));
  EXPECT_EQ(m_connection->getFramePipeline().getLastSequence(), 1u);

  DataMessage* message = new DataMessage();
  const std::string log = captureStdout([&] {
    EXPECT_FALSE(m_connection->frameDecodeRequest(0, FrameLayerTypeEnum::NONE, 1, 2, 0, FALSE, nullptr, m_pool,
                                                  message, 1, 1, 0, nullptr, 0));
    EXPECT_FALSE(m_connection->frameDecodeRequest(0, FrameLayerTypeEnum::NONE, 1, 2, 0, FALSE, m_decoder, m_pool,
                                                  nullptr, 1, 1, 0, nullptr, 0));
  });
  message->release();
  EXPECT_TRUE(contains(log, "Cannot decompress frame data with NULL frame decoder context")) << log;
  EXPECT_TRUE(contains(log, "Cannot request frame decode from NULL data message")) << log;
  EXPECT_EQ(m_connection->getFramePipeline().getLastSequence(), 1u);
}

}  // namespace zor_frame_pipeline_test
