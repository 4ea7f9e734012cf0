// The forwarding wrappers of the audio context, device, sound and device sound: every operation
// reaches the operation of the same name of the object bound through the audio table, in its
// dispatch slot, with the same arguments, and hands back its result; the level services run on
// the companion of the wrapper's own level. The audio table's first four entries create the four
// interfaces.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/layout/orientation3d.h"
#include "zor_common/math/vector3.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_audio_context.h"
#include "zor_common/wrappers/w_audio_device.h"
#include "zor_common/wrappers/w_device_sound.h"
#include "zor_common/wrappers/w_sound.h"
#include "zor_core/core_test_support.h"
#include "zor_core/forwarding_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/resources/resource.h"

namespace {

using zor::String;
using zor_core_test::ExtendedWrapper;
using zor_core_test::ForwardingCase;
using zor_core_test::RecordingReserved;
using zor_core_test::toWord;

// Addresses that only stand for objects the wrappers never look into.
template <typename T>
T* standIn(uintptr_t p_address) {
  return reinterpret_cast<T*>(p_address);
}

// What the fakes hand back and the tests pass in, as objects whose addresses the cases compare.
RecordingReserved g_reserved;
zor::Vector3<float> g_returnedVector(1.0f, -2.0f, 3.5f);
zor::Vector3<float> g_listenerVector;
zor::Orientation3D<float> g_listenerOrientation;
zor::Vector3<float> g_vectors[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
zor::Orientation3D<float> g_orientation;
zor::HashMap<uint32_t, uint32_t> g_sourceMap;
alignas(16) unsigned char g_settingsBytes[16] = {};

const zor::AudioDeviceSettings& settings() {
  return *reinterpret_cast<const zor::AudioDeviceSettings*>(g_settingsBytes);
}

void onSoundEvent(zor::IAudioContext*, uint32_t, uint32_t) {}
void onQueueBuffer(zor::IAudioContext*, uint32_t, uint32_t, zor::IDeviceSound*, void*) {}

// Each fake notes every own operation of its interface and answers with a value the cases
// recognise. The device's playSoundsInSourceQueue notes the size and first entry of the array it
// was given and then overwrites that entry of its copy.
class RecordingAudioContext : public zor::ObjectT<zor::IAudioContext> {
 public:
  zor::IAudioDevice* getDevice(bool_t p_addRef) const override {
    ZOR_RECORD(p_addRef);
    return standIn<zor::IAudioDevice>(0xBEEF0);
  }
  void setDevice(zor::IAudioDevice* p_device) override { ZOR_RECORD(p_device); }
  bool_t initialize(zor::IWindow* p_window, const zor::AudioDeviceSettings& p_settings) override {
    ZOR_RECORD(p_window, p_settings);
    return TRUE;
  }
  bool_t deinitialize() override {
    ZOR_RECORD();
    return TRUE;
  }
  bool_t updateDeviceSoundFromSystemResource(zor::IDeviceSound* p_deviceSound, zor::ISound* p_sound) override {
    ZOR_RECORD(p_deviceSound, p_sound);
    return TRUE;
  }
  zor::IDeviceSound* createDeviceSoundFromSystemResource(zor::ISound* p_sound) override {
    ZOR_RECORD(p_sound);
    return standIn<zor::IDeviceSound>(0xBEEF0);
  }
  float getMasterVolume() const override {
    ZOR_RECORD();
    return 0.25f;
  }
  bool_t setMasterVolume(float p_volume) override {
    ZOR_RECORD(p_volume);
    return TRUE;
  }
  const zor::Vector3<float>& getListenerPosition() const override {
    ZOR_RECORD();
    return g_listenerVector;
  }
  zor::Vector3<float>& getMutableListenerPosition() override {
    ZOR_RECORD();
    return g_listenerVector;
  }
  bool_t setListenerPosition(const zor::Vector3<float>& p_position) override {
    ZOR_RECORD(p_position);
    return TRUE;
  }
  const zor::Vector3<float>& getListenerVelocity() const override {
    ZOR_RECORD();
    return g_listenerVector;
  }
  zor::Vector3<float>& getMutableListenerVelocity() override {
    ZOR_RECORD();
    return g_listenerVector;
  }
  bool_t setListenerVelocity(const zor::Vector3<float>& p_velocity) override {
    ZOR_RECORD(p_velocity);
    return TRUE;
  }
  const zor::Orientation3D<float>& getListenerOrientation() const override {
    ZOR_RECORD();
    return g_listenerOrientation;
  }
  zor::Orientation3D<float>& getMutableListenerOrientation() override {
    ZOR_RECORD();
    return g_listenerOrientation;
  }
  bool_t setListenerOrientation(const zor::Orientation3D<float>& p_orientation) override {
    ZOR_RECORD(p_orientation);
    return TRUE;
  }
  bool_t updateListener() override {
    ZOR_RECORD();
    return TRUE;
  }
  uint32_t createAudioRenderingSlot(float p_volume, float p_pitch) override {
    ZOR_RECORD(p_volume, p_pitch);
    return 4242u;
  }
  bool_t deleteAudioRenderingSlot(uint32_t p_slotID) override {
    ZOR_RECORD(p_slotID);
    return TRUE;
  }
  float getAudioRenderingVolume(uint32_t p_slotID) const override {
    ZOR_RECORD(p_slotID);
    return 0.25f;
  }
  bool_t setAudioRenderingVolume(uint32_t p_slotID, float p_volume) override {
    ZOR_RECORD(p_slotID, p_volume);
    return TRUE;
  }
  float getAudioRenderingPitch(uint32_t p_slotID) const override {
    ZOR_RECORD(p_slotID);
    return 0.25f;
  }
  bool_t setAudioRenderingPitch(uint32_t p_slotID, float p_pitch) override {
    ZOR_RECORD(p_slotID, p_pitch);
    return TRUE;
  }
  uint32_t createSoundPlaybackForDeviceSpeakers(
      uint32_t p_slotID, zor::IDeviceSound* p_deviceSound, float p_volume, float p_pitch, bool_t p_play,
      uint64_t p_cursor, bool_t p_loop, const zor::Vector3<float>& p_panning, zor::AudioChannelTypeEnum p_targetChannel,
      zor::AudioChannelTypeEnum p_speakerChannel,
      const zor::HashMap<zor::AudioChannelTypeEnum, zor::AudioChannelTypeEnum>* p_channelMap,
      zor::SoundEventCallback_FUNC p_eventCallback) override {
    ZOR_RECORD(p_slotID, p_deviceSound, p_volume, p_pitch, p_play, p_cursor, p_loop, p_panning, p_targetChannel,
               p_speakerChannel, p_channelMap, p_eventCallback);
    return 4242u;
  }
  uint32_t createSoundPlaybackForListener(uint32_t p_slotID, zor::IDeviceSound* p_deviceSound, float p_volume,
                                          float p_pitch, bool_t p_play, uint64_t p_cursor, bool_t p_loop,
                                          zor::AudioChannelTypeEnum p_targetChannel,
                                          const zor::Vector3<float>& p_position, const zor::Vector3<float>& p_velocity,
                                          const zor::Vector3<float>& p_direction, float p_innerRadius,
                                          float p_outerRadius, float p_innerConeAngle, float p_outerConeAngle,
                                          float p_rolloffFactor, float p_minGain, float p_maxGain,
                                          zor::SoundEventCallback_FUNC p_eventCallback) override {
    ZOR_RECORD(p_slotID, p_deviceSound, p_volume, p_pitch, p_play, p_cursor, p_loop, p_targetChannel, p_position,
               p_velocity, p_direction, p_innerRadius, p_outerRadius, p_innerConeAngle, p_outerConeAngle,
               p_rolloffFactor, p_minGain, p_maxGain, p_eventCallback);
    return 4242u;
  }
  uint32_t createSoundPlaybackStreamForDeviceSpeakers(
      uint32_t p_slotID, float p_volume, float p_pitch, bool_t p_play, const zor::Vector3<float>& p_panning,
      zor::AudioModelEnum p_model, zor::AudioChannelTypeEnum p_targetChannel,
      zor::AudioChannelTypeEnum p_speakerChannel,
      const zor::HashMap<zor::AudioChannelTypeEnum, zor::AudioChannelTypeEnum>* p_channelMap,
      zor::QueueBufferCallback_FUNC p_streamCallback) override {
    ZOR_RECORD(p_slotID, p_volume, p_pitch, p_play, p_panning, p_model, p_targetChannel, p_speakerChannel, p_channelMap,
               p_streamCallback);
    return 4242u;
  }
  uint32_t createSoundPlaybackStreamForListener(uint32_t p_slotID, float p_volume, float p_pitch, bool_t p_play,
                                                zor::AudioModelEnum p_model, zor::AudioChannelTypeEnum p_targetChannel,
                                                const zor::Vector3<float>& p_position,
                                                const zor::Vector3<float>& p_velocity,
                                                const zor::Vector3<float>& p_direction, float p_innerRadius,
                                                float p_outerRadius, float p_innerConeAngle, float p_outerConeAngle,
                                                float p_rolloffFactor, float p_minGain, float p_maxGain,
                                                zor::QueueBufferCallback_FUNC p_streamCallback) override {
    ZOR_RECORD(p_slotID, p_volume, p_pitch, p_play, p_model, p_targetChannel, p_position, p_velocity, p_direction,
               p_innerRadius, p_outerRadius, p_innerConeAngle, p_outerConeAngle, p_rolloffFactor, p_minGain, p_maxGain,
               p_streamCallback);
    return 4242u;
  }
  bool_t pushBackSoundInPlaybackStream(uint32_t p_playbackID, zor::IDeviceSound* p_deviceSound,
                                       void* p_userData) override {
    ZOR_RECORD(p_playbackID, p_deviceSound, p_userData);
    return TRUE;
  }
  bool_t deleteSoundPlayback(uint32_t p_playbackID) override {
    ZOR_RECORD(p_playbackID);
    return TRUE;
  }
  bool_t playSoundPlayback(uint32_t p_playbackID) override {
    ZOR_RECORD(p_playbackID);
    return TRUE;
  }
  bool_t stopSoundPlayback(uint32_t p_playbackID) override {
    ZOR_RECORD(p_playbackID);
    return TRUE;
  }
  bool_t pauseSoundPlayback(uint32_t p_playbackID) override {
    ZOR_RECORD(p_playbackID);
    return TRUE;
  }
  bool_t rewindSoundPlayback(uint32_t p_playbackID) override {
    ZOR_RECORD(p_playbackID);
    return TRUE;
  }
  bool_t seekSoundPlayback(uint32_t p_playbackID, uint64_t p_cursor) override {
    ZOR_RECORD(p_playbackID, p_cursor);
    return TRUE;
  }
  zor::SoundPlaybackStateEnum getSoundPlaybackState(uint32_t p_playbackID) const override {
    ZOR_RECORD(p_playbackID);
    return static_cast<zor::SoundPlaybackStateEnum>(5);
  }
  uint64_t getSoundPlaybackCursor(uint32_t p_playbackID) const override {
    ZOR_RECORD(p_playbackID);
    return (1ull << 40);
  }
  float getSoundPlaybackVolume(uint32_t p_playbackID) const override {
    ZOR_RECORD(p_playbackID);
    return 0.25f;
  }
  bool_t setSoundPlaybackVolume(uint32_t p_playbackID, float p_volume) override {
    ZOR_RECORD(p_playbackID, p_volume);
    return TRUE;
  }
  float getSoundPlaybackPitch(uint32_t p_playbackID) const override {
    ZOR_RECORD(p_playbackID);
    return 0.25f;
  }
  bool_t setSoundPlaybackPitch(uint32_t p_playbackID, float p_pitch) override {
    ZOR_RECORD(p_playbackID, p_pitch);
    return TRUE;
  }
  bool_t getSoundPlaybackLoop(uint32_t p_playbackID) const override {
    ZOR_RECORD(p_playbackID);
    return TRUE;
  }
  bool_t setSoundPlaybackLoop(uint32_t p_playbackID, bool_t p_loop) override {
    ZOR_RECORD(p_playbackID, p_loop);
    return TRUE;
  }
  zor::Vector3<float> getSoundPlaybackPanning(uint32_t p_playbackID) const override {
    ZOR_RECORD(p_playbackID);
    return g_returnedVector;
  }
  bool_t setSoundPlaybackPanning(uint32_t p_playbackID, const zor::Vector3<float>& p_panning) override {
    ZOR_RECORD(p_playbackID, p_panning);
    return TRUE;
  }
  zor::Vector3<float> getSoundPlaybackPosition(uint32_t p_playbackID) const override {
    ZOR_RECORD(p_playbackID);
    return g_returnedVector;
  }
  bool_t setSoundPlaybackPosition(uint32_t p_playbackID, const zor::Vector3<float>& p_position) override {
    ZOR_RECORD(p_playbackID, p_position);
    return TRUE;
  }
  zor::Vector3<float> getSoundPlaybackVelocity(uint32_t p_playbackID) const override {
    ZOR_RECORD(p_playbackID);
    return g_returnedVector;
  }
  bool_t setSoundPlaybackVelocity(uint32_t p_playbackID, const zor::Vector3<float>& p_velocity) override {
    ZOR_RECORD(p_playbackID, p_velocity);
    return TRUE;
  }
  zor::Vector3<float> getSoundPlaybackDirection(uint32_t p_playbackID) const override {
    ZOR_RECORD(p_playbackID);
    return g_returnedVector;
  }
  bool_t setSoundPlaybackDirection(uint32_t p_playbackID, const zor::Vector3<float>& p_direction) override {
    ZOR_RECORD(p_playbackID, p_direction);
    return TRUE;
  }
  float getSoundPlaybackInnerRadius(uint32_t p_playbackID) const override {
    ZOR_RECORD(p_playbackID);
    return 0.25f;
  }
  bool_t setSoundPlaybackInnerRadius(uint32_t p_playbackID, float p_radius) override {
    ZOR_RECORD(p_playbackID, p_radius);
    return TRUE;
  }
  float getSoundPlaybackOuterRadius(uint32_t p_playbackID) const override {
    ZOR_RECORD(p_playbackID);
    return 0.25f;
  }
  bool_t setSoundPlaybackOuterRadius(uint32_t p_playbackID, float p_radius) override {
    ZOR_RECORD(p_playbackID, p_radius);
    return TRUE;
  }
  float getSoundPlaybackInnerConeAngle(uint32_t p_playbackID) const override {
    ZOR_RECORD(p_playbackID);
    return 0.25f;
  }
  bool_t setSoundPlaybackInnerConeAngle(uint32_t p_playbackID, float p_angle) override {
    ZOR_RECORD(p_playbackID, p_angle);
    return TRUE;
  }
  float getSoundPlaybackOuterConeAngle(uint32_t p_playbackID) const override {
    ZOR_RECORD(p_playbackID);
    return 0.25f;
  }
  bool_t setSoundPlaybackOuterConeAngle(uint32_t p_playbackID, float p_angle) override {
    ZOR_RECORD(p_playbackID, p_angle);
    return TRUE;
  }
  float getSoundPlaybackRolloffFactor(uint32_t p_playbackID) const override {
    ZOR_RECORD(p_playbackID);
    return 0.25f;
  }
  bool_t setSoundPlaybackRolloffFactor(uint32_t p_playbackID, float p_factor) override {
    ZOR_RECORD(p_playbackID, p_factor);
    return TRUE;
  }
  float getSoundPlaybackMinGain(uint32_t p_playbackID) const override {
    ZOR_RECORD(p_playbackID);
    return 0.25f;
  }
  bool_t setSoundPlaybackMinGain(uint32_t p_playbackID, float p_gain) override {
    ZOR_RECORD(p_playbackID, p_gain);
    return TRUE;
  }
  float getSoundPlaybackMaxGain(uint32_t p_playbackID) const override {
    ZOR_RECORD(p_playbackID);
    return 0.25f;
  }
  bool_t setSoundPlaybackMaxGain(uint32_t p_playbackID, float p_gain) override {
    ZOR_RECORD(p_playbackID, p_gain);
    return TRUE;
  }
  zor::DistanceModelEnum getDistanceModel() const override {
    ZOR_RECORD();
    return static_cast<zor::DistanceModelEnum>(5);
  }
  bool_t setDistanceModel(zor::DistanceModelEnum p_model) override {
    ZOR_RECORD(p_model);
    return TRUE;
  }
  zor::AudioContextReserved* getAudioContextReserved() const override {
    ZOR_RECORD();
    return &g_reserved;
  }
  zor::IObject* clone() const override { return nullptr; }
};

class RecordingAudioDevice : public zor::ObjectT<zor::IAudioDevice> {
 public:
  bool_t initialize(zor::IWindow* p_window, const zor::AudioDeviceSettings& p_settings) override {
    ZOR_RECORD(p_window, p_settings);
    return TRUE;
  }
  bool_t deinitialize() override {
    ZOR_RECORD();
    return TRUE;
  }
  void clearSourceMap(zor::HashMap<uint32_t, uint32_t>& p_sourceMap) override { ZOR_RECORD(p_sourceMap); }
  bool_t updateDeviceSoundFromSystemResource(zor::IDeviceSound* p_deviceSound, zor::ISound* p_sound) override {
    ZOR_RECORD(p_deviceSound, p_sound);
    return TRUE;
  }
  zor::IDeviceSound* createDeviceSoundFromSystemResource(zor::ISound* p_sound) override {
    ZOR_RECORD(p_sound);
    return standIn<zor::IDeviceSound>(0xBEEF0);
  }
  bool_t deleteDeviceSound(zor::IDeviceSound* p_deviceSound) override {
    ZOR_RECORD(p_deviceSound);
    return TRUE;
  }
  float getMasterVolume() const override {
    ZOR_RECORD();
    return 0.25f;
  }
  bool_t setMasterVolume(float p_volume) override {
    ZOR_RECORD(p_volume);
    return TRUE;
  }
  const zor::Vector3<float>& getListenerPosition() const override {
    ZOR_RECORD();
    return g_listenerVector;
  }
  zor::Vector3<float>& getMutableListenerPosition() override {
    ZOR_RECORD();
    return g_listenerVector;
  }
  bool_t setListenerPosition(const zor::Vector3<float>& p_position) override {
    ZOR_RECORD(p_position);
    return TRUE;
  }
  const zor::Vector3<float>& getListenerVelocity() const override {
    ZOR_RECORD();
    return g_listenerVector;
  }
  zor::Vector3<float>& getMutableListenerVelocity() override {
    ZOR_RECORD();
    return g_listenerVector;
  }
  bool_t setListenerVelocity(const zor::Vector3<float>& p_velocity) override {
    ZOR_RECORD(p_velocity);
    return TRUE;
  }
  const zor::Orientation3D<float>& getListenerOrientation() const override {
    ZOR_RECORD();
    return g_listenerOrientation;
  }
  zor::Orientation3D<float>& getMutableListenerOrientation() override {
    ZOR_RECORD();
    return g_listenerOrientation;
  }
  bool_t setListenerOrientation(const zor::Orientation3D<float>& p_orientation) override {
    ZOR_RECORD(p_orientation);
    return TRUE;
  }
  bool_t updateListener() override {
    ZOR_RECORD();
    return TRUE;
  }
  uint32_t createSoundSourceForDeviceSpeaker(zor::IDeviceSound* p_deviceSound, float p_volume, float p_pitch,
                                             uint64_t p_cursor, bool_t p_loop, zor::AudioChannelTypeEnum p_soundChannel,
                                             zor::AudioChannelTypeEnum p_speakerChannel,
                                             zor::SoundEventCallback_FUNC p_eventCallback,
                                             zor::IAudioContext* p_context, uint32_t p_playbackID) override {
    ZOR_RECORD(p_deviceSound, p_volume, p_pitch, p_cursor, p_loop, p_soundChannel, p_speakerChannel, p_eventCallback,
               p_context, p_playbackID);
    return 4242u;
  }
  uint32_t createSoundSourceForListener(zor::IDeviceSound* p_deviceSound, float p_volume, float p_pitch,
                                        uint64_t p_cursor, bool_t p_loop, zor::AudioChannelTypeEnum p_soundChannel,
                                        const zor::Vector3<float>& p_position, const zor::Vector3<float>& p_velocity,
                                        const zor::Vector3<float>& p_direction, float p_innerRadius,
                                        float p_outerRadius, float p_innerConeAngle, float p_outerConeAngle,
                                        float p_rolloffFactor, float p_minGain, float p_maxGain,
                                        zor::SoundEventCallback_FUNC p_eventCallback, zor::IAudioContext* p_context,
                                        uint32_t p_playbackID) override {
    ZOR_RECORD(p_deviceSound, p_volume, p_pitch, p_cursor, p_loop, p_soundChannel, p_position, p_velocity, p_direction,
               p_innerRadius, p_outerRadius, p_innerConeAngle, p_outerConeAngle, p_rolloffFactor, p_minGain, p_maxGain,
               p_eventCallback, p_context, p_playbackID);
    return 4242u;
  }
  bool_t pushBackSoundInSourceQueue(uint32_t p_source, zor::IDeviceSound* p_deviceSound,
                                    zor::AudioChannelTypeEnum p_soundChannel,
                                    zor::QueueBufferCallback_FUNC p_queueCallback, void* p_userData) override {
    ZOR_RECORD(p_source, p_deviceSound, p_soundChannel, p_queueCallback, p_userData);
    return TRUE;
  }
  bool_t playSoundsInSourceQueue(zor::Array<uint32_t> p_sources) override {
    ZOR_RECORD(p_sources.getSize(), p_sources[0]);
    p_sources[0] = 0;
    return TRUE;
  }
  bool_t deleteSoundSource(uint32_t p_source) override {
    ZOR_RECORD(p_source);
    return TRUE;
  }
  bool_t playSoundSource(uint32_t p_source) override {
    ZOR_RECORD(p_source);
    return TRUE;
  }
  bool_t stopSoundSource(uint32_t p_source) override {
    ZOR_RECORD(p_source);
    return TRUE;
  }
  bool_t pauseSoundSource(uint32_t p_source) override {
    ZOR_RECORD(p_source);
    return TRUE;
  }
  bool_t rewindSoundSource(uint32_t p_source) override {
    ZOR_RECORD(p_source);
    return TRUE;
  }
  bool_t seekSoundSource(uint32_t p_source, uint64_t p_cursor) override {
    ZOR_RECORD(p_source, p_cursor);
    return TRUE;
  }
  zor::SoundSourceStateEnum getSoundSourceState(uint32_t p_source) const override {
    ZOR_RECORD(p_source);
    return static_cast<zor::SoundSourceStateEnum>(5);
  }
  uint64_t getSoundSourceCursor(uint32_t p_source) const override {
    ZOR_RECORD(p_source);
    return (1ull << 40);
  }
  float getSoundSourceVolume(uint32_t p_source) const override {
    ZOR_RECORD(p_source);
    return 0.25f;
  }
  bool_t setSoundSourceVolume(uint32_t p_source, float p_volume) override {
    ZOR_RECORD(p_source, p_volume);
    return TRUE;
  }
  float getSoundSourcePitch(uint32_t p_source) const override {
    ZOR_RECORD(p_source);
    return 0.25f;
  }
  bool_t setSoundSourcePitch(uint32_t p_source, float p_pitch) override {
    ZOR_RECORD(p_source, p_pitch);
    return TRUE;
  }
  bool_t getSoundSourceLoop(uint32_t p_source) const override {
    ZOR_RECORD(p_source);
    return TRUE;
  }
  bool_t setSoundSourceLoop(uint32_t p_source, bool_t p_loop) override {
    ZOR_RECORD(p_source, p_loop);
    return TRUE;
  }
  zor::AudioChannelTypeEnum getSoundSourceSoundChannel(uint32_t p_source) const override {
    ZOR_RECORD(p_source);
    return static_cast<zor::AudioChannelTypeEnum>(5);
  }
  zor::AudioChannelTypeEnum getSoundSourceSpeakerChannel(uint32_t p_source) const override {
    ZOR_RECORD(p_source);
    return static_cast<zor::AudioChannelTypeEnum>(5);
  }
  zor::Vector3<float> getSoundSourcePosition(uint32_t p_source) const override {
    ZOR_RECORD(p_source);
    return g_returnedVector;
  }
  bool_t setSoundSourcePosition(uint32_t p_source, const zor::Vector3<float>& p_position) override {
    ZOR_RECORD(p_source, p_position);
    return TRUE;
  }
  zor::Vector3<float> getSoundSourceVelocity(uint32_t p_source) const override {
    ZOR_RECORD(p_source);
    return g_returnedVector;
  }
  bool_t setSoundSourceVelocity(uint32_t p_source, const zor::Vector3<float>& p_velocity) override {
    ZOR_RECORD(p_source, p_velocity);
    return TRUE;
  }
  zor::Vector3<float> getSoundSourceDirection(uint32_t p_source) const override {
    ZOR_RECORD(p_source);
    return g_returnedVector;
  }
  bool_t setSoundSourceDirection(uint32_t p_source, const zor::Vector3<float>& p_direction) override {
    ZOR_RECORD(p_source, p_direction);
    return TRUE;
  }
  float getSoundSourceInnerRadius(uint32_t p_source) const override {
    ZOR_RECORD(p_source);
    return 0.25f;
  }
  bool_t setSoundSourceInnerRadius(uint32_t p_source, float p_radius) override {
    ZOR_RECORD(p_source, p_radius);
    return TRUE;
  }
  float getSoundSourceOuterRadius(uint32_t p_source) const override {
    ZOR_RECORD(p_source);
    return 0.25f;
  }
  bool_t setSoundSourceOuterRadius(uint32_t p_source, float p_radius) override {
    ZOR_RECORD(p_source, p_radius);
    return TRUE;
  }
  float getSoundSourceInnerConeAngle(uint32_t p_source) const override {
    ZOR_RECORD(p_source);
    return 0.25f;
  }
  bool_t setSoundSourceInnerConeAngle(uint32_t p_source, float p_angle) override {
    ZOR_RECORD(p_source, p_angle);
    return TRUE;
  }
  float getSoundSourceOuterConeAngle(uint32_t p_source) const override {
    ZOR_RECORD(p_source);
    return 0.25f;
  }
  bool_t setSoundSourceOuterConeAngle(uint32_t p_source, float p_angle) override {
    ZOR_RECORD(p_source, p_angle);
    return TRUE;
  }
  float getSoundSourceRolloffFactor(uint32_t p_source) const override {
    ZOR_RECORD(p_source);
    return 0.25f;
  }
  bool_t setSoundSourceRolloffFactor(uint32_t p_source, float p_factor) override {
    ZOR_RECORD(p_source, p_factor);
    return TRUE;
  }
  float getSoundSourceMinGain(uint32_t p_source) const override {
    ZOR_RECORD(p_source);
    return 0.25f;
  }
  bool_t setSoundSourceMinGain(uint32_t p_source, float p_gain) override {
    ZOR_RECORD(p_source, p_gain);
    return TRUE;
  }
  float getSoundSourceMaxGain(uint32_t p_source) const override {
    ZOR_RECORD(p_source);
    return 0.25f;
  }
  bool_t setSoundSourceMaxGain(uint32_t p_source, float p_gain) override {
    ZOR_RECORD(p_source, p_gain);
    return TRUE;
  }
  zor::DistanceModelEnum getDistanceModel() const override {
    ZOR_RECORD();
    return static_cast<zor::DistanceModelEnum>(5);
  }
  bool_t setDistanceModel(zor::DistanceModelEnum p_model) override {
    ZOR_RECORD(p_model);
    return TRUE;
  }
  zor::AudioDeviceReserved* getAudioDeviceReserved() const override {
    ZOR_RECORD();
    return &g_reserved;
  }
  zor::IObject* clone() const override { return nullptr; }
};

class RecordingSound : public zor::ResourceT<zor::ISound> {
 public:
  void init(uint64_t p_numOfSamples, uint32_t p_samplesPerSec, zor::AudioFormatEnum p_format,
            zor::AudioModelEnum p_model) override {
    ZOR_RECORD(p_numOfSamples, p_samplesPerSec, p_format, p_model);
  }
  uint8_t getNumOfChannels() const override {
    ZOR_RECORD();
    return uint8_t(6);
  }
  uint64_t getNumOfSamples() const override {
    ZOR_RECORD();
    return (1ull << 40);
  }
  uint32_t getSamplesPerSec() const override {
    ZOR_RECORD();
    return 4242u;
  }
  zor::AudioFormatEnum getFormat() const override {
    ZOR_RECORD();
    return static_cast<zor::AudioFormatEnum>(5);
  }
  zor::AudioModelEnum getModel() const override {
    ZOR_RECORD();
    return static_cast<zor::AudioModelEnum>(5);
  }
  const zor::IArrayOfObjects* getRegularChannels() const override {
    ZOR_RECORD();
    return standIn<const zor::IArrayOfObjects>(0xBEEF0);
  }
  zor::IArrayOfObjects* getMutableRegularChannels(bool_t p_addRef) override {
    ZOR_RECORD(p_addRef);
    return standIn<zor::IArrayOfObjects>(0xBEEF0);
  }
  void releaseRegularChannels() override { ZOR_RECORD(); }
  const zor::IArrayOfObjects* getSubwooferChannels() const override {
    ZOR_RECORD();
    return standIn<const zor::IArrayOfObjects>(0xBEEF0);
  }
  zor::IArrayOfObjects* getMutableSubwooferChannels(bool_t p_addRef) override {
    ZOR_RECORD(p_addRef);
    return standIn<zor::IArrayOfObjects>(0xBEEF0);
  }
  void releaseSubwooferChannels() override { ZOR_RECORD(); }
  const zor::IArrayOfObjects* getOverheadChannels() const override {
    ZOR_RECORD();
    return standIn<const zor::IArrayOfObjects>(0xBEEF0);
  }
  zor::IArrayOfObjects* getMutableOverheadChannels(bool_t p_addRef) override {
    ZOR_RECORD(p_addRef);
    return standIn<zor::IArrayOfObjects>(0xBEEF0);
  }
  void releaseOverheadChannels() override { ZOR_RECORD(); }
  bool_t importFromAudioTrack(zor::IAudioTrack* p_track) override {
    ZOR_RECORD(p_track);
    return TRUE;
  }
  bool_t exportToAudioTrack(zor::IAudioTrack* p_track) const override {
    ZOR_RECORD(p_track);
    return TRUE;
  }
  zor::IAudioTrack* getAudioTrack(bool_t p_addRef) const override {
    ZOR_RECORD(p_addRef);
    return standIn<zor::IAudioTrack>(0xBEEF0);
  }
  void setAudioTrack(zor::IAudioTrack* p_track) override { ZOR_RECORD(p_track); }
  zor::SoundReserved* getSoundReserved() const override {
    ZOR_RECORD();
    return &g_reserved;
  }
  zor::IObject* clone() const override { return nullptr; }
};

class RecordingDeviceSound : public zor::ObjectT<zor::IDeviceSound> {
 public:
  zor::IAudioDevice* getAudioDevice(bool_t p_addRef) const override {
    ZOR_RECORD(p_addRef);
    return standIn<zor::IAudioDevice>(0xBEEF0);
  }
  void setAudioDevice(zor::IAudioDevice* p_device) override { ZOR_RECORD(p_device); }
  zor::ISound* getSystemResource(bool_t p_addRef) const override {
    ZOR_RECORD(p_addRef);
    return standIn<zor::ISound>(0xBEEF0);
  }
  void setSystemResource(zor::ISound* p_sound) override { ZOR_RECORD(p_sound); }
  zor::DeviceSoundReserved* getDeviceSoundReserved() const override {
    ZOR_RECORD();
    return &g_reserved;
  }
  zor::IObject* clone() const override { return nullptr; }
};

class AudioWrapperTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    zor_setInterfaceAllocator<zor::IAudioContext>(
        m_appData, &zor_core_test::allocateAs<zor::IAudioContext, RecordingAudioContext>);
    zor_setInterfaceAllocator<zor::IAudioDevice>(m_appData,
                                                 &zor_core_test::allocateAs<zor::IAudioDevice, RecordingAudioDevice>);
    zor_setInterfaceAllocator<zor::ISound>(m_appData, &zor_core_test::allocateAs<zor::ISound, RecordingSound>);
    zor_setInterfaceAllocator<zor::IDeviceSound>(m_appData,
                                                 &zor_core_test::allocateAs<zor::IDeviceSound, RecordingDeviceSound>);
  }
};

