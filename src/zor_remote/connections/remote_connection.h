// The base of both ends of a remote connection: the transport, the connection thread with its task
// queue, the stop flag, and the numbering of requests with the requests still waiting for their
// responses. It sends one message on the stream of its family and receives the next message of
// the remote protocol; the ends build the handshake, the reader and the queued sends on it.
//
// Locks: the mutex guards the pending requests; a response's callback runs without it. The stop
// flag is read by the connection thread and the reader while another thread stops the connection.
// The streaming settings have a lock of their own: the thread that handles the main channel sets
// them whole, and another thread (the server's slicer) reads them whole, by a copy.
//
// The connection thread runs the application's callbacks, and the last reference to the connection
// may go in one of them: it is a self-stopping thread, handed to the remote module's joiner when the
// connection is stopped or released on it, and nothing of the connection is touched on its way out
// after its last callback. It is also the connection's receive thread: the receives of the
// handshake and of the reader, the routing of what they read and the viewer's decode requests are
// its alone, which debug builds assert while it runs.
#pragma once

#include <cstdint>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/log.h"
#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_control_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/i_remote_message.h"
#include "zor_common/remote/streaming_remote_settings.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_transport.h"
#include "zor_common/wrappers/w_object.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/owned_thread.h"
#include "zor_common/zor_threading/semaphore.h"
#include "zor_common/zor_threading/task_queue.h"
#include "zor_core/object/object_level.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_remote/messages/remote_class_level.h"
#include "zor_remote/messages/remote_request_counter.h"

namespace zor {

// The text the server sends as the raw body of its first message, without its terminating zero;
// a viewer goes on only after it.
extern const char* const ZOR_REMOTE_PROTOCOL_GREETING;
constexpr uint32_t ZOR_REMOTE_PROTOCOL_GREETING_LENGTH = 36;

// The longest wait for the other end's next handshake message that no person has to answer, in
// nanoseconds: the server's answers for the viewer, the connection request for the server.
constexpr int64_t ZOR_REMOTE_HANDSHAKE_TIMEOUT = 10000000000LL;

// The message stream of p_message's family (control 0, main 1, audio 2, display 3, input 4,
// clipboard 5, file 6); FALSE for a message of no family.
bool_t zor_findRemoteMessageStream(const IRemoteMessage* p_message, uint32_t& p_stream);

// A connection's channel pointers are set on its reader thread (the main channel's START and
// STOP) and read on every other: they are published with release and read with acquire, so a
// reader that sees a channel also sees it fully started.
template <typename C>
C* zor_loadRemoteChannel(C* const& p_member) {
  return __atomic_load_n(&p_member, __ATOMIC_ACQUIRE);
}

// A channel setter: the new channel retained and published before the old one is released.
template <typename C>
void zor_replaceRemoteChannel(C*& p_member, C* p_channel) {
  if (p_channel != nullptr) {
    p_channel->addRef();
  }
  C* old = __atomic_exchange_n(&p_member, p_channel, __ATOMIC_ACQ_REL);
  if (old != nullptr) {
    old->release();
  }
}

// Releases what a read handed over and clears both pointers.
void zor_releaseReceivedRemoteMessage(IRemoteMessage*& p_message, DataMessage*& p_dataMessage);

// Bounds one wait of a handshake for the other end: unless end comes first, the transport is shut
// down once the bound has passed, so that a receive blocked in it returns failed, and the
// watchdog notes that it fired. Driven by one thread, the connection thread.
class RemoteHandshakeWatchdog {
 public:
  RemoteHandshakeWatchdog() = default;
  ~RemoteHandshakeWatchdog() { end(); }
  RemoteHandshakeWatchdog(const RemoteHandshakeWatchdog&) = delete;
  RemoteHandshakeWatchdog& operator=(const RemoteHandshakeWatchdog&) = delete;

