// The tracker of a server audio channel started on a fake connection with fake encoders: the
// channel makes its tracker and hands it to the fake grabber, the test feeds it sound and reads
// the encode requests the connection gets: the 350 ms batch, the streams it opens, the one
// quality type it encodes, a refused request that keeps its batch and its identifier, the
// clamped quality, and what a stop ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/audio/i_audio_track.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_remote/channels/audio_channel_test_support.h"
#include "zor_remote/remote_module.h"
#include "zor_remote/server/tracker.h"

namespace zor_tracker_test {

using namespace zor;
using namespace zor_audio_test;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// A mono track of p_samples samples at one sample a microsecond, or at p_rate, filled with p_value.
RefPtr<IAudioTrack> makeTrack(uint64_t p_samples, uint32_t p_rate = 1000000, float p_value = 0.25f) {
  RefPtr<IAudioTrack> track = RefPtr<IAudioTrack>::adopt(zor_createObjectAs<IAudioTrack>(ZOR_AUDIO_TRACK_CLASS_GUID));
  track->init(p_samples, p_rate, AudioFormatEnum::FLOAT_32_LE, AudioModelEnum::MONO, AudioOrderEnum::MONO);
  float* samples = reinterpret_cast<float*>(track->getData());
  for (uint64_t i = 0; i < p_samples; ++i) {
    samples[i] = p_value;
  }
  return track;
}

// A started channel that has not answered the layout yet, so its tracker holds what it is fed.
class TrackerOfAChannel : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    m_appData->m_remoteInitializeFunction = &remoteInitialize;
    ASSERT_TRUE(m_appData->coreInitialize());
    addFakeCodecs();
    captureStdout([&] { ASSERT_TRUE(m_appData->remoteInitialize()); });
    resetCodecConfigs();
    encoderConfig(0).m_codecs = {{"ogg", 0}};
    encoderConfig(1).m_codecs = {{"flac", 0}};
    m_grabber = new FakeAudioGrabber();
    m_connection = new FakeAudioServerConnection();
    m_connection->m_grabber = m_grabber;
    m_connection->m_settings.m_audio.m_unnamedText2 = "ogg";
    m_connection->m_settings.m_audio.m_unnamedByte2 = 40;
    m_connection->m_settings.m_audio.m_unnamedByte3 = 8;
  }
  void start() {
    m_channel = zor_createObjectAs<IServerAudioRemoteChannel>(String("ServerAudioRemoteChannel"));
    m_connection->m_channel = m_channel;
    captureStdout([&] { ASSERT_TRUE(m_channel->start(m_connection)); });
    m_tracker = m_grabber->m_tracker;
    ASSERT_NE(m_tracker, nullptr);
  }
  void TearDown() override {
    captureStdout([&] {
      if (m_channel != nullptr) {
        m_channel->release();
      }
    });
    m_connection->release();
    m_grabber->release();
    InstalledApplicationData::TearDown();
  }

  void handle(IRemoteMessage* p_message) {
    captureStdout([&] { EXPECT_TRUE(m_channel->handleMessage(p_message, nullptr)); });
    p_message->release();
  }
  void negotiate() {
    auto* request =
        zor_createObjectAs<IAudioCodecsAudioRequestRemoteMessage>(ZOR_AUDIO_CODECS_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
    for (const char* codec : {"ogg", "flac"}) {
      AudioCodecRequest one;
      one.m_codecName = codec;
      request->getMutableCodecs().pushBack(one);
    }
    handle(request);
  }
  void answerLayout() { handle(zor_createObjectAs<IRemoteMessage>(ZOR_LAYOUT_GET_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID)); }
  void feed(uint64_t p_samples) {
    RefPtr<IAudioTrack> track = makeTrack(p_samples);
    m_tracker->updateAudioData(0, track.get());
  }
  std::vector<IAudioStreamStartAudioRequestRemoteMessage*> starts() {
    return m_connection->sentOf<IAudioStreamStartAudioRequestRemoteMessage>();
  }
  bool waitForEncodes(size_t p_count) {
    return waitFor([&] { return m_connection->encodes().size() >= p_count; });
  }

  FakeAudioGrabber* m_grabber = nullptr;
  FakeAudioServerConnection* m_connection = nullptr;
  IServerAudioRemoteChannel* m_channel = nullptr;
  ITracker* m_tracker = nullptr;
};

