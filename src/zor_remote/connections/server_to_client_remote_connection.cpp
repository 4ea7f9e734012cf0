#include "zor_remote/connections/server_to_client_remote_connection.h"

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/os/time.h"
#include "zor_common/os/user_authentication.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_control_remote_messages.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_common/zor_threading/mutex_guard.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/transport.h"
#include "zor_remote/messages/remote_message_classes.h"
#include "zor_remote/threads/remote_thread_joiner.h"

namespace zor {

const char* const ZOR_REMOTE_AGENT_USERNAME = "pelworth";

namespace {

// The longest the task thread waits for a task before it looks at the flags again.
constexpr uint32_t TASK_SLICE_MILLISECONDS = 1000;
// The longest the reader waits for an authentication answer before it looks at the stop flag.
constexpr uint32_t ANSWER_SLICE_MILLISECONDS = 20;

constexpr uint32_t AUTHENTICATION_REFUSED = 0;
constexpr uint32_t AUTHENTICATION_ADMITTED = 1;
constexpr uint32_t AUTHENTICATION_STOPPED = 2;

void wipeString(String& p_text) {
  if (p_text.getLength() != 0) {
    explicit_bzero(p_text.getMutableData(), p_text.getLength());
  }
  p_text.clear();
}

// Compares every byte of p_expected whatever p_given holds, so the time taken tells nothing of
// how much of a guess was right.
bool_t equalsInConstantTime(const String& p_given, const String& p_expected) {
  const size_t expectedLength = p_expected.getLength();
  const size_t givenLength = p_given.getLength();
  const unsigned char* expected = reinterpret_cast<const unsigned char*>(p_expected.getData());
  const unsigned char* given = reinterpret_cast<const unsigned char*>(p_given.getData());
  volatile unsigned char difference = givenLength == expectedLength ? 0 : 1;
  for (size_t i = 0; i < expectedLength; ++i) {
    const unsigned char byte = i < givenLength ? given[i] : 0;
    difference = static_cast<unsigned char>(difference | (byte ^ expected[i]));
  }
  return difference == 0 ? TRUE : FALSE;
}

// The password of a request that was read, in the request (unless checked, which wiped it) and in
// the bytes it came in.
void wipeAuthenticationRequest(IAuthenticationControlRequestRemoteMessage* p_request, DataMessage* p_dataMessage) {
  if (p_request != nullptr) {
    wipeString(const_cast<String&>(p_request->getPassword()));
  }
  if (p_dataMessage != nullptr && p_dataMessage->getBodySize() != 0) {
    explicit_bzero(p_dataMessage->getBody(), p_dataMessage->getBodySize());
  }
}

// Widens the wait of a transport's socket for one wait of the connection thread that may last
// longer than the socket's own bound for a byte, and puts it back after. Without a core transport
// level or a socket, nothing.
class SocketWaitWidening {
 public:
  SocketWaitWidening(ITransport* p_transport, uint32_t p_milliseconds) {
    TransportLevel* level = zor_findTransportLevel(p_transport);
    Socket* socket = level != nullptr ? level->m_socket : nullptr;
    if (socket != nullptr && socket->getWaitTimeout() < p_milliseconds) {
      m_previous = socket->getWaitTimeout();
      if (socket->setWaitTimeout(p_milliseconds)) {
        m_socket = socket;
      }
    }
  }
  ~SocketWaitWidening() { restore(); }
  SocketWaitWidening(const SocketWaitWidening&) = delete;
  SocketWaitWidening& operator=(const SocketWaitWidening&) = delete;

  void restore() {
    if (m_socket != nullptr) {
      (void)m_socket->setWaitTimeout(m_previous);
      m_socket = nullptr;
    }
  }