TEST_F(AudioWrapperTest, TheAudioContextForwardsEveryOperation) {
  auto* wrapper = new ExtendedWrapper<zor::WAudioContext>();
  ASSERT_NE(dynamic_cast<RecordingAudioContext*>(wrapper->inner()), nullptr);
  EXPECT_EQ(wrapper->inner()->getTLIObject(), static_cast<zor::IObject*>(wrapper));
  zor_core_test::expectForwarding<zor::IAudioContext>(
      wrapper, 43,
      {
          {"getDevice",
           ZOR_SLOT_OF(&zor::IAudioContext::getDevice),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->getDevice(TRUE), standIn<zor::IAudioDevice>(0xBEEF0)); },
           {toWord(TRUE)}},
          {"setDevice",
           ZOR_SLOT_OF(&zor::IAudioContext::setDevice),
           [](zor::IAudioContext* p_w) { p_w->setDevice(standIn<zor::IAudioDevice>(0x1000)); },
           {toWord(standIn<zor::IAudioDevice>(0x1000))}},
          {"initialize",
           ZOR_SLOT_OF(&zor::IAudioContext::initialize),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->initialize(standIn<zor::IWindow>(0x1000), settings()), TRUE); },
           {toWord(standIn<zor::IWindow>(0x1000)), toWord(settings())}},
          {"deinitialize",
           ZOR_SLOT_OF(&zor::IAudioContext::deinitialize),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->deinitialize(), TRUE); },
           {}},
          {"updateDeviceSoundFromSystemResource",
           ZOR_SLOT_OF(&zor::IAudioContext::updateDeviceSoundFromSystemResource),
           [](zor::IAudioContext* p_w) {
             EXPECT_EQ(p_w->updateDeviceSoundFromSystemResource(standIn<zor::IDeviceSound>(0x1000),
                                                                standIn<zor::ISound>(0x1010)),
                       TRUE);
           },
           {toWord(standIn<zor::IDeviceSound>(0x1000)), toWord(standIn<zor::ISound>(0x1010))}},
          {"createDeviceSoundFromSystemResource",
           ZOR_SLOT_OF(&zor::IAudioContext::createDeviceSoundFromSystemResource),
           [](zor::IAudioContext* p_w) {
             EXPECT_EQ(p_w->createDeviceSoundFromSystemResource(standIn<zor::ISound>(0x1000)),
                       standIn<zor::IDeviceSound>(0xBEEF0));
           },
           {toWord(standIn<zor::ISound>(0x1000))}},
          {"getMasterVolume",
           ZOR_SLOT_OF(&zor::IAudioContext::getMasterVolume),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->getMasterVolume(), 0.25f); },
           {}},
          {"setMasterVolume",
           ZOR_SLOT_OF(&zor::IAudioContext::setMasterVolume),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setMasterVolume(0.5f), TRUE); },
           {toWord(0.5f)}},
          {"getListenerPosition",
           ZOR_SLOT_OF(&zor::IAudioContext::getListenerPosition),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(&p_w->getListenerPosition(), &g_listenerVector); },
           {}},
          {"getMutableListenerPosition",
           ZOR_SLOT_OF(&zor::IAudioContext::getMutableListenerPosition),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(&p_w->getMutableListenerPosition(), &g_listenerVector); },
           {}},
          {"setListenerPosition",
           ZOR_SLOT_OF(&zor::IAudioContext::setListenerPosition),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setListenerPosition(g_vectors[0]), TRUE); },
           {toWord(g_vectors[0])}},
          {"getListenerVelocity",
           ZOR_SLOT_OF(&zor::IAudioContext::getListenerVelocity),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(&p_w->getListenerVelocity(), &g_listenerVector); },
           {}},
          {"getMutableListenerVelocity",
           ZOR_SLOT_OF(&zor::IAudioContext::getMutableListenerVelocity),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(&p_w->getMutableListenerVelocity(), &g_listenerVector); },
           {}},
          {"setListenerVelocity",
           ZOR_SLOT_OF(&zor::IAudioContext::setListenerVelocity),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setListenerVelocity(g_vectors[0]), TRUE); },
           {toWord(g_vectors[0])}},
          {"getListenerOrientation",
           ZOR_SLOT_OF(&zor::IAudioContext::getListenerOrientation),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(&p_w->getListenerOrientation(), &g_listenerOrientation); },
           {}},
          {"getMutableListenerOrientation",
           ZOR_SLOT_OF(&zor::IAudioContext::getMutableListenerOrientation),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(&p_w->getMutableListenerOrientation(), &g_listenerOrientation); },
           {}},
          {"setListenerOrientation",
           ZOR_SLOT_OF(&zor::IAudioContext::setListenerOrientation),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setListenerOrientation(g_orientation), TRUE); },
           {toWord(g_orientation)}},
          {"updateListener",
           ZOR_SLOT_OF(&zor::IAudioContext::updateListener),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->updateListener(), TRUE); },
           {}},
          {"createAudioRenderingSlot",
           ZOR_SLOT_OF(&zor::IAudioContext::createAudioRenderingSlot),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->createAudioRenderingSlot(0.5f, 1.5f), 4242u); },
           {toWord(0.5f), toWord(1.5f)}},
          {"deleteAudioRenderingSlot",
           ZOR_SLOT_OF(&zor::IAudioContext::deleteAudioRenderingSlot),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->deleteAudioRenderingSlot(100u), TRUE); },
           {toWord(100u)}},
          {"getAudioRenderingVolume",
           ZOR_SLOT_OF(&zor::IAudioContext::getAudioRenderingVolume),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->getAudioRenderingVolume(100u), 0.25f); },
           {toWord(100u)}},
          {"setAudioRenderingVolume",
           ZOR_SLOT_OF(&zor::IAudioContext::setAudioRenderingVolume),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setAudioRenderingVolume(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"getAudioRenderingPitch",
           ZOR_SLOT_OF(&zor::IAudioContext::getAudioRenderingPitch),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->getAudioRenderingPitch(100u), 0.25f); },
           {toWord(100u)}},
          {"setAudioRenderingPitch",
           ZOR_SLOT_OF(&zor::IAudioContext::setAudioRenderingPitch),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setAudioRenderingPitch(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"createSoundPlaybackForDeviceSpeakers",
           ZOR_SLOT_OF(&zor::IAudioContext::createSoundPlaybackForDeviceSpeakers),
           [](zor::IAudioContext* p_w) {
             EXPECT_EQ(
                 p_w->createSoundPlaybackForDeviceSpeakers(
                     100u, standIn<zor::IDeviceSound>(0x1010), 2.5f, 3.5f, TRUE, (1ull << 33) + 5, FALSE, g_vectors[1],
                     static_cast<zor::AudioChannelTypeEnum>(18), static_cast<zor::AudioChannelTypeEnum>(19),
                     standIn<const zor::HashMap<zor::AudioChannelTypeEnum, zor::AudioChannelTypeEnum>>(0x10a0),
                     &onSoundEvent),
                 4242u);
           },
           {toWord(100u), toWord(standIn<zor::IDeviceSound>(0x1010)), toWord(2.5f), toWord(3.5f), toWord(TRUE),
            toWord((1ull << 33) + 5), toWord(FALSE), toWord(g_vectors[1]),
            toWord(static_cast<zor::AudioChannelTypeEnum>(18)), toWord(static_cast<zor::AudioChannelTypeEnum>(19)),
            toWord(standIn<const zor::HashMap<zor::AudioChannelTypeEnum, zor::AudioChannelTypeEnum>>(0x10a0)),
            toWord(&onSoundEvent)}},
          {"createSoundPlaybackForListener",
           ZOR_SLOT_OF(&zor::IAudioContext::createSoundPlaybackForListener),
           [](zor::IAudioContext* p_w) {
             EXPECT_EQ(p_w->createSoundPlaybackForListener(
                           100u, standIn<zor::IDeviceSound>(0x1010), 2.5f, 3.5f, TRUE, (1ull << 33) + 5, FALSE,
                           static_cast<zor::AudioChannelTypeEnum>(17), g_vectors[2], g_vectors[0], g_vectors[1], 11.5f,
                           12.5f, 13.5f, 14.5f, 15.5f, 16.5f, 17.5f, &onSoundEvent),
                       4242u);
           },
           {toWord(100u), toWord(standIn<zor::IDeviceSound>(0x1010)), toWord(2.5f), toWord(3.5f), toWord(TRUE),
            toWord((1ull << 33) + 5), toWord(FALSE), toWord(static_cast<zor::AudioChannelTypeEnum>(17)),
            toWord(g_vectors[2]), toWord(g_vectors[0]), toWord(g_vectors[1]), toWord(11.5f), toWord(12.5f),
            toWord(13.5f), toWord(14.5f), toWord(15.5f), toWord(16.5f), toWord(17.5f), toWord(&onSoundEvent)}},
          {"createSoundPlaybackStreamForDeviceSpeakers",
           ZOR_SLOT_OF(&zor::IAudioContext::createSoundPlaybackStreamForDeviceSpeakers),
           [](zor::IAudioContext* p_w) {
             EXPECT_EQ(p_w->createSoundPlaybackStreamForDeviceSpeakers(
                           100u, 1.5f, 2.5f, TRUE, g_vectors[1], static_cast<zor::AudioModelEnum>(15),
                           static_cast<zor::AudioChannelTypeEnum>(16), static_cast<zor::AudioChannelTypeEnum>(17),
                           standIn<const zor::HashMap<zor::AudioChannelTypeEnum, zor::AudioChannelTypeEnum>>(0x1080),
                           &onQueueBuffer),
                       4242u);
           },
           {toWord(100u), toWord(1.5f), toWord(2.5f), toWord(TRUE), toWord(g_vectors[1]),
            toWord(static_cast<zor::AudioModelEnum>(15)), toWord(static_cast<zor::AudioChannelTypeEnum>(16)),
            toWord(static_cast<zor::AudioChannelTypeEnum>(17)),
            toWord(standIn<const zor::HashMap<zor::AudioChannelTypeEnum, zor::AudioChannelTypeEnum>>(0x1080)),
            toWord(&onQueueBuffer)}},
          {"createSoundPlaybackStreamForListener",
           ZOR_SLOT_OF(&zor::IAudioContext::createSoundPlaybackStreamForListener),
           [](zor::IAudioContext* p_w) {
             EXPECT_EQ(p_w->createSoundPlaybackStreamForListener(
                           100u, 1.5f, 2.5f, TRUE, static_cast<zor::AudioModelEnum>(14),
                           static_cast<zor::AudioChannelTypeEnum>(15), g_vectors[0], g_vectors[1], g_vectors[2], 9.5f,
                           10.5f, 11.5f, 12.5f, 13.5f, 14.5f, 15.5f, &onQueueBuffer),
                       4242u);
           },
           {toWord(100u), toWord(1.5f), toWord(2.5f), toWord(TRUE), toWord(static_cast<zor::AudioModelEnum>(14)),
            toWord(static_cast<zor::AudioChannelTypeEnum>(15)), toWord(g_vectors[0]), toWord(g_vectors[1]),
            toWord(g_vectors[2]), toWord(9.5f), toWord(10.5f), toWord(11.5f), toWord(12.5f), toWord(13.5f),
            toWord(14.5f), toWord(15.5f), toWord(&onQueueBuffer)}},
          {"pushBackSoundInPlaybackStream",
           ZOR_SLOT_OF(&zor::IAudioContext::pushBackSoundInPlaybackStream),
           [](zor::IAudioContext* p_w) {
             EXPECT_EQ(
                 p_w->pushBackSoundInPlaybackStream(100u, standIn<zor::IDeviceSound>(0x1010), standIn<void>(0x1020)),
                 TRUE);
           },
           {toWord(100u), toWord(standIn<zor::IDeviceSound>(0x1010)), toWord(standIn<void>(0x1020))}},
          {"deleteSoundPlayback",
           ZOR_SLOT_OF(&zor::IAudioContext::deleteSoundPlayback),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->deleteSoundPlayback(100u), TRUE); },
           {toWord(100u)}},
          {"playSoundPlayback",
           ZOR_SLOT_OF(&zor::IAudioContext::playSoundPlayback),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->playSoundPlayback(100u), TRUE); },
           {toWord(100u)}},
          {"stopSoundPlayback",
           ZOR_SLOT_OF(&zor::IAudioContext::stopSoundPlayback),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->stopSoundPlayback(100u), TRUE); },
           {toWord(100u)}},
          {"pauseSoundPlayback",
           ZOR_SLOT_OF(&zor::IAudioContext::pauseSoundPlayback),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->pauseSoundPlayback(100u), TRUE); },
           {toWord(100u)}},
          {"rewindSoundPlayback",
           ZOR_SLOT_OF(&zor::IAudioContext::rewindSoundPlayback),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->rewindSoundPlayback(100u), TRUE); },
           {toWord(100u)}},
          {"seekSoundPlayback",
           ZOR_SLOT_OF(&zor::IAudioContext::seekSoundPlayback),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->seekSoundPlayback(100u, (1ull << 33) + 1), TRUE); },
           {toWord(100u), toWord((1ull << 33) + 1)}},
          {"getSoundPlaybackState",
           ZOR_SLOT_OF(&zor::IAudioContext::getSoundPlaybackState),
           [](zor::IAudioContext* p_w) {
             EXPECT_EQ(p_w->getSoundPlaybackState(100u), static_cast<zor::SoundPlaybackStateEnum>(5));
           },
           {toWord(100u)}},
          {"getSoundPlaybackCursor",
           ZOR_SLOT_OF(&zor::IAudioContext::getSoundPlaybackCursor),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->getSoundPlaybackCursor(100u), (1ull << 40)); },
           {toWord(100u)}},
          {"getSoundPlaybackVolume",
           ZOR_SLOT_OF(&zor::IAudioContext::getSoundPlaybackVolume),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->getSoundPlaybackVolume(100u), 0.25f); },
           {toWord(100u)}},
          {"setSoundPlaybackVolume",
           ZOR_SLOT_OF(&zor::IAudioContext::setSoundPlaybackVolume),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setSoundPlaybackVolume(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"getSoundPlaybackPitch",
           ZOR_SLOT_OF(&zor::IAudioContext::getSoundPlaybackPitch),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->getSoundPlaybackPitch(100u), 0.25f); },
           {toWord(100u)}},
          {"setSoundPlaybackPitch",
           ZOR_SLOT_OF(&zor::IAudioContext::setSoundPlaybackPitch),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setSoundPlaybackPitch(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"getSoundPlaybackLoop",
           ZOR_SLOT_OF(&zor::IAudioContext::getSoundPlaybackLoop),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->getSoundPlaybackLoop(100u), TRUE); },
           {toWord(100u)}},
          {"setSoundPlaybackLoop",
           ZOR_SLOT_OF(&zor::IAudioContext::setSoundPlaybackLoop),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setSoundPlaybackLoop(100u, TRUE), TRUE); },
           {toWord(100u), toWord(TRUE)}},
          {"getSoundPlaybackPanning",
           ZOR_SLOT_OF(&zor::IAudioContext::getSoundPlaybackPanning),
           [](zor::IAudioContext* p_w) { EXPECT_TRUE(p_w->getSoundPlaybackPanning(100u) == g_returnedVector); },
           {toWord(100u)}},
          {"setSoundPlaybackPanning",
           ZOR_SLOT_OF(&zor::IAudioContext::setSoundPlaybackPanning),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setSoundPlaybackPanning(100u, g_vectors[1]), TRUE); },
           {toWord(100u), toWord(g_vectors[1])}},
          {"getSoundPlaybackPosition",
           ZOR_SLOT_OF(&zor::IAudioContext::getSoundPlaybackPosition),
           [](zor::IAudioContext* p_w) { EXPECT_TRUE(p_w->getSoundPlaybackPosition(100u) == g_returnedVector); },
           {toWord(100u)}},
          {"setSoundPlaybackPosition",
           ZOR_SLOT_OF(&zor::IAudioContext::setSoundPlaybackPosition),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setSoundPlaybackPosition(100u, g_vectors[1]), TRUE); },
           {toWord(100u), toWord(g_vectors[1])}},
          {"getSoundPlaybackVelocity",
           ZOR_SLOT_OF(&zor::IAudioContext::getSoundPlaybackVelocity),
           [](zor::IAudioContext* p_w) { EXPECT_TRUE(p_w->getSoundPlaybackVelocity(100u) == g_returnedVector); },
           {toWord(100u)}},
          {"setSoundPlaybackVelocity",
           ZOR_SLOT_OF(&zor::IAudioContext::setSoundPlaybackVelocity),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setSoundPlaybackVelocity(100u, g_vectors[1]), TRUE); },
           {toWord(100u), toWord(g_vectors[1])}},
          {"getSoundPlaybackDirection",
           ZOR_SLOT_OF(&zor::IAudioContext::getSoundPlaybackDirection),
           [](zor::IAudioContext* p_w) { EXPECT_TRUE(p_w->getSoundPlaybackDirection(100u) == g_returnedVector); },
           {toWord(100u)}},
          {"setSoundPlaybackDirection",
           ZOR_SLOT_OF(&zor::IAudioContext::setSoundPlaybackDirection),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setSoundPlaybackDirection(100u, g_vectors[1]), TRUE); },
           {toWord(100u), toWord(g_vectors[1])}},
          {"getSoundPlaybackInnerRadius",
           ZOR_SLOT_OF(&zor::IAudioContext::getSoundPlaybackInnerRadius),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->getSoundPlaybackInnerRadius(100u), 0.25f); },
           {toWord(100u)}},
          {"setSoundPlaybackInnerRadius",
           ZOR_SLOT_OF(&zor::IAudioContext::setSoundPlaybackInnerRadius),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setSoundPlaybackInnerRadius(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"getSoundPlaybackOuterRadius",
           ZOR_SLOT_OF(&zor::IAudioContext::getSoundPlaybackOuterRadius),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->getSoundPlaybackOuterRadius(100u), 0.25f); },
           {toWord(100u)}},
          {"setSoundPlaybackOuterRadius",
           ZOR_SLOT_OF(&zor::IAudioContext::setSoundPlaybackOuterRadius),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setSoundPlaybackOuterRadius(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"getSoundPlaybackInnerConeAngle",
           ZOR_SLOT_OF(&zor::IAudioContext::getSoundPlaybackInnerConeAngle),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->getSoundPlaybackInnerConeAngle(100u), 0.25f); },
           {toWord(100u)}},
          {"setSoundPlaybackInnerConeAngle",
           ZOR_SLOT_OF(&zor::IAudioContext::setSoundPlaybackInnerConeAngle),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setSoundPlaybackInnerConeAngle(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"getSoundPlaybackOuterConeAngle",
           ZOR_SLOT_OF(&zor::IAudioContext::getSoundPlaybackOuterConeAngle),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->getSoundPlaybackOuterConeAngle(100u), 0.25f); },
           {toWord(100u)}},
          {"setSoundPlaybackOuterConeAngle",
           ZOR_SLOT_OF(&zor::IAudioContext::setSoundPlaybackOuterConeAngle),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setSoundPlaybackOuterConeAngle(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"getSoundPlaybackRolloffFactor",
           ZOR_SLOT_OF(&zor::IAudioContext::getSoundPlaybackRolloffFactor),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->getSoundPlaybackRolloffFactor(100u), 0.25f); },
           {toWord(100u)}},
          {"setSoundPlaybackRolloffFactor",
           ZOR_SLOT_OF(&zor::IAudioContext::setSoundPlaybackRolloffFactor),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setSoundPlaybackRolloffFactor(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"getSoundPlaybackMinGain",
           ZOR_SLOT_OF(&zor::IAudioContext::getSoundPlaybackMinGain),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->getSoundPlaybackMinGain(100u), 0.25f); },
           {toWord(100u)}},
          {"setSoundPlaybackMinGain",
           ZOR_SLOT_OF(&zor::IAudioContext::setSoundPlaybackMinGain),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setSoundPlaybackMinGain(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"getSoundPlaybackMaxGain",
           ZOR_SLOT_OF(&zor::IAudioContext::getSoundPlaybackMaxGain),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->getSoundPlaybackMaxGain(100u), 0.25f); },
           {toWord(100u)}},
          {"setSoundPlaybackMaxGain",
           ZOR_SLOT_OF(&zor::IAudioContext::setSoundPlaybackMaxGain),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->setSoundPlaybackMaxGain(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"getDistanceModel",
           ZOR_SLOT_OF(&zor::IAudioContext::getDistanceModel),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->getDistanceModel(), static_cast<zor::DistanceModelEnum>(5)); },
           {}},
          {"setDistanceModel",
           ZOR_SLOT_OF(&zor::IAudioContext::setDistanceModel),
           [](zor::IAudioContext*
                  p_w) { EXPECT_EQ(p_w->setDistanceModel(static_cast<zor::DistanceModelEnum>(10)), TRUE); },
           {toWord(static_cast<zor::DistanceModelEnum>(10))}},
          {"getAudioContextReserved",
           ZOR_SLOT_OF(&zor::IAudioContext::getAudioContextReserved),
           [](zor::IAudioContext* p_w) { EXPECT_EQ(p_w->getAudioContextReserved(), &g_reserved); },
           {}},
      });
  zor_core_test::expectLevelServices<zor::WAudioContext>(wrapper, wrapper, wrapper->inner(), "getAudioContextReserved");
  wrapper->release();
}

