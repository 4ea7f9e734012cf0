// The sound of a server machine reaching a viewer over TLS on loopback, every part real: a
// PulseAudio server of the test's own with a null sink, paplay playing a 1 kHz tone into it, the
// audio grabber on the PulseAudio capture, the server connection with its audio channel, tracker
// and encode pipeline on the Ogg Vorbis codec, and the viewer connection whose audio track
// callback acknowledges every track. The tone must arrive at its pitch, at the stream's rate and
// channels, for ten seconds; the run also measures how long the sound takes from capture to
// callback.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "lib_modules/zor_lib_oggvorbis/ogg_vorbis_module.h"
#include "lib_modules/zor_lib_openssl/zor_transport.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/remote/i_audio_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/pulse_audio_daemon.h"
#include "zor_common/system/i_audio_capture.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"
#include "zor_lib_openssl/tls_test_support.h"
#include "zor_remote/connections/connection_test_support.h"
#include "zor_remote/connections/server_connection_test_support.h"
#include "zor_remote/remote_test_support.h"

ZOR_TEST_SUPPRESS_PULSE_AUDIO_RACES()

namespace zor_audio_tone_tls_test {

using zor::String;
using zor_connection_test::recordStatus;
using zor_connection_test::statusLog;
using zor_remote_test::make;
using zor_server_connection_test::FakeSystemDisplay;
using zor_server_connection_test::recordServerStatus;
using zor_server_connection_test::serverStatusLog;

typedef std::chrono::steady_clock Clock;

// Whether the track is stereo in one of the sample formats read here: 32-bit float as captured,
// 16-bit integer as the Ogg Vorbis decoder gives.
bool isReadable(zor::IAudioTrack* p_track) {
  return p_track->getNumOfChannels() == 2 && (p_track->getFormat() == zor::AudioFormatEnum::FLOAT_32_LE ||
                                              p_track->getFormat() == zor::AudioFormatEnum::INT_16_LE);
}

// The left sample of frame p_frame, from -1 to 1.
float leftAt(zor::IAudioTrack* p_track, uint64_t p_frame) {
  if (p_track->getFormat() == zor::AudioFormatEnum::INT_16_LE) {
    return reinterpret_cast<const int16_t*>(p_track->getData())[2 * p_frame] / 32768.0f;
  }
  return reinterpret_cast<const float*>(p_track->getData())[2 * p_frame];
}

// The level of the tone's 10 ms before p_endFrame: 1 loud, 0 soft (the tone alternates every
// second), -1 silent.
int levelAtEnd(zor::IAudioTrack* p_track, uint64_t p_endFrame) {
  const uint64_t window = 480;
  if (p_endFrame < window || !isReadable(p_track)) {
    return -1;
  }
  double sum = 0;
  for (uint64_t i = p_endFrame - window; i < p_endFrame; ++i) {
    const double sample = leftAt(p_track, i);
    sum += sample * sample;
  }
  const double rms = std::sqrt(sum / window);
  return rms < 0.02 ? -1 : (rms > 0.24 ? 1 : 0);
}

// The moments the tone's level changed, as the capture gave them and as the viewer heard them.
struct LevelChanges {
  std::vector<std::pair<int, Clock::time_point>> m_changes;
  int m_level = -1;

