// The loopback server that the tests and the demo start, in a child process on its own Xvfb: it
// listens on 127.0.0.1 alone, serves one viewer after another, checks a viewer's credentials with
// the PAM services it is given, and hands each transport to a decorator before a byte crosses it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/received_message_recorder.h"
#include "e2e/road_support.h"
#include "zor_common/transport/tcp_client_socket.h"
#include "zor_common/wrappers/w_server_transport.h"

namespace vyx_loopback_server_test {

using zor_road::RoadServerOptions;

std::vector<std::string> readLines(const std::string& p_path) {
  std::ifstream in(p_path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

size_t countOf(const std::string& p_text, const std::string& p_part) {
  size_t count = 0;
  for (size_t at = p_text.find(p_part); at != std::string::npos; at = p_text.find(p_part, at + 1)) {
    ++count;
  }
  return count;
}

class LoopbackServer : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(m_scene.startDisplay("/tmp/vyx_loopback_XXXXXX", m_options), ""); }
  void TearDown() override {
    EXPECT_EQ(stopServer(), 0) << serverLog();
    m_scene.end();
  }
  // Stops the server child once; its exit status.
  int stopServer() {
    if (!m_stopped) {
      m_stopped = true;
      m_status = m_server.stop();
    }
    return m_status;
  }
  // The server child, then this process's modules.
  void start() {
    ASSERT_TRUE(m_server.start(m_options)) << serverLog();
    ASSERT_EQ(m_scene.startModules(), "");
  }
  // One viewer from its connect to its disconnect, through the first frame; empty when it got
  // there, else what failed.
  std::string serveOneViewer(const std::function<void(zor::IClientToServerRemoteConnection*)>& p_configure = {}) {
    zor_road::ViewerFrames frames;
    zor_road::RoadViewer viewer(frames);
    std::string failed = viewer.connect(m_options, m_server.port(), p_configure);
    if (failed.empty()) {
      failed = viewer.startFirstScreen();
    }
    if (failed.empty() && !frames.waitFor([&] { return frames.frames > 0; }, 10.0)) {
      failed = "no frame within 10 s";
    }
    return failed;
  }
  std::string serverLog(size_t p_lines = 60) const { return m_scene.serverLog(p_lines); }

  zor_road::RoadScene m_scene;
  RoadServerOptions m_options;
  zor_road::RoadServerProcess m_server;
  bool m_stopped = false;
  int m_status = -1;
};

TEST_F(LoopbackServer, ListensOnTheLoopbackAddressAlone) {
  start();
  // 127.0.0.2 is this machine too, but not the address the server bound.
  zor::TCPClientSocket* other = new zor::TCPClientSocket(zor::String("127.0.0.2"), m_server.port());
  EXPECT_FALSE(other->connect());
  other->release();
  EXPECT_EQ(serveOneViewer(), "") << serverLog();
  const std::string log = serverLog(100000);
  EXPECT_NE(log.find("Waiting for client to connect on 127.0.0.1:"), std::string::npos) << log;
}

TEST_F(LoopbackServer, ServesViewersOneAfterAnother) {
  m_options.connections = 3;
  start();
  for (int viewer = 0; viewer < 3; ++viewer) {
    SCOPED_TRACE("viewer " + std::to_string(viewer));
    ASSERT_EQ(serveOneViewer(), "") << serverLog();
  }
  const std::string log = serverLog(100000);
  EXPECT_EQ(countOf(log, "New client connected"), 3u) << log;
}

// The password the viewer is given once the server refused the first one.
std::string& rightPassword() {
  static std::string s_password;
  return s_password;
}

zor::bool_t answerWithTheRightPassword(zor::IClientToServerRemoteConnection* p_connection, uint32_t p_status) {
  // Status 2 with a user name given: the server refused the credentials and asks again.
  if (p_status == 2) {
    p_connection->setPassword(zor::String(rightPassword().c_str()));
  }
  return zor_road::receiveStatus(p_connection, p_status);
}

TEST_F(LoopbackServer, SystemAuthenticationChecksTheCredentialsWithTheGivenServices) {
  const std::string services = m_scene.directory + "/pam/";
  ASSERT_EQ(mkdir(services.c_str(), 0700), 0);
  const std::string matrix = std::string(ZOR_PAM_WRAPPER_MODULES) + "/pam_matrix.so";
  const std::string passdb = services + "login.passdb";
  std::ofstream(passdb) << "ann:Pw-51a0-right:login\n";
  std::ofstream(services + "login") << "auth required " << matrix << " passdb=" << passdb << "\n"
                                    << "account required " << matrix << " passdb=" << passdb << "\n";
  m_options.authenticationServices = services;
  const std::string record = m_scene.directory + "/record.txt";
  m_options.decorateTransport = zor_road::recordReceivedMessages(record);
  start();
  rightPassword() = "Pw-51a0-right";
  EXPECT_EQ(serveOneViewer([](zor::IClientToServerRemoteConnection* p_connection) {
              p_connection->setUsername(zor::String("ann"));
              p_connection->setPassword(zor::String("Pw-9e2f-wrong"));
              p_connection->setEventStatus(&answerWithTheRightPassword);
            }),
            "")
      << serverLog();
  const std::string log = serverLog(100000);
  EXPECT_EQ(countOf(log, "Wrong credentials"), 1u) << log;
  EXPECT_EQ(log.find("Pw-9e2f-wrong"), std::string::npos);
  EXPECT_EQ(log.find("Pw-51a0-right"), std::string::npos);
  // Both attempts reached the server with the user's name; the recorder writes no password.
  EXPECT_EQ(stopServer(), 0) << serverLog();
  std::string received;
  for (const std::string& line : readLines(record)) {
    received += line + "\n";
  }
  EXPECT_EQ(countOf(received, "AuthenticationControlRequestRemoteMessage requestID=0 username=ann password=***\n"), 2u)
      << received;
  EXPECT_EQ(received.find("Pw-"), std::string::npos) << received;
}

// Writes a line to its file for the secure set-up and for each message the server takes from it,
// then passes the call on.
class RecordingServerTransport : public zor::WServerTransport {
 public:
  RecordingServerTransport(zor::IServerTransport* p_inner, std::string p_path) : m_path(std::move(p_path)) {
    m_interfaceObject = p_inner;
  }
  zor::bool_t initializeSecure(zor::Socket* p_socket, const zor::String& p_certificate,
                               const zor::String& p_key) override {
    note("initializeSecure");
    return zor::WServerTransport::initializeSecure(p_socket, p_certificate, p_key);
  }
  zor::bool_t receiveMessage(zor::DataMessage*& p_message) override {
    const zor::bool_t received = zor::WServerTransport::receiveMessage(p_message);
    if (received && p_message != nullptr) {
      note("message on stream " + std::to_string(p_message->getMessageStreamID()));
    }
    return received;
  }
  zor::IObject* receiveMessageObject(zor::DataMessage*& p_message, zor::bool_t& p_error,
                                     const zor::AllowedClasses& p_allowed) override {
    zor::IObject* object = zor::WServerTransport::receiveMessageObject(p_message, p_error, p_allowed);
    if (object != nullptr) {
      note("object on stream " + std::to_string(p_message->getMessageStreamID()));
    }
    return object;
  }

