// The viewer connecting to the loopback server as a person starts it with a host: what reaches
// the server (the negotiation's request, the connection's request with the machine-user
// identity), what the log says of the address, and what the host page shows when the attempt
// fails (a closed port, a proposal the viewer cannot take, an address the parser refuses, which
// opens no socket at all).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include "apps/vyxviewer/resources/page_layout.h"
#include "e2e/viewer_road.h"
#include "zor_common/wrappers/w_server_transport.h"
#include "zor_core/transport/transport_proposal.h"

namespace {

using namespace viewer_road;

// A listener of the test's own on 127.0.0.1 that accepts nothing: a connection made to it waits
// in its queue, where poll sees it.
class IdleListener {
 public:
  IdleListener() {
    m_fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (m_fd >= 0 && bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        listen(m_fd, 4) == 0 && getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      m_port = ntohs(address.sin_port);
    }
  }
  ~IdleListener() {
    if (m_fd >= 0) {
      ::close(m_fd);
    }
  }
  uint16_t port() const { return m_port; }
  bool sawConnection() const {
    pollfd ready = {m_fd, POLLIN, 0};
    return poll(&ready, 1, 0) > 0;
  }
  // Closes the listener: its port is then closed, and stays so for the run.
  void close() {
    if (m_fd >= 0) {
      ::close(m_fd);
      m_fd = -1;
    }
  }

