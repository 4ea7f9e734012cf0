// The TLS sockets themselves: a server whose certificate or key cannot be used is refused at its
// set-up with the file named; a direction whose TLS read or write failed is dead, so the next call
// fails at once; a vectored send arrives byte for byte however its pieces fall; bytes a send
// accepted still arrive when the sender shuts down or goes away at once, and a send that finds no
// room moves nothing rather than failing; and the server end speaks TLS with the openssl
// command's client.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_common/transport/tcp_server_socket.h"
#include "zor_lib_openssl/tls_test_support.h"
#include "lib_modules/zor_lib_openssl/transport/ssl_client_socket.h"
#include "lib_modules/zor_lib_openssl/transport/ssl_socket.h"

namespace zor_tls_socket_test {

using zor::String;
using zor_tls_test::Certificates;
using zor_tls_test::captureStdout;
using zor_tls_test::contains;

class TlsSocketTest : public zor_tls_test::TlsModuleTest {
 protected:
  Certificates m_certificates;
};

TEST_F(TlsSocketTest, AServerCertificateOrKeyThatCannotBeUsedIsRefusedAtSetUp) {
  std::ofstream(m_certificates.path("garbage.key")) << "not a key\n";
  struct KeyCase {
    const char* m_name;
    const char* m_certificate;
    const char* m_key;
    const char* m_line;
  };
  const KeyCase cases[] = {
      {"missing key", "server.crt", "absent.key", "Unable to set private key:"},
      {"unreadable key", "server.crt", "garbage.key", "Unable to set private key:"},
      {"key of another certificate", "server.crt", "self.key", "Unable to set private key:"},
      {"missing certificate", "absent.crt", "server.key", "Unable to set certificate:"},
  };
  for (const KeyCase& c : cases) {
    zor_socket_test::TcpPair pair = zor_socket_test::TcpPair::open();
    zor::IServerTransport* server =
        dynamic_cast<zor::IServerTransport*>(zor_createObjectFromName(String("OpenSSLServerTransport")));
    ASSERT_NE(server, nullptr);
    bool initialized = true;
    const std::string log = captureStdout([&] {
      initialized = server->initializeSecure(pair.accepted.get(), m_certificates.file(c.m_certificate),
                                             m_certificates.file(c.m_key)) == TRUE;
    });
    EXPECT_FALSE(initialized) << c.m_name;
    EXPECT_TRUE(contains(log, c.m_line)) << c.m_name << "\n" << log;
    EXPECT_TRUE(contains(log, "Unable to initialize the TLS server with certificate")) << c.m_name << "\n" << log;
    // The transport stays unbound and the caller's socket stays usable.
    EXPECT_EQ(pair.accepted->getRefCount(), 0u) << c.m_name;
    server->release();
  }
  const std::string log = captureStdout([&] {
    zor::IServerTransport* server =
        dynamic_cast<zor::IServerTransport*>(zor_createObjectFromName(String("OpenSSLServerTransport")));
    EXPECT_FALSE(server->initializeSecure(nullptr, String(), String()));
    server->release();
  });
  EXPECT_TRUE(contains(log, "Cannot initialize with NULL socket")) << log;
}

// A TLS socket pair over loopback, the client trusting the CA.
struct TlsPair {
  zor_socket_test::TcpPair m_tcp;
  zor::SSLSocket* m_server = nullptr;
  zor::SSLClientSocket* m_client = nullptr;