TEST_F(AudioWrapperTest, TheAudioDeviceForwardsEveryOperation) {
  auto* wrapper = new ExtendedWrapper<zor::WAudioDevice>();
  ASSERT_NE(dynamic_cast<RecordingAudioDevice*>(wrapper->inner()), nullptr);
  zor_core_test::expectForwarding<zor::IAudioDevice>(
      wrapper, 43,
      {
          {"initialize",
           ZOR_SLOT_OF(&zor::IAudioDevice::initialize),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->initialize(standIn<zor::IWindow>(0x1000), settings()), TRUE); },
           {toWord(standIn<zor::IWindow>(0x1000)), toWord(settings())}},
          {"deinitialize",
           ZOR_SLOT_OF(&zor::IAudioDevice::deinitialize),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->deinitialize(), TRUE); },
           {}},
          {"clearSourceMap",
           ZOR_SLOT_OF(&zor::IAudioDevice::clearSourceMap),
           [](zor::IAudioDevice* p_w) { p_w->clearSourceMap(g_sourceMap); },
           {toWord(g_sourceMap)}},
          {"updateDeviceSoundFromSystemResource",
           ZOR_SLOT_OF(&zor::IAudioDevice::updateDeviceSoundFromSystemResource),
           [](zor::IAudioDevice* p_w) {
             EXPECT_EQ(p_w->updateDeviceSoundFromSystemResource(standIn<zor::IDeviceSound>(0x1000),
                                                                standIn<zor::ISound>(0x1010)),
                       TRUE);
           },
           {toWord(standIn<zor::IDeviceSound>(0x1000)), toWord(standIn<zor::ISound>(0x1010))}},
          {"createDeviceSoundFromSystemResource",
           ZOR_SLOT_OF(&zor::IAudioDevice::createDeviceSoundFromSystemResource),
           [](zor::IAudioDevice* p_w) {
             EXPECT_EQ(p_w->createDeviceSoundFromSystemResource(standIn<zor::ISound>(0x1000)),
                       standIn<zor::IDeviceSound>(0xBEEF0));
           },
           {toWord(standIn<zor::ISound>(0x1000))}},
          {"deleteDeviceSound",
           ZOR_SLOT_OF(&zor::IAudioDevice::deleteDeviceSound),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->deleteDeviceSound(standIn<zor::IDeviceSound>(0x1000)), TRUE); },
           {toWord(standIn<zor::IDeviceSound>(0x1000))}},
          {"getMasterVolume",
           ZOR_SLOT_OF(&zor::IAudioDevice::getMasterVolume),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->getMasterVolume(), 0.25f); },
           {}},
          {"setMasterVolume",
           ZOR_SLOT_OF(&zor::IAudioDevice::setMasterVolume),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->setMasterVolume(0.5f), TRUE); },
           {toWord(0.5f)}},
          {"getListenerPosition",
           ZOR_SLOT_OF(&zor::IAudioDevice::getListenerPosition),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(&p_w->getListenerPosition(), &g_listenerVector); },
           {}},
          {"getMutableListenerPosition",
           ZOR_SLOT_OF(&zor::IAudioDevice::getMutableListenerPosition),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(&p_w->getMutableListenerPosition(), &g_listenerVector); },
           {}},
          {"setListenerPosition",
           ZOR_SLOT_OF(&zor::IAudioDevice::setListenerPosition),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->setListenerPosition(g_vectors[0]), TRUE); },
           {toWord(g_vectors[0])}},
          {"getListenerVelocity",
           ZOR_SLOT_OF(&zor::IAudioDevice::getListenerVelocity),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(&p_w->getListenerVelocity(), &g_listenerVector); },
           {}},
          {"getMutableListenerVelocity",
           ZOR_SLOT_OF(&zor::IAudioDevice::getMutableListenerVelocity),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(&p_w->getMutableListenerVelocity(), &g_listenerVector); },
           {}},
          {"setListenerVelocity",
           ZOR_SLOT_OF(&zor::IAudioDevice::setListenerVelocity),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->setListenerVelocity(g_vectors[0]), TRUE); },
           {toWord(g_vectors[0])}},
          {"getListenerOrientation",
           ZOR_SLOT_OF(&zor::IAudioDevice::getListenerOrientation),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(&p_w->getListenerOrientation(), &g_listenerOrientation); },
           {}},
          {"getMutableListenerOrientation",
           ZOR_SLOT_OF(&zor::IAudioDevice::getMutableListenerOrientation),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(&p_w->getMutableListenerOrientation(), &g_listenerOrientation); },
           {}},
          {"setListenerOrientation",
           ZOR_SLOT_OF(&zor::IAudioDevice::setListenerOrientation),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->setListenerOrientation(g_orientation), TRUE); },
           {toWord(g_orientation)}},
          {"updateListener",
           ZOR_SLOT_OF(&zor::IAudioDevice::updateListener),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->updateListener(), TRUE); },
           {}},
          {"createSoundSourceForDeviceSpeaker",
           ZOR_SLOT_OF(&zor::IAudioDevice::createSoundSourceForDeviceSpeaker),
           [](zor::IAudioDevice* p_w) {
             EXPECT_EQ(p_w->createSoundSourceForDeviceSpeaker(
                           standIn<zor::IDeviceSound>(0x1000), 1.5f, 2.5f, (1ull << 33) + 3, TRUE,
                           static_cast<zor::AudioChannelTypeEnum>(15), static_cast<zor::AudioChannelTypeEnum>(16),
                           &onSoundEvent, standIn<zor::IAudioContext>(0x1080), 109u),
                       4242u);
           },
           {toWord(standIn<zor::IDeviceSound>(0x1000)), toWord(1.5f), toWord(2.5f), toWord((1ull << 33) + 3),
            toWord(TRUE), toWord(static_cast<zor::AudioChannelTypeEnum>(15)),
            toWord(static_cast<zor::AudioChannelTypeEnum>(16)), toWord(&onSoundEvent),
            toWord(standIn<zor::IAudioContext>(0x1080)), toWord(109u)}},
          {"createSoundSourceForListener",
           ZOR_SLOT_OF(&zor::IAudioDevice::createSoundSourceForListener),
           [](zor::IAudioDevice* p_w) {
             EXPECT_EQ(
                 p_w->createSoundSourceForListener(standIn<zor::IDeviceSound>(0x1000), 1.5f, 2.5f, (1ull << 33) + 3,
                                                   TRUE, static_cast<zor::AudioChannelTypeEnum>(15), g_vectors[0],
                                                   g_vectors[1], g_vectors[2], 9.5f, 10.5f, 11.5f, 12.5f, 13.5f, 14.5f,
                                                   15.5f, &onSoundEvent, standIn<zor::IAudioContext>(0x1110), 118u),
                 4242u);
           },
           {toWord(standIn<zor::IDeviceSound>(0x1000)), toWord(1.5f), toWord(2.5f), toWord((1ull << 33) + 3),
            toWord(TRUE), toWord(static_cast<zor::AudioChannelTypeEnum>(15)), toWord(g_vectors[0]),
            toWord(g_vectors[1]), toWord(g_vectors[2]), toWord(9.5f), toWord(10.5f), toWord(11.5f), toWord(12.5f),
            toWord(13.5f), toWord(14.5f), toWord(15.5f), toWord(&onSoundEvent),
            toWord(standIn<zor::IAudioContext>(0x1110)), toWord(118u)}},
          {"pushBackSoundInSourceQueue",
           ZOR_SLOT_OF(&zor::IAudioDevice::pushBackSoundInSourceQueue),
           [](zor::IAudioDevice* p_w) {
             EXPECT_EQ(p_w->pushBackSoundInSourceQueue(100u, standIn<zor::IDeviceSound>(0x1010),
                                                       static_cast<zor::AudioChannelTypeEnum>(12), &onQueueBuffer,
                                                       standIn<void>(0x1040)),
                       TRUE);
           },
           {toWord(100u), toWord(standIn<zor::IDeviceSound>(0x1010)),
            toWord(static_cast<zor::AudioChannelTypeEnum>(12)), toWord(&onQueueBuffer), toWord(standIn<void>(0x1040))}},
          {"playSoundsInSourceQueue",
           ZOR_SLOT_OF(&zor::IAudioDevice::playSoundsInSourceQueue),
           [](zor::IAudioDevice* p_w) {
             zor::Array<uint32_t> sources;
             sources.pushBack(7);
             sources.pushBack(8);
             EXPECT_EQ(p_w->playSoundsInSourceQueue(sources), TRUE);
           },
           {2, 7}},
          {"deleteSoundSource",
           ZOR_SLOT_OF(&zor::IAudioDevice::deleteSoundSource),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->deleteSoundSource(100u), TRUE); },
           {toWord(100u)}},
          {"playSoundSource",
           ZOR_SLOT_OF(&zor::IAudioDevice::playSoundSource),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->playSoundSource(100u), TRUE); },
           {toWord(100u)}},
          {"stopSoundSource",
           ZOR_SLOT_OF(&zor::IAudioDevice::stopSoundSource),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->stopSoundSource(100u), TRUE); },
           {toWord(100u)}},
          {"pauseSoundSource",
           ZOR_SLOT_OF(&zor::IAudioDevice::pauseSoundSource),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->pauseSoundSource(100u), TRUE); },
           {toWord(100u)}},
          {"rewindSoundSource",
           ZOR_SLOT_OF(&zor::IAudioDevice::rewindSoundSource),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->rewindSoundSource(100u), TRUE); },
           {toWord(100u)}},
          {"seekSoundSource",
           ZOR_SLOT_OF(&zor::IAudioDevice::seekSoundSource),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->seekSoundSource(100u, (1ull << 33) + 1), TRUE); },
           {toWord(100u), toWord((1ull << 33) + 1)}},
          {"getSoundSourceState",
           ZOR_SLOT_OF(&zor::IAudioDevice::getSoundSourceState),
           [](zor::IAudioDevice*
                  p_w) { EXPECT_EQ(p_w->getSoundSourceState(100u), static_cast<zor::SoundSourceStateEnum>(5)); },
           {toWord(100u)}},
          {"getSoundSourceCursor",
           ZOR_SLOT_OF(&zor::IAudioDevice::getSoundSourceCursor),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->getSoundSourceCursor(100u), (1ull << 40)); },
           {toWord(100u)}},
          {"getSoundSourceVolume",
           ZOR_SLOT_OF(&zor::IAudioDevice::getSoundSourceVolume),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->getSoundSourceVolume(100u), 0.25f); },
           {toWord(100u)}},
          {"setSoundSourceVolume",
           ZOR_SLOT_OF(&zor::IAudioDevice::setSoundSourceVolume),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->setSoundSourceVolume(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"getSoundSourcePitch",
           ZOR_SLOT_OF(&zor::IAudioDevice::getSoundSourcePitch),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->getSoundSourcePitch(100u), 0.25f); },
           {toWord(100u)}},
          {"setSoundSourcePitch",
           ZOR_SLOT_OF(&zor::IAudioDevice::setSoundSourcePitch),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->setSoundSourcePitch(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"getSoundSourceLoop",
           ZOR_SLOT_OF(&zor::IAudioDevice::getSoundSourceLoop),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->getSoundSourceLoop(100u), TRUE); },
           {toWord(100u)}},
          {"setSoundSourceLoop",
           ZOR_SLOT_OF(&zor::IAudioDevice::setSoundSourceLoop),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->setSoundSourceLoop(100u, TRUE), TRUE); },
           {toWord(100u), toWord(TRUE)}},
          {"getSoundSourceSoundChannel",
           ZOR_SLOT_OF(&zor::IAudioDevice::getSoundSourceSoundChannel),
           [](zor::IAudioDevice* p_w) {
             EXPECT_EQ(p_w->getSoundSourceSoundChannel(100u), static_cast<zor::AudioChannelTypeEnum>(5));
           },
           {toWord(100u)}},
          {"getSoundSourceSpeakerChannel",
           ZOR_SLOT_OF(&zor::IAudioDevice::getSoundSourceSpeakerChannel),
           [](zor::IAudioDevice* p_w) {
             EXPECT_EQ(p_w->getSoundSourceSpeakerChannel(100u), static_cast<zor::AudioChannelTypeEnum>(5));
           },
           {toWord(100u)}},
          {"getSoundSourcePosition",
           ZOR_SLOT_OF(&zor::IAudioDevice::getSoundSourcePosition),
           [](zor::IAudioDevice* p_w) { EXPECT_TRUE(p_w->getSoundSourcePosition(100u) == g_returnedVector); },
           {toWord(100u)}},
          {"setSoundSourcePosition",
           ZOR_SLOT_OF(&zor::IAudioDevice::setSoundSourcePosition),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->setSoundSourcePosition(100u, g_vectors[1]), TRUE); },
           {toWord(100u), toWord(g_vectors[1])}},
          {"getSoundSourceVelocity",
           ZOR_SLOT_OF(&zor::IAudioDevice::getSoundSourceVelocity),
           [](zor::IAudioDevice* p_w) { EXPECT_TRUE(p_w->getSoundSourceVelocity(100u) == g_returnedVector); },
           {toWord(100u)}},
          {"setSoundSourceVelocity",
           ZOR_SLOT_OF(&zor::IAudioDevice::setSoundSourceVelocity),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->setSoundSourceVelocity(100u, g_vectors[1]), TRUE); },
           {toWord(100u), toWord(g_vectors[1])}},
          {"getSoundSourceDirection",
           ZOR_SLOT_OF(&zor::IAudioDevice::getSoundSourceDirection),
           [](zor::IAudioDevice* p_w) { EXPECT_TRUE(p_w->getSoundSourceDirection(100u) == g_returnedVector); },
           {toWord(100u)}},
          {"setSoundSourceDirection",
           ZOR_SLOT_OF(&zor::IAudioDevice::setSoundSourceDirection),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->setSoundSourceDirection(100u, g_vectors[1]), TRUE); },
           {toWord(100u), toWord(g_vectors[1])}},
          {"getSoundSourceInnerRadius",
           ZOR_SLOT_OF(&zor::IAudioDevice::getSoundSourceInnerRadius),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->getSoundSourceInnerRadius(100u), 0.25f); },
           {toWord(100u)}},
          {"setSoundSourceInnerRadius",
           ZOR_SLOT_OF(&zor::IAudioDevice::setSoundSourceInnerRadius),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->setSoundSourceInnerRadius(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"getSoundSourceOuterRadius",
           ZOR_SLOT_OF(&zor::IAudioDevice::getSoundSourceOuterRadius),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->getSoundSourceOuterRadius(100u), 0.25f); },
           {toWord(100u)}},
          {"setSoundSourceOuterRadius",
           ZOR_SLOT_OF(&zor::IAudioDevice::setSoundSourceOuterRadius),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->setSoundSourceOuterRadius(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"getSoundSourceInnerConeAngle",
           ZOR_SLOT_OF(&zor::IAudioDevice::getSoundSourceInnerConeAngle),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->getSoundSourceInnerConeAngle(100u), 0.25f); },
           {toWord(100u)}},
          {"setSoundSourceInnerConeAngle",
           ZOR_SLOT_OF(&zor::IAudioDevice::setSoundSourceInnerConeAngle),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->setSoundSourceInnerConeAngle(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"getSoundSourceOuterConeAngle",
           ZOR_SLOT_OF(&zor::IAudioDevice::getSoundSourceOuterConeAngle),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->getSoundSourceOuterConeAngle(100u), 0.25f); },
           {toWord(100u)}},
          {"setSoundSourceOuterConeAngle",
           ZOR_SLOT_OF(&zor::IAudioDevice::setSoundSourceOuterConeAngle),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->setSoundSourceOuterConeAngle(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"getSoundSourceRolloffFactor",
           ZOR_SLOT_OF(&zor::IAudioDevice::getSoundSourceRolloffFactor),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->getSoundSourceRolloffFactor(100u), 0.25f); },
           {toWord(100u)}},
          {"setSoundSourceRolloffFactor",
           ZOR_SLOT_OF(&zor::IAudioDevice::setSoundSourceRolloffFactor),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->setSoundSourceRolloffFactor(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"getSoundSourceMinGain",
           ZOR_SLOT_OF(&zor::IAudioDevice::getSoundSourceMinGain),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->getSoundSourceMinGain(100u), 0.25f); },
           {toWord(100u)}},
          {"setSoundSourceMinGain",
           ZOR_SLOT_OF(&zor::IAudioDevice::setSoundSourceMinGain),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->setSoundSourceMinGain(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"getSoundSourceMaxGain",
           ZOR_SLOT_OF(&zor::IAudioDevice::getSoundSourceMaxGain),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->getSoundSourceMaxGain(100u), 0.25f); },
           {toWord(100u)}},
          {"setSoundSourceMaxGain",
           ZOR_SLOT_OF(&zor::IAudioDevice::setSoundSourceMaxGain),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->setSoundSourceMaxGain(100u, 1.5f), TRUE); },
           {toWord(100u), toWord(1.5f)}},
          {"getDistanceModel",
           ZOR_SLOT_OF(&zor::IAudioDevice::getDistanceModel),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->getDistanceModel(), static_cast<zor::DistanceModelEnum>(5)); },
           {}},
          {"setDistanceModel",
           ZOR_SLOT_OF(&zor::IAudioDevice::setDistanceModel),
           [](zor::IAudioDevice*
                  p_w) { EXPECT_EQ(p_w->setDistanceModel(static_cast<zor::DistanceModelEnum>(10)), TRUE); },
           {toWord(static_cast<zor::DistanceModelEnum>(10))}},
          {"getAudioDeviceReserved",
           ZOR_SLOT_OF(&zor::IAudioDevice::getAudioDeviceReserved),
           [](zor::IAudioDevice* p_w) { EXPECT_EQ(p_w->getAudioDeviceReserved(), &g_reserved); },
           {}},
      });
  zor_core_test::expectLevelServices<zor::WAudioDevice>(wrapper, wrapper, wrapper->inner(), "getAudioDeviceReserved");
  wrapper->release();
}

