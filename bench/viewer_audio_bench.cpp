// The server's sound from its capture to the acknowledgement of its track, in 350 ms tracks: a
// 1 kHz tone played by paplay into the null sink of a PulseAudio server of the run's own, taken
// from the sink's monitor 350 ms at a time (the tracker's whole batch; the grabber's own chunks are
// a seventh of it), by the loopback server's audio grabber and settings, encoded to Ogg Vorbis by a
// server connection and sent over TLS on loopback to a viewer connection, which decodes each
// track and hands it to one of the two players below; each acknowledgement goes back the same
// way. The figure of a track is the time from the moment the capture handed its sound out until
// the server holds its acknowledgement: it holds the track's own 350 ms of playing.
// - Ours: the viewer's playback (apps/vyxviewer/audio) on the viewer's audio context and its
//   OpenAL device, acknowledging each track when the device reports its buffers played.
// - Direct: OpenAL Soft called by hand on the same context, each track one stereo buffer queued on
//   one source and acknowledged from the library's buffer-completed event.
// Both play on Debian's OpenAL Soft with its null back end, which plays in real time. The first
// tracks of each half, while the stream starts, are left out; the medians, their ratio and the
// target are printed after the run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "apps/vyxdemo/server/loopback_server.h"
#include "apps/vyxviewer/audio/audio_playback.h"
#include "apps/vyxviewer/process/viewer.h"
#include "bench_core.h"
#include "road_bench_support.h"
#include "lib_modules/zor_lib_oggvorbis/ogg_vorbis_module.h"
#include "lib_modules/zor_lib_openal/device/openal_audio_device.h"
#include "lib_modules/zor_lib_openal/entry_points/openal_entry_points.h"
#include "lib_modules/zor_lib_openal/openal_module.h"
#include "tls_pairs.h"
#include "zor_audio/audio_module.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/audio/audio_device_types.h"
#include "zor_common/audio/i_audio_context.h"
#include "zor_common/audio/i_audio_device.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_audio_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/pulse_audio_daemon.h"
#include "zor_common/wrappers/w_server_transport.h"
#include "zor_remote/connections/null_system_display.h"
#include "zor_remote/remote_module.h"
#include "zor_remote/server/audio_grabber.h"
#include "zor_system/capture/pulse_audio_capture.h"

namespace {

using road_bench::Clock;
using road_bench::millisecondsBetween;
using road_bench::percentile;

constexpr uint32_t TRACK_MICROSECONDS = 350000;
// What a half measures once its first acknowledgement is in, and how many tracks it leaves out.
constexpr auto RUN_TIME = std::chrono::seconds(15);
constexpr size_t WARM_UP_TRACKS = 3;
// Bounds of the waits: a road that has not come up by then is broken, not slow.
constexpr auto CONNECT_BOUND = std::chrono::seconds(20);
constexpr auto FIRST_ACK_BOUND = std::chrono::seconds(20);
// A track sent later than this after its capture waited behind the channel's limit.
constexpr double HELD_MS = 100.0;

// When the capture handed out each sound, and when each track left the server and its
// acknowledgement came back, by track ID; cleared for each half (a connection numbers its tracks
// from 1).
struct Marks {
  std::mutex m_mutex;
  std::vector<Clock::time_point> m_captures;
  std::map<uint64_t, Clock::time_point> m_sent;
  std::map<uint64_t, Clock::time_point> m_acknowledged;
  // Tracks sent whose length is not a whole track's.
  size_t m_otherLength = 0;

  void clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_captures.clear();
    m_sent.clear();
    m_acknowledged.clear();
    m_otherLength = 0;
  }
  size_t acknowledgements() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_acknowledged.size();
  }
};

Marks& marks() {
  static Marks s_marks;
  return s_marks;
}

