// The interface of a sound: a resource that holds decoded audio as arrays of channels (regular,
// subwoofer and overhead), with its sample count, rate, format and channel model, and the audio
// track it converts to and from.
//
// The operations follow IResource's and their order is frozen. The release operations drop the
// sound's reference to a channel array and leave the field empty. The data format info decides
// how the sound is written (its samples then go through an audio track in that format);
// setDataFormatInfo releases the descriptor held before and keeps a reference to the new one.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_reserved.h"
#include "zor_common/audio/audio_types.h"
#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/resources/i_resource.h"
#include "zor_common/text/string.h"

namespace zor {

class IArrayOfObjects;
class IDataFormatInfo;

#define ZOR_SOUND_OPERATIONS(X)                                                                                        \
  /* Sets the four fields and the channel count that the model implies. */                                             \
  X(PLAIN, void, init,                                                                                                 \
    (uint64_t p_numOfSamples, uint32_t p_samplesPerSec, AudioFormatEnum p_format, AudioModelEnum p_model),             \
    (p_numOfSamples, p_samplesPerSec, p_format, p_model), )                                                            \
  X(PLAIN, uint8_t, getNumOfChannels, (), (), const)                                                                   \
  X(PLAIN, uint64_t, getNumOfSamples, (), (), const)                                                                   \
  X(PLAIN, uint32_t, getSamplesPerSec, (), (), const)                                                                  \
  X(PLAIN, AudioFormatEnum, getFormat, (), (), const)                                                                  \
  X(PLAIN, AudioModelEnum, getModel, (), (), const)                                                                    \
  X(PLAIN, const IArrayOfObjects*, getRegularChannels, (), (), const)                                                  \
  /* Made on first use. */                                                                                             \
  X(PLAIN, IArrayOfObjects*, getMutableRegularChannels, (bool_t p_addRef), (p_addRef), )                               \
  X(PLAIN, void, releaseRegularChannels, (), (), )                                                                     \
  X(PLAIN, const IArrayOfObjects*, getSubwooferChannels, (), (), const)                                                \
  X(PLAIN, IArrayOfObjects*, getMutableSubwooferChannels, (bool_t p_addRef), (p_addRef), )                             \
  X(PLAIN, void, releaseSubwooferChannels, (), (), )                                                                   \
  X(PLAIN, const IArrayOfObjects*, getOverheadChannels, (), (), const)                                                 \
  X(PLAIN, IArrayOfObjects*, getMutableOverheadChannels, (bool_t p_addRef), (p_addRef), )                              \
  X(PLAIN, void, releaseOverheadChannels, (), (), )                                                                    \
  X(CHECKED, bool_t, importFromAudioTrack, (IAudioTrack* p_track), (p_track), )                                        \
  X(PLAIN, bool_t, exportToAudioTrack, (IAudioTrack* p_track), (p_track), const)                                       \
  X(PLAIN, IDataFormatInfo*, getDataFormatInfo, (bool_t p_addRef), (p_addRef), const)                                  \
  X(PLAIN, void, setDataFormatInfo, (IDataFormatInfo* p_info), (p_info), )                                             \
  X(PLAIN, SoundReserved*, getSoundReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ISound, IResource, ZOR_SOUND_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(ISound, "Sound", Audio, SOUND)
