// The interfaces of the channel base, through which a connection hands every channel the measured
// round-trip time, and of the two main channels, which agree the streaming settings, open the
// other channels and measure that time. A connection starts its main channel with itself once the
// viewer is admitted, hands it every message of the main family on its reader thread and stops it
// before releasing it.
//
// The operations follow IObject's, each level's after its base's, and their order is frozen: the
// plug-ins call channels through these slots.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/remote/i_remote_message.h"
#include "zor_common/text/string.h"

namespace zor {

class DataMessage;
class IClientToServerRemoteConnection;
class IServerToClientRemoteConnection;

typedef ObjectReserved RemoteChannelReserved;
typedef ObjectReserved ServerMainRemoteChannelReserved;
typedef ObjectReserved ClientMainRemoteChannelReserved;

// p_rtt in nanoseconds, stored atomically; a channel may derive more from it.
#define ZOR_REMOTE_CHANNEL_OPERATIONS(X)                                  \
  X(PLAIN, void, updateNetworkRTT, (int64_t p_rtt), (p_rtt), )            \
  X(PLAIN, RemoteChannelReserved*, getRemoteChannelReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IRemoteChannel, IObject, ZOR_REMOTE_CHANNEL_OPERATIONS)

#define ZOR_SERVER_MAIN_REMOTE_CHANNEL_OPERATIONS(X)                                                    \
  X(CHECKED, bool_t, start, (IServerToClientRemoteConnection * p_connection), (p_connection), )        \
  X(CHECKED, bool_t, stop, (), (), )                                                                    \
  X(CHECKED, bool_t, handleMessage, (IRemoteMessage * p_message, DataMessage * p_dataMessage),          \
    (p_message, p_dataMessage), )                                                                       \
  X(PLAIN, ServerMainRemoteChannelReserved*, getServerMainRemoteChannelReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IServerMainRemoteChannel, IRemoteChannel, ZOR_SERVER_MAIN_REMOTE_CHANNEL_OPERATIONS)

#define ZOR_CLIENT_MAIN_REMOTE_CHANNEL_OPERATIONS(X)                                                    \
  X(CHECKED, bool_t, start, (IClientToServerRemoteConnection * p_connection), (p_connection), )        \
  X(CHECKED, bool_t, stop, (), (), )                                                                    \
  X(CHECKED, bool_t, handleMessage, (IRemoteMessage * p_message, DataMessage * p_dataMessage),          \
    (p_message, p_dataMessage), )                                                                       \
  X(PLAIN, ClientMainRemoteChannelReserved*, getClientMainRemoteChannelReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IClientMainRemoteChannel, IRemoteChannel, ZOR_CLIENT_MAIN_REMOTE_CHANNEL_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IRemoteChannel, "RemoteChannel", Remote, REMOTE_CHANNEL)
ZOR_INTERFACE_TRAITS_BY_GUID(IServerMainRemoteChannel, "ServerMainRemoteChannel", Remote, SERVER_MAIN_REMOTE_CHANNEL)
ZOR_INTERFACE_TRAITS_BY_GUID(IClientMainRemoteChannel, "ClientMainRemoteChannel", Remote, CLIENT_MAIN_REMOTE_CHANNEL)