TEST_F(AudioWrapperTest, TheDeviceTakesItsQueueOfSourcesAsACopyOfTheCallersArray) {
  auto* wrapper = new ExtendedWrapper<zor::WAudioDevice>();
  zor::IAudioDevice* device = wrapper;
  zor::Array<uint32_t> sources;
  sources.pushBack(7);
  sources.pushBack(8);
  zor_core_test::getRecordedCalls().clear();
  EXPECT_EQ(device->playSoundsInSourceQueue(sources), TRUE);
  ASSERT_EQ(zor_core_test::getRecordedNames(), std::vector<std::string>{"playSoundsInSourceQueue"});
  EXPECT_EQ(zor_core_test::getRecordedCalls()[0].m_words, (std::vector<uint64_t>{2, 7}));
  ASSERT_EQ(sources.getSize(), 2u);
  EXPECT_EQ(sources[0], 7u);
  EXPECT_EQ(sources[1], 8u);
  wrapper->release();
}

TEST_F(AudioWrapperTest, TheSoundForwardsEveryOwnOperationAfterTheResources) {
  auto* wrapper = new ExtendedWrapper<zor::WSound>();
  ASSERT_NE(dynamic_cast<RecordingSound*>(wrapper->inner()), nullptr);
  // The resource level below is the core's own, reached through the same wrapper.
  wrapper->setName(zor::String("bell"));
  EXPECT_EQ(std::string(wrapper->inner()->getName().getData()), "bell");
  zor_core_test::expectForwarding<zor::ISound>(
      wrapper, 62,
      {
          {"init",
           ZOR_SLOT_OF(&zor::ISound::init),
           [](zor::ISound* p_w) {
             p_w->init((1ull << 33) + 0, 101u, static_cast<zor::AudioFormatEnum>(12),
                       static_cast<zor::AudioModelEnum>(13));
           },
           {toWord((1ull << 33) + 0), toWord(101u), toWord(static_cast<zor::AudioFormatEnum>(12)),
            toWord(static_cast<zor::AudioModelEnum>(13))}},
          {"getNumOfChannels",
           ZOR_SLOT_OF(&zor::ISound::getNumOfChannels),
           [](zor::ISound* p_w) { EXPECT_EQ(p_w->getNumOfChannels(), uint8_t(6)); },
           {}},
          {"getNumOfSamples",
           ZOR_SLOT_OF(&zor::ISound::getNumOfSamples),
           [](zor::ISound* p_w) { EXPECT_EQ(p_w->getNumOfSamples(), (1ull << 40)); },
           {}},
          {"getSamplesPerSec",
           ZOR_SLOT_OF(&zor::ISound::getSamplesPerSec),
           [](zor::ISound* p_w) { EXPECT_EQ(p_w->getSamplesPerSec(), 4242u); },
           {}},
          {"getFormat",
           ZOR_SLOT_OF(&zor::ISound::getFormat),
           [](zor::ISound* p_w) { EXPECT_EQ(p_w->getFormat(), static_cast<zor::AudioFormatEnum>(5)); },
           {}},
          {"getModel",
           ZOR_SLOT_OF(&zor::ISound::getModel),
           [](zor::ISound* p_w) { EXPECT_EQ(p_w->getModel(), static_cast<zor::AudioModelEnum>(5)); },
           {}},
          {"getRegularChannels",
           ZOR_SLOT_OF(&zor::ISound::getRegularChannels),
           [](zor::ISound* p_w) { EXPECT_EQ(p_w->getRegularChannels(), standIn<const zor::IArrayOfObjects>(0xBEEF0)); },
           {}},
          {"getMutableRegularChannels",
           ZOR_SLOT_OF(&zor::ISound::getMutableRegularChannels),
           [](zor::ISound* p_w) {
             EXPECT_EQ(p_w->getMutableRegularChannels(TRUE), standIn<zor::IArrayOfObjects>(0xBEEF0));
           },
           {toWord(TRUE)}},
          {"releaseRegularChannels",
           ZOR_SLOT_OF(&zor::ISound::releaseRegularChannels),
           [](zor::ISound* p_w) { p_w->releaseRegularChannels(); },
           {}},
          {"getSubwooferChannels",
           ZOR_SLOT_OF(&zor::ISound::getSubwooferChannels),
           [](zor::ISound* p_w) {
             EXPECT_EQ(p_w->getSubwooferChannels(), standIn<const zor::IArrayOfObjects>(0xBEEF0));
           },
           {}},
          {"getMutableSubwooferChannels",
           ZOR_SLOT_OF(&zor::ISound::getMutableSubwooferChannels),
           [](zor::ISound* p_w) {
             EXPECT_EQ(p_w->getMutableSubwooferChannels(TRUE), standIn<zor::IArrayOfObjects>(0xBEEF0));
           },
           {toWord(TRUE)}},
          {"releaseSubwooferChannels",
           ZOR_SLOT_OF(&zor::ISound::releaseSubwooferChannels),
           [](zor::ISound* p_w) { p_w->releaseSubwooferChannels(); },
           {}},
          {"getOverheadChannels",
           ZOR_SLOT_OF(&zor::ISound::getOverheadChannels),
           [](zor::ISound* p_w) {
             EXPECT_EQ(p_w->getOverheadChannels(), standIn<const zor::IArrayOfObjects>(0xBEEF0));
           },
           {}},
          {"getMutableOverheadChannels",
           ZOR_SLOT_OF(&zor::ISound::getMutableOverheadChannels),
           [](zor::ISound* p_w) {
             EXPECT_EQ(p_w->getMutableOverheadChannels(TRUE), standIn<zor::IArrayOfObjects>(0xBEEF0));
           },
           {toWord(TRUE)}},
          {"releaseOverheadChannels",
           ZOR_SLOT_OF(&zor::ISound::releaseOverheadChannels),
           [](zor::ISound* p_w) { p_w->releaseOverheadChannels(); },
           {}},
          {"importFromAudioTrack",
           ZOR_SLOT_OF(&zor::ISound::importFromAudioTrack),
           [](zor::ISound* p_w) { EXPECT_EQ(p_w->importFromAudioTrack(standIn<zor::IAudioTrack>(0x1000)), TRUE); },
           {toWord(standIn<zor::IAudioTrack>(0x1000))}},
          {"exportToAudioTrack",
           ZOR_SLOT_OF(&zor::ISound::exportToAudioTrack),
           [](zor::ISound* p_w) { EXPECT_EQ(p_w->exportToAudioTrack(standIn<zor::IAudioTrack>(0x1000)), TRUE); },
           {toWord(standIn<zor::IAudioTrack>(0x1000))}},
          {"getAudioTrack",
           ZOR_SLOT_OF(&zor::ISound::getAudioTrack),
           [](zor::ISound* p_w) { EXPECT_EQ(p_w->getAudioTrack(TRUE), standIn<zor::IAudioTrack>(0xBEEF0)); },
           {toWord(TRUE)}},
          {"setAudioTrack",
           ZOR_SLOT_OF(&zor::ISound::setAudioTrack),
           [](zor::ISound* p_w) { p_w->setAudioTrack(standIn<zor::IAudioTrack>(0x1000)); },
           {toWord(standIn<zor::IAudioTrack>(0x1000))}},
          {"getSoundReserved",
           ZOR_SLOT_OF(&zor::ISound::getSoundReserved),
           [](zor::ISound* p_w) { EXPECT_EQ(p_w->getSoundReserved(), &g_reserved); },
           {}},
      });
  auto* source = new ExtendedWrapper<zor::WSound>();
  zor_core_test::expectLevelServices<zor::WSound>(wrapper, source, source->inner(), "getSoundReserved");
  source->release();
  wrapper->release();
}

