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
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

// Lays down what a sound output must offer, as one table of operations that becomes a class. An
// ISound is turned into a device sound, and a source is created on it for one p_soundChannel, with
// its volume, pitch, cursor and loop flag set at creation. Neither creation operation takes a play
// flag, unlike those of the context, so starting is a separate call: playSoundSource for one
// source, playSoundsInSourceQueue for several. The table has no row for slots or panning, so their
// effect has to reach a source through its own values, such as volume and pitch.
class ISound;

// Comments between rows must be block comments: the preprocessor joins lines ending in a backslash
// before it removes comments, so a // comment would swallow every row after it. Both creation rows
// end with p_context and p_playbackID, which tie a source's events to a playback, because source
// numbers are the device's own and differ in meaning from playback numbers.
// pushBackSoundInSourceQueue takes the callback with each buffer, whereas the context receives it
// once at stream creation and its push carries just p_userData; the context therefore has to
// remember the callback between the two.
#define ZOR_AUDIO_DEVICE_OPERATIONS(X)                                                                                 \
  X(CHECKED, bool_t, initialize,                                                                                       \
    (IWindow* p_window, const AudioDeviceSettings& p_settings), (p_window, p_settings), )                              \
  X(CHECKED, bool_t, deinitialize, (), (), )                                                                           \
  /* Empties the map of sources that a context hands a device it adopts. */                                            \
  X(PLAIN, void, clearSourceMap, (HashMap<uint32_t, uint32_t>& p_sourceMap), (p_sourceMap), )                          \
  X(CHECKED, bool_t, updateDeviceSoundFromSystemResource,                                                              \
    (IDeviceSound* p_deviceSound, ISound* p_sound), (p_deviceSound, p_sound), )                                        \
  /* A new reference. A device sound handed back already bound to p_sound (its system resource) */                    \
  /* has been filled from it; one handed back unbound is filled by updateDeviceSoundFromSystemResource. */            \
  X(PLAIN, IDeviceSound*, createDeviceSoundFromSystemResource, (ISound* p_sound), (p_sound), )                         \
  X(CHECKED, bool_t, deleteDeviceSound, (IDeviceSound* p_deviceSound), (p_deviceSound), )                              \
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
  X(PLAIN, uint32_t, createSoundSourceForDeviceSpeaker,                                                                \
    (IDeviceSound* p_deviceSound, float p_volume, float p_pitch, uint64_t p_cursor, bool_t p_loop,                     \
     AudioChannelTypeEnum p_soundChannel, AudioChannelTypeEnum p_speakerChannel,                                       \
     SoundEventCallback_FUNC p_eventCallback, IAudioContext* p_context, uint32_t p_playbackID),                        \
    (p_deviceSound, p_volume, p_pitch, p_cursor, p_loop, p_soundChannel, p_speakerChannel, p_eventCallback,            \
     p_context, p_playbackID), )                                                                                       \
  X(PLAIN, uint32_t, createSoundSourceForListener,                                                                     \
    (IDeviceSound* p_deviceSound, float p_volume, float p_pitch, uint64_t p_cursor, bool_t p_loop,                     \
     AudioChannelTypeEnum p_soundChannel, const Vector3<float>& p_position, const Vector3<float>& p_velocity,          \
     const Vector3<float>& p_direction, float p_innerRadius, float p_outerRadius, float p_innerConeAngle,              \
     float p_outerConeAngle, float p_rolloffFactor, float p_minGain, float p_maxGain,                                  \
     SoundEventCallback_FUNC p_eventCallback, IAudioContext* p_context, uint32_t p_playbackID),                        \
    (p_deviceSound, p_volume, p_pitch, p_cursor, p_loop, p_soundChannel, p_position, p_velocity, p_direction,          \
     p_innerRadius, p_outerRadius, p_innerConeAngle, p_outerConeAngle, p_rolloffFactor, p_minGain, p_maxGain,          \
     p_eventCallback, p_context, p_playbackID), )                                                                      \
  X(CHECKED, bool_t, pushBackSoundInSourceQueue,                                                                       \
    (uint32_t p_source, IDeviceSound* p_deviceSound, AudioChannelTypeEnum p_soundChannel,                              \
     QueueBufferCallback_FUNC p_queueCallback, void* p_userData),                                                      \
    (p_source, p_deviceSound, p_soundChannel, p_queueCallback, p_userData), )                                          \
  /* Starts the given sources together. */                                                                             \
  X(CHECKED, bool_t, playSoundsInSourceQueue, (Array<uint32_t> p_sources), (p_sources), )                              \
  X(CHECKED, bool_t, deleteSoundSource, (uint32_t p_source), (p_source), )                                             \
  X(CHECKED, bool_t, playSoundSource, (uint32_t p_source), (p_source), )                                               \
  X(CHECKED, bool_t, stopSoundSource, (uint32_t p_source), (p_source), )                                               \
  X(CHECKED, bool_t, pauseSoundSource, (uint32_t p_source), (p_source), )                                              \
  X(CHECKED, bool_t, rewindSoundSource, (uint32_t p_source), (p_source), )                                             \
  X(CHECKED, bool_t, seekSoundSource, (uint32_t p_source, uint64_t p_cursor), (p_source, p_cursor), )                  \
  X(PLAIN, SoundSourceStateEnum, getSoundSourceState, (uint32_t p_source), (p_source), const)                          \
  X(PLAIN, uint64_t, getSoundSourceCursor, (uint32_t p_source), (p_source), const)                                     \
  X(PLAIN, float, getSoundSourceVolume, (uint32_t p_source), (p_source), const)                                        \
  X(CHECKED, bool_t, setSoundSourceVolume, (uint32_t p_source, float p_volume), (p_source, p_volume), )                \
  X(PLAIN, float, getSoundSourcePitch, (uint32_t p_source), (p_source), const)                                         \
  X(CHECKED, bool_t, setSoundSourcePitch, (uint32_t p_source, float p_pitch), (p_source, p_pitch), )                   \
  X(PLAIN, bool_t, getSoundSourceLoop, (uint32_t p_source), (p_source), const)                                         \
  X(CHECKED, bool_t, setSoundSourceLoop, (uint32_t p_source, bool_t p_loop), (p_source, p_loop), )                     \
  X(PLAIN, AudioChannelTypeEnum, getSoundSourceSoundChannel, (uint32_t p_source), (p_source), const)                   \
  X(PLAIN, AudioChannelTypeEnum, getSoundSourceSpeakerChannel, (uint32_t p_source), (p_source), const)                 \
  X(PLAIN, Vector3<float>, getSoundSourcePosition, (uint32_t p_source), (p_source), const)                             \
  X(CHECKED, bool_t, setSoundSourcePosition,                                                                           \
    (uint32_t p_source, const Vector3<float>& p_position), (p_source, p_position), )                                   \
  X(PLAIN, Vector3<float>, getSoundSourceVelocity, (uint32_t p_source), (p_source), const)                             \
  X(CHECKED, bool_t, setSoundSourceVelocity,                                                                           \
    (uint32_t p_source, const Vector3<float>& p_velocity), (p_source, p_velocity), )                                   \
  X(PLAIN, Vector3<float>, getSoundSourceDirection, (uint32_t p_source), (p_source), const)                            \
  X(CHECKED, bool_t, setSoundSourceDirection,                                                                          \
    (uint32_t p_source, const Vector3<float>& p_direction), (p_source, p_direction), )                                 \
  X(PLAIN, float, getSoundSourceInnerRadius, (uint32_t p_source), (p_source), const)                                   \
  X(CHECKED, bool_t, setSoundSourceInnerRadius, (uint32_t p_source, float p_radius), (p_source, p_radius), )           \
  X(PLAIN, float, getSoundSourceOuterRadius, (uint32_t p_source), (p_source), const)                                   \
  X(CHECKED, bool_t, setSoundSourceOuterRadius, (uint32_t p_source, float p_radius), (p_source, p_radius), )           \
  X(PLAIN, float, getSoundSourceInnerConeAngle, (uint32_t p_source), (p_source), const)                                \
  X(CHECKED, bool_t, setSoundSourceInnerConeAngle, (uint32_t p_source, float p_angle), (p_source, p_angle), )          \
  X(PLAIN, float, getSoundSourceOuterConeAngle, (uint32_t p_source), (p_source), const)                                \
  X(CHECKED, bool_t, setSoundSourceOuterConeAngle, (uint32_t p_source, float p_angle), (p_source, p_angle), )          \
  X(PLAIN, float, getSoundSourceRolloffFactor, (uint32_t p_source), (p_source), const)                                 \
  X(CHECKED, bool_t, setSoundSourceRolloffFactor, (uint32_t p_source, float p_factor), (p_source, p_factor), )         \
  X(PLAIN, float, getSoundSourceMinGain, (uint32_t p_source), (p_source), const)                                       \
  X(CHECKED, bool_t, setSoundSourceMinGain, (uint32_t p_source, float p_gain), (p_source, p_gain), )                   \
  X(PLAIN, float, getSoundSourceMaxGain, (uint32_t p_source), (p_source), const)                                       \
  X(CHECKED, bool_t, setSoundSourceMaxGain, (uint32_t p_source, float p_gain), (p_source, p_gain), )                   \
  X(PLAIN, DistanceModelEnum, getDistanceModel, (), (), const)                                                         \
  X(CHECKED, bool_t, setDistanceModel, (DistanceModelEnum p_model), (p_model), )                                       \
  X(PLAIN, AudioDeviceReserved*, getAudioDeviceReserved, (), (), const)

// Whatever implements this interface has to match each row exactly, including the last argument:
// const is part of a C++ member function's signature, so a getSoundSourceState written without it
// is a different function. The vector getters for a source return a Vector3<float> by value, so
// changing the result changes nothing in the device and the setter is needed. The
// getMutableListener operations instead return a plain reference, through which a caller can write
// the listener's values without passing through a setter; updateListener takes no arguments, so it
// carries no new values itself.
ZOR_DECLARE_INTERFACE(IAudioDevice, IObject, ZOR_AUDIO_DEVICE_OPERATIONS)

}  // namespace zor

// Has the same shape as the context's traits line: the interface, its name as text without the
// leading I, Audio, and an upper-case identifier. The interface name therefore appears in several
// forms in this header, in the table's macro name, the declaration and here, and a rename has to
// reach all of them. The line comes after the declaration, outside namespace zor, and like the
// declaration it is written without a closing semicolon.
ZOR_INTERFACE_TRAITS(IAudioDevice, "AudioDevice", Audio, AUDIO_DEVICE)
