// Strangers that try to fill the server's memory before they have negotiated or authenticated,
// against the framework's server side in a program of its own (built without the sanitizers)
// whose address space is bounded to 1 GiB as `ulimit -v 1048576` bounds it: two peers open TLS
// connections and, before any negotiation, declare four messages of the largest body each and
// send every datagram of them but the last. The server must refuse them with a WARN naming each,
// and then serve a viewer that connects as it serves one on a quiet server: its frames compose the
// X server's picture. The server must end cleanly afterwards, not abort.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <xxhash.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "e2e/road_support.h"
#include "lib_modules/zor_lib_openssl/transport/ssl_client_socket.h"
#include "zor_common/transport/tcp_client_socket.h"
#include "zor_core/transport/datagram_header.h"
#include "zor_core/transport/transport_features.h"
#include "zor_core/transport/transport_limits.h"

namespace zor_hostile_peers_test {

using zor_road::Clock;
using zor_road::Picture;
using zor_road::RoadServerOptions;

constexpr uint64_t ADDRESS_SPACE_LIMIT = 1024ull * 1024 * 1024;
constexpr uint32_t CAPACITY = zor::TransportFeatures::DEFAULT_DATAGRAM_SIZE - zor::ZOR_MESSAGE_DATAGRAM_HEADER_SIZE;
constexpr uint32_t LARGEST_BODY = static_cast<uint32_t>(zor::TransportLimits::DEFAULT_MAX_SECTION_SIZE);
constexpr uint32_t MESSAGES_PER_PEER = 4;


// A stranger's TLS connection that claims as much of the server's memory as the datagram format
// lets it: every datagram but the last of MESSAGES_PER_PEER messages of the largest body, sent as
// fast as the server takes them. It stops at the first send that fails, and keeps the connection
// open until it goes.
class HostilePeer {
 public:
  HostilePeer(uint16_t p_port, const std::string& p_certificate) {
    m_tcp = new zor::TCPClientSocket(zor::String("localhost"), p_port);
    if (!m_tcp->connect()) {
      return;
    }
    zor::List<zor::String> selfSigned;
    selfSigned.pushBack(zor::String(p_certificate.c_str()));
    m_tls = new zor::SSLClientSocket(m_tcp, &selfSigned, nullptr, FALSE, nullptr, nullptr);
    if (!m_tls->isReady() || !m_tls->connect()) {
      return;
    }
    m_localPort = zor_road::localPortOf(m_tcp->getSocket());
  }
  ~HostilePeer() {
    if (m_tls != nullptr) {
      m_tls->close();
      m_tls->release();
    }
    delete m_tcp;
  }
  HostilePeer(const HostilePeer&) = delete;
  HostilePeer& operator=(const HostilePeer&) = delete;

  bool connected() const { return m_localPort != 0; }
  uint16_t localPort() const { return m_localPort; }
  uint64_t bytesSent() const { return m_sent.load(); }

  void claim() {
    // Every datagram carries the same data, so one checksum serves them all.
    const std::vector<unsigned char> data(CAPACITY, 0x5a);
    const uint32_t checksum = XXH32(data.data(), data.size(), 0);
    constexpr uint32_t BATCH = 256;
    std::vector<unsigned char> batch;
    batch.reserve(BATCH * zor::TransportFeatures::DEFAULT_DATAGRAM_SIZE);
    const uint32_t datagrams = (LARGEST_BODY - 1) / CAPACITY + 1;
    for (uint32_t message = 0; message < MESSAGES_PER_PEER; ++message) {
      for (uint32_t datagram = 0; datagram + 1 < datagrams; ++datagram) {
        zor::DatagramHeader header;
        header.m_messageStreamID = 1;
        header.m_messageID = message;
        header.m_bodySize = LARGEST_BODY;
        header.m_datagramID = datagram;
        header.m_dataSize = CAPACITY;
        header.m_dataChecksum = checksum;
        const size_t at = batch.size();
        batch.resize(at + zor::ZOR_MESSAGE_DATAGRAM_HEADER_SIZE);
        zor_encodeDatagramHeader(header, batch.data() + at);
        batch.insert(batch.end(), data.begin(), data.end());
        if (batch.size() >= BATCH * zor::TransportFeatures::DEFAULT_DATAGRAM_SIZE || datagram + 2 == datagrams) {
          if (!m_tls->sendAllData(batch.data(), batch.size(), FALSE)) {
            return;
          }
          m_sent += batch.size();
          batch.clear();
        }
      }
    }
  }

