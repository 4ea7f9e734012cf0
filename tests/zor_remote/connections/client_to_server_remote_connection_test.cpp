// The viewer connection against a scripted server over a transport pair on loopback: the status
// sequences and last errors of the handshake's outcomes, the bounded waits, and the reader's
// handling of ownership notices and main channel actions once connected.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/remote/i_control_remote_messages.h"
#include "zor_common/remote/i_main_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_core/transport/client_transport.h"
#include "zor_core/transport/transport.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/zor_threading/thread_joiner.h"
#include "zor_remote/connections/client_to_server_remote_connection.h"
#include "zor_remote/connections/connection_test_support.h"
#include "zor_remote/connections/remote_connection.h"
#include "zor_remote/remote_test_support.h"
#include "zor_remote/threads/remote_thread_joiner.h"

namespace zor_viewer_connection_test {

using zor::IClientToServerRemoteConnection;
using zor::String;
using zor_connection_test::Received;
using zor_connection_test::ScriptedServer;
using zor_remote_test::make;

using zor_connection_test::recordMainChannelStatus;
using zor_connection_test::recordStatus;
using zor_connection_test::statusLog;

// Runs a real viewer connection against a server played by the test's own thread, joined by a TCP
// pair on loopback. The members are public so that the scripts in
// AFailedHandshakeEndsWithItsReason, plain functions that get the fixture by pointer, can reach
// them. That test also calls SetUp and TearDown itself, so both must work repeatedly on one
// object.
class ViewerConnectionTest : public zor_remote_test::RemoteModuleReady {
 public:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    // The status log outlives the single test. Left uncleared, an earlier 4 or 1 could satisfy
    // this test's waitFor and spoil the comparison of its codes.
    statusLog().clear();
    m_pair = zor_socket_test::TcpPair::open();
    m_viewerTransport = new zor::ClientTransport();
    m_serverTransport = new zor::Transport();
    // The transports get the sockets through get(), so m_pair still holds them. That is why
    // TearDown replaces the pair only after both transports are released.
    ASSERT_TRUE(m_viewerTransport->initialize(m_pair.client.get()));
    ASSERT_TRUE(m_serverTransport->initialize(m_pair.accepted.get()));
    m_server = new ScriptedServer(m_serverTransport);
    m_connection = make<IClientToServerRemoteConnection>("ClientToServerRemoteConnection");
    ASSERT_NE(m_connection, nullptr);
    installCallbacks();
  }
  void TearDown() override {
    // Null when SetUp stopped before creating the connection, or when a test let the connection
    // release itself in its last callback and cleared the pointer. Otherwise it goes first, ahead
    // of the transport it was connected with.
    if (m_connection != nullptr) {
      m_connection->release();
    }
    // The scripted server works on m_serverTransport, so it goes before that transport is
    // released.
    delete m_server;
    m_viewerTransport->release();
    m_serverTransport->release();
    m_pair = zor_socket_test::TcpPair();
    RemoteModuleReady::TearDown();
  }
  // Disconnect drops the status callback, so a test that wanted to connect the same object a
  // second time would have to call this again first.
  void installCallbacks() {
    m_connection->setEventStatus(&recordStatus);
    m_connection->setEventDisplayChannelStatus(&recordMainChannelStatus);
  }

