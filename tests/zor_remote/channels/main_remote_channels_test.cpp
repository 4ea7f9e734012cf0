// The main channels against fake connections that record what is sent, synchronously or queued,
// and the tasks queued with their delays, and fake channel classes filed under the channel ends'
// class GUIDs: the viewer's start-up requests in order and what a failed send does, the server's
// answers to every kind of channel request, the narrowing of the streaming settings, the ping
// loop on a clock the test moves, and stopping the channels.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "zor_common/application/application_data.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_audio_remote_channels.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_input_clipboard_file_remote_channels.h"
#include "zor_common/remote/i_main_remote_messages.h"
#include "zor_common/remote/i_remote_channel.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/fake_clock.h"
#include "zor_common/zor_threading/task_queue.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"
#include "zor_remote/channels/main_remote_channels.h"
#include "zor_remote/remote_module.h"

namespace zor_main_channels_test {

// The lists name the framework's types as the interfaces see them, inside the namespace.
using namespace zor;
using namespace zor_core_test;

// What the fakes saw, in order: "start audio#1", "rtt display 150000000", "stop file#3" ...
std::vector<std::string>& journal() {
  // The list is a function's static, so it outlives each test; SetUp empties it, and tests empty
  // it again after a step whose entries they do not want to compare, such as the ping that start
  // sends.
  static std::vector<std::string> s_journal;
  return s_journal;
}

// The channel names whose next start fails.
std::map<std::string, bool>& failingStarts() {
  // Keyed by the short channel name without its number, "input" or "display". Reading a name with
  // [] adds it as false, so a channel nobody mentioned starts normally.
  static std::map<std::string, bool> s_failing;
  return s_failing;
}

// Shared by the fake channels of both sides and reset in SetUp. A test that expects "display#2"
// therefore depends on how many fakes were made before that one in the same test.
int& channelCount() {
  static int s_count = 0;
  return s_count;
}


// A channel end filed under class GUID G that writes its start, stop and round-trip times to the
// journal under its name and its number among all fake channels made.
template <typename I, typename Connection, const GUID_t& G>
class FakeChannel : public RecordingFake<I> {
 public:
  // Counting happens on construction, not on start, so a channel whose start fails still uses up a
  // number. The increment comes first, which makes the first fake #1.
  FakeChannel() : m_number(++channelCount()) {}

  // G is a reference to a GUID object with static storage, as a template argument of this kind
  // must be, so the returned reference stays valid after the fake is gone.
  const GUID_t& getClassGUID() const override { return G; }
  // Each instantiation of the template has its own static, so the ten fake classes do not share
  // one name and the returned reference stays valid.
  const String& getClassName() const override {
    static const String s_name((std::string("Fake") + InterfaceDeclaration<I>::getClassName()).c_str());
    return s_name;
  }
  bool_t start(Connection*) override {
    journal().push_back("start " + label());
    // The flag is read before it is cleared, so a failure asked for hits exactly one start. The
    // attempt is already in the journal by then: a failed start still shows up as "start input#2".
    const bool fails = failingStarts()[name()];
    failingStarts()[name()] = false;
    return fails ? FALSE : TRUE;
  }
  bool_t stop() override {
    journal().push_back("stop " + label());
    return TRUE;
  }
  // The round trip is written in nanoseconds as received, and under the bare name without the
  // number, since these entries are about which kind of channel was told and in what order.
  void updateNetworkRTT(int64_t p_rtt) override { journal().push_back("rtt " + name() + " " + std::to_string(p_rtt)); }

  // "audio", "display" ... from the interface's name.
  static std::string name() {
    std::string text = InterfaceDeclaration<I>::getClassName();
    text = text.substr(text.find_first_of("ADICF", 1));
    text = text.substr(0, text.find("RemoteChannel"));
    // Shifts an upper-case ASCII letter to its lower-case twin: 'D' is 68, less 65 for 'A' plus 97
    // for 'a' gives 100, which is 'd'.
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
  }
  // The number tells two channels of the same kind apart, as when "audio#2" takes the place of
  // "audio#1".
  std::string label() const { return name() + "#" + std::to_string(m_number); }

 private:
  int m_number;
};

// Server and Audio give the interface IServerAudioRemoteChannel and the type FakeServerAudio. The
// upper-case constant has to be passed separately because the preprocessor cannot change the case
// of a token.
#define ZOR_FAKE_CHANNEL(p_side, p_name, p_connection, p_constant)                                             \
  typedef FakeChannel<I##p_side##p_name##RemoteChannel, p_connection, ZOR_##p_constant##_CLASS_GUID> \
      Fake##p_side##p_name;
// The connection type differs by side and must match the parameter of the interface's start, or
// the override in FakeChannel would not compile.
ZOR_FAKE_CHANNEL(Server, Audio, IServerToClientRemoteConnection, SERVER_AUDIO_REMOTE_CHANNEL)
ZOR_FAKE_CHANNEL(Server, Display, IServerToClientRemoteConnection, SERVER_DISPLAY_REMOTE_CHANNEL)
ZOR_FAKE_CHANNEL(Server, Input, IServerToClientRemoteConnection, SERVER_INPUT_REMOTE_CHANNEL)
ZOR_FAKE_CHANNEL(Server, Clipboard, IServerToClientRemoteConnection, SERVER_CLIPBOARD_REMOTE_CHANNEL)
ZOR_FAKE_CHANNEL(Server, File, IServerToClientRemoteConnection, SERVER_FILE_REMOTE_CHANNEL)
ZOR_FAKE_CHANNEL(Client, Audio, IClientToServerRemoteConnection, CLIENT_AUDIO_REMOTE_CHANNEL)
ZOR_FAKE_CHANNEL(Client, Display, IClientToServerRemoteConnection, CLIENT_DISPLAY_REMOTE_CHANNEL)
ZOR_FAKE_CHANNEL(Client, Input, IClientToServerRemoteConnection, CLIENT_INPUT_REMOTE_CHANNEL)
ZOR_FAKE_CHANNEL(Client, Clipboard, IClientToServerRemoteConnection, CLIENT_CLIPBOARD_REMOTE_CHANNEL)
ZOR_FAKE_CHANNEL(Client, File, IClientToServerRemoteConnection, CLIENT_FILE_REMOTE_CHANNEL)
#undef ZOR_FAKE_CHANNEL

// One queued task as the connection got it.
struct QueuedTask {
  // The callback is run by the tests themselves, with m_data and a TaskQueue; nothing here runs it
  // when the delay is over.
  RemoteConnectionTask_FUNC m_callback;
  // The record holds a reference of its own on this, taken in queue and given back in dropTasks or
  // the destructor.
  AsyncData* m_data;
  bool_t m_ownThread;
  // In microseconds: a wait of 50 ms arrives here as 50000.
  uint64_t m_delay;
};

// What both fake connection ends keep: every message sent with "sync" or "async" in the journal
// (a channel request with its type, a response with its type, status and request identifier),
// the messages themselves, the tasks, and the send that is to fail.
class ConnectionRecord {
 public:
  // Gives back the references that record and queue took. Tasks already dropped are no longer in
  // the list, so their data is not released a second time.
  ~ConnectionRecord() {
    for (IRemoteMessage* message : m_sent) {
      message->release();
    }
    for (const QueuedTask& task : m_tasks) {
      task.m_data->release();
    }
  }