  // Watches p_transport (not retained: it outlives the watch) for p_milliseconds; the fired
  // note of an earlier watch is cleared. A watch still running is ended first.
  void start(ITransport* p_transport, uint32_t p_milliseconds);
  // Ends the watch, if one runs, once its thread has returned.
  void end();
  bool_t hasFired() const { return m_fired.get() != 0 ? TRUE : FALSE; }

 private:
  static uint32_t threadFunction(void* p_watchdog);
  // The stop's wake: the watch ends at once.
  static void wake(void* p_watchdog);

  Semaphore m_ended{0};
  Atomic<uint32_t> m_fired;
  ITransport* m_transport = nullptr;
  uint32_t m_milliseconds = 0;
  // Last: it goes before what its function uses.
  OwnedThread m_thread;
};

// Stops each pipeline there is: what is in flight is delivered or dropped.
template <typename A, typename F, typename C>
void zor_stopRemotePipelines(A* p_audio, F* p_frame, C* p_cursor) {
  if (p_audio != nullptr) {
    p_audio->stop();
  }
  if (p_frame != nullptr) {
    p_frame->stop();
  }
  if (p_cursor != nullptr) {
    p_cursor->stop();
  }
}

template <typename C>
void zor_handleRemoteChannelMessage(C* p_channel, IRemoteMessage* p_message, DataMessage* p_dataMessage) {
  if (p_channel != nullptr) {
    (void)p_channel->handleMessage(p_message, p_dataMessage);
  }
}

// Stops p_channel between its two log lines; it stays installed.
template <typename C>
void zor_stopMainRemoteChannel(C* p_channel) {
  ZOR_LOG_INFO("Stop main channel");
  (void)p_channel->stop();
  ZOR_LOG_INFO("Main channel stopped");
}

// Stops and releases the main channel, if there is one.
template <typename C>
void zor_endMainRemoteChannel(C*& p_channel) {
  if (p_channel == nullptr) {
    return;
  }
  zor_stopMainRemoteChannel(p_channel);
  p_channel->release();
  p_channel = nullptr;
}

// The main-channel action p_message carries, logged; null when it carries none or when there is
// no main channel to act on.
IMainChannelActionControlRemoteMessage* zor_findMainChannelAction(IRemoteMessage* p_message, bool_t p_hasMainChannel);

template <typename C, typename F>
bool_t zor_sendFileOnRemoteChannel(C* p_channel, const String& p_sourceFilePath, const String& p_directoryPath,
                                   const String& p_fileName, F p_callback, void* p_userData) {
  if (p_channel == nullptr) {
    ZOR_LOG_WARN("Cannot send file without file channel");
    return FALSE;
  }
  return p_channel->sendFileAsync(p_sourceFilePath, p_directoryPath, p_fileName, p_callback, p_userData);
}

struct RemoteConnectionLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IRemoteConnection)

  RemoteConnectionLevel() = default;
  RemoteConnectionLevel(const RemoteConnectionLevel&) = delete;
  RemoteConnectionLevel& operator=(const RemoteConnectionLevel&) = delete;

  // No transport, no thread, running, not passthrough, no pending request, no user data, no
  // error. The request counter goes on: a restarted connection keeps counting.
  void init_This();
  // Stops: the flag is raised, the transport shut down so that a receive blocked in it returns,
  // the thread joined (unless it is the caller), the queued tasks dropped, the transport and the
  // pending requests released and the error cleared.
  void release_This();

  // The request gets the next identifier and waits in the pending requests, unless the
  // connection is passthrough. Then the stream of its family; a message of no family is refused
  // with a WARN, and a request numbered for it leaves the pending requests again.
  bool_t prepareSend(IRemoteMessage* p_message, uint32_t& p_stream);
  // The message and its payload on p_stream at once; an INFO when the transport refuses them.
  bool_t sendOnStream(uint32_t p_stream, IRemoteMessage* p_message, const Array<unsigned char>* p_payload);
  bool_t sendMessage(IRemoteMessage* p_message, Array<unsigned char>* p_payload);
  // The next message of the remote protocol, or null: the transport failed or sent something
  // else, the connection stops, or p_deadline (monotonic nanoseconds, 0 for none) passed.
  IRemoteMessage* receiveMessage(DataMessage*& p_dataMessage, int64_t p_deadline = 0);
  // A response to a pending request goes to the request's callback once, outside the mutex, and
  // the request leaves the pending requests. TRUE when a pending request matched.
  bool_t dispatchResponse(IRemoteConnection* p_connection, IRemoteMessage* p_message);
  void releasePendingRequests();
  // Runs p_function(p_argument) as the connection thread; FALSE, with the thread's warning, when
  // the system gives none.
  bool_t startThread(uint32_t (*p_function)(void*), void* p_argument);
  // Raises the stop flag, shuts the transport's connection down and joins the thread; on the
  // thread itself it hands the thread to the remote module's joiner instead.
  void stopThread();
  // Raises the stop flag and wakes the connection thread's queue, from any thread.
  void requestStop();
  bool_t isStopping() const { return m_stop.get() != 0 ? TRUE : FALSE; }
  bool_t isConnectionThread() const;
  // A failed assertion, in debug builds, when the connection thread runs and the caller is another
  // thread: the operations of the receive thread. A connection driven without its thread (the
  // tests' own reads) is not checked.
  void assertOnReceiveThread() const;
  uint64_t getPendingRequestCount();
  // The next message of the remote protocol on a running connection: an unknown object or one of
  // another protocol is skipped, an empty poll waited out. Null when the transport fails
  // (p_failed set) or the connection stops; p_peer names the other end in the logs.
  IRemoteMessage* readMessage(DataMessage*& p_dataMessage, const char* p_peer, bool_t& p_failed);
  // FALSE, with a WARN, when the connection already runs or p_transport is null.
  bool_t checkStart(const ITransport* p_transport) const;
  // Takes p_transport (a reference of its own) and the start's options.
  void attach(ITransport* p_transport, bool_t p_passthrough, void* p_userData);
  // Gives the transport of an attach back, when the start failed after it.
  void detach();
  // FALSE, with a WARN, when the connection does not run.
  bool_t checkStarted() const;
  // The connection's own messages are queued only from the attach until the connection ends: a
  // queued message holds the connection, so one that no thread will send would keep it forever.
  // Closing drops what is queued when p_dropQueued.
  bool_t isSendQueueOpen();
  void closeSendQueue(bool_t p_dropQueued);
  // Queues p_data's task when the queue is open: FALSE, with a WARN, when it is closed.
  bool_t queueSend(RemoteConnectionTask_FUNC p_send, AsyncData* p_data);
  // The settings whole, under their lock.
  void storeStreamingSettings(const StreamingRemoteSettings& p_settings);
  StreamingRemoteSettings copyStreamingSettings() const;

  ITransport* m_transport = nullptr;
  TaskQueue m_taskQueue;
  Atomic<uint32_t> m_stop;
  HashMap<uint32_t, IRequestRemoteMessage*> m_pendingRequests;
  RemoteRequestCounter m_requestCounter;
  Mutex m_mutex;
  bool_t m_passthrough = FALSE;
  void* m_userData = nullptr;
  // Written only under m_streamingSettingsMutex, by the thread that handles the main channel, which
  // alone may also read them through a reference.
  StreamingRemoteSettings m_streamingSettings;
  mutable Mutex m_streamingSettingsMutex;
  String m_lastError;
  // Taken around the open test and the push, so no message lands in the queue once it is closed.
  Mutex m_sendQueueMutex;
  bool_t m_sendQueueOpen = FALSE;
  // Last: the ends stop it before anything it uses goes.
  SelfStoppingThread m_thread;
};