  // The greeting, then the connection request answered with p_method and p_sessionSelection.
  void greetAndAnswer(zor::AuthenticationMethodEnum p_method, bool p_sessionSelection = false) {
    // The server speaks first: the greeting goes out before the viewer's connection request is
    // read. The order of send, receive and answer here is the order of the handshake itself.
    ASSERT_TRUE(m_server->sendRaw(zor::ZOR_REMOTE_PROTOCOL_GREETING));
    Received request = m_server->receive();
    // A fatal assertion leaves just this helper, not the test that called it. The test then goes
    // on to its next step and fails there as well.
    ASSERT_NE(request.as<zor::IConnectionControlRequestRemoteMessage>(), nullptr);
    // The handshake and the control messages travel on stream 0, while the main channel's
    // streaming settings arrive on stream 1.
    EXPECT_EQ(request.m_stream, 0u);
    // Copied into a std::string, so the test can still compare it after the request has gone out
    // of scope.
    m_lastMachineUserID = request.as<zor::IConnectionControlRequestRemoteMessage>()->getMachineUserID().getData();
    auto* response = make<zor::IConnectionControlResponseRemoteMessage>("ConnectionControlResponseRemoteMessage");
    response->setAuthenticationMethod(p_method);
    response->setSessionSelection(p_sessionSelection ? TRUE : FALSE);
    ASSERT_TRUE(m_server->send(0, response));
    response->release();
  }
  // The next authentication request's credentials, answered with p_valid.
  std::pair<std::string, std::string> answerAuthentication(bool p_valid) {
    Received request = m_server->receive();
    auto* authentication = request.as<zor::IAuthenticationControlRequestRemoteMessage>();
    // ASSERT macros can return only from void functions. This helper returns a value, so it
    // records the failure with EXPECT and returns an empty pair by hand.
    EXPECT_NE(authentication, nullptr);
    if (authentication == nullptr) {
      return {};
    }
    // Copies of the two strings, which stay valid for the caller once the request is gone.
    std::pair<std::string, std::string> credentials{authentication->getUsername().getData(),
                                                    authentication->getPassword().getData()};
    auto* response = make<zor::IAuthenticationControlResponseRemoteMessage>("AuthenticationControlResponseRemoteMessage");
    response->setValid(p_valid ? TRUE : FALSE);
    EXPECT_TRUE(m_server->send(0, response));
    response->release();
    return credentials;
  }

  zor_socket_test::TcpPair m_pair;
  zor::ClientTransport* m_viewerTransport = nullptr;
  zor::Transport* m_serverTransport = nullptr;
  ScriptedServer* m_server = nullptr;
  // The test's own reference, given up in TearDown. A test that hands this reference to someone
  // else must set the pointer to null, or it would be released twice.
  IClientToServerRemoteConnection* m_connection = nullptr;
  std::string m_lastMachineUserID;
};