 private:
  zor::TCPClientSocket* m_tcp = nullptr;
  zor::SSLClientSocket* m_tls = nullptr;
  uint16_t m_localPort = 0;
  std::atomic<uint64_t> m_sent{0};
};

// Whether a WARN line of p_log ends with p_text.
bool hasWarning(const std::string& p_log, const std::string& p_text) {
  for (size_t end = p_log.find(p_text + "\n"); end != std::string::npos; end = p_log.find(p_text + "\n", end + 1)) {
    const size_t start = p_log.rfind('\n', end);
    const std::string line = p_log.substr(start == std::string::npos ? 0 : start + 1, end - start);
    if (line.find(" WARN ") != std::string::npos) {
      return true;
    }
  }
  return false;
}

class HostilePeers : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(m_scene.startDisplay("/tmp/zor_hostile_XXXXXX", m_options), "");
    m_options.transport = "OpenSSLServerTransport";
    ASSERT_TRUE(m_server.start(m_options, ADDRESS_SPACE_LIMIT)) << serverLog();
    ASSERT_EQ(m_scene.startModules(), "");
  }
  void TearDown() override {
    delete m_viewer;
    m_viewer = nullptr;
    m_scene.end();
  }
  std::string serverLog() const { return m_scene.serverLog(); }

  zor_road::RoadScene m_scene;
  RoadServerOptions m_options;
  zor_road::ServerProgramProcess m_server;
  zor_road::ViewerFrames m_frames;
  zor_road::RoadViewer* m_viewer = nullptr;
};

TEST_F(HostilePeers, StrangersClaimingTheLargestMessagesAreRefusedAndTheNextViewerIsServed) {
  const std::string certificate = m_scene.directory + "/server.crt";
  const uint64_t before = m_server.status("VmSize");
  ASSERT_GT(before, 0u);
  HostilePeer first(m_server.port(), certificate);
  HostilePeer second(m_server.port(), certificate);
  ASSERT_TRUE(first.connected() && second.connected()) << serverLog();
  std::thread firstClaim([&] { first.claim(); });
  std::thread secondClaim([&] { second.claim(); });
  firstClaim.join();
  secondClaim.join();
  ASSERT_TRUE(m_server.running()) << "signal " << m_server.signal() << "\n" << serverLog();
  // Each was refused at its first header, long before it could send what it claimed, and the
  // server's address space grew by little more than the threads that served them.
  EXPECT_LT(first.bytesSent() + second.bytesSent(), 64ull * 1024 * 1024);
  EXPECT_LT(m_server.status("VmPeak") - before, 128ull * 1024 * 1024) << before;
  for (const HostilePeer* peer : {&first, &second}) {
    // "localhost" may have reached the server over either family.
    const std::string refusal = "Refused datagram of message 0 in stream 1, field bodySize: larger than the "
                                "transport's limit before authentication (" +
                                std::to_string(LARGEST_BODY) + "); closing the connection to ";
    const std::string port = std::to_string(peer->localPort());
    // The server's log reaches its file as the logger flushes it.
    EXPECT_TRUE(zor_road::pollFor(
        [&] {
          const std::string log = zor_road::tailOf(m_scene.directory + "/server.log", 100000);
          return hasWarning(log, refusal + "127.0.0.1:" + port) || hasWarning(log, refusal + "[::1]:" + port);
        },
        10.0))
        << refusal << "(port " << port << ")\n" << serverLog();
  }

  m_viewer = new zor_road::RoadViewer(m_frames);
  ASSERT_EQ(m_viewer->connect(m_options, m_server.port()), "") << serverLog();
  ASSERT_EQ(m_viewer->startFirstScreen(), "") << serverLog();
  const Picture root = m_scene.painter->grab();
  const bool matched = m_frames.waitFor(
      [&] { return m_frames.frames > 0 && m_frames.composed.firstDifference(root).empty(); }, 20.0);
  {
    std::lock_guard<std::mutex> lock(m_frames.mutex);
    EXPECT_TRUE(matched) << "frames:" << m_frames.frames << " first difference:"
                         << m_frames.composed.firstDifference(root) << "\n"
                         << serverLog();
  }
  m_viewer->disconnect();
  EXPECT_EQ(m_server.stop(), 0) << "signal " << m_server.signal() << "\n" << serverLog();
}

}  // namespace zor_hostile_peers_test
