// The main channel of each end of a connection, the first channel to run once the viewer is
// admitted. The viewer's end hands the server its streaming settings and asks for each channel its
// configuration enables; the server's end narrows those settings to its own limits, opens its end
// of each channel it allows and answers every request. Both ends keep one ping outstanding and,
// on each pong, hand the measured round-trip time to every other channel of the connection before
// the next ping leaves, 200 ms after the last or at once when the round trip took longer. Both
// stop the other channels of their connection on request.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/remote/i_remote_channel.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/i_remote_message.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/zor_threading/task_queue.h"
#include "zor_core/object/object_level.h"
#include "zor_remote/channels/remote_channel.h"
#include "zor_remote/messages/remote_class_level.h"

namespace zor {

// The connection is not retained: it owns its main channel.
template <typename Connection>
struct MainRemoteChannelState : StatelessLevelSteps {
  // zor_getCurrentTime when this end last sent a ping; the ping task writes it while the
  // connection's reader thread reads it on the pong.
  Atomic<int64_t> m_pingSendTime;
  Connection* m_connection = nullptr;

};

struct ServerMainRemoteChannelLevel : MainRemoteChannelState<IServerToClientRemoteConnection> {
  ZOR_REMOTE_CLASS_IDENTITY(IServerMainRemoteChannel)
  void init_This() { m_connection = nullptr; }
};

struct ClientMainRemoteChannelLevel : MainRemoteChannelState<IClientToServerRemoteConnection> {
  ZOR_REMOTE_CLASS_IDENTITY(IClientMainRemoteChannel)
  void init_This() {
    m_pingSendTime.exchange(0);
    m_connection = nullptr;
  }
};

class ServerMainRemoteChannel
    : public ObjectLevelT<ServerMainRemoteChannel, RemoteChannelT<IServerMainRemoteChannel>,
                          ServerMainRemoteChannelLevel> {
 public:
  bool_t start(IServerToClientRemoteConnection* p_connection) override;
  bool_t stop() override;
  // Always true: a message of another class is left alone.
  bool_t handleMessage(IRemoteMessage* p_message, DataMessage* p_dataMessage) override;
  ServerMainRemoteChannelReserved* getServerMainRemoteChannelReserved() const override {
    return getLevelReserved();
  }

  // The task that sends the next ping, queued on the connection when a pong arrives.
  static void asyncTaskSendPingMessage(AsyncData* p_asyncData, TaskQueue* p_taskQueue);

 private:
  void sendPing();
};

class ClientMainRemoteChannel
    : public ObjectLevelT<ClientMainRemoteChannel, RemoteChannelT<IClientMainRemoteChannel>,
                          ClientMainRemoteChannelLevel> {
 public:
  // Sends the streaming settings, one request per enabled channel, each at once and in that order,
  // then the first ping. A send that fails ends the start: the connection's last error becomes
  // "Connection dropped" and its status callback hears 1.
  bool_t start(IClientToServerRemoteConnection* p_connection) override;
  bool_t stop() override;
  // Always true: a message of another class is left alone.
  bool_t handleMessage(IRemoteMessage* p_message, DataMessage* p_dataMessage) override;
  ClientMainRemoteChannelReserved* getClientMainRemoteChannelReserved() const override {
    return getLevelReserved();
  }

  static void asyncTaskSendPingMessage(AsyncData* p_asyncData, TaskQueue* p_taskQueue);

 private:
  void sendPing();
};

// The data of a queued ping: the connection and the main channel, each with a reference of its
// own for as long as the task waits.
class SendServerPingMessage : public AsyncData {
 public:
  SendServerPingMessage(IServerToClientRemoteConnection* p_connection, ServerMainRemoteChannel* p_mainChannel);
  ~SendServerPingMessage() override;
  SendServerPingMessage(const SendServerPingMessage&) = delete;
  SendServerPingMessage& operator=(const SendServerPingMessage&) = delete;

  IServerToClientRemoteConnection* m_connection;
  ServerMainRemoteChannel* m_mainChannel;
};

class SendClientPingMessage : public AsyncData {
 public:
  SendClientPingMessage(IClientToServerRemoteConnection* p_connection, ClientMainRemoteChannel* p_mainChannel);
  ~SendClientPingMessage() override;
  SendClientPingMessage(const SendClientPingMessage&) = delete;
  SendClientPingMessage& operator=(const SendClientPingMessage&) = delete;

  IClientToServerRemoteConnection* m_connection;
  ClientMainRemoteChannel* m_mainChannel;
};

}  // namespace zor
