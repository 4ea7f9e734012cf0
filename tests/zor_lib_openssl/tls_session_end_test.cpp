// How TLS connections end and how long their start may take: closing a secure WebSocket writes
// nothing through its descriptor once that is closed, while many connections come and go beside
// each other; a client that shuts its transport down sends its close notification before the TCP
// end, so the server sees an orderly close and logs no warning; and a client that trickles its
// handshake is dropped at the server's handshake deadline.
#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "lib_modules/zor_lib_openssl/transport/openssl_client_transport.h"
#include "lib_modules/zor_lib_openssl/transport/openssl_server_transport.h"
#include "zor_common/containers/list.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_common/transport/tcp_client_socket.h"
#include "zor_common/transport/tcp_server_socket.h"
#include "zor_core/transport/data_message.h"
#include "zor_lib_openssl/tls_test_support.h"

namespace zor_tls_session_end_test {

using zor::String;
using zor_tls_test::Certificates;
using zor_tls_test::captureStdout;
using zor_tls_test::contains;

// Bytes written through the descriptor numbers of recorders after their sockets were closed.
std::atomic<size_t> g_lateBytes{0};

// A TCP socket whose close hands its descriptor number at once to one end of a socket pair, in the
// one dup2 that also closes the connection, so no other connection can take the number in
// between: whatever is written through the number afterwards is caught and counted when the
// socket goes.
template <typename T>
class LateWriteRecorder : public T {
 public:
  using T::T;
  ~LateWriteRecorder() override {
    if (m_number < 0) {
      return;
    }
    char buffer[4096];
    ssize_t got = 0;
    while ((got = recv(m_catcher, buffer, sizeof(buffer), MSG_DONTWAIT)) > 0) {
      g_lateBytes += static_cast<size_t>(got);
    }
    ::close(m_number);
    ::close(m_catcher);
  }
  void close() override {
    if (this->m_socket < 0) {
      return;
    }
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
      ADD_FAILURE() << "no socket pair";
      T::close();
      return;
    }
    ::shutdown(this->m_socket, SHUT_RDWR);
    dup2(pair[0], this->m_socket);
    ::close(pair[0]);
    m_number = this->m_socket;
    m_catcher = pair[1];
    this->m_socket = -1;
    this->m_connected = FALSE;
  }

 private:
  int m_number = -1;
  int m_catcher = -1;
};

using RecordedClient = LateWriteRecorder<zor::TCPClientSocket>;
using RecordedAccepted = LateWriteRecorder<zor::TCPSocket>;

// The next connection on p_listener as a recorder; null when none came within 20 s.
RecordedAccepted* acceptRecorded(int p_listener) {
  pollfd waiting{p_listener, POLLIN, 0};
  if (poll(&waiting, 1, 20000) != 1) {
    return nullptr;
  }
  const int accepted = accept4(p_listener, nullptr, nullptr, SOCK_CLOEXEC);
  return accepted < 0 ? nullptr : new RecordedAccepted(accepted);
}

class TlsSessionEndTest : public zor_tls_test::TlsModuleTest {
 protected:
  void SetUp() override {
    TlsModuleTest::SetUp();
    m_listener.reset(new zor::TCPServerSocket(0));
    ASSERT_TRUE(m_listener->listen(64));
    m_port = zor_socket_test::localPort(m_listener->getSocket());
    g_lateBytes = 0;
  }

  template <typename I>
  static I* create(const char* p_className) {
    return dynamic_cast<I*>(zor_createObjectFromName(String(p_className)));
  }

  // The server transport p_className over the next accepted connection; null when the secure
  // set-up failed.
  zor::IServerTransport* serveOne(const char* p_className) {
    zor_socket_test::Owned<RecordedAccepted> accepted(acceptRecorded(m_listener->getSocket()));
    if (accepted == nullptr) {
      return nullptr;
    }
    zor::IServerTransport* server = create<zor::IServerTransport>(p_className);
    if (!server->initializeSecure(accepted.get(), m_certificates.file("server.crt"), m_certificates.file("server.key"))) {
      server->release();
      return nullptr;
    }
    return server;
  }