TEST_F(AudioWrapperTest, TheDeviceSoundForwardsEveryOperation) {
  auto* wrapper = new ExtendedWrapper<zor::WDeviceSound>();
  ASSERT_NE(dynamic_cast<RecordingDeviceSound*>(wrapper->inner()), nullptr);
  zor_core_test::expectForwarding<zor::IDeviceSound>(
      wrapper, 43,
      {
          {"getAudioDevice",
           ZOR_SLOT_OF(&zor::IDeviceSound::getAudioDevice),
           [](zor::IDeviceSound* p_w) { EXPECT_EQ(p_w->getAudioDevice(TRUE), standIn<zor::IAudioDevice>(0xBEEF0)); },
           {toWord(TRUE)}},
          {"setAudioDevice",
           ZOR_SLOT_OF(&zor::IDeviceSound::setAudioDevice),
           [](zor::IDeviceSound* p_w) { p_w->setAudioDevice(standIn<zor::IAudioDevice>(0x1000)); },
           {toWord(standIn<zor::IAudioDevice>(0x1000))}},
          {"getSystemResource",
           ZOR_SLOT_OF(&zor::IDeviceSound::getSystemResource),
           [](zor::IDeviceSound* p_w) { EXPECT_EQ(p_w->getSystemResource(TRUE), standIn<zor::ISound>(0xBEEF0)); },
           {toWord(TRUE)}},
          {"setSystemResource",
           ZOR_SLOT_OF(&zor::IDeviceSound::setSystemResource),
           [](zor::IDeviceSound* p_w) { p_w->setSystemResource(standIn<zor::ISound>(0x1000)); },
           {toWord(standIn<zor::ISound>(0x1000))}},
          {"getDeviceSoundReserved",
           ZOR_SLOT_OF(&zor::IDeviceSound::getDeviceSoundReserved),
           [](zor::IDeviceSound* p_w) { EXPECT_EQ(p_w->getDeviceSoundReserved(), &g_reserved); },
           {}},
      });
  zor_core_test::expectLevelServices<zor::WDeviceSound>(wrapper, wrapper, wrapper->inner(), "getDeviceSoundReserved");
  wrapper->release();
}

