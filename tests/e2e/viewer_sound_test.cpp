// The server machine's sound in the built viewer, nothing of it faked: a PulseAudio server of the
// test's own with a null sink, paplay playing a 1 kHz tone into it, the loopback server capturing
// it with its audio grabber, and the viewer playing what it receives through OpenAL Soft into a
// WAVE file, or into a channel of the server's sink that the capture leaves out, which parecord
// records beside the server's. The tone must come out at its pitch, a steady tone that breaks at
// most once (where a late track grows the viewer's playback margin), the viewer playing it no
// later after its tracks came than its margin says, each track the server sends must be
// acknowledged once, and a viewer started without sound must be sent no track at all. How long
// the whole road takes, from the server's sink to the viewer's, is the machine's as much as the
// software's: the tone test prints it for the benchmarks page.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <iostream>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "apps/vyxviewer/audio/playback_margin.h"
#include "e2e/viewer_road.h"
#include "lib_modules/zor_lib_oggvorbis/ogg_vorbis_module.h"
#include "zor_common/remote/i_audio_remote_messages.h"
#include "zor_common/support/pulse_audio_daemon.h"
#include "zor_common/wrappers/w_server_transport.h"

ZOR_TEST_SUPPRESS_PULSE_AUDIO_RACES()

namespace viewer_sound_test {

using namespace viewer_road;
using namespace std::chrono_literals;

// In the server child: each track update the server sends, one line "<stream>/<track> <asks>",
// where <asks> is 1 when it asks for an acknowledgement.
class SentTrackRecorder : public zor::WServerTransport {
 public:
  SentTrackRecorder(zor::IServerTransport* p_inner, std::string p_path) : m_path(std::move(p_path)) {
    m_interfaceObject = p_inner;
  }
  zor::bool_t sendMessageObject(uint32_t p_stream, zor::IObject* p_object, uint64_t p_payloadSize,
                                const void* p_payload, zor::bool_t p_flush) override {
    auto* track = dynamic_cast<zor::ITrackUpdateAudioRemoteMessage*>(p_object);
    if (track != nullptr) {
      std::lock_guard<std::mutex> lock(m_mutex);
      std::ofstream(m_path, std::ios::app) << track->getAudioStreamID() << "/" << track->getAudioTrackID() << " "
                                           << (track->isAckRequested() ? 1 : 0) << "\n";
    }
    return zor::WServerTransport::sendMessageObject(p_stream, p_object, p_payloadSize, p_payload, p_flush);
  }

 private:
  std::mutex m_mutex;
  std::string m_path;
};

// One channel of a WAVE file, from -1 to 1, as far as it is written: the writer is still running
// (or was killed), so the data chunk runs to the end of the file whatever its header says.
struct WaveSound {
  uint32_t rate = 0;
  std::vector<float> samples;
  std::string problem;
};

inline uint32_t littleEndian(const std::string& p_bytes, size_t p_at, size_t p_size) {
  uint32_t value = 0;
  for (size_t i = 0; i < p_size; ++i) {
    value |= static_cast<uint32_t>(static_cast<uint8_t>(p_bytes[p_at + i])) << (8 * i);
  }
  return value;
}

// Channel p_channel of the file at p_path, the first by default.
WaveSound readWave(const std::string& p_path, uint32_t p_channel = 0) {
  WaveSound sound;
  const std::string bytes = readWholeFile(p_path);
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    sound.problem = "not a WAVE file (" + std::to_string(bytes.size()) + " bytes)";
    return sound;
  }
  uint32_t channels = 0;
  uint32_t bits = 0;
  bool floating = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const uint32_t size = littleEndian(bytes, at + 4, 4);
    if (id == "fmt " && at + 8 + 16 <= bytes.size()) {
      uint32_t tag = littleEndian(bytes, at + 8, 2);
      channels = littleEndian(bytes, at + 10, 2);
      sound.rate = littleEndian(bytes, at + 12, 4);
      bits = littleEndian(bytes, at + 22, 2);
      // The extensible form names the sample type in the first two bytes of its sub-format.
      if (tag == 0xfffe && size >= 40 && at + 8 + 26 <= bytes.size()) {
        tag = littleEndian(bytes, at + 8 + 24, 2);
      }
      floating = tag == 3;
    } else if (id == "data") {
      const size_t frameBytes = static_cast<size_t>(channels) * bits / 8;
      if (channels <= p_channel || !((bits == 16 && !floating) || (bits == 32 && floating))) {
        sound.problem = "samples of " + std::to_string(bits) + " bits in " + std::to_string(channels) + " channels";
        return sound;
      }
      for (size_t frame = at + 8; frame + frameBytes <= bytes.size(); frame += frameBytes) {
        const size_t sample = frame + static_cast<size_t>(p_channel) * bits / 8;
        if (floating) {
          float value = 0;
          std::memcpy(&value, bytes.data() + sample, sizeof(value));
          sound.samples.push_back(value);
        } else {
          sound.samples.push_back(static_cast<int16_t>(littleEndian(bytes, sample, 2)) / 32768.0f);
        }
      }
      return sound;
    }
    at += 8 + size + (size & 1);
  }
  sound.problem = "no data chunk";
  return sound;
}