  // The client transport p_className over a new connection, trusting the test CA; null when the
  // secure set-up failed.
  zor::IClientTransport* connectOne(const char* p_className) {
    zor_socket_test::Owned<RecordedClient> tcp(new RecordedClient(String("127.0.0.1"), m_port));
    if (!tcp->connect()) {
      return nullptr;
    }
    zor::IClientTransport* client = create<zor::IClientTransport>(p_className);
    zor::List<String> bundles;
    bundles.pushBack(m_certificates.file("ca.crt"));
    if (!client->initializeSecure(tcp.get(), nullptr, &bundles, FALSE, nullptr, nullptr)) {
      client->release();
      return nullptr;
    }
    return client;
  }

  // Waits for the next message on p_transport; false when the connection ended first.
  static bool receiveOne(zor::ITransport* p_transport, std::string& p_body) {
    zor::DataMessage* message = nullptr;
    while (message == nullptr) {
      if (!p_transport->receiveMessage(message)) {
        return false;
      }
    }
    p_body.assign(reinterpret_cast<const char*>(message->getBody()), message->getBodySize());
    message->release();
    return true;
  }

  Certificates m_certificates;
  zor_socket_test::Owned<zor::TCPServerSocket> m_listener;
  uint16_t m_port = 0;
};

// Each side ends its connections as the transports end them, by release, in many threads at once,
// so descriptor numbers are handed out again all the time: bytes written after a close would land
// in a recorder here (or, without one, break a handshake of another connection).
TEST_F(TlsSessionEndTest, SecureWebSocketsComingAndGoingNeverWriteAfterTheirClose) {
  // Ten threads a side as in the field; fewer cycles than the hundred there keep the sanitized
  // runs short (ThreadSanitizer's the shortest), and a single late write already fails.
  constexpr int THREADS = 10;
#if defined(__SANITIZE_THREAD__)
  constexpr int CYCLES = 15;
#else
  constexpr int CYCLES = 30;
#endif
  std::atomic<int> toServe{THREADS * CYCLES};
  std::atomic<int> clientFailures{0};
  std::atomic<int> serverFailures{0};
  std::vector<std::thread> threads;
  const std::string log = captureStdout([&] {
    for (int i = 0; i < THREADS; ++i) {
      threads.emplace_back([&] {
        while (toServe.fetch_sub(1) > 0) {
          zor::IServerTransport* server = serveOne("OpenSSLWSServerTransport");
          std::string body;
          if (server == nullptr || !receiveOne(server, body) || body != "cycle") {
            ++serverFailures;
          }
          if (server != nullptr) {
            // The client's end shows as the end of the next receive.
            receiveOne(server, body);
            server->release();
          }
        }
      });
      threads.emplace_back([&] {
        for (int cycle = 0; cycle < CYCLES; ++cycle) {
          zor::IClientTransport* client = connectOne("OpenSSLWSClientTransport");
          if (client == nullptr || !client->sendMessage(1, 5, "cycle", 0, nullptr, TRUE)) {
            ++clientFailures;
          }
          if (client != nullptr) {
            client->release();
          }
        }
      });
    }
    for (std::thread& thread : threads) {
      thread.join();
    }
  });
  EXPECT_EQ(clientFailures.load(), 0) << log;
  EXPECT_EQ(serverFailures.load(), 0) << log;
  EXPECT_EQ(g_lateBytes.load(), 0u) << log;
}

