// The secure WebSocket transports end to end over loopback, with a certificate the module's own
// maker wrote: a client created by class name upgrades to a WebSocket at "/transport" inside TLS
// and exchanges messages with the server created by class name, while other connections to the
// same listener get HTTPS answers, read here by curl.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "lib_modules/zor_lib_openssl/openssl_certificates_handler.h"
#include "lib_modules/zor_lib_openssl/transport/openssl_client_transport.h"
#include "lib_modules/zor_lib_openssl/transport/openssl_server_transport.h"
#include "zor_common/containers/list.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/transport.h"
#include "zor_lib_openssl/tls_test_support.h"

namespace zor_ws_transports_test {

using zor::String;
using zor_tls_test::captureStdout;
using zor_tls_test::contains;

// Runs both ends of a connection in one process: the fixture makes a certificate, a small site
// folder and a listener, and each test plays a client against a server transport. SetUp leaves
// m_server idle; serveOne accepts one connection and runs its secure set-up, which blocks until
// the peer has done its part. The tests therefore call serveOne on a second thread while
// connectClient or curl runs on the first, and join before reading the result. A true result means
// the connection became a WebSocket, while an answered HTTPS request or a refused upgrade gives
// false.
class SecureWebSocketTest : public zor_tls_test::TlsModuleTest {
 protected:
  void SetUp() override {
    TlsModuleTest::SetUp();
    zor_addObjectAllocator<zor::OpenSSLWSServerTransport>();
    zor_addObjectAllocator<zor::OpenSSLWSClientTransport>();
    // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char folder[] = "/tmp/zor_wss_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    m_dir = folder;
    zor::OpenSSLCertificatesHandler* maker = new zor::OpenSSLCertificatesHandler();
    // The name "server" yields the server.crt and server.key that serveOne and connectClient open.
    // "localhost" has to stay equal to the host in curl's URL, because curl checks the certificate
    // against it.
    ASSERT_TRUE(maker->generateSelfSignedToFile(String((m_dir + "/").c_str()), String("server"), String("DE"),
                                                String("Zor"), String("localhost"), 3600));
    maker->release();
    m_root = m_dir + "/site";
    ASSERT_EQ(mkdir(m_root.c_str(), 0755), 0);
    std::ofstream(m_root + "/index.html") << "<p>client</p>";
    // Lies one level above the document root, where "/../secret.txt" would lead if the server
    // simply joined root and path.
    std::ofstream(m_dir + "/secret.txt") << "SECRET";
    // Port 0 lets the system pick a free port, so the number can be read back only once the socket
    // listens.
    m_listener.reset(new zor::TCPServerSocket(0));
    ASSERT_TRUE(m_listener->listen(8));
    m_port = zor_socket_test::localPort(m_listener->getSocket());
    m_server = dynamic_cast<zor::IServerTransport*>(zor_createObjectFromName(String("OpenSSLWSServerTransport")));
    ASSERT_NE(m_server, nullptr);
  }
  void TearDown() override {
    // TearDown also runs after a failed ASSERT in SetUp, when there may be no server yet.
    if (m_server != nullptr) {
      m_server->release();
    }
    m_listener.reset();
    std::filesystem::remove_all(m_dir);
    TlsModuleTest::TearDown();
  }

  // One accepted connection handed to p_server's secure set-up.
  bool serveOne(zor::IServerTransport* p_server) {
    zor_socket_test::Owned<zor::TCPSocket> accepted(m_listener->accept());
    if (accepted == nullptr) {
      return false;
    }
    return p_server->initializeSecure(accepted.get(), String((m_dir + "/server.crt").c_str()),
                                      String((m_dir + "/server.key").c_str())) == TRUE;
  }

  // A client by class name over a new connection to the listener, trusting the made certificate.
  zor::IClientTransport* connectClient() {
    zor::IClientTransport* client =
        dynamic_cast<zor::IClientTransport*>(zor_createObjectFromName(String("OpenSSLWSClientTransport")));
    EXPECT_NE(client, nullptr);
    zor_socket_test::Owned<zor::TCPClientSocket> tcp(new zor::TCPClientSocket(String("localhost"), m_port));
    // An ASSERT cannot be used in a function that returns a value, so a failed connect is recorded
    // here and the set-up below is still tried.
    EXPECT_TRUE(tcp->connect());
    zor::List<String> selfSigned;
    // A self-signed certificate is its own issuer, so the server's certificate itself is the one
    // to trust.
    selfSigned.pushBack(String((m_dir + "/server.crt").c_str()));
    if (!client->initializeSecure(tcp.get(), &selfSigned, nullptr, FALSE, nullptr, nullptr)) {
      client->release();
      return nullptr;
    }
    return client;
  }

  // curl's body and status for p_path over TLS, while p_server answers the one connection.
  std::string curl(zor::IServerTransport* p_server, const std::string& p_path, bool& p_served) {
    std::thread server([&] { p_served = serveOne(p_server); });
    // --path-as-is stops curl from resolving "/../" itself before sending, and -w appends a space
    // and the status, so a body "x" answered with 200 reads "x 200".
    const std::string output = zor_tls_test::run("curl -s -S --max-time 20 --path-as-is --cacert " + m_dir +
                                                 "/server.crt -w ' %{http_code}' https://localhost:" +
                                                 std::to_string(m_port) + p_path);
    // p_served is written by the thread, so callers may read it only after this join.
    server.join();
    return output;
  }