  // Both send functions of both fake connections end up here. The message is written down and kept
  // before the result is decided, so a send that is made to fail still appears as the last journal
  // entry.
  bool_t record(const char* p_how, IRemoteMessage* p_message) {
    std::string entry = std::string(p_how) + " " + p_message->getClassName().getData();
    // The message's kind is found by casting to its interface; a message that is neither a channel
    // request nor a response is written with its class name alone, as the ping is with "@200".
    if (auto* request = dynamic_cast<IChannelMainRequestRemoteMessage*>(p_message)) {
      entry += " type=" + std::to_string(static_cast<int>(request->getType()));
    }
    if (auto* response = dynamic_cast<IChannelMainResponseRemoteMessage*>(p_message)) {
      entry += " type=" + std::to_string(static_cast<int>(response->getType())) +
               " status=" + std::to_string(static_cast<int>(response->getStatus())) +
               " request=" + std::to_string(response->getRequestID());
    }
    // Other responses get only their request identifier. Channel responses are left out because
    // the block above has already written theirs, and the entry would otherwise end with
    // "request=" twice.
    if (auto* response = dynamic_cast<IResponseRemoteMessage*>(p_message);
        response != nullptr && dynamic_cast<IChannelMainResponseRemoteMessage*>(p_message) == nullptr) {
      entry += " request=" + std::to_string(response->getRequestID());
    }
    journal().push_back(entry);
    // The sender may release the message as soon as the send returns, so the record takes its own
    // reference and tests can look into m_sent afterwards.
    p_message->addRef();
    m_sent.push_back(p_message);
    ++m_sends;
    // m_sends has already been raised and is at least 1 here, so an m_failingSend of 0 never
    // matches. With 2, the first send succeeds, the second returns FALSE and a third would succeed
    // again.
    return m_sends == m_failingSend ? FALSE : TRUE;
  }
  // The tasks hold the connection: a test drops them before it releases the connection.
  void dropTasks() {
    for (const QueuedTask& task : m_tasks) {
      task.m_data->release();
    }
    // Emptying the list keeps the destructor from releasing the same data again.
    m_tasks.clear();
  }
  // Stores the task without running it, so a test can move the clock between the moment the task
  // is queued and the moment it runs. The reference keeps p_data alive for that time.
  bool_t queue(RemoteConnectionTask_FUNC p_callback, AsyncData* p_data, bool_t p_ownThread, uint64_t p_delay) {
    p_data->addRef();
    m_tasks.push_back({p_callback, p_data, p_ownThread, p_delay});
    journal().push_back("task " + std::to_string(p_delay));
    return TRUE;
  }

  std::vector<IRemoteMessage*> m_sent;
  std::vector<QueuedTask> m_tasks;
  // The number, from 1, of the send that fails; 0 for none.
  int m_failingSend = 0;
  // Counts synchronous and queued sends together, so m_failingSend refers to the position in the
  // whole sequence of messages.
  int m_sends = 0;
  // The connection hands this out by reference, so changes made through
  // getMutableStreamingSettings are what getStreamingSettings returns next.
  StreamingRemoteSettings m_streamingSettings;
  String m_lastError;
};

// A channel slot of a fake connection: the setter takes a reference, gives back the one held.
#define ZOR_FAKE_CONNECTION_SLOT(p_name, p_interface)                           \
  p_interface* get##p_name##Channel() const override { return m_##p_name; }    \
  void set##p_name##Channel(p_interface* p_channel) override {                 \
    if (p_channel != nullptr) {                                                \
      p_channel->addRef();                                                     \
    }                                                                          \
    if (m_##p_name != nullptr) {                                               \
      m_##p_name->release();                                                   \
    }                                                                          \
    m_##p_name = p_channel;                                                    \
  }

