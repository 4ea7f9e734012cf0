/*
 * Drives one client connection from an opened transport to its end, on two threads. connect
 * attaches the transport and starts the connection thread, whose run takes the greeting, does the
 * handshake, starts the main channel and reports status 4 before it starts the task thread and
 * begins to read. Messages read are routed to the channels, while sends made through
 * sendMessageAsync are queued for the task thread. Handshake failures end in fail and a connection
 * that was up ends in shutdown; both make status 1 their last step, because that callback may
 * release the connection.
 */
#include "zor_remote/connections/client_to_server_remote_connection.h"

#include <cstring>

#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/application/object_factory_slots_system.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/os/time.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_control_remote_messages.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/text_escaping.h"
#include "zor_core/transport/data_message.h"
#include "zor_remote/messages/remote_message_classes.h"
#include "zor_remote/threads/remote_thread_joiner.h"

namespace zor {

namespace {

constexpr size_t GREETING_LENGTH = ZOR_REMOTE_PROTOCOL_GREETING_LENGTH;
// Between two empty polls of a transport that does not block.
constexpr unsigned int EMPTY_POLL_SLEEP_MICROSECONDS = 1000;
// The longest the run loop waits for a queued send before it looks at the stop flag again.
constexpr uint32_t RUN_SLICE_MILLISECONDS = 1000;

// What the handshake steps answer besides a failure already reported.
constexpr uint32_t HANDSHAKE_FAILED = 0;
constexpr uint32_t HANDSHAKE_DONE = 1;
// Silent means that status 1 is not reported: a stop was requested, the application answered
// FALSE, or there is no callback that could supply new credentials. run turns this into 1 and
// HANDSHAKE_FAILED into 0.
constexpr uint32_t HANDSHAKE_SILENT_END = 2;

// The last error of refused credentials, whether the server asks again or ends the connection.
const char* const INVALID_CREDENTIALS_TEXT = "Invalid username or password";

}  // namespace

// The channel pointers are overwritten without a release, so on a level that has been in use
// release_This has to come first.
void ClientToServerRemoteConnectionLevel::init_This() {
  m_username = String();
  m_password = String();
  m_mainChannel = nullptr;
  m_audioChannel = nullptr;
  m_displayChannel = nullptr;
  m_inputChannel = nullptr;
  m_clipboardChannel = nullptr;
  m_fileChannel = nullptr;
  m_machineUserID = String();
  m_clientOwnership.exchange(0);
  m_endReason = String();
  m_eventReceiveAudioTrack = nullptr;
  m_eventReceiveAudioLayout = nullptr;
  m_eventReceiveFrame = nullptr;
  m_eventReceivePointerCursorData = nullptr;
  m_eventReceivePointerPosition = nullptr;
  m_eventBeginClipboardItem = nullptr;
  m_eventReceiveClipboardString = nullptr;
  m_eventReceiveClipboardImage = nullptr;
  m_eventReceiveClipboardCustomData = nullptr;
  m_eventReceiveClipboardFileList = nullptr;
  m_eventGetClipboardFilePath = nullptr;
  m_eventEndClipboardItem = nullptr;
  m_eventUpdateNetworkLatency = nullptr;
  m_eventReceiveDisplayLayout = nullptr;
  m_eventPassthroughMessage = nullptr;
  m_eventStatus = nullptr;
  m_eventDisplayChannelStatus = nullptr;
  m_sessionID = String();
  // Undoes the close of release_This; without it the fetch state would stay closed for the next
  // connection made with this object.
  m_clipboardFetch.reopen();
}

void ClientToServerRemoteConnectionLevel::release_This() {
  m_clipboardFetch.close();
  // m_base is null until the connection's constructor has set it.
  if (m_base != nullptr) {
    m_base->stopThread();
  }
  // Nothing requests frames any more, and the next connection numbers from 1 again.
  zor_stopRemotePipelines(m_audioPipeline, m_framePipeline, m_cursorPipeline);
  // A connection thread that ended by itself leaves its task thread joined and its main channel
  // released; one stopped here did the same in its shutdown.
  m_taskThread.stop();
  // Cleared after its release so that a second pass through here, or a later init_This, finds
  // nothing left to release.
  if (m_mainChannel != nullptr) {
    m_mainChannel->release();
    m_mainChannel = nullptr;
  }
  // These channels go only now, with the threads stopped, because the reader hands messages to
  // them for as long as it runs.
  zor_replaceRemoteChannel<IClientAudioRemoteChannel>(m_audioChannel, nullptr);
  zor_replaceRemoteChannel<IClientDisplayRemoteChannel>(m_displayChannel, nullptr);
  zor_replaceRemoteChannel<IClientInputRemoteChannel>(m_inputChannel, nullptr);
  zor_replaceRemoteChannel<IClientClipboardRemoteChannel>(m_clipboardChannel, nullptr);
  zor_replaceRemoteChannel<IClientFileRemoteChannel>(m_fileChannel, nullptr);
  // The session ID is not cleared with the credentials; init_This is what empties it.
  m_username = String();
  m_password = String();
  m_machineUserID = String();
}

bool_t ClientToServerRemoteConnection::sendMessageAsync(IRemoteMessage* p_message, Array<unsigned char>* p_payload) {
  // Acknowledgements are recognised as they pass, so the stored rate follows the last one handed
  // in, even if queuing it then fails. Other messages, and a null one, for which the cast gives
  // null, leave the rate as it was.
  if (const auto* ack = dynamic_cast<const IFrameAckDisplayRemoteMessage*>(p_message); ack != nullptr) {
    (void)getLevel().m_viewerFramerate.exchange(ack->getViewerFramerate());
  }
  return zor_queueRemoteMessage(this, getConnectionLevel(), p_message, p_payload);
}

bool_t ClientToServerRemoteConnection::audioDecodeRequest(
    uint32_t p_sourceIndex, AudioQualityTypeEnum p_quality, uint32_t p_audioStreamID, uint64_t p_audioTrackID,
    uint8_t p_channel, bool_t p_ackRequested, IAudioDecoderContext* p_decoderContext, ThreadPool* p_pool,
    DataMessage* p_message, uint8_t p_numOfChannels, uint64_t p_numOfSamples, uint32_t p_samplesPerSec,
    uint32_t p_codecSampleRate, AudioTypeBitsEnum p_codecAudioFormat, AudioModelEnum p_codecAudioModel,
    uint32_t p_timeWindow, uint32_t p_uncompressedSize, bool_t p_keyTrack) {
  // Only the reader requests: the pipeline makes its pools on the first request without a lock.
  getConnectionLevel().assertOnReceiveThread();
  // The codec fields travel to the pipeline as one layout; what identifies the track, its stream
  // and its channel stays in separate arguments.
  PackedAudioLayout layout;
  layout.m_numOfChannels = p_numOfChannels;
  layout.m_numOfSamples = p_numOfSamples;
  layout.m_samplesPerSec = p_samplesPerSec;
  layout.m_codecSampleRate = p_codecSampleRate;
  layout.m_codecAudioFormat = p_codecAudioFormat;
  layout.m_codecAudioModel = p_codecAudioModel;
  layout.m_timeWindow = p_timeWindow;
  layout.m_uncompressedSize = p_uncompressedSize;
  layout.m_keyTrack = p_keyTrack;
  return zor_requestAudioDecode(*getLevel().m_audioPipeline, this, p_sourceIndex, p_quality, p_audioStreamID,
                                p_audioTrackID, p_channel, p_ackRequested, p_decoderContext, p_pool, p_message,
                                layout);
}

// The frame pipeline keeps the address of m_viewerFramerate, which sendMessageAsync writes, so it
// must not outlive the level. The level's destructor deletes the pipelines in its body, before its
// members go. m_base is linked here so that release_This can stop the thread from the level alone.
ClientToServerRemoteConnection::ClientToServerRemoteConnection() {
  getLevel().m_base = &getConnectionLevel();
  getLevel().m_audioPipeline = new AudioDecodePipeline();
  getLevel().m_cursorPipeline = new CursorFrameDecodePipeline();
  getLevel().m_framePipeline = new FrameDecodePipeline(&getLevel().m_viewerFramerate);
}

ClientToServerRemoteConnection::~ClientToServerRemoteConnection() {
  // The thread goes first because the reader is what feeds the pipelines; stopping them earlier
  // would let new requests in. Their memory is freed later, by the level's destructor.
  getConnectionLevel().stopThread();
  zor_stopRemotePipelines(getLevel().m_audioPipeline, getLevel().m_framePipeline, getLevel().m_cursorPipeline);
}

bool_t ClientToServerRemoteConnection::frameDecodeRequest(uint32_t p_screenIndex, FrameLayerTypeEnum p_layer,
                                                          uint32_t p_frameStreamID, uint64_t p_frameID,
                                                          uint8_t p_slice, bool_t p_ackRequested,
                                                          IFrameDecoderContext* p_decoderContext, ThreadPool* p_pool,
                                                          DataMessage* p_message, uint32_t p_width, uint32_t p_height,
                                                          uint64_t p_videoFrameID, IDiffmap* p_diffmap,
                                                          uint32_t p_uncompressedSize) {
  // The same rule as for audio: a display channel may call this while it handles a received
  // message, not from a worker or an application thread.
  getConnectionLevel().assertOnReceiveThread();
  return zor_requestFrameDecode(*getLevel().m_framePipeline, this, p_screenIndex, p_layer, p_frameStreamID, p_frameID,
                                p_slice, p_ackRequested, p_decoderContext, p_pool, p_message, p_width, p_height,
                                p_videoFrameID, p_diffmap, p_uncompressedSize);
}

bool_t ClientToServerRemoteConnection::cursorFrameDecodeRequest(uint32_t p_screenIndex, uint64_t p_frameID,
                                                                const String& p_imageFormat,
                                                                const Vector2<int>& p_hotSpot,
                                                                PointerCursorTypeEnum p_cursorType,
                                                                const String& p_compressionFormat,
                                                                uint32_t p_uncompressedSize, ThreadPool* p_pool,
                                                                DataMessage* p_message) {
  // Cursor images follow the receive thread rule of the other two decode requests.
  getConnectionLevel().assertOnReceiveThread();
  return zor_requestCursorFrameDecode(*getLevel().m_cursorPipeline, this, p_screenIndex, p_frameID, p_imageFormat,
                                      p_hotSpot, p_cursorType, p_compressionFormat, p_uncompressedSize, p_pool,
                                      p_message);
}

bool_t ClientToServerRemoteConnection::sendFileAsync(const String& p_sourceFilePath, const String& p_directoryPath,
                                                     const String& p_fileName, ClientSendFileCallback_FUNC p_callback,
                                                     void* p_userData) {
  return zor_sendFileOnRemoteChannel(getLevel().m_fileChannel, p_sourceFilePath, p_directoryPath, p_fileName,
                                     p_callback, p_userData);
}

bool_t ClientToServerRemoteConnection::fetchClipboardFileAsync(const String& p_relativePath,
                                                               const String& p_directoryPath, const String& p_fileName,
                                                               ClientSendFileCallback_FUNC p_callback) {
  // Only whether a clipboard channel is set is passed on, not the channel itself. The fetch is
  // kept in m_clipboardFetch, which release_This closes, so a fetch does not run on past its
  // connection.
  return zor_fetchClipboardFile(this, getLevel().m_clipboardFetch, getLevel().m_clipboardChannel != nullptr,
                                p_relativePath, p_directoryPath, p_fileName, nullptr, p_callback);
}

// TRUE means only that the thread has started. Whether the server answers, accepts the credentials
// or drops the line is told later through the status callback, possibly before this call has
// returned.
bool_t ClientToServerRemoteConnection::connect(IClientTransport* p_transport, bool_t p_passthrough, void* p_userData) {
  RemoteConnectionLevel& base = getConnectionLevel();
  if (!base.checkStart(p_transport)) {
    return FALSE;
  }
  // Attached before the thread starts, because run uses the transport and the passthrough flag
  // without waiting for anything. A thread that fails to start has the attachment undone, so that
  // connect can be tried again.
  base.attach(p_transport, p_passthrough, p_userData);
  if (!base.startThread(&ClientToServerRemoteConnection::threadFunction, this)) {
    base.detach();
    return FALSE;
  }
  return TRUE;
}

bool_t ClientToServerRemoteConnection::disconnect() {
  RemoteConnectionLevel& base = getConnectionLevel();
  if (!base.checkStarted()) {
    return FALSE;
  }
  // The thread is stopped before the reset, which clears state that run and the reader still use.
  base.stopThread();
  zor_resetRemoteConnection(base, getLevel());
  return TRUE;
}

uint32_t ClientToServerRemoteConnection::threadFunction(void* p_connection) {
  // The run's last status callback may release the connection: nothing of it is touched after.
  return static_cast<ClientToServerRemoteConnection*>(p_connection)->run();
}

void ClientToServerRemoteConnection::startWatchdog() {
  // Deadlines add the same constant to zor_getCurrentTime; the watchdog takes it divided by a
  // million and cut to a whole number. A constant of 2500000 would give 2 here, and one below
  // 1000000 would give 0.
  getLevel().m_watchdog.start(getConnectionLevel().m_transport,
                              static_cast<uint32_t>(ZOR_REMOTE_HANDSHAKE_TIMEOUT / 1000000));
}

uint32_t ClientToServerRemoteConnection::failReceive(const char* p_log, const char* p_error) {
  // receiveHandshakeMessage has already ended the watchdog when its callers get here, so this
  // relies on hasFired keeping its answer after end. Once it has fired, the failed receive is only
  // the effect of the transport being shut down, and the caller's texts are passed over.
  if (getLevel().m_watchdog.hasFired()) {
    ZOR_LOG_WARN("Unable to receive message from the server");
    return fail("The server is not responding");
  }
  ZOR_LOG_WARN("%s", p_log);
  return fail(p_error);
}

uint32_t ClientToServerRemoteConnection::taskFunction(void* p_connection) {
  ClientToServerRemoteConnection* connection = static_cast<ClientToServerRemoteConnection*>(p_connection);
  RemoteConnectionLevel& base = connection->getConnectionLevel();
  // Either flag ends the loop: the connection's own stop, or the stop of this thread alone. Both
  // are looked at only between flushes, so without wakeTaskThread a join could wait out a whole
  // slice of 1000 milliseconds.
  while (!base.isStopping() && !connection->getLevel().m_taskThread.isStopRequested()) {
    base.m_taskQueue.flushAll(RUN_SLICE_MILLISECONDS);
  }
  return 0;
}

void ClientToServerRemoteConnection::wakeTaskThread(void* p_connection) {
  // An empty task ends the wait of the queue's flush.
  static_cast<ClientToServerRemoteConnection*>(p_connection)
      ->getConnectionLevel()
      .m_taskQueue.pushBackNewTask(nullptr, nullptr, FALSE, 0);
}

// The statuses reported here are 1 for the end of the connection, 2 to ask for credentials, 3
// before each authentication request and 4 once the connection is up. The answer counts for 2, 3
// and 4, where FALSE gives the connection up; for 1 it is ignored.
bool_t ClientToServerRemoteConnection::reportStatus(uint32_t p_status) {
  ClientEventStatus_FUNC callback = getLevel().m_eventStatus;
  return callback != nullptr ? callback(this, p_status) : TRUE;
}

// The order matters: the watchdog is ended and the error text set before the callback, which may
// read the text and may release the connection. Callers may do nothing after this but return,
// without touching a member.
uint32_t ClientToServerRemoteConnection::fail(const char* p_error) {
  getLevel().m_watchdog.end();
  setLastError(String(p_error));
  reportStatus(1);
  return 0;
}

IRemoteMessage* ClientToServerRemoteConnection::receiveHandshakeMessage(DataMessage*& p_dataMessage) {
  // Only the wait for the server is bounded, not the application's answers between the waits.
  startWatchdog();
  // The wait is bounded twice. The deadline serves a transport whose receive comes back empty, and
  // the watchdog one whose receive blocks and would never get to look at a deadline. A message
  // that is returned has to be given back together with p_dataMessage through
  // zor_releaseReceivedRemoteMessage.
  IRemoteMessage* message =
      getConnectionLevel().receiveMessage(p_dataMessage, zor_getCurrentTime() + ZOR_REMOTE_HANDSHAKE_TIMEOUT);
  getLevel().m_watchdog.end();
  return message;
}

uint32_t ClientToServerRemoteConnection::run() {
  RemoteConnectionLevel& base = getConnectionLevel();
  ClientToServerRemoteConnectionLevel& level = getLevel();
  // A stop that arrived before the thread got this far ends the run without a status callback.
  if (base.isStopping()) {
    return 1;
  }

  // The greeting, raw on the control stream.
  const int64_t deadline = zor_getCurrentTime() + ZOR_REMOTE_HANDSHAKE_TIMEOUT;
  RefPtr<DataMessage> greeting;
  // One watch covers all the polls of the loop, as the one deadline does, so a transport that
  // keeps coming back empty cannot extend the wait.
  startWatchdog();
  // Every way out of the loop ends the watch before a last status callback, which may release
  // the connection.
  for (;;) {
    DataMessage* received = nullptr;
    const bool_t receivedOk = base.m_transport->receiveMessage(received);
    // The reference handed out by the receive is taken over here, so each return below gives the
    // message back without a release of its own.
    greeting = RefPtr<DataMessage>::adopt(received);
    if (!receivedOk) {
      // Asked before the watchdog: a stop shuts the transport down and so makes the receive fail,
      // and that must not be reported to the application as a server error.
      if (base.isStopping()) {
        level.m_watchdog.end();
        return 1;
      }
      if (getLevel().m_watchdog.hasFired()) {
        // The texts are empty because failReceive does not use them once the watchdog has fired,
        // which was just checked.
        return failReceive("", "");
      }
      level.m_watchdog.end();
      ZOR_LOG_WARN("Unable to receive message from server");
      reportStatus(1);
      return 0;
    }
    if (base.isStopping()) {
      level.m_watchdog.end();
      return 1;
    }
    // A receive that succeeds without a message is an empty poll, not a failure; the loop goes on
    // until the deadline.
    if (greeting != nullptr) {
      break;
    }
    if (zor_getCurrentTime() >= deadline) {
      ZOR_LOG_WARN("Unable to receive message from the server");
      return fail("The server is not responding");
    }
    // Keeps a transport that does not block from spinning: with 1000 microseconds between polls
    // there are at most about 1000 of them a second.
    zor_sleep(EMPTY_POLL_SLEEP_MICROSECONDS);
  }
  getLevel().m_watchdog.end();
  // Only a body of the greeting's length is shown: the peer chooses the size.
  const bool_t isGreeting = greeting->getBodySize() == GREETING_LENGTH &&
                            memcmp(greeting->getBody(), ZOR_REMOTE_PROTOCOL_GREETING, GREETING_LENGTH) == 0;
  // The text is logged before the verdict, so a wrong greeting of the right length shows up in the
  // log too. It is escaped because the peer chose the bytes, and built with an explicit length
  // because the body need not end in a zero.
  if (greeting->getBodySize() == GREETING_LENGTH) {
    const String text(reinterpret_cast<const char*>(greeting->getBody()), GREETING_LENGTH);
    ZOR_LOG_INFO("Received: %s", zor_escapeLogText(text).getData());
  }
  // The comparison had to be made above, since the body goes with the message here.
  greeting.reset();
  if (!isGreeting) {
    ZOR_LOG_WARN("Received unexpected message from the server");
    return fail("Received unexpected message from the server");
  }
  ZOR_LOG_INFO("Received valid response from server");

  const uint32_t handshakeResult = handshake();
  // A failure has already been reported by fail, whose callback may have released the connection,
  // so only the local result is looked at on this path.
  if (handshakeResult != HANDSHAKE_DONE) {
    return handshakeResult == HANDSHAKE_FAILED ? 0 : 1;
  }
  if (base.isStopping()) {
    return 1;
  }

  // A passthrough connection runs without a main channel, so m_mainChannel stays null for its
  // whole life and code that uses it has to allow for that.
  if (!base.m_passthrough) {
    level.m_mainChannel = zor_createObjectAs<IClientMainRemoteChannel>(ZOR_CLIENT_MAIN_REMOTE_CHANNEL_CLASS_GUID);
    ZOR_ASSERT(level.m_mainChannel != NULL);
    ZOR_LOG_INFO("Start main channel");
    if (!level.m_mainChannel->start(this)) {
      ZOR_LOG_WARN("Unable to start main channel");
      (void)level.m_mainChannel->stop();
      // Released and cleared before fail, because the callback may release the connection and
      // release_This would otherwise release the channel a second time.
      level.m_mainChannel->release();
      level.m_mainChannel = nullptr;
      return fail("Unable to start main channel");
    }
    ZOR_LOG_INFO("Main channel started");
  }
  // Drops the refusal text that an earlier attempt may have left: after one wrong password and
  // then a right one, the last error is empty when status 4 is reported.
  setLastError(String());
  // Reported before the task thread starts and before the first read, so the application can set
  // its channels and callbacks in this call without missing a message. What it queues meanwhile
  // waits for the task thread.
  if (!reportStatus(4)) {
    // The application does not want the session after all: nothing is left running.
    return shutdown();
  }

  if (!level.m_taskThread.start(zor_getRemoteThreadJoiner(), &ClientToServerRemoteConnection::taskFunction, this,
                                &ClientToServerRemoteConnection::wakeTaskThread)) {
    // Nothing would send what the channels queue.
    return shutdown();
  }
  // Returns only when the connection is over, so shutdown follows whatever the cause was.
  readMessages();
  return shutdown();
}

uint32_t ClientToServerRemoteConnection::handshake() {
  RemoteConnectionLevel& base = getConnectionLevel();
  ClientToServerRemoteConnectionLevel& level = getLevel();

  IConnectionControlRequestRemoteMessage* connectionRequest =
      zor_createObjectAs<IConnectionControlRequestRemoteMessage>(ZOR_CONNECTION_CONTROL_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
  ZOR_ASSERT(connectionRequest != NULL);
  connectionRequest->setMachineUserID(level.m_machineUserID);
  connectionRequest->setSessionID(level.m_sessionID);
  // Handshake messages go straight to the transport. The task thread does not run yet, so a
  // message queued with sendMessageAsync would not leave and the wait below would time out.
  const bool_t sent = base.m_transport->sendMessageObject(0, connectionRequest, 0, nullptr, TRUE);
  connectionRequest->release();
  if (!sent) {
    ZOR_LOG_INFO("Unable to send message object to the server. Connection dropped");
    fail("Unable to send message to the server");
    return HANDSHAKE_FAILED;
  }

  DataMessage* dataMessage = nullptr;
  IRemoteMessage* message = receiveHandshakeMessage(dataMessage);
  if (message == nullptr) {
    ZOR_ASSERT(dataMessage == NULL);
    // A stop makes the receive fail as well, so it is told apart here before anything is reported.
    if (base.isStopping()) {
      return HANDSHAKE_SILENT_END;
    }
    failReceive("Unable to receive message from the server", "The server is not responding");
    return HANDSHAKE_FAILED;
  }
  // The class is checked before the cast, so an unexpected message from the server ends in an
  // error for the user and not in the assertion below.
  if (message->getClassGUID() != ZOR_CONNECTION_CONTROL_RESPONSE_REMOTE_MESSAGE_CLASS_GUID) {
    ZOR_LOG_WARN("Received unexpected message from the server");
    zor_releaseReceivedRemoteMessage(message, dataMessage);
    fail("Received unexpected message from the server");
    return HANDSHAKE_FAILED;
  }
  ZOR_LOG_INFO("Received valid connection response from the server");
  IConnectionControlResponseRemoteMessage* connectionResponse =
      dynamic_cast<IConnectionControlResponseRemoteMessage*>(message);
  ZOR_ASSERT(connectionResponse != NULL);
  // Both answers are read before the message is released; method then holds for every attempt of
  // the loop.
  const AuthenticationMethodEnum method = connectionResponse->getAuthenticationMethod();
  const bool_t sessionSelection = connectionResponse->isSessionSelection();
  zor_releaseReceivedRemoteMessage(message, dataMessage);
  // A chosen session needs a server that can select one. With an empty session ID the server's
  // answer does not matter.
  if (level.m_sessionID.getLength() != 0 && !sessionSelection) {
    fail("The server does not support VYX session selection");
    return HANDSHAKE_FAILED;
  }

  // A server that refused credentials may end the connection in place of answering again (it
  // limits the attempts); what the viewer then reports is the refusal, not a broken line.
  bool_t refused = FALSE;
  while (!base.isStopping()) {
    // Asks only while there is no user name. With a name set beforehand the first turn reports
    // just 3; with none it reports 2 and then 3; with the method NONE it never asks. An empty
    // password is not asked about and is sent as it is.
    if (method != AuthenticationMethodEnum::NONE && level.m_username.getLength() == 0 && !reportStatus(2)) {
      return HANDSHAKE_SILENT_END;
    }
    if (!reportStatus(3)) {
      return HANDSHAKE_SILENT_END;
    }
    IAuthenticationControlRequestRemoteMessage* authenticationRequest =
        zor_createObjectAs<IAuthenticationControlRequestRemoteMessage>(
            ZOR_AUTHENTICATION_CONTROL_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
    ZOR_ASSERT(authenticationRequest != NULL);
    // The request is sent for the method NONE too, only without credentials. The fields are read
    // anew on each turn, so a retry carries what the callback has set since the last one.
    if (method != AuthenticationMethodEnum::NONE) {
      authenticationRequest->setUsername(level.m_username);
      authenticationRequest->setPassword(level.m_password);
    }
    const bool_t requested = base.m_transport->sendMessageObject(0, authenticationRequest, 0, nullptr, TRUE);
    authenticationRequest->release();
    if (!requested) {
      // After a refusal a failed send most likely means that the server has hung up, unless a stop
      // was requested, so the user is told about the credentials and not about the line.
      if (refused && !base.isStopping()) {
        return failAfterRefusal();
      }
      ZOR_LOG_WARN("Unable to send authentication request to the server");
      fail("Unable to send authentication request to the server");
      return HANDSHAKE_FAILED;
    }

    message = receiveHandshakeMessage(dataMessage);
    if (message == nullptr) {
      ZOR_ASSERT(dataMessage == NULL);
      if (base.isStopping()) {
        return HANDSHAKE_SILENT_END;
      }
      // A server that merely stays silent until the watchdog fires has not ended the connection,
      // so even after a refusal that is reported as not responding.
      if (refused && !level.m_watchdog.hasFired()) {
        return failAfterRefusal();
      }
      failReceive("Unable to receive authentication response from the server",
                  "Unable to receive authentication response from the server");
      return HANDSHAKE_FAILED;
    }
    if (message->getClassGUID() != ZOR_AUTHENTICATION_CONTROL_RESPONSE_REMOTE_MESSAGE_CLASS_GUID) {
      ZOR_LOG_WARN("Received unexpected message from the server");
      zor_releaseReceivedRemoteMessage(message, dataMessage);
      fail("Received unexpected message from the server");
      return HANDSHAKE_FAILED;
    }
    IAuthenticationControlResponseRemoteMessage* response =
        dynamic_cast<IAuthenticationControlResponseRemoteMessage*>(message);
    ZOR_ASSERT(response != NULL);
    // A session error is final and is looked at before the credentials' verdict, so no retry
    // follows it. The text is copied first because it belongs to the message released on the next
    // line.
    if (response->getSessionError().getLength() != 0) {
      const String error = response->getSessionError();
      zor_releaseReceivedRemoteMessage(message, dataMessage);
      fail(error.getData());
      return HANDSHAKE_FAILED;
    }
    const bool_t valid = response->isValid();
    zor_releaseReceivedRemoteMessage(message, dataMessage);
    if (valid) {
      ZOR_LOG_INFO("Received authentication response from the server with valid credentials");
      return HANDSHAKE_DONE;
    }
    // Without credentials there is nothing the user could correct, so a rejection ends the
    // handshake instead of asking again.
    if (method == AuthenticationMethodEnum::NONE) {
      fail("Connection rejected by server");
      return HANDSHAKE_FAILED;
    }
    ZOR_LOG_INFO("Received authentication response from the server with invalid credentials. Retry");
    refused = TRUE;
    setLastError(String(INVALID_CREDENTIALS_TEXT));
    // The missing callback is tested by itself because reportStatus answers TRUE without one, and
    // the loop would then send the same refused credentials again and again. The error text is set
    // before the callback so that it can be shown along with the new question.
    if (level.m_eventStatus == nullptr || !reportStatus(2)) {
      return HANDSHAKE_SILENT_END;
    }
  }
  // The loop was left because of a stop, which is not reported.
  return HANDSHAKE_SILENT_END;
}

uint32_t ClientToServerRemoteConnection::failAfterRefusal() {
  ZOR_LOG_WARN("The server ended the connection after refusing the credentials");
  fail(INVALID_CREDENTIALS_TEXT);
  return HANDSHAKE_FAILED;
}

void ClientToServerRemoteConnection::stopMainChannel() { zor_endMainRemoteChannel(getLevel().m_mainChannel); }

// Also reached when the application declines status 4 or the task thread could not start, so
// stopping that thread has to work when it never ran. Unlike a silent end of the handshake, this
// reports status 1 in those cases too.
uint32_t ClientToServerRemoteConnection::shutdown() {
  RemoteConnectionLevel& base = getConnectionLevel();
  ClientToServerRemoteConnectionLevel& level = getLevel();
  // The flag comes first, so both loops see it on their next turn. The transport is shut down
  // before the task thread is joined, so that a send blocked in it can return and does not hold up
  // the join.
  base.m_stop.exchange(1);
  base.m_transport->shutdownConnection();
  level.m_watchdog.end();
  level.m_taskThread.stop();
  // Stopped once the task thread is gone, so no queued task runs against a channel being taken
  // down. The queue is closed after that, which also covers anything the channel queued while
  // stopping.
  stopMainChannel();
  base.closeSendQueue(TRUE);
  // A reason left by handleMainChannelAction, such as a main channel that would not start again,
  // wins over the general text. It is set before the callback, after which no member may be
  // touched.
  setLastError(level.m_endReason.getLength() != 0 ? level.m_endReason : String("Connection dropped"));
  reportStatus(1);
  return 1;
}

void ClientToServerRemoteConnection::readMessages() {
  // The receive loop is shared code; these hooks are the parts it calls back for on this end of
  // the connection. They run on the connection thread, so they must not wait for it to end.
  const RemoteEndHooks<ClientToServerRemoteConnection> hooks = {
      &ClientToServerRemoteConnection::handleMainChannelAction, &ClientToServerRemoteConnection::handleClientOwnership,
      &ClientToServerRemoteConnection::routeOwnStream};
  zor_receiveRemoteMessages(*this, getLevel(), hooks, "server", TRUE);
}

void ClientToServerRemoteConnection::routeOwnStream(uint32_t p_stream, IRemoteMessage* p_message,
                                                    DataMessage* p_dataMessage) {
  ClientToServerRemoteConnectionLevel& level = getLevel();
  // Only streams 1, 4 and 5 are delivered here; a message with another number is passed over
  // without an error.
  switch (p_stream) {
    case 1:
      zor_handleRemoteChannelMessage(level.m_mainChannel, p_message, p_dataMessage);
      return;
    case 4:
      zor_handleRemoteChannelMessage(level.m_inputChannel, p_message, p_dataMessage);
      return;
    case 5:
      zor_handleRemoteChannelMessage(level.m_clipboardChannel, p_message, p_dataMessage);
      return;
    default:
      return;
  }
}

// The server drives the main channel with three actions. STOP stops it and reports 2. RESET stops
// it, sends a RESET back and reports 3. START starts the same channel object again and reports 1.
// These numbers belong to the display channel callback and are unrelated to those of reportStatus.
void ClientToServerRemoteConnection::handleMainChannelAction(IRemoteMessage* p_message) {
  ClientToServerRemoteConnectionLevel& level = getLevel();
  IMainChannelActionControlRemoteMessage* action =
      zor_findMainChannelAction(p_message, level.m_mainChannel != nullptr ? TRUE : FALSE);
  if (action == nullptr) {
    return;
  }
  ClientEventDisplayChannelStatus_FUNC statusCallback = level.m_eventDisplayChannelStatus;
  switch (action->getAction()) {
    case MainChannelActionEnum::STOP:
    case MainChannelActionEnum::RESET: {
      zor_stopMainRemoteChannel(level.m_mainChannel);
      if (action->getAction() == MainChannelActionEnum::STOP) {
        if (statusCallback != nullptr) {
          statusCallback(this, 2);
        }
        return;
      }
      // The answer to a RESET is queued only after the channel has stopped, so the server does not
      // hear of the reset before it has been done here.
      IMainChannelActionControlRemoteMessage* reset = zor_createObjectAs<IMainChannelActionControlRemoteMessage>(
          ZOR_MAIN_CHANNEL_ACTION_CONTROL_REMOTE_MESSAGE_CLASS_GUID);
      ZOR_ASSERT(reset != NULL);
      reset->setAction(MainChannelActionEnum::RESET);
      (void)sendMessageAsync(reset, nullptr);
      reset->release();
      if (statusCallback != nullptr) {
        statusCallback(this, 3);
      }
      return;
    }
    case MainChannelActionEnum::START:
      ZOR_LOG_INFO("Start main channel");
      if (!level.m_mainChannel->start(this)) {
        ZOR_LOG_WARN("Unable to start main channel");
        // fail is not used here because the reader and the task thread are running. The reason is
        // stored first, then the stop is requested; the read loop ends and shutdown reports the
        // reason with status 1.
        level.m_endReason = String("Unable to start main channel");
        getConnectionLevel().requestStop();
        return;
      }
      ZOR_LOG_INFO("Main channel started");
      if (statusCallback != nullptr) {
        statusCallback(this, 1);
      }
      return;
    default:
      return;
  }
}

void ClientToServerRemoteConnection::handleClientOwnership(IRemoteMessage* p_message) {
  IClientOwnershipControlRemoteMessage* ownership = dynamic_cast<IClientOwnershipControlRemoteMessage*>(p_message);
  if (ownership == nullptr) {
    return;
  }
  // Kept as 1 or 0 in an atomic because the receive thread writes it while hasClientOwnership may
  // be called from another thread.
  getLevel().m_clientOwnership.exchange(ownership->hasOwnership() ? 1 : 0);
  ZOR_LOG_INFO("Received client ownership control message with state:%s",
               getLevel().m_clientOwnership.get() == 1 ? "TRUE" : "FALSE");
  // The state goes back to the server in a message of its own, not in the received one. It is
  // queued after the new state is stored, so hasClientOwnership already agrees with what the
  // server is told.
  IClientOwnershipControlRemoteMessage* propagate = zor_createObjectAs<IClientOwnershipControlRemoteMessage>(
      ZOR_CLIENT_OWNERSHIP_CONTROL_REMOTE_MESSAGE_CLASS_GUID);
  ZOR_ASSERT(propagate != NULL);
  propagate->setOwnership(ownership->hasOwnership());
  (void)sendMessageAsync(propagate, nullptr);
  propagate->release();
}

}  // namespace zor