  std::string m_dir;
  std::string m_root;
  zor_socket_test::Owned<zor::TCPServerSocket> m_listener;
  uint16_t m_port = 0;
  zor::IServerTransport* m_server = nullptr;
};

TEST_F(SecureWebSocketTest, AClientByNameUpgradesAtTransportAndMessagesCrossBothWays) {
  bool served = false;
  zor::IClientTransport* client = nullptr;
  const std::string log = captureStdout([&] {
    std::thread server([&] { served = serveOne(m_server); });
    client = connectClient();
    server.join();
  });
  ASSERT_TRUE(served) << log;
  ASSERT_NE(client, nullptr) << log;
  // The large messages are what an admitted viewer may send, as after its authentication.
  ASSERT_TRUE(zor_admitTransportPeer(m_server));

  std::vector<unsigned char> large(1 << 20);
  for (size_t i = 0; i < large.size(); ++i) {
    // The product's low byte repeats every 256 bytes, and the shifted index changes it every 512:
    // byte 0 is 0, byte 512 is 0 ^ 1 = 1. Blocks lost or swapped in transit thus show up in the
    // comparison.
    large[i] = static_cast<unsigned char>((i * 131) ^ (i >> 9));
  }
  struct Direction {
    zor::ITransport* m_from;
    zor::ITransport* m_to;
  };
  for (const Direction& d : {Direction{client, m_server}, Direction{m_server, client}}) {
    for (size_t size : {size_t{5}, large.size()}) {
      SCOPED_TRACE(size);
      ASSERT_TRUE(d.m_from->sendMessage(3, 5, "hello", size, large.data(), TRUE));
      zor::DataMessage* message = nullptr;
      // A receive can succeed without a complete message, leaving the pointer null, so the loop
      // goes on until one arrives or the connection fails.
      while (message == nullptr) {
        ASSERT_TRUE(d.m_to->receiveMessage(message));
      }
      EXPECT_EQ(message->getMessageStreamID(), 3u);
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(message->getBody()), message->getBodySize()), "hello");
      // Must stop the test on a mismatch, because memcmp below reads size bytes from the payload.
      ASSERT_EQ(message->getPayloadSize(), size);
      EXPECT_EQ(memcmp(message->getPayload(), large.data(), size), 0);
      message->release();
    }
  }
  client->release();
}

// Each HTTPS request is one connection that ends false; the next connection to the same server
// object can still become a transport.
TEST_F(SecureWebSocketTest, OtherRequestsOnThePortGetHttpsAnswers) {
  struct Case {
    const char* path;
    bool withRoot;
    std::string output;
  };
  // The query is dropped before the file lookup, and "/transport" requested without an upgrade is
  // an ordinary path that the site lacks, hence 404.
  const Case cases[] = {
      {"/", false,
       "<html><body><h1>ZOR WSS server</h1><p>The TLS certificate has been accepted. You can now start the "
       "browser client.</p></body></html> 200"},
      {"/", true, "<p>client</p> 200"},
      {"/index.html?x=1", true, "<p>client</p> 200"},
      {"/../secret.txt", true, "403 Forbidden 403"},
      {"/transport", true, "404 Not Found 404"},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.path);
    // Set anew for each row, since one server object answers them all and would keep the previous
    // root.
    m_server->setHttpsDocumentRoot(String(entry.withRoot ? m_root.c_str() : ""), String());
    // Starts at the value the test rejects, so the check passes only if serveOne reported false.
    bool served = true;
    std::string output;
    captureStdout([&] { output = curl(m_server, entry.path, served); });
    EXPECT_FALSE(served);
    EXPECT_EQ(output, entry.output);
  }
  bool served = false;
  zor::IClientTransport* client = nullptr;
  const std::string log = captureStdout([&] {
    std::thread server([&] { served = serveOne(m_server); });
    client = connectClient();
    server.join();
  });
  EXPECT_TRUE(served) << log;
  ASSERT_NE(client, nullptr) << log;
  client->release();
}

TEST_F(SecureWebSocketTest, AServerOnAnotherPathRefusesTheClientsUpgrade) {
  // The client still asks for "/transport", which is now an ordinary request to this server: it
  // answers with a page and status 200 instead of the 101 that completes an upgrade, and both
  // set-ups fail.
  m_server->setWebSocketPath(String("/elsewhere"));
  bool served = true;
  zor::IClientTransport* client = nullptr;
  const std::string log = captureStdout([&] {
    std::thread server([&] { served = serveOne(m_server); });
    client = connectClient();
    server.join();
  });
  EXPECT_FALSE(served);
  EXPECT_EQ(client, nullptr);
  EXPECT_TRUE(contains(log, "WebSocket handshake failed: HTTP/1.1 200 OK")) << log;
  EXPECT_TRUE(contains(log, "Unable to establish WebSocket upgrade over TLS")) << log;
}

// The settings travel with a copy and go back to their defaults when cleared.
TEST_F(SecureWebSocketTest, SettingsAreCopiedWithTheTransportAndClearedToTheirDefaults) {
  m_server->setHttpsResponse(String("copied page"), String("text/plain"));
  // The copy has its own settings but can serve from the same listener, as serveOne takes the
  // transport as a parameter.
  zor::IServerTransport* copy = dynamic_cast<zor::IServerTransport*>(m_server->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->getClassName().getData(), "OpenSSLWSServerTransport");
  bool served = true;
  std::string output;
  captureStdout([&] { output = curl(copy, "/", served); });
  EXPECT_EQ(output, "copied page 200");
  // The same copy answers again, so the built-in page in the second output shows that clear
  // removed the copied one.
  copy->clear();
  captureStdout([&] { output = curl(copy, "/", served); });
  EXPECT_TRUE(contains(output, "<h1>ZOR WSS server</h1>")) << output;
  copy->release();
}

}  // namespace zor_ws_transports_test
