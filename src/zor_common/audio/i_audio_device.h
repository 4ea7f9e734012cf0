// The interface of an audio device: one output back end that owns the platform's sound sources and
// the listener. The audio context drives it; sources are numbered by the device (0 is none), play
// one channel of a device sound, either as one speaker around the listener or placed in the
// listener's space, and report their state changes through the context's callbacks.
//
// The operations follow IObject's and their order is frozen: the OpenAL device of another module
// extends the audio module's null device through its wrapper.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_reserved.h"
#include "zor_common/audio/audio_types.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/layout/orientation3d.h"
#include "zor_common/math/vector3.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class ISound;

class IAudioDevice : public IObject {
 public:
  ~IAudioDevice() override = 0;

  virtual bool_t initialize(IWindow* p_window, const AudioDeviceSettings& p_settings) = 0;
  virtual bool_t deinitialize() = 0;
  // Empties the map of sources that a context hands a device it adopts.
  virtual void clearSourceMap(HashMap<uint32_t, uint32_t>& p_sourceMap) = 0;
  virtual bool_t updateDeviceSoundFromSystemResource(IDeviceSound* p_deviceSound, ISound* p_sound) = 0;
  virtual IDeviceSound* createDeviceSoundFromSystemResource(ISound* p_sound) = 0;
  virtual bool_t deleteDeviceSound(IDeviceSound* p_deviceSound) = 0;
  virtual float getMasterVolume() const = 0;
  virtual bool_t setMasterVolume(float p_volume) = 0;
  virtual const Vector3<float>& getListenerPosition() const = 0;
  virtual Vector3<float>& getMutableListenerPosition() = 0;
  virtual bool_t setListenerPosition(const Vector3<float>& p_position) = 0;
  virtual const Vector3<float>& getListenerVelocity() const = 0;
  virtual Vector3<float>& getMutableListenerVelocity() = 0;
  virtual bool_t setListenerVelocity(const Vector3<float>& p_velocity) = 0;
  virtual const Orientation3D<float>& getListenerOrientation() const = 0;
  virtual Orientation3D<float>& getMutableListenerOrientation() = 0;
  virtual bool_t setListenerOrientation(const Orientation3D<float>& p_orientation) = 0;
  virtual bool_t updateListener() = 0;
  virtual uint32_t createSoundSourceForDeviceSpeaker(IDeviceSound* p_deviceSound, float p_volume, float p_pitch,
                                                     uint64_t p_cursor, bool_t p_loop,
                                                     AudioChannelTypeEnum p_soundChannel,
                                                     AudioChannelTypeEnum p_speakerChannel,
                                                     SoundEventCallback_FUNC p_eventCallback,
                                                     IAudioContext* p_context, uint32_t p_playbackID) = 0;
  virtual uint32_t createSoundSourceForListener(IDeviceSound* p_deviceSound, float p_volume, float p_pitch,
                                                uint64_t p_cursor, bool_t p_loop, AudioChannelTypeEnum p_soundChannel,
                                                const Vector3<float>& p_position, const Vector3<float>& p_velocity,
                                                const Vector3<float>& p_direction, float p_innerRadius,
                                                float p_outerRadius, float p_innerConeAngle, float p_outerConeAngle,
                                                float p_rolloffFactor, float p_minGain, float p_maxGain,
                                                SoundEventCallback_FUNC p_eventCallback, IAudioContext* p_context,
                                                uint32_t p_playbackID) = 0;
  virtual bool_t pushBackSoundInSourceQueue(uint32_t p_source, IDeviceSound* p_deviceSound,
                                            AudioChannelTypeEnum p_soundChannel,
                                            QueueBufferCallback_FUNC p_queueCallback, void* p_userData) = 0;
  // Starts the given sources together.
  virtual bool_t playSoundsInSourceQueue(Array<uint32_t> p_sources) = 0;
  virtual bool_t deleteSoundSource(uint32_t p_source) = 0;
  virtual bool_t playSoundSource(uint32_t p_source) = 0;
  virtual bool_t stopSoundSource(uint32_t p_source) = 0;
  virtual bool_t pauseSoundSource(uint32_t p_source) = 0;
  virtual bool_t rewindSoundSource(uint32_t p_source) = 0;
  virtual bool_t seekSoundSource(uint32_t p_source, uint64_t p_cursor) = 0;
  virtual SoundSourceStateEnum getSoundSourceState(uint32_t p_source) const = 0;
  virtual uint64_t getSoundSourceCursor(uint32_t p_source) const = 0;
  virtual float getSoundSourceVolume(uint32_t p_source) const = 0;
  virtual bool_t setSoundSourceVolume(uint32_t p_source, float p_volume) = 0;
  virtual float getSoundSourcePitch(uint32_t p_source) const = 0;
  virtual bool_t setSoundSourcePitch(uint32_t p_source, float p_pitch) = 0;
  virtual bool_t getSoundSourceLoop(uint32_t p_source) const = 0;
  virtual bool_t setSoundSourceLoop(uint32_t p_source, bool_t p_loop) = 0;
  virtual AudioChannelTypeEnum getSoundSourceSoundChannel(uint32_t p_source) const = 0;
  virtual AudioChannelTypeEnum getSoundSourceSpeakerChannel(uint32_t p_source) const = 0;
  virtual Vector3<float> getSoundSourcePosition(uint32_t p_source) const = 0;
  virtual bool_t setSoundSourcePosition(uint32_t p_source, const Vector3<float>& p_position) = 0;
  virtual Vector3<float> getSoundSourceVelocity(uint32_t p_source) const = 0;
  virtual bool_t setSoundSourceVelocity(uint32_t p_source, const Vector3<float>& p_velocity) = 0;
  virtual Vector3<float> getSoundSourceDirection(uint32_t p_source) const = 0;
  virtual bool_t setSoundSourceDirection(uint32_t p_source, const Vector3<float>& p_direction) = 0;
  virtual float getSoundSourceInnerRadius(uint32_t p_source) const = 0;
  virtual bool_t setSoundSourceInnerRadius(uint32_t p_source, float p_radius) = 0;
  virtual float getSoundSourceOuterRadius(uint32_t p_source) const = 0;
  virtual bool_t setSoundSourceOuterRadius(uint32_t p_source, float p_radius) = 0;
  virtual float getSoundSourceInnerConeAngle(uint32_t p_source) const = 0;
  virtual bool_t setSoundSourceInnerConeAngle(uint32_t p_source, float p_angle) = 0;
  virtual float getSoundSourceOuterConeAngle(uint32_t p_source) const = 0;
  virtual bool_t setSoundSourceOuterConeAngle(uint32_t p_source, float p_angle) = 0;
  virtual float getSoundSourceRolloffFactor(uint32_t p_source) const = 0;
  virtual bool_t setSoundSourceRolloffFactor(uint32_t p_source, float p_factor) = 0;
  virtual float getSoundSourceMinGain(uint32_t p_source) const = 0;
  virtual bool_t setSoundSourceMinGain(uint32_t p_source, float p_gain) = 0;
  virtual float getSoundSourceMaxGain(uint32_t p_source) const = 0;
  virtual bool_t setSoundSourceMaxGain(uint32_t p_source, float p_gain) = 0;
  virtual DistanceModelEnum getDistanceModel() const = 0;
  virtual bool_t setDistanceModel(DistanceModelEnum p_model) = 0;
  virtual AudioDeviceReserved* getAudioDeviceReserved() const = 0;
};

inline IAudioDevice::~IAudioDevice() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(IAudioDevice, "AudioDevice", Audio, AUDIO_DEVICE)