// The PulseAudio capture, filed under its own name before the system module files it, asked for
// a whole track at each call. The sound server hands out what it recorded in fragments of the
// capture's buffering; the grabber's half second would hand out two tracks at once every other
// fragment, and the tracker, still holding the first, would drop the second. Fragments of a
// grabber's chunk let each track out when its last sound is in.
class TrackCapture : public zor::PulseAudioCapture {
 public:
  zor::bool_t initialize(uint32_t) override { return zor::PulseAudioCapture::initialize(zor::AUDIO_GRABBER_CHUNK); }
  zor::IAudioTrack* captureAudioTrack(uint32_t, zor::bool_t* p_error) override {
    zor::IAudioTrack* track = zor::PulseAudioCapture::captureAudioTrack(TRACK_MICROSECONDS, p_error);
    // The grabber sends no silence: only what it sends is marked.
    if (track != nullptr && !track->isMute()) {
      const Clock::time_point now = Clock::now();
      std::lock_guard<std::mutex> lock(marks().m_mutex);
      marks().m_captures.push_back(now);
    }
    return track;
  }
};

// The server connection's transport, marking each track update it sends and each acknowledgement
// it reads.
class TrackClock : public zor::WServerTransport {
 public:
  explicit TrackClock(zor::IServerTransport* p_inner) { m_interfaceObject = p_inner; }
  zor::bool_t sendMessageObject(uint32_t p_stream, zor::IObject* p_object, uint64_t p_payloadSize,
                                const void* p_payload, zor::bool_t p_flush) override {
    if (auto* track = dynamic_cast<zor::ITrackUpdateAudioRemoteMessage*>(p_object)) {
      const Clock::time_point now = Clock::now();
      std::lock_guard<std::mutex> lock(marks().m_mutex);
      marks().m_sent.emplace(track->getAudioTrackID(), now);
      const uint64_t rate = track->getSamplesPerSec();
      marks().m_otherLength += track->getNumOfSamples() != rate * TRACK_MICROSECONDS / 1000000 ? 1 : 0;
    }
    return zor::WServerTransport::sendMessageObject(p_stream, p_object, p_payloadSize, p_payload, p_flush);
  }
  zor::IObject* receiveMessageObject(zor::DataMessage*& p_message, zor::bool_t& p_error,
                                     const zor::AllowedClasses& p_allowed) override {
    zor::IObject* object = zor::WServerTransport::receiveMessageObject(p_message, p_error, p_allowed);
    if (auto* ack = dynamic_cast<zor::ITrackAckAudioRemoteMessage*>(object)) {
      const Clock::time_point now = Clock::now();
      std::lock_guard<std::mutex> lock(marks().m_mutex);
      marks().m_acknowledged.emplace(ack->getAudioTrackID(), now);
    }
    return object;
  }
};

void sendAck(zor::IClientToServerRemoteConnection* p_connection, uint32_t p_stream, uint64_t p_track) {
  auto* ack = zor_createObjectAs<zor::ITrackAckAudioRemoteMessage>(ZOR_TRACK_ACK_AUDIO_REMOTE_MESSAGE_CLASS_GUID);
  if (ack == nullptr) {
    std::abort();
  }
  ack->setAudioStreamID(p_stream);
  ack->setAudioTrackID(p_track);
  (void)p_connection->sendMessageAsync(ack, nullptr);
  ack->release();
}

// ---- The direct player ----

struct DirectPlayer {
  std::mutex m_mutex;
  ALuint m_source = 0;
  ALenum m_completedEvent = 0;
  // The viewer's device, which keeps the events of its own sources.
  zor::OpenALAudioDevice* m_device = nullptr;
  std::map<ALuint, std::pair<uint32_t, uint64_t>> m_queued;
  zor::IClientToServerRemoteConnection* m_connection = nullptr;
  size_t m_unplayable = 0;
};

DirectPlayer* g_direct = nullptr;

