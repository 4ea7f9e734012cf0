// The records of the OpenAL device: a sound source (one OpenAL source playing one channel, as a
// speaker around the listener or placed in the listener's space) and a queue entry of a streaming
// source (one device sound queued on it). A source is shared between the owner's thread and
// OpenAL's event thread by reference count; its mutex serialises its fields, its OpenAL calls and
// its queue.
#pragma once

#include <cstdint>

#include "lib_modules/zor_lib_openal/entry_points/openal_entry_points.h"
#include "zor_common/audio/audio_device_types.h"
#include "zor_common/audio/audio_enums.h"
#include "zor_common/audio/audio_types.h"
#include "zor_common/audio/i_device_sound.h"
#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/math/vector3.h"
#include "zor_common/zor_threading/recursive_mutex.h"

namespace zor {

class SoundBuffer : public RefCountedData {
 public:
  SoundBuffer(IDeviceSound* p_deviceSound, ALuint p_buffer, QueueBufferCallback_FUNC p_callback, void* p_userData);
  // Releases the device sound.
  ~SoundBuffer() override;
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  IDeviceSound* m_deviceSound;
  // The OpenAL buffer queued for this entry: what the source hands back when it has played it.
  ALuint m_buffer;
  QueueBufferCallback_FUNC m_callback;
  void* m_userData;
};

class SoundSource : public RefCountedData {
 public:
  SoundSource() = default;
  // Deletes the OpenAL source and drops what is still queued without calling back.
  ~SoundSource() override;
  SoundSource(const SoundSource&) = delete;
  SoundSource& operator=(const SoundSource&) = delete;

  virtual bool_t isForListener() const = 0;

  // One reference held, or null for a streaming source.
  IDeviceSound* m_deviceSound = nullptr;
  float m_volume = 0.0f;
  float m_pitch = 0.0f;
  bool_t m_loop = FALSE;
  AudioChannelTypeEnum m_soundChannel = AudioChannelTypeEnum::MONO;
  SoundEventCallback_FUNC m_eventCallback = nullptr;
  // Passed back to the callbacks, not referenced.
  IAudioContext* m_context = nullptr;
  uint32_t m_soundSourceID = 0;
  uint32_t m_playbackID = 0;
  ALuint m_alSource = 0;
  SoundSourceStateEnum m_state = SoundSourceStateEnum::INITIAL;
  // In the order of the OpenAL queue; one reference on each entry.
  List<SoundBuffer*> m_queue;
  RecursiveMutex m_mutex;
};

class SoundSourceForDeviceSpeaker final : public SoundSource {
 public:
  bool_t isForListener() const override { return FALSE; }

  AudioChannelTypeEnum m_speakerChannel = AudioChannelTypeEnum::MONO;
};

class SoundSourceForListener final : public SoundSource {
 public:
  bool_t isForListener() const override { return TRUE; }

  Vector3<float> m_position;
  Vector3<float> m_velocity;
  Vector3<float> m_direction;
  float m_innerRadius = 0.0f;
  float m_outerRadius = 0.0f;
  float m_innerConeAngle = 0.0f;
  float m_outerConeAngle = 0.0f;
  float m_rolloffFactor = 0.0f;
  float m_minGain = 0.0f;
  float m_maxGain = 0.0f;
};

}  // namespace zor
