// The operations that one thread alone may call, asserted in debug builds: a connection's receive
// thread operations called by another thread while its connection thread runs, and a channel's
// operations called by another thread than the one its first call after a start came on, end the
// process with the failed check.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <thread>

#include "zor_common/math/vector2.h"
#include "zor_common/remote/i_audio_remote_channels.h"
#include "zor_common/remote/i_control_remote_messages.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_input_clipboard_file_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_core/core_test_support.h"
#include "zor_core/transport/client_transport.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/server_transport.h"
#include "zor_core/transport/transport.h"
#include "zor_remote/connections/connection_test_support.h"
#include "zor_remote/connections/remote_connection.h"
#include "zor_remote/connections/server_connection_test_support.h"
#include "zor_remote/remote_test_support.h"

namespace zor_sequence_checks_test {

#ifndef NDEBUG

using namespace zor;
using zor_connection_test::Received;
using zor_connection_test::ScriptedServer;
using zor_connection_test::recordStatus;
using zor_connection_test::statusLog;
using zor_core_test::captureStdout;
using zor_remote_test::make;
using zor_server_connection_test::FakeSystemDisplay;
using zor_server_connection_test::recordServerStatus;
using zor_server_connection_test::serverStatusLog;

// A viewer connection in its handshake with a scripted server, and a server connection waiting for
// a scripted viewer's connection request: both connection threads run, and each has been heard
// from through its status callback, whose lock orders its first steps before the test's.
class RunningConnections : public zor_remote_test::RemoteModuleReady {
 protected:
  // The two halves are built one after the other, and each ends by waiting for status code 3. A
  // failed ASSERT leaves the method at that point with the later members still null, and gtest
  // runs TearDown even so.
  void SetUp() override {
    RemoteModuleReady::SetUp();
    statusLog().clear();
    // The server's record is one static object for the whole process. A 3 left in it by an earlier
    // connection would let the wait at the end of this method return before the new thread had
    // reported anything.
    serverStatusLog().clear();

    // The viewer connection gets the client end of this pair and the scripted server the accepted
    // end. In the second pair the server connection gets the accepted end and the scripted viewer
    // the client end.
    m_viewerPair = zor_socket_test::TcpPair::open();
    m_viewerTransport = new ClientTransport();
    m_scriptedServerTransport = new Transport();
    ASSERT_TRUE(m_viewerTransport->initialize(m_viewerPair.client.get()));
    ASSERT_TRUE(m_scriptedServerTransport->initialize(m_viewerPair.accepted.get()));
    m_scriptedServer = new ScriptedServer(m_scriptedServerTransport);
    m_viewer = make<IClientToServerRemoteConnection>("ClientToServerRemoteConnection");
    m_viewer->setEventStatus(&recordStatus);
    ASSERT_TRUE(m_viewer->connect(m_viewerTransport, FALSE, nullptr));
    // The greeting has to go out before the request is awaited, since the viewer sends its
    // connection request in reply to it. It is sent raw because it is plain text and not a remote
    // message object.
    ASSERT_TRUE(m_scriptedServer->sendRaw(ZOR_REMOTE_PROTOCOL_GREETING));
    ASSERT_NE(m_scriptedServer->receive().m_message, nullptr) << "the connection request";
    auto* response = make<IConnectionControlResponseRemoteMessage>("ConnectionControlResponseRemoteMessage");
    response->setAuthenticationMethod(AuthenticationMethodEnum::NONE);
    ASSERT_TRUE(m_scriptedServer->send(0, response));
    response->release();
    ASSERT_TRUE(statusLog().waitFor(3));

    m_serverPair = zor_socket_test::TcpPair::open();
    m_serverTransport = new ServerTransport();
    m_scriptedViewerTransport = new ClientTransport();
    ASSERT_TRUE(m_serverTransport->initialize(m_serverPair.accepted.get()));
    ASSERT_TRUE(m_scriptedViewerTransport->initialize(m_serverPair.client.get()));
    m_display = new FakeSystemDisplay();
    m_server = make<IServerToClientRemoteConnection>("ServerToClientRemoteConnection");
    m_server->setEventStatus(&recordServerStatus);
    // The second argument is FALSE, so this is no passthrough connection, and such a connection is
    // refused without a system display. That is why a fake one is passed although no input is
    // played into it.
    ASSERT_TRUE(m_server->start(m_serverTransport, FALSE, nullptr, FALSE, m_display, nullptr, nullptr));
    ASSERT_TRUE(serverStatusLog().waitFor(3));
  }
  // The connections go first, so that their threads have ended before the peers, transports and
  // sockets they use are given up. Each pointer is checked because SetUp may have stopped half
  // way.
  void TearDown() override {
    captureStdout([&] {
      if (m_viewer != nullptr) {
        (void)m_viewer->disconnect();
        m_viewer->release();
      }
      if (m_server != nullptr) {
        (void)m_server->stop();
        m_server->release();
      }
    });
    // The scripted server was built on a transport released just below, so it goes before it.
    // Deleting it is harmless when SetUp never created it, as delete accepts null.
    delete m_scriptedServer;
    // The list converts the differently typed pointers to IObject*, so one loop can drop the
    // reference each has held since its new.
    for (IObject* object : std::initializer_list<IObject*>{m_viewerTransport, m_scriptedServerTransport,
                                                            m_serverTransport, m_scriptedViewerTransport, m_display}) {
      if (object != nullptr) {
        object->release();
      }
    }
    // Assigning empty pairs gives up the sockets, last of all, because the transports were
    // initialized with these same sockets.
    m_viewerPair = zor_socket_test::TcpPair();
    m_serverPair = zor_socket_test::TcpPair();
    RemoteModuleReady::TearDown();
  }