TEST_F(ViewerConnectionTest, SetCredentialsConnectThenOwnershipAndMainChannelActionsThenDisconnect) {
  m_connection->setUsername(String("ann"));
  m_connection->setPassword(String("secret"));
  m_connection->setMachineUserID(String("machine-7"));
  // Connect returns before the server has sent anything, because the handshake runs on the
  // connection's own thread. That lets the test play the server from here on.
  ASSERT_TRUE(m_connection->connect(m_viewerTransport, FALSE, nullptr));
  greetAndAnswer(zor::AuthenticationMethodEnum::USER);
  EXPECT_EQ(m_lastMachineUserID, "machine-7");
  EXPECT_EQ(answerAuthentication(true), (std::pair<std::string, std::string>{"ann", "secret"}));
  // Statuses are recorded while the connection's thread runs, so the log is compared only after
  // the awaited code is in. Here 3 comes with the sending of the credentials and 4 with their
  // acceptance; there is no 2, since the username and password were set beforehand.
  ASSERT_TRUE(statusLog().waitFor(4));
  EXPECT_EQ(statusLog().codes(), (std::vector<uint32_t>{3, 4}));
  EXPECT_EQ(statusLog().errors().back(), "");
  EXPECT_FALSE(m_connection->connect(m_viewerTransport, FALSE, nullptr)) << "already started";

  // The main channel opened with its streaming settings on the main stream.
  Received settings = m_server->receiveOf<zor::IStreamingSettingsMainRequestRemoteMessage>();
  ASSERT_NE(settings.m_message, nullptr);
  EXPECT_EQ(settings.m_stream, 1u);

  auto* ownership = make<zor::IClientOwnershipControlRemoteMessage>("ClientOwnershipControlRemoteMessage");
  ownership->setOwnership(TRUE);
  ASSERT_TRUE(m_server->send(0, ownership));
  ownership->release();
  // The viewer answers the notice with one of its own. Its arrival shows that the notice was
  // handled, so hasClientOwnership is asked only afterwards.
  Received echo = m_server->receiveOf<zor::IClientOwnershipControlRemoteMessage>();
  ASSERT_NE(echo.m_message, nullptr);
  EXPECT_TRUE(echo.as<zor::IClientOwnershipControlRemoteMessage>()->hasOwnership());
  EXPECT_TRUE(m_connection->hasClientOwnership());

  auto* reset = make<zor::IMainChannelActionControlRemoteMessage>("MainChannelActionControlRemoteMessage");
  reset->setAction(zor::MainChannelActionEnum::RESET);
  ASSERT_TRUE(m_server->send(0, reset));
  // The viewer sends the RESET back and its main channel reports 3. The START that follows makes
  // the channel report 1.
  Received answer = m_server->receiveOf<zor::IMainChannelActionControlRemoteMessage>();
  ASSERT_NE(answer.m_message, nullptr);
  EXPECT_EQ(answer.as<zor::IMainChannelActionControlRemoteMessage>()->getAction(), zor::MainChannelActionEnum::RESET);
  EXPECT_TRUE(statusLog().waitForMainChannel(3));
  // The same object serves for both actions: send leaves the caller's reference in place, so the
  // one release comes after the second send.
  reset->setAction(zor::MainChannelActionEnum::START);
  ASSERT_TRUE(m_server->send(0, reset));
  reset->release();
  EXPECT_TRUE(statusLog().waitForMainChannel(1));
  // The restarted main channel sends its settings again.
  EXPECT_NE(m_server->receiveOf<zor::IStreamingSettingsMainRequestRemoteMessage>().m_message, nullptr);

  ASSERT_TRUE(m_connection->disconnect());
  // No wait is needed here: by the time disconnect returns, the connection has reported its final
  // 1.
  EXPECT_EQ(statusLog().codes(), (std::vector<uint32_t>{3, 4, 1}));
  EXPECT_EQ(statusLog().errors().back(), "Connection dropped");
  // The reason can be read while the final status is being reported, which is when the log noted
  // "Connection dropped". After disconnect it is empty again, and the ownership is gone too.
  EXPECT_EQ(std::string(m_connection->getLastError().getData()), "");
  EXPECT_FALSE(m_connection->hasClientOwnership());
  EXPECT_EQ(m_connection->getEventStatus(), nullptr) << "disconnect drops the callbacks";
  // Nothing is left to end, so a second disconnect answers FALSE.
  EXPECT_FALSE(m_connection->disconnect());
}

TEST_F(ViewerConnectionTest, RefusedCredentialsAskAgainAndTheNextOnesAreSent) {
  // What the status callback supplies when the connection asks for credentials with code 2. The
  // first attempt uses the ones set below.
  statusLog().m_credentials = {{"bob", "second"}};
  m_connection->setUsername(String("bob"));
  m_connection->setPassword(String("first"));
  ASSERT_TRUE(m_connection->connect(m_viewerTransport, FALSE, nullptr));
  greetAndAnswer(zor::AuthenticationMethodEnum::SYSTEM);
  EXPECT_EQ(answerAuthentication(false).second, "first");
  EXPECT_EQ(answerAuthentication(true).second, "second");
  ASSERT_TRUE(statusLog().waitFor(4));
  // Traced: 3 for sending "first", 2 after its refusal, 3 for sending "second", 4 once that is
  // accepted. The errors run parallel to the codes, so index 1 is the error seen at the 2.
  EXPECT_EQ(statusLog().codes(), (std::vector<uint32_t>{3, 2, 3, 4}));
  EXPECT_EQ(statusLog().errors()[1], "Invalid username or password");
  EXPECT_TRUE(m_connection->disconnect());
}

TEST_F(ViewerConnectionTest, WithoutCredentialsTheFirstQuestionIsForThem) {
  statusLog().m_credentials = {{"cy", "pw"}};
  ASSERT_TRUE(m_connection->connect(m_viewerTransport, FALSE, nullptr));
  greetAndAnswer(zor::AuthenticationMethodEnum::USER);
  // The first request to reach the server already carries the supplied name: without a username
  // the viewer asks before it sends, which puts the 2 ahead of the 3.
  EXPECT_EQ(answerAuthentication(true).first, "cy");
  ASSERT_TRUE(statusLog().waitFor(4));
  EXPECT_EQ(statusLog().codes(), (std::vector<uint32_t>{2, 3, 4}));
  EXPECT_TRUE(m_connection->disconnect());
}

