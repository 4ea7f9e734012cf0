// The server connection against a scripted viewer over a transport pair on loopback: the greeting's
// bytes, the connection response and the status sequence, the dropped first message, the
// authentication methods with their refusals, delay and attempt limit, session selection, the
// bounded wait for each authentication request, the bounded stop, and the handling of main
// channel actions and ownership once admitted.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/base/ref_ptr.h"
#include "zor_common/crypto/guid_generator.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/zor_threading/thread_joiner.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_common/remote/i_control_remote_messages.h"
#include "zor_common/remote/i_main_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_core/transport/client_transport.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/server_transport.h"
#include "zor_remote/connections/connection_test_support.h"
#include "zor_remote/connections/server_connection_test_support.h"
#include "zor_remote/connections/server_to_client_remote_connection.h"
#include "zor_remote/remote_test_support.h"

namespace zor_server_connection_scripted_test {

using zor::AuthenticationMethodEnum;
using zor::IServerToClientRemoteConnection;
using zor::String;
using zor_connection_test::Received;
using zor_connection_test::ScriptedServer;
using zor_remote_test::make;
using zor_server_connection_test::FakeSystemDisplay;
using zor_server_connection_test::PamServices;
using zor_server_connection_test::recordServerStatus;
using zor_server_connection_test::serverStatusLog;

using Clock = std::chrono::steady_clock;

// The cast drops fractions, so 999.9 ms counts as 999. The steady clock is not moved by changes of
// the system time, which keeps the limits in these tests meaningful.
long long millisecondsSince(Clock::time_point p_start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - p_start).count();
}

