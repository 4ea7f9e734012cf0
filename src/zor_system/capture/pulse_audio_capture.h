// PulseAudioCapture records what the machine plays: it finds the monitor source of an output
// device on the PulseAudio server and reads 32-bit float stereo samples from it with PulseAudio's
// blocking simple API, handing them out as audio tracks. The stream records from initialize on;
// start and stop only allow and refuse captures.
//
// The monitor-source search runs a private main loop on the caller's thread, bounded by
// PULSE_AUDIO_SEARCH_TIMEOUT, and one search runs at a time in the process.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_enums.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/audio_capture.h"

struct pa_simple;

namespace zor {

// How long the monitor-source search may take, in microseconds.
constexpr int64_t PULSE_AUDIO_SEARCH_TIMEOUT = 2000000;

// The most sound PulseAudio gathers before it hands the recording on, in microseconds. The
// buffering time bounds what the server keeps for a reader that falls behind; were it also the
// fragment, a read would wait for that much sound to pile up and the captures would come in bursts.
constexpr uint32_t PULSE_AUDIO_FRAGMENT = 10000;

struct PulseAudioCaptureLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("PulseAudioCapture", ZOR_PULSE_AUDIO_CAPTURE_CLASS_GUID)

  PulseAudioCaptureLevel() = default;
  PulseAudioCaptureLevel(const PulseAudioCaptureLevel&) = delete;
  PulseAudioCaptureLevel& operator=(const PulseAudioCaptureLevel&) = delete;

  // Not initialised, nothing open, nothing reported.
  void init_This();
  // Frees the stream.
  void release_This();

  pa_simple* m_simple = nullptr;
  uint32_t m_samplesPerSec = 44100;
  bool_t m_initialized = FALSE;
  bool_t m_started = FALSE;
  AudioFormatEnum m_format = AudioFormatEnum::NONE;
  AudioModelEnum m_model = AudioModelEnum::NONE;
  AudioOrderEnum m_order = AudioOrderEnum::NONE;
};

class PulseAudioCapture : public ObjectLevelT<PulseAudioCapture, AudioCapture, PulseAudioCaptureLevel> {
 public:
  PulseAudioCapture() = default;
  ~PulseAudioCapture() override { getLevel().release_This(); }
  PulseAudioCapture(const PulseAudioCapture&) = delete;
  PulseAudioCapture& operator=(const PulseAudioCapture&) = delete;

  // p_bufferingTime in microseconds, 0 for the server's default buffering.
  bool_t initialize(uint32_t p_bufferingTime) override;
  bool_t deinitialize() override;
  bool_t start() override;
  bool_t stop() override;
  uint8_t getNumOfChannels() const override { return 2; }
  uint32_t getSamplesPerSec() const override { return getLevel().m_samplesPerSec; }
  AudioFormatEnum getFormat() const override { return getLevel().m_format; }
  AudioModelEnum getModel() const override { return getLevel().m_model; }
  AudioOrderEnum getOrder() const override { return getLevel().m_order; }
  bool_t isBlocking() const override { return TRUE; }
  // p_duration microseconds of sound, or null; p_error set when the server failed the read.
  IAudioTrack* captureAudioTrack(uint32_t p_duration, bool_t* p_error) override;
};

// The monitor source the search finds first on the default server: its name and sample rate, or
// an empty name and 0.
void zor_findPulseAudioMonitorSource(String& p_name, uint32_t& p_samplesPerSec);

}  // namespace zor