// The part that does not depend on the side: sends, tasks, streaming settings and last error all
// go to m_record. The attached data array of a send is ignored, so tests see only the message
// itself.
#define ZOR_FAKE_CONNECTION_COMMON                                                                                \
  bool_t sendMessage(IRemoteMessage* p_message, Array<unsigned char>*) override {                                 \
    return m_record.record("sync", p_message);                                                                    \
  }                                                                                                               \
  bool_t sendMessageAsync(IRemoteMessage* p_message, Array<unsigned char>*) override {                            \
    return m_record.record("async", p_message);                                                                   \
  }                                                                                                               \
  bool_t pushBackNewTask(RemoteConnectionTask_FUNC p_callback, AsyncData* p_data, bool_t p_ownThread,            \
                         uint64_t p_delay) override {                                                             \
    return m_record.queue(p_callback, p_data, p_ownThread, p_delay);                                              \
  }                                                                                                               \
  const StreamingRemoteSettings& getStreamingSettings() const override { return m_record.m_streamingSettings; }   \
  StreamingRemoteSettings& getMutableStreamingSettings() override { return m_record.m_streamingSettings; }        \
  void setStreamingSettings(const StreamingRemoteSettings& p_settings) override {                                 \
    m_record.m_streamingSettings = p_settings;                                                                    \
  }                                                                                                               \
  const String& getLastError() const override { return m_record.m_lastError; }                                    \
  void setLastError(const String& p_error) override { m_record.m_lastError = p_error; }                           \
  ConnectionRecord m_record;

// The slot macros define the getters and setters over the private pointers below, so each slot
// needs a member named m_ plus the slot's name, such as m_Audio. A getter returns the pointer
// without adding a reference.
class FakeServerConnection
    : public RecordingFake<IServerToClientRemoteConnection> {
 public:
  // Setting a slot to null releases the channel it holds. The slots are raw pointers, so without
  // these calls a channel still open at the end of a test would leak.
  ~FakeServerConnection() override {
    setAudioChannel(nullptr);
    setDisplayChannel(nullptr);
    setInputChannel(nullptr);
    setClipboardChannel(nullptr);
    setFileChannel(nullptr);
  }
  ZOR_FAKE_CONNECTION_COMMON
  ZOR_FAKE_CONNECTION_SLOT(Audio, IServerAudioRemoteChannel)
  ZOR_FAKE_CONNECTION_SLOT(Display, IServerDisplayRemoteChannel)
  ZOR_FAKE_CONNECTION_SLOT(Input, IServerInputRemoteChannel)
  ZOR_FAKE_CONNECTION_SLOT(Clipboard, IServerClipboardRemoteChannel)
  ZOR_FAKE_CONNECTION_SLOT(File, IServerFileRemoteChannel)
  const ServerRemoteSettings& getServerSettings() const override { return m_serverSettings; }
  ServerEventPing_FUNC getEventPing() const override { return m_onPing; }

  // Tests write the server's own settings here directly: which channels it allows and the limits
  // for the dynamic quality.
  ServerRemoteSettings m_serverSettings;
  ServerEventPing_FUNC m_onPing = nullptr;

 private:
  IServerAudioRemoteChannel* m_Audio = nullptr;
  IServerDisplayRemoteChannel* m_Display = nullptr;
  IServerInputRemoteChannel* m_Input = nullptr;
  IServerClipboardRemoteChannel* m_Clipboard = nullptr;
  IServerFileRemoteChannel* m_File = nullptr;
};

// Same layout as the server's fake, but with the client channel interfaces and the viewer's
// callbacks for status and latency.
class FakeClientConnection
    : public RecordingFake<IClientToServerRemoteConnection> {
 public:
  // As on the server's side, the slots own one reference each and give it back here.
  ~FakeClientConnection() override {
    setAudioChannel(nullptr);
    setDisplayChannel(nullptr);
    setInputChannel(nullptr);
    setClipboardChannel(nullptr);
    setFileChannel(nullptr);
  }
  ZOR_FAKE_CONNECTION_COMMON
  ZOR_FAKE_CONNECTION_SLOT(Audio, IClientAudioRemoteChannel)
  ZOR_FAKE_CONNECTION_SLOT(Display, IClientDisplayRemoteChannel)
  ZOR_FAKE_CONNECTION_SLOT(Input, IClientInputRemoteChannel)
  ZOR_FAKE_CONNECTION_SLOT(Clipboard, IClientClipboardRemoteChannel)
  ZOR_FAKE_CONNECTION_SLOT(File, IClientFileRemoteChannel)
  const ClientRemoteSettings& getClientSettings() const override { return m_clientSettings; }
  ClientEventStatus_FUNC getEventStatus() const override { return m_onStatus; }
  ClientEventUpdateNetworkLatency_FUNC getEventUpdateNetworkLatency() const override { return m_onLatency; }

  ClientRemoteSettings m_clientSettings;
  ClientEventStatus_FUNC m_onStatus = nullptr;
  ClientEventUpdateNetworkLatency_FUNC m_onLatency = nullptr;

 private:
  IClientAudioRemoteChannel* m_Audio = nullptr;
  IClientDisplayRemoteChannel* m_Display = nullptr;
  IClientInputRemoteChannel* m_Input = nullptr;
  IClientClipboardRemoteChannel* m_Clipboard = nullptr;
  IClientFileRemoteChannel* m_File = nullptr;
};

// The remote module, with the fake channel ends filed under the channel classes' GUIDs before it
// files its own there; log lines down to TRACE.
class MainChannelTest : public InstalledApplicationData {
 protected:
  // Order matters: the core is initialized first, then the fakes are filed, then the remote module
  // is initialized. The fakes keep their places when the module files its classes, as the cast to
  // FakeServerAudio in a later test shows.
  void SetUp() override {
    InstalledApplicationData::SetUp();
    m_appData->m_remoteInitializeFunction = &remoteInitialize;
    m_appData->m_logLevel = LogLevelEnum::TRACE;
    ASSERT_TRUE(m_appData->coreInitialize());
    zor_addObjectAllocator<FakeServerAudio>();
    zor_addObjectAllocator<FakeServerDisplay>();
    zor_addObjectAllocator<FakeServerInput>();
    zor_addObjectAllocator<FakeServerClipboard>();
    zor_addObjectAllocator<FakeServerFile>();
    zor_addObjectAllocator<FakeClientAudio>();
    zor_addObjectAllocator<FakeClientDisplay>();
    zor_addObjectAllocator<FakeClientInput>();
    zor_addObjectAllocator<FakeClientClipboard>();
    zor_addObjectAllocator<FakeClientFile>();
    // The output is captured so that the module's start-up lines stay out of the test's output.
    captureStdout([&] { ASSERT_TRUE(m_appData->remoteInitialize()); });
    // The journal, the failures and the counter are static and would carry over from the previous
    // test in the same process. They are reset last, so nothing done during set-up is counted.
    journal().clear();
    failingStarts().clear();
    channelCount() = 0;
  }

