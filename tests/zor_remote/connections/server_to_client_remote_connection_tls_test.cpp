// The viewer connection against the server connection, both real, over TLS and over a secure
// WebSocket on loopback: each authentication method admits the viewer, both main channels run
// (the viewer measures a round trip through the server's), input reaches the server's desktop in
// the order it was sent, and the whole run, logged at TRACE, shows no password. A peer that
// secures the transport and then says nothing is dropped at its bound while another viewer is
// served, and a viewer locked out by its refused passwords says so.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "lib_modules/zor_lib_openssl/zor_transport.h"
#include "zor_common/containers/list.h"
#include "zor_common/crypto/guid_generator.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_lib_openssl/tls_test_support.h"
#include "zor_remote/connections/client_to_server_remote_connection.h"
#include "zor_remote/connections/connection_test_support.h"
#include "zor_remote/connections/server_connection_test_support.h"
#include "zor_remote/connections/server_to_client_remote_connection.h"
#include "zor_remote/remote_test_support.h"

namespace zor_server_connection_tls_test {

using zor::AuthenticationMethodEnum;
using zor::String;
using zor_connection_test::recordStatus;
using zor_connection_test::statusLog;
using zor_remote_test::make;
using zor_server_connection_test::FakeSystemDisplay;
using zor_server_connection_test::PamServices;
using zor_server_connection_test::recordServerStatus;
using zor_server_connection_test::serverStatusLog;

// Atomic because run() polls the count while the connections are live and the callback may be
// raising it from another thread.
std::atomic<int> g_latencies{0};

// Leaves both arguments alone: the tests need to know that a latency was measured, not its value,
// which varies with the machine.
zor::bool_t countLatency(zor::IClientToServerRemoteConnection*, uint32_t) {
  ++g_latencies;
  return TRUE;
}

// One row of the table that run() plays. The agent is chosen by m_agent, not by m_method: both
// agent rows carry SYSTEM as their method, and the flag goes to the server's start().
struct Case {
  const char* m_name;
  const char* m_serverTransport;
  const char* m_clientTransport;
  AuthenticationMethodEnum m_method;
  bool m_agent;
  // Empty for the agent's GUID text.
  std::string m_username;
  // Empty for the agent, whose password is the text of a GUID made anew in each run and so cannot
  // stand in a table. run() fills it in.
  std::string m_password;
  // When set, sent first and refused; the viewer is then given m_password.
  std::string m_wrongPassword = {};
};

// Holds what every test here needs, the OpenSSL library set up, the certificates and the
// authentication service directory, and the two helpers that secure a socket pair and play one
// case on it.
class ServerConnectionTlsTest : public zor_remote_test::RemoteModuleReady {
 protected:
  // The base fixture comes first because m_appData is used right after it. The initialize function
  // must be set before libOpenSSLInitialize() is called, and a failed ASSERT here makes gtest skip
  // the test body, so no test runs without the library.
  void SetUp() override {
    RemoteModuleReady::SetUp();
    m_appData->m_libOpenSSLInitializeFunction = &zor::libOpenSSLInitialize;
    ASSERT_TRUE(m_appData->libOpenSSLInitialize());
  }

  // Both ends of p_pair as transports of the named classes, secured by their TLS handshake;
  // false, with both left null, when one is missing.
  bool secure(zor_socket_test::TcpPair& p_pair, const char* p_serverClass, const char* p_clientClass,
              zor::IServerTransport*& p_server, zor::IClientTransport*& p_client) {
    // The cast gives null for an object that lacks the wanted interface, so a wrong class name in
    // a case ends at the null check below instead of in a handshake.
    p_server = dynamic_cast<zor::IServerTransport*>(zor_createObjectFromName(String(p_serverClass)));
    p_client = dynamic_cast<zor::IClientTransport*>(zor_createObjectFromName(String(p_clientClass)));
    EXPECT_NE(p_server, nullptr);
    EXPECT_NE(p_client, nullptr);
    if (p_server == nullptr || p_client == nullptr) {
      return false;
    }
    // The server presents self.crt with its key and the client is handed the same certificate in
    // this list, so both must name the same file.
    zor::List<String> selfSigned;
    selfSigned.pushBack(m_certificates.file("self.crt"));
    // Neither handshake can finish without the other side's answers, so both are passed together
    // and not called one after the other.
    const std::pair<bool, bool> secured = zor_tls_test::handshakeBoth(
        [&] {
          return p_server->initializeSecure(p_pair.accepted.get(), m_certificates.file("self.crt"),
                                            m_certificates.file("self.key")) == TRUE;
        },
        [&] {
          return p_client->initializeSecure(p_pair.client.get(), &selfSigned, nullptr, FALSE, nullptr, nullptr) ==
                 TRUE;
        });
    // A failed handshake counts as a test failure, yet the result stays true: it tells only that
    // both transports exist, and that the caller has two objects to release.
    EXPECT_TRUE(secured.first && secured.second);
    return true;
  }

