// The two ends of the input channel. The server's end plays each mouse or key event of the viewer
// into the server's desktop through its connection's system display, on the connection's thread,
// one event at a time in arrival order; the viewer's end only holds its connection, since the
// viewer sends its events through the connection itself. Every admitted viewer's events are
// played: ownership of the session gates the clipboard only.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/remote/i_input_clipboard_file_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/i_remote_message.h"
#include "zor_core/object/object_level.h"
#include "zor_remote/channels/remote_channel.h"
#include "zor_remote/messages/remote_class_level.h"

namespace zor {

class DataMessage;

// The connection is not retained: it owns its channels.
struct ServerInputRemoteChannelLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IServerInputRemoteChannel)
  IServerToClientRemoteConnection* m_connection = nullptr;
  void init_This() { m_connection = nullptr; }
};

struct ClientInputRemoteChannelLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IClientInputRemoteChannel)
  IClientToServerRemoteConnection* m_connection = nullptr;
  void init_This() { m_connection = nullptr; }
};

class ServerInputRemoteChannel
    : public ObjectLevelT<ServerInputRemoteChannel, RemoteChannelT<IServerInputRemoteChannel>,
                          ServerInputRemoteChannelLevel> {
 public:
  bool_t start(IServerToClientRemoteConnection* p_connection) override;
  // Reports whether the channel was started; the connection stays bound.
  bool_t stop() override;
  // False without a system display to play into; otherwise true whatever the display made of the
  // event (it logs its own failures). A message of another class is left alone.
  bool_t handleMessage(IRemoteMessage* p_message, DataMessage* p_dataMessage) override;
  ServerInputRemoteChannelReserved* getServerInputRemoteChannelReserved() const override {
    return getLevelReserved();
  }
};

class ClientInputRemoteChannel
    : public ObjectLevelT<ClientInputRemoteChannel, RemoteChannelT<IClientInputRemoteChannel>,
                          ClientInputRemoteChannelLevel> {
 public:
  bool_t start(IClientToServerRemoteConnection* p_connection) override;
  bool_t stop() override;
  // The server sends nothing on this channel: any message is accepted and left alone.
  bool_t handleMessage(IRemoteMessage* p_message, DataMessage* p_dataMessage) override;
  ClientInputRemoteChannelReserved* getClientInputRemoteChannelReserved() const override {
    return getLevelReserved();
  }
};

}  // namespace zor