// What the sound holds of a tone: the seconds of its 10 ms blocks that are not silent, and the
// frequency of its zero crossings within each run of such blocks, from the run's first crossing to
// its last, so that the silence between two tracks moves nothing. A crossing counts once the
// signal has gone past a tenth of full scale on the other side: the codec's faint noise where a
// track begins or ends crosses zero often without being the tone.
struct ToneFigures {
  double audibleSeconds = 0;
  double frequency = 0;
};

ToneFigures measureTone(const WaveSound& p_sound) {
  ToneFigures figures;
  if (p_sound.rate == 0) {
    return figures;
  }
  const size_t block = p_sound.rate / 100;
  const size_t blocks = p_sound.samples.size() / block;
  uint64_t audible = 0;
  uint64_t halfPeriods = 0;
  uint64_t span = 0;
  for (size_t first = 0; first < blocks;) {
    auto isAudible = [&](size_t p_block) {
      double sum = 0;
      for (size_t i = p_block * block; i < (p_block + 1) * block; ++i) {
        sum += static_cast<double>(p_sound.samples[i]) * p_sound.samples[i];
      }
      return std::sqrt(sum / static_cast<double>(block)) >= 0.02;
    };
    if (!isAudible(first)) {
      ++first;
      continue;
    }
    size_t end = first + 1;
    while (end < blocks && isAudible(end)) {
      ++end;
    }
    audible += (end - first) * block;
    int side = 0;
    int64_t firstCrossing = -1;
    int64_t lastCrossing = -1;
    uint64_t crossings = 0;
    for (size_t i = first * block; i < end * block; ++i) {
      const int now = p_sound.samples[i] > 0.1f ? 1 : (p_sound.samples[i] < -0.1f ? -1 : 0);
      if (now != 0 && side != 0 && now != side) {
        firstCrossing = firstCrossing < 0 ? static_cast<int64_t>(i) : firstCrossing;
        lastCrossing = static_cast<int64_t>(i);
        ++crossings;
      }
      side = now != 0 ? now : side;
    }
    if (crossings > 1) {
      halfPeriods += crossings - 1;
      span += static_cast<uint64_t>(lastCrossing - firstCrossing);
    }
    first = end;
  }
  figures.audibleSeconds = static_cast<double>(audible) / p_sound.rate;
  figures.frequency = span != 0 ? static_cast<double>(halfPeriods) / 2.0 * p_sound.rate / span : 0.0;
  return figures;
}

class ViewerSound : public ViewerRoad {
 protected:
  void SetUp() override {
    ViewerRoad::SetUp();
    if (HasFatalFailure()) {
      return;
    }
    // The sound server comes first: the server child, forked next, captures from the one it names.
    m_pulse = std::make_unique<zor_test_support::PulseAudioDaemon>(m_sinkOptions);
    ASSERT_TRUE(m_pulse->isRunning()) << m_pulse->log();
    m_tone = m_pulse->directory() + "/tone.wav";
    ASSERT_TRUE(zor_test_support::writeToneFile(m_tone, 1000.0, 60.0));
    m_options.audio = &zor::libOggVorbisInitialize;
    wrapRecorder<SentTrackRecorder>(sentPath());
    m_wave = m_viewer.root() + "/viewer.wav";
    ASSERT_EQ(m_viewer.playIntoWaveFile(m_wave), "");
  }
  void TearDown() override {
    m_player.reset();
    // The server goes before its sound server, so that its capture never waits for one that left.
    ViewerRoad::TearDown();
    m_pulse.reset();
  }

  std::string sentPath() const { return m_directory + "/sent-tracks.txt"; }

