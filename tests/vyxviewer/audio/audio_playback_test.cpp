// The server's sound on a viewer with a recording connection, played by the audio context over
// Debian's OpenAL Soft on its null back end: which tracks are acknowledged, how often, and to
// which connection. Each case runs in a child process whose environment names the library's
// configuration, since the library reads it once per process.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "apps/vyxviewer/audio/audio_playback.h"
#include "apps/vyxviewer/audio/playback_margin.h"
#include "apps/vyxviewer/process/viewer.h"
#include "lib_modules/zor_lib_openal/openal_module.h"
#include "zor_audio/audio_module.h"
#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/audio/audio_device_types.h"
#include "zor_common/audio/i_audio_context.h"
#include "zor_common/audio/i_audio_device.h"
#include "zor_common/audio/i_device_sound.h"
#include "zor_common/audio/i_sound.h"
#include "zor_common/os/time.h"
#include "zor_common/remote/i_audio_remote_channels.h"
#include "zor_common/remote/i_audio_remote_messages.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_audio_context.h"
#include "zor_core/core_test_support.h"
#include "zor_core/recording_fakes.h"
#include "zor_remote/fake_client_connection.h"
#include "zor_remote/remote_module.h"
#include "zor_sample/sample_test_support.h"

namespace vyx_audio_test {

using zor::AudioFormatEnum;
using zor::AudioModelEnum;
using zor::AudioOrderEnum;
using zor::AudioQualityTypeEnum;

// A viewer connection that has its audio channel while the case says it is connected.
class AudioConnection : public zor_remote_test::FakeClientConnection {
 public:
  AudioConnection() : m_channel(new zor_core_test::RecordingFake<zor::IClientAudioRemoteChannel>()) {}
  ~AudioConnection() override { m_channel->release(); }
  zor::IClientAudioRemoteChannel* getAudioChannel() const override { return m_connected ? m_channel : nullptr; }

  // The acknowledged tracks as "stream/track", in order.
  std::vector<std::string> acks() {
    std::vector<std::string> out;
    for (zor::ITrackAckAudioRemoteMessage* ack : sentOf<zor::ITrackAckAudioRemoteMessage>()) {
      out.push_back(std::to_string(ack->getAudioStreamID()) + "/" + std::to_string(ack->getAudioTrackID()));
    }
    return out;
  }

  std::atomic<bool> m_connected{true};

 private:
  zor::IClientAudioRemoteChannel* m_channel;
};

// p_ms milliseconds of a 48 kHz tone, p_channels channels.
zor::AudioTrack* tone(AudioModelEnum p_model, uint32_t p_channels, uint32_t p_ms) {
  const uint32_t frames = 48 * p_ms;
  std::vector<int16_t> samples;
  for (uint32_t f = 0; f < frames; ++f) {
    for (uint32_t c = 0; c < p_channels; ++c) {
      samples.push_back(static_cast<int16_t>(std::lround(6000.0 * std::sin(2.0 * M_PI * 440.0 * f / 48000.0))));
    }
  }
  return zor_sample_test::makeTrack(frames, 48000, AudioFormatEnum::INT_16_LE, p_model,
                                    p_channels == 1 ? AudioOrderEnum::MONO : AudioOrderEnum::STEREO_L_R,
                                    zor_sample_test::bytesOf(samples));
}

template <typename F>
bool waitFor(int p_ms, F p_done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(p_ms);
  while (!p_done()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// The path of the library the dynamic loader finds for p_name.
std::string loadedPath(const char* p_name) {
  void* handle = dlopen(p_name, RTLD_NOW);
  if (handle == nullptr) {
    return std::string();
  }
  link_map* map = nullptr;
  std::string path;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr) {
    path = map->l_name;
  }
  dlclose(handle);
  return path;
}

class AudioPlaybackTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    char pattern[] = "/tmp/vyx_audio_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_directory = pattern;
    const std::string library = loadedPath("libopenal.so.1");
    ASSERT_FALSE(library.empty()) << "OpenAL Soft is not installed";
    std::filesystem::create_symlink(library, m_directory + "/libopenal.so");
    m_appData->m_librariesDirectory = zor::String((m_directory + "/").c_str());
  }
  void TearDown() override {
    std::filesystem::remove_all(m_directory);
    InstalledApplicationData::TearDown();
  }