  zor_socket_test::TcpPair m_viewerPair;
  zor_socket_test::TcpPair m_serverPair;
  // Everything from here on starts as null, which is how TearDown tells what SetUp managed to
  // create.
  ClientTransport* m_viewerTransport = nullptr;
  Transport* m_scriptedServerTransport = nullptr;
  ServerTransport* m_serverTransport = nullptr;
  ClientTransport* m_scriptedViewerTransport = nullptr;
  ScriptedServer* m_scriptedServer = nullptr;
  FakeSystemDisplay* m_display = nullptr;
  IClientToServerRemoteConnection* m_viewer = nullptr;
  IServerToClientRemoteConnection* m_server = nullptr;
};

// This is a regular expression for the text of the failed assert: the checking function's
// signature, " - ", then the asserted expression. Parentheses and dots are escaped to stand for
// themselves, and each backslash is doubled for the C++ literal. A changed signature or a renamed
// checker makes the death test below fail.
const char* const RECEIVE_THREAD_CHECK =
    "void zor::RemoteConnectionLevel::assertOnReceiveThread\\(\\) const - "
    "assert\\(\\(m_thread\\.getSequenceChecker\\(\\)\\)\\.isCalledOnValidSequence\\(\\)\\)";

// The calls come from the test's main thread while both connection threads run, which is the
// situation the check forbids. Because the child starts afresh, it runs SetUp again and has
// running connections of its own to make the call on.
TEST_F(RunningConnections, AReceiveThreadOperationCalledByAnotherThreadEndsTheProcess) {
  // The connections' threads run: a child forked from here could inherit a lock one of them held.
  // The child starts the test afresh instead.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The arguments are mere placeholders, many of them null, since the call should end at the
  // thread check. A call that got past the check and died of something else would not print the
  // expected text, and its case would fail.
  const struct {
    const char* m_name;
    std::function<void()> m_call;
  } cases[] = {
      {"the viewer's receive",
       [&] {
         DataMessage* data = nullptr;
         (void)m_viewer->receiveMessage(data);
       }},
      {"the viewer's frame decode request",
       [&] {
         (void)m_viewer->frameDecodeRequest(0, FrameLayerTypeEnum::LARGE_DYNAMIC, 1, 1, 0, FALSE, nullptr, nullptr,
                                            nullptr, 16, 16, 1, nullptr, 0);
       }},
      {"the viewer's audio decode request",
       [&] {
         (void)m_viewer->audioDecodeRequest(0, AudioQualityTypeEnum::LOSSY, 1, 1, 0, FALSE, nullptr, nullptr, nullptr,
                                            2, 960, 48000, 48000, AudioTypeBitsEnum::NONE, AudioModelEnum::NONE, 0,
                                            0, FALSE);
       }},
      {"the viewer's cursor decode request",
       [&] {
         (void)m_viewer->cursorFrameDecodeRequest(0, 1, String("qoi"), Vector2<int>(0, 0),
                                                  PointerCursorTypeEnum::NONE, String(), 0, nullptr, nullptr);
       }},
      {"the server's receive",
       [&] {
         DataMessage* data = nullptr;
         (void)m_server->receiveMessage(data);
       }},
  };
  for (const auto& c : cases) {
    // The copy of stderr onto stdout is needed because gtest matches the child's stderr only, and
    // it brings along what the child prints to stdout. The child must die of SIGABRT, which a
    // failed assert raises; returning normally or dying of another signal fails the case.
    EXPECT_EXIT(
        {
          dup2(STDERR_FILENO, STDOUT_FILENO);
          c.m_call();
        },
        testing::KilledBySignal(SIGABRT), RECEIVE_THREAD_CHECK)
        << c.m_name;
  }
}

// One channel of each class whose operations a single thread calls, stopped: each operation only
// looks at its thread and refuses.
class ChannelChecks : public zor_remote_test::RemoteModuleReady {};

// The binding is made in the parent and the second call in the child, on the test's main thread.
// That thread lives through the whole test, so it cannot have the identity of the finished first
// thread.
TEST_F(ChannelChecks, AnOperationCalledByAnotherThreadThanItsFirstCallEndsTheProcess) {
  // Each row has the class to create by name, a label, the checker as it is spelled in the assert,
  // and the call. One channel can have several checkers: the display server channel has separate
  // ones for handling messages, starting a stream, sending frames and sending cursors, so each of
  // these may belong to a different thread.
  const struct {
    const char* m_class;
    const char* m_operation;
    const char* m_checker;
    std::function<void(IObject*)> m_call;
  } cases[] = {
#define ZOR_HANDLER_CASE(p_class, p_interface)                                                   \
  {#p_class, "handleMessage", "this->getLevel\\(\\)\\.m_handlerSequence", [](IObject* p_channel) { \
     (void)dynamic_cast<p_interface*>(p_channel)->handleMessage(nullptr, nullptr);                 \
   }}
      ZOR_HANDLER_CASE(ClientAudioRemoteChannel, IClientAudioRemoteChannel),
      ZOR_HANDLER_CASE(ClientDisplayRemoteChannel, IClientDisplayRemoteChannel),
      ZOR_HANDLER_CASE(ClientClipboardRemoteChannel, IClientClipboardRemoteChannel),
      ZOR_HANDLER_CASE(ClientFileRemoteChannel, IClientFileRemoteChannel),
      ZOR_HANDLER_CASE(ServerAudioRemoteChannel, IServerAudioRemoteChannel),
      ZOR_HANDLER_CASE(ServerDisplayRemoteChannel, IServerDisplayRemoteChannel),
      ZOR_HANDLER_CASE(ServerInputRemoteChannel, IServerInputRemoteChannel),
      ZOR_HANDLER_CASE(ServerClipboardRemoteChannel, IServerClipboardRemoteChannel),
      ZOR_HANDLER_CASE(ServerFileRemoteChannel, IServerFileRemoteChannel),
#undef ZOR_HANDLER_CASE
      {"ServerDisplayRemoteChannel", "startFrameStream", "getLevel\\(\\)\\.m_slicerSequence",
       [](IObject* p_channel) {
         (void)dynamic_cast<IServerDisplayRemoteChannel*>(p_channel)->startFrameStream(0, 0,
                                                                                       FrameLayerTypeEnum::LARGE_DYNAMIC);
       }},
      {"ServerDisplayRemoteChannel", "sendFrameUpdate", "getLevel\\(\\)\\.m_frameSendSequence",
       [](IObject* p_channel) {
         (void)dynamic_cast<IServerDisplayRemoteChannel*>(p_channel)->sendFrameUpdate(1, 1, 0, FALSE, nullptr);
       }},
      {"ServerDisplayRemoteChannel", "sendCursorFrameUpdate", "getLevel\\(\\)\\.m_cursorSendSequence",
       [](IObject* p_channel) {
         (void)dynamic_cast<IServerDisplayRemoteChannel*>(p_channel)->sendCursorFrameUpdate(
             0, 1, String("qoi"), Vector2<int32_t>(0, 0), PointerCursorTypeEnum::NONE, String(), 0, nullptr);
       }},
      {"ServerAudioRemoteChannel", "startAudioStream", "getLevel\\(\\)\\.m_trackerSequence",
       [](IObject* p_channel) {
         (void)dynamic_cast<IServerAudioRemoteChannel*>(p_channel)->startAudioStream(0, AudioQualityTypeEnum::LOSSY);
       }},
      {"ServerAudioRemoteChannel", "sendTrackUpdate", "getLevel\\(\\)\\.m_trackSendSequence",
       [](IObject* p_channel) {
         (void)dynamic_cast<IServerAudioRemoteChannel*>(p_channel)->sendTrackUpdate(1, 1, 0, FALSE, nullptr);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.m_class) + "::" + c.m_operation);
    // Every row gets a new channel. A reused one could already be bound by an earlier row with the
    // same checker.
    IObject* channel = zor_createObjectFromName(String(c.m_class));
    ASSERT_NE(channel, nullptr);
    // The first call, on a thread of its own, binds the operation to that thread; it refuses, as
    // the channel was never started.
    captureStdout([&] {
      std::thread first([&] { c.m_call(channel); });
      // The join makes sure that the binding is complete before the second call, and that this
      // thread is gone when the death test creates its child.
      first.join();
    });
    // The pattern is put together around the row's checker. For sendFrameUpdate it matches
    // "assert((getLevel().m_frameSendSequence).isCalledOnValidSequence())", so a failure of
    // another checker in the same channel does not count.
    EXPECT_EXIT(
        {
          dup2(STDERR_FILENO, STDOUT_FILENO);
          c.m_call(channel);
        },
        testing::KilledBySignal(SIGABRT), std::string("assert\\(\\(") + c.m_checker + "\\)\\.isCalledOnValidSequence\\(\\)\\)");
    // Only the child died, so the parent still holds its channel and has to release it.
    channel->release();
  }
}

#endif

}  // namespace zor_sequence_checks_test
