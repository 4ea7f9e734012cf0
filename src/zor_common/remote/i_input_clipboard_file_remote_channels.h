// The interfaces of the input, clipboard and file channel pairs. The server's input channel injects
// the viewer's mouse and keyboard events into the server's display, the viewer's accepts every
// message and does nothing with it; the clipboard channels exchange clipboard items and fetch
// clipboard files from each other; the file channels store what the other side sends them.
//
// All derive from IRemoteChannel, whose operations come first; the server ends declare
// updateNetworkRTT once more, in its inherited slot, so that their wrapper levels forward it
// themselves. The order is frozen: plug-ins call the channels through these slots. start binds the
// channel to its connection (false for none); stop answers false for a channel never started and
// leaves the binding in place.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/remote/i_remote_channel.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/text/string.h"

namespace zor {

class DataMessage;
class IRemoteMessage;

typedef ObjectReserved ServerInputRemoteChannelReserved;

#define ZOR_SERVER_INPUT_REMOTE_CHANNEL_OPERATIONS(X)                                                                   \
  X(REDECLARED, void, updateNetworkRTT, (int64_t p_rtt), (p_rtt), )                                                       \
  X(CHECKED, bool_t, start, (IServerToClientRemoteConnection* p_connection), (p_connection), )                          \
  X(CHECKED, bool_t, stop, (), (), )                                                                                    \
  X(CHECKED, bool_t, handleMessage, (IRemoteMessage* p_message, DataMessage* p_dataMessage), (p_message, p_dataMessage), )\
  X(PLAIN, ServerInputRemoteChannelReserved*, getServerInputRemoteChannelReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IServerInputRemoteChannel, IRemoteChannel, ZOR_SERVER_INPUT_REMOTE_CHANNEL_OPERATIONS)

typedef ObjectReserved ClientInputRemoteChannelReserved;

#define ZOR_CLIENT_INPUT_REMOTE_CHANNEL_OPERATIONS(X)                                                                   \
  X(CHECKED, bool_t, start, (IClientToServerRemoteConnection* p_connection), (p_connection), )                          \
  X(CHECKED, bool_t, stop, (), (), )                                                                                    \
  X(CHECKED, bool_t, handleMessage, (IRemoteMessage* p_message, DataMessage* p_dataMessage), (p_message, p_dataMessage), )\
  X(PLAIN, ClientInputRemoteChannelReserved*, getClientInputRemoteChannelReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IClientInputRemoteChannel, IRemoteChannel, ZOR_CLIENT_INPUT_REMOTE_CHANNEL_OPERATIONS)

typedef ObjectReserved ServerClipboardRemoteChannelReserved;

#define ZOR_SERVER_CLIPBOARD_REMOTE_CHANNEL_OPERATIONS(X)                                                               \
  X(REDECLARED, void, updateNetworkRTT, (int64_t p_rtt), (p_rtt), )                                                       \
  X(CHECKED, bool_t, start, (IServerToClientRemoteConnection* p_connection), (p_connection), )                          \
  X(CHECKED, bool_t, stop, (), (), )                                                                                    \
  X(CHECKED, bool_t, handleMessage, (IRemoteMessage* p_message, DataMessage* p_dataMessage), (p_message, p_dataMessage), )\
  X(PLAIN, ServerClipboardRemoteChannelReserved*, getServerClipboardRemoteChannelReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IServerClipboardRemoteChannel, IRemoteChannel, ZOR_SERVER_CLIPBOARD_REMOTE_CHANNEL_OPERATIONS)

typedef ObjectReserved ClientClipboardRemoteChannelReserved;

#define ZOR_CLIENT_CLIPBOARD_REMOTE_CHANNEL_OPERATIONS(X)                                                               \
  X(CHECKED, bool_t, start, (IClientToServerRemoteConnection* p_connection), (p_connection), )                          \
  X(CHECKED, bool_t, stop, (), (), )                                                                                    \
  X(CHECKED, bool_t, handleMessage, (IRemoteMessage* p_message, DataMessage* p_dataMessage), (p_message, p_dataMessage), )\
  X(PLAIN, ClientClipboardRemoteChannelReserved*, getClientClipboardRemoteChannelReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IClientClipboardRemoteChannel, IRemoteChannel, ZOR_CLIENT_CLIPBOARD_REMOTE_CHANNEL_OPERATIONS)

typedef ObjectReserved ServerFileRemoteChannelReserved;

// sendFileAsync queues the transfer of the local file p_sourceFilePath, stored as p_fileName in
// p_directoryPath on the other side, as a task of the connection; p_callback, when set, is called
// once with the final status. An empty source path fails at once with OTHER.
#define ZOR_SERVER_FILE_REMOTE_CHANNEL_OPERATIONS(X)                                                                    \
  X(REDECLARED, void, updateNetworkRTT, (int64_t p_rtt), (p_rtt), )                                                       \
  X(CHECKED, bool_t, sendFileAsync,                                                                                     \
    (const String& p_sourceFilePath, const String& p_directoryPath, const String& p_fileName,                           \
     ServerSendFileCallback_FUNC p_callback, void* p_userData),                                                         \
    (p_sourceFilePath, p_directoryPath, p_fileName, p_callback, p_userData), )                                          \
  X(CHECKED, bool_t, start, (IServerToClientRemoteConnection* p_connection), (p_connection), )                          \
  X(CHECKED, bool_t, stop, (), (), )                                                                                    \
  X(CHECKED, bool_t, handleMessage, (IRemoteMessage* p_message, DataMessage* p_dataMessage), (p_message, p_dataMessage), )\
  X(PLAIN, ServerFileRemoteChannelReserved*, getServerFileRemoteChannelReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IServerFileRemoteChannel, IRemoteChannel, ZOR_SERVER_FILE_REMOTE_CHANNEL_OPERATIONS)

typedef ObjectReserved ClientFileRemoteChannelReserved;

#define ZOR_CLIENT_FILE_REMOTE_CHANNEL_OPERATIONS(X)                                                                    \
  X(CHECKED, bool_t, sendFileAsync,                                                                                     \
    (const String& p_sourceFilePath, const String& p_directoryPath, const String& p_fileName,                           \
     ClientSendFileCallback_FUNC p_callback, void* p_userData),                                                         \
    (p_sourceFilePath, p_directoryPath, p_fileName, p_callback, p_userData), )                                          \
  X(CHECKED, bool_t, start, (IClientToServerRemoteConnection* p_connection), (p_connection), )                          \
  X(CHECKED, bool_t, stop, (), (), )                                                                                    \
  X(CHECKED, bool_t, handleMessage, (IRemoteMessage* p_message, DataMessage* p_dataMessage), (p_message, p_dataMessage), )\
  X(PLAIN, ClientFileRemoteChannelReserved*, getClientFileRemoteChannelReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IClientFileRemoteChannel, IRemoteChannel, ZOR_CLIENT_FILE_REMOTE_CHANNEL_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IServerInputRemoteChannel, "ServerInputRemoteChannel", Remote, SERVER_INPUT_REMOTE_CHANNEL)
ZOR_INTERFACE_TRAITS_BY_GUID(IClientInputRemoteChannel, "ClientInputRemoteChannel", Remote, CLIENT_INPUT_REMOTE_CHANNEL)
ZOR_INTERFACE_TRAITS_BY_GUID(IServerClipboardRemoteChannel, "ServerClipboardRemoteChannel",
                             Remote, SERVER_CLIPBOARD_REMOTE_CHANNEL)
ZOR_INTERFACE_TRAITS_BY_GUID(IClientClipboardRemoteChannel, "ClientClipboardRemoteChannel",
                             Remote, CLIENT_CLIPBOARD_REMOTE_CHANNEL)
ZOR_INTERFACE_TRAITS_BY_GUID(IServerFileRemoteChannel, "ServerFileRemoteChannel", Remote, SERVER_FILE_REMOTE_CHANNEL)
ZOR_INTERFACE_TRAITS_BY_GUID(IClientFileRemoteChannel, "ClientFileRemoteChannel", Remote, CLIENT_FILE_REMOTE_CHANNEL)
