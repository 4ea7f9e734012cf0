// AudioDevice, the audio module's null device: every operation does nothing and answers failure
// or a neutral value, so a context over it never initialises. It keeps no state and logs
// nothing; the listener getters hand out process-wide default values, shared by every null
// device. Other modules see it as IAudioDevice, and the OpenAL device extends it through its
// wrapper.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_device_types.h"
#include "zor_common/audio/audio_enums.h"
#include "zor_common/audio/i_audio_device.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/layout/orientation3d.h"
#include "zor_common/math/vector3.h"
#include "zor_common/reflection/class_guids_audio.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

// Adds an identity but no field and no step of its own, so this level has nothing to set up, copy
// or release.
struct AudioDeviceLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("AudioDevice", ZOR_AUDIO_DEVICE_CLASS_GUID)
};

// Because every operation has a body here, a derived device overrides just what it supports;
// whatever it leaves out refuses with the answers below. The neutral values are also ordinary
// ones, so a getter's result cannot tell a caller that the operation is absent. The Boolean
// results of the changing calls can.
class AudioDevice : public ObjectLevelT<AudioDevice, ObjectT<IAudioDevice>, AudioDeviceLevel> {
 public:
  // Neither argument is read, and a repeated call gets the same refusal.
  bool_t initialize(IWindow*, const AudioDeviceSettings&) override { return FALSE; }
  bool_t deinitialize() override { return FALSE; }
  // Acts on the caller's map alone: its entries go, but no source is deleted for the ids they
  // held.
  void clearSourceMap(HashMap<uint32_t, uint32_t>& p_sourceMap) override { p_sourceMap.clear(); }
  bool_t updateDeviceSoundFromSystemResource(IDeviceSound*, ISound*) override { return FALSE; }
  // The null must be checked before use; no reference to the sound is taken.
  IDeviceSound* createDeviceSoundFromSystemResource(ISound*) override { return nullptr; }
  // The refusal releases nothing, so a reference the caller holds on the sound is still the
  // caller's to release.
  bool_t deleteDeviceSound(IDeviceSound*) override { return FALSE; }
  // Reads the same as a muted device, and stays so after setMasterVolume, which drops its
  // argument.
  float getMasterVolume() const override { return 0.0f; }
  bool_t setMasterVolume(float) override { return FALSE; }
  // Bound to another object than the mutable getter's, so a write through that one leaves this
  // answer as it was. Velocity and orientation are split in the same way.
  const Vector3<float>& getListenerPosition() const override;
  // The reference is to static storage and so stays valid after this device is gone. No lock
  // guards the value, so threads that write through it have to agree among themselves.
  Vector3<float>& getMutableListenerPosition() override;
  // The position is dropped, not stored: neither listener getter reflects it afterwards.
  bool_t setListenerPosition(const Vector3<float>&) override { return FALSE; }
  const Vector3<float>& getListenerVelocity() const override;
  Vector3<float>& getMutableListenerVelocity() override;
  bool_t setListenerVelocity(const Vector3<float>&) override { return FALSE; }
  const Orientation3D<float>& getListenerOrientation() const override;
  Orientation3D<float>& getMutableListenerOrientation() override;
  bool_t setListenerOrientation(const Orientation3D<float>&) override { return FALSE; }
  bool_t updateListener() override { return FALSE; }
  // The id 0 stands for no source, the same value a SoundPlaybackSource starts with. Neither the
  // callback nor the context is kept, so no event follows from this call.
  uint32_t createSoundSourceForDeviceSpeaker(IDeviceSound*, float, float, uint64_t, bool_t, AudioChannelTypeEnum,
                                             AudioChannelTypeEnum, SoundEventCallback_FUNC, IAudioContext*,
                                             uint32_t) override {
    return 0;
  }
  // Refuses like the speaker version; the vectors passed by reference are not read.
  uint32_t createSoundSourceForListener(IDeviceSound*, float, float, uint64_t, bool_t, AudioChannelTypeEnum,
                                        const Vector3<float>&, const Vector3<float>&, const Vector3<float>&, float,
                                        float, float, float, float, float, float, SoundEventCallback_FUNC,
                                        IAudioContext*, uint32_t) override {
    return 0;
  }
  // The sound is not queued and the callback is not kept. A caller that frees p_userData or
  // refills the sound in that callback must do so itself after a FALSE.
  bool_t pushBackSoundInSourceQueue(uint32_t, IDeviceSound*, AudioChannelTypeEnum, QueueBufferCallback_FUNC,
                                    void*) override {
    return FALSE;
  }
  // The ids come by value as the interface has it, so an override may change its array without the
  // caller seeing it.
  bool_t playSoundsInSourceQueue(Array<uint32_t>) override { return FALSE; }
  bool_t deleteSoundSource(uint32_t) override { return FALSE; }
  bool_t playSoundSource(uint32_t) override { return FALSE; }
  bool_t stopSoundSource(uint32_t) override { return FALSE; }
  bool_t pauseSoundSource(uint32_t) override { return FALSE; }
  bool_t rewindSoundSource(uint32_t) override { return FALSE; }
  bool_t seekSoundSource(uint32_t, uint64_t) override { return FALSE; }
  // The state stays INITIAL whatever was asked before, so a loop that waits for a source to reach
  // another state would not end on this device.
  SoundSourceStateEnum getSoundSourceState(uint32_t) const override { return SoundSourceStateEnum::INITIAL; }
  uint64_t getSoundSourceCursor(uint32_t) const override { return 0; }
  float getSoundSourceVolume(uint32_t) const override { return 0.0f; }
  bool_t setSoundSourceVolume(uint32_t, float) override { return FALSE; }
  float getSoundSourcePitch(uint32_t) const override { return 0.0f; }
  bool_t setSoundSourcePitch(uint32_t, float) override { return FALSE; }
  bool_t getSoundSourceLoop(uint32_t) const override { return FALSE; }
  bool_t setSoundSourceLoop(uint32_t, bool_t) override { return FALSE; }
  // NONE means no channel, and is given for any id.
  AudioChannelTypeEnum getSoundSourceSoundChannel(uint32_t) const override { return AudioChannelTypeEnum::NONE; }
  AudioChannelTypeEnum getSoundSourceSpeakerChannel(uint32_t) const override { return AudioChannelTypeEnum::NONE; }
  // Returned by value, unlike the listener's vectors: changing the result affects no other device.
  Vector3<float> getSoundSourcePosition(uint32_t) const override { return Vector3<float>(); }
  bool_t setSoundSourcePosition(uint32_t, const Vector3<float>&) override { return FALSE; }
  Vector3<float> getSoundSourceVelocity(uint32_t) const override { return Vector3<float>(); }
  bool_t setSoundSourceVelocity(uint32_t, const Vector3<float>&) override { return FALSE; }
  Vector3<float> getSoundSourceDirection(uint32_t) const override { return Vector3<float>(); }
  bool_t setSoundSourceDirection(uint32_t, const Vector3<float>&) override { return FALSE; }
  float getSoundSourceInnerRadius(uint32_t) const override { return 0.0f; }
  bool_t setSoundSourceInnerRadius(uint32_t, float) override { return FALSE; }
  float getSoundSourceOuterRadius(uint32_t) const override { return 0.0f; }
  bool_t setSoundSourceOuterRadius(uint32_t, float) override { return FALSE; }
  float getSoundSourceInnerConeAngle(uint32_t) const override { return 0.0f; }
  bool_t setSoundSourceInnerConeAngle(uint32_t, float) override { return FALSE; }
  float getSoundSourceOuterConeAngle(uint32_t) const override { return 0.0f; }
  bool_t setSoundSourceOuterConeAngle(uint32_t, float) override { return FALSE; }
  float getSoundSourceRolloffFactor(uint32_t) const override { return 0.0f; }
  bool_t setSoundSourceRolloffFactor(uint32_t, float) override { return FALSE; }
  // Both gain limits read 0, so clamping a volume between them gives silence.
  float getSoundSourceMinGain(uint32_t) const override { return 0.0f; }
  bool_t setSoundSourceMinGain(uint32_t, float) override { return FALSE; }
  float getSoundSourceMaxGain(uint32_t) const override { return 0.0f; }
  bool_t setSoundSourceMaxGain(uint32_t, float) override { return FALSE; }
  // Names a real model instead of a failure, and remains the answer after setDistanceModel, which
  // refuses each change.
  DistanceModelEnum getDistanceModel() const override { return DistanceModelEnum::INVERSE_DISTANCE; }
  bool_t setDistanceModel(DistanceModelEnum) override { return FALSE; }
  AudioDeviceReserved* getAudioDeviceReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
