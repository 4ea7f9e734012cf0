// The audio grabber over a fake capture filed as "PulseAudioCapture" that plays a script of sound,
// silence and a lost capture: how it opens and reads the capture, the silence it drops, the layout
// event every tracker's connection gets before its first sound after each (re)start, the sample
// type it reports, and, with real channels and trackers, a stalled connection beside a free one.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/audio/i_audio_track.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_audio_capture.h"
#include "zor_core/core_test_support.h"
#include "zor_remote/channels/audio_channel_test_support.h"
#include "zor_remote/remote_module.h"
#include "zor_remote/server/audio_grabber.h"

namespace zor_audio_grabber_test {

using namespace zor;
using namespace zor_audio_test;
using zor_core_test::captureStdout;
using zor_core_test::contains;


enum class Chunk { SOUND, SILENCE, LOST };

// What every fake capture plays and what it was asked, shared with the test.
struct Script {
  // Guards every other field: the grabber calls the fake capture while the test's own thread fills
  // and reads the script.
  std::mutex m_mutex;
  std::deque<Chunk> m_chunks;
  // Without chunks left: sound (or nothing) every 10 ms.
  bool m_endlessSound = false;
  // Counts down, one for each initialize call that is to fail. At 0 the calls succeed.
  int m_initFailures = 0;
  // Only what the capture reports. The tracks it hands out are 32-bit float whatever stands here.
  AudioFormatEnum m_format = AudioFormatEnum::FLOAT_32_LE;
  // One entry for each initialize call, failed ones included.
  std::vector<uint32_t> m_initBuffers;
  std::vector<uint32_t> m_durations;
  int m_starts = 0;
};

// The script is a process-wide object because the factory makes the fake capture, so a test has no
// pointer to the one the grabber uses.
Script& script() {
  static Script s_script;
  return s_script;
}

// Separate from the script's mutex. Nothing here holds both at once, so there is no lock order to
// keep.
std::mutex& journalMutex() {
  static std::mutex s_mutex;
  return s_mutex;
}
std::vector<std::string>& journal() {
  static std::vector<std::string> s_journal;
  return s_journal;
}
void note(const std::string& p_entry) {
  std::lock_guard<std::mutex> guard(journalMutex());
  journal().push_back(p_entry);
}
// Returns a copy, so a test can compare or wait on it while the trackers go on adding entries.
std::vector<std::string> journalCopy() {
  std::lock_guard<std::mutex> guard(journalMutex());
  return journal();
}

const GUID_t FAKE_CAPTURE_GUID = {{0x7a, 0x0d, 0x10, 0x40, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0xc0, 0x01}};

class FakeCapture : public zor_core_test::RecordingFake<IAudioCapture> {
 public:
  const GUID_t& getClassGUID() const override { return FAKE_CAPTURE_GUID; }
  const String& getClassName() const override {
    static const String s_name("PulseAudioCapture");
    return s_name;
  }
  bool_t initialize(uint32_t p_buffer) override {
    std::lock_guard<std::mutex> guard(script().m_mutex);
    // The buffer is noted before the failure is decided, which lets a test count the attempts.
    script().m_initBuffers.push_back(p_buffer);
    if (script().m_initFailures > 0) {
      --script().m_initFailures;
      return FALSE;
    }
    return TRUE;
  }
  bool_t deinitialize() override { return TRUE; }
  bool_t start() override {
    std::lock_guard<std::mutex> guard(script().m_mutex);
    ++script().m_starts;
    return TRUE;
  }
  bool_t stop() override { return TRUE; }
  uint8_t getNumOfChannels() const override { return 2; }
  uint32_t getSamplesPerSec() const override { return 48000; }
  AudioFormatEnum getFormat() const override {
    std::lock_guard<std::mutex> guard(script().m_mutex);
    return script().m_format;
  }
  AudioModelEnum getModel() const override { return AudioModelEnum::STEREO; }
  AudioOrderEnum getOrder() const override { return AudioOrderEnum::STEREO_L_R; }
  bool_t isBlocking() const override { return TRUE; }
  // Takes the next chunk from the script and plays it. With the script at its end and no endless
  // sound it returns null at once and leaves the flag alone, which means nothing to read for now;
  // a LOST chunk returns null with the flag set.
  IAudioTrack* captureAudioTrack(uint32_t p_duration, bool_t* p_lost) override {
    Chunk chunk = Chunk::SOUND;
    {
      std::lock_guard<std::mutex> guard(script().m_mutex);
      script().m_durations.push_back(p_duration);
      if (script().m_chunks.empty()) {
        if (!script().m_endlessSound) {
          return nullptr;
        }
      } else {
        chunk = script().m_chunks.front();
        script().m_chunks.pop_front();
      }
    }
    // The pause stands for a blocking read. It comes after the lock is dropped, so a test can look
    // at the script meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (chunk == Chunk::LOST) {
      *p_lost = TRUE;
      return nullptr;
    }
    IAudioTrack* track = zor_createObjectAs<IAudioTrack>(ZOR_AUDIO_TRACK_CLASS_GUID);
    // 2400 frames at 48000 per second are 50 ms, the length of chunk the grabber asks for. Two
    // channels make 4800 samples to fill.
    track->init(2400, 48000, AudioFormatEnum::FLOAT_32_LE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R);
    float* samples = reinterpret_cast<float*>(track->getData());
    for (uint64_t i = 0; i < 4800; ++i) {
      samples[i] = chunk == Chunk::SILENCE ? 0.0f : 0.5f;
    }
    return track;
  }
};