TEST_F(TrackerOfAChannel, GathersSoundWhileItLastsLessThan350MillisecondsAndSendsItAsOneBatch) {
  struct Case {
    std::vector<uint64_t> m_chunks;
    uint64_t m_batch;
  };
  // At one sample a microsecond: 349 999 takes one more chunk, 350 000 none.
  const Case cases[] = {{{349999, 1, 1}, 350000}, {{350000, 1}, 350000}, {{200000, 100000, 100000, 5}, 400000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_batch);
    start();
    negotiate();
    for (uint64_t chunk : c.m_chunks) {
      feed(chunk);
    }
    ASSERT_TRUE(waitFor([&] { return !starts().empty(); }));
    EXPECT_TRUE(m_connection->encodes().empty());
    answerLayout();
    ASSERT_TRUE(waitForEncodes(1));
    EXPECT_EQ(m_connection->encodes()[0].m_samples, c.m_batch);
    captureStdout([&] { m_channel->release(); });
    m_channel = nullptr;
    m_connection->release();
    m_connection = new FakeAudioServerConnection();
    m_connection->m_grabber = m_grabber;
    m_connection->m_settings.m_audio.m_unnamedText2 = "ogg";
    m_connection->m_settings.m_audio.m_unnamedByte3 = 8;
  }
}

TEST_F(TrackerOfAChannel, OpensBothStreamsEncodesOnlyTheLossyOneAndEndsThemOnStop) {
  m_connection->m_settings.m_audio.m_unnamedText3 = "flac";
  start();
  negotiate();
  answerLayout();
  feed(1000);
  ASSERT_TRUE(waitForEncodes(1));
  std::vector<IAudioStreamStartAudioRequestRemoteMessage*> opened = starts();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0]->getQualityType(), AudioQualityTypeEnum::LOSSY);
  EXPECT_EQ(opened[1]->getQualityType(), AudioQualityTypeEnum::LOSSLESS);
  feed(1000);
  ASSERT_TRUE(waitForEncodes(2));
  for (const EncodeCall& call : m_connection->encodes()) {
    EXPECT_EQ(call.m_streamID, opened[0]->getAudioStreamID());
  }
  // The encoders chosen anew: both streams end and open again.
  negotiate();
  ASSERT_TRUE(waitFor([&] { return starts().size() == 4; }));
  EXPECT_EQ(m_connection->sentOf<IAudioStreamEndAudioRequestRemoteMessage>().size(), 2u);
  captureStdout([&] { EXPECT_TRUE(m_channel->stop()); });
  std::vector<IAudioStreamEndAudioRequestRemoteMessage*> ended =
      m_connection->sentOf<IAudioStreamEndAudioRequestRemoteMessage>();
  ASSERT_EQ(ended.size(), 4u);
  EXPECT_EQ(ended[2]->getAudioStreamID(), starts()[2]->getAudioStreamID());
  EXPECT_EQ(ended[3]->getAudioStreamID(), starts()[3]->getAudioStreamID());
}

TEST_F(TrackerOfAChannel, ARefusedRequestKeepsItsBatchAndItsIdentifierForTheNextPass) {
  m_connection->m_settings.m_audio.m_unnamedByte2 = 200;
  m_connection->m_acceptEncodes = false;
  start();
  negotiate();
  answerLayout();
  feed(1000);
  ASSERT_TRUE(waitFor([&] { return m_connection->m_refusedEncodes.load() >= 2; }));
  feed(500);
  m_connection->m_acceptEncodes = true;
  ASSERT_TRUE(waitForEncodes(1));
  feed(300);
  ASSERT_TRUE(waitForEncodes(2));
  const std::vector<EncodeCall> calls = m_connection->encodes();
  EXPECT_EQ(calls[0].m_audioID, 1u);
  EXPECT_EQ(calls[0].m_samples, 1500u);
  EXPECT_EQ(calls[1].m_audioID, 2u);
  EXPECT_EQ(calls[1].m_samples, 300u);
  // 200 is more than any codec's scale.
  EXPECT_EQ(static_cast<FakeEncoderContext*>(calls[0].m_context)->m_quality.load(), 100u);
}

TEST_F(TrackerOfAChannel, WaitsWithTheSoundUntilTheViewerAgreedALossyCodec) {
  start();
  answerLayout();
  feed(2000);
  // Several passes without an encoder.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_TRUE(starts().empty());
  EXPECT_TRUE(m_connection->encodes().empty());
  negotiate();
  ASSERT_TRUE(waitForEncodes(1));
  EXPECT_EQ(m_connection->encodes()[0].m_samples, 2000u);
  EXPECT_EQ(m_connection->m_tasks.load(), 0);
}

TEST_F(TrackerOfAChannel, ClosesAConnectionWhoseStreamsCannotBeOpened) {
  start();
  answerLayout();
  m_connection->m_failSends = true;
  negotiate();
  feed(2000);
  // About a hundred failed passes of 50 ms at most.
  std::string log;
  ASSERT_TRUE(waitFor([&] { return m_connection->m_tasks.load() == 1; }, 20000));
  EXPECT_TRUE(m_connection->encodes().empty());
}

}  // namespace zor_tracker_test
