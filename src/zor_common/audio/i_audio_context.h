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
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

// Builds the surface a program plays sound through from one table of operations, which the
// declaration below the table turns into a class. An ISound becomes a device sound, a rendering
// slot is created, and a playback is then created from the two, naming the slot by its number.
// After that, play, seek, volume, position and the rest address the playback by its own number,
// and the device interface has a per-source operation for most of them. Slots and panning have no
// counterpart there, so they exist at this level alone. Streams differ in that their sounds are
// pushed in after the playback exists.
class IAudioDevice;
// A declaration is enough because the table uses ISound solely as a pointer parameter, in
// updateDeviceSoundFromSystemResource and createDeviceSoundFromSystemResource. The first fills a
// device sound the caller already has and answers with a bool_t; the second returns the device
// sound itself. Code that calls a method on an ISound must include the header that defines it,
// since this one does not bring it in by name.
class ISound;

// Each row gives PLAIN or CHECKED, the return type, the name, the parameters, the same names again
// as call arguments, and const or nothing. Both lists need their own parentheses because the
// preprocessor splits at bare commas: HashMap<AudioChannelTypeEnum, AudioChannelTypeEnum> works as
// a parameter but would break a row as a return type. A non-const row keeps its last comma, so X
// still receives six arguments. CHECKED rows all return bool_t, but getSoundPlaybackLoop returns
// bool_t and is PLAIN. Slot and playback numbers are both uint32_t, so the compiler accepts one in
// place of the other.
#define ZOR_AUDIO_CONTEXT_OPERATIONS(X)                                                                                \
  X(PLAIN, IAudioDevice*, getDevice, (bool_t p_addRef), (p_addRef), const)                                             \
  X(PLAIN, void, setDevice, (IAudioDevice* p_device), (p_device), )                                                    \
  X(CHECKED, bool_t, initialize,                                                                                       \
    (IWindow* p_window, const AudioDeviceSettings& p_settings), (p_window, p_settings), )                              \
  X(CHECKED, bool_t, deinitialize, (), (), )                                                                           \
  X(CHECKED, bool_t, updateDeviceSoundFromSystemResource,                                                              \
    (IDeviceSound* p_deviceSound, ISound* p_sound), (p_deviceSound, p_sound), )                                        \
  X(PLAIN, IDeviceSound*, createDeviceSoundFromSystemResource, (ISound* p_sound), (p_sound), )                         \
  X(PLAIN, float, getMasterVolume, (), (), const)                                                                      \
  X(CHECKED, bool_t, setMasterVolume, (float p_volume), (p_volume), )                                                  \
  X(PLAIN, const Vector3<float>&, getListenerPosition, (), (), const)                                                  \
  X(PLAIN, Vector3<float>&, getMutableListenerPosition, (), (), )                                                      \
  X(CHECKED, bool_t, setListenerPosition, (const Vector3<float>& p_position), (p_position), )                          \
  X(PLAIN, const Vector3<float>&, getListenerVelocity, (), (), const)                                                  \
  X(PLAIN, Vector3<float>&, getMutableListenerVelocity, (), (), )                                                      \
  X(CHECKED, bool_t, setListenerVelocity, (const Vector3<float>& p_velocity), (p_velocity), )                          \
  X(PLAIN, const Orientation3D<float>&, getListenerOrientation, (), (), const)                                         \
  X(PLAIN, Orientation3D<float>&, getMutableListenerOrientation, (), (), )                                             \
  X(CHECKED, bool_t, setListenerOrientation, (const Orientation3D<float>& p_orientation), (p_orientation), )           \
  X(CHECKED, bool_t, updateListener, (), (), )                                                                         \
  X(PLAIN, uint32_t, createAudioRenderingSlot, (float p_volume, float p_pitch), (p_volume, p_pitch), )                 \
  X(CHECKED, bool_t, deleteAudioRenderingSlot, (uint32_t p_slotID), (p_slotID), )                                      \
  X(PLAIN, float, getAudioRenderingVolume, (uint32_t p_slotID), (p_slotID), const)                                     \
  X(CHECKED, bool_t, setAudioRenderingVolume, (uint32_t p_slotID, float p_volume), (p_slotID, p_volume), )             \
  X(PLAIN, float, getAudioRenderingPitch, (uint32_t p_slotID), (p_slotID), const)                                      \
  X(CHECKED, bool_t, setAudioRenderingPitch, (uint32_t p_slotID, float p_pitch), (p_slotID, p_pitch), )                \
  X(PLAIN, uint32_t, createSoundPlaybackForDeviceSpeakers,                                                             \
    (uint32_t p_slotID, IDeviceSound* p_deviceSound, float p_volume, float p_pitch, bool_t p_play, uint64_t p_cursor,  \
     bool_t p_loop, const Vector3<float>& p_panning, AudioChannelTypeEnum p_targetChannel,                             \
     AudioChannelTypeEnum p_speakerChannel, const HashMap<AudioChannelTypeEnum, AudioChannelTypeEnum>* p_channelMap,   \
     SoundEventCallback_FUNC p_eventCallback),                                                                         \
    (p_slotID, p_deviceSound, p_volume, p_pitch, p_play, p_cursor, p_loop, p_panning, p_targetChannel,                 \
     p_speakerChannel, p_channelMap, p_eventCallback), )                                                               \
  X(PLAIN, uint32_t, createSoundPlaybackForListener,                                                                   \
    (uint32_t p_slotID, IDeviceSound* p_deviceSound, float p_volume, float p_pitch, bool_t p_play, uint64_t p_cursor,  \
     bool_t p_loop, AudioChannelTypeEnum p_targetChannel, const Vector3<float>& p_position,                            \
     const Vector3<float>& p_velocity, const Vector3<float>& p_direction, float p_innerRadius, float p_outerRadius,    \
     float p_innerConeAngle, float p_outerConeAngle, float p_rolloffFactor, float p_minGain, float p_maxGain,          \
     SoundEventCallback_FUNC p_eventCallback),                                                                         \
    (p_slotID, p_deviceSound, p_volume, p_pitch, p_play, p_cursor, p_loop, p_targetChannel, p_position, p_velocity,    \
     p_direction, p_innerRadius, p_outerRadius, p_innerConeAngle, p_outerConeAngle, p_rolloffFactor, p_minGain,        \
     p_maxGain, p_eventCallback), )                                                                                    \
  X(PLAIN, uint32_t, createSoundPlaybackStreamForDeviceSpeakers,                                                       \
    (uint32_t p_slotID, float p_volume, float p_pitch, bool_t p_play, const Vector3<float>& p_panning,                 \
     AudioModelEnum p_model, AudioChannelTypeEnum p_targetChannel, AudioChannelTypeEnum p_speakerChannel,              \
     const HashMap<AudioChannelTypeEnum, AudioChannelTypeEnum>* p_channelMap,                                          \
     QueueBufferCallback_FUNC p_streamCallback),                                                                       \
    (p_slotID, p_volume, p_pitch, p_play, p_panning, p_model, p_targetChannel, p_speakerChannel, p_channelMap,         \
     p_streamCallback), )                                                                                              \
  X(PLAIN, uint32_t, createSoundPlaybackStreamForListener,                                                             \
    (uint32_t p_slotID, float p_volume, float p_pitch, bool_t p_play, AudioModelEnum p_model,                          \
     AudioChannelTypeEnum p_targetChannel, const Vector3<float>& p_position, const Vector3<float>& p_velocity,         \
     const Vector3<float>& p_direction, float p_innerRadius, float p_outerRadius, float p_innerConeAngle,              \
     float p_outerConeAngle, float p_rolloffFactor, float p_minGain, float p_maxGain,                                  \
     QueueBufferCallback_FUNC p_streamCallback),                                                                       \
    (p_slotID, p_volume, p_pitch, p_play, p_model, p_targetChannel, p_position, p_velocity, p_direction,               \
     p_innerRadius, p_outerRadius, p_innerConeAngle, p_outerConeAngle, p_rolloffFactor, p_minGain, p_maxGain,          \
     p_streamCallback), )                                                                                              \
  X(CHECKED, bool_t, pushBackSoundInPlaybackStream,                                                                    \
    (uint32_t p_playbackID, IDeviceSound* p_deviceSound, void* p_userData),                                            \
    (p_playbackID, p_deviceSound, p_userData), )                                                                       \
  X(CHECKED, bool_t, deleteSoundPlayback, (uint32_t p_playbackID), (p_playbackID), )                                   \
  X(CHECKED, bool_t, playSoundPlayback, (uint32_t p_playbackID), (p_playbackID), )                                     \
  X(CHECKED, bool_t, stopSoundPlayback, (uint32_t p_playbackID), (p_playbackID), )                                     \
  X(CHECKED, bool_t, pauseSoundPlayback, (uint32_t p_playbackID), (p_playbackID), )                                    \
  X(CHECKED, bool_t, rewindSoundPlayback, (uint32_t p_playbackID), (p_playbackID), )                                   \
  X(CHECKED, bool_t, seekSoundPlayback, (uint32_t p_playbackID, uint64_t p_cursor), (p_playbackID, p_cursor), )        \
  X(PLAIN, SoundPlaybackStateEnum, getSoundPlaybackState, (uint32_t p_playbackID), (p_playbackID), const)              \
  X(PLAIN, uint64_t, getSoundPlaybackCursor, (uint32_t p_playbackID), (p_playbackID), const)                           \
  X(PLAIN, float, getSoundPlaybackVolume, (uint32_t p_playbackID), (p_playbackID), const)                              \
  X(CHECKED, bool_t, setSoundPlaybackVolume, (uint32_t p_playbackID, float p_volume), (p_playbackID, p_volume), )      \
  X(PLAIN, float, getSoundPlaybackPitch, (uint32_t p_playbackID), (p_playbackID), const)                               \
  X(CHECKED, bool_t, setSoundPlaybackPitch, (uint32_t p_playbackID, float p_pitch), (p_playbackID, p_pitch), )         \
  X(PLAIN, bool_t, getSoundPlaybackLoop, (uint32_t p_playbackID), (p_playbackID), const)                               \
  X(CHECKED, bool_t, setSoundPlaybackLoop, (uint32_t p_playbackID, bool_t p_loop), (p_playbackID, p_loop), )           \
  X(PLAIN, Vector3<float>, getSoundPlaybackPanning, (uint32_t p_playbackID), (p_playbackID), const)                    \
  X(CHECKED, bool_t, setSoundPlaybackPanning,                                                                          \
    (uint32_t p_playbackID, const Vector3<float>& p_panning), (p_playbackID, p_panning), )                             \
  X(PLAIN, Vector3<float>, getSoundPlaybackPosition, (uint32_t p_playbackID), (p_playbackID), const)                   \
  X(CHECKED, bool_t, setSoundPlaybackPosition,                                                                         \
    (uint32_t p_playbackID, const Vector3<float>& p_position), (p_playbackID, p_position), )                           \
  X(PLAIN, Vector3<float>, getSoundPlaybackVelocity, (uint32_t p_playbackID), (p_playbackID), const)                   \
  X(CHECKED, bool_t, setSoundPlaybackVelocity,                                                                         \
    (uint32_t p_playbackID, const Vector3<float>& p_velocity), (p_playbackID, p_velocity), )                           \
  X(PLAIN, Vector3<float>, getSoundPlaybackDirection, (uint32_t p_playbackID), (p_playbackID), const)                  \
  X(CHECKED, bool_t, setSoundPlaybackDirection,                                                                        \
    (uint32_t p_playbackID, const Vector3<float>& p_direction), (p_playbackID, p_direction), )                         \
  X(PLAIN, float, getSoundPlaybackInnerRadius, (uint32_t p_playbackID), (p_playbackID), const)                         \
  X(CHECKED, bool_t, setSoundPlaybackInnerRadius,                                                                      \
    (uint32_t p_playbackID, float p_radius), (p_playbackID, p_radius), )                                               \
  X(PLAIN, float, getSoundPlaybackOuterRadius, (uint32_t p_playbackID), (p_playbackID), const)                         \
  X(CHECKED, bool_t, setSoundPlaybackOuterRadius,                                                                      \
    (uint32_t p_playbackID, float p_radius), (p_playbackID, p_radius), )                                               \
  X(PLAIN, float, getSoundPlaybackInnerConeAngle, (uint32_t p_playbackID), (p_playbackID), const)                      \
  X(CHECKED, bool_t, setSoundPlaybackInnerConeAngle,                                                                   \
    (uint32_t p_playbackID, float p_angle), (p_playbackID, p_angle), )                                                 \
  X(PLAIN, float, getSoundPlaybackOuterConeAngle, (uint32_t p_playbackID), (p_playbackID), const)                      \
  X(CHECKED, bool_t, setSoundPlaybackOuterConeAngle,                                                                   \
    (uint32_t p_playbackID, float p_angle), (p_playbackID, p_angle), )                                                 \
  X(PLAIN, float, getSoundPlaybackRolloffFactor, (uint32_t p_playbackID), (p_playbackID), const)                       \
  X(CHECKED, bool_t, setSoundPlaybackRolloffFactor,                                                                    \
    (uint32_t p_playbackID, float p_factor), (p_playbackID, p_factor), )                                               \
  X(PLAIN, float, getSoundPlaybackMinGain, (uint32_t p_playbackID), (p_playbackID), const)                             \
  X(CHECKED, bool_t, setSoundPlaybackMinGain, (uint32_t p_playbackID, float p_gain), (p_playbackID, p_gain), )         \
  X(PLAIN, float, getSoundPlaybackMaxGain, (uint32_t p_playbackID), (p_playbackID), const)                             \
  X(CHECKED, bool_t, setSoundPlaybackMaxGain, (uint32_t p_playbackID, float p_gain), (p_playbackID, p_gain), )         \
  X(PLAIN, DistanceModelEnum, getDistanceModel, (), (), const)                                                         \
  X(CHECKED, bool_t, setDistanceModel, (DistanceModelEnum p_model), (p_model), )                                       \
  X(PLAIN, AudioContextReserved*, getAudioContextReserved, (), (), const)

// The table's name is passed without parentheses, so it is not expanded here and the macro can
// apply it to an X of its own. The line stays inside namespace zor because the rows write Vector3,
// bool_t and others unqualified. Of the operations that create a playback, the two stream ones
// take no device sound, cursor or loop flag; with no sound to describe the channels yet, they take
// the channel model as p_model. The ForListener pair takes position, radii, cone angles and gain
// limits where the ForDeviceSpeakers pair takes panning, a speaker channel and a channel map.
ZOR_DECLARE_INTERFACE(IAudioContext, IObject, ZOR_AUDIO_CONTEXT_OPERATIONS)

}  // namespace zor

// Stands after the namespace is closed, yet names the interface without zor::, as the traits lines
// of the other interface headers do. The text is the class name without its leading I, and neither
// it nor AUDIO_CONTEXT is derived from the class name, so renaming the interface means editing
// each of them by hand. The device interface uses this same macro with Audio, while the decoder
// interfaces use the BY_GUID form with Sample; keep the two forms apart when copying a header as
// the start of a new interface.
ZOR_INTERFACE_TRAITS(IAudioContext, "AudioContext", Audio, AUDIO_CONTEXT)