template <typename I>
class RemoteConnectionT : public WrapperLevelT<RemoteConnectionT<I>, WObjectT<I, IObject>, RemoteConnectionLevel> {
 public:
  IRemoteMessage* receiveMessage(DataMessage*& p_dataMessage) override {
    return this->getLevel().receiveMessage(p_dataMessage);
  }
  bool_t sendMessage(IRemoteMessage* p_message, Array<unsigned char>* p_payload) override {
    return this->getLevel().sendMessage(p_message, p_payload);
  }
  bool_t pushBackNewTask(RemoteConnectionTask_FUNC p_callback, AsyncData* p_data, bool_t p_ownThread,
                         uint64_t p_delay) override {
    this->getLevel().m_taskQueue.pushBackNewTask(p_callback, p_data, p_ownThread, p_delay);
    return TRUE;
  }
  bool_t isPassthrough() const override { return this->getLevel().m_passthrough; }
  void* getUserData() const override { return this->getLevel().m_userData; }
  // The reference is for the thread that sets the settings; any other reads a copy.
  const StreamingRemoteSettings& getStreamingSettings() const override { return this->getLevel().m_streamingSettings; }
  // For a connection that does not run yet: a write through it takes no lock.
  StreamingRemoteSettings& getMutableStreamingSettings() override { return this->getLevel().m_streamingSettings; }
  void setStreamingSettings(const StreamingRemoteSettings& p_settings) override {
    this->getLevel().storeStreamingSettings(p_settings);
  }
  StreamingRemoteSettings copyStreamingSettings() const { return this->getLevel().copyStreamingSettings(); }
  const String& getLastError() const override { return this->getLevel().m_lastError; }
  void setLastError(const String& p_error) override { this->getLevel().m_lastError = p_error; }
  RemoteConnectionReserved* getRemoteConnectionReserved() const override { return this->getLevelReserved(); }

