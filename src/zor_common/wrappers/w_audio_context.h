// The wrapper level of IAudioContext, for classes of other modules that extend the audio context:
// each own operation forwards to the inner object with the same arguments and returns its result
// unchanged. WAudioContextT<I, B> is that level for a class handed out as I that wraps a B;
// WAudioContext wraps and is handed out as IAudioContext.
//
// Its level services run on the inner object's companion for AudioContext and act on that level
// only; a context is neither copied nor serialized through its wrapper.
#pragma once

#include <cstdint>

#include "zor_common/audio/i_audio_context.h"
#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"

namespace zor {

template <typename I, typename B = I>
class WAudioContextT : public WObjectT<I, B> {
 public:
  IAudioDevice* getDevice(bool_t p_addRef) const override { return this->m_interfaceObject->getDevice(p_addRef); }
  void setDevice(IAudioDevice* p_device) override { this->m_interfaceObject->setDevice(p_device); }
  bool_t initialize(IWindow* p_window, const AudioDeviceSettings& p_settings) override {
    return this->m_interfaceObject->initialize(p_window, p_settings);
  }
  bool_t deinitialize() override { return this->m_interfaceObject->deinitialize(); }
  bool_t updateDeviceSoundFromSystemResource(IDeviceSound* p_deviceSound, ISound* p_sound) override {
    return this->m_interfaceObject->updateDeviceSoundFromSystemResource(p_deviceSound, p_sound);
  }
  IDeviceSound* createDeviceSoundFromSystemResource(ISound* p_sound) override {
    return this->m_interfaceObject->createDeviceSoundFromSystemResource(p_sound);
  }
  float getMasterVolume() const override { return this->m_interfaceObject->getMasterVolume(); }
  bool_t setMasterVolume(float p_volume) override { return this->m_interfaceObject->setMasterVolume(p_volume); }
  const Vector3<float>& getListenerPosition() const override { return this->m_interfaceObject->getListenerPosition(); }
  Vector3<float>& getMutableListenerPosition() override {
    return this->m_interfaceObject->getMutableListenerPosition();
  }
  bool_t setListenerPosition(const Vector3<float>& p_position) override {
    return this->m_interfaceObject->setListenerPosition(p_position);
  }
  const Vector3<float>& getListenerVelocity() const override { return this->m_interfaceObject->getListenerVelocity(); }
  Vector3<float>& getMutableListenerVelocity() override {
    return this->m_interfaceObject->getMutableListenerVelocity();
  }
  bool_t setListenerVelocity(const Vector3<float>& p_velocity) override {
    return this->m_interfaceObject->setListenerVelocity(p_velocity);
  }
  const Orientation3D<float>& getListenerOrientation() const override {
    return this->m_interfaceObject->getListenerOrientation();
  }
  Orientation3D<float>& getMutableListenerOrientation() override {
    return this->m_interfaceObject->getMutableListenerOrientation();
  }
  bool_t setListenerOrientation(const Orientation3D<float>& p_orientation) override {
    return this->m_interfaceObject->setListenerOrientation(p_orientation);
  }
  bool_t updateListener() override { return this->m_interfaceObject->updateListener(); }
  uint32_t createAudioRenderingSlot(float p_volume, float p_pitch) override {
    return this->m_interfaceObject->createAudioRenderingSlot(p_volume, p_pitch);
  }
  bool_t deleteAudioRenderingSlot(uint32_t p_slotID) override {
    return this->m_interfaceObject->deleteAudioRenderingSlot(p_slotID);
  }
  float getAudioRenderingVolume(uint32_t p_slotID) const override {
    return this->m_interfaceObject->getAudioRenderingVolume(p_slotID);
  }
  bool_t setAudioRenderingVolume(uint32_t p_slotID, float p_volume) override {
    return this->m_interfaceObject->setAudioRenderingVolume(p_slotID, p_volume);
  }
  float getAudioRenderingPitch(uint32_t p_slotID) const override {
    return this->m_interfaceObject->getAudioRenderingPitch(p_slotID);
  }
  bool_t setAudioRenderingPitch(uint32_t p_slotID, float p_pitch) override {
    return this->m_interfaceObject->setAudioRenderingPitch(p_slotID, p_pitch);
  }
  uint32_t createSoundPlaybackForDeviceSpeakers(uint32_t p_slotID, IDeviceSound* p_deviceSound, float p_volume,
                                                float p_pitch, bool_t p_play, uint64_t p_cursor, bool_t p_loop,
                                                const Vector3<float>& p_panning, AudioChannelTypeEnum p_targetChannel,
                                                AudioChannelTypeEnum p_speakerChannel,
                                                const HashMap<AudioChannelTypeEnum, AudioChannelTypeEnum>* p_channelMap,
                                                SoundEventCallback_FUNC p_eventCallback) override {
    return this->m_interfaceObject->createSoundPlaybackForDeviceSpeakers(
        p_slotID, p_deviceSound, p_volume, p_pitch, p_play, p_cursor, p_loop, p_panning, p_targetChannel,
        p_speakerChannel, p_channelMap, p_eventCallback);
  }
  uint32_t createSoundPlaybackForListener(uint32_t p_slotID, IDeviceSound* p_deviceSound, float p_volume, float p_pitch,
                                          bool_t p_play, uint64_t p_cursor, bool_t p_loop,
                                          AudioChannelTypeEnum p_targetChannel, const Vector3<float>& p_position,
                                          const Vector3<float>& p_velocity, const Vector3<float>& p_direction,
                                          float p_innerRadius, float p_outerRadius, float p_innerConeAngle,
                                          float p_outerConeAngle, float p_rolloffFactor, float p_minGain,
                                          float p_maxGain, SoundEventCallback_FUNC p_eventCallback) override {
    return this->m_interfaceObject->createSoundPlaybackForListener(
        p_slotID, p_deviceSound, p_volume, p_pitch, p_play, p_cursor, p_loop, p_targetChannel, p_position, p_velocity,
        p_direction, p_innerRadius, p_outerRadius, p_innerConeAngle, p_outerConeAngle, p_rolloffFactor, p_minGain,
        p_maxGain, p_eventCallback);
  }
  uint32_t createSoundPlaybackStreamForDeviceSpeakers(
      uint32_t p_slotID, float p_volume, float p_pitch, bool_t p_play, const Vector3<float>& p_panning,
      AudioModelEnum p_model, AudioChannelTypeEnum p_targetChannel, AudioChannelTypeEnum p_speakerChannel,
      const HashMap<AudioChannelTypeEnum, AudioChannelTypeEnum>* p_channelMap,
      QueueBufferCallback_FUNC p_streamCallback) override {
    return this->m_interfaceObject->createSoundPlaybackStreamForDeviceSpeakers(
        p_slotID, p_volume, p_pitch, p_play, p_panning, p_model, p_targetChannel, p_speakerChannel, p_channelMap,
        p_streamCallback);
  }
  uint32_t createSoundPlaybackStreamForListener(uint32_t p_slotID, float p_volume, float p_pitch, bool_t p_play,
                                                AudioModelEnum p_model, AudioChannelTypeEnum p_targetChannel,
                                                const Vector3<float>& p_position, const Vector3<float>& p_velocity,
                                                const Vector3<float>& p_direction, float p_innerRadius,
                                                float p_outerRadius, float p_innerConeAngle, float p_outerConeAngle,
                                                float p_rolloffFactor, float p_minGain, float p_maxGain,
                                                QueueBufferCallback_FUNC p_streamCallback) override {
    return this->m_interfaceObject->createSoundPlaybackStreamForListener(
        p_slotID, p_volume, p_pitch, p_play, p_model, p_targetChannel, p_position, p_velocity, p_direction,
        p_innerRadius, p_outerRadius, p_innerConeAngle, p_outerConeAngle, p_rolloffFactor, p_minGain, p_maxGain,
        p_streamCallback);
  }
  bool_t pushBackSoundInPlaybackStream(uint32_t p_playbackID, IDeviceSound* p_deviceSound, void* p_userData) override {
    return this->m_interfaceObject->pushBackSoundInPlaybackStream(p_playbackID, p_deviceSound, p_userData);
  }
  bool_t deleteSoundPlayback(uint32_t p_playbackID) override {
    return this->m_interfaceObject->deleteSoundPlayback(p_playbackID);
  }
  bool_t playSoundPlayback(uint32_t p_playbackID) override {
    return this->m_interfaceObject->playSoundPlayback(p_playbackID);
  }
  bool_t stopSoundPlayback(uint32_t p_playbackID) override {
    return this->m_interfaceObject->stopSoundPlayback(p_playbackID);
  }
  bool_t pauseSoundPlayback(uint32_t p_playbackID) override {
    return this->m_interfaceObject->pauseSoundPlayback(p_playbackID);
  }
  bool_t rewindSoundPlayback(uint32_t p_playbackID) override {
    return this->m_interfaceObject->rewindSoundPlayback(p_playbackID);
  }
  bool_t seekSoundPlayback(uint32_t p_playbackID, uint64_t p_cursor) override {
    return this->m_interfaceObject->seekSoundPlayback(p_playbackID, p_cursor);
  }
  SoundPlaybackStateEnum getSoundPlaybackState(uint32_t p_playbackID) const override {
    return this->m_interfaceObject->getSoundPlaybackState(p_playbackID);
  }
  uint64_t getSoundPlaybackCursor(uint32_t p_playbackID) const override {
    return this->m_interfaceObject->getSoundPlaybackCursor(p_playbackID);
  }
  float getSoundPlaybackVolume(uint32_t p_playbackID) const override {
    return this->m_interfaceObject->getSoundPlaybackVolume(p_playbackID);
  }
  bool_t setSoundPlaybackVolume(uint32_t p_playbackID, float p_volume) override {
    return this->m_interfaceObject->setSoundPlaybackVolume(p_playbackID, p_volume);
  }
  float getSoundPlaybackPitch(uint32_t p_playbackID) const override {
    return this->m_interfaceObject->getSoundPlaybackPitch(p_playbackID);
  }
  bool_t setSoundPlaybackPitch(uint32_t p_playbackID, float p_pitch) override {
    return this->m_interfaceObject->setSoundPlaybackPitch(p_playbackID, p_pitch);
  }
  bool_t getSoundPlaybackLoop(uint32_t p_playbackID) const override {
    return this->m_interfaceObject->getSoundPlaybackLoop(p_playbackID);
  }
  bool_t setSoundPlaybackLoop(uint32_t p_playbackID, bool_t p_loop) override {
    return this->m_interfaceObject->setSoundPlaybackLoop(p_playbackID, p_loop);
  }
  Vector3<float> getSoundPlaybackPanning(uint32_t p_playbackID) const override {
    return this->m_interfaceObject->getSoundPlaybackPanning(p_playbackID);
  }
  bool_t setSoundPlaybackPanning(uint32_t p_playbackID, const Vector3<float>& p_panning) override {
    return this->m_interfaceObject->setSoundPlaybackPanning(p_playbackID, p_panning);
  }
  Vector3<float> getSoundPlaybackPosition(uint32_t p_playbackID) const override {
    return this->m_interfaceObject->getSoundPlaybackPosition(p_playbackID);
  }
  bool_t setSoundPlaybackPosition(uint32_t p_playbackID, const Vector3<float>& p_position) override {
    return this->m_interfaceObject->setSoundPlaybackPosition(p_playbackID, p_position);
  }
  Vector3<float> getSoundPlaybackVelocity(uint32_t p_playbackID) const override {
    return this->m_interfaceObject->getSoundPlaybackVelocity(p_playbackID);
  }
  bool_t setSoundPlaybackVelocity(uint32_t p_playbackID, const Vector3<float>& p_velocity) override {
    return this->m_interfaceObject->setSoundPlaybackVelocity(p_playbackID, p_velocity);
  }
  Vector3<float> getSoundPlaybackDirection(uint32_t p_playbackID) const override {
    return this->m_interfaceObject->getSoundPlaybackDirection(p_playbackID);
  }
  bool_t setSoundPlaybackDirection(uint32_t p_playbackID, const Vector3<float>& p_direction) override {
    return this->m_interfaceObject->setSoundPlaybackDirection(p_playbackID, p_direction);
  }
  float getSoundPlaybackInnerRadius(uint32_t p_playbackID) const override {
    return this->m_interfaceObject->getSoundPlaybackInnerRadius(p_playbackID);
  }
  bool_t setSoundPlaybackInnerRadius(uint32_t p_playbackID, float p_radius) override {
    return this->m_interfaceObject->setSoundPlaybackInnerRadius(p_playbackID, p_radius);
  }
  float getSoundPlaybackOuterRadius(uint32_t p_playbackID) const override {
    return this->m_interfaceObject->getSoundPlaybackOuterRadius(p_playbackID);
  }
  bool_t setSoundPlaybackOuterRadius(uint32_t p_playbackID, float p_radius) override {
    return this->m_interfaceObject->setSoundPlaybackOuterRadius(p_playbackID, p_radius);
  }
  float getSoundPlaybackInnerConeAngle(uint32_t p_playbackID) const override {
    return this->m_interfaceObject->getSoundPlaybackInnerConeAngle(p_playbackID);
  }
  bool_t setSoundPlaybackInnerConeAngle(uint32_t p_playbackID, float p_angle) override {
    return this->m_interfaceObject->setSoundPlaybackInnerConeAngle(p_playbackID, p_angle);
  }
  float getSoundPlaybackOuterConeAngle(uint32_t p_playbackID) const override {
    return this->m_interfaceObject->getSoundPlaybackOuterConeAngle(p_playbackID);
  }
  bool_t setSoundPlaybackOuterConeAngle(uint32_t p_playbackID, float p_angle) override {
    return this->m_interfaceObject->setSoundPlaybackOuterConeAngle(p_playbackID, p_angle);
  }
  float getSoundPlaybackRolloffFactor(uint32_t p_playbackID) const override {
    return this->m_interfaceObject->getSoundPlaybackRolloffFactor(p_playbackID);
  }
  bool_t setSoundPlaybackRolloffFactor(uint32_t p_playbackID, float p_factor) override {
    return this->m_interfaceObject->setSoundPlaybackRolloffFactor(p_playbackID, p_factor);
  }
  float getSoundPlaybackMinGain(uint32_t p_playbackID) const override {
    return this->m_interfaceObject->getSoundPlaybackMinGain(p_playbackID);
  }
  bool_t setSoundPlaybackMinGain(uint32_t p_playbackID, float p_gain) override {
    return this->m_interfaceObject->setSoundPlaybackMinGain(p_playbackID, p_gain);
  }
  float getSoundPlaybackMaxGain(uint32_t p_playbackID) const override {
    return this->m_interfaceObject->getSoundPlaybackMaxGain(p_playbackID);
  }
  bool_t setSoundPlaybackMaxGain(uint32_t p_playbackID, float p_gain) override {
    return this->m_interfaceObject->setSoundPlaybackMaxGain(p_playbackID, p_gain);
  }
  DistanceModelEnum getDistanceModel() const override { return this->m_interfaceObject->getDistanceModel(); }
  bool_t setDistanceModel(DistanceModelEnum p_model) override {
    return this->m_interfaceObject->setDistanceModel(p_model);
  }
  AudioContextReserved* getAudioContextReserved() const override {
    return this->m_interfaceObject->getAudioContextReserved();
  }

  void init_This() { this->m_interfaceObject->getAudioContextReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getAudioContextReserved()->release_This(); }
};

typedef WAudioContextT<IAudioContext> WAudioContext;

}  // namespace zor