  // Runs p_case from the first byte to both ends stopped; the log of the whole run.
  std::string run(const Case& p_case) {
    // Both logs and the counter are shared by all cases in the process. Codes left from the case
    // before would spoil the exact list compared at the end, and an old count would end the
    // latency wait at once.
    statusLog().clear();
    serverStatusLog().clear();
    g_latencies = 0;
    zor_socket_test::TcpPair pair = zor_socket_test::TcpPair::open();
    zor::IServerTransport* server = nullptr;
    zor::IClientTransport* client = nullptr;
    if (!secure(pair, p_case.m_serverTransport, p_case.m_clientTransport, server, client)) {
      return "";
    }

    FakeSystemDisplay* display = new FakeSystemDisplay();
    auto* serverConnection = make<zor::IServerToClientRemoteConnection>("ServerToClientRemoteConnection");
    auto* viewerConnection = make<zor::IClientToServerRemoteConnection>("ClientToServerRemoteConnection");
    zor::ServerRemoteSettings settings;
    settings.m_security.m_authenticationMethod = static_cast<uint32_t>(p_case.m_method);
    settings.m_input.m_channelEnabled = 1;
    serverConnection->setServerSettings(settings);
    serverConnection->setEventStatus(&recordServerStatus);
    // The directory is set through the concrete class, hence the cast, and before start(), so that
    // a SYSTEM login is checked against the fixture's own service and not the machine's.
    dynamic_cast<zor::ServerToClientRemoteConnection*>(serverConnection)
        ->setAuthenticationServiceDirectory(String(m_services.directory().c_str()));
    GUID_t agentGUID;
    zor_generateGUID(agentGUID);
    serverConnection->setAgentGUID(agentGUID);
    // The password the server will accept. It is never empty, which the log check below relies on:
    // searching for an empty string always succeeds at position 0.
    const std::string password =
        p_case.m_password.empty() ? std::string(String::newFromGUID(agentGUID).getData()) : p_case.m_password;
    viewerConnection->getMutableClientSettings().m_input.m_channelEnabled = 1;
    viewerConnection->setEventStatus(&recordStatus);
    viewerConnection->setEventUpdateNetworkLatency(&countLatency);
    viewerConnection->setUsername(String(p_case.m_username.c_str()));
    // With a wrong password in the case, that one goes out first. In "system over TLS" the viewer
    // starts with Pw-3b9d-wrong, and Pw-7c1e-right waits in m_credentials for the refusal.
    viewerConnection->setPassword(String((p_case.m_wrongPassword.empty() ? password : p_case.m_wrongPassword).c_str()));
    if (!p_case.m_wrongPassword.empty()) {
      statusLog().m_credentials = {{p_case.m_username, password}};
    }

    // Raised only for the run and put back to INFO after it, so that the search for passwords
    // covers the detailed output too.
    m_appData->m_logLevel = zor::LogLevelEnum::TRACE;
    const std::string log = zor_core_test::captureStdout([&] {
      EXPECT_TRUE(serverConnection->start(server, FALSE, nullptr, p_case.m_agent ? TRUE : FALSE, display, nullptr,
                                          nullptr));
      EXPECT_TRUE(viewerConnection->connect(client, FALSE, nullptr));
      // Both ends must have reported 4 before any input is sent.
      EXPECT_TRUE(statusLog().waitFor(4));
      EXPECT_TRUE(serverStatusLog().waitFor(4));
      const auto start = std::chrono::steady_clock::now();
      // Gives the first measurement up to 10 s, looking every 10 ms. Running out of time fails
      // nothing here; the check on g_latencies after the capture does. The wait must come before
      // disconnect(), which ends the channels.
      while (g_latencies.load() == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      // The three moves differ only in x, so a swapped, lost or doubled message shows in the list
      // of calls.
      for (double x : {12.0, 56.0, 90.0}) {
        auto* mouse = make<zor::IMouseEventInputRemoteMessage>("@100");
        mouse->setMovement(TRUE);
        mouse->setAbsolute(TRUE);
        mouse->setPosition(zor::Vector2<double>(x, 34));
        EXPECT_TRUE(viewerConnection->sendMessageAsync(mouse, nullptr));
        // Drops the test's own reference straight after the asynchronous send, so the message's
        // further life is up to the connection.
        mouse->release();
      }
      // Played in the order they came.
      EXPECT_EQ(display->waitForCalls(3), (std::vector<std::string>{"move 12,34", "move 56,34", "move 90,34"}));
      EXPECT_TRUE(viewerConnection->disconnect());
      // Waited for before stop() is called, so the server's 0 comes from the viewer leaving and
      // not from the test stopping the server.
      EXPECT_TRUE(serverStatusLog().waitFor(0));
      EXPECT_TRUE(serverConnection->stop());
    });
    m_appData->m_logLevel = zor::LogLevelEnum::INFO;
    EXPECT_GT(g_latencies.load(), 0) << "a round trip through both main channels";
    // The same list holds for every case, even the one with a refused password: a refusal followed
    // by a good password adds no code on the server's side.
    EXPECT_EQ(serverStatusLog().codes(), (std::vector<uint32_t>{3, 2, 4, 0}));
    // Shows that the capture really holds the connection's output; without it, an empty log would
    // pass the password search.
    EXPECT_NE(log.find("Main channel started"), std::string::npos);
    EXPECT_EQ(log.find(password), std::string::npos) << "the password was logged";
    if (!p_case.m_wrongPassword.empty()) {
      // Guarded because an empty string is found in any log, which would fail the cases that have
      // no wrong password.
      EXPECT_EQ(log.find(p_case.m_wrongPassword), std::string::npos) << "the refused password was logged";
      EXPECT_NE(log.find("Wrong credentials"), std::string::npos);
    }

    // The connections go first, then the display and the transports they were started on.
    viewerConnection->release();
    serverConnection->release();
    display->release();
    client->release();
    server->release();
    return log;
  }

  zor_tls_test::Certificates m_certificates;
  // The account behind the SYSTEM cases that are not the agent's: the name and password in the
  // table must match this line.
  PamServices m_services{"ann:Pw-7c1e-right:login\n"};
};

TEST_F(ServerConnectionTlsTest, EachMethodAdmitsTheViewerOverTlsAndSecureWebSocket) {
  // Three ways to be admitted, each over both transports. The "none" rows still give a password,
  // so that run() can check that even an unneeded one stays out of the log.
  const Case cases[] = {
      {"none over TLS", "OpenSSLServerTransport", "OpenSSLClientTransport", AuthenticationMethodEnum::NONE, false,
       "ann", "Pw-unused-by-none"},
      {"system over TLS", "OpenSSLServerTransport", "OpenSSLClientTransport", AuthenticationMethodEnum::SYSTEM, false,
       "ann", "Pw-7c1e-right", "Pw-3b9d-wrong"},
      {"agent over TLS", "OpenSSLServerTransport", "OpenSSLClientTransport", AuthenticationMethodEnum::SYSTEM, true,
       zor::ZOR_REMOTE_AGENT_USERNAME, ""},
      {"none over WSS", "OpenSSLWSServerTransport", "OpenSSLWSClientTransport", AuthenticationMethodEnum::NONE, false,
       "ann", "Pw-unused-by-none"},
      {"system over WSS", "OpenSSLWSServerTransport", "OpenSSLWSClientTransport", AuthenticationMethodEnum::SYSTEM,
       false, "ann", "Pw-7c1e-right"},
      {"agent over WSS", "OpenSSLWSServerTransport", "OpenSSLWSClientTransport", AuthenticationMethodEnum::SYSTEM,
       true, zor::ZOR_REMOTE_AGENT_USERNAME, ""},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.m_name);
    const std::string log = run(testCase);
    // Also fails when run() returned early with an empty log because a transport could not be
    // made.
    EXPECT_NE(log.find(" TRACE "), std::string::npos) << "the run was logged at TRACE";
  }
}

// True when p_transport, after any messages still on their way, reports its end within 10 s.
bool hearsTheEnd(zor::ITransport* p_transport) {
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    // Set to null on each turn, since a successful receive may bring no message; an old pointer
    // would otherwise be released twice.
    zor::DataMessage* message = nullptr;
    // False is the end of the transport. True with a null message means nothing has arrived yet,
    // so the loop sleeps 1 ms and asks again.
    if (!p_transport->receiveMessage(message)) {
      return true;
    }
    if (message != nullptr) {
      message->release();
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  return false;
}

TEST_F(ServerConnectionTlsTest, APeerSilentAfterTheTransportIsDroppedAtItsBoundWhileAnotherViewerIsServed) {
  statusLog().clear();
  serverStatusLog().clear();
  zor_socket_test::TcpPair silentPair = zor_socket_test::TcpPair::open();
  zor_socket_test::TcpPair servedPair = zor_socket_test::TcpPair::open();
  zor::IServerTransport* silentServer = nullptr;
  zor::IClientTransport* silentPeer = nullptr;
  zor::IServerTransport* servedServer = nullptr;
  zor::IClientTransport* servedClient = nullptr;
  // Both pairs are secured before either connection starts, so the silent peer's time is spent on
  // its missing request and not on a handshake.
  ASSERT_TRUE(secure(silentPair, "OpenSSLServerTransport", "OpenSSLClientTransport", silentServer, silentPeer));
  ASSERT_TRUE(secure(servedPair, "OpenSSLServerTransport", "OpenSSLClientTransport", servedServer, servedClient));

  zor::ServerRemoteSettings settings;
  settings.m_security.m_authenticationMethod = static_cast<uint32_t>(AuthenticationMethodEnum::NONE);
  settings.m_input.m_channelEnabled = 1;
  FakeSystemDisplay* silentDisplay = new FakeSystemDisplay();
  FakeSystemDisplay* servedDisplay = new FakeSystemDisplay();
  // Only the silent peer's connection reports to the server status log.
  auto* silentConnection = make<zor::IServerToClientRemoteConnection>("ServerToClientRemoteConnection");
  silentConnection->setServerSettings(settings);
  silentConnection->setEventStatus(&recordServerStatus);
  // The first value is the wait for the connection request, the 3000 ms named in the expected log
  // line. It must leave time to admit the viewer and play its move, or the check that the silent
  // peer is still awaited fails.
  dynamic_cast<zor::ServerToClientRemoteConnection*>(silentConnection)->setHandshakeTimeouts(3000, 0);
  auto* servedConnection = make<zor::IServerToClientRemoteConnection>("ServerToClientRemoteConnection");
  servedConnection->setServerSettings(settings);
  auto* viewer = make<zor::IClientToServerRemoteConnection>("ClientToServerRemoteConnection");
  viewer->getMutableClientSettings().m_input.m_channelEnabled = 1;
  viewer->setEventStatus(&recordStatus);
  viewer->setUsername(String("ann"));

  bool heardTheEnd = false;
  const std::string log = zor_core_test::captureStdout([&] {
    // Started first, so its wait is already running while the other viewer is served. A failed
    // ASSERT in here leaves only the lambda; the checks and releases after the capture still run.
    ASSERT_TRUE(silentConnection->start(silentServer, FALSE, nullptr, FALSE, silentDisplay, nullptr, nullptr));
    ASSERT_TRUE(servedConnection->start(servedServer, FALSE, nullptr, FALSE, servedDisplay, nullptr, nullptr));
    ASSERT_TRUE(viewer->connect(servedClient, FALSE, nullptr));
    EXPECT_TRUE(statusLog().waitFor(4));
    auto* mouse = make<zor::IMouseEventInputRemoteMessage>("@100");
    mouse->setMovement(TRUE);
    mouse->setAbsolute(TRUE);
    mouse->setPosition(zor::Vector2<double>(12, 34));
    EXPECT_TRUE(viewer->sendMessageAsync(mouse, nullptr));
    mouse->release();
    EXPECT_EQ(servedDisplay->waitForCalls(1), (std::vector<std::string>{"move 12,34"}));
    // Taken after the viewer's move was played: only 3 so far, so the viewer was served during the
    // silent peer's wait and not after it.
    EXPECT_EQ(serverStatusLog().codes(), (std::vector<uint32_t>{3})) << "the silent peer was still awaited";

    EXPECT_TRUE(serverStatusLog().waitFor(0));
    // Asked before silentConnection->stop(), so the end the peer hears is the server's own drop at
    // the bound. No viewer connection runs on this transport, so the test reads it directly.
    heardTheEnd = hearsTheEnd(silentPeer);
    EXPECT_TRUE(viewer->disconnect());
    EXPECT_TRUE(servedConnection->stop());
    EXPECT_TRUE(silentConnection->stop());
  });
  // Goes from 3 straight to 0: without a connection request the server never reaches the 2 and 4
  // of an admitted viewer.
  EXPECT_EQ(serverStatusLog().codes(), (std::vector<uint32_t>{3, 0}));
  EXPECT_TRUE(heardTheEnd) << "the silent peer's transport stayed open";
  EXPECT_TRUE(zor_core_test::contains(log, " WARN  remote ")) << log;
  EXPECT_TRUE(zor_core_test::contains(log, "The client sent no connection request within 3000 ms. Disconnect")) << log;

  viewer->release();
  servedConnection->release();
  silentConnection->release();
  servedDisplay->release();
  silentDisplay->release();
  servedClient->release();
  servedServer->release();
  silentPeer->release();
  silentServer->release();
}

// The server ends the connection after the fifth refused password, before a sixth request can be
// answered; the viewer, which asked again, reports the refused credentials rather than a lost line.
TEST_F(ServerConnectionTlsTest, AViewerLockedOutByItsRefusedPasswordsReportsThemRefused) {
  statusLog().clear();
  serverStatusLog().clear();
  zor_socket_test::TcpPair pair = zor_socket_test::TcpPair::open();
  zor::IServerTransport* server = nullptr;
  zor::IClientTransport* client = nullptr;
  ASSERT_TRUE(secure(pair, "OpenSSLServerTransport", "OpenSSLClientTransport", server, client));
  FakeSystemDisplay* display = new FakeSystemDisplay();
  auto* serverConnection = make<zor::IServerToClientRemoteConnection>("ServerToClientRemoteConnection");
  zor::ServerRemoteSettings settings;
  settings.m_security.m_authenticationMethod = static_cast<uint32_t>(AuthenticationMethodEnum::SYSTEM);
  serverConnection->setServerSettings(settings);
  serverConnection->setEventStatus(&recordServerStatus);
  auto* concrete = dynamic_cast<zor::ServerToClientRemoteConnection*>(serverConnection);
  concrete->setAuthenticationServiceDirectory(String(m_services.directory().c_str()));
  // No delay, so the five refusals follow each other without adding to the waits below.
  concrete->setAuthenticationRefusalDelay(0);
  auto* viewer = make<zor::IClientToServerRemoteConnection>("ClientToServerRemoteConnection");
  viewer->setEventStatus(&recordStatus);
  viewer->setUsername(String("ann"));
  // The first request carries Pw-wrong-0 and the loop queues Pw-wrong-1 to Pw-wrong-5, six
  // passwords against a limit of five.
  viewer->setPassword(String("Pw-wrong-0"));
  // One more than the server hears out.
  for (int attempt = 1; attempt <= static_cast<int>(zor::ZOR_REMOTE_MAX_AUTHENTICATION_ATTEMPTS); ++attempt) {
    statusLog().m_credentials.push_back({"ann", "Pw-wrong-" + std::to_string(attempt)});
  }

  const std::string log = zor_core_test::captureStdout([&] {
    ASSERT_TRUE(serverConnection->start(server, FALSE, nullptr, FALSE, display, nullptr, nullptr));
    ASSERT_TRUE(viewer->connect(client, FALSE, nullptr));
    // Both ends must have come to their last status by themselves before disconnect() and stop()
    // are called. Those calls must still succeed on a connection that has already ended.
    EXPECT_TRUE(statusLog().waitFor(1));
    EXPECT_TRUE(serverStatusLog().waitFor(0));
    EXPECT_TRUE(viewer->disconnect());
    EXPECT_TRUE(serverConnection->stop());
  });
  EXPECT_TRUE(zor_core_test::contains(log, "Too many refused authentications from the client. Disconnect")) << log;
  // No 4, as the viewer was never admitted, and a single 2 however many passwords were refused.
  EXPECT_EQ(serverStatusLog().codes(), (std::vector<uint32_t>{3, 2, 0}));
  // Asked five times for other credentials, the sixth request unanswered.
  EXPECT_EQ(statusLog().codes(), (std::vector<uint32_t>{3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 1}));
  ASSERT_FALSE(statusLog().errors().empty());
  EXPECT_EQ(statusLog().errors().back(), "Invalid username or password");
  EXPECT_TRUE(zor_core_test::contains(log, "The server ended the connection after refusing the credentials")) << log;
  // The message for a lost line must be absent, since the connection ended because of the
  // refusals.
  EXPECT_FALSE(zor_core_test::contains(log, "Unable to receive authentication response from the server")) << log;
  // All six passwords begin with this text, so one search covers them.
  EXPECT_FALSE(zor_core_test::contains(log, "Pw-wrong")) << log;

  viewer->release();
  serverConnection->release();
  display->release();
  client->release();
  server->release();
}

}  // namespace zor_server_connection_tls_test
