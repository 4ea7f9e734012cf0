// The interfaces of the audio family's messages (stream 2): the layout of the server's audio
// source asked for, answered and announced as changed; one encoded track and its acknowledgement,
// under the compact type names "@1" and "@2"; the codecs the viewer can decode and those the server
// will encode with; and the opening and closing of an audio stream, which the server asks for and
// the viewer answers.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_codec_types.h"
#include "zor_common/audio/audio_enums.h"
#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/remote/i_remote_message_families.h"
#include "zor_common/text/string.h"

namespace zor {

typedef ObjectReserved LayoutGetAudioRequestRemoteMessageReserved;

#define ZOR_LAYOUT_GET_AUDIO_REQUEST_REMOTE_MESSAGE_OPERATIONS(X) \
  X(PLAIN, LayoutGetAudioRequestRemoteMessageReserved*, getLayoutGetAudioRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ILayoutGetAudioRequestRemoteMessage, IAudioRequestRemoteMessage,
                      ZOR_LAYOUT_GET_AUDIO_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved LayoutGetAudioResponseRemoteMessageReserved;

// The channel count travels in one byte; the sample type, model and order as one byte each.
#define ZOR_LAYOUT_GET_AUDIO_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                  \
  X(PLAIN, uint8_t, getNumOfChannels, (), (), const)                                                \
  X(PLAIN, void, setNumOfChannels, (uint8_t p_numOfChannels), (p_numOfChannels), )                  \
  X(PLAIN, uint32_t, getSamplesPerSec, (), (), const)                                               \
  X(PLAIN, void, setSamplesPerSec, (uint32_t p_samplesPerSec), (p_samplesPerSec), )                 \
  X(PLAIN, AudioTypeBitsEnum, getFormat, (), (), const)                                             \
  X(PLAIN, void, setFormat, (AudioTypeBitsEnum p_format), (p_format), )                             \
  X(PLAIN, AudioModelEnum, getModel, (), (), const)                                                 \
  X(PLAIN, void, setModel, (AudioModelEnum p_model), (p_model), )                                   \
  X(PLAIN, AudioOrderEnum, getOrder, (), (), const)                                                 \
  X(PLAIN, void, setOrder, (AudioOrderEnum p_order), (p_order), )                                   \
  X(PLAIN, LayoutGetAudioResponseRemoteMessageReserved*, getLayoutGetAudioResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ILayoutGetAudioResponseRemoteMessage, IAudioResponseRemoteMessage,
                      ZOR_LAYOUT_GET_AUDIO_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved LayoutChangedEventAudioRemoteMessageReserved;

#define ZOR_LAYOUT_CHANGED_EVENT_AUDIO_REMOTE_MESSAGE_OPERATIONS(X) \
  X(PLAIN, LayoutChangedEventAudioRemoteMessageReserved*, getLayoutChangedEventAudioRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ILayoutChangedEventAudioRemoteMessage, IAudioRemoteMessage,
                      ZOR_LAYOUT_CHANGED_EVENT_AUDIO_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved TrackUpdateAudioRemoteMessageReserved;

// One encoded track: the packed audio's description, the stream and track it belongs to, and
// whether the viewer is to acknowledge it. The encoded bytes travel as the message's payload.
#define ZOR_TRACK_UPDATE_AUDIO_REMOTE_MESSAGE_OPERATIONS(X)                                           \
  X(PLAIN, uint32_t, getAudioStreamID, (), (), const)                                                 \
  X(PLAIN, void, setAudioStreamID, (uint32_t p_audioStreamID), (p_audioStreamID), )                   \
  X(PLAIN, uint64_t, getAudioTrackID, (), (), const)                                                  \
  X(PLAIN, void, setAudioTrackID, (uint64_t p_audioTrackID), (p_audioTrackID), )                      \
  X(PLAIN, uint8_t, getChannel, (), (), const)                                                        \
  X(PLAIN, void, setChannel, (uint8_t p_channel), (p_channel), )                                      \
  X(PLAIN, uint8_t, getNumOfChannels, (), (), const)                                                  \
  X(PLAIN, void, setNumOfChannels, (uint8_t p_numOfChannels), (p_numOfChannels), )                    \
  X(PLAIN, uint64_t, getNumOfSamples, (), (), const)                                                  \
  X(PLAIN, void, setNumOfSamples, (uint64_t p_numOfSamples), (p_numOfSamples), )                      \
  X(PLAIN, uint32_t, getSamplesPerSec, (), (), const)                                                 \
  X(PLAIN, void, setSamplesPerSec, (uint32_t p_samplesPerSec), (p_samplesPerSec), )                   \
  X(PLAIN, uint32_t, getCodecSampleRate, (), (), const)                                               \
  X(PLAIN, void, setCodecSampleRate, (uint32_t p_codecSampleRate), (p_codecSampleRate), )             \
  X(PLAIN, AudioTypeBitsEnum, getCodecAudioFormat, (), (), const)                                     \
  X(PLAIN, void, setCodecAudioFormat, (AudioTypeBitsEnum p_codecAudioFormat), (p_codecAudioFormat), ) \
  X(PLAIN, AudioModelEnum, getCodecAudioModel, (), (), const)                                         \
  X(PLAIN, void, setCodecAudioModel, (AudioModelEnum p_codecAudioModel), (p_codecAudioModel), )       \
  X(PLAIN, uint32_t, getTimeWindow, (), (), const)                                                    \
  X(PLAIN, void, setTimeWindow, (uint32_t p_timeWindow), (p_timeWindow), )                            \
  X(PLAIN, uint32_t, getUncompressedSize, (), (), const)                                              \
  X(PLAIN, void, setUncompressedSize, (uint32_t p_uncompressedSize), (p_uncompressedSize), )          \
  X(PLAIN, bool_t, isKeyTrack, (), (), const)                                                         \
  X(PLAIN, void, setKeyTrack, (bool_t p_keyTrack), (p_keyTrack), )                                    \
  X(PLAIN, bool_t, isAckRequested, (), (), const)                                                     \
  X(PLAIN, void, setAckRequested, (bool_t p_ackRequested), (p_ackRequested), )                        \
  X(PLAIN, TrackUpdateAudioRemoteMessageReserved*, getTrackUpdateAudioRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ITrackUpdateAudioRemoteMessage, IAudioRemoteMessage,
                      ZOR_TRACK_UPDATE_AUDIO_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved TrackAckAudioRemoteMessageReserved;

#define ZOR_TRACK_ACK_AUDIO_REMOTE_MESSAGE_OPERATIONS(X)                              \
  X(PLAIN, uint32_t, getAudioStreamID, (), (), const)                                 \
  X(PLAIN, void, setAudioStreamID, (uint32_t p_audioStreamID), (p_audioStreamID), )   \
  X(PLAIN, uint64_t, getAudioTrackID, (), (), const)                                  \
  X(PLAIN, void, setAudioTrackID, (uint64_t p_audioTrackID), (p_audioTrackID), )      \
  X(PLAIN, TrackAckAudioRemoteMessageReserved*, getTrackAckAudioRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ITrackAckAudioRemoteMessage, IAudioRemoteMessage, ZOR_TRACK_ACK_AUDIO_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved AudioCodecsAudioRequestRemoteMessageReserved;

// The codec arrays are held by the message: the mutable getter changes them in place, the setter
// copies every element.
#define ZOR_AUDIO_CODECS_AUDIO_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                  \
  X(PLAIN, const Array<AudioCodecRequest>&, getCodecs, (), (), const)                \
  X(PLAIN, Array<AudioCodecRequest>&, getMutableCodecs, (), (), )                    \
  X(PLAIN, void, setCodecs, (const Array<AudioCodecRequest>& p_codecs), (p_codecs), ) \
  X(PLAIN, AudioCodecsAudioRequestRemoteMessageReserved*, getAudioCodecsAudioRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IAudioCodecsAudioRequestRemoteMessage, IAudioRequestRemoteMessage,
                      ZOR_AUDIO_CODECS_AUDIO_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved AudioCodecsAudioResponseRemoteMessageReserved;

#define ZOR_AUDIO_CODECS_AUDIO_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                  \
  X(PLAIN, const Array<AudioCodecProposal>&, getCodecs, (), (), const)                \
  X(PLAIN, Array<AudioCodecProposal>&, getMutableCodecs, (), (), )                    \
  X(PLAIN, void, setCodecs, (const Array<AudioCodecProposal>& p_codecs), (p_codecs), ) \
  X(PLAIN, AudioCodecsAudioResponseRemoteMessageReserved*, getAudioCodecsAudioResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IAudioCodecsAudioResponseRemoteMessage, IAudioResponseRemoteMessage,
                      ZOR_AUDIO_CODECS_AUDIO_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved AudioStreamStartAudioRequestRemoteMessageReserved;

#define ZOR_AUDIO_STREAM_START_AUDIO_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)               \
  X(PLAIN, uint32_t, getAudioStreamID, (), (), const)                                   \
  X(PLAIN, void, setAudioStreamID, (uint32_t p_audioStreamID), (p_audioStreamID), )     \
  X(PLAIN, const String&, getCodecName, (), (), const)                                  \
  X(PLAIN, void, setCodecName, (const String& p_codecName), (p_codecName), )            \
  X(PLAIN, uint32_t, getSourceIndex, (), (), const)                                     \
  X(PLAIN, void, setSourceIndex, (uint32_t p_sourceIndex), (p_sourceIndex), )           \
  X(PLAIN, AudioQualityTypeEnum, getQualityType, (), (), const)                         \
  X(PLAIN, void, setQualityType, (AudioQualityTypeEnum p_qualityType), (p_qualityType), ) \
  X(PLAIN, AudioStreamStartAudioRequestRemoteMessageReserved*, getAudioStreamStartAudioRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IAudioStreamStartAudioRequestRemoteMessage, IAudioRequestRemoteMessage,
                      ZOR_AUDIO_STREAM_START_AUDIO_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved AudioStreamStartAudioResponseRemoteMessageReserved;

// The status is 0 when the viewer carried the request out and 1 when it refused it.
#define ZOR_AUDIO_STREAM_START_AUDIO_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)          \
  X(PLAIN, uint32_t, getAudioStreamID, (), (), const)                               \
  X(PLAIN, void, setAudioStreamID, (uint32_t p_audioStreamID), (p_audioStreamID), ) \
  X(PLAIN, uint8_t, getStatus, (), (), const)                                       \
  X(PLAIN, void, setStatus, (uint8_t p_status), (p_status), )                       \
  X(PLAIN, AudioStreamStartAudioResponseRemoteMessageReserved*, getAudioStreamStartAudioResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IAudioStreamStartAudioResponseRemoteMessage, IAudioResponseRemoteMessage,
                      ZOR_AUDIO_STREAM_START_AUDIO_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved AudioStreamEndAudioRequestRemoteMessageReserved;

#define ZOR_AUDIO_STREAM_END_AUDIO_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)             \
  X(PLAIN, uint32_t, getAudioStreamID, (), (), const)                               \
  X(PLAIN, void, setAudioStreamID, (uint32_t p_audioStreamID), (p_audioStreamID), ) \
  X(PLAIN, AudioStreamEndAudioRequestRemoteMessageReserved*, getAudioStreamEndAudioRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IAudioStreamEndAudioRequestRemoteMessage, IAudioRequestRemoteMessage,
                      ZOR_AUDIO_STREAM_END_AUDIO_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved AudioStreamEndAudioResponseRemoteMessageReserved;

#define ZOR_AUDIO_STREAM_END_AUDIO_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)            \
  X(PLAIN, uint32_t, getAudioStreamID, (), (), const)                               \
  X(PLAIN, void, setAudioStreamID, (uint32_t p_audioStreamID), (p_audioStreamID), ) \
  X(PLAIN, uint8_t, getStatus, (), (), const)                                       \
  X(PLAIN, void, setStatus, (uint8_t p_status), (p_status), )                       \
  X(PLAIN, AudioStreamEndAudioResponseRemoteMessageReserved*, getAudioStreamEndAudioResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IAudioStreamEndAudioResponseRemoteMessage, IAudioResponseRemoteMessage,
                      ZOR_AUDIO_STREAM_END_AUDIO_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(ILayoutGetAudioRequestRemoteMessage, "LayoutGetAudioRequestRemoteMessage",
                             Remote, LAYOUT_GET_AUDIO_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(ILayoutGetAudioResponseRemoteMessage, "LayoutGetAudioResponseRemoteMessage",
                             Remote, LAYOUT_GET_AUDIO_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(ILayoutChangedEventAudioRemoteMessage, "LayoutChangedEventAudioRemoteMessage",
                             Remote, LAYOUT_CHANGED_EVENT_AUDIO_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(ITrackUpdateAudioRemoteMessage, "@1", Remote, TRACK_UPDATE_AUDIO_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(ITrackAckAudioRemoteMessage, "@2", Remote, TRACK_ACK_AUDIO_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IAudioCodecsAudioRequestRemoteMessage, "AudioCodecsAudioRequestRemoteMessage",
                             Remote, AUDIO_CODECS_AUDIO_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IAudioCodecsAudioResponseRemoteMessage, "AudioCodecsAudioResponseRemoteMessage",
                             Remote, AUDIO_CODECS_AUDIO_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IAudioStreamStartAudioRequestRemoteMessage, "AudioStreamStartAudioRequestRemoteMessage",
                             Remote, AUDIO_STREAM_START_AUDIO_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IAudioStreamStartAudioResponseRemoteMessage, "AudioStreamStartAudioResponseRemoteMessage",
                             Remote, AUDIO_STREAM_START_AUDIO_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IAudioStreamEndAudioRequestRemoteMessage, "AudioStreamEndAudioRequestRemoteMessage",
                             Remote, AUDIO_STREAM_END_AUDIO_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IAudioStreamEndAudioResponseRemoteMessage, "AudioStreamEndAudioResponseRemoteMessage",
                             Remote, AUDIO_STREAM_END_AUDIO_RESPONSE_REMOTE_MESSAGE)
