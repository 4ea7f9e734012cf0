// The two ends of the clipboard channel. The server's end applies the viewer's clipboard items to
// the server's clipboard through its connection's clipboard manager, on the connection's task
// thread; the viewer's end hands the server's items to the viewer connection's clipboard
// callbacks, on its reader thread. Both serve the peer's fetch of one file of their own clipboard's
// file list by sending it on the file channel, and answer with the transfer's status.
//
// One fetch is served at a time per channel, and so per connection; a second one meanwhile is
// answered OTHER at once. The slot is released when the transfer ends, when sending cannot start
// and when the channel stops or goes with its connection.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/remote/i_input_clipboard_file_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/i_remote_message.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/task_queue.h"
#include "zor_core/object/object_level.h"
#include "zor_remote/channels/remote_channel.h"
#include "zor_remote/messages/remote_class_level.h"

namespace zor {

class DataMessage;
class IDataUpdateClipboardRemoteMessage;

// The bytes of a clipboard data update: the payload, unpacked when it names a compressor. A
// stated size above what one message may carry or what the payload can unpack to is refused
// before anything is allocated; FALSE, with a WARN, when the data cannot be had, so that nothing
// is applied still packed.
bool_t zor_getClipboardUpdateData(const IDataUpdateClipboardRemoteMessage* p_update, const DataMessage* p_dataMessage,
                                  Array<unsigned char>& p_data);

// One fetch that a channel end serves: the request to answer and whether the answer is owed.
class ClipboardFetchSendAsyncData : public AsyncData {
 public:
  ClipboardFetchSendAsyncData(IRemoteConnection* p_connection, uint32_t p_requestID);
  ~ClipboardFetchSendAsyncData() override;
  ClipboardFetchSendAsyncData(const ClipboardFetchSendAsyncData&) = delete;
  ClipboardFetchSendAsyncData& operator=(const ClipboardFetchSendAsyncData&) = delete;

  IRemoteConnection* m_connection;
  uint32_t m_requestID;
  Atomic<uint32_t> m_pending;
};

// The fetch a channel end serves, if any.
class ClipboardFetchSlot {
 public:
  ClipboardFetchSlot() = default;
  ~ClipboardFetchSlot() { release(nullptr); }
  ClipboardFetchSlot(const ClipboardFetchSlot&) = delete;
  ClipboardFetchSlot& operator=(const ClipboardFetchSlot&) = delete;

  // Takes a reference to p_record when the slot is free; FALSE when it holds another.
  bool_t take(ClipboardFetchSendAsyncData* p_record);
  // The record held, with a reference for the caller, or null.
  ClipboardFetchSendAsyncData* get();
  // Empties the slot when it holds p_record (any record for null).
  void release(ClipboardFetchSendAsyncData* p_record);

 private:
  Mutex m_mutex;
  ClipboardFetchSendAsyncData* m_record = nullptr;
};

struct ServerClipboardRemoteChannelLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IServerClipboardRemoteChannel)
  IServerToClientRemoteConnection* m_connection = nullptr;
  ClipboardFetchSlot m_fetch;
  void init_This() {
    m_connection = nullptr;
    m_fetch.release(nullptr);
  }
  void release_This() { m_fetch.release(nullptr); }
};

struct ClientClipboardRemoteChannelLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IClientClipboardRemoteChannel)
  IClientToServerRemoteConnection* m_connection = nullptr;
  ClipboardFetchSlot m_fetch;
  void init_This() {
    m_connection = nullptr;
    m_fetch.release(nullptr);
  }
  void release_This() { m_fetch.release(nullptr); }
};

class ServerClipboardRemoteChannel
    : public ObjectLevelT<ServerClipboardRemoteChannel, RemoteChannelT<IServerClipboardRemoteChannel>,
                          ServerClipboardRemoteChannelLevel> {
 public:
  void updateNetworkRTT(int64_t p_rtt) override {
    RemoteChannelT<IServerClipboardRemoteChannel>::updateNetworkRTT(p_rtt);
  }
  bool_t start(IServerToClientRemoteConnection* p_connection) override;
  // Lets go of a served fetch: its answer is no longer sent.
  bool_t stop() override;
  bool_t handleMessage(IRemoteMessage* p_message, DataMessage* p_dataMessage) override;
  ServerClipboardRemoteChannelReserved* getServerClipboardRemoteChannelReserved() const override {
    return getLevelReserved();
  }

  ClipboardFetchSlot& getFetchSlot() { return getLevel().m_fetch; }
};

class ClientClipboardRemoteChannel
    : public ObjectLevelT<ClientClipboardRemoteChannel, RemoteChannelT<IClientClipboardRemoteChannel>,
                          ClientClipboardRemoteChannelLevel> {
 public:
  bool_t start(IClientToServerRemoteConnection* p_connection) override;
  bool_t stop() override;
  bool_t handleMessage(IRemoteMessage* p_message, DataMessage* p_dataMessage) override;
  ClientClipboardRemoteChannelReserved* getClientClipboardRemoteChannelReserved() const override {
    return getLevelReserved();
  }

  ClipboardFetchSlot& getFetchSlot() { return getLevel().m_fetch; }
};

}  // namespace zor