  // Runs p_body in a child on the null back end, with the modules, a viewer whose audio context
  // plays on the device, and a first connection in its slot; the child's result is its status.
  void runInChild(const std::function<void(vyx::Viewer&, AudioConnection&)>& p_body) {
    const std::string config = m_directory + "/alsoft.conf";
    std::ofstream(config) << "[general]\ndrivers=null\nfrequency=48000\n";
    fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      setenv("ALSOFT_CONF", config.c_str(), 1);
      setenv("ALSOFT_LOGLEVEL", "0", 1);
      childBody(p_body);
      fflush(nullptr);
      _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    pid_t done = 0;
    for (int i = 0; i < 600 && done == 0; ++i) {
      done = waitpid(child, &status, WNOHANG);
      if (done == 0) {
        usleep(100000);
      }
    }
    if (done == 0) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      FAIL() << "the child did not end within 60 s";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  }

 private:
  void childBody(const std::function<void(vyx::Viewer&, AudioConnection&)>& p_body) {
    ASSERT_TRUE(zor::audioInitialize(m_appData));
    ASSERT_TRUE(zor::remoteInitialize(m_appData));
    ASSERT_TRUE(zor::libOpenALInitialize(m_appData));
    vyx::Viewer viewer;
    vyx::Viewer::setCurrent(&viewer);
    viewer.m_audioContext = zor_createObject<zor::IAudioContext>();
    ASSERT_NE(viewer.m_audioContext, nullptr);
    zor::IAudioDevice* device = zor_createObjectAs<zor::IAudioDevice>(zor::String("OpenALAudioDevice"));
    ASSERT_NE(device, nullptr);
    viewer.m_audioContext->setDevice(device);
    device->release();
    ASSERT_TRUE(viewer.m_audioContext->initialize(nullptr, zor::AudioDeviceSettings(2)));
    viewer.m_audioRenderingSlot = viewer.m_audioContext->createAudioRenderingSlot(1.0f, 1.0f);
    AudioConnection* connection = new AudioConnection();
    connection->addRef();
    viewer.setConnection(connection);
    p_body(viewer, *connection);
    viewer.releaseAll();
    vyx::Viewer::setCurrent(nullptr);
    connection->release();
    zor::openALDeinitialize();
  }

  std::string m_directory;
};

bool receive(AudioConnection& p_connection, uint32_t p_stream, uint64_t p_track, zor::AudioTrack* p_audio,
             bool p_play = true) {
  const bool result = vyx::connectionEventReceiveAudioTrack(&p_connection, 0, AudioQualityTypeEnum(0), p_stream,
                                                            p_track, 0, p_play ? TRUE : FALSE, p_audio) != 0;
  if (p_audio != nullptr) {
    p_audio->release();
  }
  return result;
}

