// The PulseAudio capture against a PulseAudio server of the test's own with one null sink at
// 48000 Hz: the monitor it picks and its rate, the size of a capture, the sound paplay plays
// into the sink, the refusals of its state machine, and a missing server.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include "zor_common/audio/i_audio_track.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/pulse_audio_daemon.h"
#include "zor_common/system/i_audio_capture.h"
#include "zor_system/capture/pulse_audio_capture.h"

// Takes the capture through its states in the order initialize, start, captureAudioTrack, stop,
// deinitialize, and checks that a step out of order is refused with a log line of its own. The
// fixture creates the capture by class name and the tests reach it only through IAudioCapture.
// Tests that need sound start their daemon before initialize, because the source and its rate are
// looked up on the running server. The daemon object lives in the test body, so it is gone before
// TearDown releases the capture.
ZOR_TEST_SUPPRESS_PULSE_AUDIO_RACES()
#include "zor_system/system_test_support.h"

namespace zor_pulse_audio_capture_test {

using namespace zor;
using zor_system_test::captureStdout;
using zor_system_test::contains;

class PulseAudioCaptureTest : public zor_system_test::InitializedSystem {
 protected:
  void SetUp() override {
    InitializedSystem::SetUp();
    m_capture = zor_createObjectAs<IAudioCapture>(String("PulseAudioCapture"));
    ASSERT_NE(m_capture, nullptr);
  }
  void TearDown() override {
    // Releasing may log, for instance when a test ends with the capture still started, so the
    // output is swallowed here.
    captureStdout([&] { m_capture->release(); });
    InitializedSystem::TearDown();
  }