void AL_APIENTRY directEvent(ALenum p_type, ALuint p_object, ALuint p_param, ALsizei p_length, const ALchar* p_message,
                             void* p_user) {
  DirectPlayer* player = static_cast<DirectPlayer*>(p_user);
  if (p_object != player->m_source) {
    zor::OpenALAudioDevice::openALEventCallback(p_type, p_object, p_param, p_length, p_message, player->m_device);
    return;
  }
  if (p_type != player->m_completedEvent) {
    return;
  }
  const zor::OpenALEntryPoints& al = zor::g_openAL;
  std::vector<std::pair<uint32_t, uint64_t>> played;
  {
    std::lock_guard<std::mutex> lock(player->m_mutex);
    ALint processed = 0;
    al.alGetSourcei(player->m_source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
      ALuint buffer = 0;
      al.alSourceUnqueueBuffers(player->m_source, 1, &buffer);
      auto it = player->m_queued.find(buffer);
      if (it != player->m_queued.end()) {
        played.push_back(it->second);
        player->m_queued.erase(it);
      }
      al.alDeleteBuffers(1, &buffer);
    }
  }
  for (const auto& [stream, track] : played) {
    sendAck(player->m_connection, stream, track);
  }
}

// The viewer connection's audio callback of the direct half: what the viewer's does, by hand.
zor::bool_t directReceive(zor::IClientToServerRemoteConnection* p_connection, uint32_t, zor::AudioQualityTypeEnum,
                          uint32_t p_stream, uint64_t p_track, uint8_t, zor::bool_t p_play, zor::IAudioTrack* p_audio) {
  DirectPlayer* player = g_direct;
  if (p_audio == nullptr) {
    sendAck(p_connection, p_stream, p_track);
    return TRUE;
  }
  if (!p_play) {
    return TRUE;
  }
  if (player == nullptr || p_audio->getFormat() != zor::AudioFormatEnum::INT_16_LE ||
      p_audio->getNumOfChannels() != 2) {
    if (player != nullptr) {
      std::lock_guard<std::mutex> lock(player->m_mutex);
      ++player->m_unplayable;
    }
    sendAck(p_connection, p_stream, p_track);
    return FALSE;
  }
  const zor::OpenALEntryPoints& al = zor::g_openAL;
  std::lock_guard<std::mutex> lock(player->m_mutex);
  ALuint buffer = 0;
  al.alGenBuffers(1, &buffer);
  al.alBufferData(buffer, AL_FORMAT_STEREO16, p_audio->getData(), static_cast<ALsizei>(p_audio->getNumOfSamples() * 4),
                  static_cast<ALsizei>(p_audio->getSamplesPerSec()));
  player->m_queued[buffer] = {p_stream, p_track};
  al.alSourceQueueBuffers(player->m_source, 1, &buffer);
  ALint state = 0;
  al.alGetSourcei(player->m_source, AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING) {
    al.alSourcePlay(player->m_source);
  }
  return TRUE;
}

// ---- The scene ----

// Everything both halves share: made before this process runs a thread of its own (the sound
// server is forked), the framework's modules, the grabber, and a viewer with its audio context.
struct Scene {
  std::string m_directory;
  std::unique_ptr<zor_test_support::PulseAudioDaemon> m_pulse;
  std::string m_tone;
  zor::IAudioGrabber* m_grabber = nullptr;
  vyx::Viewer* m_viewer = nullptr;
  zor::OpenALAudioDevice* m_device = nullptr;
  std::string m_failed;