  // The tracks sent so far, "<stream>/<track>" each, and whether each asked for its answer.
  std::map<std::string, bool> sentTracks() const {
    std::map<std::string, bool> tracks;
    for (const std::string& line : linesOf(readWholeFile(sentPath()))) {
      const size_t space = line.find(' ');
      tracks[line.substr(0, space)] = space != std::string::npos && line.substr(space + 1) == "1";
    }
    return tracks;
  }
  // The acknowledgements the server received, "<stream>/<track>" each, with how often each came;
  // a line that does not read as one counts under its own text.
  std::map<std::string, int> acknowledgedTracks() const {
    std::map<std::string, int> acks;
    for (const std::string& line : recordLines()) {
      if (line.rfind("@2 ", 0) != 0) {
        continue;
      }
      std::smatch match;
      static const std::regex fields(R"(^@2 @1=(\d+) @10=(\d+)$)");
      ++acks[std::regex_match(line, match, fields) ? std::string(match[1]) + "/" + std::string(match[2]) : line];
    }
    return acks;
  }

  void startTone() {
    m_player = std::make_unique<zor_test_support::PlayerProcess>(m_tone);
    ASSERT_TRUE(m_player->isRunning());
  }

  // The viewer connected: the server holds the viewer's first frame acknowledgement.
  void waitForViewer() {
    const std::vector<std::string> lines = waitForRecord(
        [](const std::vector<std::string>& p_lines) {
          return std::any_of(p_lines.begin(), p_lines.end(),
                             [](const std::string& p_line) { return p_line.rfind("@302 ", 0) == 0; });
        },
        30s);
    ASSERT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& p_line) { return p_line.rfind("@302 ", 0) == 0; }))
        << m_viewer.logText() << serverLog();
  }

  // The server's sink's own options, set before SetUp.
  std::string m_sinkOptions;
  std::unique_ptr<zor_test_support::PulseAudioDaemon> m_pulse;
  std::unique_ptr<zor_test_support::PlayerProcess> m_player;
  std::string m_tone;
  std::string m_wave;
};

TEST_F(ViewerSound, AToneInTheServersSinkPlaysInTheViewerAndEachTrackIsAcknowledgedOnce) {
  startServer();
  ASSERT_NE(startViewerConnected(), 0u);
  waitForViewer();
  startTone();

  ToneFigures heard;
  WaveSound sound;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (heard.audibleSeconds < 2.0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(200ms);
    sound = readWave(m_wave);
    heard = measureTone(sound);
  }
  m_player->stop();
  ASSERT_EQ(sound.problem, "");
  ASSERT_GE(heard.audibleSeconds, 2.0) << "of " << sound.samples.size() << " frames\n"
                                       << m_viewer.logText() << serverLog();
  EXPECT_EQ(sound.rate, 48000u);
  EXPECT_NEAR(heard.frequency, 1000.0, 20.0);

  // Once the tone is over the tracks on their way are played and answered too.
  std::map<std::string, bool> sent;
  std::map<std::string, int> acks;
  ASSERT_TRUE(waitUntil(
      [&] {
        sent = sentTracks();
        acks = acknowledgedTracks();
        return !sent.empty() && acks.size() >= sent.size();
      },
      15s, 100ms))
      << sent.size() << " tracks sent, " << acks.size() << " acknowledged\n"
      << serverLog();
  std::this_thread::sleep_for(500ms);
  sent = sentTracks();
  acks = acknowledgedTracks();
  std::map<std::string, int> expected;
  for (const auto& [track, asks] : sent) {
    EXPECT_TRUE(asks) << track << " was sent without asking for its acknowledgement";
    expected[track] = 1;
  }
  EXPECT_EQ(acks, expected);
}

// The samples from the first to the last one of a tone, as [first, last).
std::pair<size_t, size_t> toneSpan(const WaveSound& p_sound) {
  size_t first = 0;
  while (first < p_sound.samples.size() && std::fabs(p_sound.samples[first]) < 0.1f) {
    ++first;
  }
  size_t last = p_sound.samples.size();
  while (last > first && std::fabs(p_sound.samples[last - 1]) < 0.1f) {
    --last;
  }
  return {first, last};
}

// The runs of near-silent samples longer than p_longerThan within a tone, as their first sample
// from the tone's start and their length: a tone crosses zero in a few microseconds, so a run of
// a millisecond is sound missing.
std::vector<std::pair<size_t, size_t>> gapsWithinTone(const WaveSound& p_sound, size_t p_longerThan) {
  const auto [first, last] = toneSpan(p_sound);
  std::vector<std::pair<size_t, size_t>> gaps;
  size_t run = 0;
  for (size_t i = first; i <= last; ++i) {
    if (i < last && std::fabs(p_sound.samples[i]) < 0.02f) {
      ++run;
      continue;
    }
    if (run > p_longerThan) {
      gaps.emplace_back(i - run - first, run);
    }
    run = 0;
  }
  return gaps;
}