 private:
  Socket* m_socket = nullptr;
  uint32_t m_previous = 0;
};

ServerToClientRemoteConnection* serverConnectionOf(IRemoteConnection* p_connection) {
  ServerToClientRemoteConnection* connection = dynamic_cast<ServerToClientRemoteConnection*>(p_connection);
  ZOR_ASSERT(connection != NULL);
  return connection;
}

IServerDisplayRemoteChannel* acquireDisplayChannelOf(IServerToClientRemoteConnection* p_connection) {
  return serverConnectionOf(p_connection)->acquireDisplayChannel();
}

IServerAudioRemoteChannel* acquireAudioChannelOf(IServerToClientRemoteConnection* p_connection) {
  return serverConnectionOf(p_connection)->acquireAudioChannel();
}

const EncodeChannelSource LOCKED_CHANNEL_SOURCE{&acquireDisplayChannelOf, &acquireAudioChannelOf};

// The channel swapped in under p_mutex; the one it replaces is released after the lock, since its
// release may end it.
template <typename C>
void replaceLockedChannel(Mutex& p_mutex, C*& p_member, C* p_channel) {
  if (p_channel != nullptr) {
    p_channel->addRef();
  }
  C* old = nullptr;
  {
    const MutexGuard guard(p_mutex);
    old = __atomic_exchange_n(&p_member, p_channel, __ATOMIC_ACQ_REL);
  }
  if (old != nullptr) {
    old->release();
  }
}

template <typename C>
C* acquireLockedChannel(Mutex& p_mutex, C* const& p_member) {
  const MutexGuard guard(p_mutex);
  if (p_member != nullptr) {
    p_member->addRef();
  }
  return p_member;
}


}  // namespace

void ServerToClientRemoteConnectionLevel::init_This() {
  m_credentialsValid.exchange(0);
  m_admitted.exchange(0);
  m_refusedAuthentications = 0;
  m_username = String();
  m_mainChannel = nullptr;
  m_audioChannel = nullptr;
  m_displayChannel = nullptr;
  m_inputChannel = nullptr;
  m_clipboardChannel = nullptr;
  m_fileChannel = nullptr;
  m_systemDisplay = nullptr;
  m_audioGrabber = nullptr;
  m_displayHandler = nullptr;
  m_clipboardManager = nullptr;
  m_clipboardCapture.reset();
  m_clipboardFetch.reopen();
  m_agent = FALSE;
  memset(&m_agentGUID, 0, sizeof(m_agentGUID));
  m_clientMachineUserID = String();
  {
    const MutexGuard guard(m_ownershipMutex);
    m_clientOwnership = 0;
  }
  m_lastPingTime.exchange(zor_getCurrentTime());
  m_eventPassthroughMessage = nullptr;
  m_eventPing = nullptr;
  m_eventStatus = nullptr;
  m_eventSelectSession = nullptr;
  m_sessionID = String();
  m_authenticationAnswered.tryTake(UINT32_MAX);
}

void ServerToClientRemoteConnectionLevel::assertOnTaskThread() const {
  if (m_taskThread.isStarted()) {
    ZOR_ASSERT_SEQUENCE(m_taskThread.getSequenceChecker());
  }
}

void ServerToClientRemoteConnectionLevel::release_This() {
  if (m_base != nullptr) {
    m_base->m_stop.exchange(1);
    m_authenticationQueue.pushBackNewTask(nullptr, nullptr, FALSE, 0);
    m_base->stopThread();
  }
  // A connection thread that ended by itself joined its task thread; one stopped here did too.
  m_taskThread.stop();
  m_authenticationQueue.clear();
  // What is in flight is sent or dropped while the channels are still there, and the next
  // connection numbers from 1 again.
  zor_stopRemotePipelines(m_audioPipeline, m_framePipeline, m_cursorPipeline);
  m_clipboardFetch.close();
  if (m_mainChannel != nullptr) {
    m_mainChannel->release();
    m_mainChannel = nullptr;
  }
  replaceLockedChannel<IServerAudioRemoteChannel>(m_channelMutex, m_audioChannel, nullptr);
  replaceLockedChannel<IServerDisplayRemoteChannel>(m_channelMutex, m_displayChannel, nullptr);
  zor_replaceRemoteChannel<IServerInputRemoteChannel>(m_inputChannel, nullptr);
  zor_replaceRemoteChannel<IServerClipboardRemoteChannel>(m_clipboardChannel, nullptr);
  zor_replaceRemoteChannel<IServerFileRemoteChannel>(m_fileChannel, nullptr);
  zor_replaceRemoteChannel<IAudioGrabber>(m_audioGrabber, nullptr);
  zor_replaceRemoteChannel<IDisplayHandler>(m_displayHandler, nullptr);
  zor_replaceRemoteChannel<IClipboardManager>(m_clipboardManager, nullptr);
  zor_replaceRemoteChannel<ISystemDisplay>(m_systemDisplay, nullptr);
  m_username = String();
  memset(&m_agentGUID, 0, sizeof(m_agentGUID));
  m_clientMachineUserID = String();
}

ServerToClientRemoteConnection::ServerToClientRemoteConnection() {
  getLevel().m_base = &getConnectionLevel();
  getLevel().m_audioPipeline = new AudioEncodePipeline(&LOCKED_CHANNEL_SOURCE);
  getLevel().m_cursorPipeline = new CursorFrameEncodePipeline(&LOCKED_CHANNEL_SOURCE);
  getLevel().m_framePipeline = new FrameEncodePipeline(&LOCKED_CHANNEL_SOURCE);
}

ServerToClientRemoteConnection::~ServerToClientRemoteConnection() {
  requestStop();
  getConnectionLevel().stopThread();
  zor_stopRemotePipelines(getLevel().m_audioPipeline, getLevel().m_framePipeline, getLevel().m_cursorPipeline);
}

void ServerToClientRemoteConnection::setAudioChannel(IServerAudioRemoteChannel* p_channel) {
  replaceLockedChannel(getLevel().m_channelMutex, getLevel().m_audioChannel, p_channel);
}

void ServerToClientRemoteConnection::setDisplayChannel(IServerDisplayRemoteChannel* p_channel) {
  replaceLockedChannel(getLevel().m_channelMutex, getLevel().m_displayChannel, p_channel);
}

IServerDisplayRemoteChannel* ServerToClientRemoteConnection::acquireDisplayChannel() const {
  return acquireLockedChannel(getLevel().m_channelMutex, getLevel().m_displayChannel);
}

IServerAudioRemoteChannel* ServerToClientRemoteConnection::acquireAudioChannel() const {
  return acquireLockedChannel(getLevel().m_channelMutex, getLevel().m_audioChannel);
}

bool_t ServerToClientRemoteConnection::sendMessageAsync(IRemoteMessage* p_message, Array<unsigned char>* p_payload) {
  return zor_queueRemoteMessage(this, getConnectionLevel(), p_message, p_payload,
                                &ServerToClientRemoteConnection::asyncTaskSendMessage);
}

bool_t ServerToClientRemoteConnection::audioEncodeRequest(uint32_t p_sourceIndex, AudioQualityTypeEnum p_quality,
                                                          uint32_t p_audioStreamID, uint64_t p_audioTrackID,
                                                          uint8_t p_channel, bool_t p_ackRequested,
                                                          IAudioEncoderContext* p_encoderContext, ThreadPool* p_pool,
                                                          IAudioTrack* p_track) {
  return zor_requestAudioEncode(*getLevel().m_audioPipeline, this, p_sourceIndex, p_quality, p_audioStreamID,
                                p_audioTrackID, p_channel, p_ackRequested, p_encoderContext, p_pool, p_track);
}

bool_t ServerToClientRemoteConnection::frameEncodeRequest(uint32_t p_screenIndex, FrameLayerTypeEnum p_layer,
                                                          uint32_t p_frameStreamID, uint64_t p_frameID,
                                                          uint8_t p_slice, bool_t p_lastSlice,
                                                          IFrameEncoderContext* p_encoderContext, ThreadPool* p_pool,
                                                          IUnpackedFrameData* p_frame) {
  return zor_requestFrameEncode(*getLevel().m_framePipeline, this, p_screenIndex, p_layer, p_frameStreamID, p_frameID,
                                p_slice, p_lastSlice, p_encoderContext, p_pool, p_frame);
}

bool_t ServerToClientRemoteConnection::cursorFrameEncodeRequest(uint32_t p_screenIndex, uint64_t p_cursorFrameID,
                                                                ThreadPool* p_pool, IPointerCursorData* p_cursor) {
  return zor_requestCursorFrameEncode(*getLevel().m_cursorPipeline, this, p_screenIndex, p_cursorFrameID, p_pool,
                                      p_cursor);
}

bool_t ServerToClientRemoteConnection::sendFileAsync(const String& p_sourceFilePath, const String& p_directoryPath,
                                                     const String& p_fileName, ServerSendFileCallback_FUNC p_callback,
                                                     void* p_userData) {
  return zor_sendFileOnRemoteChannel(getLevel().m_fileChannel, p_sourceFilePath, p_directoryPath, p_fileName,
                                     p_callback, p_userData);
}

bool_t ServerToClientRemoteConnection::fetchClipboardFileAsync(const String& p_relativePath,
                                                               const String& p_directoryPath, const String& p_fileName,
                                                               ServerSendFileCallback_FUNC p_callback) {
  return zor_fetchClipboardFile(this, getLevel().m_clipboardFetch, getLevel().m_clipboardChannel != nullptr,
                                p_relativePath, p_directoryPath, p_fileName, p_callback, nullptr);
}

bool_t ServerToClientRemoteConnection::resolveClipboardFileSourcePath(const String& p_relativePath,
                                                                      String& p_sourcePath) const {
  return getLevel().m_clipboardCapture.resolveSource(p_relativePath, p_sourcePath);
}

bool_t ServerToClientRemoteConnection::isEchoedClipboardFileList(const List<ClipboardFileDescriptor>& p_files) {
  return getLevel().m_clipboardCapture.isEcho(p_files, static_cast<uint64_t>(zor_getCurrentTime()));
}

void ServerToClientRemoteConnection::eventClipboardUpdate(IClipboardManager* p_manager) {
  auto* connection = static_cast<ServerToClientRemoteConnection*>(p_manager->getUserData());
  ZOR_ASSERT(connection != NULL);
  zor_captureClipboardUpdate(connection, p_manager, connection->getLevel().m_clipboardCapture);
}

bool_t ServerToClientRemoteConnection::start(IServerTransport* p_transport, bool_t p_passthrough, void* p_userData,
                                             bool_t p_agent, ISystemDisplay* p_display, IAudioGrabber* p_audioGrabber,
                                             IDisplayHandler* p_displayHandler) {
  RemoteConnectionLevel& base = getConnectionLevel();
  ServerToClientRemoteConnectionLevel& level = getLevel();
  if (!base.checkStart(p_transport)) {
    return FALSE;
  }
  if (!p_passthrough && p_display == nullptr) {
    ZOR_LOG_WARN("Only connection with passthrough can have NULL system display");
    return FALSE;
  }
  base.attach(p_transport, p_passthrough, p_userData);
  level.m_agent = p_agent;
  zor_replaceRemoteChannel(level.m_systemDisplay, p_display);
  zor_replaceRemoteChannel(level.m_audioGrabber, p_audioGrabber);
  zor_replaceRemoteChannel(level.m_displayHandler, p_displayHandler);
  if (level.m_audioGrabber != nullptr) {
    level.m_audioGrabber->setAudioSettings(level.m_serverSettings.m_audio);
  }
  if (level.m_displayHandler != nullptr) {
    level.m_displayHandler->setDisplaySettings(level.m_serverSettings.m_display);
  }
  if (!p_agent && level.m_serverSettings.m_security.m_authenticationMethod ==
                      static_cast<uint32_t>(AuthenticationMethodEnum::NONE)) {
    ZOR_LOG_WARN("authentication disabled");
  }
  if (!base.startThread(&ServerToClientRemoteConnection::threadFunction, this)) {
    // Without its thread the connection would never answer: the caller drops the viewer instead.
    ZOR_LOG_WARN("Unable to start the connection thread. Connection refused");
    base.m_transport->shutdownConnection();
    base.detach();
    return FALSE;
  }
  return TRUE;
}

bool_t ServerToClientRemoteConnection::stop() {
  RemoteConnectionLevel& base = getConnectionLevel();
  if (!base.checkStarted()) {
    return FALSE;
  }
  requestStop();
  base.stopThread();
  zor_resetRemoteConnection(base, getLevel());
  return TRUE;
}

void ServerToClientRemoteConnection::setServerSettings(const ServerRemoteSettings& p_settings) {
  ServerToClientRemoteConnectionLevel& level = getLevel();
  level.m_serverSettings = p_settings;
  if (level.m_displayHandler != nullptr) {
    level.m_displayHandler->setDisplaySettings(level.m_serverSettings.m_display);
  }
}

bool_t ServerToClientRemoteConnection::hasClientOwnership() const {
  const MutexGuard guard(getLevel().m_ownershipMutex);
  return getLevel().m_clientOwnership != 0 ? TRUE : FALSE;
}

void ServerToClientRemoteConnection::switchDesktop() {
  if (!getConnectionLevel().m_thread.isStarted()) {
    return;
  }
  HandleConnectionAsyncData* data = new HandleConnectionAsyncData(this);
  getConnectionLevel().m_taskQueue.pushBackNewTask(&ServerToClientRemoteConnection::asyncTaskSwitchDesktop, data,
                                                   FALSE, 0);
  data->release();
}

void ServerToClientRemoteConnection::setClientOwnership(bool_t p_ownership, bool_t p_force) {
  ServerToClientRemoteConnectionLevel& level = getLevel();
  if (!getConnectionLevel().m_thread.isStarted()) {
    return;
  }
  const uint8_t state = p_ownership ? 1 : 0;
  bool_t changed = FALSE;
  {
    const MutexGuard guard(level.m_ownershipMutex);
    changed = level.m_clientOwnership != state ? TRUE : FALSE;
    level.m_clientOwnership = state;
  }
  if (!changed && !p_force) {
    return;
  }
  ClientOwnershipAsyncData* data = new ClientOwnershipAsyncData(this, state);
  getConnectionLevel().m_taskQueue.pushBackNewTask(&ServerToClientRemoteConnection::asyncTaskClientOwnership, data,
                                                   FALSE, 0);
  data->release();
}

void ServerToClientRemoteConnection::requestStop() {
  getConnectionLevel().requestStop();
  getLevel().m_authenticationQueue.pushBackNewTask(nullptr, nullptr, FALSE, 0);
}

void ServerToClientRemoteConnection::reportStatus(uint32_t p_status) {
  ServerEventStatus_FUNC callback = getLevel().m_eventStatus;
  if (callback != nullptr) {
    callback(this, p_status);
  }
}

uint32_t ServerToClientRemoteConnection::threadFunction(void* p_connection) {
  ServerToClientRemoteConnection* connection = static_cast<ServerToClientRemoteConnection*>(p_connection);
  connection->reportStatus(3);
  // The finish's status callback may release the connection: nothing of it is touched after.
  return connection->finish(connection->run());
}

uint32_t ServerToClientRemoteConnection::taskFunction(void* p_connection) {
  ServerToClientRemoteConnection* connection = static_cast<ServerToClientRemoteConnection*>(p_connection);
  RemoteConnectionLevel& base = connection->getConnectionLevel();
  ServerToClientRemoteConnectionLevel& level = connection->getLevel();
  while (!base.isStopping() && !level.m_taskThread.isStopRequested() && level.m_admitted.get() == 0) {
    level.m_authenticationQueue.flushAll(TASK_SLICE_MILLISECONDS);
  }
  // What the authentication left (a late answer of a stopped connection) is not sent any more.
  level.m_authenticationQueue.clear();
  while (!base.isStopping() && !level.m_taskThread.isStopRequested()) {
    base.m_taskQueue.flushAll(TASK_SLICE_MILLISECONDS);
  }
  return 0;
}

void ServerToClientRemoteConnection::wakeTaskThread(void* p_connection) {
  // An empty task ends the wait of either queue's flush.
  ServerToClientRemoteConnection* connection = static_cast<ServerToClientRemoteConnection*>(p_connection);
  connection->getLevel().m_authenticationQueue.pushBackNewTask(nullptr, nullptr, FALSE, 0);
  connection->getConnectionLevel().m_taskQueue.pushBackNewTask(nullptr, nullptr, FALSE, 0);
}

uint32_t ServerToClientRemoteConnection::finish(uint32_t p_result) {
  RemoteConnectionLevel& base = getConnectionLevel();
  ServerToClientRemoteConnectionLevel& level = getLevel();
  requestStop();
  if (base.m_transport != nullptr) {
    base.m_transport->shutdownConnection();
  }
  level.m_taskThread.stop();
  zor_replaceRemoteChannel<IClipboardManager>(level.m_clipboardManager, nullptr);
  base.closeSendQueue(TRUE);
  level.m_authenticationQueue.clear();
  stopMainChannel();
  reportStatus(0);
  return p_result;
}

uint32_t ServerToClientRemoteConnection::run() {
  RemoteConnectionLevel& base = getConnectionLevel();
  ServerToClientRemoteConnectionLevel& level = getLevel();

  if (!base.m_transport->sendMessage(0, ZOR_REMOTE_PROTOCOL_GREETING_LENGTH, ZOR_REMOTE_PROTOCOL_GREETING, 0, nullptr,
                                     TRUE)) {
    ZOR_LOG_INFO("Unable to send message to client. Connection dropped");
    return 0;
  }
  ZOR_LOG_INFO("Sent: %s", ZOR_REMOTE_PROTOCOL_GREETING);

  DataMessage* dataMessage = nullptr;
  level.m_watchdog.start(base.m_transport, level.m_connectionRequestTimeout);
  IRemoteMessage* message = base.receiveMessage(dataMessage);
  level.m_watchdog.end();
  if (message == nullptr) {
    ZOR_ASSERT(dataMessage == NULL);
  } else if (level.m_watchdog.hasFired()) {
    // A request that came as the bound passed finds the transport shut down already.
    zor_releaseReceivedRemoteMessage(message, dataMessage);
  }
  if (message == nullptr) {
    if (base.isStopping()) {
      return 1;
    }
    if (level.m_watchdog.hasFired()) {
      ZOR_LOG_WARN("The client sent no connection request within %u ms. Disconnect", level.m_connectionRequestTimeout);
    }
    return 0;
  }
  if (message->getClassGUID() != ZOR_CONNECTION_CONTROL_REQUEST_REMOTE_MESSAGE_CLASS_GUID) {
    ZOR_LOG_INFO("Received unexpected message from client. Connection dropped");
    zor_releaseReceivedRemoteMessage(message, dataMessage);
    return 0;
  }
  ZOR_LOG_INFO("Received valid connection request from client");
  IConnectionControlRequestRemoteMessage* request = dynamic_cast<IConnectionControlRequestRemoteMessage*>(message);
  ZOR_ASSERT(request != NULL);
  level.m_clientMachineUserID = request->getMachineUserID();
  level.m_sessionID = request->getSessionID();
  ZOR_LOG_INFO("Client machine user ID:%s", zor_escapeLogText(level.m_clientMachineUserID).getData());

  IConnectionControlResponseRemoteMessage* response = zor_createObjectAs<IConnectionControlResponseRemoteMessage>(
      ZOR_CONNECTION_CONTROL_RESPONSE_REMOTE_MESSAGE_CLASS_GUID);
  ZOR_ASSERT(response != NULL);
  response->setRequestID(request->getRequestID());
  zor_releaseReceivedRemoteMessage(message, dataMessage);
  response->setSessionSelection(level.m_eventSelectSession != nullptr ? TRUE : FALSE);
  response->setAuthenticationMethod(
      level.m_agent ? AuthenticationMethodEnum::AGENT
                    : static_cast<AuthenticationMethodEnum>(level.m_serverSettings.m_security.m_authenticationMethod));
  const bool_t sent = base.m_transport->sendMessageObject(0, response, 0, nullptr, TRUE);
  response->release();
  if (!sent) {
    ZOR_LOG_INFO("Unable to send connection response to client. Connection dropped");
    return 0;
  }
  reportStatus(2);

  if (!level.m_taskThread.start(zor_getRemoteThreadJoiner(), &ServerToClientRemoteConnection::taskFunction, this,
                                &ServerToClientRemoteConnection::wakeTaskThread)) {
    // Its answers would never leave: the viewer learns at once that it is not served.
    ZOR_LOG_WARN("Unable to start the task thread of the connection. Connection dropped");
    return 0;
  }

  const uint32_t authentication = authenticate();
  if (authentication == AUTHENTICATION_STOPPED || base.isStopping()) {
    return 1;
  }
  if (authentication != AUTHENTICATION_ADMITTED) {
    return 0;
  }
  // Until now the transport held the stranger to the small limits of the exchanges before.
  (void)zor_admitTransportPeer(base.m_transport);
  reportStatus(4);
  if (!base.m_passthrough) {
    startMainChannel();
  }
  readMessages();
  return 1;
}

IRemoteMessage* ServerToClientRemoteConnection::readMessage(DataMessage*& p_dataMessage) {
  bool_t failed = FALSE;
  return getConnectionLevel().readMessage(p_dataMessage, "client", failed);
}

uint32_t ServerToClientRemoteConnection::authenticate() {
  RemoteConnectionLevel& base = getConnectionLevel();
  ServerToClientRemoteConnectionLevel& level = getLevel();
  while (!base.isStopping()) {
    DataMessage* dataMessage = nullptr;
    IRemoteMessage* message = readAuthenticationRequest(dataMessage);
    if (message == nullptr) {
      return base.isStopping() ? AUTHENTICATION_STOPPED : AUTHENTICATION_REFUSED;
    }
    IAuthenticationControlRequestRemoteMessage* request =
        dynamic_cast<IAuthenticationControlRequestRemoteMessage*>(message);
    if (request == nullptr) {
      zor_releaseReceivedRemoteMessage(message, dataMessage);
      continue;
    }
    const bool_t accepted = answerAuthentication(request);
    wipeAuthenticationRequest(request, dataMessage);
    zor_releaseReceivedRemoteMessage(message, dataMessage);
    waitForAuthenticationAnswer();
    if (base.isStopping()) {
      return AUTHENTICATION_STOPPED;
    }
    if (accepted) {
      return level.m_admitted.get() != 0 ? AUTHENTICATION_ADMITTED : AUTHENTICATION_REFUSED;
    }
    if (level.m_refusedAuthentications >= ZOR_REMOTE_MAX_AUTHENTICATION_ATTEMPTS) {
      ZOR_LOG_WARN("Too many refused authentications from the client. Disconnect");
      return AUTHENTICATION_REFUSED;
    }
  }
  return AUTHENTICATION_STOPPED;
}

bool_t ServerToClientRemoteConnection::mayAskAPerson() const {
  const ServerToClientRemoteConnectionLevel& level = getLevel();
  // The viewer asks its user only when the server asks for credentials; otherwise the request
  // follows the answer at once.
  return !level.m_agent && level.m_serverSettings.m_security.m_authenticationMethod !=
                               static_cast<uint32_t>(AuthenticationMethodEnum::NONE)
             ? TRUE
             : FALSE;
}

IRemoteMessage* ServerToClientRemoteConnection::readAuthenticationRequest(DataMessage*& p_dataMessage) {
  RemoteConnectionLevel& base = getConnectionLevel();
  ServerToClientRemoteConnectionLevel& level = getLevel();
  const bool_t personAsked = mayAskAPerson();
  const uint32_t bound = personAsked ? level.m_credentialsRequestTimeout : level.m_authenticationRequestTimeout;
  // While a person may be typing the watchdog alone bounds this wait: the socket, which gives up
  // after its own wait for a byte, would cut them long before. A peer nobody asks keeps both.
  SocketWaitWidening widening(personAsked ? base.m_transport : nullptr, bound);
  // One bound for the request, however many other messages come first.
  level.m_watchdog.start(base.m_transport, bound);
  IRemoteMessage* message = readMessage(p_dataMessage);
  while (message != nullptr &&
         message->getClassGUID() != ZOR_AUTHENTICATION_CONTROL_REQUEST_REMOTE_MESSAGE_CLASS_GUID) {
    // Nothing but an authentication request is answered before admission.
    zor_releaseReceivedRemoteMessage(message, p_dataMessage);
    message = readMessage(p_dataMessage);
  }
  level.m_watchdog.end();
  // The answer and everything after it keep the socket's own bound.
  widening.restore();
  if (level.m_watchdog.hasFired()) {
    // The transport is shut down: a request that came as the bound passed cannot be answered.
    if (message != nullptr) {
      wipeAuthenticationRequest(dynamic_cast<IAuthenticationControlRequestRemoteMessage*>(message), p_dataMessage);
    }
    zor_releaseReceivedRemoteMessage(message, p_dataMessage);
    if (!base.isStopping()) {
      ZOR_LOG_WARN("The client sent no authentication request within %u ms. Disconnect", bound);
    }
  }
  return message;
}

bool_t ServerToClientRemoteConnection::answerAuthentication(IAuthenticationControlRequestRemoteMessage* p_request) {
  ServerToClientRemoteConnectionLevel& level = getLevel();
  ZOR_LOG_INFO("Received authentication request from client");
  IAuthenticationControlResponseRemoteMessage* response =
      zor_createObjectAs<IAuthenticationControlResponseRemoteMessage>(
          ZOR_AUTHENTICATION_CONTROL_RESPONSE_REMOTE_MESSAGE_CLASS_GUID);
  ZOR_ASSERT(response != NULL);
  response->setRequestID(p_request->getRequestID());

  String& password = const_cast<String&>(p_request->getPassword());
  const bool_t accepted = checkCredentials(p_request->getUsername(), password, response);
  wipeString(password);
  if (accepted) {
    ZOR_LOG_INFO("Valid credentials");
    response->setValid(TRUE);
    level.m_credentialsValid.exchange(1);
    level.m_username = p_request->getUsername();
  } else {
    ZOR_LOG_INFO("Wrong credentials");
    response->setValid(FALSE);
    level.m_credentialsValid.exchange(0);
    level.m_username = String();
    ++level.m_refusedAuthentications;
  }

  uint32_t stream = 0;
  (void)zor_findRemoteMessageStream(response, stream);
  SendRemoteMessageAsyncData* data =
      new SendRemoteMessageAsyncData(this, &getConnectionLevel(), stream, response, nullptr);
  // A refusal is answered late, so that guessing costs the guesser time, not the other viewers.
  level.m_authenticationQueue.pushBackNewTask(&ServerToClientRemoteConnection::asyncTaskSendMessage, data, FALSE,
                                              accepted ? 0 : level.m_refusalDelay);
  data->release();
  response->release();
  return accepted;
}

bool_t ServerToClientRemoteConnection::checkCredentials(const String& p_username, const String& p_password,
                                                        IAuthenticationControlResponseRemoteMessage* p_response) {
  ServerToClientRemoteConnectionLevel& level = getLevel();
  if (level.m_agent) {
    if (level.m_agentGUID.isNull()) {
      ZOR_LOG_WARN("Agent login refused: no agent GUID is set");
      return FALSE;
    }
    String expected = String::newFromGUID(level.m_agentGUID);
    const bool_t matches = equalsInConstantTime(p_password, expected);
    wipeString(expected);
    return p_username == ZOR_REMOTE_AGENT_USERNAME && matches ? TRUE : FALSE;
  }
  const uint32_t method = level.m_serverSettings.m_security.m_authenticationMethod;
  bool_t valid = FALSE;
  if (method == static_cast<uint32_t>(AuthenticationMethodEnum::NONE)) {
    valid = TRUE;
  } else if (method == static_cast<uint32_t>(AuthenticationMethodEnum::SYSTEM)) {
    valid = level.m_authenticationServiceDirectory.getLength() != 0
                ? zor_userAuthentication(p_username, p_password, level.m_authenticationServiceDirectory.getData())
                : zor_userAuthentication(p_username, p_password);
  } else {
    ZOR_LOG_WARN("Unknown authentication method:%d", static_cast<int>(method));
    return FALSE;
  }
  if (!valid || level.m_eventSelectSession == nullptr) {
    return valid;
  }
  String selected;
  String error;
  if (level.m_eventSelectSession(this, level.m_sessionID, p_username, selected, error)) {
    level.m_sessionID = selected;
    return TRUE;
  }
  p_response->setSessionError(error.getLength() != 0 ? error : String("No available VYX session"));
  return FALSE;
}

void ServerToClientRemoteConnection::waitForAuthenticationAnswer() {
  ServerToClientRemoteConnectionLevel& level = getLevel();
  while (!getConnectionLevel().isStopping()) {
    if (level.m_authenticationAnswered.tryWait(ANSWER_SLICE_MILLISECONDS)) {
      return;
    }
  }
}

void ServerToClientRemoteConnection::startMainChannel() {
  ServerToClientRemoteConnectionLevel& level = getLevel();
  level.m_mainChannel = zor_createObjectAs<IServerMainRemoteChannel>(ZOR_SERVER_MAIN_REMOTE_CHANNEL_CLASS_GUID);
  ZOR_ASSERT(level.m_mainChannel != NULL);
  (void)restartMainChannel();
  IClipboardManager* manager = level.m_systemDisplay->createClipboardManager();
  if (manager == nullptr) {
    ZOR_LOG_WARN("Unable to create clipboard manager");
    return;
  }
  manager->setEventClipboardUpdate(&ServerToClientRemoteConnection::eventClipboardUpdate);
  manager->setUserData(this);
  if (!manager->start()) {
    ZOR_LOG_WARN("Unable to start clipboard manager");
    manager->release();
    return;
  }
  level.m_clipboardManager = manager;
}

bool_t ServerToClientRemoteConnection::restartMainChannel() {
  ZOR_LOG_INFO("Start main channel");
  if (!getLevel().m_mainChannel->start(this)) {
    ZOR_LOG_WARN("Unable to start main channel");
    return FALSE;
  }
  ZOR_LOG_INFO("Main channel started");
  return TRUE;
}

void ServerToClientRemoteConnection::stopMainChannel() { zor_endMainRemoteChannel(getLevel().m_mainChannel); }

void ServerToClientRemoteConnection::readMessages() {
  const RemoteEndHooks<ServerToClientRemoteConnection> hooks = {
      &ServerToClientRemoteConnection::handleMainChannelAction, &ServerToClientRemoteConnection::handleClientOwnership,
      &ServerToClientRemoteConnection::routeOwnStream};
  zor_receiveRemoteMessages(*this, getLevel(), hooks, "client", FALSE);
}

void ServerToClientRemoteConnection::routeOwnStream(uint32_t p_stream, IRemoteMessage* p_message,
                                                    DataMessage* p_dataMessage) {
  ServerToClientRemoteConnectionLevel& level = getLevel();
  switch (p_stream) {
    case 1:
      ZOR_ASSERT(level.m_mainChannel != NULL);
      if (p_message->findClassGUID(ZOR_PING_MAIN_REMOTE_MESSAGE_CLASS_GUID)) {
        level.m_lastPingTime.exchange(zor_getCurrentTime());
      }
      (void)level.m_mainChannel->handleMessage(p_message, p_dataMessage);
      return;
    case 4:
    case 5: {
      // Played on the task thread, in arrival order, by the channel installed now.
      IServerInputRemoteChannel* input = p_stream == 4 ? level.m_inputChannel : nullptr;
      IServerClipboardRemoteChannel* clipboard = p_stream == 5 ? level.m_clipboardChannel : nullptr;
      if (input == nullptr && clipboard == nullptr) {
        return;
      }
      HandleInputMessageAsyncData* data = new HandleInputMessageAsyncData(this, input, clipboard, p_message, p_dataMessage);
      getConnectionLevel().m_taskQueue.pushBackNewTask(p_stream == 4
                                                           ? &ServerToClientRemoteConnection::asyncTaskInputMessage
                                                           : &ServerToClientRemoteConnection::asyncTaskClipboardMessage,
                                                       data, FALSE, 0);
      data->release();
      return;
    }
    default:
      return;
  }
}

void ServerToClientRemoteConnection::handleMainChannelAction(IRemoteMessage* p_message) {
  ServerToClientRemoteConnectionLevel& level = getLevel();
  IMainChannelActionControlRemoteMessage* action =
      zor_findMainChannelAction(p_message, level.m_mainChannel != nullptr ? TRUE : FALSE);
  if (action == nullptr) {
    return;
  }
  switch (action->getAction()) {
    case MainChannelActionEnum::STOP:
      zor_stopMainRemoteChannel(level.m_mainChannel);
      return;
    case MainChannelActionEnum::RESET: {
      zor_stopMainRemoteChannel(level.m_mainChannel);
      if (!restartMainChannel()) {
        return;
      }
      IMainChannelActionControlRemoteMessage* started = zor_createObjectAs<IMainChannelActionControlRemoteMessage>(
          ZOR_MAIN_CHANNEL_ACTION_CONTROL_REMOTE_MESSAGE_CLASS_GUID);
      ZOR_ASSERT(started != NULL);
      started->setAction(MainChannelActionEnum::START);
      (void)sendMessageAsync(started, nullptr);
      started->release();
      return;
    }
    case MainChannelActionEnum::START:
      (void)restartMainChannel();
      return;
    default:
      return;
  }
}

void ServerToClientRemoteConnection::handleClientOwnership(IRemoteMessage* p_message) {
  ServerToClientRemoteConnectionLevel& level = getLevel();
  IClientOwnershipControlRemoteMessage* ownership = dynamic_cast<IClientOwnershipControlRemoteMessage*>(p_message);
  if (ownership == nullptr) {
    return;
  }
  uint8_t state = 0;
  {
    const MutexGuard guard(level.m_ownershipMutex);
    level.m_clientOwnership = ownership->hasOwnership() ? 1 : 0;
    state = level.m_clientOwnership;
  }
  ZOR_LOG_INFO("Received client ownership control message with state:%s", state == 1 ? "TRUE" : "FALSE");
}

void ServerToClientRemoteConnection::asyncTaskSendMessage(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_asyncData != NULL);
  ZOR_ASSERT(p_taskQueue != NULL);
  SendRemoteMessageAsyncData* data = static_cast<SendRemoteMessageAsyncData*>(p_asyncData);
  ServerToClientRemoteConnection* connection = serverConnectionOf(data->m_connection);
  RemoteConnectionLevel& base = connection->getConnectionLevel();
  ServerToClientRemoteConnectionLevel& level = connection->getLevel();
  level.assertOnTaskThread();
  const bool_t isAnswer = data->m_message->getClassGUID() == ZOR_AUTHENTICATION_CONTROL_RESPONSE_REMOTE_MESSAGE_CLASS_GUID;
  const uint64_t payloadSize = data->m_hasPayload ? data->m_payload.getSize() : 0;
  const void* payload = payloadSize != 0 ? data->m_payload.getData() : nullptr;
  if (!base.m_transport->sendMessageObject(data->m_stream, data->m_message, payloadSize, payload, TRUE)) {
    ZOR_LOG_INFO("Unable to send message object to client. Connection dropped");
    connection->requestStop();
    base.m_transport->shutdownConnection();
  } else if (isAnswer && level.m_credentialsValid.get() == 1) {
    level.m_admitted.exchange(1);
  }
  if (isAnswer) {
    level.m_authenticationAnswered.signal();
  }
}