  template <typename T>
  T* make(const GUID_t& p_classGUID) {
    // The object goes through the factory, so for a channel GUID the test gets the fake filed in
    // SetUp, and for the main channels and messages the module's real class. The caller owns the
    // reference and must release it.
    IObject* object = zor_createObjectFromGUIDAndTypeName(p_classGUID, String());
    T* typed = dynamic_cast<T*>(object);
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns a pointer.
    EXPECT_NE(typed, nullptr);
    return typed;
  }
  IServerMainRemoteChannel* makeServer() {
    return make<IServerMainRemoteChannel>(ZOR_SERVER_MAIN_REMOTE_CHANNEL_CLASS_GUID);
  }
  IClientMainRemoteChannel* makeClient() {
    return make<IClientMainRemoteChannel>(ZOR_CLIENT_MAIN_REMOTE_CHANNEL_CLASS_GUID);
  }
  IRemoteMessage* channelRequest(RemoteChannelTypeEnum p_type, uint32_t p_requestID) {
    auto* request = make<IChannelMainRequestRemoteMessage>(ZOR_CHANNEL_MAIN_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
    request->setType(p_type);
    // The identifier is set through the request's reserved interface. Tests give each request a
    // different one so that an answer can be matched to its request in the journal.
    request->getRequestRemoteMessageReserved()->setRequestID(p_requestID);
    return request;
  }
  // Plays the server's part for tests of the viewer. The request identifier is left as the object
  // was created, because these tests look only at type and status.
  IRemoteMessage* channelResponse(RemoteChannelTypeEnum p_type, RemoteChannelStatusEnum p_status) {
    auto* response = make<IChannelMainResponseRemoteMessage>(ZOR_CHANNEL_MAIN_RESPONSE_REMOTE_MESSAGE_CLASS_GUID);
    response->setType(p_type);
    response->setStatus(p_status);
    return response;
  }
  // Hands p_message to p_channel and releases it; what was logged meanwhile.
  template <typename Channel>
  std::string deliver(Channel* p_channel, IRemoteMessage* p_message) {
    // handleMessage must return TRUE for everything sent this way, refused channels and unknown
    // types included: a refusal is an answer, not a failure to handle the message.
    std::string log = captureStdout([&] { EXPECT_TRUE(p_channel->handleMessage(p_message, nullptr)); });
    p_message->release();
    return log;
  }
  // The server's and the viewer's tests use the same message, since either end can be the one that
  // pinged.
  IRemoteMessage* pong() { return make<IRemoteMessage>(ZOR_PONG_MAIN_REMOTE_MESSAGE_CLASS_GUID); }
};

typedef std::vector<std::string> Lines;

// Only display and input are enabled, so requests of type 2 and 3 go out and no audio request is
// sent. The settings and the requests are sent synchronously; the closing ping, written as "@200",
// is queued.
TEST_F(MainChannelTest, AViewerSendsItsSettingsThenOneRequestPerEnabledChannelInOrderThenThePing) {
  auto* connection = new FakeClientConnection();
  connection->m_clientSettings.m_display.m_channelEnabled = 1;
  connection->m_clientSettings.m_input.m_channelEnabled = 1;
  connection->m_record.m_streamingSettings.m_display.m_dynamicQualityMin = 44;
  IClientMainRemoteChannel* channel = makeClient();
  std::string log;
  log = captureStdout([&] { EXPECT_TRUE(channel->start(connection)); });
  EXPECT_EQ(journal(), (Lines{"sync StreamingSettingsMainRequestRemoteMessage", "sync ChannelMainRequestRemoteMessage type=2",
                              "sync ChannelMainRequestRemoteMessage type=3", "async @200"}));
  // The first message must carry the connection's own streaming settings; 44 is set before the
  // start so that a message with untouched defaults would be noticed.
  auto* settings = dynamic_cast<IStreamingSettingsMainRequestRemoteMessage*>(connection->m_record.m_sent[0]);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->getSettings().m_display.m_dynamicQualityMin, 44);
  EXPECT_TRUE(contains(log, "Send display channel request to server")) << log;
  EXPECT_TRUE(contains(log, "Send input channel request to server")) << log;
  EXPECT_FALSE(contains(log, "Send audio channel request")) << log;
  channel->release();
  connection->release();
}

// The status callback is a plain function with no test data passed to it, so what it saw is kept
// in globals that the test resets for each case.
uint32_t g_statusSeen = 0;
int g_statusCalls = 0;

bool_t recordStatus(IClientToServerRemoteConnection*, uint32_t p_status) {
  g_statusSeen = p_status;
  ++g_statusCalls;
  return TRUE;
}

