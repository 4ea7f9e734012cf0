// AudioContext, what an application plays sound with: it owns one audio device and drives it,
// makes device sounds from sound resources, holds the listener and the master volume through the
// device, groups playbacks into rendering slots and keeps the playbacks with the device sources
// behind each one. Other modules see it as IAudioContext.
//
// Concurrency: the device calls the two static callbacks on a thread of its own (with that
// source's lock held) while the owner calls the operations. One mutex guards the maps, the id
// counters and every playback's fields; it is never held across a call of the device, which gets
// ids and values copied under it, nor across the owner's callbacks. A playback stays in the maps
// until its sources are deleted, so an entry the device hands back while a stream is deleted
// still reaches the stream's callback.
//
// The operations that change the device or the maps (every one but the lookups, and the last
// release) are made by one thread at a time, which may be another from one call to the next (the
// thread that starts the sound, then the one that feeds it). In debug builds such a call that
// begins while another thread is inside one is a failed assertion; lookups may overlap them.
#pragma once

#include <cstdint>

#include "zor_audio/context/sound_playback.h"
#include "zor_common/audio/audio_device_types.h"
#include "zor_common/audio/audio_enums.h"
#include "zor_common/audio/i_audio_context.h"
#include "zor_common/audio/i_audio_device.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/layout/orientation3d.h"
#include "zor_common/math/vector3.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/class_guids_audio.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/sequence_checker.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct AudioContextLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("AudioContext", ZOR_AUDIO_CONTEXT_CLASS_GUID)

  AudioContextLevel() = default;
  AudioContextLevel(const AudioContextLevel&) = delete;
  AudioContextLevel& operator=(const AudioContextLevel&) = delete;

  // The last release: every device source deleted (refusals logged, the rest still deleted), the
  // slots destroyed and the device released without being deinitialised.
  void release_This();

  bool_t m_initialized = FALSE;
  HashMap<uint32_t, AudioRenderingSlot*> m_renderingSlots;
  // An index over the playbacks the slots own.
  HashMap<uint32_t, SoundPlayback*> m_soundPlaybacks;
  uint32_t m_lastRenderingSlotID = 0;
  uint32_t m_lastSoundPlaybackID = 0;
  IAudioDevice* m_device = nullptr;
  mutable Mutex m_mutex;
  // Held by the thread inside a changing call, and free again when the outermost of its nested
  // calls returns; the depth is touched only by the thread that holds it.
  [[no_unique_address]] SequenceChecker m_changingCalls;
#ifndef NDEBUG
  uint32_t m_changingDepth = 0;
#endif
};

class AudioContext : public ObjectLevelT<AudioContext, ObjectT<IAudioContext>, AudioContextLevel> {
 public:
  AudioContext() = default;
  ~AudioContext() override;
  AudioContext(const AudioContext&) = delete;
  AudioContext& operator=(const AudioContext&) = delete;

  ZOR_DECLARE_OVERRIDES(ZOR_AUDIO_CONTEXT_OPERATIONS)

  // Given to the device for the first source of a non-stream playback: stores the source's state
  // as the playback's and calls the playback's event callback.
  static void soundEventCallback(IAudioContext* p_audioContext, uint32_t p_playbackID, uint32_t p_soundSourceID);
  // Given to the device for one source of a stream: hands a played device sound to the stream's
  // callback.
  static void queueBufferCallback(IAudioContext* p_audioContext, uint32_t p_playbackID, uint32_t p_soundSourceID,
                                  IDeviceSound* p_deviceSound, void* p_userData);

  // What the operations copy of a playback under the mutex to work on it without the mutex.
  struct PlaybackCopy {
    uint32_t m_slotID = 0;
    bool_t m_forListener = FALSE;
    bool_t m_stream = FALSE;
    SoundPlaybackStateEnum m_state = SoundPlaybackStateEnum::INITIAL;
    float m_volume = 0.0f;
    float m_pitch = 0.0f;
    Vector3<float> m_panning;
    Array<SoundPlaybackSource> m_sources;
  };

 private:
  // The common checks: initialised (else the WARN) and a device present (else the assertion).
  bool_t checkInitialized(const char* p_function) const;
  // The playback copied under the mutex; FALSE with "Unable to find sound playback id:%d".
  bool_t copyPlayback(uint32_t p_playbackID, PlaybackCopy& p_copy, const char* p_function) const;
  uint32_t createPlayback(uint32_t p_slotID, IDeviceSound* p_deviceSound, float p_volume, float p_pitch,
                          bool_t p_play, uint64_t p_cursor, bool_t p_loop, const Vector3<float>* p_panning,
                          AudioModelEnum p_model, AudioChannelTypeEnum p_targetChannel,
                          AudioChannelTypeEnum p_speakerChannel, const Vector3<float>* p_listenerVectors,
                          const float* p_listenerValues, SoundEventCallback_FUNC p_eventCallback, bool_t p_stream,
                          QueueBufferCallback_FUNC p_streamCallback, const char* p_function);
  // Each source's device volume (playback × slot × panning gain) or pitch re-applied; the first
  // refusal logs p_message with the playback and source ids.
  bool_t applyVolume(uint32_t p_playbackID, const PlaybackCopy& p_copy, float p_slotVolume,
                     const char* p_message, const char* p_function) __attribute__((format(printf, 5, 0)));
  bool_t applyPitch(uint32_t p_playbackID, const PlaybackCopy& p_copy, float p_slotPitch, const char* p_message,
                    const char* p_function) __attribute__((format(printf, 5, 0)));
  // Deletes the sources in order; the first refusal logs and stops.
  bool_t deleteSources(uint32_t p_playbackID, const Array<SoundPlaybackSource>& p_sources, const char* p_function);
  // Takes the playback out of both maps and destroys it.
  void dropPlayback(uint32_t p_playbackID);
  bool_t controlPlayback(uint32_t p_playbackID, bool_t (IAudioDevice::*p_operation)(uint32_t),
                         const SoundPlaybackStateEnum* p_state, const char* p_message, const char* p_function)
      __attribute__((format(printf, 5, 0)));
  template <typename R>
  R readFirstSource(uint32_t p_playbackID, R (IAudioDevice::*p_getter)(uint32_t) const, R p_failure,
                    const char* p_function) const;
  // Sets the value on every source of the playback. With p_speakersValueName (the value's name in
  // the log line), a playback on the device speakers is refused instead.
  template <typename V>
  bool_t setListenerValue(uint32_t p_playbackID, bool_t (IAudioDevice::*p_setter)(uint32_t, V), V p_value,
                          const char* p_speakersValueName, const char* p_message, const char* p_function)
      __attribute__((format(printf, 6, 0)));
  IAudioContext* outerContext();
};

}  // namespace zor