// A channel that notes its layout events under its name.
class FakeChannel : public zor_core_test::RecordingFake<IServerAudioRemoteChannel> {
 public:
  bool_t sendLayoutChangedEvent() override {
    note("layout " + m_name);
    return TRUE;
  }
  std::string m_name;
};

class FakeTracker : public zor_core_test::RecordingFake<ITracker> {
 public:
  IServerToClientRemoteConnection* getConnection(bool_t) const override { return m_connection; }
  void updateAudioData(uint32_t p_source, IAudioTrack* p_track) override {
    // A track that reports itself mute gets a suffix. The exact comparison in the test would then
    // fail, so it also shows that no such track got through.
    note("track " + m_name + " " + std::to_string(p_source) + (p_track->isMute() ? " mute" : ""));
  }
  std::string m_name;
  IServerToClientRemoteConnection* m_connection = nullptr;
};

class AudioGrabberFixture : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    // Has to be set before remoteInitialize is called on the application data further down.
    m_appData->m_remoteInitializeFunction = &remoteInitialize;
    ASSERT_TRUE(m_appData->coreInitialize());
    // Filed first, so the system module's own class of that name does not replace it.
    zor_addObjectAllocator<FakeCapture>();
    addFakeCodecs();
    captureStdout([&] { ASSERT_TRUE(m_appData->remoteInitialize()); });
    resetCodecConfigs();
    {
      // The script and the journal outlive a single test, so both are emptied before a grabber
      // exists that could use them.
      std::lock_guard<std::mutex> guard(script().m_mutex);
      script().m_chunks.clear();
      script().m_endlessSound = false;
      script().m_initFailures = 0;
      script().m_format = AudioFormatEnum::FLOAT_32_LE;
      script().m_initBuffers.clear();
      script().m_durations.clear();
      script().m_starts = 0;
    }
    {
      std::lock_guard<std::mutex> guard(journalMutex());
      journal().clear();
    }
    m_grabber = zor_createObjectAs<IAudioGrabber>(String("AudioGrabber"));
    ASSERT_NE(m_grabber, nullptr);
  }
  void TearDown() override {
    // No test here stops the grabber, so this release has to end a capture that is still running,
    // and it must do so before the base class takes the application data down.
    captureStdout([&] { m_grabber->release(); });
    InstalledApplicationData::TearDown();
  }
  // Adds all the chunks under one lock, so the grabber cannot find the script empty halfway
  // through.
  void play(std::initializer_list<Chunk> p_chunks) {
    std::lock_guard<std::mutex> guard(script().m_mutex);
    script().m_chunks.insert(script().m_chunks.end(), p_chunks);
  }

  IAudioGrabber* m_grabber = nullptr;
};