// Two tracks of one model share the stream; a mono one after them makes a new stream, and the
// deleted stream hands back what it still held, so every pushed track is acknowledged once. A
// track that did not decode is acknowledged at once, one not to be played never.
TEST_F(AudioPlaybackTest, EveryPushedTrackIsAcknowledgedOnceAndAMonoTrackRecreatesTheStream) {
  runInChild([](vyx::Viewer& p_viewer, AudioConnection& p_connection) {
    EXPECT_TRUE(receive(p_connection, 7, 1, tone(AudioModelEnum::STEREO, 2, 300)));
    const uint32_t stereoStream = p_viewer.m_audioPlaybackStream;
    EXPECT_NE(stereoStream, 0u);
    EXPECT_TRUE(receive(p_connection, 7, 2, tone(AudioModelEnum::STEREO, 2, 300)));
    EXPECT_EQ(p_viewer.m_audioPlaybackStream, stereoStream);
    EXPECT_EQ(p_viewer.m_audioStreamModel, static_cast<uint32_t>(AudioModelEnum::STEREO));
    EXPECT_TRUE(receive(p_connection, 7, 3, tone(AudioModelEnum::MONO, 1, 100)));
    EXPECT_NE(p_viewer.m_audioPlaybackStream, stereoStream);
    EXPECT_NE(p_viewer.m_audioPlaybackStream, 0u);
    EXPECT_EQ(p_viewer.m_audioStreamModel, static_cast<uint32_t>(AudioModelEnum::MONO));

    const size_t before = p_connection.acks().size();
    EXPECT_TRUE(receive(p_connection, 7, 4, nullptr));
    ASSERT_EQ(p_connection.acks().size(), before + 1);
    EXPECT_EQ(p_connection.acks().back(), "7/4");
    EXPECT_TRUE(receive(p_connection, 7, 5, tone(AudioModelEnum::MONO, 1, 50), false));

    EXPECT_TRUE(waitFor(10000, [&] { return p_connection.acks().size() >= 4; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::map<std::string, int> counted;
    for (const std::string& ack : p_connection.acks()) {
      ++counted[ack];
    }
    EXPECT_EQ(counted, (std::map<std::string, int>{{"7/1", 1}, {"7/2", 1}, {"7/3", 1}, {"7/4", 1}}));
  });
}

// A stream that could not be made (its rendering slot unknown) is made with the next track once it
// can be: that track is played and acknowledged when it has been, the first one at once.
TEST_F(AudioPlaybackTest, AStreamThatCouldNotBeMadeIsMadeWithTheNextTrack) {
  runInChild([](vyx::Viewer& p_viewer, AudioConnection& p_connection) {
    const uint32_t slot = p_viewer.m_audioRenderingSlot;
    p_viewer.m_audioRenderingSlot = slot + 1000;
    EXPECT_TRUE(receive(p_connection, 4, 1, tone(AudioModelEnum::STEREO, 2, 200)));
    EXPECT_EQ(p_viewer.m_audioPlaybackStream, 0u);
    EXPECT_EQ(p_connection.acks(), std::vector<std::string>{"4/1"});

    p_viewer.m_audioRenderingSlot = slot;
    EXPECT_TRUE(receive(p_connection, 4, 2, tone(AudioModelEnum::STEREO, 2, 200)));
    EXPECT_NE(p_viewer.m_audioPlaybackStream, 0u);
    EXPECT_TRUE(waitFor(10000, [&] { return p_connection.acks().size() >= 2; }));
    EXPECT_EQ(p_connection.acks(), (std::vector<std::string>{"4/1", "4/2"}));
  });
}

// The viewer's audio context as it is, noting each sound pushed on a stream: its length in samples
// and the track its record acknowledges (0 for a record that answers no connection).
class PushRecordingContext : public zor::WAudioContext {
 public:
  explicit PushRecordingContext(zor::IAudioContext* p_inner) { m_interfaceObject = p_inner; }
  zor::bool_t pushBackSoundInPlaybackStream(uint32_t p_stream, zor::IDeviceSound* p_sound, void* p_userData) override {
    const auto* record = static_cast<const vyx::TrackAckData*>(p_userData);
    const zor::ISound* sound = p_sound != nullptr ? p_sound->getSystemResource(FALSE) : nullptr;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_pushes.emplace_back(record->m_connection != nullptr ? record->m_trackID : 0,
                            sound != nullptr ? sound->getNumOfSamples() : 0);
    }
    return zor::WAudioContext::pushBackSoundInPlaybackStream(p_stream, p_sound, p_userData);
  }
  std::vector<std::pair<uint64_t, uint64_t>> pushes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pushes;
  }

 private:
  std::mutex m_mutex;
  std::vector<std::pair<uint64_t, uint64_t>> m_pushes;
};

// A track that finds the stream's queue empty is queued behind silence of the playback margin, so
// the stream keeps that much sound ahead while the next tracks come as it plays; tracks that come
// while sound is queued follow directly. Once the stream ran dry the next track is queued behind a
// margin raised by the time the stream was dry and the headroom. The silence is answered to nobody.
TEST_F(AudioPlaybackTest, ATrackThatFindsTheQueueEmptyIsQueuedBehindTheMarginThatARunDryRaises) {
  runInChild([](vyx::Viewer& p_viewer, AudioConnection& p_connection) {
    auto* recorder = new PushRecordingContext(p_viewer.m_audioContext);
    p_viewer.m_audioContext = recorder;
    using Push = std::pair<uint64_t, uint64_t>;
    // At 48 samples a millisecond.
    const uint64_t margin = 48u * vyx::AUDIO_PLAYBACK_MARGIN_MIN_MS;
    const auto start = std::chrono::steady_clock::now();
    for (uint64_t track = 1; track <= 3; ++track) {
      EXPECT_TRUE(receive(p_connection, 5, track, tone(AudioModelEnum::STEREO, 2, 50)));
    }
    EXPECT_EQ(recorder->pushes(), (std::vector<Push>{{0, margin}, {1, 2400}, {2, 2400}, {3, 2400}}));
    ASSERT_TRUE(waitFor(10000, [&] { return !p_connection.acks().empty(); }));
    // Played after the silence, not as it came.
    EXPECT_GE(std::chrono::steady_clock::now() - start,
              std::chrono::milliseconds(50 + vyx::AUDIO_PLAYBACK_MARGIN_MIN_MS));

    ASSERT_TRUE(waitFor(10000, [&] { return p_viewer.m_audioMargin.getQueuedBuffers() == 0; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    EXPECT_TRUE(receive(p_connection, 5, 4, tone(AudioModelEnum::STEREO, 2, 50)));
    const std::vector<Push> pushes = recorder->pushes();
    ASSERT_EQ(pushes.size(), 6u);
    EXPECT_EQ(pushes[4].first, 0u);
    // The margin, the headroom and the 40 ms or more the stream was dry.
    EXPECT_GE(pushes[4].second, margin + 48u * (vyx::AUDIO_PLAYBACK_MARGIN_HEADROOM_MS + 40));
    EXPECT_LE(pushes[4].second, 48u * vyx::AUDIO_PLAYBACK_MARGIN_MAX_MS);
    EXPECT_EQ(pushes[5], Push(4, 2400));
    EXPECT_EQ(p_viewer.m_audioMargin.getBreaks(), 1u);
    ASSERT_TRUE(waitFor(10000, [&] { return p_connection.acks().size() >= 4; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(p_connection.acks(), (std::vector<std::string>{"5/1", "5/2", "5/3", "5/4"}));
  });
}

// A mute track is played as silence of the length that brings the sound queued ahead to the
// margin, and that silence answers for it; one that finds more than its length queued past the
// margin is not played at all and is answered at once.
TEST_F(AudioPlaybackTest, AMuteTrackIsPlayedAsSilenceThatAnswersForIt) {
  runInChild([](vyx::Viewer& p_viewer, AudioConnection& p_connection) {
    auto* recorder = new PushRecordingContext(p_viewer.m_audioContext);
    p_viewer.m_audioContext = recorder;
    using Push = std::pair<uint64_t, uint64_t>;
    const auto mute = [] {
      return zor_sample_test::makeTrack(2400, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO,
                                        AudioOrderEnum::STEREO_L_R, std::vector<uint8_t>(2400 * 4, 0));
    };
    EXPECT_TRUE(receive(p_connection, 6, 1, tone(AudioModelEnum::STEREO, 2, 400)));
    EXPECT_TRUE(receive(p_connection, 6, 2, mute()));
    const std::vector<Push> pushes = recorder->pushes();
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_EQ(pushes[1], Push(1, 19200));
    EXPECT_EQ(p_connection.acks(), std::vector<std::string>{"6/2"});
    ASSERT_TRUE(waitFor(10000, [&] { return p_viewer.m_audioMargin.getQueuedBuffers() == 0; }));
    const size_t before = recorder->pushes().size();
    EXPECT_TRUE(receive(p_connection, 6, 3, tone(AudioModelEnum::STEREO, 2, 50)));
    ASSERT_TRUE(waitFor(10000, [&] { return p_viewer.m_audioMargin.getLead(zor_getCurrentTime()) < 30000000; }));
    EXPECT_TRUE(receive(p_connection, 6, 4, mute()));
    const std::vector<Push> after = recorder->pushes();
    ASSERT_EQ(after.size(), before + 3);
    EXPECT_EQ(after.back().first, 4u);
    // Its 50 ms and what the margin lacks of the sound queued ahead.
    EXPECT_GT(after.back().second, 2400u);
    ASSERT_TRUE(waitFor(10000, [&] { return p_connection.acks().size() >= 4; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(p_connection.acks(), (std::vector<std::string>{"6/2", "6/1", "6/3", "6/4"}));
  });
}

// Tracks still playing when their connection ends are acknowledged to nobody: neither to it nor
// to the connection that replaced it, which hears of its own tracks only.
TEST_F(AudioPlaybackTest, AfterAReconnectionNoTrackOfTheOldConnectionIsAcknowledged) {
  runInChild([](vyx::Viewer& p_viewer, AudioConnection& p_old) {
    for (uint64_t track = 1; track <= 3; ++track) {
      EXPECT_TRUE(receive(p_old, 3, track, tone(AudioModelEnum::STEREO, 2, 400)));
    }
    p_old.m_connected = false;
    // Nor is a track that did not decode, once its connection is gone.
    EXPECT_TRUE(receive(p_old, 3, 99, nullptr));
    AudioConnection* fresh = new AudioConnection();
    fresh->addRef();
    p_viewer.setConnection(fresh);
    for (uint64_t track = 1; track <= 2; ++track) {
      EXPECT_TRUE(receive(*fresh, 9, track, tone(AudioModelEnum::STEREO, 2, 100)));
    }
    EXPECT_TRUE(waitFor(10000, [&] { return fresh->acks().size() >= 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(fresh->acks(), (std::vector<std::string>{"9/1", "9/2"}));
    EXPECT_TRUE(p_old.acks().empty()) << p_old.acks().size();
    fresh->release();
  });
}

}  // namespace vyx_audio_test
