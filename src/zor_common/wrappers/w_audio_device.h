// The wrapper level of IAudioDevice, for the playback devices of other modules: each own operation
// forwards to the inner object with the same arguments and returns its result unchanged.
// WAudioDeviceT<I, B> is that level for a class handed out as I that wraps a B; WAudioDevice wraps
// and is handed out as IAudioDevice.
//
// playSoundsInSourceQueue takes its array by value, so the inner operation works on a copy of its
// own and the caller's array is left as it was.
//
// Its level services run on the inner object's companion for AudioDevice and act on that level
// only; a device is neither copied nor serialized through its wrapper.
#pragma once

#include <cstdint>

#include "zor_common/audio/i_audio_device.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"

namespace zor {

template <typename I, typename B = I>
class WAudioDeviceT : public WObjectT<I, B> {
 public:
  bool_t initialize(IWindow* p_window, const AudioDeviceSettings& p_settings) override {
    return this->m_interfaceObject->initialize(p_window, p_settings);
  }
  bool_t deinitialize() override { return this->m_interfaceObject->deinitialize(); }
  void clearSourceMap(HashMap<uint32_t, uint32_t>& p_sourceMap) override {
    this->m_interfaceObject->clearSourceMap(p_sourceMap);
  }
  bool_t updateDeviceSoundFromSystemResource(IDeviceSound* p_deviceSound, ISound* p_sound) override {
    return this->m_interfaceObject->updateDeviceSoundFromSystemResource(p_deviceSound, p_sound);
  }
  IDeviceSound* createDeviceSoundFromSystemResource(ISound* p_sound) override {
    return this->m_interfaceObject->createDeviceSoundFromSystemResource(p_sound);
  }
  bool_t deleteDeviceSound(IDeviceSound* p_deviceSound) override {
    return this->m_interfaceObject->deleteDeviceSound(p_deviceSound);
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
  uint32_t createSoundSourceForDeviceSpeaker(IDeviceSound* p_deviceSound, float p_volume, float p_pitch,
                                             uint64_t p_cursor, bool_t p_loop, AudioChannelTypeEnum p_soundChannel,
                                             AudioChannelTypeEnum p_speakerChannel,
                                             SoundEventCallback_FUNC p_eventCallback, IAudioContext* p_context,
                                             uint32_t p_playbackID) override {
    return this->m_interfaceObject->createSoundSourceForDeviceSpeaker(p_deviceSound, p_volume, p_pitch, p_cursor,
                                                                      p_loop, p_soundChannel, p_speakerChannel,
                                                                      p_eventCallback, p_context, p_playbackID);
  }
  uint32_t createSoundSourceForListener(IDeviceSound* p_deviceSound, float p_volume, float p_pitch, uint64_t p_cursor,
                                        bool_t p_loop, AudioChannelTypeEnum p_soundChannel,
                                        const Vector3<float>& p_position, const Vector3<float>& p_velocity,
                                        const Vector3<float>& p_direction, float p_innerRadius, float p_outerRadius,
                                        float p_innerConeAngle, float p_outerConeAngle, float p_rolloffFactor,
                                        float p_minGain, float p_maxGain, SoundEventCallback_FUNC p_eventCallback,
                                        IAudioContext* p_context, uint32_t p_playbackID) override {
    return this->m_interfaceObject->createSoundSourceForListener(
        p_deviceSound, p_volume, p_pitch, p_cursor, p_loop, p_soundChannel, p_position, p_velocity, p_direction,
        p_innerRadius, p_outerRadius, p_innerConeAngle, p_outerConeAngle, p_rolloffFactor, p_minGain, p_maxGain,
        p_eventCallback, p_context, p_playbackID);
  }
  bool_t pushBackSoundInSourceQueue(uint32_t p_source, IDeviceSound* p_deviceSound, AudioChannelTypeEnum p_soundChannel,
                                    QueueBufferCallback_FUNC p_queueCallback, void* p_userData) override {
    return this->m_interfaceObject->pushBackSoundInSourceQueue(p_source, p_deviceSound, p_soundChannel, p_queueCallback,
                                                               p_userData);
  }
  bool_t playSoundsInSourceQueue(Array<uint32_t> p_sources) override {
    return this->m_interfaceObject->playSoundsInSourceQueue(p_sources);
  }
  bool_t deleteSoundSource(uint32_t p_source) override { return this->m_interfaceObject->deleteSoundSource(p_source); }
  bool_t playSoundSource(uint32_t p_source) override { return this->m_interfaceObject->playSoundSource(p_source); }
  bool_t stopSoundSource(uint32_t p_source) override { return this->m_interfaceObject->stopSoundSource(p_source); }
  bool_t pauseSoundSource(uint32_t p_source) override { return this->m_interfaceObject->pauseSoundSource(p_source); }
  bool_t rewindSoundSource(uint32_t p_source) override { return this->m_interfaceObject->rewindSoundSource(p_source); }
  bool_t seekSoundSource(uint32_t p_source, uint64_t p_cursor) override {
    return this->m_interfaceObject->seekSoundSource(p_source, p_cursor);
  }
  SoundSourceStateEnum getSoundSourceState(uint32_t p_source) const override {
    return this->m_interfaceObject->getSoundSourceState(p_source);
  }
  uint64_t getSoundSourceCursor(uint32_t p_source) const override {
    return this->m_interfaceObject->getSoundSourceCursor(p_source);
  }
  float getSoundSourceVolume(uint32_t p_source) const override {
    return this->m_interfaceObject->getSoundSourceVolume(p_source);
  }
  bool_t setSoundSourceVolume(uint32_t p_source, float p_volume) override {
    return this->m_interfaceObject->setSoundSourceVolume(p_source, p_volume);
  }
  float getSoundSourcePitch(uint32_t p_source) const override {
    return this->m_interfaceObject->getSoundSourcePitch(p_source);
  }
  bool_t setSoundSourcePitch(uint32_t p_source, float p_pitch) override {
    return this->m_interfaceObject->setSoundSourcePitch(p_source, p_pitch);
  }
  bool_t getSoundSourceLoop(uint32_t p_source) const override {
    return this->m_interfaceObject->getSoundSourceLoop(p_source);
  }
  bool_t setSoundSourceLoop(uint32_t p_source, bool_t p_loop) override {
    return this->m_interfaceObject->setSoundSourceLoop(p_source, p_loop);
  }
  AudioChannelTypeEnum getSoundSourceSoundChannel(uint32_t p_source) const override {
    return this->m_interfaceObject->getSoundSourceSoundChannel(p_source);
  }
  AudioChannelTypeEnum getSoundSourceSpeakerChannel(uint32_t p_source) const override {
    return this->m_interfaceObject->getSoundSourceSpeakerChannel(p_source);
  }
  Vector3<float> getSoundSourcePosition(uint32_t p_source) const override {
    return this->m_interfaceObject->getSoundSourcePosition(p_source);
  }
  bool_t setSoundSourcePosition(uint32_t p_source, const Vector3<float>& p_position) override {
    return this->m_interfaceObject->setSoundSourcePosition(p_source, p_position);
  }
  Vector3<float> getSoundSourceVelocity(uint32_t p_source) const override {
    return this->m_interfaceObject->getSoundSourceVelocity(p_source);
  }
  bool_t setSoundSourceVelocity(uint32_t p_source, const Vector3<float>& p_velocity) override {
    return this->m_interfaceObject->setSoundSourceVelocity(p_source, p_velocity);
  }
  Vector3<float> getSoundSourceDirection(uint32_t p_source) const override {
    return this->m_interfaceObject->getSoundSourceDirection(p_source);
  }
  bool_t setSoundSourceDirection(uint32_t p_source, const Vector3<float>& p_direction) override {
    return this->m_interfaceObject->setSoundSourceDirection(p_source, p_direction);
  }
  float getSoundSourceInnerRadius(uint32_t p_source) const override {
    return this->m_interfaceObject->getSoundSourceInnerRadius(p_source);
  }
  bool_t setSoundSourceInnerRadius(uint32_t p_source, float p_radius) override {
    return this->m_interfaceObject->setSoundSourceInnerRadius(p_source, p_radius);
  }
  float getSoundSourceOuterRadius(uint32_t p_source) const override {
    return this->m_interfaceObject->getSoundSourceOuterRadius(p_source);
  }
  bool_t setSoundSourceOuterRadius(uint32_t p_source, float p_radius) override {
    return this->m_interfaceObject->setSoundSourceOuterRadius(p_source, p_radius);
  }
  float getSoundSourceInnerConeAngle(uint32_t p_source) const override {
    return this->m_interfaceObject->getSoundSourceInnerConeAngle(p_source);
  }
  bool_t setSoundSourceInnerConeAngle(uint32_t p_source, float p_angle) override {
    return this->m_interfaceObject->setSoundSourceInnerConeAngle(p_source, p_angle);
  }
  float getSoundSourceOuterConeAngle(uint32_t p_source) const override {
    return this->m_interfaceObject->getSoundSourceOuterConeAngle(p_source);
  }
  bool_t setSoundSourceOuterConeAngle(uint32_t p_source, float p_angle) override {
    return this->m_interfaceObject->setSoundSourceOuterConeAngle(p_source, p_angle);
  }
  float getSoundSourceRolloffFactor(uint32_t p_source) const override {
    return this->m_interfaceObject->getSoundSourceRolloffFactor(p_source);
  }
  bool_t setSoundSourceRolloffFactor(uint32_t p_source, float p_factor) override {
    return this->m_interfaceObject->setSoundSourceRolloffFactor(p_source, p_factor);
  }
  float getSoundSourceMinGain(uint32_t p_source) const override {
    return this->m_interfaceObject->getSoundSourceMinGain(p_source);
  }
  bool_t setSoundSourceMinGain(uint32_t p_source, float p_gain) override {
    return this->m_interfaceObject->setSoundSourceMinGain(p_source, p_gain);
  }
  float getSoundSourceMaxGain(uint32_t p_source) const override {
    return this->m_interfaceObject->getSoundSourceMaxGain(p_source);
  }
  bool_t setSoundSourceMaxGain(uint32_t p_source, float p_gain) override {
    return this->m_interfaceObject->setSoundSourceMaxGain(p_source, p_gain);
  }
  DistanceModelEnum getDistanceModel() const override { return this->m_interfaceObject->getDistanceModel(); }
  bool_t setDistanceModel(DistanceModelEnum p_model) override {
    return this->m_interfaceObject->setDistanceModel(p_model);
  }
  AudioDeviceReserved* getAudioDeviceReserved() const override {
    return this->m_interfaceObject->getAudioDeviceReserved();
  }

  void init_This() { this->m_interfaceObject->getAudioDeviceReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getAudioDeviceReserved()->release_This(); }
};

typedef WAudioDeviceT<IAudioDevice> WAudioDevice;

}  // namespace zor