  IAudioCapture* m_capture = nullptr;
};

TEST_F(PulseAudioCaptureTest, RecordsTheNullSinksMonitorAtItsRate) {
  zor_test_support::PulseAudioDaemon daemon;
  ASSERT_TRUE(daemon.isRunning()) << daemon.log();
  String source;
  uint32_t rate = 0;
  zor_findPulseAudioMonitorSource(source, rate);
  EXPECT_EQ(std::string(source.getData()), "s.monitor");
  EXPECT_EQ(rate, 48000u);
  ASSERT_TRUE(m_capture->initialize(500000));
  EXPECT_EQ(m_capture->getSamplesPerSec(), 48000u);
  EXPECT_EQ(m_capture->getNumOfChannels(), 2u);
  EXPECT_EQ(m_capture->getFormat(), AudioFormatEnum::FLOAT_32_LE);
  EXPECT_EQ(m_capture->getModel(), AudioModelEnum::STEREO);
  EXPECT_EQ(m_capture->getOrder(), AudioOrderEnum::STEREO_L_R);
  std::string log = captureStdout([&] { EXPECT_FALSE(m_capture->initialize(500000)); });
  EXPECT_TRUE(contains(log, "Cannot initialize. Pulse audio capture is already initialized")) << log;
  ASSERT_TRUE(m_capture->start());
  log = captureStdout([&] { EXPECT_FALSE(m_capture->start()); });
  EXPECT_TRUE(contains(log, "Cannot start. Pulse audio capture is already started")) << log;

  // Starts TRUE so that the check below proves a successful capture clears it.
  bool_t error = TRUE;
  IAudioTrack* track = m_capture->captureAudioTrack(20000, &error);
  ASSERT_NE(track, nullptr);
  EXPECT_FALSE(error);
  // The length is in microseconds: 20000 us at 48000 Hz is 960 samples per channel, and 960 x 2
  // channels x 4 bytes is 7680 bytes.
  EXPECT_EQ(track->getNumOfSamples(), 960u);
  EXPECT_EQ(track->getSize(), 7680u);
  EXPECT_EQ(track->getNumOfChannels(), 2u);
  EXPECT_EQ(track->getSamplesPerSec(), 48000u);
  EXPECT_EQ(track->getFormat(), AudioFormatEnum::FLOAT_32_LE);
  track->release();

  ASSERT_TRUE(m_capture->stop());
  error = TRUE;
  // After stop the capture is still initialized, so the refusal names the missing start. Once
  // deinitialized, start is refused for the missing initialization instead.
  log = captureStdout([&] { EXPECT_EQ(m_capture->captureAudioTrack(20000, &error), nullptr); });
  EXPECT_TRUE(contains(log, "Cannot capture. Pulse audio capture has not been started before")) << log;
  EXPECT_TRUE(error);
  log = captureStdout([&] { EXPECT_FALSE(m_capture->stop()); });
  EXPECT_TRUE(contains(log, "Cannot stop. Pulse audio capture has not been started before")) << log;
  ASSERT_TRUE(m_capture->deinitialize());
  // Deinitializing resets the format, so a caller must read it while the capture is initialized.
  EXPECT_EQ(m_capture->getFormat(), AudioFormatEnum::NONE);
  log = captureStdout([&] { EXPECT_FALSE(m_capture->deinitialize()); });
  EXPECT_TRUE(contains(log, "Cannot deinitialize. Pulse audio capture has not been initialized before")) << log;
  log = captureStdout([&] { EXPECT_FALSE(m_capture->start()); });
  EXPECT_TRUE(contains(log, "Cannot start. Pulse audio capture has not been initialized before")) << log;
}

TEST_F(PulseAudioCaptureTest, HearsWhatIsPlayedIntoTheSink) {
  zor_test_support::PulseAudioDaemon daemon;
  ASSERT_TRUE(daemon.isRunning()) << daemon.log();
  const std::string tone = daemon.directory() + "/tone.wav";
  ASSERT_TRUE(zor_test_support::writeToneFile(tone, 1000.0, 20.0));
  ASSERT_TRUE(m_capture->initialize(500000));
  ASSERT_TRUE(m_capture->start());
  zor_test_support::PlayerProcess player(tone);
  ASSERT_TRUE(player.isRunning());
  // The tone begins within a few seconds; then a 100 ms capture holds about 200 zero crossings
  // per channel.
  int crossings = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // A capture with 150 crossings or more ends the wait, and the tighter range below then judges
  // that same capture. The deadline keeps a silent sink from looping forever.
  while (crossings < 150 && std::chrono::steady_clock::now() < deadline) {
    bool_t error = FALSE;
    IAudioTrack* track = m_capture->captureAudioTrack(100000, &error);
    ASSERT_NE(track, nullptr);
    const float* samples = reinterpret_cast<const float*>(track->getData());
    // Counted afresh for each capture; a running sum would reach the threshold from noise or
    // partial tones.
    crossings = 0;
    for (uint64_t i = 1; i < track->getNumOfSamples(); ++i) {
      // Samples are interleaved left and right, so index 2 * i is the left channel. A 1000 Hz tone
      // changes sign 2000 times a second, about 200 times in 100 ms, while pure silence gives none
      // because 0 < 0 is false on both sides.
      if ((samples[2 * (i - 1)] < 0) != (samples[2 * i] < 0)) {
        ++crossings;
      }
    }
    track->release();
  }
  EXPECT_GE(crossings, 190);
  EXPECT_LE(crossings, 210);
}

TEST_F(PulseAudioCaptureTest, FailsWithinItsBoundWithoutAServer) {
  // mkdtemp writes the final name into this array, so it must be writable, and the returned
  // pointer refers to it.
  char pattern[] = "/tmp/zor_nopulse_XXXXXX";
  const char* directory = mkdtemp(pattern);
  ASSERT_NE(directory, nullptr);
  // The socket path lies in a new, empty directory, so nothing can answer there and a server
  // already running on the machine is not used. It has to be set before initialize connects.
  setenv("PULSE_SERVER", (std::string("unix:") + directory + "/native").c_str(), 1);
  const auto started = std::chrono::steady_clock::now();
  const std::string log = captureStdout([&] { EXPECT_FALSE(m_capture->initialize(500000)); });
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  // After a failed initialize the capture still answers with a rate of 44100, so a nonzero rate
  // does not show that it is connected.
  EXPECT_EQ(m_capture->getSamplesPerSec(), 44100u);
  bool_t error = FALSE;
  EXPECT_EQ(m_capture->captureAudioTrack(20000, &error), nullptr);
  // The variable belongs to the whole process and would otherwise reach later tests.
  unsetenv("PULSE_SERVER");
  rmdir(directory);
}

}  // namespace zor_pulse_audio_capture_test