  void see(int p_level, Clock::time_point p_time) {
    if (p_level >= 0 && p_level != m_level) {
      if (m_level >= 0) {
        m_changes.push_back({p_level, p_time});
      }
      m_level = p_level;
    }
  }
};

struct CaptureMarks {
  std::mutex m_mutex;
  LevelChanges m_levels;
};

CaptureMarks& captureMarks() {
  static CaptureMarks s_marks;
  return s_marks;
}

const zor::GUID_t TIMED_CAPTURE_GUID = {{0x7a, 0x0d, 0x10, 0x40, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0xd0, 0x01}};

// Filed as "PulseAudioCapture" before the system module: the real capture, noting when a chunk
// that came out of it first had the tone's new level.
class TimedCapture : public zor_core_test::RecordingFake<zor::IAudioCapture> {
 public:
  TimedCapture() {
    m_real = zor_createObjectAs<zor::IAudioCapture>(ZOR_PULSE_AUDIO_CAPTURE_CLASS_GUID, FALSE);
  }
  ~TimedCapture() override {
    if (m_real != nullptr) {
      m_real->release();
    }
  }
  const zor::GUID_t& getClassGUID() const override { return TIMED_CAPTURE_GUID; }
  const String& getClassName() const override {
    static const String s_name("PulseAudioCapture");
    return s_name;
  }
  zor::bool_t initialize(uint32_t p_buffer) override { return m_real != nullptr && m_real->initialize(p_buffer); }
  zor::bool_t deinitialize() override { return m_real->deinitialize(); }
  zor::bool_t start() override { return m_real->start(); }
  zor::bool_t stop() override { return m_real->stop(); }
  uint8_t getNumOfChannels() const override { return m_real->getNumOfChannels(); }
  uint32_t getSamplesPerSec() const override { return m_real->getSamplesPerSec(); }
  zor::AudioFormatEnum getFormat() const override { return m_real->getFormat(); }
  zor::AudioModelEnum getModel() const override { return m_real->getModel(); }
  zor::AudioOrderEnum getOrder() const override { return m_real->getOrder(); }
  zor::bool_t isBlocking() const override { return m_real->isBlocking(); }
  zor::IAudioTrack* captureAudioTrack(uint32_t p_duration, zor::bool_t* p_lost) override {
    zor::IAudioTrack* track = m_real->captureAudioTrack(p_duration, p_lost);
    if (track != nullptr) {
      const Clock::time_point now = Clock::now();
      std::lock_guard<std::mutex> guard(captureMarks().m_mutex);
      captureMarks().m_levels.see(levelAtEnd(track, track->getNumOfSamples()), now);
    }
    return track;
  }

 private:
  zor::IAudioCapture* m_real = nullptr;
};

// What the viewer's callback saw.
struct Heard {
  std::mutex m_mutex;
  std::vector<float> m_left;
  LevelChanges m_levels;
  int m_tracks = 0;
  int m_empty = 0;
  bool m_layoutMatches = true;
  std::string m_firstLayout;
  Clock::time_point m_first;
  Clock::time_point m_last;
};

Heard& heard() {
  static Heard s_heard;
  return s_heard;
}

zor::bool_t onAudioTrack(zor::IClientToServerRemoteConnection* p_connection, uint32_t, zor::AudioQualityTypeEnum,
                         uint32_t p_stream, uint64_t p_trackID, uint8_t, zor::bool_t p_ackRequested,
                         zor::IAudioTrack* p_track) {
  const Clock::time_point now = Clock::now();
  {
    std::lock_guard<std::mutex> guard(heard().m_mutex);
    Heard& h = heard();
    if (p_track == nullptr) {
      ++h.m_empty;
    } else {
      if (h.m_tracks == 0) {
        h.m_first = now;
        h.m_firstLayout = std::to_string(p_track->getSamplesPerSec()) + " Hz, " +
                          std::to_string(p_track->getNumOfChannels()) + " channels, format " +
                          std::to_string(static_cast<int>(p_track->getFormat()));
      }
      h.m_last = now;
      ++h.m_tracks;
      h.m_layoutMatches = h.m_layoutMatches && p_track->getSamplesPerSec() == 48000 && p_track->getNumOfChannels() == 2;
      const uint64_t frames = p_track->getNumOfSamples();
      if (isReadable(p_track)) {
        for (uint64_t i = 0; i < frames; ++i) {
          h.m_left.push_back(leftAt(p_track, i));
        }
        // A change anywhere in the track was heard when the track arrived.
        for (uint64_t end = 480; end <= frames; end += 480) {
          h.m_levels.see(levelAtEnd(p_track, end), now);
        }
      } else {
        h.m_layoutMatches = false;
      }
    }
  }
  // The application's part: a track played is acknowledged.
  if (p_ackRequested) {
    auto* ack = make<zor::ITrackAckAudioRemoteMessage>("@2");
    ack->setAudioStreamID(p_stream);
    ack->setAudioTrackID(p_trackID);
    (void)p_connection->sendMessageAsync(ack, nullptr);
    ack->release();
  }
  return TRUE;
}

class AudioToneTls : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    m_appData->m_remoteInitializeFunction = &zor::remoteInitialize;
    m_appData->m_libOpenSSLInitializeFunction = &zor::libOpenSSLInitialize;
    m_appData->m_libOggVorbisInitializeFunction = &zor::libOggVorbisInitialize;
    ASSERT_TRUE(m_appData->coreInitialize());
    zor_addObjectAllocator<TimedCapture>();
    zor_core_test::captureStdout([&] {
      ASSERT_TRUE(m_appData->libOggVorbisInitialize());
      ASSERT_TRUE(m_appData->remoteInitialize());
      ASSERT_TRUE(m_appData->libOpenSSLInitialize());
    });
  }
};