// With audio and file enabled the sends are 1 settings, 2 audio, 3 file. When send n fails, the
// journal must hold exactly n entries: nothing is sent after the failure, not even the ping.
TEST_F(MainChannelTest, ASendFailureOnTheWayEndsTheViewersStartWithConnectionDropped) {
  struct Case {
    int m_failingSend;
    const char* m_warning;
    Lines m_sent;
  };
  const std::vector<Case> cases = {
      {1, "Unable to send streaming settings request to server", {"sync StreamingSettingsMainRequestRemoteMessage"}},
      {2, "Unable to send audio channel request to server",
       {"sync StreamingSettingsMainRequestRemoteMessage", "sync ChannelMainRequestRemoteMessage type=1"}},
      {3, "Unable to send file channel request to server",
       {"sync StreamingSettingsMainRequestRemoteMessage", "sync ChannelMainRequestRemoteMessage type=1",
        "sync ChannelMainRequestRemoteMessage type=5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_warning);
    // SetUp runs once for the whole test, not per case, so the journal and the globals are reset
    // here.
    journal().clear();
    g_statusCalls = 0;
    g_statusSeen = 0;
    auto* connection = new FakeClientConnection();
    connection->m_clientSettings.m_audio.m_channelEnabled = 1;
    connection->m_clientSettings.m_file.m_channelEnabled = 1;
    connection->m_onStatus = &recordStatus;
    connection->m_record.m_failingSend = c.m_failingSend;
    IClientMainRemoteChannel* channel = makeClient();
    const std::string log = captureStdout([&] { EXPECT_FALSE(channel->start(connection)); });
    EXPECT_TRUE(contains(log, c.m_warning)) << log;
    EXPECT_EQ(journal(), c.m_sent);
    // A failed start reports in three ways: the return value, the connection's last error, and one
    // call of the status callback with 1.
    EXPECT_STREQ(connection->getLastError().getData(), "Connection dropped");
    EXPECT_EQ(g_statusCalls, 1);
    EXPECT_EQ(g_statusSeen, 1u);
    channel->release();
    connection->release();
  }
}

// stop is also called on a channel that was never successfully started; it has no connection to
// take channels from and returns FALSE.
TEST_F(MainChannelTest, StartingWithoutAConnectionFails) {
  IServerMainRemoteChannel* server = makeServer();
  IClientMainRemoteChannel* client = makeClient();
  const std::string log = captureStdout([&] {
    EXPECT_FALSE(server->start(nullptr));
    EXPECT_FALSE(client->start(nullptr));
    EXPECT_FALSE(server->stop());
  });
  // The log line contains the whole signature of the function that logged it, so renaming the
  // class or changing the parameters of start means changing this text. The level is padded to
  // five characters, hence the two spaces after WARN.
  EXPECT_TRUE(contains(log, "WARN  remote virtual bool_t zor::ServerMainRemoteChannel::start("
                            "zor::IServerToClientRemoteConnection*) - Cannot start main channel with NULL connection"))
      << log;
  EXPECT_TRUE(contains(log, "Cannot stop main channel with NULL connection")) << log;
  server->release();
  client->release();
}

// Each request is answered with its own type and request identifier; only an enabled channel
// whose end starts is accepted, and one that fails to start is left unset.
TEST_F(MainChannelTest, TheServerAnswersEveryChannelRequest) {
  // Audio and input are allowed, display is not. Together with the failing input start and two
  // types the server does not know, 0 and 7, this covers each way a request can end.
  auto* connection = new FakeServerConnection();
  connection->m_serverSettings.m_audio.m_channelEnabled = 1;
  connection->m_serverSettings.m_input.m_channelEnabled = 1;
  IServerMainRemoteChannel* channel = makeServer();
  captureStdout([&] { ASSERT_TRUE(channel->start(connection)); });
  // Drops the ping that start queued, so the list below holds only what the requests caused.
  journal().clear();
  failingStarts()["input"] = true;
  std::string log;
  log += deliver(channel, channelRequest(RemoteChannelTypeEnum::TEST, 11));
  log += deliver(channel, channelRequest(static_cast<RemoteChannelTypeEnum>(7), 12));
  log += deliver(channel, channelRequest(RemoteChannelTypeEnum::DISPLAY, 13));
  log += deliver(channel, channelRequest(RemoteChannelTypeEnum::AUDIO, 14));
  log += deliver(channel, channelRequest(RemoteChannelTypeEnum::INPUT, 15));
  // Unknown types get status 1; the disabled display and the input channel that fails to start
  // both get 2; audio gets 0. A channel is started before its answer is sent, so "start audio#1"
  // stands ahead of the acceptance. Input is #2 because no display channel was made.
  EXPECT_EQ(journal(), (Lines{"async ChannelMainResponseRemoteMessage type=0 status=1 request=11",
                              "async ChannelMainResponseRemoteMessage type=7 status=1 request=12",
                              "async ChannelMainResponseRemoteMessage type=2 status=2 request=13", "start audio#1",
                              "async ChannelMainResponseRemoteMessage type=1 status=0 request=14", "start input#2",
                              "async ChannelMainResponseRemoteMessage type=3 status=2 request=15"}));
  // The cast shows two things: the slot is filled, and with the fake, so the module created the
  // channel through the factory.
  EXPECT_NE(dynamic_cast<FakeServerAudio*>(connection->getAudioChannel()), nullptr);
  EXPECT_EQ(connection->getDisplayChannel(), nullptr);
  EXPECT_EQ(connection->getInputChannel(), nullptr);
  for (const char* line :
       {"Received request for unknown channel. Reject with negative response", "Received request for display channel",
        "Received request for audio channel", "Unable to start input channel. Reject with negative response"}) {
    EXPECT_TRUE(contains(log, line)) << line << "\n" << log;
  }
  channel->release();
  connection->release();
}

// A second request for an open channel stops the first once before the second takes its place.
TEST_F(MainChannelTest, ADuplicateChannelRequestStopsTheOpenChannelOnce) {
  auto* connection = new FakeServerConnection();
  connection->m_serverSettings.m_audio.m_channelEnabled = 1;
  IServerMainRemoteChannel* channel = makeServer();
  captureStdout([&] { ASSERT_TRUE(channel->start(connection)); });
  journal().clear();
  deliver(channel, channelRequest(RemoteChannelTypeEnum::AUDIO, 1));
  IServerAudioRemoteChannel* first = connection->getAudioChannel();
  // The extra reference keeps the first channel alive after it is replaced. Its address cannot
  // then be reused by the second channel, and its reference count can still be read.
  first->addRef();
  deliver(channel, channelRequest(RemoteChannelTypeEnum::AUDIO, 2));
  EXPECT_NE(connection->getAudioChannel(), first);
  // The test still holds its reference here, so a count of 0 stands for one remaining owner. If
  // the connection had kept its own, the count would be 1.
  EXPECT_EQ(first->getRefCount(), 0u) << "the connection gave its reference back";
  first->release();
  // Stopping the main channel must reach only the channel now in the slot: the journal ends with
  // "stop audio#2" and has "stop audio#1" just once.
  captureStdout([&] { EXPECT_TRUE(channel->stop()); });
  EXPECT_EQ(journal(), (Lines{"start audio#1", "async ChannelMainResponseRemoteMessage type=1 status=0 request=1",
                              "stop audio#1", "start audio#2",
                              "async ChannelMainResponseRemoteMessage type=1 status=0 request=2", "stop audio#2"}));
  channel->release();
  connection->release();
}

// The result is the overlap of both ranges: the higher minimum and the lower maximum. 10 to 95
// against 20 to 80 gives 20 to 80, where the server's limits win at both ends; 30 to 90 against 20
// to 100 stays 30 to 90.
TEST_F(MainChannelTest, TheServerNarrowsTheViewersDynamicQualityToItsOwnLimits) {
  struct Case {
    uint8_t m_min, m_max, m_serverMin, m_serverMax, m_expectedMin, m_expectedMax;
  };
  for (const Case& c : {Case{10, 95, 20, 80, 20, 80}, Case{30, 90, 20, 100, 30, 90}}) {
    SCOPED_TRACE(std::to_string(c.m_min) + "," + std::to_string(c.m_max));
    journal().clear();
    auto* connection = new FakeServerConnection();
    connection->m_serverSettings.m_display.m_dynamicQualityMin = c.m_serverMin;
    connection->m_serverSettings.m_display.m_dynamicQualityMax = c.m_serverMax;
    IServerMainRemoteChannel* channel = makeServer();
    captureStdout([&] { ASSERT_TRUE(channel->start(connection)); });
    auto* request =
        make<IStreamingSettingsMainRequestRemoteMessage>(ZOR_STREAMING_SETTINGS_MAIN_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
    request->getRequestRemoteMessageReserved()->setRequestID(21);
    request->getMutableSettings().m_display.m_dynamicQualityMin = c.m_min;
    request->getMutableSettings().m_display.m_dynamicQualityMax = c.m_max;
    // A setting the server has no limit for in this test; it must reach the connection unchanged.
    request->getMutableSettings().m_streamingMode = StreamingModeEnum::FORCE_LOSSLESS;
    const std::string log = deliver(channel, request);
    // The logger folds the same line logged again.
    if (c.m_min == 10) {
      EXPECT_TRUE(contains(log, "Received streaming settings request from client")) << log;
    }
    const StreamingRemoteSettings& kept = connection->getStreamingSettings();
    EXPECT_EQ(kept.m_display.m_dynamicQualityMin, c.m_expectedMin);
    EXPECT_EQ(kept.m_display.m_dynamicQualityMax, c.m_expectedMax);
    EXPECT_EQ(kept.m_streamingMode, StreamingModeEnum::FORCE_LOSSLESS);
    // "@200" is the ping from start, since the journal was cleared before it. The answer repeats
    // the request's identifier 21.
    EXPECT_EQ(journal(), (Lines{"async @200", "async StreamingSettingsMainResponseRemoteMessage request=21"}));
    channel->release();
    connection->release();
  }
}

// The ping callback is a plain function, so the connection it was given is kept here for the test
// to compare.
IServerToClientRemoteConnection* g_pinged = nullptr;

void recordPing(IServerToClientRemoteConnection* p_connection) {
  g_pinged = p_connection;
  journal().push_back("ping callback");
}

// A ping brings back a pong, written as "@201". On the server's side the callback runs before the
// pong is sent, which the order of the journal shows.
TEST_F(MainChannelTest, EachEndAnswersAPingWithAPong) {
  auto* server = new FakeServerConnection();
  server->m_onPing = &recordPing;
  auto* client = new FakeClientConnection();
  IServerMainRemoteChannel* serverChannel = makeServer();
  IClientMainRemoteChannel* clientChannel = makeClient();
  captureStdout([&] {
    ASSERT_TRUE(serverChannel->start(server));
    ASSERT_TRUE(clientChannel->start(client));
  });
  journal().clear();
  deliver(serverChannel, make<IRemoteMessage>(ZOR_PING_MAIN_REMOTE_MESSAGE_CLASS_GUID));
  deliver(clientChannel, make<IRemoteMessage>(ZOR_PING_MAIN_REMOTE_MESSAGE_CLASS_GUID));
  // The viewer ignores a streaming-settings response; its callback already ran in the connection.
  deliver(clientChannel, make<IRemoteMessage>(ZOR_STREAMING_SETTINGS_MAIN_RESPONSE_REMOTE_MESSAGE_CLASS_GUID));
  EXPECT_EQ(journal(), (Lines{"ping callback", "async @201", "async @201"}));
  EXPECT_EQ(g_pinged, server);
  serverChannel->release();
  clientChannel->release();
  server->release();
  client->release();
}

IClientToServerRemoteConnection* g_latencyConnection = nullptr;

// Writes to the shared journal, so its place after the channels' round-trip entries can be
// checked. The latency arrives in milliseconds.
bool_t recordLatency(IClientToServerRemoteConnection* p_connection, uint32_t p_latency) {
  g_latencyConnection = p_connection;
  journal().push_back("latency " + std::to_string(p_latency));
  return TRUE;
}

// The server's end: the round trip reaches every channel in order, the next ping waits for what
// is left of 200 ms, and the queued task sends it and starts the next measurement.
TEST_F(MainChannelTest, ThePingLoopMeasuresEachRoundTripAndPacesTheNextPing) {
  // The fake clock must be in place before start, because the ping sent by start begins the first
  // measurement.
  zor_common_test::FakeClock clock;
  auto* connection = new FakeServerConnection();
  IServerMainRemoteChannel* channel = makeServer();
  captureStdout([&] { ASSERT_TRUE(channel->start(connection)); });
  // The channels are put into the slots directly, without requests, so none of them is started and
  // the journal holds only round-trip times.
  connection->setAudioChannel(make<IServerAudioRemoteChannel>(ZOR_SERVER_AUDIO_REMOTE_CHANNEL_CLASS_GUID));
  connection->setDisplayChannel(make<IServerDisplayRemoteChannel>(ZOR_SERVER_DISPLAY_REMOTE_CHANNEL_CLASS_GUID));
  connection->setInputChannel(make<IServerInputRemoteChannel>(ZOR_SERVER_INPUT_REMOTE_CHANNEL_CLASS_GUID));
  connection->setClipboardChannel(make<IServerClipboardRemoteChannel>(ZOR_SERVER_CLIPBOARD_REMOTE_CHANNEL_CLASS_GUID));
  connection->setFileChannel(make<IServerFileRemoteChannel>(ZOR_SERVER_FILE_REMOTE_CHANNEL_CLASS_GUID));
  for (IRemoteChannel* held : {static_cast<IRemoteChannel*>(connection->getAudioChannel()),
                               static_cast<IRemoteChannel*>(connection->getDisplayChannel()),
                               static_cast<IRemoteChannel*>(connection->getInputChannel()),
                               static_cast<IRemoteChannel*>(connection->getClipboardChannel()),
                               static_cast<IRemoteChannel*>(connection->getFileChannel())}) {
    // Gives back the reference that came from make. The setter took its own, so from here on only
    // the slot keeps the channel alive.
    held->release();
  }
  journal().clear();
  // 150 ms in nanoseconds. 200 ms less the 150 ms round trip leaves 50 ms, which is queued as
  // "task 50000" in microseconds.
  clock.advance(150000000);
  std::string log = deliver(channel, pong());
  EXPECT_EQ(journal(), (Lines{"rtt audio 150000000", "rtt display 150000000", "rtt input 150000000",
                              "rtt clipboard 150000000", "rtt file 150000000", "task 50000"}));
  // The last round trip is read from the concrete class, hence the cast; it is kept in full
  // nanoseconds, while the log shows milliseconds.
  EXPECT_EQ(dynamic_cast<ServerMainRemoteChannel*>(channel)->getNetworkRTT(), 150000000);
  ASSERT_EQ(connection->m_record.m_tasks.size(), 1u);
  // A copy, because the next pong adds a task to the vector and may move its elements. The data
  // pointer in the copy stays valid as long as the record keeps its reference.
  const QueuedTask task = connection->m_record.m_tasks[0];
  EXPECT_EQ(task.m_ownThread, FALSE);
  EXPECT_TRUE(contains(log, "TRACE remote virtual bool_t zor::ServerMainRemoteChannel::handleMessage("
                            "zor::IRemoteMessage*, zor::DataMessage*) - Network RTT:150 ms"))
      << log;

  // The task's ping starts the next measurement: a pong 250 ms later asks for no wait at all.
  clock.advance(40000000);
  journal().clear();
  TaskQueue queue;
  task.m_callback(task.m_data, &queue);
  EXPECT_EQ(journal(), (Lines{"async @200"}));
  // 250 ms is more than the 200 ms between pings, so the wait must come out as 0; the delay is
  // unsigned and could not hold the difference of -50 ms.
  clock.advance(250000000);
  journal().clear();
  deliver(channel, pong());
  EXPECT_EQ(journal().back(), "task 0");

  // 1,999,999 ns is 1 ms.
  connection->m_record.m_tasks.back().m_callback(connection->m_record.m_tasks.back().m_data, &queue);
  // Counted from the ping the latest task has just sent. The channels still get the exact 1999999,
  // but the wait is worked out from whole milliseconds: 200 - 1 = 199, so "task 199000". Working
  // in nanoseconds would give 198000.
  clock.advance(1999999);
  journal().clear();
  log = deliver(channel, pong());
  EXPECT_TRUE(contains(log, "Network RTT:1 ms")) << log;
  EXPECT_EQ(journal().front(), "rtt audio 1999999");
  EXPECT_EQ(journal().back(), "task 199000");
  connection->m_record.dropTasks();
  channel->release();
  connection->release();
}

// The viewer's end: the channels it has hear the round trip, then its latency callback.
TEST_F(MainChannelTest, TheViewersPingLoopAlsoTellsTheLatencyCallback) {
  zor_common_test::FakeClock clock;
  auto* connection = new FakeClientConnection();
  connection->m_onLatency = &recordLatency;
  IClientMainRemoteChannel* channel = makeClient();
  captureStdout([&] { ASSERT_TRUE(channel->start(connection)); });
  connection->setDisplayChannel(make<IClientDisplayRemoteChannel>(ZOR_CLIENT_DISPLAY_REMOTE_CHANNEL_CLASS_GUID));
  // The getter adds no reference, so this gives back the one from make and leaves the slot as the
  // only owner.
  connection->getDisplayChannel()->release();
  connection->setFileChannel(make<IClientFileRemoteChannel>(ZOR_CLIENT_FILE_REMOTE_CHANNEL_CLASS_GUID));
  connection->getFileChannel()->release();
  journal().clear();
  clock.advance(230000000);
  deliver(channel, pong());
  EXPECT_EQ(journal(), (Lines{"rtt display 230000000", "rtt file 230000000", "latency 230", "task 0"}));
  EXPECT_EQ(g_latencyConnection, connection);
  connection->m_record.dropTasks();
  channel->release();
  connection->release();
}

// An accepted channel is opened and started, and the audio and display ends then ask for their
// layout; a refusal or a failed start leaves the slot empty and sends nothing.
TEST_F(MainChannelTest, TheViewerOpensAcceptedChannelsAndReportsRefusals) {
  // File is left out on purpose: its acceptance arrives below although the viewer never asked for
  // that channel.
  auto* connection = new FakeClientConnection();
  connection->m_clientSettings.m_audio.m_channelEnabled = 1;
  connection->m_clientSettings.m_display.m_channelEnabled = 1;
  connection->m_clientSettings.m_input.m_channelEnabled = 1;
  connection->m_clientSettings.m_clipboard.m_channelEnabled = 1;
  IClientMainRemoteChannel* channel = makeClient();
  captureStdout([&] { ASSERT_TRUE(channel->start(connection)); });
  journal().clear();
  // The audio end starts and sends its layout request; the display end fails, so the journal stops
  // at "start display#2" with no layout request after it.
  failingStarts()["display"] = true;
  std::string log;
  log += deliver(channel, channelResponse(RemoteChannelTypeEnum::AUDIO, RemoteChannelStatusEnum::ACCEPTED));
  log += deliver(channel, channelResponse(RemoteChannelTypeEnum::DISPLAY, RemoteChannelStatusEnum::ACCEPTED));
  log += deliver(channel, channelResponse(RemoteChannelTypeEnum::INPUT, RemoteChannelStatusEnum::UNSUPPORTED));
  log += deliver(channel, channelResponse(RemoteChannelTypeEnum::CLIPBOARD, RemoteChannelStatusEnum::OTHER));
  log += deliver(channel, channelResponse(RemoteChannelTypeEnum::FILE, RemoteChannelStatusEnum::ACCEPTED));
  // An unknown type must still be handled and logged with its status; it makes no channel and
  // sends nothing.
  log += deliver(channel, channelResponse(static_cast<RemoteChannelTypeEnum>(9), RemoteChannelStatusEnum::DISABLED));
  EXPECT_EQ(journal(), (Lines{"start audio#1", "async LayoutGetAudioRequestRemoteMessage", "start display#2"}));
  EXPECT_NE(connection->getAudioChannel(), nullptr);
  EXPECT_EQ(connection->getDisplayChannel(), nullptr);
  EXPECT_EQ(connection->getFileChannel(), nullptr);
  for (const char* line : {"INFO  remote", "Audio channel request accepted", "WARN  remote",
                           "Unable to start display channel. Request rejected",
                           "Input channel request rejected with status: unsupported",
                           "Clipboard channel request rejected with unknown status",
                           "Received response for disabled file channel. It should never happen",
                           "Received response for unknown channel with status: disabled"}) {
    EXPECT_TRUE(contains(log, line)) << line << "\n" << log;
  }
  // A refusal by the server is logged as INFO rather than WARN.
  EXPECT_TRUE(contains(log, "INFO  remote virtual bool_t zor::ClientMainRemoteChannel::handleMessage(zor::IRemoteMessage*, "
                            "zor::DataMessage*) - Input channel request rejected with status: unsupported"))
      << log;
  channel->release();
  connection->release();
}

// The file channel is made first and gets #1, audio second and gets #2, yet audio must be stopped
// first. The order is therefore fixed by kind of channel, not by when a channel was made or set.
TEST_F(MainChannelTest, StopStopsEveryChannelInOrderAndTakesThemOffTheConnection) {
  auto* connection = new FakeServerConnection();
  IServerMainRemoteChannel* channel = makeServer();
  captureStdout([&] { ASSERT_TRUE(channel->start(connection)); });
  // With no open channels stop still succeeds and logs nothing. The main channel keeps its
  // connection, since the second stop below works without another start.
  std::string log = captureStdout([&] { EXPECT_TRUE(channel->stop()); });
  EXPECT_EQ(log, "") << "nothing to stop";
  connection->setFileChannel(make<IServerFileRemoteChannel>(ZOR_SERVER_FILE_REMOTE_CHANNEL_CLASS_GUID));
  connection->getFileChannel()->release();
  connection->setAudioChannel(make<IServerAudioRemoteChannel>(ZOR_SERVER_AUDIO_REMOTE_CHANNEL_CLASS_GUID));
  connection->getAudioChannel()->release();
  journal().clear();
  log = captureStdout([&] { EXPECT_TRUE(channel->stop()); });
  EXPECT_EQ(journal(), (Lines{"stop audio#2", "stop file#1"}));
  EXPECT_EQ(connection->getAudioChannel(), nullptr);
  EXPECT_EQ(connection->getFileChannel(), nullptr);
  const size_t stopAudio = log.find("Stop audio channel");
  const size_t audioStopped = log.find("Audio channel stopped");
  const size_t stopFile = log.find("Stop file channel");
  const size_t fileStopped = log.find("File channel stopped");
  // find returns npos, the largest value, for a missing line. The chain of comparisons below fails
  // by itself when one of the first three lines is missing, but a missing last line would pass it,
  // so that one is checked here.
  ASSERT_NE(fileStopped, std::string::npos) << log;
  EXPECT_TRUE(stopAudio < audioStopped && audioStopped < stopFile && stopFile < fileStopped) << log;
  channel->release();
  connection->release();
}

}  // namespace zor_main_channels_test