// A test gets a connection that is created but not started, so it can still set callbacks, GUIDs
// and timeouts. It then usually goes through start(), greet() and authenticate(). The viewer's
// side is played by the ScriptedServer class over a client transport, as it merely sends and
// receives messages.
class ServerConnectionTest : public zor_remote_test::RemoteModuleReady {
 public:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    openPair();
    // The display is made once per test and not in openPair(), so it serves all the connections of
    // a test that calls reopen().
    m_display = new FakeSystemDisplay();
  }
  void TearDown() override {
    // The connection is stopped before the display is released, because a running connection may
    // still play input into it.
    closePair();
    m_display->release();
    RemoteModuleReady::TearDown();
  }

  // A new connection over a new pair, the old ones stopped and released.
  void openPair() {
    // When a test reopens, the old connection has already been stopped here, so none of its codes
    // can land in the new record after the clearing.
    serverStatusLog().clear();
    m_pair = zor_socket_test::TcpPair::open();
    m_serverTransport = new zor::ServerTransport();
    m_viewerTransport = new zor::ClientTransport();
    ASSERT_TRUE(m_serverTransport->initialize(m_pair.accepted.get()));
    ASSERT_TRUE(m_viewerTransport->initialize(m_pair.client.get()));
    m_viewer = new ScriptedServer(m_viewerTransport);
    m_connection = make<IServerToClientRemoteConnection>("ServerToClientRemoteConnection");
    ASSERT_NE(m_connection, nullptr);
    // The callback is in place before any start, otherwise the first code, 3, could be missed and
    // the exact sequences compared in the tests would not match.
    m_connection->setEventStatus(&recordServerStatus);
  }
  // The order runs from user to used: connection, scripted viewer, transports, sockets. Each
  // pointer is set to null once given up, so the method can run after an openPair() that failed
  // half way, or when a test has given its connection away.
  void closePair() {
    if (m_connection != nullptr) {
      (void)zor_core_test::captureStdout([&] { (void)m_connection->stop(); });
      m_connection->release();
      m_connection = nullptr;
    }
    delete m_viewer;
    m_viewer = nullptr;
    if (m_viewerTransport != nullptr) {
      m_viewerTransport->release();
      m_viewerTransport = nullptr;
    }
    if (m_serverTransport != nullptr) {
      m_serverTransport->release();
      m_serverTransport = nullptr;
    }
    m_pair = zor_socket_test::TcpPair();
  }
  // Tests that go through several connections call this at the top of their loop. The first round
  // thereby discards the unused connection from SetUp, which keeps all rounds alike.
  void reopen() {
    closePair();
    openPair();
  }

  bool start(AuthenticationMethodEnum p_method, bool p_agent = false) {
    // Only the authentication method differs from the default settings. They are handed over
    // before the start, and an agent connection does not follow this method: it uses AGENT even
    // when NONE is given here.
    zor::ServerRemoteSettings settings;
    settings.m_security.m_authenticationMethod = static_cast<uint32_t>(p_method);
    m_connection->setServerSettings(settings);
    return m_connection->start(m_serverTransport, FALSE, nullptr, p_agent ? TRUE : FALSE, m_display, nullptr,
                               nullptr) != FALSE;
  }

  // The raw body of the first message, checked to be on stream 0 without payload.
  std::string receiveGreeting() {
    // The transport is read directly because the greeting is bare text, not a message the scripted
    // viewer could turn into an object. Every failure returns a text in parentheses, which differs
    // from the greeting and shows up in the caller's comparison.
    const Clock::time_point start = Clock::now();
    while (millisecondsSince(start) < 5000) {
      zor::DataMessage* message = nullptr;
      if (!m_viewerTransport->receiveMessage(message)) {
        return "(failed)";
      }
      // Success with a null message means that nothing has arrived yet, so the loop polls again
      // after a millisecond until five seconds are over. A FALSE result above means that the
      // transport itself has failed.
      if (message == nullptr) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      EXPECT_EQ(message->getMessageStreamID(), 0u);
      EXPECT_EQ(message->getPayloadSize(), 0u);
      // The body is copied with its explicit size, as it need not end in a zero byte, and before
      // the release that may free it.
      const std::string body(reinterpret_cast<const char*>(message->getBody()), message->getBodySize());
      message->release();
      return body;
    }
    return "(none)";
  }

  // The greeting, then the connection request; the response's method and session selection.
  void greet(AuthenticationMethodEnum& p_method, bool& p_sessionSelection) {
    ASSERT_EQ(receiveGreeting(), zor::ZOR_REMOTE_PROTOCOL_GREETING);
    auto* request = make<zor::IConnectionControlRequestRemoteMessage>("ConnectionControlRequestRemoteMessage");
    // These two values are read back from the connection by the tests: the machine ID through
    // getClientMachineUserID(), the session through getSessionID() and in the session callback's
    // requests.
    request->setMachineUserID(String("machine-7"));
    request->setSessionID(String("asked-1"));
    ASSERT_TRUE(m_viewer->send(0, request));
    request->release();
    Received response = m_viewer->receive();
    auto* connectionResponse = response.as<zor::IConnectionControlResponseRemoteMessage>();
    // On a missing or different answer the ASSERT returns from here with both output parameters
    // untouched. Tests therefore start them with values opposite to the expected ones, so that a
    // skipped assignment shows.
    ASSERT_NE(connectionResponse, nullptr);
    EXPECT_EQ(response.m_stream, 0u);
    p_method = connectionResponse->getAuthenticationMethod();
    p_sessionSelection = connectionResponse->isSessionSelection() != FALSE;
  }
  // For tests that need the handshake done but do not look at what the response offers.
  void greet() {
    AuthenticationMethodEnum method = AuthenticationMethodEnum::NONE;
    bool sessionSelection = false;
    greet(method, sessionSelection);
  }

  // It does not wait for the answer, which matters to tests where none is expected or where the
  // answer must still be pending. authenticate() adds the wait.
  void sendAuthentication(const std::string& p_username, const std::string& p_password) {
    auto* request = make<zor::IAuthenticationControlRequestRemoteMessage>("AuthenticationControlRequestRemoteMessage");
    request->setUsername(String(p_username.c_str()));
    request->setPassword(String(p_password.c_str()));
    ASSERT_TRUE(m_viewer->send(0, request));
    request->release();
  }
  // The answer to one authentication request, within p_milliseconds.
  Received authenticate(const std::string& p_username, const std::string& p_password, int p_milliseconds = 5000) {
    sendAuthentication(p_username, p_password);
    // The default of five seconds is well above the second for which a refusal is held back.
    return m_viewer->receive(p_milliseconds);
  }
  static bool isValid(const Received& p_answer) {
    auto* response = p_answer.as<zor::IAuthenticationControlResponseRemoteMessage>();
    // A missing answer or one of another type is reported as a failure here. Without that,
    // EXPECT_FALSE(isValid(...)) would pass when the server had merely stayed silent.
    EXPECT_NE(response, nullptr);
    return response != nullptr && response->isValid() != FALSE;
  }

  // The pair has to outlive the transports, which are initialized with its sockets. The scripted
  // viewer is a plain object that is deleted, while the transports, the display and the connection
  // are given up through release().
  zor_socket_test::TcpPair m_pair;
  zor::ServerTransport* m_serverTransport = nullptr;
  zor::ClientTransport* m_viewerTransport = nullptr;
  ScriptedServer* m_viewer = nullptr;
  FakeSystemDisplay* m_display = nullptr;
  IServerToClientRemoteConnection* m_connection = nullptr;
};

