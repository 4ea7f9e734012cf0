#include "zor_remote/connections/remote_connection.h"

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/os/time.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_core/transport/data_message.h"
#include "zor_common/zor_threading/mutex_guard.h"
#include "zor_remote/messages/remote_message_classes.h"
#include "zor_remote/threads/remote_thread_joiner.h"

namespace zor {

const char* const ZOR_REMOTE_PROTOCOL_GREETING = "0ff1ac7f-cc44-4df1-b847-503a24e12245";

namespace {

struct FamilyStream {
  const GUID_t* m_base;
  const GUID_t* m_request;
  const GUID_t* m_response;
  uint32_t m_stream;
};

// In the order of the families: the first match decides.
const FamilyStream FAMILY_STREAMS[] = {
    {&ZOR_CONTROL_REMOTE_MESSAGE_CLASS_GUID, &ZOR_CONTROL_REQUEST_REMOTE_MESSAGE_CLASS_GUID,
     &ZOR_CONTROL_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, 0},
    {&ZOR_MAIN_REMOTE_MESSAGE_CLASS_GUID, &ZOR_MAIN_REQUEST_REMOTE_MESSAGE_CLASS_GUID,
     &ZOR_MAIN_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, 1},
    {&ZOR_AUDIO_REMOTE_MESSAGE_CLASS_GUID, &ZOR_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID,
     &ZOR_AUDIO_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, 2},
    {&ZOR_DISPLAY_REMOTE_MESSAGE_CLASS_GUID, &ZOR_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID,
     &ZOR_DISPLAY_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, 3},
    {&ZOR_INPUT_REMOTE_MESSAGE_CLASS_GUID, &ZOR_INPUT_REQUEST_REMOTE_MESSAGE_CLASS_GUID,
     &ZOR_INPUT_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, 4},
    {&ZOR_CLIPBOARD_REMOTE_MESSAGE_CLASS_GUID, &ZOR_CLIPBOARD_REQUEST_REMOTE_MESSAGE_CLASS_GUID,
     &ZOR_CLIPBOARD_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, 5},
    {&ZOR_FILE_REMOTE_MESSAGE_CLASS_GUID, &ZOR_FILE_REQUEST_REMOTE_MESSAGE_CLASS_GUID,
     &ZOR_FILE_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, 6},
};

// Between two empty polls of a transport that does not block.
constexpr unsigned int EMPTY_POLL_SLEEP_MICROSECONDS = 1000;

}  // namespace

bool_t zor_findRemoteMessageStream(const IRemoteMessage* p_message, uint32_t& p_stream) {
  for (const FamilyStream& family : FAMILY_STREAMS) {
    if (p_message->findClassGUID(*family.m_base) || p_message->findClassGUID(*family.m_request) ||
        p_message->findClassGUID(*family.m_response)) {
      p_stream = family.m_stream;
      return TRUE;
    }
  }
  return FALSE;
}

void zor_releaseReceivedRemoteMessage(IRemoteMessage*& p_message, DataMessage*& p_dataMessage) {
  if (p_message != nullptr) {
    p_message->release();
    p_message = nullptr;
  }
  if (p_dataMessage != nullptr) {
    p_dataMessage->release();
    p_dataMessage = nullptr;
  }
}

void RemoteHandshakeWatchdog::start(ITransport* p_transport, uint32_t p_milliseconds) {
  end();
  m_fired.exchange(0);
  m_transport = p_transport;
  m_milliseconds = p_milliseconds;
  // Without a thread the wait is not bounded, as it would not be without a watchdog.
  (void)m_thread.start(&RemoteHandshakeWatchdog::threadFunction, this, &RemoteHandshakeWatchdog::wake);
}

void RemoteHandshakeWatchdog::end() {
  if (!m_thread.isStarted()) {
    return;
  }
  m_thread.stop();
  // A signal the watchdog did not take (it had fired) is not left for the next watch.
  m_ended.tryTake(1);
  m_transport = nullptr;
}

void RemoteHandshakeWatchdog::wake(void* p_watchdog) {
  static_cast<RemoteHandshakeWatchdog*>(p_watchdog)->m_ended.signal();
}

uint32_t RemoteHandshakeWatchdog::threadFunction(void* p_watchdog) {
  RemoteHandshakeWatchdog* watchdog = static_cast<RemoteHandshakeWatchdog*>(p_watchdog);
  if (!watchdog->m_ended.tryWait(watchdog->m_milliseconds)) {
    watchdog->m_fired.exchange(1);
    watchdog->m_transport->shutdownConnection();
  }
  return 0;
}

IMainChannelActionControlRemoteMessage* zor_findMainChannelAction(IRemoteMessage* p_message, bool_t p_hasMainChannel) {
  IMainChannelActionControlRemoteMessage* action = dynamic_cast<IMainChannelActionControlRemoteMessage*>(p_message);
  if (action == nullptr) {
    return nullptr;
  }
  ZOR_LOG_INFO("Received main channel action:%d", static_cast<int>(action->getAction()));
  return p_hasMainChannel ? action : nullptr;
}

void RemoteConnectionLevel::init_This() {
  m_transport = nullptr;
  m_stop.exchange(0);
  m_passthrough = FALSE;
  m_userData = nullptr;
  m_lastError = String();
  const MutexGuard guard(m_sendQueueMutex);
  m_sendQueueOpen = FALSE;
}

void RemoteConnectionLevel::release_This() {
  stopThread();
  // Released on the connection thread, the connection has no message task left (each holds it),
  // and the queue may be the one being flushed.
  closeSendQueue(isConnectionThread() ? FALSE : TRUE);
  if (m_transport != nullptr) {
    m_transport->release();
    m_transport = nullptr;
  }
  releasePendingRequests();
  m_lastError = String();
}

bool_t RemoteConnectionLevel::startThread(uint32_t (*p_function)(void*), void* p_argument) {
  return m_thread.start(zor_getRemoteThreadJoiner(), p_function, p_argument);
}

bool_t RemoteConnectionLevel::isConnectionThread() const { return m_thread.isCurrentThread(); }

void RemoteConnectionLevel::assertOnReceiveThread() const {
  if (m_thread.isStarted()) {
    ZOR_ASSERT_SEQUENCE(m_thread.getSequenceChecker());
  }
}

void RemoteConnectionLevel::requestStop() {
  m_stop.exchange(1);
  // An empty task ends the wait of a connection thread that drains its queue.
  m_taskQueue.pushBackNewTask(nullptr, nullptr, FALSE, 0);
}

void RemoteConnectionLevel::stopThread() {
  requestStop();
  if (m_transport != nullptr) {
    m_transport->shutdownConnection();
  }
  m_thread.stop();
}

bool_t RemoteConnectionLevel::prepareSend(IRemoteMessage* p_message, uint32_t& p_stream) {
  IRequestRemoteMessage* request = nullptr;
  uint32_t requestID = 0;
  if (!m_passthrough && p_message->findClassGUID(ZOR_REQUEST_REMOTE_MESSAGE_CLASS_GUID)) {
    request = dynamic_cast<IRequestRemoteMessage*>(p_message);
  }
  // A request that leaves the pending requests is released after the mutex: its last release may
  // run its handler data's clean-up.
  IRequestRemoteMessage* displaced = nullptr;
  if (request != nullptr) {
    const MutexGuard guard(m_mutex);
    requestID = m_requestCounter.stamp(request);
    IRequestRemoteMessage** existing = nullptr;
    request->addRef();
    if (!m_pendingRequests.pushBack(requestID, request, &existing) && existing != nullptr) {
      // The identifiers wrapped onto a request still waiting: the newer one takes its place.
      displaced = *existing;
      *existing = request;
    }
  }
  if (displaced != nullptr) {
    displaced->release();
  }
  if (!zor_findRemoteMessageStream(p_message, p_stream)) {
    ZOR_LOG_WARN("Unrecognized message type");
    if (request != nullptr) {
      // The identifier stays used, but nothing will answer a request that never left.
      IRequestRemoteMessage* unsent = nullptr;
      {
        const MutexGuard guard(m_mutex);
        HashMap<uint32_t, IRequestRemoteMessage*>::iterator pending = m_pendingRequests.find(requestID);
        if (pending != m_pendingRequests.end()) {
          unsent = pending->m_second;
          m_pendingRequests.removeByPosition(pending);
        }
      }
      if (unsent != nullptr) {
        unsent->release();
      }
    }
    return FALSE;
  }
  return TRUE;
}

bool_t RemoteConnectionLevel::sendOnStream(uint32_t p_stream, IRemoteMessage* p_message,
                                           const Array<unsigned char>* p_payload) {
  if (m_transport == nullptr) {
    ZOR_LOG_WARN("Cannot send message with NULL message transport");
    return FALSE;
  }
  const uint64_t payloadSize = p_payload != nullptr ? p_payload->getSize() : 0;
  const void* payload = p_payload != nullptr && payloadSize != 0 ? p_payload->getData() : nullptr;
  if (!m_transport->sendMessageObject(p_stream, p_message, payloadSize, payload, TRUE)) {
    ZOR_LOG_INFO("Unable to send message");
    return FALSE;
  }
  return TRUE;
}

bool_t RemoteConnectionLevel::sendMessage(IRemoteMessage* p_message, Array<unsigned char>* p_payload) {
  if (m_transport == nullptr) {
    ZOR_LOG_WARN("Cannot send message with NULL message transport");
    return FALSE;
  }
  if (p_message == nullptr) {
    ZOR_LOG_WARN("Cannot send NULL message");
    return FALSE;
  }
  uint32_t stream = 0;
  if (!prepareSend(p_message, stream)) {
    return FALSE;
  }
  return sendOnStream(stream, p_message, p_payload);
}

IRemoteMessage* RemoteConnectionLevel::receiveMessage(DataMessage*& p_dataMessage, int64_t p_deadline) {
  assertOnReceiveThread();
  p_dataMessage = nullptr;
  if (m_transport == nullptr) {
    ZOR_LOG_WARN("Cannot receive message with NULL message transport");
    return nullptr;
  }
  while (!isStopping()) {
    bool_t failed = FALSE;
    DataMessage* received = nullptr;
    RefPtr<IObject> rtnObject =
        RefPtr<IObject>::adopt(m_transport->receiveMessageObject(received, failed, getRemoteMessageClasses()));
    RefPtr<DataMessage> dataMessage = RefPtr<DataMessage>::adopt(received);
    if (failed) {
      ZOR_LOG_INFO("Unable to receive message from server. Connection dropped");
      return nullptr;
    }
    if (dataMessage == nullptr) {
      // Nothing complete has arrived: an empty poll is no event, so it is not logged.
      ZOR_ASSERT(rtnObject == NULL);
      if (p_deadline != 0 && zor_getCurrentTime() >= p_deadline) {
        return nullptr;
      }
      zor_sleep(EMPTY_POLL_SLEEP_MICROSECONDS);
      continue;
    }
    if (rtnObject == nullptr) {
      ZOR_LOG_WARN("Unknown message object. Connection dropped");
      return nullptr;
    }
    IRemoteMessage* message = rtnObject->findClassGUID(ZOR_REMOTE_MESSAGE_CLASS_GUID)
                                  ? dynamic_cast<IRemoteMessage*>(rtnObject.get())
                                  : nullptr;
    if (message == nullptr) {
      ZOR_LOG_WARN("Message object doesn't belong to remote protocol. Connection dropped");
      return nullptr;
    }
    // Both references go to the caller.
    p_dataMessage = dataMessage.detach();
    (void)rtnObject.detach();
    return message;
  }
  return nullptr;
}

IRemoteMessage* RemoteConnectionLevel::readMessage(DataMessage*& p_dataMessage, const char* p_peer, bool_t& p_failed) {
  assertOnReceiveThread();
  p_failed = FALSE;
  while (!isStopping()) {
    p_dataMessage = nullptr;
    bool_t failed = FALSE;
    DataMessage* received = nullptr;
    RefPtr<IObject> rtnObject =
        RefPtr<IObject>::adopt(m_transport->receiveMessageObject(received, failed, getRemoteMessageClasses()));
    RefPtr<DataMessage> dataMessage = RefPtr<DataMessage>::adopt(received);
    if (failed) {
      if (!isStopping()) {
        ZOR_LOG_INFO("Unable to receive message from %s. Connection dropped", p_peer);
      }
      p_failed = TRUE;
      return nullptr;
    }
    if (dataMessage == nullptr) {
      ZOR_ASSERT(rtnObject == NULL);
      zor_sleep(EMPTY_POLL_SLEEP_MICROSECONDS);
      continue;
    }
    IRemoteMessage* message = nullptr;
    if (rtnObject == nullptr) {
      ZOR_LOG_DEBUG("Uknown message object from %s. Skip", p_peer);
    } else if (!rtnObject->findClassGUID(ZOR_REMOTE_MESSAGE_CLASS_GUID) ||
               (message = dynamic_cast<IRemoteMessage*>(rtnObject.get())) == nullptr) {
      ZOR_LOG_WARN("Message object doesn't belong to remote protocol. Skip");
    }
    if (message != nullptr) {
      // Both references go to the caller.
      p_dataMessage = dataMessage.detach();
      (void)rtnObject.detach();
      return message;
    }
  }
  p_dataMessage = nullptr;
  return nullptr;
}

bool_t RemoteConnectionLevel::checkStart(const ITransport* p_transport) const {
  if (m_thread.isStarted()) {
    ZOR_LOG_WARN("Connection has been already started before");
    return FALSE;
  }
  if (p_transport == nullptr) {
    ZOR_LOG_WARN("Cannot start connection with NULL transport");
    return FALSE;
  }
  return TRUE;
}

void RemoteConnectionLevel::attach(ITransport* p_transport, bool_t p_passthrough, void* p_userData) {
  p_transport->addRef();
  m_transport = p_transport;
  m_passthrough = p_passthrough;
  m_userData = p_userData;
  const MutexGuard guard(m_sendQueueMutex);
  m_sendQueueOpen = TRUE;
}

bool_t RemoteConnectionLevel::isSendQueueOpen() {
  const MutexGuard guard(m_sendQueueMutex);
  return m_sendQueueOpen;
}

void RemoteConnectionLevel::closeSendQueue(bool_t p_dropQueued) {
  {
    const MutexGuard guard(m_sendQueueMutex);
    m_sendQueueOpen = FALSE;
  }
  // The tasks still queued hold references to the connection and to messages; nothing runs them
  // once the thread is gone.
  if (p_dropQueued) {
    m_taskQueue.clear();
  }
}

bool_t RemoteConnectionLevel::queueSend(RemoteConnectionTask_FUNC p_send, AsyncData* p_data) {
  const MutexGuard guard(m_sendQueueMutex);
  if (!m_sendQueueOpen) {
    ZOR_LOG_WARN("Cannot send message on a connection that is not running");
    return FALSE;
  }
  m_taskQueue.pushBackNewTask(p_send, p_data, FALSE, 0);
  return TRUE;
}

void RemoteConnectionLevel::detach() {
  closeSendQueue(TRUE);
  if (m_transport != nullptr) {
    m_transport->release();
    m_transport = nullptr;
  }
  m_passthrough = FALSE;
  m_userData = nullptr;
}

bool_t RemoteConnectionLevel::checkStarted() const {
  if (!m_thread.isStarted()) {
    ZOR_LOG_WARN("Connection has not been started before");
    return FALSE;
  }
  return TRUE;
}

void RemoteConnectionLevel::storeStreamingSettings(const StreamingRemoteSettings& p_settings) {
  const MutexGuard guard(m_streamingSettingsMutex);
  m_streamingSettings = p_settings;
}

StreamingRemoteSettings RemoteConnectionLevel::copyStreamingSettings() const {
  const MutexGuard guard(m_streamingSettingsMutex);
  return m_streamingSettings;
}

bool_t RemoteConnectionLevel::dispatchResponse(IRemoteConnection* p_connection, IRemoteMessage* p_message) {
  if (m_passthrough || !p_message->findClassGUID(ZOR_RESPONSE_REMOTE_MESSAGE_CLASS_GUID)) {
    return FALSE;
  }
  IResponseRemoteMessage* response = dynamic_cast<IResponseRemoteMessage*>(p_message);
  if (response == nullptr) {
    return FALSE;
  }
  const uint32_t requestID = response->getRequestID();
  IRequestRemoteMessage* request = nullptr;
  {
    const MutexGuard guard(m_mutex);
    HashMap<uint32_t, IRequestRemoteMessage*>::iterator pending = m_pendingRequests.find(requestID);
    if (pending == m_pendingRequests.end()) {
      return FALSE;
    }
    // The entry leaves now, so a second response with the same identifier finds nothing; the
    // map's reference is the one released after the callback.
    request = pending->m_second;
    m_pendingRequests.removeByPosition(pending);
  }
  RemoteResponseCallback_FUNC callback = request->getRequestRemoteMessageReserved()->getResponseCallback();
  if (callback != nullptr) {
    callback(p_connection, request, response);
  }
  request->release();
  return TRUE;
}

void RemoteConnectionLevel::releasePendingRequests() {
  HashMap<uint32_t, IRequestRemoteMessage*> pending;
  {
    const MutexGuard guard(m_mutex);
    pending.swap(m_pendingRequests);
  }
  for (HashMap<uint32_t, IRequestRemoteMessage*>::iterator it = pending.begin(); it != pending.end(); ++it) {
    it->m_second->release();
  }
}

uint64_t RemoteConnectionLevel::getPendingRequestCount() {
  const MutexGuard guard(m_mutex);
  return m_pendingRequests.getSize();
}

SendRemoteMessageAsyncData::SendRemoteMessageAsyncData(IRemoteConnection* p_connection, RemoteConnectionLevel* p_level,
                                                       uint32_t p_stream, IRemoteMessage* p_message,
                                                       const Array<unsigned char>* p_payload)
    : m_connection(p_connection),
      m_level(p_level),
      m_stream(p_stream),
      m_message(p_message),
      m_hasPayload(p_payload != nullptr ? TRUE : FALSE) {
  ZOR_ASSERT(m_connection != NULL);
  ZOR_ASSERT(m_message != NULL);
  m_connection->addRef();
  m_message->addRef();
  if (p_payload != nullptr) {
    m_payload.pushBackRange(p_payload->getData(), p_payload->getSize());
  }
}

SendRemoteMessageAsyncData::~SendRemoteMessageAsyncData() {
  m_message->release();
  m_connection->release();
}

void SendRemoteMessageAsyncData::send(AsyncData* p_data, TaskQueue*) {
  SendRemoteMessageAsyncData* data = static_cast<SendRemoteMessageAsyncData*>(p_data);
  data->m_level->sendOnStream(data->m_stream, data->m_message, data->m_hasPayload ? &data->m_payload : nullptr);
}

bool_t zor_queueRemoteMessage(IRemoteConnection* p_connection, RemoteConnectionLevel& p_level,
                              IRemoteMessage* p_message, const Array<unsigned char>* p_payload,
                              RemoteConnectionTask_FUNC p_send) {
  if (p_message == nullptr) {
    ZOR_LOG_WARN("Cannot send NULL message");
    return FALSE;
  }
  if (!p_level.isSendQueueOpen()) {
    ZOR_LOG_WARN("Cannot send message on a connection that is not running");
    return FALSE;
  }
  uint32_t stream = 0;
  if (!p_level.prepareSend(p_message, stream)) {
    return FALSE;
  }
  SendRemoteMessageAsyncData* data =
      new SendRemoteMessageAsyncData(p_connection, &p_level, stream, p_message, p_payload);
  const bool_t queued =
      p_level.queueSend(p_send != nullptr ? p_send : &SendRemoteMessageAsyncData::send, data);
  // Refused, the record goes here with its references; a request it numbered stays pending until
  // the connection releases them.
  data->release();
  return queued;
}

}  // namespace zor
