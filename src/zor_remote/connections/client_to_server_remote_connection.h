// ClientToServerRemoteConnection, the viewer's end of one connection to a server. connect hands
// it an opened transport; its thread checks the server's greeting, sends the connection request,
// authenticates with the credentials its status callback lets the application supply, starts the
// main channel, and then reads the server's messages while a second thread runs the queued sends,
// until it is stopped or the transport fails. The reader answers pending requests, acts on main channel actions and
// ownership notices and hands every other message to the channel of its family.
//
// Every wait of the handshake is bounded and ends at stop: disconnect shuts the transport down
// before it joins the thread, so a receive blocked in it returns at once.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/remote/i_audio_remote_channels.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_input_clipboard_file_remote_channels.h"
#include "zor_common/remote/i_remote_channel.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/remote_configuration_settings.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/zor_threading/owned_thread.h"
#include "zor_common/zor_threading/semaphore.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_core/object/object_level.h"
#include "zor_remote/connections/clipboard_transfer.h"
#include "zor_remote/connections/remote_connection.h"
#include "zor_remote/messages/remote_class_level.h"
#include "zor_remote/pipelines/audio_decode_stage.h"
#include "zor_remote/pipelines/cursor_decode_stage.h"
#include "zor_remote/pipelines/frame_decode_stage.h"

namespace zor {

class IClientToServerRemoteConnection;

struct ClientToServerRemoteConnectionLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IClientToServerRemoteConnection)

  ClientToServerRemoteConnectionLevel() = default;
  ~ClientToServerRemoteConnectionLevel() {
    delete m_audioPipeline;
    delete m_cursorPipeline;
    delete m_framePipeline;
  }
  ClientToServerRemoteConnectionLevel(const ClientToServerRemoteConnectionLevel&) = delete;
  ClientToServerRemoteConnectionLevel& operator=(const ClientToServerRemoteConnectionLevel&) = delete;

  // Everything at its start value but the client settings, which keep theirs.
  void init_This();
  // Stops the connection first (its threads use what this level holds), then releases the
  // channels and clears the credentials.
  void release_This();
  // Only the session ID is copied.
  void copy_This(const ClientToServerRemoteConnectionLevel& p_src) { m_sessionID = p_src.m_sessionID; }

  // The base level of the same object, set by the class's constructor.
  RemoteConnectionLevel* m_base = nullptr;
  // Made with the connection and kept for its life; stopped (emptied, numbering from 1 again)
  // whenever the connection is released.
  AudioDecodePipeline* m_audioPipeline = nullptr;
  FrameDecodePipeline* m_framePipeline = nullptr;
  CursorFrameDecodePipeline* m_cursorPipeline = nullptr;

  String m_username;
  String m_password;
  IClientMainRemoteChannel* m_mainChannel = nullptr;
  IClientAudioRemoteChannel* m_audioChannel = nullptr;
  IClientDisplayRemoteChannel* m_displayChannel = nullptr;
  IClientInputRemoteChannel* m_inputChannel = nullptr;
  IClientClipboardRemoteChannel* m_clipboardChannel = nullptr;
  IClientFileRemoteChannel* m_fileChannel = nullptr;
  ClientRemoteSettings m_clientSettings;
  String m_machineUserID;
  Atomic<uint32_t> m_clientOwnership;
  // Bounds each wait for the server during the handshake.
  RemoteHandshakeWatchdog m_watchdog;
  // The reason a running connection ended for, which its shutdown reports in place of
  // "Connection dropped"; empty when it was only stopped.
  String m_endReason;
  // The frame rate the viewer stated in its last frame acknowledgement, 0 before the first: what
  // the connection states for the frames it acknowledges without presenting them.
  Atomic<uint32_t> m_viewerFramerate;

  ClientEventReceiveAudioTrack_FUNC m_eventReceiveAudioTrack = nullptr;
  ClientEventReceiveAudioLayout_FUNC m_eventReceiveAudioLayout = nullptr;
  ClientEventReceiveFrame_FUNC m_eventReceiveFrame = nullptr;
  ClientEventReceivePointerCursorData_FUNC m_eventReceivePointerCursorData = nullptr;
  ClientEventReceivePointerPosition_FUNC m_eventReceivePointerPosition = nullptr;
  ClientEventBeginClipboardItem_FUNC m_eventBeginClipboardItem = nullptr;
  ClientEventReceiveClipboardString_FUNC m_eventReceiveClipboardString = nullptr;
  ClientEventReceiveClipboardImage_FUNC m_eventReceiveClipboardImage = nullptr;
  ClientEventReceiveClipboardCustomData_FUNC m_eventReceiveClipboardCustomData = nullptr;
  ClientEventReceiveClipboardFileList_FUNC m_eventReceiveClipboardFileList = nullptr;
  ClientEventGetClipboardFilePath_FUNC m_eventGetClipboardFilePath = nullptr;
  ClientEventEndClipboardItem_FUNC m_eventEndClipboardItem = nullptr;
  ClientEventUpdateNetworkLatency_FUNC m_eventUpdateNetworkLatency = nullptr;
  ClientEventReceiveDisplayLayout_FUNC m_eventReceiveDisplayLayout = nullptr;
  ClientEventPassthroughMessage_FUNC m_eventPassthroughMessage = nullptr;
  ClientEventStatus_FUNC m_eventStatus = nullptr;
  ClientEventDisplayChannelStatus_FUNC m_eventDisplayChannelStatus = nullptr;

  String m_sessionID;
  // The fetches of the server's clipboard files that run; ended when the connection ends.
  ClipboardFetchState m_clipboardFetch;
  // Drains the task queue once the connection runs; the connection thread itself reads, since
  // the transport takes every receive on the thread of its first. Its queued tasks hold
  // references to the connection, so the last of them may go, and the connection with it, on
  // this thread. Last: it goes before what it uses.
  SelfStoppingThread m_taskThread;
};