// Entries 0 to 3 of the audio table, filled here by number, make the four interfaces.
TEST_F(AudioWrapperTest, TheFirstFourEntriesOfTheAudioTableCreateTheFourInterfaces) {
  zor_setModuleFunction(m_appData->m_audio, 0, &zor_core_test::allocateAs<zor::IAudioContext, RecordingAudioContext>);
  zor_setModuleFunction(m_appData->m_audio, 1, &zor_core_test::allocateAs<zor::IAudioDevice, RecordingAudioDevice>);
  zor_setModuleFunction(m_appData->m_audio, 2, &zor_core_test::allocateAs<zor::ISound, RecordingSound>);
  zor_setModuleFunction(m_appData->m_audio, 3, &zor_core_test::allocateAs<zor::IDeviceSound, RecordingDeviceSound>);
  struct CreationCase {
    const char* m_typeName;
    zor::IObject* (*m_create)();
    bool (*m_isExpectedFake)(zor::IObject*);
    const String& (*m_typeNameOf)();
  };
  const CreationCase cases[] = {
      {"AudioContext", [] { return static_cast<zor::IObject*>(zor_createObject<zor::IAudioContext>()); },
       [](zor::IObject* p_o) { return dynamic_cast<RecordingAudioContext*>(p_o) != nullptr; },
       []() -> const String& { return zor_getNameAssociatedToType<zor::IAudioContext>(); }},
      {"AudioDevice", [] { return static_cast<zor::IObject*>(zor_createObject<zor::IAudioDevice>()); },
       [](zor::IObject* p_o) { return dynamic_cast<RecordingAudioDevice*>(p_o) != nullptr; },
       []() -> const String& { return zor_getNameAssociatedToType<zor::IAudioDevice>(); }},
      {"Sound", [] { return static_cast<zor::IObject*>(zor_createObject<zor::ISound>()); },
       [](zor::IObject* p_o) { return dynamic_cast<RecordingSound*>(p_o) != nullptr; },
       []() -> const String& { return zor_getNameAssociatedToType<zor::ISound>(); }},
      {"DeviceSound", [] { return static_cast<zor::IObject*>(zor_createObject<zor::IDeviceSound>()); },
       [](zor::IObject* p_o) { return dynamic_cast<RecordingDeviceSound*>(p_o) != nullptr; },
       []() -> const String& { return zor_getNameAssociatedToType<zor::IDeviceSound>(); }},
  };
  for (const CreationCase& creationCase : cases) {
    SCOPED_TRACE(creationCase.m_typeName);
    zor::IObject* created = creationCase.m_create();
    EXPECT_TRUE(creationCase.m_isExpectedFake(created));
    created->release();
    EXPECT_EQ(std::string(creationCase.m_typeNameOf().getData()), creationCase.m_typeName);
    EXPECT_EQ(&creationCase.m_typeNameOf(), &creationCase.m_typeNameOf());
  }
  // Uninstalling the application data destroys it.
  zor_setApplicationData(nullptr);
  m_appData = nullptr;
  for (const CreationCase& creationCase : cases) {
    SCOPED_TRACE(creationCase.m_typeName);
    const std::string output = zor_core_test::captureStdout([&] { EXPECT_EQ(creationCase.m_create(), nullptr); });
    EXPECT_TRUE(zor_core_test::contains(output, std::string("Application data is NULL, cannot create object from name ") +
                                                    creationCase.m_typeName + ". Return NULL"))
        << output;
  }
}

