// ServerToClientRemoteConnection, the server's end of one viewer connection. start hands it an
// accepted transport; its thread sends the greeting, answers the viewer's connection request,
// authenticates the viewer, starts the main channel and then reads the viewer's messages, handing
// each to the channel of its family, while a second thread runs the queued tasks: the
// authentication answers until the viewer is admitted, then every queued send, input and
// clipboard message and ownership notice, so that they leave in queue order.
//
// The connection thread is the transport's only receiver, from the connection request on: the
// transport takes every receive on the thread of its first. The connection request and each
// authentication request are awaited within a bound, after which the connection ends. A refused
// authentication is answered after a delay and the next request is read only once that answer
// left; after a few refusals the connection ends. No credential reaches a log line, and the
// password bytes of a request are wiped once checked. stop shuts the transport down before it
// joins, so a receive blocked in it returns at once, during the authentication as later.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/remote/i_audio_remote_channels.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_input_clipboard_file_remote_channels.h"
#include "zor_common/remote/i_remote_channel.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/remote_configuration_settings.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/owned_thread.h"
#include "zor_common/zor_threading/semaphore.h"
#include "zor_common/zor_threading/task_queue.h"
#include "zor_core/object/object_level.h"
#include "zor_remote/connections/clipboard_transfer.h"
#include "zor_remote/connections/remote_connection.h"
#include "zor_remote/messages/remote_class_level.h"
#include "zor_remote/pipelines/audio_encode_stage.h"
#include "zor_remote/pipelines/cursor_encode_stage.h"
#include "zor_remote/pipelines/frame_encode_stage.h"