  // Stamps p_request with the next identifier without sending it.
  uint32_t stampRequest(IRequestRemoteMessage* p_request) {
    return this->getLevel().m_requestCounter.stamp(p_request);
  }
  RemoteRequestCounter& getRequestCounter() { return this->getLevel().m_requestCounter; }
  RemoteConnectionLevel& getConnectionLevel() { return this->getLevel(); }
};

typedef RemoteConnectionT<IRemoteConnection> RemoteConnection;

// After a stopped thread: an end's level, then the base, released and set up again; the settings
// keep their values.
template <typename L>
void zor_resetRemoteConnection(RemoteConnectionLevel& p_base, L& p_level) {
  p_base.m_stop.exchange(0);
  // This level first (its release joins nothing more), then the base level.
  p_level.release_This();
  p_level.init_This();
  p_base.release_This();
  p_base.init_This();
}

// What one end does on its own with the messages read on a running connection: a main-channel
// action, a client ownership message, and the main, input and clipboard messages (p_stream 1, 4
// and 5), which each end routes its own way.
template <typename C>
struct RemoteEndHooks {
  void (C::*m_mainChannelAction)(IRemoteMessage* p_message);
  void (C::*m_clientOwnership)(IRemoteMessage* p_message);
  void (C::*m_ownStream)(uint32_t p_stream, IRemoteMessage* p_message, DataMessage* p_dataMessage);
};

