// The viewer connection's audio pipeline with fake decoder contexts: tracks reach the audio
// callback in request order whatever order their decodes finish in, every track is told, decoded
// or not, and the packed audio carries the request's layout to the decoder.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <algorithm>
#include <mutex>
#include <thread>
#include <set>
#include <string>
#include <vector>

#include "zor_common/audio/i_audio_decoder_context.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/audio/i_packed_audio_data.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/transport/data_message.h"
#include "zor_remote/connections/client_to_server_remote_connection.h"
#include "zor_remote/remote_test_support.h"

namespace zor_audio_pipeline_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;

ZOR_RECORDING_LEVEL(AudioDecoderContextRecording, IAudioDecoderContext, ZOR_AUDIO_DECODER_CONTEXT_OPERATIONS)

// Decodes a track once the test opened its sample count; odd counts fail. Each decode is noted
// with the layout it was handed.
struct AudioGate {
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::set<uint64_t> m_open;
  std::vector<std::string> m_decoded;
  // Track ID and whether a track came, in delivery order.
  std::vector<std::pair<uint64_t, bool>> m_delivered;

  void open(uint64_t p_samples) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open.insert(p_samples);
    m_changed.notify_all();
  }
  bool waitForDelivered(size_t p_count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_delivered.size() >= p_count; });
  }
};

AudioGate& audioGate() {
  static AudioGate s_gate;
  return s_gate;
}

class GatedAudioDecoder
    : public zor_core_test::Finished<AudioDecoderContextRecording<ObjectT<IAudioDecoderContext>>> {
 public:
  IAudioTrack* decode(IPackedAudioData* p_packed) override {
    const uint64_t samples = p_packed->getNumOfSamples();
    std::unique_lock<std::mutex> lock(audioGate().m_mutex);
    audioGate().m_changed.wait(lock, [&] { return audioGate().m_open.count(samples) != 0; });
    audioGate().m_decoded.push_back(
        std::to_string(samples) + " samples, " + std::to_string(p_packed->getNumOfChannels()) + " channels, " +
        std::to_string(p_packed->getSamplesPerSec()) + " Hz, " + std::to_string(p_packed->getPackedData()->getSize()) +
        " bytes" + (p_packed->isKeyTrack() ? ", key" : ""));
    if (samples % 2 == 1) {
      return nullptr;
    }
    return zor_createObjectAs<IAudioTrack>(String("AudioTrack"));
  }
};

bool_t recordTrack(IClientToServerRemoteConnection*, uint32_t, AudioQualityTypeEnum, uint32_t, uint64_t p_trackID,
                   uint8_t, bool_t, IAudioTrack* p_track) {
  std::lock_guard<std::mutex> lock(audioGate().m_mutex);
  audioGate().m_delivered.emplace_back(p_trackID, p_track != nullptr);
  audioGate().m_changed.notify_all();
  return TRUE;
}

class AudioPipelineTest : public zor_remote_test::RemoteModuleReady {
 protected:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    {
      std::lock_guard<std::mutex> lock(audioGate().m_mutex);
      audioGate().m_open.clear();
      audioGate().m_decoded.clear();
      audioGate().m_delivered.clear();
    }
    m_connection = new ClientToServerRemoteConnection();
    m_connection->setEventReceiveAudioTrack(&recordTrack);
    m_decoder = new GatedAudioDecoder();
    m_pool = new ThreadPool(6);
    ASSERT_TRUE(m_pool->start());
  }
  void TearDown() override {
    m_connection->release();
    m_pool->stop();
    m_pool->release();
    m_decoder->release();
    RemoteModuleReady::TearDown();
  }
  // Track p_trackID of p_samples samples, with a 4-byte payload unless p_empty.
  bool_t request(uint64_t p_trackID, uint64_t p_samples, bool p_empty = false) {
    DataMessage* message = new DataMessage();
    if (!p_empty) {
      message->setPayload(4, "ogg!");
    }
    const bool_t requested = m_connection->audioDecodeRequest(
        0, AudioQualityTypeEnum::LOSSY, 3, p_trackID, 0, TRUE, m_decoder, m_pool, message, 2, p_samples, 48000, 48000,
        AudioTypeBitsEnum::NONE, AudioModelEnum::NONE, 20, 0, p_trackID == 1 ? TRUE : FALSE);
    message->release();
    return requested;
  }

  ClientToServerRemoteConnection* m_connection = nullptr;
  GatedAudioDecoder* m_decoder = nullptr;
  ThreadPool* m_pool = nullptr;
};

TEST_F(AudioPipelineTest, TracksAreToldInRequestOrderDecodedOrNot) {
  std::string log = captureStdout([&] {
    ASSERT_TRUE(request(1, 960));
    ASSERT_TRUE(request(2, 961));
    ASSERT_TRUE(request(3, 0, true));
    ASSERT_TRUE(request(4, 962));
    audioGate().open(962);
    audioGate().open(961);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(audioGate().m_delivered.empty()) << "everything waits for track 1";
    audioGate().open(960);
    ASSERT_TRUE(audioGate().waitForDelivered(4));
    m_connection->getAudioPipeline().stop();
  });
  EXPECT_EQ(audioGate().m_delivered,
            (std::vector<std::pair<uint64_t, bool>>{{1, true}, {2, false}, {3, false}, {4, true}}));
  EXPECT_TRUE(contains(log, "Unable to decode audio track")) << log;
  ASSERT_EQ(audioGate().m_decoded.size(), 3u) << "a track without payload is not decoded";
  std::vector<std::string> decoded = audioGate().m_decoded;
  std::sort(decoded.begin(), decoded.end());
  EXPECT_EQ(decoded[0], "960 samples, 2 channels, 48000 Hz, 4 bytes, key");
}

TEST_F(AudioPipelineTest, WithoutContextOrMessageNothingIsRequested) {
  DataMessage* message = new DataMessage();
  const std::string log = captureStdout([&] {
    EXPECT_FALSE(m_connection->audioDecodeRequest(0, AudioQualityTypeEnum::LOSSY, 1, 1, 0, FALSE, nullptr, m_pool,
                                                  message, 2, 1, 1, 1, AudioTypeBitsEnum::NONE, AudioModelEnum::NONE,
                                                  0, 0, FALSE));
    EXPECT_FALSE(m_connection->audioDecodeRequest(0, AudioQualityTypeEnum::LOSSY, 1, 1, 0, FALSE, m_decoder, m_pool,
                                                  nullptr, 2, 1, 1, 1, AudioTypeBitsEnum::NONE, AudioModelEnum::NONE,
                                                  0, 0, FALSE));
  });
  message->release();
  EXPECT_TRUE(contains(log, "Cannot decompress audio data with NULL audio decoder context")) << log;
  EXPECT_TRUE(contains(log, "Cannot request audio decompression from NULL data message")) << log;
  EXPECT_EQ(m_connection->getAudioPipeline().getLastSequence(), 0u);
}

}  // namespace zor_audio_pipeline_test