namespace zor {

class IAuthenticationControlRequestRemoteMessage;
class IAuthenticationControlResponseRemoteMessage;

// The user name with which the session agent logs in; its password is the agent GUID's text.
extern const char* const ZOR_REMOTE_AGENT_USERNAME;
// Refused authentications after which a connection ends.
constexpr uint32_t ZOR_REMOTE_MAX_AUTHENTICATION_ATTEMPTS = 5;
// How long a refused authentication waits before its answer leaves, in microseconds.
constexpr uint64_t ZOR_REMOTE_AUTHENTICATION_REFUSAL_DELAY = 1000000;
// The longest wait for the viewer's connection request, which no person answers, in
// milliseconds.
constexpr uint32_t ZOR_REMOTE_CONNECTION_REQUEST_TIMEOUT =
    static_cast<uint32_t>(ZOR_REMOTE_HANDSHAKE_TIMEOUT / 1000000);
// The longest wait for each authentication request, from the connection response or the last
// answer on, in milliseconds, where the viewer asks nobody for it: no authentication, or the
// session agent.
constexpr uint32_t ZOR_REMOTE_AUTHENTICATION_REQUEST_TIMEOUT = 60000;
// The same wait where the viewer may be asking a person for the user name and password: as long
// as a person may take to look a password up and type it. The transport's socket, whose own wait
// for a byte is far shorter, waits as long meanwhile.
constexpr uint32_t ZOR_REMOTE_CREDENTIALS_REQUEST_TIMEOUT = 600000;

struct ServerToClientRemoteConnectionLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IServerToClientRemoteConnection)

  ServerToClientRemoteConnectionLevel() = default;
  ~ServerToClientRemoteConnectionLevel() {
    delete m_audioPipeline;
    delete m_cursorPipeline;
    delete m_framePipeline;
  }
  ServerToClientRemoteConnectionLevel(const ServerToClientRemoteConnectionLevel&) = delete;
  ServerToClientRemoteConnectionLevel& operator=(const ServerToClientRemoteConnectionLevel&) = delete;

  // Everything at its start value but the server settings, the authentication service directory,
  // the refusal delay and the handshake's bounds, which keep theirs.
  void init_This();
  // Stops the connection first (its threads use what this level holds) and then the encode
  // pipelines, then releases the channels and the held objects and zeroes the agent GUID.
  void release_This();
  // Only the session ID is copied.
  void copy_This(const ServerToClientRemoteConnectionLevel& p_src) { m_sessionID = p_src.m_sessionID; }
  // A failed assertion, in debug builds, when the task thread runs and the caller is another
  // thread: the queued tasks, in queue order on it alone.
  void assertOnTaskThread() const;

  // The base level of the same object, set by the class's constructor.
  RemoteConnectionLevel* m_base = nullptr;
  // Made with the connection and kept for its life; stopped (emptied, numbering from 1 again)
  // whenever the connection is released. Their workers take the display and audio channels
  // through the connection's channel lock.
  AudioEncodePipeline* m_audioPipeline = nullptr;
  FrameEncodePipeline* m_framePipeline = nullptr;
  CursorFrameEncodePipeline* m_cursorPipeline = nullptr;
  // Guards the swap of the display and audio channels against the encode workers, which take
  // them from other threads; the connection's own threads set and read them in turn.
  mutable Mutex m_channelMutex;
  // Drained by the task thread until the viewer is admitted.
  TaskQueue m_authenticationQueue;
  Atomic<uint32_t> m_credentialsValid;
  // 1 once the positive authentication answer left.
  Atomic<uint32_t> m_admitted;
  // Signalled by the task that sent an authentication answer, or failed to.
  Semaphore m_authenticationAnswered{0};
  uint32_t m_refusedAuthentications = 0;
  String m_username;
  IServerMainRemoteChannel* m_mainChannel = nullptr;
  IServerAudioRemoteChannel* m_audioChannel = nullptr;
  IServerDisplayRemoteChannel* m_displayChannel = nullptr;
  IServerInputRemoteChannel* m_inputChannel = nullptr;
  IServerClipboardRemoteChannel* m_clipboardChannel = nullptr;
  IServerFileRemoteChannel* m_fileChannel = nullptr;
  ISystemDisplay* m_systemDisplay = nullptr;
  IAudioGrabber* m_audioGrabber = nullptr;
  IDisplayHandler* m_displayHandler = nullptr;
  IClipboardManager* m_clipboardManager = nullptr;
  // The viewer's item being applied, the sources of the file list offered, the list last sent.
  ClipboardCaptureState m_clipboardCapture;
  // The fetches of the viewer's clipboard files that run; ended when the connection ends.
  ClipboardFetchState m_clipboardFetch;
  ServerRemoteSettings m_serverSettings;
  // Where the system authentication finds its PAM services, with its trailing "/".
  String m_authenticationServiceDirectory;
  // Microseconds.
  uint64_t m_refusalDelay = ZOR_REMOTE_AUTHENTICATION_REFUSAL_DELAY;
  // Milliseconds.
  uint32_t m_connectionRequestTimeout = ZOR_REMOTE_CONNECTION_REQUEST_TIMEOUT;
  uint32_t m_authenticationRequestTimeout = ZOR_REMOTE_AUTHENTICATION_REQUEST_TIMEOUT;
  uint32_t m_credentialsRequestTimeout = ZOR_REMOTE_CREDENTIALS_REQUEST_TIMEOUT;
  // Bounds each wait for the viewer before it is admitted: a peer that opened the transport and
  // then says nothing does not hold the connection for ever.
  RemoteHandshakeWatchdog m_watchdog;
  bool_t m_agent = FALSE;
  GUID_t m_agentGUID = {};
  String m_clientMachineUserID;
  mutable Mutex m_ownershipMutex;
  uint8_t m_clientOwnership = 0;
  // Monotonic nanoseconds.
  Atomic<int64_t> m_lastPingTime;

  ServerEventPassthroughMessage_FUNC m_eventPassthroughMessage = nullptr;
  ServerEventPing_FUNC m_eventPing = nullptr;
  ServerEventStatus_FUNC m_eventStatus = nullptr;
  ServerEventSelectSession_FUNC m_eventSelectSession = nullptr;
  String m_sessionID;
  // Runs the authentication queue, then the task queue. Its queued tasks hold references to the
  // connection, so the last of them may go, and the connection with it, on this thread. Last: it
  // goes before what it uses.
  SelfStoppingThread m_taskThread;
};