// One failed handshake: its status codes and the last error at the final 1.
struct FailureCase {
  const char* m_name;
  std::vector<uint32_t> m_codes;
  const char* m_error;
};

TEST_F(ViewerConnectionTest, AFailedHandshakeEndsWithItsReason) {
  struct Case {
    FailureCase m_expected;
    // A plain function pointer, so a script cannot capture anything and works on the fixture
    // through its parameter.
    void (*m_script)(ViewerConnectionTest*);
  };
  const Case cases[] = {
      {{"no authentication method, refused", {3, 1}, "Connection rejected by server"},
       [](ViewerConnectionTest* p_test) {
         // The script starts after connect, yet the name is set in time: the handshake cannot
         // reach authentication before the server has sent its greeting and its answer.
         p_test->m_connection->setUsername(String("kept out"));
         p_test->greetAndAnswer(zor::AuthenticationMethodEnum::NONE);
         // With the method NONE a request is still sent, but with both fields empty although a
         // username was set. Its refusal ends the connection without a 2, as other credentials
         // would not help.
         EXPECT_EQ(p_test->answerAuthentication(false), (std::pair<std::string, std::string>{"", ""}));
       }},
      {{"a session asked of a server without session selection", {1},
        "The server does not support VYX session selection"},
       [](ViewerConnectionTest* p_test) { p_test->greetAndAnswer(zor::AuthenticationMethodEnum::USER, false); }},
      {{"the server ends the connection after refusing the credentials", {3, 2, 3, 1},
        "Invalid username or password"},
       [](ViewerConnectionTest* p_test) {
         p_test->m_connection->setUsername(String("locked out"));
         p_test->greetAndAnswer(zor::AuthenticationMethodEnum::SYSTEM);
         p_test->answerAuthentication(false);
         // Reading the second request before the shutdown makes sure the viewer got as far as its
         // second 3. The reason reported at the end is still that of the refusal, not of the lost
         // connection.
         EXPECT_NE(p_test->m_server->receive().m_message, nullptr) << "the next request";
         p_test->m_serverTransport->shutdownConnection();
       }},
      {{"the server ends the connection without answering", {3, 1},
        "Unable to receive authentication response from the server"},
       [](ViewerConnectionTest* p_test) {
         p_test->m_connection->setUsername(String("cut off"));
         p_test->greetAndAnswer(zor::AuthenticationMethodEnum::SYSTEM);
         // The request is taken off the wire first, so the 3 is certain to precede the cut. With
         // no refusal before it, the missing answer itself becomes the reason.
         EXPECT_NE(p_test->m_server->receive().m_message, nullptr) << "the request";
         p_test->m_serverTransport->shutdownConnection();
       }},
      {{"another greeting", {1}, "Received unexpected message from the server"},
       [](ViewerConnectionTest* p_test) {
         EXPECT_TRUE(p_test->m_server->sendRaw("00000000-0000-0000-0000-000000000000"));
       }},
      {{"another message for the connection response", {1}, "Received unexpected message from the server"},
       [](ViewerConnectionTest* p_test) {
         // The greeting is the expected one here, so the failure comes from the message after it:
         // an authentication response where the connection response is due.
         EXPECT_TRUE(p_test->m_server->sendRaw(zor::ZOR_REMOTE_PROTOCOL_GREETING));
         EXPECT_NE(p_test->m_server->receive().m_message, nullptr);
         auto* other = make<zor::IAuthenticationControlResponseRemoteMessage>(
             "AuthenticationControlResponseRemoteMessage");
         EXPECT_TRUE(p_test->m_server->send(0, other));
         other->release();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_expected.m_name);
    // The framework has already run SetUp once and will run TearDown once more at the end, so each
    // turn tears down first and then builds afresh. With six cases both run seven times, and the
    // calls stay paired.
    TearDown();
    SetUp();
    // The name of a case also steers its setup. Only the second one contains "session", so only
    // there is a session asked for; a new case with that word in its name would get a session ID
    // too.
    if (std::string(c.m_expected.m_name).find("session") != std::string::npos) {
      m_connection->setSessionID(String("session-2"));
    }
    ASSERT_TRUE(m_connection->connect(m_viewerTransport, FALSE, nullptr));
    c.m_script(this);
    ASSERT_TRUE(statusLog().waitFor(1));
    EXPECT_EQ(statusLog().codes(), c.m_expected.m_codes);
    EXPECT_EQ(statusLog().errors().back(), c.m_expected.m_error);
    // The main channel belongs to a completed handshake, so none may exist after a failed one.
    EXPECT_EQ(dynamic_cast<zor::ClientToServerRemoteConnection*>(m_connection)->getMainChannel(), nullptr);
    EXPECT_FALSE(m_connection->connect(m_viewerTransport, FALSE, nullptr)) << "the ended thread stays until disconnect";
    // Answers TRUE although the connection ended by itself: the finished thread is still there to
    // be cleared away.
    EXPECT_TRUE(m_connection->disconnect());
  }
}

TEST_F(ViewerConnectionTest, ASilentServerEndsTheConnectionWithinTheBound) {
  // Taken before connect, so the bound covers the viewer's whole wait. The server's socket stays
  // open and silent, so it is the viewer's own time limit that ends the connection, with a reason
  // different from that of a closed socket.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(m_connection->connect(m_viewerTransport, FALSE, nullptr));
  ASSERT_TRUE(statusLog().waitFor(1, 20));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
  EXPECT_EQ(statusLog().codes(), (std::vector<uint32_t>{1}));
  EXPECT_EQ(statusLog().errors().back(), "The server is not responding");
  EXPECT_TRUE(m_connection->disconnect());
}

TEST_F(ViewerConnectionTest, DisconnectDuringTheHandshakeReturnsAtOnce) {
  ASSERT_TRUE(m_connection->connect(m_viewerTransport, FALSE, nullptr));
  ASSERT_TRUE(m_server->sendRaw(zor::ZOR_REMOTE_PROTOCOL_GREETING));
  // Once the request has arrived, the viewer has nothing to do but wait for the response, which
  // never comes. The disconnect below therefore meets a handshake that is really waiting.
  ASSERT_NE(m_server->receive().m_message, nullptr) << "the connection request";
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(m_connection->disconnect());
  // Not woken, the handshake would hold the disconnect until its timeout.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::nanoseconds(zor::ZOR_REMOTE_HANDSHAKE_TIMEOUT / 2));
  EXPECT_TRUE(statusLog().codes().empty()) << "a stop in the handshake ends silently";
}

TEST_F(ViewerConnectionTest, RefusingTheConnectedStateStopsTheMainChannelAndEnds) {
  // Makes the status callback answer FALSE to code 4. Its return value decides whether the
  // connection goes on, so the codes end 4, 1 without any disconnect by the test.
  statusLog().m_answerFourWith = false;
  m_connection->setUsername(String("dee"));
  ASSERT_TRUE(m_connection->connect(m_viewerTransport, FALSE, nullptr));
  greetAndAnswer(zor::AuthenticationMethodEnum::USER);
  answerAuthentication(true);
  ASSERT_TRUE(statusLog().waitFor(1));
  EXPECT_EQ(statusLog().codes(), (std::vector<uint32_t>{3, 4, 1}));
  EXPECT_EQ(dynamic_cast<zor::ClientToServerRemoteConnection*>(m_connection)->getMainChannel(), nullptr);
  EXPECT_TRUE(m_connection->disconnect());
}

TEST_F(ViewerConnectionTest, AServerThatGoesAwayEndsARunningConnection) {
  m_connection->setUsername(String("eve"));
  ASSERT_TRUE(m_connection->connect(m_viewerTransport, FALSE, nullptr));
  greetAndAnswer(zor::AuthenticationMethodEnum::USER);
  answerAuthentication(true);
  // Waiting for the 4 puts the shutdown after the handshake. Cut earlier, the connection would end
  // with one of the handshake's reasons instead of "Connection dropped".
  ASSERT_TRUE(statusLog().waitFor(4));
  m_serverTransport->shutdownConnection();
  ASSERT_TRUE(statusLog().waitFor(1));
  EXPECT_EQ(statusLog().errors().back(), "Connection dropped");
  EXPECT_TRUE(m_connection->disconnect());
}

}  // namespace zor_viewer_connection_test

