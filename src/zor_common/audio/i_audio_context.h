// The interface of the audio context: it plays sounds through its device. Playbacks are grouped in
// rendering slots that carry a volume and a pitch; a playback plays a device sound (or, for a
// stream, the device sounds pushed into it) on one source per channel, either through the device's
// speakers or placed in the listener's space. Slots and playbacks are numbered by the context,
// 0 meaning none.
//
// The operations follow IObject's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_reserved.h"
#include "zor_common/audio/audio_types.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/layout/orientation3d.h"
#include "zor_common/math/vector3.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class IAudioDevice;
class ISound;

class IAudioContext : public IObject {
 public:
  ~IAudioContext() override = 0;

  virtual IAudioDevice* getDevice(bool_t p_addRef) const = 0;
  virtual void setDevice(IAudioDevice* p_device) = 0;
  virtual bool_t initialize(IWindow* p_window, const AudioDeviceSettings& p_settings) = 0;
  virtual bool_t deinitialize() = 0;
  virtual bool_t updateDeviceSoundFromSystemResource(IDeviceSound* p_deviceSound, ISound* p_sound) = 0;
  virtual IDeviceSound* createDeviceSoundFromSystemResource(ISound* p_sound) = 0;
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
  virtual uint32_t createAudioRenderingSlot(float p_volume, float p_pitch) = 0;
  virtual bool_t deleteAudioRenderingSlot(uint32_t p_slotID) = 0;
  virtual float getAudioRenderingVolume(uint32_t p_slotID) const = 0;
  virtual bool_t setAudioRenderingVolume(uint32_t p_slotID, float p_volume) = 0;
  virtual float getAudioRenderingPitch(uint32_t p_slotID) const = 0;
  virtual bool_t setAudioRenderingPitch(uint32_t p_slotID, float p_pitch) = 0;
  virtual uint32_t createSoundPlaybackForDeviceSpeakers(
      uint32_t p_slotID, IDeviceSound* p_deviceSound, float p_volume, float p_pitch, bool_t p_play, uint64_t p_cursor,
      bool_t p_loop, const Vector3<float>& p_panning, AudioChannelTypeEnum p_targetChannel,
      AudioChannelTypeEnum p_speakerChannel, const HashMap<AudioChannelTypeEnum, AudioChannelTypeEnum>* p_channelMap,
      SoundEventCallback_FUNC p_eventCallback) = 0;
  virtual uint32_t createSoundPlaybackForListener(uint32_t p_slotID, IDeviceSound* p_deviceSound, float p_volume,
                                                  float p_pitch, bool_t p_play, uint64_t p_cursor, bool_t p_loop,
                                                  AudioChannelTypeEnum p_targetChannel,
                                                  const Vector3<float>& p_position, const Vector3<float>& p_velocity,
                                                  const Vector3<float>& p_direction, float p_innerRadius,
                                                  float p_outerRadius, float p_innerConeAngle,
                                                  float p_outerConeAngle, float p_rolloffFactor, float p_minGain,
                                                  float p_maxGain, SoundEventCallback_FUNC p_eventCallback) = 0;
  virtual uint32_t createSoundPlaybackStreamForDeviceSpeakers(
      uint32_t p_slotID, float p_volume, float p_pitch, bool_t p_play, const Vector3<float>& p_panning,
      AudioModelEnum p_model, AudioChannelTypeEnum p_targetChannel, AudioChannelTypeEnum p_speakerChannel,
      const HashMap<AudioChannelTypeEnum, AudioChannelTypeEnum>* p_channelMap,
      QueueBufferCallback_FUNC p_streamCallback) = 0;
  virtual uint32_t createSoundPlaybackStreamForListener(
      uint32_t p_slotID, float p_volume, float p_pitch, bool_t p_play, AudioModelEnum p_model,
      AudioChannelTypeEnum p_targetChannel, const Vector3<float>& p_position, const Vector3<float>& p_velocity,
      const Vector3<float>& p_direction, float p_innerRadius, float p_outerRadius, float p_innerConeAngle,
      float p_outerConeAngle, float p_rolloffFactor, float p_minGain, float p_maxGain,
      QueueBufferCallback_FUNC p_streamCallback) = 0;
  virtual bool_t pushBackSoundInPlaybackStream(uint32_t p_playbackID, IDeviceSound* p_deviceSound,
                                               void* p_userData) = 0;
  virtual bool_t deleteSoundPlayback(uint32_t p_playbackID) = 0;
  virtual bool_t playSoundPlayback(uint32_t p_playbackID) = 0;
  virtual bool_t stopSoundPlayback(uint32_t p_playbackID) = 0;
  virtual bool_t pauseSoundPlayback(uint32_t p_playbackID) = 0;
  virtual bool_t rewindSoundPlayback(uint32_t p_playbackID) = 0;
  virtual bool_t seekSoundPlayback(uint32_t p_playbackID, uint64_t p_cursor) = 0;
  virtual SoundPlaybackStateEnum getSoundPlaybackState(uint32_t p_playbackID) const = 0;
  virtual uint64_t getSoundPlaybackCursor(uint32_t p_playbackID) const = 0;
  virtual float getSoundPlaybackVolume(uint32_t p_playbackID) const = 0;
  virtual bool_t setSoundPlaybackVolume(uint32_t p_playbackID, float p_volume) = 0;
  virtual float getSoundPlaybackPitch(uint32_t p_playbackID) const = 0;
  virtual bool_t setSoundPlaybackPitch(uint32_t p_playbackID, float p_pitch) = 0;
  virtual bool_t getSoundPlaybackLoop(uint32_t p_playbackID) const = 0;
  virtual bool_t setSoundPlaybackLoop(uint32_t p_playbackID, bool_t p_loop) = 0;
  virtual Vector3<float> getSoundPlaybackPanning(uint32_t p_playbackID) const = 0;
  virtual bool_t setSoundPlaybackPanning(uint32_t p_playbackID, const Vector3<float>& p_panning) = 0;
  virtual Vector3<float> getSoundPlaybackPosition(uint32_t p_playbackID) const = 0;
  virtual bool_t setSoundPlaybackPosition(uint32_t p_playbackID, const Vector3<float>& p_position) = 0;
  virtual Vector3<float> getSoundPlaybackVelocity(uint32_t p_playbackID) const = 0;
  virtual bool_t setSoundPlaybackVelocity(uint32_t p_playbackID, const Vector3<float>& p_velocity) = 0;
  virtual Vector3<float> getSoundPlaybackDirection(uint32_t p_playbackID) const = 0;
  virtual bool_t setSoundPlaybackDirection(uint32_t p_playbackID, const Vector3<float>& p_direction) = 0;
  virtual float getSoundPlaybackInnerRadius(uint32_t p_playbackID) const = 0;
  virtual bool_t setSoundPlaybackInnerRadius(uint32_t p_playbackID, float p_radius) = 0;
  virtual float getSoundPlaybackOuterRadius(uint32_t p_playbackID) const = 0;
  virtual bool_t setSoundPlaybackOuterRadius(uint32_t p_playbackID, float p_radius) = 0;
  virtual float getSoundPlaybackInnerConeAngle(uint32_t p_playbackID) const = 0;
  virtual bool_t setSoundPlaybackInnerConeAngle(uint32_t p_playbackID, float p_angle) = 0;
  virtual float getSoundPlaybackOuterConeAngle(uint32_t p_playbackID) const = 0;
  virtual bool_t setSoundPlaybackOuterConeAngle(uint32_t p_playbackID, float p_angle) = 0;
  virtual float getSoundPlaybackRolloffFactor(uint32_t p_playbackID) const = 0;
  virtual bool_t setSoundPlaybackRolloffFactor(uint32_t p_playbackID, float p_factor) = 0;
  virtual float getSoundPlaybackMinGain(uint32_t p_playbackID) const = 0;
  virtual bool_t setSoundPlaybackMinGain(uint32_t p_playbackID, float p_gain) = 0;
  virtual float getSoundPlaybackMaxGain(uint32_t p_playbackID) const = 0;
  virtual bool_t setSoundPlaybackMaxGain(uint32_t p_playbackID, float p_gain) = 0;
  virtual DistanceModelEnum getDistanceModel() const = 0;
  virtual bool_t setDistanceModel(DistanceModelEnum p_model) = 0;
  virtual AudioContextReserved* getAudioContextReserved() const = 0;
};

inline IAudioContext::~IAudioContext() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(IAudioContext, "AudioContext", Audio, AUDIO_CONTEXT)