// A wrapper whose table entry makes nothing, and a copy from no source, end the process.
TEST_F(AudioWrapperTest, AMissingInnerObjectOrCopySourceEndsTheProcess) {
  struct DeathCase {
    void (*m_run)(zor::ApplicationData*);
    const char* m_assertion;
  };
  const DeathCase cases[] = {
      {[](zor::ApplicationData* p_a) {
         zor_setInterfaceAllocator<zor::IAudioContext>(p_a, &zor_core_test::allocateNothing<zor::IAudioContext>);
         new ExtendedWrapper<zor::WAudioContext>();
       },
       "interfaceAudioContext != NULL"},
      {[](zor::ApplicationData* p_a) {
         zor_setInterfaceAllocator<zor::IAudioDevice>(p_a, &zor_core_test::allocateNothing<zor::IAudioDevice>);
         new ExtendedWrapper<zor::WAudioDevice>();
       },
       "interfaceAudioDevice != NULL"},
      {[](zor::ApplicationData* p_a) {
         zor_setInterfaceAllocator<zor::ISound>(p_a, &zor_core_test::allocateNothing<zor::ISound>);
         new ExtendedWrapper<zor::WSound>();
       },
       "interfaceSound != NULL"},
      {[](zor::ApplicationData* p_a) {
         zor_setInterfaceAllocator<zor::IDeviceSound>(p_a, &zor_core_test::allocateNothing<zor::IDeviceSound>);
         new ExtendedWrapper<zor::WDeviceSound>();
       },
       "interfaceDeviceSound != NULL"},
      {[](zor::ApplicationData*) { (new ExtendedWrapper<zor::WSound>())->copy_Backwards(nullptr); }, "p_src != NULL"},
  };
  for (const DeathCase& deathCase : cases) {
    SCOPED_TRACE(deathCase.m_assertion);
    EXPECT_EXIT(
        {
          m_appData->m_logStream = stderr;
          deathCase.m_run(m_appData);
        },
        testing::KilledBySignal(SIGABRT), std::string("assert\\(") + deathCase.m_assertion + "\\)");
  }
}

}  // namespace