// The whole course of a connection without trouble, from start to a second stop, with the status
// codes checked along the way.
TEST_F(ServerConnectionTest, GreetsAnswersAdmitsWithNoneAndStartsTheMainChannel) {
  const std::string startLog = zor_core_test::captureStdout([&] { ASSERT_TRUE(start(AuthenticationMethodEnum::NONE)); });
  EXPECT_TRUE(zor_core_test::contains(startLog, " WARN  remote ")) << startLog;
  EXPECT_TRUE(zor_core_test::contains(startLog, "authentication disabled")) << startLog;
  EXPECT_FALSE(start(AuthenticationMethodEnum::NONE)) << "already started";

  // Both start as the opposite of what is expected, so the checks below prove that the response
  // really set them.
  AuthenticationMethodEnum method = AuthenticationMethodEnum::SYSTEM;
  bool sessionSelection = true;
  greet(method, sessionSelection);
  EXPECT_EQ(method, AuthenticationMethodEnum::NONE);
  EXPECT_FALSE(sessionSelection);

  // NONE takes whatever was sent.
  Received answer = authenticate("anyone", "anything");
  EXPECT_TRUE(isValid(answer));
  EXPECT_EQ(answer.m_stream, 0u);
  // The callback runs on the connection's thread, so having the answer does not prove that code 4
  // has been recorded. Reading the codes without this wait would be a race.
  ASSERT_TRUE(serverStatusLog().waitFor(4));
  // 3 comes after the start, 2 once the connection request has been taken, 4 on admission. A
  // viewer dropped at its first message leaves no 2, and one that is never admitted leaves no 4.
  EXPECT_EQ(serverStatusLog().codes(), (std::vector<uint32_t>{3, 2, 4}));
  EXPECT_EQ(std::string(m_connection->getClientMachineUserID().getData()), "machine-7");
  EXPECT_EQ(std::string(m_connection->getSessionID().getData()), "asked-1");
  // The name is kept even though NONE checks neither it nor the password.
  EXPECT_EQ(std::string(m_connection->getUsername().getData()), "anyone");

  // The main channel pings on the main stream as soon as it runs.
  Received ping = m_viewer->receiveOf<zor::IPingMainRemoteMessage>();
  ASSERT_NE(ping.m_message, nullptr);
  // Stream 1 is the main channel's, while the handshake ran on stream 0.
  EXPECT_EQ(ping.m_stream, 1u);

  ASSERT_TRUE(m_connection->stop());
  // The codes are read without a wait: stop() has to have reported the final 0 before it returns.
  EXPECT_EQ(serverStatusLog().codes(), (std::vector<uint32_t>{3, 2, 4, 0}));
  const std::string again = zor_core_test::captureStdout([&] { EXPECT_FALSE(m_connection->stop()); });
  EXPECT_TRUE(zor_core_test::contains(again, "Connection has not been started before")) << again;
}

// The message sent is a valid one at the wrong time: an authentication request where the
// connection request is due. This shows that the order counts, not merely whether the message can
// be read.
TEST_F(ServerConnectionTest, AFirstMessageOtherThanTheConnectionRequestDropsTheViewer) {
  const std::string log = zor_core_test::captureStdout([&] {
    ASSERT_TRUE(start(AuthenticationMethodEnum::NONE));
    ASSERT_EQ(receiveGreeting(), zor::ZOR_REMOTE_PROTOCOL_GREETING);
    sendAuthentication("ann", "pw");
    // The wait is inside the capture because the warning is written by the connection's thread.
    // Ending the capture earlier could miss it.
    ASSERT_TRUE(serverStatusLog().waitFor(0));
  });
  EXPECT_TRUE(zor_core_test::contains(log, "Received unexpected message from client. Connection dropped")) << log;
  EXPECT_EQ(serverStatusLog().codes(), (std::vector<uint32_t>{3, 0}));
}

// One TCP connection keeps the order of what is sent, so when the authentication is answered the
// server has already read the ping and the ownership message. Finding that answer first shows the
// ping was ignored, not just late.
TEST_F(ServerConnectionTest, MessagesBeforeTheAuthenticationAreLeftUnanswered) {
  ASSERT_TRUE(start(AuthenticationMethodEnum::NONE));
  greet();
  auto* ping = make<zor::IPingMainRemoteMessage>("@200");
  ASSERT_TRUE(m_viewer->send(1, ping));
  ping->release();
  auto* ownership = make<zor::IClientOwnershipControlRemoteMessage>("ClientOwnershipControlRemoteMessage");
  ownership->setOwnership(TRUE);
  ASSERT_TRUE(m_viewer->send(0, ownership));
  ownership->release();

  // The next thing the viewer hears is the answer to its authentication, not a pong.
  Received answer = authenticate("ann", "pw");
  EXPECT_TRUE(isValid(answer));
  // The early claim is not kept for later either: it has no effect even after the admission.
  EXPECT_FALSE(m_connection->hasClientOwnership());
}

// The session-selection callback answers from this queue: its selected session, or its error.
struct SessionAnswer {
  // The flag decides what m_text is: the session to use when true, the error for the viewer when
  // false. An empty error makes the connection send its default text.
  bool m_selected;
  const char* m_text;
};
// These are globals because the callback is a plain function that is given no context of the
// test's own. Neither has a lock, so the test fills the queue before the start and reads the
// requests after the last answer.
std::vector<SessionAnswer> g_sessionAnswers;
std::vector<std::string> g_sessionRequests;

