// The interfaces of the main family's messages (stream 1): the channel request and its answer, the
// viewer's streaming settings and their acknowledgement, and the ping and pong that measure the
// round-trip time. Ping and pong travel under the compact type names "@200" and "@201".
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/remote/i_remote_message_families.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_common/remote/streaming_remote_settings.h"
#include "zor_common/text/string.h"

namespace zor {

// Builds six message interfaces, each from an operation list handed to ZOR_DECLARE_INTERFACE
// together with its base. The channel and settings exchanges are request and answer pairs with
// separate request and response bases, while ping and pong derive straight from
// IMainRemoteMessage. The channel request names a channel type and its answer returns a type with
// a status; the settings request carries the whole record and its answer adds no field. Each list
// ends with its companion getter, and the traits at the end bind each interface to a type name and
// a class identifier.
typedef ObjectReserved ChannelMainRequestRemoteMessageReserved;

// A row gives the kind, the return type, the name, the typed parameters, the same parameters as
// bare names, and const or nothing. The two parameter lists must agree in names and order: setType
// has (RemoteChannelTypeEnum p_type) and then (p_type), and its last argument is empty because it
// changes the message. Notes cannot stand between the rows as // comments, because lines are
// joined at the backslash first and the comment would swallow the remaining rows.
#define ZOR_CHANNEL_MAIN_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                                    \
  X(PLAIN, RemoteChannelTypeEnum, getType, (), (), const)                                                        \
  X(PLAIN, void, setType, (RemoteChannelTypeEnum p_type), (p_type), )                                            \
  X(PLAIN, ChannelMainRequestRemoteMessageReserved*, getChannelMainRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IChannelMainRequestRemoteMessage, IMainRequestRemoteMessage,
                      ZOR_CHANNEL_MAIN_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ChannelMainResponseRemoteMessageReserved;

// The answer has a type of its own beside the status, so its receiver can tell which channel the
// status concerns from this message alone.
#define ZOR_CHANNEL_MAIN_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                     \
  X(PLAIN, RemoteChannelTypeEnum, getType, (), (), const)                                                          \
  X(PLAIN, void, setType, (RemoteChannelTypeEnum p_type), (p_type), )                                              \
  X(PLAIN, RemoteChannelStatusEnum, getStatus, (), (), const)                                                      \
  X(PLAIN, void, setStatus, (RemoteChannelStatusEnum p_status), (p_status), )                                      \
  X(PLAIN, ChannelMainResponseRemoteMessageReserved*, getChannelMainResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IChannelMainResponseRemoteMessage, IMainResponseRemoteMessage,
                      ZOR_CHANNEL_MAIN_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved StreamingSettingsMainRequestRemoteMessageReserved;

// Both getters return references, so a caller that needs the settings after releasing the message
// must copy them. getMutableSettings allows single fields to be changed in place, whereas
// setSettings takes a whole record.
#define ZOR_STREAMING_SETTINGS_MAIN_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                                             \
  X(PLAIN, const StreamingRemoteSettings&, getSettings, (), (), const)                                                               \
  X(PLAIN, StreamingRemoteSettings&, getMutableSettings, (), (), )                                                                   \
  X(PLAIN, void, setSettings, (const StreamingRemoteSettings& p_settings), (p_settings), )                                           \
  X(PLAIN, StreamingSettingsMainRequestRemoteMessageReserved*, getStreamingSettingsMainRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IStreamingSettingsMainRequestRemoteMessage, IMainRequestRemoteMessage,
                      ZOR_STREAMING_SETTINGS_MAIN_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved StreamingSettingsMainResponseRemoteMessageReserved;

// This level adds no settings and no status, so the arrival of the message is itself the
// acknowledgement.
#define ZOR_STREAMING_SETTINGS_MAIN_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                              \
  X(PLAIN, StreamingSettingsMainResponseRemoteMessageReserved*, getStreamingSettingsMainResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IStreamingSettingsMainResponseRemoteMessage, IMainResponseRemoteMessage,
                      ZOR_STREAMING_SETTINGS_MAIN_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved PingMainRemoteMessageReserved;

// No time value is added at this level, and pong's list adds none either.
#define ZOR_PING_MAIN_REMOTE_MESSAGE_OPERATIONS(X)                                           \
  X(PLAIN, PingMainRemoteMessageReserved*, getPingMainRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IPingMainRemoteMessage, IMainRemoteMessage, ZOR_PING_MAIN_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved PongMainRemoteMessageReserved;

#define ZOR_PONG_MAIN_REMOTE_MESSAGE_OPERATIONS(X)                                           \
  X(PLAIN, PongMainRemoteMessageReserved*, getPongMainRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IPongMainRemoteMessage, IMainRemoteMessage, ZOR_PONG_MAIN_REMOTE_MESSAGE_OPERATIONS)

}  // namespace zor

// These stand outside the namespace, one for each interface above. The quoted name need not follow
// the interface's name, as ping and pong show; both ends must use the same "@200" and "@201" to
// recognise each other's messages.
ZOR_INTERFACE_TRAITS_BY_GUID(IChannelMainRequestRemoteMessage, "ChannelMainRequestRemoteMessage",
                             Remote, CHANNEL_MAIN_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IChannelMainResponseRemoteMessage, "ChannelMainResponseRemoteMessage",
                             Remote, CHANNEL_MAIN_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IStreamingSettingsMainRequestRemoteMessage, "StreamingSettingsMainRequestRemoteMessage",
                             Remote, STREAMING_SETTINGS_MAIN_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IStreamingSettingsMainResponseRemoteMessage, "StreamingSettingsMainResponseRemoteMessage",
                             Remote, STREAMING_SETTINGS_MAIN_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IPingMainRemoteMessage, "@200", Remote, PING_MAIN_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IPongMainRemoteMessage, "@201", Remote, PONG_MAIN_REMOTE_MESSAGE)
