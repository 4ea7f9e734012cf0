// The playback road on Debian's OpenAL Soft: track → sound → device sound → stream of the audio
// context → OpenAL device, rendered by the library's wave-file back end into a file that is read
// back, and by its null back end for a stream that runs for seconds. Each case runs in a child
// process of its own whose environment names its configuration, since the library reads its
// configuration once per process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zor_audio/context/audio_context.h"
#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/audio/i_audio_context.h"
#include "zor_common/audio/i_device_sound.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_lib_openal/openal_test_support.h"

namespace zor_openal_soft_test {

using zor::AudioChannelTypeEnum;
using zor::AudioFormatEnum;
using zor::AudioModelEnum;
using zor::AudioOrderEnum;
using zor_core_test::captureStdout;
using zor_core_test::contains;

std::mutex g_mutex;
std::condition_variable g_played;
std::vector<void*> g_userData;

void onPlayed(zor::IAudioContext*, uint32_t, uint32_t, zor::IDeviceSound*, void* p_userData) {
  std::lock_guard<std::mutex> guard(g_mutex);
  g_userData.push_back(p_userData);
  g_played.notify_all();
}

bool waitForPlayed(size_t p_count, int p_seconds) {
  std::unique_lock<std::mutex> lock(g_mutex);
  return g_played.wait_for(lock, std::chrono::seconds(p_seconds), [&] { return g_userData.size() >= p_count; });
}

// p_frames frames of 16-bit samples, channel c a sine of its own frequency.
zor::AudioTrack* tones(AudioModelEnum p_model, AudioOrderEnum p_order, uint32_t p_channels, uint32_t p_frames,
                       double p_phase) {
  std::vector<int16_t> samples;
  for (uint32_t f = 0; f < p_frames; ++f) {
    for (uint32_t c = 0; c < p_channels; ++c) {
      const double t = (p_phase + f) / 48000.0;
      samples.push_back(static_cast<int16_t>(std::lround((8000.0 - 2000.0 * c) * std::sin(2.0 * M_PI * (440.0 + 220.0 * c) * t))));
    }
  }
  return zor_sample_test::makeTrack(p_frames, 48000, AudioFormatEnum::INT_16_LE, p_model, p_order,
                                    zor_sample_test::bytesOf(samples));
}

// The 16-bit samples of a wave file's data chunk; empty when there is none.
std::vector<int16_t> readWave(const std::string& p_path) {
  std::ifstream in(p_path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    uint32_t size = 0;
    memcpy(&size, &bytes[at + 4], 4);
    if (memcmp(&bytes[at], "data", 4) == 0) {
      const size_t available = std::min<size_t>(size, bytes.size() - at - 8);
      std::vector<int16_t> samples(available / 2);
      memcpy(samples.data(), &bytes[at + 8], samples.size() * 2);
      return samples;
    }
    at += 8 + size;
  }
  return {};
}

class OpenALSoftTest : public zor_openal_test::OpenALTest {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_THREAD__)
    // The library is not instrumented: its mixer's lock-free queues read as races, and its
    // alEventCallbackSOFT takes the context's lock before the event lock that its event thread
    // holds while calling back, an order any caller that touches OpenAL from the callback
    // completes. The device's own locking is checked against the fake library.
    GTEST_SKIP() << "OpenAL Soft is not built for ThreadSanitizer";
#endif
    OpenALTest::SetUp();
  }
  // Runs p_body in a child process with ALSOFT_CONF naming a file of p_config; the child's
  // result is its exit status, within a bound.
  void runInChild(const std::string& p_config, const std::function<bool()>& p_body) {
    const std::string config = m_directory + "/alsoft.conf";
    std::ofstream(config) << p_config;
    fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      setenv("ALSOFT_CONF", config.c_str(), 1);
      setenv("ALSOFT_LOGLEVEL", "0", 1);
      const bool passed = p_body();
      fflush(nullptr);
      _exit(passed && !testing::Test::HasFailure() ? 0 : 1);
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
  std::string waveConfig(const char* p_channels) const {
    return std::string("[general]\ndrivers=wave\nfrequency=48000\nsample-type=int16\noutput-limiter=false\n"
                       "dither=false\nchannels=") +
           p_channels + "\n[wave]\nfile=" + m_directory + "/out.wav\n";
  }
  // The module over Debian's library, a context over its device, a slot and a playing stream.
  static zor::IAudioContext* startContext(AudioModelEnum p_model, uint32_t& p_stream) {
    zor::IAudioContext* context = zor_createObject<zor::IAudioContext>();
    zor::IAudioDevice* device = zor_createObjectAs<zor::IAudioDevice>(zor::String("OpenALAudioDevice"));
    if (context == nullptr || device == nullptr) {
      return nullptr;
    }
    context->setDevice(device);
    device->release();
    if (!context->initialize(nullptr, zor::AudioDeviceSettings(2))) {
      return context;
    }
    const uint32_t slot = context->createAudioRenderingSlot(1.0f, 1.0f);
    p_stream = context->createSoundPlaybackStreamForDeviceSpeakers(slot, 1.0f, 1.0f, TRUE, zor::Vector3<float>(),
                                                                   p_model, AudioChannelTypeEnum::NONE,
                                                                   AudioChannelTypeEnum::NONE, nullptr, &onPlayed);
    return context;
  }
  static bool push(zor::IAudioContext* p_context, uint32_t p_stream, zor::AudioTrack* p_track, void* p_userData) {
    zor::Sound* sound = new zor::Sound();
    bool pushed = sound->importFromAudioTrack(p_track);
    zor::IDeviceSound* deviceSound = pushed ? p_context->createDeviceSoundFromSystemResource(sound) : nullptr;
    pushed = deviceSound != nullptr && p_context->pushBackSoundInPlaybackStream(p_stream, deviceSound, p_userData);
    if (deviceSound != nullptr) {
      deviceSound->release();
    }
    sound->release();
    return pushed;
  }
};