zor::bool_t selectSession(IServerToClientRemoteConnection*, const String& p_sessionID, const String& p_username,
                          String& p_selected, String& p_error) {
  g_sessionRequests.push_back(std::string(p_sessionID.getData()) + "/" + p_username.getData());
  // There must be an entry left for each call, since front() on an empty vector is undefined. The
  // test queues three answers and sends three requests.
  const SessionAnswer answer = g_sessionAnswers.front();
  g_sessionAnswers.erase(g_sessionAnswers.begin());
  (answer.m_selected ? p_selected : p_error) = String(answer.m_text);
  return answer.m_selected ? TRUE : FALSE;
}

// Credentials are accepted throughout with NONE, so each refusal seen here comes from the session
// selection alone.
TEST_F(ServerConnectionTest, ASessionSelectionFailureRefusesWithItsTextOrTheDefault) {
  g_sessionAnswers = {{false, ""}, {false, "All sessions busy"}, {true, "session-3"}};
  g_sessionRequests.clear();
  // It is set before the start, and the connection response then announces session selection to
  // the viewer. Without a callback that flag is false, as the first test shows.
  m_connection->setEventSelectSession(&selectSession);
  ASSERT_TRUE(start(AuthenticationMethodEnum::NONE));
  AuthenticationMethodEnum method = AuthenticationMethodEnum::SYSTEM;
  bool sessionSelection = false;
  greet(method, sessionSelection);
  EXPECT_TRUE(sessionSelection);

  const char* const expectedErrors[] = {"No available VYX session", "All sessions busy"};
  for (const char* expected : expectedErrors) {
    Received answer = authenticate("ann", "pw");
    EXPECT_FALSE(isValid(answer));
    EXPECT_EQ(std::string(answer.as<zor::IAuthenticationControlResponseRemoteMessage>()->getSessionError().getData()),
              expected);
  }
  EXPECT_TRUE(isValid(authenticate("ann", "pw")));
  // The selected session replaces the one the viewer asked for. The requests compared next all
  // carry "asked-1", so the two refusals before had left the asked session as it was.
  EXPECT_EQ(std::string(m_connection->getSessionID().getData()), "session-3");
  EXPECT_EQ(g_sessionRequests, (std::vector<std::string>{"asked-1/ann", "asked-1/ann", "asked-1/ann"}));
}

// The last refusal is still answered before the connection ends: all five calls need a real answer
// to satisfy isValid(), and only then is code 0 awaited.
TEST_F(ServerConnectionTest, RefusalsAreAnsweredAfterASecondAndTheFifthEndsTheConnection) {
  PamServices services("ann:right-pw:login\n");
  // The service directory can be set on the concrete class but not through the interface, hence
  // the cast. It points PAM at the test's own "login" service, and services must live as long as
  // logins are being checked.
  dynamic_cast<zor::ServerToClientRemoteConnection*>(m_connection)
      ->setAuthenticationServiceDirectory(String(services.directory().c_str()));
  std::vector<long long> delays;
  const std::string log = zor_core_test::captureStdout([&] {
    ASSERT_TRUE(start(AuthenticationMethodEnum::SYSTEM));
    AuthenticationMethodEnum method = AuthenticationMethodEnum::NONE;
    bool sessionSelection = true;
    greet(method, sessionSelection);
    EXPECT_EQ(method, AuthenticationMethodEnum::SYSTEM);
    for (int attempt = 0; attempt < 5; ++attempt) {
      const Clock::time_point sent = Clock::now();
      // The passwords run from "wrong-pw-0" to "wrong-pw-4". Their common beginning lets one
      // search of the log, at the end of the test, show that none of them was written there.
      Received answer = authenticate("ann", "wrong-pw-" + std::to_string(attempt));
      delays.push_back(millisecondsSince(sent));
      EXPECT_FALSE(isValid(answer)) << attempt;
    }
    ASSERT_TRUE(serverStatusLog().waitFor(0));
    // Nothing is read any more: the transport is gone.
    EXPECT_EQ(m_viewer->receive(2000).m_message, nullptr);
  });
  for (long long delay : delays) {
    // The limit lies 100 ms below the full second to leave room for timer and scheduling
    // differences. The measured time also includes the way there and back, which can only lengthen
    // it.
    EXPECT_GE(delay, 900) << "a refusal is answered after a second";
  }
  EXPECT_TRUE(zor_core_test::contains(log, "Too many refused authentications from the client. Disconnect")) << log;
  EXPECT_EQ(serverStatusLog().codes(), (std::vector<uint32_t>{3, 2, 0}));
  EXPECT_FALSE(zor_core_test::contains(log, "wrong-pw")) << log;
}

