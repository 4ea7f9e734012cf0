#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "zor_common/transport/socket_test_support.h"
#include "zor_common/transport/udp_client_socket.h"
#include "zor_common/transport/udp_server_socket.h"

namespace zor_udp_socket_test {

using testing::HasSubstr;
using zor_socket_test::captureLog;
using zor_socket_test::isCloseOnExec;
using zor_socket_test::localPort;
using zor_socket_test::Owned;

// Receives until a datagram arrives; every call is bounded by the socket's receive time-out.
std::string receiveDatagram(zor::UDPSocket& p_socket) {
  char buffer[64];
  size_t done = 0;
  for (int i = 0; i < 50 && done == 0; ++i) {
    if (!p_socket.receiveData(buffer, sizeof(buffer), &done, FALSE)) {
      return "<failed>";
    }
  }
  return std::string(buffer, done);
}

// Dotted text and a name that resolves both reach the server; the server answers whoever spoke.
TEST(UdpSocket, ServerAnswersTheClientThatSpoke) {
  for (const char* host : {"127.0.0.1", "localhost"}) {
    Owned<zor::UDPServerSocket> server(new zor::UDPServerSocket(0, 1000));
    ASSERT_GE(server->getSocket(), 0);
    Owned<zor::UDPClientSocket> client(
        new zor::UDPClientSocket(zor::String(host), localPort(server->getSocket()), 1000));
    EXPECT_TRUE(server->isDatagramSocket());
    EXPECT_TRUE(client->isDatagramSocket());
    EXPECT_TRUE(isCloseOnExec(server->getSocket()));
    EXPECT_TRUE(isCloseOnExec(client->getSocket()));

    size_t done = 0;
    ASSERT_TRUE(client->sendData("ping", 4, &done, FALSE)) << host;
    EXPECT_EQ(done, 4u);
    EXPECT_EQ(receiveDatagram(*server), "ping") << host;
    ASSERT_TRUE(server->sendData("pong", 4, &done, FALSE));
    EXPECT_EQ(receiveDatagram(*client), "pong") << host;
  }
}

TEST(UdpSocket, ServerWithoutAPeerCannotSend) {
  Owned<zor::UDPServerSocket> server(new zor::UDPServerSocket(0, 100));
  bool_t result = TRUE;
  std::string log = captureLog([&] { result = server->sendData("x", 1, nullptr, FALSE); });
  EXPECT_FALSE(result);
  EXPECT_THAT(log, HasSubstr("DEBUG: Unable to sendto 1 bytes with error:No peer address"));
  const zor::SocketBuffer pieces[] = {{"ab", 2}, {"c", 1}};
  log = captureLog([&] { result = server->sendDataVector(pieces, 2, nullptr, FALSE); });
  EXPECT_FALSE(result);
  EXPECT_THAT(log, HasSubstr("DEBUG: Unable to sendto 3 bytes with error:No peer address"));
}

// A datagram is sent whole or not at all: the pieces of one vectored send are one datagram, so a
// header and its data arrive together and the receiver sees where each datagram ends.
TEST(UdpSocket, ThePiecesOfOneSendAreOneDatagram) {
  Owned<zor::UDPServerSocket> server(new zor::UDPServerSocket(0, 1000));
  Owned<zor::UDPClientSocket> client(
      new zor::UDPClientSocket(zor::String("127.0.0.1"), localPort(server->getSocket()), 1000));
  const zor::SocketBuffer pieces[] = {{"he", 2}, {"llo", 3}, {"", 0}, {" udp", 4}};
  size_t done = 0;
  ASSERT_TRUE(client->sendDataVector(pieces, 4, &done, FALSE));
  EXPECT_EQ(done, 9u);
  ASSERT_TRUE(client->sendAllDataVector(pieces + 1, 1, FALSE));
  EXPECT_EQ(receiveDatagram(*server), "hello udp");
  EXPECT_EQ(receiveDatagram(*server), "llo");

  // More than the largest UDP datagram fails as one send would, and nothing of it arrives.
  const std::string big(40000, 'x');
  const zor::SocketBuffer tooBig[] = {{big.data(), big.size()}, {big.data(), big.size()}};
  bool_t result = TRUE;
  const std::string log = captureLog([&] { result = client->sendDataVector(tooBig, 2, &done, FALSE); });
  EXPECT_FALSE(result);
  EXPECT_EQ(done, 0u);
  EXPECT_THAT(log, HasSubstr("DEBUG: Unable to sendto 80000 bytes with error:"));
  ASSERT_TRUE(client->sendData("after", 5, nullptr, FALSE));
  EXPECT_EQ(receiveDatagram(*server), "after");
}

// A stranger who learns the client's port can neither feed it datagrams nor turn its sends.
TEST(UdpSocket, ClientIgnoresDatagramsFromOtherSenders) {
  Owned<zor::UDPServerSocket> server(new zor::UDPServerSocket(0, 1000));
  Owned<zor::UDPClientSocket> client(
      new zor::UDPClientSocket(zor::String("127.0.0.1"), localPort(server->getSocket()), 200));
  ASSERT_TRUE(client->sendData("ping", 4, nullptr, FALSE));
  ASSERT_EQ(receiveDatagram(*server), "ping");

  const int stranger = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(localPort(client->getSocket()));
  target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(sendto(stranger, "evil", 4, 0, reinterpret_cast<sockaddr*>(&target), sizeof(target)), 4);
  char buffer[16];
  size_t done = 9;
  EXPECT_TRUE(client->receiveData(buffer, sizeof(buffer), &done, FALSE));
  EXPECT_EQ(done, 0u);

  // The client still talks to the server, which still hears it.
  ASSERT_TRUE(client->sendData("again", 5, nullptr, FALSE));
  EXPECT_EQ(receiveDatagram(*server), "again");
  ASSERT_TRUE(server->sendData("pong", 4, nullptr, FALSE));
  EXPECT_EQ(receiveDatagram(*client), "pong");
  close(stranger);
}

TEST(UdpSocket, ReceiveTimeOutIsHandedToTheSystem) {
  struct Case {
    uint32_t milliseconds;
    long seconds;
    long microseconds;
  };
  // 0 keeps the socket's own bound: a receive never waits without end.
  for (const Case& c : {Case{5000000, 5000, 0}, Case{1500, 1, 500000}, Case{0, 30, 0}}) {
    Owned<zor::UDPServerSocket> server(new zor::UDPServerSocket(0, c.milliseconds));
    timeval timeout{};
    socklen_t length = sizeof(timeout);
    ASSERT_EQ(getsockopt(server->getSocket(), SOL_SOCKET, SO_RCVTIMEO, &timeout, &length), 0);
    EXPECT_EQ(timeout.tv_sec, c.seconds) << c.milliseconds;
    EXPECT_EQ(timeout.tv_usec, c.microseconds) << c.milliseconds;
  }

  Owned<zor::UDPServerSocket> quiet(new zor::UDPServerSocket(0, 100));
  char buffer[16];
  size_t done = 7;
  EXPECT_TRUE(quiet->receiveData(buffer, sizeof(buffer), &done, FALSE));
  EXPECT_EQ(done, 0u);
}

TEST(UdpSocket, UnresolvedHostAndTakenPortLeaveNoDescriptor) {
  zor::UDPClientSocket* client = nullptr;
  std::string log = captureLog([&] { client = new zor::UDPClientSocket(zor::String("no-such-host.invalid"), 9, 100); });
  Owned<zor::UDPClientSocket> ownedClient(client);
  EXPECT_THAT(log, HasSubstr("WARN : Unable to get address info from host no-such-host.invalid"));
  EXPECT_EQ(client->getSocket(), -1);
  EXPECT_FALSE(client->sendData("x", 1, nullptr, FALSE));

  Owned<zor::UDPServerSocket> first(new zor::UDPServerSocket(0, 100));
  zor::UDPServerSocket* second = nullptr;
  log = captureLog([&] { second = new zor::UDPServerSocket(localPort(first->getSocket()), 100); });
  Owned<zor::UDPServerSocket> ownedSecond(second);
  EXPECT_THAT(log, HasSubstr("WARN : bind() failed"));
  EXPECT_EQ(second->getSocket(), -1);
}

}  // namespace zor_udp_socket_test
