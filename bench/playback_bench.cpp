// The viewer's playback road per received track against OpenAL called directly: a 350 ms 48 kHz
// stereo 16-bit track made a sound (its channels taken out), a device sound (two mono OpenAL
// buffers filled) and pushed into the audio context's stream (queued on the stream's two
// sources), against the same track deinterleaved by hand into two mono buffers generated, filled
// with alBufferData and queued on two sources. Both run on Debian's OpenAL Soft with its null
// back end and nothing playing; the queues are emptied outside the timing whenever they hold the
// run's argument of tracks. A viewer holds a few: the server sends a track only while fewer than
// its limit of track updates are unacknowledged, so 8 stands for a live stream; 64 (22 s of
// sound) shows what a deep queue's memory costs, which the viewer's road holds twice (the sound's
// channels and the device's buffers) where the direct half refills two warm buffers.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "lib_modules/zor_lib_openal/entry_points/openal_entry_points.h"
#include "lib_modules/zor_lib_openal/openal_module.h"
#include "zor_audio/sound/sound.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/audio/audio_device_types.h"
#include "zor_common/audio/i_audio_context.h"
#include "zor_common/audio/i_audio_device.h"
#include "zor_common/audio/i_device_sound.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_sample/track/audio_track.h"

namespace {

const uint32_t RATE = 48000;
const uint32_t FRAMES = RATE * 350 / 1000;

void noCallback(zor::IAudioContext*, uint32_t, uint32_t, zor::IDeviceSound*, void*) {}

struct Bench {
  zor::IAudioContext* m_context = nullptr;
  uint32_t m_slot = 0;
  uint32_t m_stream = 0;
  zor::AudioTrack* m_track = nullptr;
};

Bench& bench() {
  static Bench* s_bench = [] {
    // The library's null back end, from a libraries directory of the run's own.
    char directory[] = "/tmp/zor_playback_bench_XXXXXX";
    if (mkdtemp(directory) == nullptr) {
      std::abort();
    }
    const std::string base(directory);
    FILE* config = fopen((base + "/alsoft.conf").c_str(), "w");
    fputs("[general]\ndrivers=null\nfrequency=48000\n", config);
    fclose(config);
    setenv("ALSOFT_CONF", (base + "/alsoft.conf").c_str(), 1);
    if (symlink(ZOR_SYSTEM_OPENAL, (base + "/libopenal.so").c_str()) != 0) {
      std::abort();
    }
    zor::ApplicationData* appData = installBenchApplicationData();
    appData->m_librariesDirectory = zor::String((base + "/").c_str());
    if (!zor::libOpenALInitialize(appData)) {
      std::abort();
    }
    // Emptying a queue releases all its tracks at once. With the C library's first threshold
    // (128 KiB) whether it then hands those pages back to the system, to fault them in again
    // inside the timing, depends on where the last small block lies: a lottery that moved one
    // half from 8 to 90 us between runs. A viewer's heap leaves it after its first decoded frame
    // (the library raises the threshold past the largest block it has mapped and freed); both
    // halves run with it raised.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    Bench* b = new Bench();
    b->m_context = zor_createObject<zor::IAudioContext>();
    zor::IAudioDevice* device = zor_createObjectAs<zor::IAudioDevice>(zor::String("OpenALAudioDevice"));
    b->m_context->setDevice(device);
    device->release();
    if (!b->m_context->initialize(nullptr, zor::AudioDeviceSettings(2))) {
      std::abort();
    }
    // The library is loaded and has read its configuration: the directory has served.
    unlink((base + "/libopenal.so").c_str());
    unlink((base + "/alsoft.conf").c_str());
    rmdir(base.c_str());
    b->m_slot = b->m_context->createAudioRenderingSlot(1.0f, 1.0f);
    b->m_track = new zor::AudioTrack();
    b->m_track->init(FRAMES, RATE, zor::AudioFormatEnum::INT_16_LE, zor::AudioModelEnum::STEREO,
                     zor::AudioOrderEnum::STEREO_L_R);
    int16_t* samples = reinterpret_cast<int16_t*>(b->m_track->getData());
    for (uint32_t i = 0; i < FRAMES; ++i) {
      samples[2 * i] = static_cast<int16_t>(std::lround(12000 * std::sin(2 * M_PI * 440.0 * i / RATE)));
      samples[2 * i + 1] = static_cast<int16_t>(std::lround(9000 * std::sin(2 * M_PI * 660.0 * i / RATE)));
    }
    return b;
  }();
  return *s_bench;
}

uint32_t newStream(Bench& p_bench) {
  // Not playing: what is queued stays queued until the stream goes.
  return p_bench.m_context->createSoundPlaybackStreamForDeviceSpeakers(
      p_bench.m_slot, 1.0f, 1.0f, FALSE, zor::Vector3<float>(), zor::AudioModelEnum::STEREO,
      zor::AudioChannelTypeEnum::NONE, zor::AudioChannelTypeEnum::NONE, nullptr, &noCallback);
}

void oursPush(benchmark::State& p_state) {
  Bench& b = bench();
  const int64_t queued = p_state.range(0);
  uint32_t stream = newStream(b);
  int64_t pushed = 0;
  for (auto _ : p_state) {
    zor::Sound* sound = new zor::Sound();
    if (!sound->importFromAudioTrack(b.m_track)) {
      p_state.SkipWithError("import failed");
      break;
    }
    zor::IDeviceSound* deviceSound = b.m_context->createDeviceSoundFromSystemResource(sound);
    if (deviceSound == nullptr || !b.m_context->pushBackSoundInPlaybackStream(stream, deviceSound, nullptr)) {
      p_state.SkipWithError("push failed");
      break;
    }
    deviceSound->release();
    sound->release();
    if (++pushed == queued) {
      p_state.PauseTiming();
      b.m_context->deleteSoundPlayback(stream);
      stream = newStream(b);
      pushed = 0;
      p_state.ResumeTiming();
    }
  }
  b.m_context->deleteSoundPlayback(stream);
}

void directPush(benchmark::State& p_state) {
  Bench& b = bench();
  const zor::OpenALEntryPoints& al = zor::g_openAL;
  const size_t depth = static_cast<size_t>(p_state.range(0));
  ALuint sources[2];
  al.alGenSources(2, sources);
  std::vector<ALuint> queued;
  for (auto _ : p_state) {
    const int16_t* samples = reinterpret_cast<const int16_t*>(b.m_track->getData());
    std::vector<int16_t> left(FRAMES);
    std::vector<int16_t> right(FRAMES);
    for (uint32_t i = 0; i < FRAMES; ++i) {
      left[i] = samples[2 * i];
      right[i] = samples[2 * i + 1];
    }
    ALuint buffers[2];
    al.alGenBuffers(2, buffers);
    al.alBufferData(buffers[0], AL_FORMAT_MONO16, left.data(), FRAMES * 2, RATE);
    al.alBufferData(buffers[1], AL_FORMAT_MONO16, right.data(), FRAMES * 2, RATE);
    al.alSourceQueueBuffers(sources[0], 1, &buffers[0]);
    al.alSourceQueueBuffers(sources[1], 1, &buffers[1]);
    queued.push_back(buffers[0]);
    queued.push_back(buffers[1]);
    if (queued.size() == 2 * depth) {
      p_state.PauseTiming();
      al.alSourcei(sources[0], AL_BUFFER, 0);
      al.alSourcei(sources[1], AL_BUFFER, 0);
      al.alDeleteBuffers(static_cast<ALsizei>(queued.size()), queued.data());
      queued.clear();
      p_state.ResumeTiming();
    }
  }
  al.alSourcei(sources[0], AL_BUFFER, 0);
  al.alSourcei(sources[1], AL_BUFFER, 0);
  if (!queued.empty()) {
    al.alDeleteBuffers(static_cast<ALsizei>(queued.size()), queued.data());
  }
  al.alDeleteSources(2, sources);
}

void configure(benchmark::internal::Benchmark* p_bench) {
  p_bench->ArgName("queued")->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);
}

const zor_bench::BenchPair PLAYBACK_PUSH("PlaybackPush/350ms", oursPush, directPush, configure);

}  // namespace