void ServerToClientRemoteConnection::asyncTaskInputMessage(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_asyncData != NULL);
  ZOR_ASSERT(p_taskQueue != NULL);
  HandleInputMessageAsyncData* data = static_cast<HandleInputMessageAsyncData*>(p_asyncData);
  serverConnectionOf(data->m_connection)->getLevel().assertOnTaskThread();
  ZOR_ASSERT(data->m_inputChannel != NULL);
  (void)data->m_inputChannel->handleMessage(data->m_inputMessage, data->m_dataMessage);
}

void ServerToClientRemoteConnection::asyncTaskClipboardMessage(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_asyncData != NULL);
  ZOR_ASSERT(p_taskQueue != NULL);
  HandleInputMessageAsyncData* data = static_cast<HandleInputMessageAsyncData*>(p_asyncData);
  serverConnectionOf(data->m_connection)->getLevel().assertOnTaskThread();
  ZOR_ASSERT(data->m_clipboardChannel != NULL);
  (void)data->m_clipboardChannel->handleMessage(data->m_inputMessage, data->m_dataMessage);
}

void ServerToClientRemoteConnection::asyncTaskSwitchDesktop(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_asyncData != NULL);
  ZOR_ASSERT(p_taskQueue != NULL);
}

void ServerToClientRemoteConnection::asyncTaskClientOwnership(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_asyncData != NULL);
  ZOR_ASSERT(p_taskQueue != NULL);
  ClientOwnershipAsyncData* data = static_cast<ClientOwnershipAsyncData*>(p_asyncData);
  IClientOwnershipControlRemoteMessage* clientOwnership = zor_createObjectAs<IClientOwnershipControlRemoteMessage>(
      ZOR_CLIENT_OWNERSHIP_CONTROL_REMOTE_MESSAGE_CLASS_GUID);
  ZOR_ASSERT(clientOwnership != NULL);
  clientOwnership->setOwnership(data->m_state != 0 ? TRUE : FALSE);
  (void)data->m_connection->sendMessageAsync(clientOwnership, nullptr);
  clientOwnership->release();
}