class ServerToClientRemoteConnection
    : public ObjectLevelT<ServerToClientRemoteConnection, RemoteConnectionT<IServerToClientRemoteConnection>,
                          ServerToClientRemoteConnectionLevel> {
 public:
  ServerToClientRemoteConnection();
  // Stops the threads while the connection's own operations, which the tasks they run call,
  // still exist.
  ~ServerToClientRemoteConnection() override;

  bool_t sendMessageAsync(IRemoteMessage* p_message, Array<unsigned char>* p_payload) override;
  bool_t audioEncodeRequest(uint32_t p_sourceIndex, AudioQualityTypeEnum p_quality, uint32_t p_audioStreamID,
                            uint64_t p_audioTrackID, uint8_t p_channel, bool_t p_ackRequested,
                            IAudioEncoderContext* p_encoderContext, ThreadPool* p_pool, IAudioTrack* p_track) override;
  bool_t frameEncodeRequest(uint32_t p_screenIndex, FrameLayerTypeEnum p_layer, uint32_t p_frameStreamID,
                            uint64_t p_frameID, uint8_t p_slice, bool_t p_lastSlice,
                            IFrameEncoderContext* p_encoderContext, ThreadPool* p_pool,
                            IUnpackedFrameData* p_frame) override;
  bool_t cursorFrameEncodeRequest(uint32_t p_screenIndex, uint64_t p_cursorFrameID, ThreadPool* p_pool,
                                  IPointerCursorData* p_cursor) override;
  bool_t sendFileAsync(const String& p_sourceFilePath, const String& p_directoryPath, const String& p_fileName,
                       ServerSendFileCallback_FUNC p_callback, void* p_userData) override;
  bool_t fetchClipboardFileAsync(const String& p_relativePath, const String& p_directoryPath,
                                 const String& p_fileName, ServerSendFileCallback_FUNC p_callback) override;
  bool_t start(IServerTransport* p_transport, bool_t p_passthrough, void* p_userData, bool_t p_agent,
               ISystemDisplay* p_display, IAudioGrabber* p_audioGrabber, IDisplayHandler* p_displayHandler) override;
  bool_t stop() override;
  void switchDesktop() override;
  void setClientOwnership(bool_t p_ownership, bool_t p_force) override;

  IServerAudioRemoteChannel* getAudioChannel() const override { return zor_loadRemoteChannel(getLevel().m_audioChannel); }
  void setAudioChannel(IServerAudioRemoteChannel* p_channel) override;
  IServerDisplayRemoteChannel* getDisplayChannel() const override { return zor_loadRemoteChannel(getLevel().m_displayChannel); }
  void setDisplayChannel(IServerDisplayRemoteChannel* p_channel) override;
  IServerInputRemoteChannel* getInputChannel() const override { return zor_loadRemoteChannel(getLevel().m_inputChannel); }
  void setInputChannel(IServerInputRemoteChannel* p_channel) override {
    zor_replaceRemoteChannel(getLevel().m_inputChannel, p_channel);
  }
  IServerClipboardRemoteChannel* getClipboardChannel() const override { return zor_loadRemoteChannel(getLevel().m_clipboardChannel); }
  void setClipboardChannel(IServerClipboardRemoteChannel* p_channel) override {
    zor_replaceRemoteChannel(getLevel().m_clipboardChannel, p_channel);
  }
  IServerFileRemoteChannel* getFileChannel() const override { return zor_loadRemoteChannel(getLevel().m_fileChannel); }
  void setFileChannel(IServerFileRemoteChannel* p_channel) override {
    zor_replaceRemoteChannel(getLevel().m_fileChannel, p_channel);
  }
  ISystemDisplay* getSystemDisplay() const override { return getLevel().m_systemDisplay; }
  IAudioGrabber* getAudioGrabber() const override { return getLevel().m_audioGrabber; }
  IDisplayHandler* getDisplayHandler() const override { return getLevel().m_displayHandler; }
  IClipboardManager* getClipboardManager() const override { return getLevel().m_clipboardManager; }
  const ServerRemoteSettings& getServerSettings() const override { return getLevel().m_serverSettings; }
  ServerRemoteSettings& getMutableServerSettings() override { return getLevel().m_serverSettings; }
  void setServerSettings(const ServerRemoteSettings& p_settings) override;
  const GUID_t& getAgentGUID() const override { return getLevel().m_agentGUID; }
  GUID_t& getMutableAgentGUID() override { return getLevel().m_agentGUID; }
  void setAgentGUID(const GUID_t& p_guid) override { getLevel().m_agentGUID = p_guid; }
  const String& getUsername() const override { return getLevel().m_username; }
  const String& getClientMachineUserID() const override { return getLevel().m_clientMachineUserID; }
  // A depth: one lock per ItemBegin of the viewer, one unlock per ItemEnd.
  void lockClipboardUpdate() override { getLevel().m_clipboardCapture.beginRemoteItem(); }
  void unlockClipboardUpdate() override { getLevel().m_clipboardCapture.endRemoteItem(); }
  bool_t isClipboardUpdateLocked() const override { return getLevel().m_clipboardCapture.isRemoteItemActive(); }
  bool_t hasClientOwnership() const override;
  int64_t getLastPingTime() const override { return getLevel().m_lastPingTime.get(); }
  bool_t resolveClipboardFileSourcePath(const String& p_relativePath, String& p_sourcePath) const override;
  bool_t isEchoedClipboardFileList(const List<ClipboardFileDescriptor>& p_files) override;

#define ZOR_SERVER_CONNECTION_EVENT(p_name)                                                                   \
  ServerEvent##p_name##_FUNC getEvent##p_name() const override { return getLevel().m_event##p_name; }        \
  void setEvent##p_name(ServerEvent##p_name##_FUNC p_callback) override { getLevel().m_event##p_name = p_callback; }
  ZOR_SERVER_CONNECTION_EVENT(PassthroughMessage)
  ZOR_SERVER_CONNECTION_EVENT(Ping)
  ZOR_SERVER_CONNECTION_EVENT(Status)
#undef ZOR_SERVER_CONNECTION_EVENT

  ServerToClientRemoteConnectionReserved* getServerToClientRemoteConnectionReserved() const override {
    return getLevelReserved();
  }
  const String& getSessionID() const override { return getLevel().m_sessionID; }
  void setSessionID(const String& p_sessionID) override { getLevel().m_sessionID = p_sessionID; }
  void setEventSelectSession(ServerEventSelectSession_FUNC p_callback) override {
    getLevel().m_eventSelectSession = p_callback;
  }
  StreamingRemoteSettings getStreamingSettingsCopy() const override { return copyStreamingSettings(); }

  // The PAM configuration directory of the system authentication, with its trailing "/"; the
  // system's own by default.
  void setAuthenticationServiceDirectory(const String& p_directory) {
    getLevel().m_authenticationServiceDirectory = p_directory;
  }
  // How long a refused authentication waits before its answer leaves, in microseconds; a
  // harness that drives many connections shortens it.
  void setAuthenticationRefusalDelay(uint64_t p_microseconds) { getLevel().m_refusalDelay = p_microseconds; }
  // The longest waits for the connection request and for each authentication request, in
  // milliseconds, the second whether or not a person is asked for the credentials; 0 stands for
  // the defaults. A harness shortens them.
  void setHandshakeTimeouts(uint32_t p_connectionRequestMilliseconds, uint32_t p_authenticationRequestMilliseconds) {
    getLevel().m_connectionRequestTimeout =
        p_connectionRequestMilliseconds != 0 ? p_connectionRequestMilliseconds : ZOR_REMOTE_CONNECTION_REQUEST_TIMEOUT;
    getLevel().m_authenticationRequestTimeout = p_authenticationRequestMilliseconds != 0
                                                    ? p_authenticationRequestMilliseconds
                                                    : ZOR_REMOTE_AUTHENTICATION_REQUEST_TIMEOUT;
    getLevel().m_credentialsRequestTimeout = p_authenticationRequestMilliseconds != 0
                                                 ? p_authenticationRequestMilliseconds
                                                 : ZOR_REMOTE_CREDENTIALS_REQUEST_TIMEOUT;
  }
  // The main channel the connection started, without a reference; null before.
  IServerMainRemoteChannel* getMainChannel() const { return getLevel().m_mainChannel; }
  // The display and audio channels with a reference for the caller, or null, taken under the
  // channel lock.
  IServerDisplayRemoteChannel* acquireDisplayChannel() const;
  IServerAudioRemoteChannel* acquireAudioChannel() const;
  FrameEncodePipeline& getFramePipeline() { return *getLevel().m_framePipeline; }
  CursorFrameEncodePipeline& getCursorPipeline() { return *getLevel().m_cursorPipeline; }
  AudioEncodePipeline& getAudioPipeline() { return *getLevel().m_audioPipeline; }
  ClipboardCaptureState& getClipboardCaptureState() { return getLevel().m_clipboardCapture; }
  ClipboardFetchState& getClipboardFetchState() { return getLevel().m_clipboardFetch; }
  // The clipboard manager's change event; the connection is the manager's user data.
  static void eventClipboardUpdate(IClipboardManager* p_manager);

  // The task queue's tasks, run on the task thread.
  static void asyncTaskSendMessage(AsyncData* p_asyncData, TaskQueue* p_taskQueue);
  static void asyncTaskInputMessage(AsyncData* p_asyncData, TaskQueue* p_taskQueue);
  static void asyncTaskClipboardMessage(AsyncData* p_asyncData, TaskQueue* p_taskQueue);
  static void asyncTaskSwitchDesktop(AsyncData* p_asyncData, TaskQueue* p_taskQueue);
  static void asyncTaskClientOwnership(AsyncData* p_asyncData, TaskQueue* p_taskQueue);

 private:
  static uint32_t threadFunction(void* p_connection);
  static uint32_t taskFunction(void* p_connection);
  // Ends the task thread's wait for a task of either queue.
  static void wakeTaskThread(void* p_connection);
  // The greeting, the connection request and the authentication, then the reading: 1 after a stop
  // or the end of the transport, 0 after a failure.
  uint32_t run();
  // Reads until the viewer is admitted: 1 admitted, 0 refused for good, dropped or silent too
  // long, 2 stopped.
  uint32_t authenticate();
  // The next authentication request within its bound, the other messages dropped unanswered;
  // null (with a WARN when the bound passed) once the transport failed or the connection stops.
  // The bound is a person's time where the viewer may be asking one for the credentials.
  IRemoteMessage* readAuthenticationRequest(DataMessage*& p_dataMessage);
  // TRUE where the viewer may be asking a person for the credentials before its request.
  bool_t mayAskAPerson() const;
  // Decides on one request and queues its answer; TRUE when the credentials were accepted.
  bool_t answerAuthentication(IAuthenticationControlRequestRemoteMessage* p_request);
  bool_t checkCredentials(const String& p_username, const String& p_password,
                          IAuthenticationControlResponseRemoteMessage* p_response);
  // Waits until the task thread sent the last queued answer, or the connection stops.
  void waitForAuthenticationAnswer();
  // Reads and routes messages until the connection stops or the transport fails.
  void readMessages();
  // The main, input and clipboard messages, on the receive thread.
  void routeOwnStream(uint32_t p_stream, IRemoteMessage* p_message, DataMessage* p_dataMessage);
  void handleMainChannelAction(IRemoteMessage* p_message);
  void handleClientOwnership(IRemoteMessage* p_message);
  // Creates and starts the main channel and the clipboard manager once the viewer is admitted.
  void startMainChannel();
  bool_t restartMainChannel();
  void stopMainChannel();
  // The next message object of the transport, or null once it failed or the connection stops;
  // unreadable messages are skipped.
  IRemoteMessage* readMessage(DataMessage*& p_dataMessage);
  void reportStatus(uint32_t p_status);
  // Raises the stop flag and wakes both queues, from any thread.
  void requestStop();
  // Ends the task thread and everything the run started; status 0.
  uint32_t finish(uint32_t p_result);
};