namespace zor_viewer_connection_test {

// The connection keeps the frame rate of the viewer's last acknowledgement: its frame pipeline
// acknowledges the frames it drops with it.
TEST_F(ViewerConnectionTest, TheFramerateOfTheLastAcknowledgementIsKept) {
  m_connection->setUsername(String("fay"));
  ASSERT_TRUE(m_connection->connect(m_viewerTransport, FALSE, nullptr));
  greetAndAnswer(zor::AuthenticationMethodEnum::USER);
  answerAuthentication(true);
  ASSERT_TRUE(statusLog().waitFor(4));
  auto* connection = dynamic_cast<zor::ClientToServerRemoteConnection*>(m_connection);
  ASSERT_NE(connection, nullptr);
  // Zero until the viewer has sent a first acknowledgement.
  EXPECT_EQ(connection->getReportedViewerFramerate(), 0u);
  auto* presented = zor_createObjectAs<zor::IFrameAckDisplayRemoteMessage>(
      ZOR_FRAME_ACK_DISPLAY_REMOTE_MESSAGE_CLASS_GUID, FALSE);
  ASSERT_NE(presented, nullptr);
  presented->setFrameStreamID(4);
  presented->setFrameID(11);
  presented->setViewerFramerate(42);
  ASSERT_TRUE(m_connection->sendMessageAsync(presented, nullptr));
  presented->release();
  // The message is only queued by sendMessageAsync. Its arrival at the server shows that the
  // sending is done, so the rate kept by the connection is read after that.
  Received received = m_server->receiveOf<zor::IFrameAckDisplayRemoteMessage>();
  auto* ack = received.as<zor::IFrameAckDisplayRemoteMessage>();
  ASSERT_NE(ack, nullptr);
  EXPECT_EQ(ack->getViewerFramerate(), 42u);
  EXPECT_EQ(connection->getReportedViewerFramerate(), 42u);
  EXPECT_TRUE(m_connection->disconnect());
}

}  // namespace zor_viewer_connection_test