  bool prepare() {
    char folder[] = "/tmp/zor_viewer_audio_bench_XXXXXX";
    if (mkdtemp(folder) == nullptr) {
      m_failed = "no directory";
      return false;
    }
    m_directory = folder;
    m_pulse = std::make_unique<zor_test_support::PulseAudioDaemon>();
    if (!m_pulse->isRunning()) {
      m_failed = "PulseAudio did not start: " + m_pulse->log();
      return false;
    }
    m_tone = m_pulse->directory() + "/tone.wav";
    // The library's null back end at the tracks' rate, from a libraries directory of the run's own.
    FILE* config = fopen((m_directory + "/alsoft.conf").c_str(), "w");
    if (config == nullptr || !zor_test_support::writeToneFile(m_tone, 1000.0, 60.0) ||
        symlink(ZOR_SYSTEM_OPENAL, (m_directory + "/libopenal.so").c_str()) != 0) {
      m_failed = "the tone, the OpenAL configuration or its library link was not made";
      return false;
    }
    fputs("[general]\ndrivers=null\nfrequency=48000\n", config);
    fclose(config);
    setenv("ALSOFT_CONF", (m_directory + "/alsoft.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "null", 1);

    zor::ApplicationData* appData = installBenchApplicationData();
    installCore();
    zor_addObjectAllocator<TrackCapture>();
    zor_bench::installTls();
    appData->m_remoteInitializeFunction = &zor::remoteInitialize;
    appData->m_audioInitializeFunction = &zor::audioInitialize;
    appData->m_librariesDirectory = zor::String((m_directory + "/").c_str());
    if (!appData->remoteInitialize() || !appData->audioInitialize() || !zor::libOpenALInitialize(appData)) {
      m_failed = "the modules did not start";
      return false;
    }
    zor_setLogLevel(zor::LogLevelEnum::WARN);
    vyx::LoopbackServerOptions options;
    options.audio = &zor::libOggVorbisInitialize;
    if (vyx::startLoopbackAudio(options, appData, m_grabber) != vyx::kLoopbackServed) {
      m_failed = "the audio grabber did not start";
      return false;
    }

    m_viewer = new vyx::Viewer();
    vyx::Viewer::setCurrent(m_viewer);
    m_viewer->m_audioContext = zor_createObject<zor::IAudioContext>();
    auto* device = zor_createObjectAs<zor::IAudioDevice>(zor::String("OpenALAudioDevice"));
    m_device = dynamic_cast<zor::OpenALAudioDevice*>(device);
    if (m_viewer->m_audioContext == nullptr || m_device == nullptr) {
      m_failed = "no audio context or OpenAL device";
      return false;
    }
    m_viewer->m_audioContext->setDevice(device);
    device->release();
    if (!m_viewer->m_audioContext->initialize(nullptr, zor::AudioDeviceSettings(2))) {
      m_failed = "the audio context did not initialise";
      return false;
    }
    m_viewer->m_audioRenderingSlot = m_viewer->m_audioContext->createAudioRenderingSlot(1.0f, 1.0f);
    return true;
  }

  ~Scene() {
    if (m_viewer != nullptr) {
      m_viewer->releaseAll();
      vyx::Viewer::setCurrent(nullptr);
      delete m_viewer;
    }
    if (m_grabber != nullptr) {
      m_grabber->release();
    }
    m_pulse.reset();
    if (!m_directory.empty()) {
      (void)system(("rm -rf '" + m_directory + "'").c_str());
    }
  }
};

Scene* g_scene = nullptr;

struct HalfFigures {
  double m_medianMs = 0.0;
  double m_p95Ms = 0.0;
  size_t m_tracks = 0;
  size_t m_held = 0;
  // Over the whole half: the sounds captured and the tracks sent.
  size_t m_captured = 0;
  size_t m_sent = 0;
  size_t m_otherLength = 0;
  std::string m_skipped;
};
HalfFigures g_ours;
HalfFigures g_direct_figures;

// The capture-to-acknowledgement times of the half's tracks after the warm-up; p_held counts the
// tracks that left well after their capture.
std::vector<double> latencies(size_t& p_held) {
  Marks& m = marks();
  std::lock_guard<std::mutex> lock(m.m_mutex);
  std::vector<double> values;
  p_held = 0;
  size_t seen = 0;
  for (const auto& [track, acknowledged] : m.m_acknowledged) {
    const auto sent = m.m_sent.find(track);
    if (sent == m.m_sent.end() || ++seen <= WARM_UP_TRACKS) {
      continue;
    }
    // The track is the sound the capture handed out last before the track left.
    auto capture = std::upper_bound(m.m_captures.begin(), m.m_captures.end(), sent->second);
    if (capture == m.m_captures.begin()) {
      continue;
    }
    --capture;
    if (millisecondsBetween(*capture, sent->second) > HELD_MS) {
      ++p_held;
    }
    values.push_back(millisecondsBetween(*capture, acknowledged));
  }
  return values;
}

// One half: a server connection with the grabber and a viewer connection with p_receive over a
// TLS pair, the tone played for the run, the figures into p_figures.
void runHalf(benchmark::State& p_state, zor::ClientEventReceiveAudioTrack_FUNC p_receive, HalfFigures& p_figures) {
  if (g_scene == nullptr) {
    p_figures.m_skipped = "the scene did not start";
    p_state.SkipWithError(p_figures.m_skipped.c_str());
    return;
  }
  zor_bench::TransportPair pair;
  if (!pair.open()) {
    p_figures.m_skipped = "no TLS pair";
    p_state.SkipWithError(p_figures.m_skipped.c_str());
    return;
  }
  marks().clear();
  pair.m_server->addRef();
  zor::IServerTransport* clock = new TrackClock(pair.m_server);
  auto* display = new zor_server_connection_test::NullSystemDisplay();
  auto* server =
      zor_createObjectAs<zor::IServerToClientRemoteConnection>(zor::String("ServerToClientRemoteConnection"));
  auto* viewer =
      zor_createObjectAs<zor::IClientToServerRemoteConnection>(zor::String("ClientToServerRemoteConnection"));
  vyx::LoopbackServerOptions options;
  options.audio = &zor::libOggVorbisInitialize;
  zor::ServerRemoteSettings settings;
  settings.m_security.m_authenticationMethod = static_cast<uint32_t>(zor::AuthenticationMethodEnum::NONE);
  settings.m_audio = vyx::loopbackAudioSettings(options);
  server->setServerSettings(settings);
  viewer->getMutableClientSettings().m_audio.m_channelEnabled = 1;
  viewer->setEventReceiveAudioTrack(p_receive);
  viewer->setUsername(zor::String("bench"));
  if (g_direct != nullptr) {
    g_direct->m_connection = viewer;
  }
  viewer->addRef();
  g_scene->m_viewer->setConnection(viewer);

  std::unique_ptr<zor_test_support::PlayerProcess> player;
  const bool started = server->start(clock, FALSE, nullptr, FALSE, display, g_scene->m_grabber, nullptr) &&
                       viewer->connect(pair.m_client, FALSE, nullptr);
  const auto connected = [&] {
    const auto deadline = Clock::now() + CONNECT_BOUND;
    while (viewer->getAudioChannel() == nullptr && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return viewer->getAudioChannel() != nullptr;
  };
  if (!started || !connected()) {
    p_figures.m_skipped = "the connections did not open their audio channels";
  } else {
    player = std::make_unique<zor_test_support::PlayerProcess>(g_scene->m_tone);
    const auto deadline = Clock::now() + FIRST_ACK_BOUND;
    while (marks().acknowledgements() == 0 && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (marks().acknowledgements() == 0) {
      p_figures.m_skipped = "no track acknowledged within 20 s";
    }
  }
  if (p_figures.m_skipped.empty()) {
    for (auto _ : p_state) {
      std::this_thread::sleep_for(RUN_TIME);
      const std::vector<double> values = latencies(p_figures.m_held);
      p_figures.m_tracks = values.size();
      p_figures.m_medianMs = percentile(values, 0.5);
      p_figures.m_p95Ms = percentile(values, 0.95);
      {
        std::lock_guard<std::mutex> lock(marks().m_mutex);
        p_figures.m_captured = marks().m_captures.size();
        p_figures.m_sent = marks().m_sent.size();
        p_figures.m_otherLength = marks().m_otherLength;
      }
      p_state.SetIterationTime(p_figures.m_medianMs / 1000.0);
    }
    p_state.counters["median_ms"] = p_figures.m_medianMs;
    p_state.counters["p95_ms"] = p_figures.m_p95Ms;
    p_state.counters["tracks"] = static_cast<double>(p_figures.m_tracks);
    p_state.counters["held"] = static_cast<double>(p_figures.m_held);
  } else {
    p_state.SkipWithError(p_figures.m_skipped.c_str());
  }
  player.reset();
  if (started) {
    (void)viewer->disconnect();
  }
  (void)server->stop();
  g_scene->m_viewer->setConnection(nullptr);
  if (g_direct != nullptr) {
    std::lock_guard<std::mutex> lock(g_direct->m_mutex);
    g_direct->m_connection = nullptr;
  }
  viewer->release();
  server->release();
  display->release();
  clock->release();
}

void BM_ViewerPlayback(benchmark::State& p_state) { runHalf(p_state, &vyx::connectionEventReceiveAudioTrack, g_ours); }

// Runs after the viewer's half: it takes the context's events while it plays, handing the device
// those of its own sources, and gives them back after.
void BM_DirectOpenAL(benchmark::State& p_state) {
  if (g_scene == nullptr) {
    g_direct_figures.m_skipped = "the scene did not start";
    p_state.SkipWithError(g_direct_figures.m_skipped.c_str());
    return;
  }
  const zor::OpenALEntryPoints& al = zor::g_openAL;
  DirectPlayer player;
  player.m_device = g_scene->m_device;
  player.m_completedEvent = al.alGetEnumValue("AL_EVENT_TYPE_BUFFER_COMPLETED_SOFT");
  al.alGenSources(1, &player.m_source);
  g_direct = &player;
  al.alEventCallbackSOFT(&directEvent, &player);
  runHalf(p_state, &directReceive, g_direct_figures);
  al.alEventCallbackSOFT(&zor::OpenALAudioDevice::openALEventCallback, g_scene->m_device);
  {
    std::lock_guard<std::mutex> lock(player.m_mutex);
    al.alSourceStop(player.m_source);
    al.alSourcei(player.m_source, AL_BUFFER, 0);
    for (const auto& entry : player.m_queued) {
      al.alDeleteBuffers(1, &entry.first);
    }
    al.alDeleteSources(1, &player.m_source);
  }
  g_direct = nullptr;
  if (player.m_unplayable != 0) {
    p_state.counters["unplayable"] = static_cast<double>(player.m_unplayable);
  }
}

BENCHMARK(BM_ViewerPlayback)
    ->Name("CaptureToAck/350ms/Viewer")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectOpenAL)
    ->Name("CaptureToAck/350ms/DirectOpenAL")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void printHalf(const char* p_name, const HalfFigures& p_figures) {
  if (!p_figures.m_skipped.empty()) {
    printf("%s: not measured (%s)\n", p_name, p_figures.m_skipped.c_str());
    return;
  }
  printf(
      "%s: capture-to-acknowledgement median %.1f ms, p95 %.1f ms over %zu tracks (%zu held before sending; %zu "
      "sounds captured, %zu tracks sent, %zu of them not 350 ms long)\n",
      p_name, p_figures.m_medianMs, p_figures.m_p95Ms, p_figures.m_tracks, p_figures.m_held, p_figures.m_captured,
      p_figures.m_sent, p_figures.m_otherLength);
}

}  // namespace

int main(int p_argc, char** p_argv) {
  // The sound server is forked before any thread of this process runs.
  g_scene = new Scene();
  if (!g_scene->prepare()) {
    fprintf(stderr, "the scene did not start: %s\n", g_scene->m_failed.c_str());
    delete g_scene;
    g_scene = nullptr;
  }
  benchmark::Initialize(&p_argc, p_argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete g_scene;
  g_scene = nullptr;
  printHalf("viewer playback", g_ours);
  printHalf("OpenAL direct", g_direct_figures);
  if (g_ours.m_skipped.empty() && g_direct_figures.m_skipped.empty() && g_direct_figures.m_medianMs > 0.0) {
    printf("ratio viewer/direct median: %.2f (target: viewer median < %u ms, a track's 350 ms and 150 ms more)\n",
           g_ours.m_medianMs / g_direct_figures.m_medianMs, 500u);
  }
  return 0;
}
