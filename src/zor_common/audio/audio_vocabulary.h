// The free functions of the audio vocabulary: display texts of every audio enum, the layout of a
// sample format, a channel's position in an interleaved frame and back, which source channels a
// speaker of another model is mixed from, the gain of a speaker for a panning vector and where a
// speaker stands around the listener. All are pure and keep no state; the lookups that can fail
// log a WARN and leave their out arguments untouched.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_enums.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/math/vector3.h"

// TRUE and p_info filled for the formats 1 to 11; FALSE and p_info untouched otherwise (no log).
zor::bool_t zor_getAudioFormatInfo(zor::AudioFormatEnum p_format, zor::AudioFormatInfo& p_info);

// Display texts, constant for the process; "Unknown" for a value outside the enum.
const char* zor_getAudioFormatString(zor::AudioFormatEnum p_format);
const char* zor_getAudioTypeBitsString(zor::AudioTypeBitsEnum p_type);
const char* zor_getAudioSampleTypeString(zor::AudioSampleTypeEnum p_type);
const char* zor_getAudioModelString(zor::AudioModelEnum p_model);
const char* zor_getAudioOrderString(zor::AudioOrderEnum p_order);
// The member's own name ("SURROUND_5_1_SUBWOOFER").
const char* zor_getAudioChannelTypeString(zor::AudioChannelTypeEnum p_type);
const char* zor_getAudioChannelKindString(zor::AudioChannelKindEnum p_kind);
const char* zor_getAudioQualityTypeString(zor::AudioQualityTypeEnum p_type);

// The channel counts a track of p_model holds: 1, 2, 4, 6, 7, 8; 0 for NONE, ATMOS and others.
uint32_t zor_getAudioModelChannelCount(zor::AudioModelEnum p_model);
// The model an order belongs to; NONE for NONE and values outside the enum.
zor::AudioModelEnum zor_getAudioOrderModel(zor::AudioOrderEnum p_order);

// For the orders 2 to 10 only: a mono track has one channel and is handled before an index is
// asked for.
zor::bool_t zor_getAudioChannelTypeFromIndex(zor::AudioOrderEnum p_order, uint32_t p_index,
                                             zor::AudioChannelTypeEnum& p_type);
zor::bool_t zor_getAudioChannelIndexFromType(zor::AudioOrderEnum p_order, zor::AudioChannelTypeEnum p_type,
                                             uint32_t& p_index);

// Appends to p_sources the channels of p_sourceModel that speaker p_target is mixed from, in
// their mixing order; a NONE or MONO target takes every channel. Nothing is weighted.
void zor_mapTargetChannelToSourceChannel(zor::AudioChannelTypeEnum p_target, zor::AudioModelEnum p_sourceModel,
                                         zor::List<zor::AudioChannelTypeEnum>& p_sources);

// A positive x fades the left channels, a positive z the front ones and a negative z the back
// ones, a positive y the subwoofer.
float zor_getGainFromPanning(const zor::Vector3<float>& p_panning, zor::AudioChannelTypeEnum p_target);

// Three floats each: the speaker's place around a listener at the origin and the direction towards
// the listener (not normalised).
void zor_getSpeakerPositionFromAudioChannel(zor::AudioChannelTypeEnum p_type, float* p_position, float* p_direction);

// The member name of the channel at p_index among the p_kind channels of p_model, or a text that
// says why there is none; never logs.
const char* zor_getAudioChannelTypeStringFromModel(zor::AudioModelEnum p_model, zor::AudioChannelKindEnum p_kind,
                                                   uint32_t p_index);