TEST_F(AudioToneTls, AToneInTheServersSinkReachesTheViewerAtItsPitchForTenSeconds) {
  zor_test_support::PulseAudioDaemon daemon;
  ASSERT_TRUE(daemon.isRunning()) << daemon.log();
  const std::string tone = daemon.directory() + "/tone.wav";
  ASSERT_TRUE(zor_test_support::writeToneFile(tone, 1000.0, 30.0, 1.0));

  zor_socket_test::TcpPair pair = zor_socket_test::TcpPair::open();
  auto* server = dynamic_cast<zor::IServerTransport*>(zor_createObjectFromName(String("OpenSSLServerTransport")));
  auto* client = dynamic_cast<zor::IClientTransport*>(zor_createObjectFromName(String("OpenSSLClientTransport")));
  ASSERT_NE(server, nullptr);
  ASSERT_NE(client, nullptr);
  zor_tls_test::Certificates certificates;
  zor::List<String> selfSigned;
  selfSigned.pushBack(certificates.file("self.crt"));
  const std::pair<bool, bool> secured = zor_tls_test::handshakeBoth(
      [&] {
        return server->initializeSecure(pair.accepted.get(), certificates.file("self.crt"),
                                        certificates.file("self.key")) == TRUE;
      },
      [&] { return client->initializeSecure(pair.client.get(), &selfSigned, nullptr, FALSE, nullptr, nullptr) == TRUE; });
  ASSERT_TRUE(secured.first && secured.second);

  FakeSystemDisplay* display = new FakeSystemDisplay();
  auto* grabber = make<zor::IAudioGrabber>("AudioGrabber");
  auto* serverConnection = make<zor::IServerToClientRemoteConnection>("ServerToClientRemoteConnection");
  auto* viewerConnection = make<zor::IClientToServerRemoteConnection>("ClientToServerRemoteConnection");
  zor::ServerRemoteSettings settings;
  settings.m_security.m_authenticationMethod = static_cast<uint32_t>(zor::AuthenticationMethodEnum::NONE);
  settings.m_audio.m_channelEnabled = 1;
  settings.m_audio.m_unnamedText2 = "ogg";
  settings.m_audio.m_unnamedByte2 = 60;
  settings.m_audio.m_unnamedByte3 = 4;
  serverConnection->setServerSettings(settings);
  serverConnection->setEventStatus(&recordServerStatus);
  viewerConnection->getMutableClientSettings().m_audio.m_channelEnabled = 1;
  viewerConnection->setEventStatus(&recordStatus);
  viewerConnection->setEventReceiveAudioTrack(&onAudioTrack);
  viewerConnection->setUsername(String("ann"));
  viewerConnection->setPassword(String("unused"));
  statusLog().clear();
  serverStatusLog().clear();

  std::unique_ptr<zor_test_support::PlayerProcess> player;
  m_appData->m_logLevel = zor::LogLevelEnum::DEBUG;
  const std::string log = zor_core_test::captureStdout([&] {
    ASSERT_TRUE(grabber->start());
    ASSERT_TRUE(serverConnection->start(server, FALSE, nullptr, FALSE, display, grabber, nullptr));
    ASSERT_TRUE(viewerConnection->connect(client, FALSE, nullptr));
    EXPECT_TRUE(statusLog().waitFor(4));
    player = std::make_unique<zor_test_support::PlayerProcess>(tone);
    ASSERT_TRUE(player->isRunning());
    // Ten seconds of sound after the first track, within a bound that leaves room for a slow start.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(40);
    while (Clock::now() < deadline) {
      {
        std::lock_guard<std::mutex> guard(heard().m_mutex);
        if (heard().m_tracks > 0 && heard().m_last - heard().m_first >= std::chrono::seconds(10)) {
          break;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    player->stop();
    EXPECT_TRUE(viewerConnection->disconnect());
    EXPECT_TRUE(serverStatusLog().waitFor(0));
    EXPECT_TRUE(serverConnection->stop());
  });

  viewerConnection->release();
  serverConnection->release();
  grabber->release();
  display->release();
  client->release();
  server->release();
  // Every thread that logs has ended.
  m_appData->m_logLevel = zor::LogLevelEnum::INFO;

  std::lock_guard<std::mutex> guard(heard().m_mutex);
  const Heard& h = heard();
  ASSERT_GT(h.m_tracks, 10) << zor_test_support::linesWith(log, {"udio", "racker", "apture", "ERROR"})
                            << daemon.log();
  EXPECT_GE(h.m_last - h.m_first, std::chrono::seconds(10)) << "the acknowledgements keep the stream flowing";
  EXPECT_TRUE(h.m_layoutMatches) << h.m_firstLayout;
  // The pitch from the zero crossings of the left channel, past the first track's onset.
  const size_t skip = std::min<size_t>(h.m_left.size(), 48000 / 2);
  uint64_t crossings = 0;
  for (size_t i = skip + 1; i < h.m_left.size(); ++i) {
    if ((h.m_left[i - 1] < 0) != (h.m_left[i] < 0)) {
      ++crossings;
    }
  }
  const double seconds = static_cast<double>(h.m_left.size() - skip) / 48000.0;
  ASSERT_GT(seconds, 5.0);
  const double frequency = crossings / 2.0 / seconds;
  EXPECT_NEAR(frequency, 1000.0, 20.0);

  // Capture to callback: each change of level the viewer heard, from the last capture of the same
  // change before it (the changes are a second apart).
  std::vector<double> latencies;
  {
    std::lock_guard<std::mutex> marks(captureMarks().m_mutex);
    const auto& captured = captureMarks().m_levels.m_changes;
    for (const auto& change : h.m_levels.m_changes) {
      const std::pair<int, Clock::time_point>* source = nullptr;
      for (const auto& candidate : captured) {
        if (candidate.first == change.first && candidate.second <= change.second) {
          source = &candidate;
        }
      }
      if (source != nullptr) {
        latencies.push_back(std::chrono::duration<double, std::milli>(change.second - source->second).count());
      }
    }
  }
  ASSERT_FALSE(latencies.empty());
  std::sort(latencies.begin(), latencies.end());
  const double median = latencies[latencies.size() / 2];
  const double p95 = latencies[std::min(latencies.size() - 1, latencies.size() * 95 / 100)];
  printf("capture-to-callback latency over %zu level changes: median %.1f ms, 95th percentile %.1f ms\n", latencies.size(),
         median, p95);

}

}  // namespace zor_audio_tone_tls_test