 private:
  int m_fd = -1;
  uint16_t m_port = 0;
};

struct TransportCase {
  const char* serverTransport;
  // What the viewer is given beside its host.
  std::vector<std::string> arguments;
  // The log line's address, after "Client is connecting to ".
  const char* addressPattern;
};

void PrintTo(const TransportCase& p_case, std::ostream* p_out) { *p_out << p_case.serverTransport; }

class ViewerNegotiation : public ViewerRoad, public testing::WithParamInterface<TransportCase> {};

// The request on stream 0 first, then the connection's request whose identity is the state's
// machine GUID and the literal user part; the log names the address as the transport reaches it.
TEST_P(ViewerNegotiation, SendsTheRequestAndTheMachineUserIdentity) {
  m_options.transport = GetParam().serverTransport;
  startServer();
  ASSERT_NE(startViewerConnected(GetParam().arguments), 0u);
  const std::vector<std::string> lines =
      waitForRecord([](const std::vector<std::string>& p_lines) { return p_lines.size() >= 2; }, 30s);
  ASSERT_GE(lines.size(), 2u) << recordText() << m_viewer.logText() << serverLog();
  EXPECT_EQ(lines[0], expectedTransportRequestLine()) << recordText();
  const std::string guid = stateMachineGUID();
  ASSERT_FALSE(guid.empty()) << readWholeFile(m_viewer.userDataDirectory() + "/state.xml");
  EXPECT_EQ(lines[1], "ConnectionControlRequestRemoteMessage requestID=0 machineUserID=" + guid +
                          "/userName sessionID=")
      << recordText();

  std::string address = GetParam().addressPattern;
  address.replace(address.find("<port>"), 6, std::to_string(m_server.port()));
  EXPECT_TRUE(m_viewer.hasLogMessage("INFO vyxviewer Client is connecting to " + address)) << m_viewer.logText();
}

INSTANTIATE_TEST_SUITE_P(Transports, ViewerNegotiation,
                         testing::Values(TransportCase{"OpenSSLWSServerTransport", {}, "wss://127.0.0.1:<port>/transport"},
                                         TransportCase{"OpenSSLServerTransport", {"--use-tcp"}, "127.0.0.1:<port>"}),
                         [](const testing::TestParamInfo<TransportCase>& p_info) {
                           return std::string(p_info.param.arguments.empty() ? "SecureWebSocket" : "Tls");
                         });

class ViewerFailedStart : public ViewerRoad {
 protected:
  // The host page's error label, as the window shows it once the viewer's window has the page's
  // design size; empty when the grab failed.
  RgbPicture errorLabel(unsigned long p_window) {
    XResizeWindow(m_viewerDesktop.connection(), p_window, static_cast<unsigned>(vyx_layout::kScreenWidth) + 2,
                  static_cast<unsigned>(vyx_layout::kScreenHeight) + 34);
    XSync(m_viewerDesktop.connection(), False);
    std::this_thread::sleep_for(500ms);
    const RgbPicture grab = grabViewer(p_window);
    // The window's own decoration: a border of 1 around, a title bar of 32.
    return grab.crop(1 + static_cast<int>(vyx_layout::kHostErrorLabel.m_x),
                     33 + static_cast<int>(vyx_layout::kHostErrorLabel.m_y),
                     static_cast<int>(vyx_layout::kHostErrorLabel.m_width),
                     static_cast<int>(vyx_layout::kHostErrorLabel.m_height));
  }
  // The label of the fresh host page, from the design's picture.
  RgbPicture freshErrorLabel() { return freshArea(vyx_layout::kHostErrorLabel); }
  // The rectangle p_box of the fresh host page's design.
  RgbPicture freshArea(const vyx_layout::Box& p_box) {
    const RgbPicture page = readViewerPicture("connect_host_fresh.png");
    return page.crop(static_cast<int>(p_box.m_x), static_cast<int>(p_box.m_y), static_cast<int>(p_box.m_width),
                     static_cast<int>(p_box.m_height));
  }
  // Waits at most p_timeout for the host page to show a message in its error label: the page's
  // title in place (the wait page draws its own label where the error label lies) and the label
  // unlike the fresh page's and the same in two grabs in a row.
  bool waitForErrorMessage(unsigned long p_window, std::chrono::milliseconds p_timeout) {
    const RgbPicture fresh = freshErrorLabel();
    const RgbPicture title = freshArea(vyx_layout::kHostTitle);
    RgbPicture previous;
    const auto deadline = std::chrono::steady_clock::now() + p_timeout;
    do {
      const RgbPicture label = errorLabel(p_window);
      const bool hostPage = differingShare(windowArea(p_window, vyx_layout::kHostTitle), title) <= 0.005;
      if (hostPage && !label.empty() && differingShare(label, fresh) > 0.01 && !previous.empty() &&
          differingShare(label, previous) == 0.0) {
        return true;
      }
      previous = hostPage ? label : RgbPicture();
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }
  // The rectangle p_box of the window's page, as the window shows it.
  RgbPicture windowArea(unsigned long p_window, const vyx_layout::Box& p_box) {
    return grabViewer(p_window).crop(1 + static_cast<int>(p_box.m_x), 33 + static_cast<int>(p_box.m_y),
                                     static_cast<int>(p_box.m_width), static_cast<int>(p_box.m_height));
  }
};

// The server's side of the negotiation answering with a proposal that makes a kind of error
// correction mandatory, which the viewer's request (none) cannot take.
class MandatoryCorrectionProposal : public zor::WServerTransport {
 public:
  explicit MandatoryCorrectionProposal(zor::IServerTransport* p_inner) { m_interfaceObject = p_inner; }
  zor::bool_t sendMessage(uint32_t p_stream, uint32_t p_bodySize, const void* p_body, uint64_t p_payloadSize,
                          const void* p_payload, zor::bool_t p_flush) override {
    if (p_stream == 0 && !m_proposed) {
      m_proposed = true;
      zor::TransportProposal proposal;
      proposal.m_version = zor_encodeVersion32(1, 0, 0);
      proposal.m_fecRaid5 = zor::ProposalTypeEnum::MANDATORY;
      proposal.m_fecReedSolomon = zor::ProposalTypeEnum::NONE;
      proposal.m_fec = TRUE;
      proposal.m_sendDatagramSize = 2920;
      proposal.m_recvDatagramSize = 2920;
      return vyx::sendRecord(static_cast<zor::IServerTransport*>(m_interfaceObject), "transportproposal", proposal)
                 ? TRUE
                 : FALSE;
    }
    return zor::WServerTransport::sendMessage(p_stream, p_bodySize, p_body, p_payloadSize, p_payload, p_flush);
  }

