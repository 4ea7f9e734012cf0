// The interfaces of the two ends of the audio channel. The server end opens and closes the audio
// streams of one viewer, keeps an encoder per quality type, tells the viewer of layout changes and
// holds back tracks while too many wait for their acknowledgement; the viewer end keeps its
// decoders by codec name. A main channel creates, starts and stops them; the connection hands
// them every message of the audio family.
//
// The operations follow IRemoteChannel's; the server end declares updateNetworkRTT once more, in
// its inherited slot, so that its wrapper level forwards it itself. The order is frozen: the
// plug-ins call channels through these slots.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_codec_types.h"
#include "zor_common/audio/audio_enums.h"
#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/remote/i_remote_channel.h"
#include "zor_common/remote/i_remote_message.h"
#include "zor_common/text/string.h"

namespace zor {

class DataMessage;
class IClientToServerRemoteConnection;
class IServerToClientRemoteConnection;

typedef ObjectReserved ServerAudioRemoteChannelReserved;
typedef ObjectReserved ClientAudioRemoteChannelReserved;

// startAudioStream answers the new stream's identifier, counted from 1 within the channel.
#define ZOR_SERVER_AUDIO_REMOTE_CHANNEL_OPERATIONS(X)                                                             \
  X(REDECLARED, void, updateNetworkRTT, (int64_t p_rtt), (p_rtt), )                                                 \
  X(CHECKED, bool_t, start, (IServerToClientRemoteConnection * p_connection), (p_connection), )                  \
  X(CHECKED, bool_t, stop, (), (), )                                                                              \
  X(CHECKED, bool_t, handleMessage, (IRemoteMessage * p_message, DataMessage * p_dataMessage),                    \
    (p_message, p_dataMessage), )                                                                                 \
  X(PLAIN, bool_t, canSendTrackUpdate, (uint32_t p_audioStreamID), (p_audioStreamID), )                           \
  X(PLAIN, bool_t, checkAudioEncodersChanged, (), (), )                                                           \
  X(CHECKED, bool_t, sendTrackUpdate,                                                                             \
    (uint32_t p_audioStreamID, uint64_t p_audioTrackID, uint8_t p_channel, bool_t p_ackRequested,                 \
     IPackedAudioData * p_packedAudioData),                                                                       \
    (p_audioStreamID, p_audioTrackID, p_channel, p_ackRequested, p_packedAudioData), )                            \
  X(CHECKED, bool_t, sendLayoutChangedEvent, (), (), )                                                            \
  X(PLAIN, uint32_t, startAudioStream, (uint32_t p_sourceIndex, AudioQualityTypeEnum p_qualityType),              \
    (p_sourceIndex, p_qualityType), )                                                                             \
  X(CHECKED, bool_t, endAudioStream,                                                                              \
    (uint32_t p_audioStreamID, uint32_t p_sourceIndex, AudioQualityTypeEnum p_qualityType),                       \
    (p_audioStreamID, p_sourceIndex, p_qualityType), )                                                            \
  X(PLAIN, IAudioEncoder*, getAudioEncoder, (AudioQualityTypeEnum p_qualityType), (p_qualityType), const)         \
  X(PLAIN, ServerAudioRemoteChannelReserved*, getServerAudioRemoteChannelReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IServerAudioRemoteChannel, IRemoteChannel, ZOR_SERVER_AUDIO_REMOTE_CHANNEL_OPERATIONS)

#define ZOR_CLIENT_AUDIO_REMOTE_CHANNEL_OPERATIONS(X)                                                  \
  X(CHECKED, bool_t, start, (IClientToServerRemoteConnection * p_connection), (p_connection), )       \
  X(CHECKED, bool_t, stop, (), (), )                                                                   \
  X(CHECKED, bool_t, handleMessage, (IRemoteMessage * p_message, DataMessage * p_dataMessage),         \
    (p_message, p_dataMessage), )                                                                      \
  X(PLAIN, IAudioDecoder*, getAudioDecoder, (const String& p_codecName), (p_codecName), const)         \
  X(PLAIN, ClientAudioRemoteChannelReserved*, getClientAudioRemoteChannelReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IClientAudioRemoteChannel, IRemoteChannel, ZOR_CLIENT_AUDIO_REMOTE_CHANNEL_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IServerAudioRemoteChannel, "ServerAudioRemoteChannel", Remote, SERVER_AUDIO_REMOTE_CHANNEL)
ZOR_INTERFACE_TRAITS_BY_GUID(IClientAudioRemoteChannel, "ClientAudioRemoteChannel", Remote, CLIENT_AUDIO_REMOTE_CHANNEL)