// The gaps as "<start s>+<ms>".
std::string gapText(const WaveSound& p_sound, const std::vector<std::pair<size_t, size_t>>& p_gaps) {
  std::string text;
  for (const auto& [at, length] : p_gaps) {
    text += std::to_string(static_cast<double>(at) / p_sound.rate) + "+" +
            std::to_string(1000.0 * static_cast<double>(length) / p_sound.rate) + "ms ";
  }
  return text;
}

// The share of a core that a thread of the test gets while the probe lives, from spells of work
// between rests: about 1 on a quiet machine, much less beside busy processes on the same cores,
// whose lateness the road to the viewer (the server's capture, its encoding, the viewer's
// decoding) pays as well as the viewer's playback.
class CoreShareProbe {
 public:
  CoreShareProbe() : m_thread([this] { run(); }) {}
  ~CoreShareProbe() {
    m_stop = true;
    m_thread.join();
  }
  CoreShareProbe(const CoreShareProbe&) = delete;
  CoreShareProbe& operator=(const CoreShareProbe&) = delete;

  double share() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_wall > 0 ? m_cpu / m_wall : 1.0;
  }

 private:
  static double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
  }
  void run() {
    while (!m_stop) {
      const auto from = std::chrono::steady_clock::now();
      const double cpuFrom = threadSeconds();
      while (std::chrono::steady_clock::now() - from < 10ms) {
      }
      const double cpu = threadSeconds() - cpuFrom;
      const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
      {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cpu += cpu;
        m_wall += wall;
      }
      std::this_thread::sleep_for(90ms);
    }
  }

  std::atomic<bool> m_stop{false};
  std::mutex m_mutex;
  double m_cpu = 0;
  double m_wall = 0;
  std::thread m_thread;
};

// Each start of a sound the viewer's log names: how long after its first track came the track
// began playing, and the playback margin it was queued behind, in seconds.
std::vector<std::pair<double, double>> viewerSoundStarts(const std::string& p_log) {
  static const std::regex line(
      R"(Audio playback began a sound (\d+) ms after its first track came, behind a margin of (\d+) ms)");
  std::vector<std::pair<double, double>> starts;
  for (auto it = std::sregex_iterator(p_log.begin(), p_log.end(), line); it != std::sregex_iterator(); ++it) {
    starts.emplace_back(std::stod((*it)[1]) / 1000.0, std::stod((*it)[2]) / 1000.0);
  }
  return starts;
}

// The highest playback margin the viewer's log names, in seconds; the one it starts with when it
// names none.
double highestPlaybackMargin(const std::string& p_log) {
  static const std::regex line(R"(Audio playback margin now (\d+) ms)");
  double highest = vyx::AUDIO_PLAYBACK_MARGIN_MIN_MS / 1000.0;
  for (auto it = std::sregex_iterator(p_log.begin(), p_log.end(), line); it != std::sregex_iterator(); ++it) {
    highest = std::max(highest, std::stod((*it)[1]) / 1000.0);
  }
  return highest;
}

// The server's sink "s" has a third channel beside its two, which the server's stereo capture
// leaves out, and the viewer plays into "v", a sink that puts its sound into that channel alone.
// parecord records the three channels of the sink's monitor into m_wave: what the server hears and
// what the viewer plays lie in one recording, sample beside sample, and it goes on in real time
// whatever the viewer does, so a moment its stream ran dry is silence in it, and the time from the
// one to the other is a count of samples however loaded the machine is.
class ViewerSoundInPulseAudio : public ViewerSound {
 protected:
  static constexpr uint32_t SERVER_CHANNEL = 0;
  static constexpr uint32_t VIEWER_CHANNEL = 2;