// Three tracks pushed together play back to back: the file holds their samples exactly, in
// order, without a gap, and each is reported once.
TEST_F(OpenALSoftTest, TracksPlayedThroughTheWaveBackEndComeOutSampleForSample) {
  struct Case {
    const char* channels;
    AudioModelEnum model;
    AudioOrderEnum order;
    uint32_t count;
  } cases[] = {{"stereo", AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R, 2},
               {"mono", AudioModelEnum::MONO, AudioOrderEnum::MONO, 1}};
  provide(ZOR_SYSTEM_OPENAL);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channels);
    runInChild(waveConfig(c.channels), [&] {
      if (!zor::libOpenALInitialize(m_appData)) {
        return false;
      }
      uint32_t stream = 0;
      zor::IAudioContext* context = startContext(c.model, stream);
      EXPECT_NE(stream, 0u);
      std::vector<int16_t> expected;
      int records[3];
      for (int i = 0; i < 3; ++i) {
        zor::AudioTrack* track = tones(c.model, c.order, c.count, 16800, 16800.0 * i);
        const int16_t* samples = reinterpret_cast<const int16_t*>(track->getData());
        expected.insert(expected.end(), samples, samples + track->getSize() / 2);
        EXPECT_TRUE(push(context, stream, track, &records[i]));
        track->release();
      }
      EXPECT_TRUE(waitForPlayed(3, 20));
      EXPECT_EQ(g_userData, (std::vector<void*>{&records[0], &records[1], &records[2]}));
      EXPECT_TRUE(context->deinitialize());
      context->release();
      const std::vector<int16_t> written = readWave(m_directory + "/out.wav");
      size_t start = 0;
      while (start < written.size() && written[start] == 0) {
        ++start;
      }
      // The first tone starts at zero: step back to the frame where it begins.
      start -= start % c.count;
      start = start >= c.count ? start - c.count : 0;
      EXPECT_GE(written.size(), start + expected.size());
      size_t differing = 0;
      for (size_t i = 0; i < expected.size() && start + i < written.size(); ++i) {
        differing += written[start + i] != expected[i] ? 1 : 0;
      }
      EXPECT_EQ(differing, 0u);
      return !testing::Test::HasFailure();
    });
  }
}

// A viewer's stream on the null back end: 350 ms tracks kept three deep for five seconds, every
// one reported played.
TEST_F(OpenALSoftTest, AStreamRunsForSecondsOnTheNullBackEnd) {
  provide(ZOR_SYSTEM_OPENAL);
  runInChild("[general]\ndrivers=null\nfrequency=48000\n", [&] {
    if (!zor::libOpenALInitialize(m_appData)) {
      return false;
    }
    uint32_t stream = 0;
    zor::IAudioContext* context = startContext(AudioModelEnum::STEREO, stream);
    int records[15];
    for (int i = 0; i < 15; ++i) {
      if (i >= 3) {
        EXPECT_TRUE(waitForPlayed(static_cast<size_t>(i - 2), 10));
      }
      zor::AudioTrack* track = tones(AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R, 2, 16800, 0.0);
      EXPECT_TRUE(push(context, stream, track, &records[i]));
      track->release();
    }
    EXPECT_TRUE(waitForPlayed(15, 10));
    EXPECT_EQ(g_userData.size(), 15u);
    EXPECT_TRUE(context->deinitialize());
    context->release();
    return !testing::Test::HasFailure();
  });
}

TEST_F(OpenALSoftTest, WithoutAUsableDriverTheContextStaysUninitialised) {
  provide(ZOR_SYSTEM_OPENAL);
  runInChild("[general]\ndrivers=nosuchdriver\n", [&] {
    if (!zor::libOpenALInitialize(m_appData)) {
      return false;
    }
    uint32_t stream = 0;
    zor::IAudioContext* context = nullptr;
    const std::string log = captureStdout([&] { context = startContext(AudioModelEnum::STEREO, stream); });
    EXPECT_TRUE(contains(log, "Unable to initialize OpenAL device with error:40964")) << log;
    EXPECT_TRUE(contains(log, "Unable to initialize the audio device")) << log;
    EXPECT_EQ(stream, 0u);
    const std::string again = captureStdout([&] { EXPECT_EQ(context->createAudioRenderingSlot(1.0f, 1.0f), 0u); });
    EXPECT_TRUE(contains(again, "This audio context has not been initialized yet")) << again;
    context->release();
    return !testing::Test::HasFailure();
  });
}

}  // namespace zor_openal_soft_test