TEST_F(ServerConnectionTest, SystemAuthenticationAcceptsTheRightPasswordAfterAWrongOne) {
  PamServices services("ann:right-pw:login\n");
  dynamic_cast<zor::ServerToClientRemoteConnection*>(m_connection)
      ->setAuthenticationServiceDirectory(String(services.directory().c_str()));
  ASSERT_TRUE(start(AuthenticationMethodEnum::SYSTEM));
  greet();
  EXPECT_FALSE(isValid(authenticate("ann", "wrong-pw")));
  // The password is ann's, but bob is not in the password file, so a right password under another
  // name is refused too.
  EXPECT_FALSE(isValid(authenticate("bob", "right-pw")));
  EXPECT_TRUE(isValid(authenticate("ann", "right-pw")));
  ASSERT_TRUE(serverStatusLog().waitFor(4));
  // The name kept is that of the accepted request, not bob's from the refused one before it.
  EXPECT_EQ(std::string(m_connection->getUsername().getData()), "ann");
}

// Each refused attempt has one wrong half, the password or the name, so neither is enough alone.
// The third succeeds on the same connection, since two refusals are below the limit of five.
TEST_F(ServerConnectionTest, AgentLoginTakesOnlyTheFixedUserWithTheAgentGUID) {
  GUID_t guid;
  zor_generateGUID(guid);
  const std::string guidText = String::newFromGUID(guid).getData();
  // The text with its last digit changed.
  const std::string wrongText = guidText.substr(0, 35) + (guidText[35] == '0' ? "1" : "0");
  m_connection->setAgentGUID(guid);
  // The settings' NONE does not apply to an agent connection.
  ASSERT_TRUE(start(AuthenticationMethodEnum::NONE, true));
  // NONE is also what the settings ask for, so reading AGENT below shows that the agent flag
  // overrode them.
  AuthenticationMethodEnum method = AuthenticationMethodEnum::NONE;
  bool sessionSelection = true;
  greet(method, sessionSelection);
  EXPECT_EQ(method, AuthenticationMethodEnum::AGENT);

  struct Attempt {
    const char* m_name;
    std::string m_username;
    std::string m_password;
    bool m_valid;
  };
  const Attempt attempts[] = {
      {"wrong password", zor::ZOR_REMOTE_AGENT_USERNAME, wrongText, false},
      {"another user", "ann", guidText, false},
      {"the agent", zor::ZOR_REMOTE_AGENT_USERNAME, guidText, true},
  };
  for (const Attempt& attempt : attempts) {
    EXPECT_EQ(isValid(authenticate(attempt.m_username, attempt.m_password)), attempt.m_valid) << attempt.m_name;
  }
  ASSERT_TRUE(serverStatusLog().waitFor(4));
}

// The missing GUID does not stop the start or the handshake. It shows only at the login, where
// even the fixed user name is refused and the log gives the reason.
TEST_F(ServerConnectionTest, AgentLoginWithoutAnAgentGUIDIsRefused) {
  const std::string log = zor_core_test::captureStdout([&] {
    ASSERT_TRUE(start(AuthenticationMethodEnum::NONE, true));
    greet();
    EXPECT_FALSE(isValid(authenticate(zor::ZOR_REMOTE_AGENT_USERNAME, "00000000-0000-0000-0000-000000000000")));
  });
  EXPECT_TRUE(zor_core_test::contains(log, "Agent login refused: no agent GUID is set")) << log;
}