  void SetUp() override {
    m_sinkOptions = "channels=3 channel_map=front-left,front-right,aux0";
    ViewerSound::SetUp();
    if (HasFatalFailure()) {
      return;
    }
    int status = -1;
    const std::string loaded = runCommand(
        "timeout 10 pactl load-module module-remap-sink sink_name=v master=s channels=1 channel_map=mono "
        "master_channel_map=aux0 remix=no 2>&1",
        &status);
    ASSERT_EQ(status, 0) << loaded << m_pulse->log();
    // The viewer runs as an ordinary user, and a sound server started by root keeps its directory,
    // where its socket lies, to root alone.
    ASSERT_EQ(chmod(m_pulse->directory().c_str(), 0755), 0);
    ASSERT_EQ(m_viewer.playIntoPulseAudioSink("v"), "");
    m_wave = m_pulse->directory() + "/sink.wav";
    m_recorder =
        std::make_unique<zor_test_support::RecorderProcess>("s", m_wave, 3, "front-left,front-right,aux0");
    ASSERT_TRUE(m_recorder->isRunning());
  }
  void TearDown() override {
    m_recorder.reset();
    ViewerSound::TearDown();
  }

  // What came of a tone played into the server's sink.
  struct ToneRun {
    ToneFigures heard;
    // The highest sample of the viewer's sound and of the server's sink.
    float peak = 0;
    float servedPeak = 0;
    std::vector<std::pair<size_t, size_t>> gaps;
    std::string gapText;
    double gapSeconds = 0;
    // How long after the server's sink the tone's start and its end came out of the viewer.
    double start = 0;
    double end = 0;
    double margin = 0;
    // The viewer's own part: each start of a sound, as viewerSoundStarts reads it.
    std::vector<std::pair<double, double>> viewerStarts;
    double coreShare = 1;
    std::string log;
    std::string figures;
  };

  // Connects a viewer, plays a 700 Hz tone of p_seconds into the server's sink and reads what the
  // viewer played once the tone has been heard for most of its length and half a second of quiet
  // followed.
  ToneRun playTone(double p_seconds) {
    ToneRun run;
    const std::string tone = m_pulse->directory() + "/tone700.wav";
    EXPECT_TRUE(zor_test_support::writeToneFile(tone, 700.0, p_seconds));
    startServer();
    EXPECT_NE(startViewerConnected(), 0u);
    waitForViewer();
    std::optional<CoreShareProbe> probe(std::in_place);
    m_player = std::make_unique<zor_test_support::PlayerProcess>(tone);
    EXPECT_TRUE(m_player->isRunning());
    WaveSound sound;
    const auto over = [&] {
      sound = readWave(m_wave, VIEWER_CHANNEL);
      run.heard = measureTone(sound);
      size_t quiet = 0;
      while (quiet < sound.samples.size() && std::fabs(sound.samples[sound.samples.size() - 1 - quiet]) < 0.02f) {
        ++quiet;
      }
      return run.heard.audibleSeconds >= p_seconds * 0.75 && quiet >= sound.rate / 2;
    };
    const bool heard = waitUntil(over, std::chrono::seconds(static_cast<int>(p_seconds) + 60), 200ms);
    run.coreShare = probe->share();
    probe.reset();
    run.log = m_viewer.logText();
    if (!heard || !sound.problem.empty() || sound.rate != 48000u) {
      ADD_FAILURE() << run.heard.audibleSeconds << " s heard at " << sound.rate << " Hz " << sound.problem << "\n"
                    << run.log << serverLog();
      return run;
    }
    for (float sample : sound.samples) {
      run.peak = std::max(run.peak, std::fabs(sample));
    }
    // Longer than a millisecond at the recording's rate.
    run.gaps = gapsWithinTone(sound, sound.rate / 1000);
    run.gapText = gapText(sound, run.gaps);
    for (const auto& gap : run.gaps) {
      run.gapSeconds += static_cast<double>(gap.second) / sound.rate;
    }
    run.margin = highestPlaybackMargin(run.log);
    run.viewerStarts = viewerSoundStarts(run.log);
    const WaveSound served = readWave(m_wave, SERVER_CHANNEL);
    for (float sample : served.samples) {
      run.servedPeak = std::max(run.servedPeak, std::fabs(sample));
    }
    const auto [servedFirst, servedLast] = toneSpan(served);
    const auto [playedFirst, playedLast] = toneSpan(sound);
    if (!served.problem.empty() || servedFirst >= servedLast) {
      ADD_FAILURE() << "no tone in the server's sink " << served.problem;
      return run;
    }
    run.start = (static_cast<double>(playedFirst) - static_cast<double>(servedFirst)) / sound.rate;
    run.end = (static_cast<double>(playedLast) - static_cast<double>(servedLast)) / sound.rate;
    std::string viewerStarts;
    for (const auto& [wait, margin] : run.viewerStarts) {
      viewerStarts += " " + std::to_string(wait) + " s (margin " + std::to_string(margin) + " s)";
    }
    run.figures = "the tone's start came " + std::to_string(run.start) + " s and its end " +
                  std::to_string(run.end) + " s after the server's sink had them, the margin grew to " +
                  std::to_string(run.margin) + " s and the tone broke " + std::to_string(run.gaps.size()) +
                  " times for " + std::to_string(run.gapSeconds) + " s, the viewer began its sound after its track" +
                  " came by" + viewerStarts + ", on a machine that gave a thread of the test " +
                  std::to_string(run.coreShare) + " of a core, its peak " + std::to_string(run.peak) +
                  " where the server's sink had " + std::to_string(run.servedPeak);
    return run;
  }