HandleInputMessageAsyncData::HandleInputMessageAsyncData(IServerToClientRemoteConnection* p_connection,
                                                         IServerInputRemoteChannel* p_inputChannel,
                                                         IServerClipboardRemoteChannel* p_clipboardChannel,
                                                         IRemoteMessage* p_inputMessage, DataMessage* p_dataMessage)
    : m_connection(p_connection),
      m_inputChannel(p_inputChannel),
      m_clipboardChannel(p_clipboardChannel),
      m_inputMessage(p_inputMessage),
      m_dataMessage(p_dataMessage) {
  ZOR_ASSERT(p_connection != NULL);
  ZOR_ASSERT(p_inputMessage != NULL);
  ZOR_ASSERT(p_dataMessage != NULL);
  m_connection->addRef();
  if (m_inputChannel != nullptr) {
    m_inputChannel->addRef();
  }
  if (m_clipboardChannel != nullptr) {
    m_clipboardChannel->addRef();
  }
  m_inputMessage->addRef();
  m_dataMessage->addRef();
}

HandleInputMessageAsyncData::~HandleInputMessageAsyncData() {
  m_dataMessage->release();
  m_inputMessage->release();
  if (m_clipboardChannel != nullptr) {
    m_clipboardChannel->release();
  }
  if (m_inputChannel != nullptr) {
    m_inputChannel->release();
  }
  m_connection->release();
}

ClientOwnershipAsyncData::ClientOwnershipAsyncData(IServerToClientRemoteConnection* p_connection, uint8_t p_state)
    : m_connection(p_connection), m_state(p_state) {
  ZOR_ASSERT(m_connection != NULL);
  m_connection->addRef();
}

ClientOwnershipAsyncData::~ClientOwnershipAsyncData() { m_connection->release(); }

HandleConnectionAsyncData::HandleConnectionAsyncData(IServerToClientRemoteConnection* p_connection)
    : m_connection(p_connection) {
  ZOR_ASSERT(m_connection != NULL);
  m_connection->addRef();
}

HandleConnectionAsyncData::~HandleConnectionAsyncData() { m_connection->release(); }

}  // namespace zor