TEST_F(AudioGrabberFixture, OpensTheCaptureUntilItWorksAndReadsItInFiftyMillisecondChunks) {
  EXPECT_EQ(m_grabber->getNumOfChannels(), 0u);
  EXPECT_EQ(m_grabber->getFormat(), AudioTypeBitsEnum::NONE);
  {
    std::lock_guard<std::mutex> guard(script().m_mutex);
    // Two failures and then a success give three initialize calls, hence the three equal entries
    // expected below.
    script().m_initFailures = 2;
  }
  // Succeeds although the first attempts to open the capture will fail: the retries belong to the
  // started grabber, and a second start is refused meanwhile.
  ASSERT_TRUE(m_grabber->start());
  const std::string log = captureStdout([&] { EXPECT_FALSE(m_grabber->start()); });
  EXPECT_TRUE(contains(log, "Audio capture has been already started before")) << log;
  // A first read proves that the capture was opened, and only from then on do the getters report
  // its format instead of zero and NONE.
  ASSERT_TRUE(waitFor([&] {
    std::lock_guard<std::mutex> guard(script().m_mutex);
    return !script().m_durations.empty();
  }));
  {
    std::lock_guard<std::mutex> guard(script().m_mutex);
    EXPECT_EQ(script().m_initBuffers, (std::vector<uint32_t>{500000, 500000, 500000}));
    EXPECT_EQ(script().m_durations[0], 50000u);
  }
  EXPECT_EQ(m_grabber->getNumOfChannels(), 2u);
  EXPECT_EQ(m_grabber->getSamplesPerSec(), 48000u);
  EXPECT_EQ(m_grabber->getFormat(), AudioTypeBitsEnum::FLOAT_32);
  EXPECT_EQ(m_grabber->getModel(), AudioModelEnum::STEREO);
  EXPECT_EQ(m_grabber->getOrder(), AudioOrderEnum::STEREO_L_R);
}

TEST_F(AudioGrabberFixture, DropsSilenceAndTellsEveryConnectionOfTheLayoutBeforeItsFirstSound) {
  FakeChannel* channels[2] = {new FakeChannel(), new FakeChannel()};
  FakeAudioServerConnection* connections[2] = {new FakeAudioServerConnection(), new FakeAudioServerConnection()};
  FakeTracker* trackers[2] = {new FakeTracker(), new FakeTracker()};
  for (int i = 0; i < 2; ++i) {
    const std::string name = i == 0 ? "A" : "B";
    channels[i]->m_name = name;
    trackers[i]->m_name = name;
    connections[i]->m_channel = channels[i];
    trackers[i]->m_connection = connections[i];
    // Both trackers are added before the start, so neither can miss the first sound.
    ASSERT_TRUE(m_grabber->pushBackTracker(trackers[i]));
  }
  // The first sound gives four entries, a layout and a track for each tracker. The second gives
  // two, as the layout is already known. After the loss the capture starts again, so the last
  // sound gives four more: 4 + 2 + 4 = 10. The three silent chunks add none.
  play({Chunk::SILENCE, Chunk::SOUND, Chunk::SILENCE, Chunk::SOUND, Chunk::LOST, Chunk::SILENCE, Chunk::SOUND});
  ASSERT_TRUE(m_grabber->start());
  ASSERT_TRUE(waitFor([&] { return journalCopy().size() >= 10; }));
  EXPECT_EQ(journalCopy(), (std::vector<std::string>{"layout A", "track A 0", "layout B", "track B 0", "track A 0",
                                                     "track B 0", "layout A", "track A 0", "layout B", "track B 0"}));
  {
    std::lock_guard<std::mutex> guard(script().m_mutex);
    // One start from the test and one after the lost chunk.
    EXPECT_EQ(script().m_starts, 2);
  }
  FakeTracker* stranger = new FakeTracker();
  std::string log = captureStdout([&] { EXPECT_FALSE(m_grabber->removeTracker(stranger)); });
  EXPECT_TRUE(contains(log, "Unable to find tracker:")) << log;
  stranger->release();
  log = captureStdout([&] { EXPECT_FALSE(m_grabber->pushBackTracker(nullptr)); });
  EXPECT_TRUE(contains(log, "Cannot insert NULL tracker")) << log;
  // The grabber is still running here, so the trackers must be taken out before they are released,
  // or it could call objects that are gone.
  EXPECT_TRUE(m_grabber->removeTracker(trackers[0]));
  EXPECT_TRUE(m_grabber->removeTracker(trackers[1]));
  for (int i = 0; i < 2; ++i) {
    trackers[i]->release();
    connections[i]->release();
    channels[i]->release();
  }
}

