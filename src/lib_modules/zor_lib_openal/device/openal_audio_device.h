// OpenALAudioDevice, the audio device that plays through OpenAL: one output device with one
// context, the listener, device sounds held as OpenAL buffers (OpenALSound) and one OpenAL source
// per played channel. The viewer creates it by class name and hands it to its audio context,
// which drives it.
//
// Threads: the owner's thread calls the operations; OpenAL's event thread reports played buffers
// and state changes through openALEventCallback. That callback reads only the OpenAL-name map,
// under the device mutex, and takes a reference on the source before it lets the mutex go; the
// callbacks to the context then run with the source's mutex held. The device mutex is taken
// inside a source mutex only by a callback that asks the device about a source, never the other
// way round. Deleting a source hands what is still queued on it to the queue
// callbacks before it returns and clears its callbacks, so an event already on its way calls
// nothing.
#pragma once

#include <cstdint>

#include "lib_modules/zor_lib_openal/device/sound_source.h"
#include "lib_modules/zor_lib_openal/entry_points/openal_entry_points.h"
#include "zor_common/audio/audio_device_types.h"
#include "zor_common/audio/audio_enums.h"
#include "zor_common/audio/i_audio_device.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/layout/orientation3d.h"
#include "zor_common/math/vector3.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/class_guids_lib_openal.h"
#include "zor_common/wrappers/w_audio_device.h"
#include "zor_common/zor_threading/recursive_mutex.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct OpenALAudioDeviceLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OpenALAudioDevice", ZOR_OPENAL_AUDIO_DEVICE_CLASS_GUID)

  OpenALAudioDeviceLevel() = default;
  OpenALAudioDeviceLevel(const OpenALAudioDeviceLevel&) = delete;
  OpenALAudioDeviceLevel& operator=(const OpenALAudioDeviceLevel&) = delete;

  bool_t m_initialized = FALSE;
  ALCcontext* m_alContext = nullptr;
  ALCdevice* m_alDevice = nullptr;
  // One reference on each source; under m_mutex, as the owner's callbacks may ask about a source
  // from the event thread.
  HashMap<uint32_t, SoundSource*> m_sourceMap;
  uint32_t m_lastSoundSourceID = 0;
  float m_masterVolume = 1.0f;
  DistanceModelEnum m_distanceModel = DistanceModelEnum::LINEAR_DISTANCE_CLAMPED;
  Vector3<float> m_listenerPosition;
  Vector3<float> m_listenerVelocity;
  Orientation3D<float> m_listenerOrientation;
  mutable RecursiveMutex m_mutex;
  // A second reference on each source, by OpenAL name; the event thread's only way in, so it is
  // changed and read under m_mutex.
  HashMap<ALuint, SoundSource*> m_alNameMap;
  uint32_t m_settings = 0;
  // The event types of the loaded library, taken from it by name at initialisation.
  ALenum m_bufferCompletedEvent = 0;
  ALenum m_stateChangedEvent = 0;
};

class OpenALAudioDevice : public WrapperLevelT<OpenALAudioDevice, WAudioDevice, OpenALAudioDeviceLevel> {
 public:
  OpenALAudioDevice() = default;
  // Deinitialises the device when it is still initialised.
  ~OpenALAudioDevice() override;
  OpenALAudioDevice(const OpenALAudioDevice&) = delete;
  OpenALAudioDevice& operator=(const OpenALAudioDevice&) = delete;

  ZOR_DECLARE_OVERRIDES(ZOR_AUDIO_DEVICE_OPERATIONS)

  // Registered with OpenAL, the device as the user parameter; runs on OpenAL's event thread.
  static void AL_APIENTRY openALEventCallback(ALenum p_eventType, ALuint p_object, ALuint p_param, ALsizei p_length,
                                              const ALchar* p_message, void* p_userParam);

 private:
  // The initialised check ("This audio device has not been initialized yet") and the source of
  // p_source with a reference for the caller, or null.
  SoundSource* takeSource(uint32_t p_source, bool_t p_log) const;
  IAudioDevice* outerDevice() const;
  uint32_t addSource(SoundSource* p_source, IDeviceSound* p_deviceSound, const char* p_function);
  void processOpenALQueuedBuffers(SoundSource* p_source);
  void processOpenALSourceState(SoundSource* p_source);
};

}  // namespace zor
