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

  bool_t initialize(IWindow* p_window, const AudioDeviceSettings& p_settings) override;
  bool_t deinitialize() override;
  void clearSourceMap(HashMap<uint32_t, uint32_t>& p_map) override { p_map.clear(); }
  bool_t updateDeviceSoundFromSystemResource(IDeviceSound* p_deviceSound, ISound* p_sound) override;
  IDeviceSound* createDeviceSoundFromSystemResource(ISound* p_sound) override;
  bool_t deleteDeviceSound(IDeviceSound* p_deviceSound) override;
  float getMasterVolume() const override { return getLevel().m_masterVolume; }
  bool_t setMasterVolume(float p_volume) override;
  const Vector3<float>& getListenerPosition() const override { return getLevel().m_listenerPosition; }
  Vector3<float>& getMutableListenerPosition() override { return getLevel().m_listenerPosition; }
  bool_t setListenerPosition(const Vector3<float>& p_position) override;
  const Vector3<float>& getListenerVelocity() const override { return getLevel().m_listenerVelocity; }
  Vector3<float>& getMutableListenerVelocity() override { return getLevel().m_listenerVelocity; }
  bool_t setListenerVelocity(const Vector3<float>& p_velocity) override;
  const Orientation3D<float>& getListenerOrientation() const override { return getLevel().m_listenerOrientation; }
  Orientation3D<float>& getMutableListenerOrientation() override { return getLevel().m_listenerOrientation; }
  bool_t setListenerOrientation(const Orientation3D<float>& p_orientation) override;
  bool_t updateListener() override;
  uint32_t createSoundSourceForDeviceSpeaker(IDeviceSound* p_deviceSound, float p_volume, float p_pitch,
                                             uint64_t p_cursor, bool_t p_loop, AudioChannelTypeEnum p_soundChannel,
                                             AudioChannelTypeEnum p_speakerChannel,
                                             SoundEventCallback_FUNC p_eventCallback, IAudioContext* p_context,
                                             uint32_t p_playbackID) override;
  uint32_t createSoundSourceForListener(IDeviceSound* p_deviceSound, float p_volume, float p_pitch, uint64_t p_cursor,
                                        bool_t p_loop, AudioChannelTypeEnum p_soundChannel,
                                        const Vector3<float>& p_position, const Vector3<float>& p_velocity,
                                        const Vector3<float>& p_direction, float p_innerRadius, float p_outerRadius,
                                        float p_innerConeAngle, float p_outerConeAngle, float p_rolloffFactor,
                                        float p_minGain, float p_maxGain, SoundEventCallback_FUNC p_eventCallback,
                                        IAudioContext* p_context, uint32_t p_playbackID) override;
  bool_t pushBackSoundInSourceQueue(uint32_t p_source, IDeviceSound* p_deviceSound,
                                    AudioChannelTypeEnum p_soundChannel, QueueBufferCallback_FUNC p_queueCallback,
                                    void* p_userData) override;
  bool_t playSoundsInSourceQueue(Array<uint32_t> p_sources) override;
  bool_t deleteSoundSource(uint32_t p_source) override;
  bool_t playSoundSource(uint32_t p_source) override;
  bool_t stopSoundSource(uint32_t p_source) override;
  bool_t pauseSoundSource(uint32_t p_source) override;
  bool_t rewindSoundSource(uint32_t p_source) override;
  bool_t seekSoundSource(uint32_t p_source, uint64_t p_cursor) override;
  SoundSourceStateEnum getSoundSourceState(uint32_t p_source) const override;
  uint64_t getSoundSourceCursor(uint32_t p_source) const override;
  float getSoundSourceVolume(uint32_t p_source) const override;
  bool_t setSoundSourceVolume(uint32_t p_source, float p_volume) override;
  float getSoundSourcePitch(uint32_t p_source) const override;
  bool_t setSoundSourcePitch(uint32_t p_source, float p_pitch) override;
  bool_t getSoundSourceLoop(uint32_t p_source) const override;
  bool_t setSoundSourceLoop(uint32_t p_source, bool_t p_loop) override;
  AudioChannelTypeEnum getSoundSourceSoundChannel(uint32_t p_source) const override;
  AudioChannelTypeEnum getSoundSourceSpeakerChannel(uint32_t p_source) const override;
  Vector3<float> getSoundSourcePosition(uint32_t p_source) const override;
  bool_t setSoundSourcePosition(uint32_t p_source, const Vector3<float>& p_position) override;
  Vector3<float> getSoundSourceVelocity(uint32_t p_source) const override;
  bool_t setSoundSourceVelocity(uint32_t p_source, const Vector3<float>& p_velocity) override;
  Vector3<float> getSoundSourceDirection(uint32_t p_source) const override;
  bool_t setSoundSourceDirection(uint32_t p_source, const Vector3<float>& p_direction) override;
  float getSoundSourceInnerRadius(uint32_t p_source) const override;
  bool_t setSoundSourceInnerRadius(uint32_t p_source, float p_radius) override;
  float getSoundSourceOuterRadius(uint32_t p_source) const override;
  bool_t setSoundSourceOuterRadius(uint32_t p_source, float p_radius) override;
  float getSoundSourceInnerConeAngle(uint32_t p_source) const override;
  bool_t setSoundSourceInnerConeAngle(uint32_t p_source, float p_angle) override;
  float getSoundSourceOuterConeAngle(uint32_t p_source) const override;
  bool_t setSoundSourceOuterConeAngle(uint32_t p_source, float p_angle) override;
  float getSoundSourceRolloffFactor(uint32_t p_source) const override;
  bool_t setSoundSourceRolloffFactor(uint32_t p_source, float p_factor) override;
  float getSoundSourceMinGain(uint32_t p_source) const override;
  bool_t setSoundSourceMinGain(uint32_t p_source, float p_gain) override;
  float getSoundSourceMaxGain(uint32_t p_source) const override;
  bool_t setSoundSourceMaxGain(uint32_t p_source, float p_gain) override;
  DistanceModelEnum getDistanceModel() const override;
  bool_t setDistanceModel(DistanceModelEnum p_model) override;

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