class ClientToServerRemoteConnection
    : public ObjectLevelT<ClientToServerRemoteConnection, RemoteConnectionT<IClientToServerRemoteConnection>,
                          ClientToServerRemoteConnectionLevel> {
 public:
  ClientToServerRemoteConnection();
  // Stops the threads and the frame pipeline while the connection's own operations, which the
  // callbacks they run may call, still exist.
  ~ClientToServerRemoteConnection() override;

  bool_t sendMessageAsync(IRemoteMessage* p_message, Array<unsigned char>* p_payload) override;
  bool_t audioDecodeRequest(uint32_t p_sourceIndex, AudioQualityTypeEnum p_quality, uint32_t p_audioStreamID,
                            uint64_t p_audioTrackID, uint8_t p_channel, bool_t p_ackRequested,
                            IAudioDecoderContext* p_decoderContext, ThreadPool* p_pool, DataMessage* p_message,
                            uint8_t p_numOfChannels, uint64_t p_numOfSamples, uint32_t p_samplesPerSec,
                            uint32_t p_codecSampleRate, AudioTypeBitsEnum p_codecAudioFormat,
                            AudioModelEnum p_codecAudioModel, uint32_t p_timeWindow, uint32_t p_uncompressedSize,
                            bool_t p_keyTrack) override;
  bool_t frameDecodeRequest(uint32_t p_screenIndex, FrameLayerTypeEnum p_layer, uint32_t p_frameStreamID,
                            uint64_t p_frameID, uint8_t p_slice, bool_t p_ackRequested,
                            IFrameDecoderContext* p_decoderContext, ThreadPool* p_pool, DataMessage* p_message,
                            uint32_t p_width, uint32_t p_height, uint64_t p_videoFrameID, IDiffmap* p_diffmap,
                            uint32_t p_uncompressedSize) override;
  bool_t cursorFrameDecodeRequest(uint32_t p_screenIndex, uint64_t p_frameID, const String& p_imageFormat,
                                  const Vector2<int>& p_hotSpot, PointerCursorTypeEnum p_cursorType,
                                  const String& p_compressionFormat, uint32_t p_uncompressedSize, ThreadPool* p_pool,
                                  DataMessage* p_message) override;
  bool_t sendFileAsync(const String& p_sourceFilePath, const String& p_directoryPath, const String& p_fileName,
                       ClientSendFileCallback_FUNC p_callback, void* p_userData) override;
  bool_t fetchClipboardFileAsync(const String& p_relativePath, const String& p_directoryPath,
                                 const String& p_fileName, ClientSendFileCallback_FUNC p_callback) override;
  bool_t connect(IClientTransport* p_transport, bool_t p_passthrough, void* p_userData) override;
  bool_t disconnect() override;

  const String& getUsername() const override { return getLevel().m_username; }
  void setUsername(const String& p_username) override { getLevel().m_username = p_username; }
  const String& getPassword() const override { return getLevel().m_password; }
  void setPassword(const String& p_password) override { getLevel().m_password = p_password; }
  IClientAudioRemoteChannel* getAudioChannel() const override { return zor_loadRemoteChannel(getLevel().m_audioChannel); }
  void setAudioChannel(IClientAudioRemoteChannel* p_channel) override {
    zor_replaceRemoteChannel(getLevel().m_audioChannel, p_channel);
  }
  IClientDisplayRemoteChannel* getDisplayChannel() const override { return zor_loadRemoteChannel(getLevel().m_displayChannel); }
  void setDisplayChannel(IClientDisplayRemoteChannel* p_channel) override {
    zor_replaceRemoteChannel(getLevel().m_displayChannel, p_channel);
  }
  IClientInputRemoteChannel* getInputChannel() const override { return zor_loadRemoteChannel(getLevel().m_inputChannel); }
  void setInputChannel(IClientInputRemoteChannel* p_channel) override {
    zor_replaceRemoteChannel(getLevel().m_inputChannel, p_channel);
  }
  IClientClipboardRemoteChannel* getClipboardChannel() const override { return zor_loadRemoteChannel(getLevel().m_clipboardChannel); }
  void setClipboardChannel(IClientClipboardRemoteChannel* p_channel) override {
    zor_replaceRemoteChannel(getLevel().m_clipboardChannel, p_channel);
  }
  IClientFileRemoteChannel* getFileChannel() const override { return zor_loadRemoteChannel(getLevel().m_fileChannel); }
  void setFileChannel(IClientFileRemoteChannel* p_channel) override {
    zor_replaceRemoteChannel(getLevel().m_fileChannel, p_channel);
  }
  const ClientRemoteSettings& getClientSettings() const override { return getLevel().m_clientSettings; }
  ClientRemoteSettings& getMutableClientSettings() override { return getLevel().m_clientSettings; }
  void setClientSettings(const ClientRemoteSettings& p_settings) override { getLevel().m_clientSettings = p_settings; }
  const String& getMachineUserID() const override { return getLevel().m_machineUserID; }
  void setMachineUserID(const String& p_machineUserID) override { getLevel().m_machineUserID = p_machineUserID; }
  bool_t hasClientOwnership() const override { return getLevel().m_clientOwnership.get() == 1 ? TRUE : FALSE; }

#define ZOR_CLIENT_CONNECTION_EVENT(p_name)                                                                   \
  ClientEvent##p_name##_FUNC getEvent##p_name() const override { return getLevel().m_event##p_name; }        \
  void setEvent##p_name(ClientEvent##p_name##_FUNC p_callback) override { getLevel().m_event##p_name = p_callback; }
  ZOR_CLIENT_CONNECTION_EVENT(ReceiveAudioTrack)
  ZOR_CLIENT_CONNECTION_EVENT(ReceiveAudioLayout)
  ZOR_CLIENT_CONNECTION_EVENT(ReceiveFrame)
  ZOR_CLIENT_CONNECTION_EVENT(ReceivePointerCursorData)
  ZOR_CLIENT_CONNECTION_EVENT(ReceivePointerPosition)
  ZOR_CLIENT_CONNECTION_EVENT(BeginClipboardItem)
  ZOR_CLIENT_CONNECTION_EVENT(ReceiveClipboardString)
  ZOR_CLIENT_CONNECTION_EVENT(ReceiveClipboardImage)
  ZOR_CLIENT_CONNECTION_EVENT(ReceiveClipboardCustomData)
  ZOR_CLIENT_CONNECTION_EVENT(ReceiveClipboardFileList)
  ZOR_CLIENT_CONNECTION_EVENT(GetClipboardFilePath)
  ZOR_CLIENT_CONNECTION_EVENT(EndClipboardItem)
  ZOR_CLIENT_CONNECTION_EVENT(UpdateNetworkLatency)
  ZOR_CLIENT_CONNECTION_EVENT(ReceiveDisplayLayout)
  ZOR_CLIENT_CONNECTION_EVENT(PassthroughMessage)
  ZOR_CLIENT_CONNECTION_EVENT(Status)
  ZOR_CLIENT_CONNECTION_EVENT(DisplayChannelStatus)
#undef ZOR_CLIENT_CONNECTION_EVENT

  ClientToServerRemoteConnectionReserved* getClientToServerRemoteConnectionReserved() const override {
    return getLevelReserved();
  }
  const String& getSessionID() const override { return getLevel().m_sessionID; }
  void setSessionID(const String& p_sessionID) override { getLevel().m_sessionID = p_sessionID; }

  // The main channel the connection started, without a reference; null before.
  IClientMainRemoteChannel* getMainChannel() const { return getLevel().m_mainChannel; }
  // The frame rate of the last frame acknowledgement sent, 0 before the first.
  uint32_t getReportedViewerFramerate() const { return getLevel().m_viewerFramerate.get(); }
  FrameDecodePipeline& getFramePipeline() { return *getLevel().m_framePipeline; }
  AudioDecodePipeline& getAudioPipeline() { return *getLevel().m_audioPipeline; }
  CursorFrameDecodePipeline& getCursorPipeline() { return *getLevel().m_cursorPipeline; }
  ClipboardFetchState& getClipboardFetchState() { return getLevel().m_clipboardFetch; }

 private:
  static uint32_t threadFunction(void* p_connection);
  static uint32_t taskFunction(void* p_connection);
  // Ends the task thread's wait for a task.
  static void wakeTaskThread(void* p_connection);
  void startWatchdog();
  // A failed receive of the handshake: "The server is not responding" once the watchdog shut
  // the transport down, else p_log logged and p_error reported.
  uint32_t failReceive(const char* p_log, const char* p_error);
  // The server ended the connection instead of answering credentials it had refused before:
  // reported as refused credentials (a WARN, status 1), so that the user checks the password
  // rather than the network.
  uint32_t failAfterRefusal();
  // The handshake and the run loop: 1 after a stop or a shutdown, 0 after a failure.
  uint32_t run();
  // Reads and routes messages until the connection stops or the transport fails.
  void readMessages();
  // The main, input and clipboard messages, on the receive thread.
  void routeOwnStream(uint32_t p_stream, IRemoteMessage* p_message, DataMessage* p_dataMessage);
  void handleMainChannelAction(IRemoteMessage* p_message);
  void handleClientOwnership(IRemoteMessage* p_message);
  // The next message within the handshake's bound, or null: the transport failed, the bound
  // passed or the connection stopped.
  IRemoteMessage* receiveHandshakeMessage(DataMessage*& p_dataMessage);
  // The connection request and the authentication loop: 1 to go on, 0 after a failure reported,
  // 2 to end silently.
  uint32_t handshake();
  // Logs nothing: sets the last error, tells the status callback 1 and answers 0.
  uint32_t fail(const char* p_error);
  // The status callback's answer; TRUE without a callback.
  bool_t reportStatus(uint32_t p_status);
  // Stops and releases the main channel, logging the two steps.
  void stopMainChannel();
  // Ends a running connection: the task thread is joined, the main channel stopped, the queue
  // dropped and the status callback told 1 with the reason.
  uint32_t shutdown();
};

}  // namespace zor