// The task records of the connection: each holds a reference to what it carries.
// An input or clipboard message for the channel that was installed when it arrived.
class HandleInputMessageAsyncData : public AsyncData {
 public:
  // One of the two channels is set.
  HandleInputMessageAsyncData(IServerToClientRemoteConnection* p_connection, IServerInputRemoteChannel* p_inputChannel,
                              IServerClipboardRemoteChannel* p_clipboardChannel, IRemoteMessage* p_inputMessage,
                              DataMessage* p_dataMessage);
  ~HandleInputMessageAsyncData() override;
  HandleInputMessageAsyncData(const HandleInputMessageAsyncData&) = delete;
  HandleInputMessageAsyncData& operator=(const HandleInputMessageAsyncData&) = delete;

  IServerToClientRemoteConnection* m_connection;
  IServerInputRemoteChannel* m_inputChannel;
  IServerClipboardRemoteChannel* m_clipboardChannel;
  IRemoteMessage* m_inputMessage;
  DataMessage* m_dataMessage;
};

class ClientOwnershipAsyncData : public AsyncData {
 public:
  ClientOwnershipAsyncData(IServerToClientRemoteConnection* p_connection, uint8_t p_state);
  ~ClientOwnershipAsyncData() override;
  ClientOwnershipAsyncData(const ClientOwnershipAsyncData&) = delete;
  ClientOwnershipAsyncData& operator=(const ClientOwnershipAsyncData&) = delete;

  IServerToClientRemoteConnection* m_connection;
  uint8_t m_state;
};

class HandleConnectionAsyncData : public AsyncData {
 public:
  explicit HandleConnectionAsyncData(IServerToClientRemoteConnection* p_connection);
  ~HandleConnectionAsyncData() override;
  HandleConnectionAsyncData(const HandleConnectionAsyncData&) = delete;
  HandleConnectionAsyncData& operator=(const HandleConnectionAsyncData&) = delete;

  IServerToClientRemoteConnection* m_connection;
};

}  // namespace zor