  bool open(const Certificates& p_certificates) {
    m_tcp = zor_socket_test::TcpPair::open();
    m_server = new zor::SSLSocket(m_tcp.accepted.get(), p_certificates.file("server.crt"),
                                  p_certificates.file("server.key"));
    zor::List<String> bundles;
    bundles.pushBack(p_certificates.file("ca.crt"));
    m_client = new zor::SSLClientSocket(m_tcp.client.get(), nullptr, &bundles, FALSE, nullptr, nullptr);
    // A fault shows as a failed call instead of a wait of the default half-minute.
    EXPECT_TRUE(m_server->setWaitTimeout(5000));
    EXPECT_TRUE(m_client->setWaitTimeout(5000));
    const std::pair<bool, bool> results = zor_tls_test::handshakeBoth([&] { return m_server->accept() == TRUE; },
                                                                      [&] { return m_client->connect() == TRUE; });
    return results.first && results.second;
  }
  void releaseServer() {
    if (m_server != nullptr) {
      m_server->release();
      m_server = nullptr;
    }
  }
  ~TlsPair() {
    releaseServer();
    if (m_client != nullptr) {
      m_client->release();
    }
  }
};

TEST_F(TlsSocketTest, AFailedDirectionIsDeadAndTheNextCallFailsAtOnce) {
  TlsPair pair;
  ASSERT_TRUE(pair.open(m_certificates));
  char buffer[64] = {};
  size_t done = 0;
  ASSERT_TRUE(pair.m_client->sendAllData("ping", 4, FALSE));
  ASSERT_TRUE(pair.m_server->receiveAllData(buffer, 4, FALSE));
  EXPECT_EQ(std::string(buffer, 4), "ping");
  EXPECT_EQ(pair.m_server->getHost().getLength(), 0u);
  EXPECT_EQ(pair.m_server->getPort(), 0u);

  // The server goes away: its close notification and the closed connection end the client's reads.
  pair.releaseServer();
  pair.m_tcp.accepted.reset();
  std::string log = captureStdout([&] { EXPECT_FALSE(pair.m_client->receiveData(buffer, sizeof(buffer), &done, FALSE)); });
  EXPECT_TRUE(contains(log, "Unable to read 64 bytes")) << log;
  log = captureStdout([&] { EXPECT_FALSE(pair.m_client->receiveData(buffer, 8, &done, FALSE)); });
  EXPECT_TRUE(contains(log, "Unable to recv 8 bytes, not initialized")) << log;
  EXPECT_EQ(done, 0u);

  // Writes fail once the peer's end is gone, and from then on fail at once.
  log = captureStdout([&] {
    bool sent = true;
    for (int attempt = 0; attempt < 100 && sent; ++attempt) {
      sent = pair.m_client->sendData(buffer, sizeof(buffer), &done, FALSE) == TRUE;
    }
    EXPECT_FALSE(sent);
  });
  EXPECT_TRUE(contains(log, "Unable to send 64 bytes")) << log;
  log = captureStdout([&] { EXPECT_FALSE(pair.m_client->sendData(buffer, 4, &done, FALSE)); });
  EXPECT_TRUE(contains(log, "Unable to send 4 bytes, not initialized")) << log;
}

// The pieces are joined into buffers of their own before TLS sees them: small pieces, empty ones
// and a piece larger than one joined buffer must all arrive in order, nothing lost or repeated
// where a buffer ends inside a piece.
TEST_F(TlsSocketTest, AVectoredSendArrivesByteForByte) {
  TlsPair pair;
  ASSERT_TRUE(pair.open(m_certificates));
  std::vector<unsigned char> source(1536 * 1024);
  for (size_t i = 0; i < source.size(); ++i) {
    source[i] = static_cast<unsigned char>((i * 31) ^ (i >> 11));
  }
  std::vector<zor::SocketBuffer> pieces;
  size_t at = 0;
  for (int datagram = 0; datagram < 200; ++datagram) {
    pieces.push_back(zor::SocketBuffer{source.data() + at, 50});
    pieces.push_back(zor::SocketBuffer{source.data() + at + 50, 0});
    pieces.push_back(zor::SocketBuffer{source.data() + at + 50, 2870});
    at += 2920;
  }
  pieces.push_back(zor::SocketBuffer{source.data() + at, source.size() - at});
  std::vector<unsigned char> received(source.size());
  bool receivedAll = false;
  std::thread receiver([&] { receivedAll = pair.m_server->receiveAllData(received.data(), received.size(), FALSE) == TRUE; });
  EXPECT_TRUE(pair.m_client->sendAllDataVector(pieces.data(), pieces.size(), FALSE));
  receiver.join();
  ASSERT_TRUE(receivedAll);
  EXPECT_TRUE(received == source);
}

std::vector<unsigned char> patternOf(size_t p_size) {
  std::vector<unsigned char> bytes(p_size);
  for (size_t i = 0; i < p_size; ++i) {
    bytes[i] = static_cast<unsigned char>((i * 131) ^ (i >> 13));
  }
  return bytes;
}

// A receive into pieces takes the decrypted bytes into each piece in turn: one call fills several
// pieces once the bytes are there, an empty piece is passed over, and a long run read through
// pieces of odd sizes, cut inside records, comes out in order.
TEST_F(TlsSocketTest, AReceiveIntoPiecesFillsThemInOrder) {
  TlsPair pair;
  ASSERT_TRUE(pair.open(m_certificates));
  EXPECT_TRUE(pair.m_server->scattersReceives());
  const std::vector<unsigned char> record = patternOf(1000);
  ASSERT_TRUE(pair.m_client->sendAllData(record.data(), record.size(), FALSE));
  // One small record crosses loopback whole: once the descriptor is readable all of it is there.
  pollfd readable{pair.m_tcp.accepted->getSocket(), POLLIN, 0};
  ASSERT_EQ(poll(&readable, 1, 5000), 1);
  std::vector<unsigned char> first(10);
  std::vector<unsigned char> rest(2000);
  const zor::SocketReceiveBuffer pieces[3] = {{first.data(), first.size()}, {rest.data(), 0}, {rest.data(), rest.size()}};
  size_t done = 0;
  ASSERT_TRUE(pair.m_server->receiveDataVector(pieces, 3, &done, FALSE));
  ASSERT_EQ(done, record.size());
  EXPECT_TRUE(std::equal(first.begin(), first.end(), record.begin()));
  EXPECT_TRUE(std::equal(record.begin() + 10, record.end(), rest.begin()));

  const std::vector<unsigned char> source = patternOf(1536 * 1024 + 7);
  std::thread sender([&] { EXPECT_TRUE(pair.m_client->sendAllData(source.data(), source.size(), FALSE)); });
  std::vector<unsigned char> received;
  const size_t sizes[] = {1, 16383, 70001, 3};
  std::vector<unsigned char> places[4];
  while (received.size() < source.size()) {
    zor::SocketReceiveBuffer run[4];
    for (size_t i = 0; i < 4; ++i) {
      places[i].assign(sizes[i], 0);
      run[i] = zor::SocketReceiveBuffer{places[i].data(), places[i].size()};
    }
    ASSERT_TRUE(pair.m_server->receiveDataVector(run, 4, &done, FALSE));
    for (size_t i = 0; i < 4 && done > 0; ++i) {
      const size_t taken = std::min(done, sizes[i]);
      received.insert(received.end(), places[i].begin(), places[i].begin() + static_cast<ptrdiff_t>(taken));
      done -= taken;
    }
  }
  sender.join();
  EXPECT_TRUE(received == source);
}

// A send returns once its bytes are in the send worker's hands, so the end of the socket must not
// drop what is still queued there, nor a shutdown cut it off.
TEST_F(TlsSocketTest, BytesASendAcceptedArriveWhenTheSenderEndsAtOnce) {
  enum class EndEnum { RELEASE, SHUTDOWN };
  const struct {
    const char* m_name;
    EndEnum m_end;
  } cases[] = {{"released", EndEnum::RELEASE}, {"shut down", EndEnum::SHUTDOWN}};
  const std::vector<unsigned char> source = patternOf(3 * 1024 * 1024 + 777);
  for (const auto& c : cases) {
    TlsPair pair;
    ASSERT_TRUE(pair.open(m_certificates)) << c.m_name;
    std::vector<unsigned char> received(source.size() + 1);
    size_t total = 0;
    bool failedAtTheEnd = false;
    // Reads on past the bytes sent, until the sender's end shows as a failed read.
    std::thread receiver([&] {
      size_t done = 0;
      while (total < received.size() &&
             pair.m_server->receiveData(received.data() + total, received.size() - total, &done, FALSE)) {
        total += done;
      }
      failedAtTheEnd = total < received.size();
    });
    ASSERT_TRUE(pair.m_client->sendAllData(source.data(), source.size(), FALSE)) << c.m_name;
    // The TCP socket stays open: closing it with the server's unread session tickets in it would
    // reset the connection and drop what the system still holds, whatever the TLS socket did.
    if (c.m_end == EndEnum::RELEASE) {
      pair.m_client->release();
      pair.m_client = nullptr;
    } else {
      pair.m_client->shutdown();
    }
    receiver.join();
    EXPECT_TRUE(failedAtTheEnd) << c.m_name;
    ASSERT_EQ(total, source.size()) << c.m_name;
    received.resize(total);
    EXPECT_TRUE(received == source) << c.m_name;
  }
}

// With the wrapped socket non-blocking, sends go on until the system's buffers and the worker's
// are full, and then move nothing without failing; what they reported taken arrives, once each.
TEST_F(TlsSocketTest, ASendWithoutRoomMovesNothingAndLosesNothing) {
  TlsPair pair;
  ASSERT_TRUE(pair.open(m_certificates));
  ASSERT_TRUE(pair.m_tcp.client->setBlocking(FALSE));
  const std::vector<unsigned char> source = patternOf(256 * 1024);
  std::vector<unsigned char> accepted;
  size_t done = 1;
  for (int attempt = 0; attempt < 2000 && done > 0; ++attempt) {
    const size_t at = accepted.size() % source.size();
    ASSERT_TRUE(pair.m_client->sendData(source.data() + at, source.size() - at, &done, FALSE));
    accepted.insert(accepted.end(), source.begin() + static_cast<std::ptrdiff_t>(at),
                    source.begin() + static_cast<std::ptrdiff_t>(at + done));
  }
  ASSERT_EQ(done, 0u) << "the sender never ran out of room";
  std::vector<unsigned char> received(accepted.size());
  ASSERT_TRUE(pair.m_server->receiveAllData(received.data(), received.size(), FALSE));
  EXPECT_TRUE(received == accepted);
}

TEST_F(TlsSocketTest, ACallBeforeTheHandshakeIsRefused) {
  zor_socket_test::TcpPair tcp = zor_socket_test::TcpPair::open();
  zor::SSLSocket* server = new zor::SSLSocket(tcp.accepted.get(), m_certificates.file("server.crt"),
                                              m_certificates.file("server.key"));
  char buffer[4] = {};
  size_t done = 0;
  const std::string log = captureStdout([&] {
    EXPECT_FALSE(server->sendData(buffer, 4, &done, FALSE));
    EXPECT_FALSE(server->receiveData(buffer, 4, &done, FALSE));
  });
  EXPECT_TRUE(contains(log, "Unable to send 4 bytes, not initialized")) << log;
  EXPECT_TRUE(contains(log, "Unable to recv 4 bytes, not initialized")) << log;
  server->release();
}

TEST_F(TlsSocketTest, TheServerSpeaksWithTheOpensslCommandClient) {
  zor_socket_test::Owned<zor::TCPServerSocket> listener(new zor::TCPServerSocket(0));
  ASSERT_TRUE(listener->listen(1));
  const uint16_t port = zor_socket_test::localPort(listener->getSocket());
  const std::string request = "hello from the command\n";
  std::ofstream(m_certificates.path("request.txt")) << request;
  // -quiet keeps the command reading after its input ends, until the server closes.
  const std::string command = "openssl s_client -quiet -connect 127.0.0.1:" + std::to_string(port) + " -CAfile " +
                              m_certificates.path("ca.crt") + " -verify_return_error -verify_ip 127.0.0.1 < " +
                              m_certificates.path("request.txt") + " 2>/dev/null";
  FILE* client = popen(command.c_str(), "r");
  ASSERT_NE(client, nullptr);
  zor_socket_test::Owned<zor::TCPSocket> accepted(listener->accept());
  ASSERT_NE(accepted, nullptr);
  zor::SSLSocket* server =
      new zor::SSLSocket(accepted.get(), m_certificates.file("server.crt"), m_certificates.file("server.key"));
  ASSERT_TRUE(server->accept());
  std::string received(request.size(), '\0');
  ASSERT_TRUE(server->receiveAllData(received.data(), received.size(), FALSE));
  EXPECT_EQ(received, request);
  const std::string answer = "hello from the server\n";
  ASSERT_TRUE(server->sendAllData(answer.data(), answer.size(), FALSE));
  server->release();
  accepted.reset();
  std::string output;
  char buffer[256];
  size_t got = 0;
  while ((got = fread(buffer, 1, sizeof(buffer), client)) > 0) {
    output.append(buffer, got);
  }
  pclose(client);
  EXPECT_EQ(output, answer);
}

}  // namespace zor_tls_socket_test