TEST_F(AudioGrabberFixture, ReportsNoSampleTypeForHalfFloatCaptures) {
  struct Case {
    AudioFormatEnum m_format;
    AudioTypeBitsEnum m_bits;
  };
  // Byte order does not matter to the result, so INT_16_BE gives INT_16. Half floats have no
  // matching sample type and give NONE, as does the bare value 12.
  const Case cases[] = {{AudioFormatEnum::UINT_8, AudioTypeBitsEnum::UINT_8},
                        {AudioFormatEnum::INT_16_BE, AudioTypeBitsEnum::INT_16},
                        {AudioFormatEnum::INT_32_LE, AudioTypeBitsEnum::INT_32},
                        {AudioFormatEnum::HALF_FLOAT_16_LE, AudioTypeBitsEnum::NONE},
                        {AudioFormatEnum::HALF_FLOAT_16_BE, AudioTypeBitsEnum::NONE},
                        {AudioFormatEnum::FLOAT_32_BE, AudioTypeBitsEnum::FLOAT_32},
                        {AudioFormatEnum::DOUBLE_64_LE, AudioTypeBitsEnum::DOUBLE_64},
                        {static_cast<AudioFormatEnum>(12), AudioTypeBitsEnum::NONE}};
  for (const Case& c : cases) {
    EXPECT_EQ(zor_getAudioTypeBitsOfFormat(c.m_format), c.m_bits) << static_cast<int>(c.m_format);
  }
  {
    std::lock_guard<std::mutex> guard(script().m_mutex);
    script().m_format = AudioFormatEnum::HALF_FLOAT_16_LE;
  }
  ASSERT_TRUE(m_grabber->start());
  // NONE is also the answer before the capture is open, so the format alone would prove nothing.
  // Waiting for two channels makes sure that the NONE below comes from the half-float format.
  ASSERT_TRUE(waitFor([&] { return m_grabber->getNumOfChannels() == 2; }));
  EXPECT_EQ(m_grabber->getFormat(), AudioTypeBitsEnum::NONE);
}

// The whole server side but the encoding: the grabber feeds two real channels' trackers, and one
// connection holds every encode request until the test lets it go. The other's sound comes while
// the first is still held, however long the machine takes for it.
TEST_F(AudioGrabberFixture, AConnectionThatStallsDoesNotHoldUpTheSoundOfAnother) {
  // The same codec name has to appear in the encoder's list, in the connection's settings and in
  // the client's request below.
  encoderConfig(0).m_codecs = {{"ogg", 0}};
  FakeAudioServerConnection* connections[2] = {new FakeAudioServerConnection(), new FakeAudioServerConnection()};
  IServerAudioRemoteChannel* channels[2] = {};
  for (int i = 0; i < 2; ++i) {
    connections[i]->m_grabber = m_grabber;
    connections[i]->m_settings.m_audio.m_unnamedText2 = "ogg";
    connections[i]->m_settings.m_audio.m_unnamedByte3 = 100;
    channels[i] = zor_createObjectAs<IServerAudioRemoteChannel>(String("ServerAudioRemoteChannel"));
    connections[i]->m_channel = channels[i];
    captureStdout([&] {
      // The channel must be started before it gets messages. The test then plays the client, first
      // naming the codecs it takes and then asking for the layout.
      ASSERT_TRUE(channels[i]->start(connections[i]));
      auto* request = zor_createObjectAs<IAudioCodecsAudioRequestRemoteMessage>(
          ZOR_AUDIO_CODECS_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
      AudioCodecRequest ogg;
      ogg.m_codecName = "ogg";
      request->getMutableCodecs().pushBack(ogg);
      EXPECT_TRUE(channels[i]->handleMessage(request, nullptr));
      request->release();
      auto* layout = zor_createObjectAs<IRemoteMessage>(ZOR_LAYOUT_GET_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
      EXPECT_TRUE(channels[i]->handleMessage(layout, nullptr));
      layout->release();
    });
  }
  // The stall of 120 seconds is longer than the 60 seconds the test waits below, so sound on the
  // second connection cannot be due to the stall having run out.
  connections[0]->m_stallMilliseconds = 120000;
  {
    std::lock_guard<std::mutex> guard(script().m_mutex);
    script().m_endlessSound = true;
  }
  ASSERT_TRUE(m_grabber->start());
  // Three encodes show that the sound keeps flowing, and not merely that one chunk slipped past
  // before the other connection stalled.
  EXPECT_TRUE(waitFor([&] { return connections[1]->encodes().size() >= 3; }, 60000));
  // Confirms that the first connection was still held at this point; otherwise the wait above
  // would prove nothing.
  EXPECT_TRUE(connections[0]->encodes().empty());
  connections[0]->unstall();
  // Once let go, the first connection gets its sound too, so the stall only held it back.
  EXPECT_TRUE(waitFor([&] { return !connections[0]->encodes().empty(); }));
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(connections[i]->m_layoutBeforeFirstEncode.load()) << i;
    // The channel goes before the connection it was started with.
    captureStdout([&] { channels[i]->release(); });
    connections[i]->release();
  }
}

}  // namespace zor_audio_grabber_test