// The client ends as a viewer does, shutdown then release; the server's next receive ends.
TEST_F(TlsSessionEndTest, AClientsOrderlyEndReachesTheServerAsACloseNotificationWithoutWarnings) {
  const struct {
    const char* m_server;
    const char* m_client;
  } cases[] = {{"OpenSSLServerTransport", "OpenSSLClientTransport"},
               {"OpenSSLWSServerTransport", "OpenSSLWSClientTransport"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_server);
    zor::IServerTransport* server = nullptr;
    std::thread serving([&] { server = serveOne(c.m_server); });
    zor::IClientTransport* client = connectOne(c.m_client);
    serving.join();
    ASSERT_NE(server, nullptr);
    ASSERT_NE(client, nullptr);
    std::string body;
    ASSERT_TRUE(client->sendMessage(1, 5, "hello", 0, nullptr, TRUE));
    ASSERT_TRUE(receiveOne(server, body));
    EXPECT_EQ(body, "hello");
    bool ended = false;
    const std::string log = captureStdout([&] {
      client->shutdownConnection();
      client->release();
      ended = !receiveOne(server, body);
      server->release();
    });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(contains(log, "the peer closed the TLS connection")) << log;
    EXPECT_FALSE(contains(log, " WARN ")) << log;
    EXPECT_EQ(g_lateBytes.load(), 0u);
  }
}

// A ClientHello as the library makes it, for a client that sends it one byte at a time.
std::string clientHello() {
  SSL_CTX* context = SSL_CTX_new(TLS_client_method());
  SSL* ssl = SSL_new(context);
  BIO* incoming = BIO_new(BIO_s_mem());
  BIO* outgoing = BIO_new(BIO_s_mem());
  SSL_set_bio(ssl, incoming, outgoing);
  SSL_set_connect_state(ssl);
  EXPECT_EQ(SSL_do_handshake(ssl), -1);
  char* data = nullptr;
  const long size = BIO_get_mem_data(outgoing, &data);
  std::string hello(data, static_cast<size_t>(size));
  SSL_free(ssl);
  SSL_CTX_free(context);
  return hello;
}

template <typename T>
void setHandshakeDeadline(zor::IServerTransport* p_server, uint32_t p_milliseconds) {
  T* server = dynamic_cast<T*>(p_server);
  ASSERT_NE(server, nullptr);
  server->setHandshakeDeadline(p_milliseconds);
}

// Every byte restarts the wait for the next one, so only a deadline over the whole handshake ends
// it: the server gives up long before the trickle would have ended.
TEST_F(TlsSessionEndTest, AHandshakeTrickledByteByByteEndsAtTheServersDeadline) {
  const std::string hello = clientHello();
  ASSERT_GT(hello.size(), 100u);
  const struct {
    const char* m_className;
    void (*m_setDeadline)(zor::IServerTransport*, uint32_t);
  } cases[] = {{"OpenSSLServerTransport", &setHandshakeDeadline<zor::OpenSSLServerTransport>},
               {"OpenSSLWSServerTransport", &setHandshakeDeadline<zor::OpenSSLWSServerTransport>}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_className);
    zor::IServerTransport* server = create<zor::IServerTransport>(c.m_className);
    c.m_setDeadline(server, 300);
    bool initialized = true;
    std::string log;
    std::thread serving([&] {
      log = captureStdout([&] {
        zor_socket_test::Owned<zor::TCPSocket> accepted(m_listener->accept());
        ASSERT_NE(accepted, nullptr);
        initialized = server->initializeSecure(accepted.get(), m_certificates.file("server.crt"),
                                               m_certificates.file("server.key")) == TRUE;
      });
    });
    zor_socket_test::Owned<zor::TCPClientSocket> client(new zor::TCPClientSocket(String("127.0.0.1"), m_port));
    ASSERT_TRUE(client->connect());
    // 20 ms a byte: the whole hello would take several seconds.
    size_t sent = 0;
    while (sent < hello.size() && send(client->getSocket(), hello.data() + sent, 1, MSG_NOSIGNAL) == 1) {
      ++sent;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      pollfd closed{client->getSocket(), POLLIN, 0};
      if (poll(&closed, 1, 0) == 1) {
        break;
      }
    }
    // A server still waiting hears the end now, rather than at its wait time-out.
    client.reset();
    serving.join();
    EXPECT_FALSE(initialized);
    EXPECT_LT(sent, hello.size()) << "the server waited for the whole trickle";
    EXPECT_TRUE(contains(log, "The TLS handshake did not end within 300 ms")) << log;
    server->release();
  }
}

}  // namespace zor_tls_session_end_test
