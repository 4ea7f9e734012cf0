/*
 * Records the machine's sound through PulseAudio's simple API, as stereo 32-bit float. initialize
 * looks for an output's monitor source on a private main loop, adopts its rate and opens the
 * record stream, which then stays open until deinitialize or release_This. start and stop change
 * just a flag that captureAudioTrack checks before it reads from the stream into a new track. The
 * calls therefore go initialize, start, captureAudioTrack, and one made too early is refused with
 * a warning.
 */
#include "zor_system/capture/pulse_audio_capture.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/sample.h>
#include <pulse/simple.h>

#include <cstring>
#include <mutex>

#include "zor_common/audio/i_audio_track.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/os/time.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/runtime/object_factory.h"

namespace zor {

namespace {

// One search at a time in the process: the server's list is walked on a private main loop.
std::mutex& searchMutex() {
  // The mutex is never deleted, so a search still running while the process shuts down does not
  // meet a destroyed one.
  static std::mutex* const s_mutex = new std::mutex();
  return *s_mutex;
}

// What the search loop and its callbacks share. The callbacks run inside pa_mainloop_dispatch on
// the searching thread, so the fields need no lock. m_done means the search is over, found or not;
// an empty name and a rate of 0 mean that nothing was found.
struct MonitorSearch {
  bool m_done = false;
  String m_name;
  uint32_t m_samplesPerSec = 0;
};

// PulseAudio calls this once per source and then once more with a nonzero p_endOfList, negative on
// an error. Either sign ends the search. The first monitor wins, as later sources are ignored once
// m_done is set.
void onSourceInfo(pa_context*, const pa_source_info* p_info, int p_endOfList, void* p_userData) {
  MonitorSearch* search = static_cast<MonitorSearch*>(p_userData);
  if (p_endOfList != 0 || p_info == nullptr) {
    search->m_done = true;
    return;
  }
  if (search->m_done || p_info->name == nullptr) {
    return;
  }
  // An output device's monitor ends in ".monitor"; a source named "monitor" alone is no monitor.
  const char* dot = strrchr(p_info->name, '.');
  // The text after the last dot decides: "card.stereo.monitor" matches, "card.monitor.stereo" does
  // not.
  if (dot != nullptr && strcmp(dot + 1, "monitor") == 0) {
    search->m_name = p_info->name;
    search->m_samplesPerSec = p_info->sample_spec.rate;
    search->m_done = true;
  }
}

// The source list can be requested only once the context is ready. A failed or terminated context
// ends the search at once instead of letting it run into its timeout.
void onContextState(pa_context* p_context, void* p_userData) {
  MonitorSearch* search = static_cast<MonitorSearch*>(p_userData);
  switch (pa_context_get_state(p_context)) {
    case PA_CONTEXT_READY: {
      pa_operation* operation = pa_context_get_source_info_list(p_context, &onSourceInfo, search);
      if (operation == nullptr) {
        search->m_done = true;
      } else {
        // This gives up the reference only; the request goes on and onSourceInfo is still called.
        pa_operation_unref(operation);
      }
      break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
      search->m_done = true;
      break;
    default:
      break;
  }
}

}  // namespace

// Both results are written on every path, as an empty name and 0 when no monitor was found. The
// call blocks until an answer, a failure or the timeout.
void zor_findPulseAudioMonitorSource(String& p_name, uint32_t& p_samplesPerSec) {
  std::lock_guard<std::mutex> guard(searchMutex());
  MonitorSearch search;
  pa_mainloop* mainloop = pa_mainloop_new();
  pa_context* context = mainloop != nullptr ? pa_context_new(pa_mainloop_get_api(mainloop), "MonitorSourceFinder")
                                            : nullptr;
  if (context == nullptr) {
    ZOR_LOG_WARN("Unable to create PulseAudio context");
  } else {
    // The callback comes first: a state change during the connect must not be missed.
    pa_context_set_state_callback(context, &onContextState, &search);
    // Finding a source never starts a sound server.
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
      ZOR_LOG_WARN("Unable to connect PulseAudio context with error:%s", pa_strerror(pa_context_errno(context)));
    } else {
      // The timeout is in microseconds and the clock counts in nanoseconds, hence the factor of
      // 1000. Dividing by 1000 below turns the rest back into microseconds, the unit
      // pa_mainloop_prepare takes, so one wait lasts at most 10 ms.
      const int64_t deadline = zor_getCurrentTime() + PULSE_AUDIO_SEARCH_TIMEOUT * 1000;
      while (!search.m_done) {
        const int64_t left = (deadline - zor_getCurrentTime()) / 1000;
        if (left <= 0) {
          ZOR_LOG_WARN("Unable to find monitor source. PulseAudio did not answer within %lld ms",
                       (long long)(PULSE_AUDIO_SEARCH_TIMEOUT / 1000));
          break;
        }
        // Each wait is bounded by what is left of the search's time.
        if (pa_mainloop_prepare(mainloop, static_cast<int>(left < 10000 ? left : 10000)) < 0 ||
            pa_mainloop_poll(mainloop) < 0 || pa_mainloop_dispatch(mainloop) < 0) {
          break;
        }
      }
      // Disconnecting can call onContextState once more, so search has to be alive until then.
      pa_context_disconnect(context);
    }
    pa_context_unref(context);
  }
  if (mainloop != nullptr) {
    // The loop is freed last because the context was built on its API.
    pa_mainloop_free(mainloop);
  }
  p_name = search.m_name;
  p_samplesPerSec = search.m_samplesPerSec;
}

// Meant for a level without a stream, as m_simple is overwritten and not freed.
void PulseAudioCaptureLevel::init_This() {
  m_simple = nullptr;
  m_samplesPerSec = 44100;
  m_initialized = FALSE;
  m_started = FALSE;
  m_format = AudioFormatEnum::NONE;
  m_model = AudioModelEnum::NONE;
  m_order = AudioOrderEnum::NONE;
}

// m_simple is cleared after the free, so a second call frees nothing. The format fields stay as
// they are; deinitialize resets them itself.
void PulseAudioCaptureLevel::release_This() {
  if (m_simple != nullptr) {
    pa_simple_free(m_simple);
    m_simple = nullptr;
  }
  m_initialized = FALSE;
  m_started = FALSE;
}

bool_t PulseAudioCapture::initialize(uint32_t p_bufferingTime) {
  PulseAudioCaptureLevel& level = getLevel();
  if (level.m_initialized) {
    ZOR_LOG_WARN("Cannot initialize. Pulse audio capture is already initialized");
    return FALSE;
  }
  pa_sample_spec sampleFormat;
  sampleFormat.format = PA_SAMPLE_FLOAT32LE;
  sampleFormat.rate = 44100;
  sampleFormat.channels = 2;
  // These are set before the stream is opened, so the failure path below has to put them back to
  // NONE.
  level.m_format = AudioFormatEnum::FLOAT_32_LE;
  level.m_model = AudioModelEnum::STEREO;
  level.m_order = AudioOrderEnum::STEREO_L_R;
  String source;
  uint32_t sourceRate = 0;
  zor_findPulseAudioMonitorSource(source, sourceRate);
  // Recording at the monitor's own rate spares the server a resampling; otherwise 44100 stays.
  if (source.getLength() != 0 && sourceRate != 0) {
    sampleFormat.rate = sourceRate;
  }
  level.m_samplesPerSec = sampleFormat.rate;
  pa_buffer_attr attributes;
  // The value -1 leaves a field to the server's default.
  attributes.maxlength = static_cast<uint32_t>(-1);
  attributes.tlength = static_cast<uint32_t>(-1);
  attributes.prebuf = static_cast<uint32_t>(-1);
  attributes.minreq = static_cast<uint32_t>(-1);
  attributes.fragsize = static_cast<uint32_t>(-1);
  if (p_bufferingTime != 0) {
    // p_bufferingTime is in microseconds. At 44100 Hz a frame is 2 * 4 bytes, so 100000 gives 4410
    // frames or 35280 bytes.
    attributes.maxlength = static_cast<uint32_t>(pa_usec_to_bytes(p_bufferingTime, &sampleFormat));
    // The fragment is never longer than the whole buffering time.
    const uint32_t fragment = p_bufferingTime < PULSE_AUDIO_FRAGMENT ? p_bufferingTime : PULSE_AUDIO_FRAGMENT;
    attributes.fragsize = static_cast<uint32_t>(pa_usec_to_bytes(fragment, &sampleFormat));
  }
  int error = 0;
  // Without a monitor source the server's default source records.
  level.m_simple = pa_simple_new(nullptr, "LoopbackCapture", PA_STREAM_RECORD,
                                 source.getLength() != 0 ? source.getData() : nullptr, "record", &sampleFormat, nullptr,
                                 &attributes, &error);
  if (level.m_simple == nullptr) {
    ZOR_LOG_DEBUG("Unable create new pa simple with error:%s", pa_strerror(error));
    level.m_format = AudioFormatEnum::NONE;
    level.m_model = AudioModelEnum::NONE;
    level.m_order = AudioOrderEnum::NONE;
    return FALSE;
  }
  level.m_initialized = TRUE;
  return TRUE;
}

bool_t PulseAudioCapture::deinitialize() {
  PulseAudioCaptureLevel& level = getLevel();
  if (!level.m_initialized) {
    ZOR_LOG_WARN("Cannot deinitialize. Pulse audio capture has not been initialized before");
    return FALSE;
  }
  // This also clears m_started, so a running capture can be deinitialized without a stop first.
  level.release_This();
  level.m_format = AudioFormatEnum::NONE;
  level.m_model = AudioModelEnum::NONE;
  level.m_order = AudioOrderEnum::NONE;
  return TRUE;
}

bool_t PulseAudioCapture::start() {
  PulseAudioCaptureLevel& level = getLevel();
  if (!level.m_initialized) {
    ZOR_LOG_WARN("Cannot start. Pulse audio capture has not been initialized before");
    return FALSE;
  }
  if (level.m_started) {
    ZOR_LOG_WARN("Cannot start. Pulse audio capture is already started");
    return FALSE;
  }
  // The stream has been open since initialize; start neither opens nor flushes it.
  level.m_started = TRUE;
  return TRUE;
}

bool_t PulseAudioCapture::stop() {
  PulseAudioCaptureLevel& level = getLevel();
  if (!level.m_initialized) {
    ZOR_LOG_WARN("Cannot stop. Pulse audio capture has not been initialized before");
    return FALSE;
  }
  if (!level.m_started) {
    ZOR_LOG_WARN("Cannot stop. Pulse audio capture has not been started before");
    return FALSE;
  }
  // The stream stays open, so start may follow without a new initialize.
  level.m_started = FALSE;
  return TRUE;
}

// Blocks until p_duration microseconds of sound have been read. *p_error is written only after
// both state checks, so a refused call returns null and leaves the flag as the caller set it. The
// caller owns the returned track.
IAudioTrack* PulseAudioCapture::captureAudioTrack(uint32_t p_duration, bool_t* p_error) {
  PulseAudioCaptureLevel& level = getLevel();
  if (!level.m_initialized) {
    ZOR_LOG_WARN("Cannot capture. Pulse audio capture has not been initialized before");
    return nullptr;
  }
  if (!level.m_started) {
    ZOR_LOG_WARN("Cannot capture. Pulse audio capture has not been started before");
    return nullptr;
  }
  if (p_error != nullptr) {
    *p_error = FALSE;
  }
  // Frames, rounded down: 100000 us at 48000 Hz give 4800 frames and 38400 bytes. The product, 4.8
  // billion, would not fit 32 bits. A duration under one frame gives 0, and then an empty track
  // without a read.
  const uint64_t samples = static_cast<uint64_t>(p_duration) * level.m_samplesPerSec / 1000000;
  const uint64_t bytes = samples * 2 * sizeof(float);
  Array<uint8_t> buffer;
  buffer.resize(bytes);
  int error = 0;
  if (bytes != 0 && pa_simple_read(level.m_simple, buffer.getData(), bytes, &error) < 0) {
    ZOR_LOG_WARN("Unable to read simple pa with error:%s", pa_strerror(error));
    if (p_error != nullptr) {
      *p_error = TRUE;
    }
    return nullptr;
  }
  // The track is created after the read, so the error path above has nothing to release.
  IAudioTrack* capturedTrack = zor_createObjectAs<IAudioTrack>(ZOR_AUDIO_TRACK_CLASS_GUID, FALSE);
  ZOR_ASSERT(capturedTrack != NULL);
  capturedTrack->init(samples, level.m_samplesPerSec, AudioFormatEnum::FLOAT_32_LE, AudioModelEnum::STEREO,
                      AudioOrderEnum::STEREO_L_R);
  // If the track's buffer is absent or too small the copy is left out, and the track is still
  // returned.
  if (bytes != 0 && capturedTrack->getData() != nullptr && capturedTrack->getSize() >= bytes) {
    memcpy(capturedTrack->getData(), buffer.getData(), bytes);
  }
  return capturedTrack;
}

}  // namespace zor