  std::unique_ptr<zor_test_support::RecorderProcess> m_recorder;
};

// How much later than its margin the viewer may report the tone begun: the mixer's period and the
// wake-up of the thread the stream reports on, less than a margin, so that silence queued twice
// ahead of a track shows.
constexpr double VIEWER_START_LATE_S = 0.03;

// A steady tone of four seconds comes out of the viewer whole: at its pitch and level, with no
// moment of silence in it, although the tracks that carry it come a little early or late, and the
// viewer begins playing it its playback margin after its first track came. On a busy machine the
// tracks can come later than the margin allows: the tone then breaks once, where the margin grows
// by what the track needed, and no more, and the sound starts again behind the grown margin. The
// time from the server's sink to the viewer's is the road's, through processes beyond the test's
// hold (the sound server, the scheduler of a busy machine): it is printed, not judged.
TEST_F(ViewerSoundInPulseAudio, AFourSecondToneArrivesWholeSoonAfterTheServersSink) {
  const ToneRun run = playTone(4.0);
  if (HasFailure()) {
    return;
  }
  std::cout << "figures: " << run.figures << std::endl;
  EXPECT_NEAR(run.heard.frequency, 700.0, 15.0);
  EXPECT_NEAR(run.peak, 0.5, 0.15) << run.figures << "\n" << run.log;
  EXPECT_GE(run.heard.audibleSeconds, 3.5);
  EXPECT_LE(run.heard.audibleSeconds, 4.2);
  EXPECT_LE(run.gaps.size(), 1u) << "gaps at seconds from the tone's start: " << run.gapText << "\n" << run.log;
  if (!run.gaps.empty()) {
    EXPECT_NE(run.log.find("Audio playback ran dry"), std::string::npos)
        << "a gap the viewer's stream did not see: " << run.gapText << "\n"
        << run.log;
  }
  EXPECT_GT(run.start, 0.0) << run.figures;
  EXPECT_LE(run.margin, vyx::AUDIO_PLAYBACK_MARGIN_MAX_MS / 1000.0) << run.figures;
  // The tone's start. The track behind the margin's silence begins when the stream hands that
  // silence back, which its mixer does a period (5 ms) at a time, up to its output buffer ahead of
  // what is heard, and the viewer hears of on a thread of its own: around the margin, never a
  // margin more.
  ASSERT_FALSE(run.viewerStarts.empty()) << run.log;
  EXPECT_LE(run.viewerStarts.front().first, run.viewerStarts.front().second + VIEWER_START_LATE_S)
      << run.figures << "\n" << run.log;
}

// Not part of the test run: the figures of a minute of tone, for the benchmarks page (run it with
// --gtest_also_run_disabled_tests, quiet and beside busy processes).
TEST_F(ViewerSoundInPulseAudio, DISABLED_AMinuteOfToneFigures) {
  const ToneRun run = playTone(60.0);
  std::cout << "figures: " << run.figures << "; gaps " << run.gapText << std::endl;
}

TEST_F(ViewerSound, AViewerStartedWithoutSoundIsSentNoTrack) {
  startServer();
  ASSERT_NE(startViewerConnected({"--audio-disable"}), 0u);
  waitForViewer();
  // The server's capture is reading the sink while the tone plays into it.
  ASSERT_TRUE(waitUntil([] { return !runCommand("timeout 5 pactl list short source-outputs 2>/dev/null").empty(); },
                        10s, 100ms))
      << "the server does not capture\n"
      << serverLog();
  startTone();
  std::this_thread::sleep_for(4s);
  EXPECT_TRUE(sentTracks().empty()) << readWholeFile(sentPath()) << m_viewer.logText();
  EXPECT_TRUE(acknowledgedTracks().empty());
  const ToneFigures heard = measureTone(readWave(m_wave));
  EXPECT_EQ(heard.audibleSeconds, 0.0);
}

}  // namespace viewer_sound_test
