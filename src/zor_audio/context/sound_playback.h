// The records of the audio context: a rendering slot (a volume and a pitch shared by its
// playbacks, which it owns) and a sound playback, one sound or one stream played on one device
// source per channel, placed either as speakers around the listener or in the listener's space.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_device_types.h"
#include "zor_common/audio/audio_enums.h"
#include "zor_common/audio/audio_types.h"
#include "zor_common/audio/i_device_sound.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/math/vector3.h"

namespace zor {

struct SoundPlaybackSource {
  uint32_t m_soundSourceID = 0;
  // The channel of the device sound that the source plays.
  AudioChannelTypeEnum m_channel = AudioChannelTypeEnum::NONE;
};

class SoundPlayback {
 public:
  SoundPlayback() = default;
  // Releases the device sound held.
  virtual ~SoundPlayback();
  SoundPlayback(const SoundPlayback&) = delete;
  SoundPlayback& operator=(const SoundPlayback&) = delete;

  virtual bool_t isForListener() const = 0;

  uint32_t m_renderingSlotID = 0;
  // One reference held; null for streams.
  IDeviceSound* m_deviceSound = nullptr;
  float m_volume = 1.0f;
  float m_pitch = 1.0f;
  SoundPlaybackStateEnum m_state = SoundPlaybackStateEnum::INITIAL;
  // Called with the context, the rendering slot id and the playback id.
  SoundEventCallback_FUNC m_eventCallback = nullptr;
  QueueBufferCallback_FUNC m_streamCallback = nullptr;
  Array<SoundPlaybackSource> m_sources;
  bool_t m_stream = FALSE;
};

class SoundPlaybackForDeviceSpeakers final : public SoundPlayback {
 public:
  bool_t isForListener() const override { return FALSE; }

  // Each component meant to lie in -1 to 1.
  Vector3<float> m_panning;
};

// Its spatial values live in the device's sources and are read back from the first one.
class SoundPlaybackForListener final : public SoundPlayback {
 public:
  bool_t isForListener() const override { return TRUE; }
};

class AudioRenderingSlot {
 public:
  AudioRenderingSlot(float p_volume, float p_pitch) : m_volume(p_volume), m_pitch(p_pitch) {}
  // Destroys its playbacks; their device sources are deleted by the context before.
  ~AudioRenderingSlot();
  AudioRenderingSlot(const AudioRenderingSlot&) = delete;
  AudioRenderingSlot& operator=(const AudioRenderingSlot&) = delete;

  float m_volume;
  float m_pitch;
  HashMap<uint32_t, SoundPlayback*> m_playbacks;
};

}  // namespace zor