 private:
  void note(const std::string& p_line) {
    std::ofstream(m_path, std::ios::app) << p_line << "\n";
  }
  std::string m_path;
};

TEST_F(LoopbackServer, TheDecoratorStandsBetweenTheServerAndEveryTransport) {
  const std::string path = m_scene.directory + "/received.txt";
  m_options.connections = 2;
  m_options.decorateTransport = [path](zor::IServerTransport* p_transport) -> zor::IServerTransport* {
    return new RecordingServerTransport(p_transport, path);
  };
  start();
  for (int viewer = 0; viewer < 2; ++viewer) {
    ASSERT_EQ(serveOneViewer(), "") << serverLog();
  }
  EXPECT_EQ(stopServer(), 0) << serverLog();
  const std::vector<std::string> lines = readLines(path);
  std::ostringstream all;
  for (const std::string& line : lines) {
    all << line << "\n";
  }
  // Each viewer's transport: secured, then the negotiation's request on stream 0, then what the
  // connection reads.
  ASSERT_GE(lines.size(), 6u) << all.str();
  EXPECT_EQ(lines[0], "initializeSecure") << all.str();
  EXPECT_EQ(lines[1], "message on stream 0") << all.str();
  EXPECT_EQ(countOf(all.str(), "initializeSecure"), 2u) << all.str();
  EXPECT_GT(lines.size(), 4u) << all.str();
}

}  // namespace vyx_loopback_server_test

namespace vyx_loopback_server_test {

// The recorder on the hook: the negotiation's request, the connection's request and what the
// viewer sends, each decoded into its class name and fields.
TEST_F(LoopbackServer, TheRecorderWritesEachReceivedMessageAsItsClassAndFields) {
  const std::string path = m_scene.directory + "/record.txt";
  m_options.decorateTransport = zor_road::recordReceivedMessages(path);
  start();
  {
    zor_road::ViewerFrames frames;
    zor_road::RoadViewer viewer(frames);
    ASSERT_EQ(viewer.connect(m_options, m_server.port(),
                             [](zor::IClientToServerRemoteConnection* p_connection) {
                               p_connection->setMachineUserID(zor::String("4a0e-probe/userName"));
                             }),
              "")
        << serverLog();
    ASSERT_TRUE(viewer.moveMouse(401.0, 303.0));
    int x = -1;
    int y = -1;
    EXPECT_TRUE(zor_road::pollFor([&] { return m_scene.painter->pointer(x, y) && x == 401 && y == 303; }, 10.0));
  }
  EXPECT_EQ(stopServer(), 0) << serverLog();
  const std::vector<std::string> lines = readLines(path);
  std::string all;
  for (const std::string& line : lines) {
    all += line + "\n";
  }
  ASSERT_GE(lines.size(), 3u) << all;
  EXPECT_EQ(lines[0], "transportrequest version=" + std::to_string(zor_encodeVersion32(1, 0, 0)) +
                          " fecRaid5=NONE fecReedSolomon=NONE fec=FALSE sendDatagramSize=2920 recvDatagramSize=2920"
                          " sendMinDatagramSize=1024 sendMaxDatagramSize=16777216 recvMinDatagramSize=1024"
                          " recvMaxDatagramSize=16777216")
      << all;
  EXPECT_EQ(lines[1], "ConnectionControlRequestRemoteMessage requestID=0 machineUserID=4a0e-probe/userName sessionID=")
      << all;
  EXPECT_EQ(lines[2], "AuthenticationControlRequestRemoteMessage requestID=0 username= password=") << all;
  // The move as the viewer sent it: absolute, at (401, 303), no button.
  EXPECT_EQ(countOf(all, "@100 @1=NONE @2=NONE @3=NONE @10=401 @11=303 @20=0 @30=TRUE @40=TRUE\n"), 1u) << all;
}

}  // namespace vyx_loopback_server_test