namespace zor_viewer_connection_test {

// The application's last reference goes in the status callback that reports the end: on the
// connection's own thread.
zor::bool_t releaseAtTheEnd(IClientToServerRemoteConnection* p_connection, uint32_t p_status) {
  // Recorded before the release, since the connection may be gone after it. The log therefore
  // shows the 1 slightly before the reference goes, and the test has to poll for what follows.
  const zor::bool_t answer = recordStatus(p_connection, p_status);
  if (p_status == 1) {
    p_connection->release();
  }
  return answer;
}

// Polls p_done for at most ten seconds.
template <typename Done>
bool eventually(Done p_done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    // Asked before the first sleep, so a condition that already holds costs no wait. Running out
    // of time gives false, which the caller's EXPECT reports.
    if (p_done()) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

TEST_F(ViewerConnectionTest, ReleasedInItsLastStatusCallbackItEndsOnItsOwnThreadAndTheModuleJoinsIt) {
  m_connection->setEventStatus(&releaseAtTheEnd);
  // The count before the connection takes its own hold on the transport. A return to this number
  // shows that the connection has let go, without touching an object that may no longer exist.
  const uint32_t unheld = m_viewerTransport->getRefCount();
  ASSERT_TRUE(m_connection->connect(m_viewerTransport, FALSE, nullptr));
  // The callback holds the only reference from here on.
  m_connection = nullptr;
  // Sent only after the test has cleared its pointer. This message is what brings on the end, so
  // the callback's release does not come while the test still counts on the connection.
  ASSERT_TRUE(m_server->sendRaw("00000000-0000-0000-0000-000000000000"));
  ASSERT_TRUE(statusLog().waitFor(1));
  EXPECT_TRUE(eventually([&] { return m_viewerTransport->getRefCount() == unheld; })) << "the connection went";
  // A thread cannot join itself, so one that destroys its own connection is left to the module's
  // joiner. A pending count of zero means that no thread is waiting there any more.
  EXPECT_TRUE(eventually([] { return zor::zor_getRemoteThreadJoiner().getPendingCount() == 0; }))
      << "its thread was joined";
}

}  // namespace zor_viewer_connection_test

namespace zor_viewer_connection_test {

// A viewer connection that counts its destructions.
class CountedViewerConnection : public zor::ClientToServerRemoteConnection {
 public:
  ~CountedViewerConnection() override { ++s_destroyed; }
  // Shared by the objects of this class and kept between tests, so a test sets it to zero before
  // counting.
  static inline int s_destroyed = 0;
};

// The caller owns the returned reference and must release it. Null means the object could not be
// created. The frame rate is left as the new message has it.
zor::IFrameAckDisplayRemoteMessage* makeAck(uint64_t p_frameID) {
  auto* ack = zor_createObjectAs<zor::IFrameAckDisplayRemoteMessage>(ZOR_FRAME_ACK_DISPLAY_REMOTE_MESSAGE_CLASS_GUID,
                                                                    FALSE);
  if (ack != nullptr) {
    ack->setFrameStreamID(4);
    ack->setFrameID(p_frameID);
  }
  return ack;
}

// No thread will ever send on a connection that was never started, or one whose start failed:
// what is queued there is refused, and the connection still goes with its last reference.
TEST_F(ViewerConnectionTest, MessagesForAConnectionThatNeverRanAreRefusedAndLeaveItFreeToGo) {
  CountedViewerConnection::s_destroyed = 0;
  auto* neverStarted = new CountedViewerConnection();
  auto* failedStart = new CountedViewerConnection();
  // A null transport fails the start.
  EXPECT_FALSE(failedStart->connect(nullptr, FALSE, nullptr));
  zor::IFrameAckDisplayRemoteMessage* ack = makeAck(7);
  ASSERT_NE(ack, nullptr);
  // The count with just the test's own reference, to compare with after the refused sends.
  const uint32_t unheld = ack->getRefCount();
  // Eight turns on two connections make sixteen refused sends. If each left a record holding the
  // message, the count would end sixteen above the starting one.
  for (int i = 0; i < 8; ++i) {
    EXPECT_FALSE(neverStarted->sendMessageAsync(ack, nullptr));
    EXPECT_FALSE(failedStart->sendMessageAsync(ack, nullptr));
  }
  EXPECT_EQ(ack->getRefCount(), unheld) << "no record keeps the message";
  neverStarted->release();
  failedStart->release();
  // Both went with the single release each was given. A queued record that held on to its
  // connection would have kept the number below 2.
  EXPECT_EQ(CountedViewerConnection::s_destroyed, 2);
  ack->release();
}

// What is queued between the connect and the thread's first turn waits for the handshake and is
// sent; once the connection is over, the queue is closed again.
TEST_F(ViewerConnectionTest, AMessageQueuedRightAfterTheConnectIsSentOnceConnected) {
  m_connection->setUsername(String("fay"));
  ASSERT_TRUE(m_connection->connect(m_viewerTransport, FALSE, nullptr));
  zor::IFrameAckDisplayRemoteMessage* ack = makeAck(11);
  ASSERT_NE(ack, nullptr);
  // The server has not sent its greeting yet, so the handshake cannot be over. TRUE here shows
  // that the queue opens with the connect, not with the 4.
  EXPECT_TRUE(m_connection->sendMessageAsync(ack, nullptr));
  greetAndAnswer(zor::AuthenticationMethodEnum::USER);
  answerAuthentication(true);
  Received received = m_server->receiveOf<zor::IFrameAckDisplayRemoteMessage>();
  ASSERT_NE(received.as<zor::IFrameAckDisplayRemoteMessage>(), nullptr);
  EXPECT_EQ(received.as<zor::IFrameAckDisplayRemoteMessage>()->getFrameID(), 11u);
  EXPECT_TRUE(m_connection->disconnect());
  // The message itself is still valid, as the test holds its own reference; the refusal comes from
  // the queue, which closed with the disconnect.
  EXPECT_FALSE(m_connection->sendMessageAsync(ack, nullptr));
  ack->release();
}

}  // namespace zor_viewer_connection_test