// Messages that are not answered before admission do not put the bound off.
TEST_F(ServerConnectionTest, AViewerThatSendsNoAuthenticationRequestWithinTheBoundIsDropped) {
  for (bool chatter : {false, true}) {
    SCOPED_TRACE(chatter ? "pinging" : "silent");
    reopen();
    // The second value is the bound for the authentication request in milliseconds, the 300 that
    // the warning below repeats. It is kept short so that both rounds end quickly.
    dynamic_cast<zor::ServerToClientRemoteConnection*>(m_connection)->setHandshakeTimeouts(0, 300);
    std::atomic<bool> pinging{chatter};
    const std::string log = zor_core_test::captureStdout([&] {
      ASSERT_TRUE(start(AuthenticationMethodEnum::NONE));
      greet();
      // With a ping about every 20 ms, some fifteen arrive within the bound. If each one restarted
      // it, the connection would never be dropped. Send results are ignored because the transport
      // may go while the thread is still sending. In the silent round the thread ends at once.
      std::thread pings([&] {
        while (pinging.load()) {
          auto* ping = make<zor::IPingMainRemoteMessage>("@200");
          (void)m_viewer->send(1, ping);
          ping->release();
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
      });
      // This is an EXPECT on purpose: an ASSERT would return while the thread is still joinable,
      // and destroying such a std::thread ends the whole process.
      EXPECT_TRUE(serverStatusLog().waitFor(0));
      pinging = false;
      pings.join();
    });
    EXPECT_EQ(serverStatusLog().codes(), (std::vector<uint32_t>{3, 2, 0}));
    EXPECT_TRUE(zor_core_test::contains(log, " WARN  remote ")) << log;
    EXPECT_TRUE(zor_core_test::contains(log, "The client sent no authentication request within 300 ms. Disconnect"))
        << log;
    EXPECT_EQ(m_viewer->receive(2000).m_message, nullptr) << "the transport stayed open";
  }
}

// The viewer may be asking its user between two requests: each request has the whole bound.
TEST_F(ServerConnectionTest, TheBoundForTheNextAuthenticationRequestStartsAtTheRefusal) {
  PamServices services("ann:right-pw:login\n");
  auto* concrete = dynamic_cast<zor::ServerToClientRemoteConnection*>(m_connection);
  concrete->setAuthenticationServiceDirectory(String(services.directory().c_str()));
  // With no delay the refusal is answered at once, so the viewer's second wait starts at nearly
  // the same moment as the server's new bound.
  concrete->setAuthenticationRefusalDelay(0);
  concrete->setHandshakeTimeouts(0, 2000);
  ASSERT_TRUE(start(AuthenticationMethodEnum::SYSTEM));
  greet();
  // Each request well inside its own bound, the second past the first's.
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  EXPECT_FALSE(isValid(authenticate("ann", "wrong-pw")));
  // This brings the second request to about 2400 ms after the handshake, past a bound of 2000 ms
  // counted from there, but only about 1200 ms after the refusal. It is accepted only if the
  // refusal started a new bound.
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  EXPECT_TRUE(isValid(authenticate("ann", "right-pw")));
  ASSERT_TRUE(serverStatusLog().waitFor(4));
  // There is no 0 in the sequence: the connection was not dropped between the two requests.
  EXPECT_EQ(serverStatusLog().codes(), (std::vector<uint32_t>{3, 2, 4}));
}

TEST_F(ServerConnectionTest, StopDuringTheAuthenticationReturnsWithinASecond) {
  GUID_t guid;
  zor_generateGUID(guid);
  // Waiting for a request; and with a refusal's answer still held back.
  for (bool refusalPending : {false, true}) {
    // Every round needs a connection of its own, because each one ends with its connection
    // stopped. The GUID is set again for the same reason.
    reopen();
    m_connection->setAgentGUID(guid);
    ASSERT_TRUE(start(AuthenticationMethodEnum::NONE, true));
    greet();
    if (refusalPending) {
      // Sent without waiting for the answer, since the stop has to come while that answer is held
      // back. As an agent connection it refuses this password without needing a PAM service.
      sendAuthentication(zor::ZOR_REMOTE_AGENT_USERNAME, "wrong");
      // Long enough for the server to read and refuse the request, and far shorter than the second
      // the answer is delayed, so the stop falls within the delay.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const Clock::time_point stopping = Clock::now();
    ASSERT_TRUE(m_connection->stop());
    EXPECT_LT(millisecondsSince(stopping), 1000) << refusalPending;
    // The final 0 is there as soon as stop() returns, in both rounds, and no 4 appears as nobody
    // was admitted.
    EXPECT_EQ(serverStatusLog().codes(), (std::vector<uint32_t>{3, 2, 0})) << refusalPending;
  }
}

TEST_F(ServerConnectionTest, AdmittedItRestartsTheMainChannelOnResetAndTracksOwnership) {
  ASSERT_TRUE(start(AuthenticationMethodEnum::NONE));
  greet();
  ASSERT_TRUE(isValid(authenticate("ann", "pw")));
  // The actions below count only after the admission. An ownership message sent before it would be
  // ignored, as an earlier test shows.
  ASSERT_TRUE(serverStatusLog().waitFor(4));

  auto* reset = make<zor::IMainChannelActionControlRemoteMessage>("MainChannelActionControlRemoteMessage");
  reset->setAction(zor::MainChannelActionEnum::RESET);
  ASSERT_TRUE(m_viewer->send(0, reset));
  reset->release();
  // The main channel also sends pings, so the START is asked for by its type and not taken to be
  // the next message. It tells the viewer that the channel runs again after the reset.
  Received started = m_viewer->receiveOf<zor::IMainChannelActionControlRemoteMessage>();
  ASSERT_NE(started.m_message, nullptr);
  EXPECT_EQ(started.as<zor::IMainChannelActionControlRemoteMessage>()->getAction(), zor::MainChannelActionEnum::START);

  auto* ownership = make<zor::IClientOwnershipControlRemoteMessage>("ClientOwnershipControlRemoteMessage");
  ownership->setOwnership(TRUE);
  ASSERT_TRUE(m_viewer->send(0, ownership));
  ownership->release();
  const Clock::time_point sent = Clock::now();
  // The connection's thread handles the message and the test waits on no callback for it, so the
  // state is polled, for five seconds at most.
  while (!m_connection->hasClientOwnership() && millisecondsSince(sent) < 5000) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(m_connection->hasClientOwnership());

  // Unchanged and not forced: nothing; forced: the state again; changed: the new state.
  m_connection->setClientOwnership(TRUE, FALSE);
  m_connection->setClientOwnership(TRUE, TRUE);
  m_connection->setClientOwnership(FALSE, FALSE);
  std::vector<bool> notices;
  // Three calls must lead to exactly these two notices in this order. Had the first, unchanged
  // call sent one as well, the list would read true, true instead of true, false.
  for (int i = 0; i < 2; ++i) {
    Received notice = m_viewer->receiveOf<zor::IClientOwnershipControlRemoteMessage>();
    ASSERT_NE(notice.m_message, nullptr);
    notices.push_back(notice.as<zor::IClientOwnershipControlRemoteMessage>()->hasOwnership() != FALSE);
  }
  EXPECT_EQ(notices, (std::vector<bool>{true, false}));
  EXPECT_FALSE(m_connection->hasClientOwnership());
}

}  // namespace zor_server_connection_scripted_test

namespace zor_server_connection_scripted_test {

// The callback and the test run on different threads, so this mutex guards each access to the list
// while the connection is running.
std::mutex g_passedMutex;
std::vector<std::string> g_passed;

void recordPassedMessage(IServerToClientRemoteConnection*, zor::IRemoteMessage* p_message, const void*,
                         uint64_t p_payloadSize) {
  std::lock_guard<std::mutex> lock(g_passedMutex);
  // An entry is the class name and the payload size, such as "@200:0" for a ping without payload.
  // Only text is kept, so nothing here depends on how long the message lives after the callback.
  g_passed.push_back(std::string(p_message->getClassName().getData()) + ":" + std::to_string(p_payloadSize));
}

// Passthrough begins with the admission: the connection still answers the handshake and the
// authentication itself, and neither appears in the recorded list.
TEST_F(ServerConnectionTest, InPassthroughEveryAdmittedMessageGoesToTheCallbackOnly) {
  g_passed.clear();
  m_connection->setEventPassthroughMessage(&recordPassedMessage);
  zor::ServerRemoteSettings settings;
  settings.m_security.m_authenticationMethod = static_cast<uint32_t>(AuthenticationMethodEnum::NONE);
  m_connection->setServerSettings(settings);
  // Without a system display: only a passthrough connection may do without.
  const std::string refused = zor_core_test::captureStdout(
      [&] { EXPECT_FALSE(m_connection->start(m_serverTransport, FALSE, nullptr, FALSE, nullptr, nullptr, nullptr)); });
  EXPECT_TRUE(zor_core_test::contains(refused, "Only connection with passthrough can have NULL system display"));
  // The refused start above left the connection unstarted, so it can be started again on the same
  // transport, now with passthrough in the second argument.
  ASSERT_TRUE(m_connection->start(m_serverTransport, TRUE, nullptr, FALSE, nullptr, nullptr, nullptr));
  greet();
  ASSERT_TRUE(isValid(authenticate("ann", "pw")));
  ASSERT_TRUE(serverStatusLog().waitFor(4));

  auto* ping = make<zor::IPingMainRemoteMessage>("@200");
  ASSERT_TRUE(m_viewer->send(1, ping));
  ping->release();
  auto* ownership = make<zor::IClientOwnershipControlRemoteMessage>("ClientOwnershipControlRemoteMessage");
  ASSERT_TRUE(m_viewer->send(0, ownership));
  ownership->release();
  const Clock::time_point sent = Clock::now();
  // The lock is held only for the look at the list and given up before the sleep, otherwise the
  // callback could hardly add its entries. After five seconds the loop ends anyway, and the
  // comparison below reports what is missing.
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(g_passedMutex);
      if (g_passed.size() >= 2 || millisecondsSince(sent) > 5000) {
        break;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::lock_guard<std::mutex> lock(g_passedMutex);
  // The entries are in sending order although the messages came on different streams, the ping on
  // 1 and the ownership notice on 0.
  EXPECT_EQ(g_passed, (std::vector<std::string>{"@200:0", "ClientOwnershipControlRemoteMessage:0"}));
  EXPECT_EQ(dynamic_cast<zor::ServerToClientRemoteConnection*>(m_connection)->getMainChannel(), nullptr);
  EXPECT_FALSE(m_connection->hasClientOwnership()) << "the callback had the notice, not the connection";
}

}  // namespace zor_server_connection_scripted_test

namespace zor_server_connection_scripted_test {

using namespace zor;


// Writes down the cursor updates it is asked to send, as "frame:payload size".
class CursorRecordingDisplayChannel
    : public zor_core_test::RecordingFake<IServerDisplayRemoteChannel> {
 public:
  bool_t sendCursorFrameUpdate(uint32_t, uint64_t p_frameID, const String&, const Vector2<int32_t>&,
                               PointerCursorTypeEnum, const String&, uint32_t p_uncompressedSize,
                               Array<uint8_t>*) override {
    // Updates arrive from the encoding side while the test runs on its own thread, so both this
    // method and updates() take the lock. updates() returns a copy that can be compared without
    // it.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_updates.push_back(std::to_string(p_frameID) + ":" + std::to_string(p_uncompressedSize));
    return TRUE;
  }
  std::vector<std::string> updates() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_updates;
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_updates;
};

// The connection is never started here: encoding a cursor and handing it to the display channel
// needs neither a viewer nor a handshake.
TEST_F(ServerConnectionTest, EncodedCursorsReachTheDisplayChannelInstalledWhenTheyLeaveAndNoOtherAfterIt) {
  // The creation returns a reference that adopt() takes over without adding another, so the
  // RefPtr's end frees the cursor.
  RefPtr<IPointerCursorData> cursor = RefPtr<IPointerCursorData>::adopt(
      zor_createObjectAs<IPointerCursorData>(ZOR_POINTER_CURSOR_DATA_CLASS_GUID, FALSE));
  ASSERT_NE(cursor.get(), nullptr);
  // An invisible cursor has no image, which is why each recorded update below has size 0.
  cursor->getPointerCursorDataReserved()->setType(PointerCursorTypeEnum::INVISIBLE);
  ThreadPool* pool = new ThreadPool(2);
  pool->start();
  auto* concrete = dynamic_cast<ServerToClientRemoteConnection*>(m_connection);
  CursorRecordingDisplayChannel* channel = new CursorRecordingDisplayChannel();
  m_connection->setDisplayChannel(channel);
  for (uint64_t frame = 1; frame <= 3; ++frame) {
    // TRUE only says that the request was taken. The frame is encoded on the pool and leaves
    // later, so its outcome shows in the channel or in the log.
    EXPECT_TRUE(m_connection->cursorFrameEncodeRequest(0, frame, pool, cursor.get()));
  }
  // The test relies on this stop letting the three queued frames out before it returns, since the
  // channel is taken away next. The pipeline accepts requests again afterwards, as frame 4 shows.
  concrete->getCursorPipeline().stop();
  // The viewer's STOP takes the channel away: what is encoded then is dropped, not sent anywhere.
  m_connection->setDisplayChannel(nullptr);
  const std::string log = zor_core_test::captureStdout([&] {
    EXPECT_TRUE(m_connection->cursorFrameEncodeRequest(0, 4, pool, cursor.get()));
    // Stopping inside the capture makes sure that frame 4 has been dealt with, and its warning
    // written, before the log is examined.
    concrete->getCursorPipeline().stop();
  });
  EXPECT_TRUE(zor_core_test::contains(log, "Unable to send pointer cursor frame:4 in screen:0: no display channel"))
      << log;
  // The frames kept the order 1, 2, 3 although two pool threads were available, and frame 4 is
  // absent. The test's own reference keeps the channel alive for this check after the connection
  // has let go of it.
  EXPECT_EQ(channel->updates(), (std::vector<std::string>{"1:0", "2:0", "3:0"}));
  channel->release();
  pool->release();
}

}  // namespace zor_server_connection_scripted_test

namespace zor_server_connection_scripted_test {

// The server's last reference goes in the status callback that reports the end: on the
// connection's own thread.
void releaseAtTheEnd(IServerToClientRemoteConnection* p_connection, uint32_t p_status) {
  // The code is recorded first, because the release below may destroy the connection and nothing
  // may touch it after that. Code 0 is the last one reported, so the reference is given up once.
  recordServerStatus(p_connection, p_status);
  if (p_status == 0) {
    p_connection->release();
  }
}

TEST_F(ServerConnectionTest, ReleasedInItsLastStatusCallbackItEndsOnItsOwnThreadAndTheModuleJoinsIt) {
  m_connection->setEventStatus(&releaseAtTheEnd);
  // Taken before the start as a baseline. The connection holds references of its own on the
  // transport while it exists, so a return to this count shows that it has been destroyed.
  const uint32_t unheld = m_serverTransport->getRefCount();
  ASSERT_TRUE(start(AuthenticationMethodEnum::NONE));
  // The callback holds the only reference from here on.
  m_connection = nullptr;
  ASSERT_EQ(receiveGreeting(), zor::ZOR_REMOTE_PROTOCOL_GREETING);
  // The viewer's end is closed instead of calling stop(), so the connection finds the end by
  // itself and reports it from its own thread.
  m_viewerTransport->shutdownConnection();
  ASSERT_TRUE(serverStatusLog().waitFor(0));
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  // Code 0 is recorded before the release, so having seen it does not mean that the connection is
  // gone. A thread cannot join itself either, so the module's joiner has to do it afterwards. Both
  // are polled for up to ten seconds.
  while (Clock::now() < deadline &&
         (m_serverTransport->getRefCount() != unheld || zor::zor_getRemoteThreadJoiner().getPendingCount() != 0)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(m_serverTransport->getRefCount(), unheld) << "the connection went";
  EXPECT_EQ(zor::zor_getRemoteThreadJoiner().getPendingCount(), 0u) << "its thread was joined";
}

}  // namespace zor_server_connection_scripted_test
