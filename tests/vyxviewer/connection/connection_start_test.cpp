// The connection start against the real loopback server in a child process on an Xvfb of its own:
// what the server receives (the negotiation's request, the connection's request), the log lines,
// the messages a person reads when the start fails, the stop at shutdown, and the connection slot
// under threads that send through it.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "apps/vyxviewer/connection/connection_start.h"
#include "apps/vyxviewer/connection/server_address.h"
#include "apps/vyxviewer/process/viewer.h"
#include "apps/vyxviewer/state/viewer_state.h"
#include "e2e/received_message_recorder.h"
#include "e2e/road_support.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/wrappers/w_server_transport.h"

namespace vyx_connection_start_test {

using zor::String;

std::vector<std::string> readLines(const std::string& p_path) {
  std::ifstream in(p_path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

std::string readAll(const std::string& p_path) {
  std::ifstream in(p_path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A loopback port nothing listens on: bound, read, and let go again.
uint16_t closedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    return 0;
  }
  const uint16_t port = zor_road::localPortOf(fd);
  close(fd);
  return port;
}

// The server's proposal re-sent with another major version, which no viewer of this one matches.
class ForeignProposal : public zor::WServerTransport {
 public:
  explicit ForeignProposal(zor::IServerTransport* p_inner) { m_interfaceObject = p_inner; }
  zor::bool_t sendMessage(uint32_t p_stream, uint32_t p_bodySize, const void* p_body, uint64_t p_payloadSize,
                          const void* p_payload, zor::bool_t p_flush) override {
    if (m_altered || p_stream != 0) {
      return zor::WServerTransport::sendMessage(p_stream, p_bodySize, p_body, p_payloadSize, p_payload, p_flush);
    }
    m_altered = true;
    zor::TransportProposal proposal;
    auto* deserializer = dynamic_cast<zor::IDeserializer*>(zor_createObjectFromName(String("ZbfDeserializer")));
    zor::bool_t found = FALSE;
    const bool read = deserializer != nullptr && deserializer->begin(p_body, p_bodySize) &&
                      deserializer->readSingleStructureTypeVariable(String("transportproposal"), found, proposal,
                                                                    nullptr) &&
                      found;
    if (deserializer != nullptr) {
      deserializer->end();
      deserializer->release();
    }
    if (!read) {
      return FALSE;
    }
    proposal.m_version = zor_encodeVersion32(2, 0, 0);
    return vyx::sendRecord(this, "transportproposal", proposal) ? TRUE : FALSE;
  }

 private:
  bool m_altered = false;
};

// The server child on its Xvfb, then this process's modules and one viewer with a saved state
// (its identifier made by the load), the server's certificate as its self-signed list, and the
// server's port as both default ports.
class ConnectionStartTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(m_scene.startDisplay("/tmp/vyx_start_XXXXXX", m_options), ""); }
  void TearDown() override {
    if (m_viewer != nullptr) {
      m_viewer->releaseAll();
      vyx::Viewer::setCurrent(nullptr);
      m_viewer.reset();
    }
    (void)m_server.stop();
    m_scene.end();
  }

  // The server (with p_decorator on each transport, when given) and the viewer.
  void start(bool p_wss, const vyx::ServerTransportDecorator& p_decorator = {}, bool p_certificateList = true) {
    m_options.transport = p_wss ? "OpenSSLWSServerTransport" : "OpenSSLServerTransport";
    m_options.decorateTransport = p_decorator;
    m_options.connections = 0;
    ASSERT_TRUE(m_server.start(m_options)) << m_scene.serverLog();
    ASSERT_EQ(m_scene.startModules(), "");
    m_scene.appData->m_userDataDirectory = String((m_scene.directory + "/").c_str());
    vyx::registerViewerStateClass();
    m_viewer = std::make_unique<vyx::Viewer>();
    vyx::Viewer::setCurrent(m_viewer.get());
    vyx::loadApplicationState(m_viewer->m_stateMutex, m_viewer->m_vyxViewerState);
    ASSERT_NE(m_viewer->m_vyxViewerState, nullptr);
    m_viewer->m_useWss = p_wss ? TRUE : FALSE;
    m_viewer->m_wssPort = m_server.port();
    m_viewer->m_tcpPort = m_server.port();
    if (p_certificateList) {
      m_viewer->m_selfSignedCertificatesList = new zor::List<String>();
      m_viewer->m_selfSignedCertificatesList->pushBack(String(certificatePath().c_str()));
    }
  }
  // One attempt for p_host, as the host page starts it.
  void connectTo(const std::string& p_host) {
    m_viewer->m_remoteHost = String(p_host.c_str());
    vyx::asyncStartNewConnection(nullptr, &m_viewer->m_taskQueue);
  }
  // Waits (10 s at most) for p_text in the viewer's log.
  bool logShows(const std::string& p_text) {
    return zor_road::pollFor(
        [&] {
          fflush(m_scene.log);
          return viewerLog().find(p_text) != std::string::npos;
        },
        10.0);
  }
  std::string viewerLog() { return readAll(m_scene.directory + "/viewer.log"); }
  // The slot's connection's last-error text once the start thread is joined.
  std::string lastErrorAfterStop() {
    vyx::stopConnectionStart(*m_viewer);
    zor::RefPtr<zor::IClientToServerRemoteConnection> connection = m_viewer->connection();
    return connection.get() != nullptr ? connection->getLastError().getData() : "(no connection)";
  }
  std::string certificatePath() const { return m_scene.directory + "/server.crt"; }
  std::string recordPath() const { return m_scene.directory + "/record.txt"; }
  std::string machineGUIDText() {
    zor::LockGuard<zor::RecursiveMutex> lock(m_viewer->m_stateMutex);
    return String::newFromGUID(m_viewer->m_vyxViewerState->getLevel().m_machineGUID).getData();
  }

  zor_road::RoadScene m_scene;
  zor_road::RoadServerOptions m_options;
  zor_road::RoadServerProcess m_server;
  std::unique_ptr<vyx::Viewer> m_viewer;
};

// Either transport: the request the server reads on stream 0, the connection request with the
// machine-user identity, and the log line of the address.
TEST_F(ConnectionStartTest, NegotiatesAndStartsTheConnectionOverEitherTransport) {
  for (const bool wss : {true, false}) {
    SCOPED_TRACE(wss ? "secure WebSocket" : "TLS");
    if (!wss) {
      TearDown();
      SetUp();
    }
    start(wss, zor_road::recordReceivedMessages(recordPath()));
    connectTo("127.0.0.1");
    std::vector<std::string> lines;
    EXPECT_TRUE(zor_road::pollFor([&] { return (lines = readLines(recordPath())).size() >= 2; }, 10.0))
        << m_scene.serverLog();
    ASSERT_GE(lines.size(), 2u) << viewerLog();
    EXPECT_EQ(lines[0], "transportrequest version=" + std::to_string(zor_encodeVersion32(1, 0, 0)) +
                            " fecRaid5=NONE fecReedSolomon=NONE fec=FALSE sendDatagramSize=2920"
                            " recvDatagramSize=2920 sendMinDatagramSize=1024 sendMaxDatagramSize=16777216"
                            " recvMinDatagramSize=1024 recvMaxDatagramSize=16777216");
    EXPECT_EQ(lines[1], "ConnectionControlRequestRemoteMessage requestID=0 machineUserID=" + machineGUIDText() +
                            "/userName sessionID=");
    const std::string port = std::to_string(m_server.port());
    const std::string expected = wss ? "Client is connecting to wss://127.0.0.1:" + port + "/transport"
                                     : "Client is connecting to 127.0.0.1:" + port;
    EXPECT_TRUE(logShows(expected + "\n")) << viewerLog();
    EXPECT_TRUE(logShows("Received transport features proposal from server: version:1.0.0")) << viewerLog();
    EXPECT_EQ(lastErrorAfterStop(), "");
  }
}

// The session named after "#" is the one the connection asks for.
TEST_F(ConnectionStartTest, TheHostTextsSessionGoesIntoTheConnectionRequest) {
  start(true, zor_road::recordReceivedMessages(recordPath()));
  connectTo("127.0.0.1#desk-7");
  std::vector<std::string> lines;
  EXPECT_TRUE(zor_road::pollFor([&] { return (lines = readLines(recordPath())).size() >= 2; }, 10.0));
  ASSERT_GE(lines.size(), 2u) << viewerLog();
  EXPECT_NE(lines[1].find(" sessionID=desk-7"), std::string::npos) << lines[1];
}

// The messages a failed start leaves for the host page, each after its own log line.
TEST_F(ConnectionStartTest, AFailedStartLeavesThePersonsMessageInTheConnection) {
  start(true, [](zor::IServerTransport* p_transport) -> zor::IServerTransport* {
    return new ForeignProposal(p_transport);
  });
  const uint16_t closed = closedPort();
  ASSERT_NE(closed, 0);
  connectTo("127.0.0.1:" + std::to_string(closed));
  EXPECT_TRUE(logShows("Unable to connect to 127.0.0.1:" + std::to_string(closed) +
                       ". Make sure the server is started"))
      << viewerLog();
  EXPECT_EQ(lastErrorAfterStop(), "Unable to reach the server");

  connectTo("127.0.0.1");
  EXPECT_TRUE(logShows("Mismatch between client transport features request and server transport proposal"))
      << viewerLog();
  EXPECT_EQ(lastErrorAfterStop(), "Incompatible transport features");
}

// A text the parser refuses: its message, and no socket: the server never saw a transport.
TEST_F(ConnectionStartTest, AHostTextThatDoesNotParseOpensNoSocket) {
  start(true, zor_road::recordReceivedMessages(recordPath()));
  const std::string text = "ftp://127.0.0.1:" + std::to_string(m_server.port());
  vyx::ServerAddress address;
  String parserMessage;
  ASSERT_FALSE(vyx::parseServerAddress(String(text.c_str()), 8191, address, parserMessage));
  connectTo(text);
  EXPECT_EQ(lastErrorAfterStop(), parserMessage.getData());
  EXPECT_NE(std::string(parserMessage.getData()), "");
  EXPECT_EQ(viewerLog().find("Client is connecting"), std::string::npos) << viewerLog();
  // A transport the listener accepted would have been recorded by now: the start thread is joined.
  EXPECT_FALSE(std::ifstream(recordPath()).good()) << readAll(recordPath());
}

// Without a certificate list the server's certificate is trusted when the saved state lists its
// fingerprint (as openssl prints it), and refused otherwise.
TEST_F(ConnectionStartTest, AnUnlistedCertificateIsTrustedOnlyThroughTheSavedState) {
  start(true, zor_road::recordReceivedMessages(recordPath()), false);
  connectTo("127.0.0.1");
  EXPECT_TRUE(logShows("Unable to initialize secure connection with WSS")) << viewerLog();
  EXPECT_EQ(lastErrorAfterStop(), "Internal error");

  std::string fingerprint;
  {
    FILE* pipe = popen(("openssl x509 -noout -fingerprint -sha256 -in '" + certificatePath() + "'").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[512] = {};
    if (fgets(line, sizeof(line), pipe) != nullptr) {
      fingerprint = line;
    }
    pclose(pipe);
  }
  const size_t equals = fingerprint.find('=');
  ASSERT_NE(equals, std::string::npos) << fingerprint;
  fingerprint = fingerprint.substr(equals + 1);
  fingerprint.erase(fingerprint.find_last_not_of("\r\n") + 1);
  {
    zor::LockGuard<zor::RecursiveMutex> lock(m_viewer->m_stateMutex);
    m_viewer->m_vyxViewerState->getLevel().m_trustedCertificates.pushBack(String(fingerprint.c_str()), nullptr);
  }
  // The server lets the refused viewer go and serves the next.
  connectTo("127.0.0.1");
  EXPECT_TRUE(zor_road::pollFor([&] { return readAll(recordPath()).find("ConnectionControlRequestRemoteMessage") !=
                                             std::string::npos; },
                                10.0))
      << viewerLog();
  EXPECT_EQ(lastErrorAfterStop(), "");
}

// Shutdown during a handshake the server never answers: the stop ends it and joins.
TEST_F(ConnectionStartTest, TheStopEndsAHandshakeTheServerNeverAnswers) {
  start(true);
  // A listener that never accepts: the connect completes in its queue, the handshake waits.
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(listen(listener, 4), 0);
  const uint16_t port = zor_road::localPortOf(listener);
  connectTo("127.0.0.1:" + std::to_string(port));
  EXPECT_TRUE(logShows("Client is connecting to wss://127.0.0.1:" + std::to_string(port)));
  // Long enough for the connect and the first handshake bytes.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  std::atomic<bool> stopped{false};
  std::thread stopper([&] {
    vyx::stopConnectionStart(*m_viewer);
    stopped = true;
  });
  const bool done = zor_road::pollFor([&] { return stopped.load(); }, 10.0);
  if (!done) {
    // The join would never return: end the run here rather than hang.
    fprintf(stderr, "the connection start did not stop within 10 s\n");
    std::abort();
  }
  stopper.join();
  close(listener);
  EXPECT_EQ(lastErrorAfterStop(), "Internal error");
  EXPECT_TRUE(logShows("Unable to initialize secure connection with WSS")) << viewerLog();
}

// The slot replaced 1,000 times while three threads take the connection and send through it:
// each keeps its own reference, so nothing is used after its release. The connections are never
// started, so they send directly (and fail for want of a transport): a message queued on a
// connection that never runs would hold it for good.
TEST(ConnectionSlot, ReplacedWhileThreadsSendThroughIt) {
  FILE* log = tmpfile();
  ASSERT_NE(log, nullptr);
  zor::ApplicationData* appData = vyx::startLoopbackModules(log);
  ASSERT_NE(appData, nullptr);
  {
    vyx::Viewer viewer;
    std::atomic<bool> done{false};
    std::atomic<uint64_t> sends{0};
    std::vector<std::thread> senders;
    for (int i = 0; i < 3; ++i) {
      senders.emplace_back([&] {
        while (!done.load()) {
          zor::RefPtr<zor::IClientToServerRemoteConnection> connection = viewer.connection();
          if (connection.get() == nullptr) {
            continue;
          }
          auto* event = zor_createObjectAs<zor::IMouseEventInputRemoteMessage>(
              ZOR_MOUSE_EVENT_INPUT_REMOTE_MESSAGE_CLASS_GUID, FALSE);
          if (event != nullptr) {
            (void)connection->sendMessage(event, nullptr);
            event->release();
          }
          ++sends;
        }
      });
    }
    for (int i = 0; i < 1000; ++i) {
      viewer.setConnection(zor_createObjectAs<zor::IClientToServerRemoteConnection>(
          ZOR_CLIENT_TO_SERVER_REMOTE_CONNECTION_CLASS_GUID, String()));
    }
    done = true;
    for (std::thread& sender : senders) {
      sender.join();
    }
    EXPECT_GT(sends.load(), 0u);
    viewer.releaseAll();
  }
  zor_setApplicationData(nullptr);
  fclose(log);
}

// The identity is the identifier's text and the nine characters "/userName", whatever the user.
TEST(MachineUserIdentity, IsTheIdentifierTextFollowedByUserName) {
  zor::GUID_t zero{};
  EXPECT_EQ(std::string(vyx::machineUserIdentity(zero).getData()),
            "00000000-0000-0000-0000-000000000000/userName");
  zor::GUID_t guid{};
  for (uint8_t i = 0; i < 16; ++i) {
    guid.m_bytes[i] = static_cast<uint8_t>(0xA0 + i);
  }
  EXPECT_EQ(std::string(vyx::machineUserIdentity(guid).getData()),
            "a0a1a2a3-a4a5-a6a7-a8a9-aaabacadaeaf/userName");
}

}  // namespace vyx_connection_start_test