 private:
  bool m_proposed = false;
};

// A scheme the parser refuses ends the attempt before any socket: the listener on the address
// the text names sees no connection, and nothing is said of connecting.
TEST_F(ViewerFailedStart, AnAddressTheParserRefusesOpensNoSocket) {
  IdleListener listener;
  ASSERT_NE(listener.port(), 0);
  ASSERT_NE(startViewer({"--software-rendering", "--host", "ftp://127.0.0.1:" + std::to_string(listener.port())}),
            0u);
  // The attempt starts with the main loop's first turn; it has long ended after three seconds.
  std::this_thread::sleep_for(3s);
  EXPECT_FALSE(listener.sawConnection());
  for (const std::string& message : m_viewer.logMessages()) {
    EXPECT_EQ(message.find("Client is connecting to"), std::string::npos) << message;
  }
}

TEST_F(ViewerFailedStart, AClosedPortIsLoggedAsUnreachable) {
  IdleListener closed;
  const std::string host = "127.0.0.1:" + std::to_string(closed.port());
  closed.close();
  ASSERT_NE(startViewer({"--software-rendering", "--host", host}), 0u);
  EXPECT_TRUE(m_viewer.waitForLogMessage("WARN vyxviewer Unable to connect to " + host +
                                             ". Make sure the server is started",
                                         20s))
      << m_viewer.logText();
}

TEST_F(ViewerFailedStart, AProposalTheViewerCannotTakeIsLoggedAsAMismatch) {
  m_options.decorateTransport = [](zor::IServerTransport* p_transport) -> zor::IServerTransport* {
    return new MandatoryCorrectionProposal(p_transport);
  };
  startServer();
  ASSERT_NE(startViewerConnected(), 0u);
  EXPECT_TRUE(m_viewer.waitForLogMessage(
      "WARN vyxviewer Mismatch between client transport features request and server transport proposal", 20s))
      << m_viewer.logText();
}

// Each failure's message in the host page's error label: a message shows where the fresh page has
// none, and the three messages differ.
TEST_F(ViewerFailedStart, TheHostPageShowsWhyTheAttemptFailed) {
  IdleListener closed;
  const std::string closedHost = "127.0.0.1:" + std::to_string(closed.port());
  closed.close();
  m_options.decorateTransport = [](zor::IServerTransport* p_transport) -> zor::IServerTransport* {
    return new MandatoryCorrectionProposal(p_transport);
  };
  startServer();
  struct FailureCase {
    const char* name;
    std::vector<std::string> arguments;
  };
  const std::vector<FailureCase> failures = {
      {"Unable to reach the server", {"--host", closedHost}},
      {"Incompatible transport features",
       {"--host", hostArgument(), "--security-self-signed-certificates", m_certificate}},
      {"the parser's message", {"--host", "ftp://h"}},
  };
  std::vector<RgbPicture> labels;
  for (const FailureCase& failure : failures) {
    SCOPED_TRACE(failure.name);
    std::vector<std::string> arguments = {"--software-rendering"};
    arguments.insert(arguments.end(), failure.arguments.begin(), failure.arguments.end());
    const unsigned long window = startViewer(arguments);
    ASSERT_NE(window, 0u);
    EXPECT_TRUE(waitForErrorMessage(window, 20s)) << m_viewer.logText();
    labels.push_back(errorLabel(window));
    m_viewer.stop();
  }
  for (size_t i = 0; i < labels.size(); ++i) {
    for (size_t j = i + 1; j < labels.size(); ++j) {
      EXPECT_GT(differingShare(labels[i], labels[j]), 0.0) << failures[i].name << " against " << failures[j].name;
    }
  }
}

}  // namespace