// What both ends do with a message read on a running connection: a passthrough connection hands
// it to its passthrough event; otherwise a response reaches its request, a main-channel action or
// a client ownership message goes to its end's handler, audio, display and file messages to their
// channels, and main, input and clipboard messages to the end's own routing.
template <typename C, typename L>
void zor_routeRemoteMessage(C& p_connection, L& p_level, const RemoteEndHooks<C>& p_hooks, IRemoteMessage* p_message,
                            DataMessage* p_dataMessage) {
  RemoteConnectionLevel& base = p_connection.getConnectionLevel();
  base.assertOnReceiveThread();
  if (base.m_passthrough) {
    if (p_level.m_eventPassthroughMessage != nullptr) {
      p_level.m_eventPassthroughMessage(&p_connection, p_message, p_dataMessage->getPayload(),
                                        p_dataMessage->getPayloadSize());
    }
    return;
  }
  base.dispatchResponse(&p_connection, p_message);
  if (p_message->findClassGUID(ZOR_MAIN_CHANNEL_ACTION_CONTROL_REMOTE_MESSAGE_CLASS_GUID)) {
    (p_connection.*p_hooks.m_mainChannelAction)(p_message);
    return;
  }
  if (p_message->findClassGUID(ZOR_CLIENT_OWNERSHIP_CONTROL_REMOTE_MESSAGE_CLASS_GUID)) {
    (p_connection.*p_hooks.m_clientOwnership)(p_message);
    return;
  }
  uint32_t stream = 0;
  if (!zor_findRemoteMessageStream(p_message, stream)) {
    return;
  }
  switch (stream) {
    case 1:
    case 4:
    case 5:
      (p_connection.*p_hooks.m_ownStream)(stream, p_message, p_dataMessage);
      return;
    case 2:
      zor_handleRemoteChannelMessage(p_level.m_audioChannel, p_message, p_dataMessage);
      return;
    case 3:
      zor_handleRemoteChannelMessage(p_level.m_displayChannel, p_message, p_dataMessage);
      return;
    case 6:
      zor_handleRemoteChannelMessage(p_level.m_fileChannel, p_message, p_dataMessage);
      return;
    default:
      // The other control messages belong to the handshake.
      return;
  }
}

// The receive loop of both ends, on the receive thread once the handshake is over: reads the
// peer's messages (p_peer names it in the log lines) until the stop or a failed read, routes each
// and releases it. A read that failed asks for the stop when p_stopOnFailure.
template <typename C, typename L>
void zor_receiveRemoteMessages(C& p_connection, L& p_level, const RemoteEndHooks<C>& p_hooks, const char* p_peer,
                               bool_t p_stopOnFailure) {
  RemoteConnectionLevel& base = p_connection.getConnectionLevel();
  while (!base.isStopping()) {
    DataMessage* dataMessage = nullptr;
    bool_t failed = FALSE;
    IRemoteMessage* message = base.readMessage(dataMessage, p_peer, failed);
    if (message == nullptr) {
      if (failed && p_stopOnFailure) {
        base.requestStop();
      }
      return;
    }
    zor_routeRemoteMessage(p_connection, p_level, p_hooks, message, dataMessage);
    zor_releaseReceivedRemoteMessage(message, dataMessage);
  }
}

// A message queued for the connection thread, with references of its own to the connection and
// the message and a copy of the payload; the stream is chosen, and a request numbered, when the
// record is made.
class SendRemoteMessageAsyncData : public AsyncData {
 public:
  SendRemoteMessageAsyncData(IRemoteConnection* p_connection, RemoteConnectionLevel* p_level, uint32_t p_stream,
                             IRemoteMessage* p_message, const Array<unsigned char>* p_payload);
  ~SendRemoteMessageAsyncData() override;
  SendRemoteMessageAsyncData(const SendRemoteMessageAsyncData&) = delete;
  SendRemoteMessageAsyncData& operator=(const SendRemoteMessageAsyncData&) = delete;

  // The task that sends the record on the connection thread.
  static void send(AsyncData* p_data, TaskQueue* p_queue);

  IRemoteConnection* m_connection;
  RemoteConnectionLevel* m_level;
  uint32_t m_stream;
  IRemoteMessage* m_message;
  bool_t m_hasPayload;
  Array<unsigned char> m_payload;
};

// Numbers p_message, finds its stream and queues it on p_connection's thread: TRUE when queued.
// p_send, when set, replaces the record's own send task (an end that acts on the outcome).
bool_t zor_queueRemoteMessage(IRemoteConnection* p_connection, RemoteConnectionLevel& p_level,
                              IRemoteMessage* p_message, const Array<unsigned char>* p_payload,
                              RemoteConnectionTask_FUNC p_send = nullptr);

}  // namespace zor
