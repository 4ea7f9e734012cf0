#include <arpa/inet.h>
#include <ifaddrs.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "zor_common/transport/socket_test_support.h"
#include "zor_common/transport/tcp_client_socket.h"
#include "zor_common/transport/tcp_server_socket.h"

namespace zor_tcp_socket_test {

using testing::HasSubstr;
using zor_socket_test::captureLog;
using zor_socket_test::isCloseOnExec;
using zor_socket_test::localPort;
using zor_socket_test::Owned;
using zor_socket_test::TcpPair;

std::vector<uint8_t> pattern(size_t p_size, uint8_t p_seed) {
  std::vector<uint8_t> bytes(p_size);
  for (size_t i = 0; i < p_size; ++i) {
    bytes[i] = static_cast<uint8_t>(i * 31 + p_seed + (i >> 11));
  }
  return bytes;
}

// IPv4, IPv6 and the any-address all reach the one dual-stack listener. The 4 MiB each way is
// more than the kernel buffers hold, so both loops see partial transfers and the two directions
// run at once.
class TcpExchange : public testing::TestWithParam<const char*> {};

TEST_P(TcpExchange, MovesEveryByteBothWays) {
  TcpPair pair = TcpPair::open(GetParam());
  ASSERT_NE(pair.accepted, nullptr);
  EXPECT_TRUE(pair.client->isConnected());
  EXPECT_TRUE(pair.accepted->isConnected());
  EXPECT_EQ(pair.accepted->getHost(), "");
  EXPECT_EQ(pair.accepted->getPort(), 0u);

  const std::vector<uint8_t> up = pattern(4 << 20, 1);
  const std::vector<uint8_t> down = pattern(4 << 20, 2);
  std::vector<uint8_t> receivedUp(up.size());
  std::vector<uint8_t> receivedDown(down.size());
  bool serverOk = false;
  std::thread server([&] {
    serverOk = pair.accepted->receiveAllData(receivedUp.data(), receivedUp.size(), TRUE) &&
               pair.accepted->sendAllData(down.data(), down.size(), TRUE);
  });
  std::thread clientSender([&] { EXPECT_TRUE(pair.client->sendAllData(up.data(), up.size(), TRUE)); });
  EXPECT_TRUE(pair.client->receiveAllData(receivedDown.data(), receivedDown.size(), TRUE));
  clientSender.join();
  server.join();
  EXPECT_TRUE(serverOk);
  EXPECT_TRUE(receivedUp == up);
  EXPECT_TRUE(receivedDown == down);
}

INSTANTIATE_TEST_SUITE_P(Hosts, TcpExchange, testing::Values("127.0.0.1", "::1", ""));

TEST(TcpSocket, ResolvesTheAddressFamilyFromTheHost) {
  struct Case {
    const char* host;
    int family;
  };
  for (const Case& c : {Case{"127.0.0.1", AF_INET}, Case{"::1", AF_INET6}, Case{"", AF_INET6}}) {
    Owned<zor::TCPClientSocket> socket(new zor::TCPClientSocket(zor::String(c.host), 40000));
    int family = 0;
    socklen_t length = sizeof(family);
    ASSERT_EQ(getsockopt(socket->getSocket(), SOL_SOCKET, SO_DOMAIN, &family, &length), 0) << c.host;
    EXPECT_EQ(family, c.family) << c.host;
    EXPECT_EQ(socket->getHost(), c.host);
    EXPECT_EQ(socket->getPort(), 40000u);
  }
}

TEST(TcpSocket, EveryDescriptorIsCloseOnExec) {
  TcpPair pair = TcpPair::open();
  ASSERT_NE(pair.accepted, nullptr);
  EXPECT_TRUE(isCloseOnExec(pair.listener->getSocket()));
  EXPECT_TRUE(isCloseOnExec(pair.client->getSocket()));
  EXPECT_TRUE(isCloseOnExec(pair.accepted->getSocket()));
}

TEST(TcpSocket, PartialTransfersReportWhatMoved) {
  TcpPair pair = TcpPair::open();
  ASSERT_NE(pair.accepted, nullptr);
  size_t done = 99;
  EXPECT_TRUE(pair.client->sendData("x", 0, &done, TRUE));
  EXPECT_EQ(done, 0u);

  // A receive larger than what is queued returns what is there.
  ASSERT_TRUE(pair.client->sendAllData("0123456789", 10, TRUE));
  char buffer[100] = {};
  size_t received = 0;
  while (received < 10) {
    ASSERT_TRUE(pair.accepted->receiveData(buffer + received, sizeof(buffer) - received, &done, TRUE));
    received += done;
  }
  EXPECT_EQ(received, 10u);
  EXPECT_EQ(std::string(buffer, 10), "0123456789");

  // A non-blocking sender facing a peer that reads nothing is taken part of a large block, then
  // nothing at all: both are successes.
  ASSERT_TRUE(pair.client->setBlocking(FALSE));
  EXPECT_FALSE(pair.client->isBlocking());
  const std::vector<uint8_t> block(16 << 20, 7);
  ASSERT_TRUE(pair.client->sendData(block.data(), block.size(), &done, TRUE));
  EXPECT_GT(done, 0u);
  EXPECT_LT(done, block.size());
  size_t accepted = 1;
  for (int i = 0; i < 100 && accepted > 0; ++i) {
    ASSERT_TRUE(pair.client->sendData(block.data(), block.size(), &accepted, TRUE));
  }
  EXPECT_EQ(accepted, 0u);
}

TEST(TcpSocket, NonBlockingReceiveWithNothingQueuedMovesNothing) {
  TcpPair pair = TcpPair::open();
  ASSERT_NE(pair.accepted, nullptr);
  ASSERT_TRUE(pair.accepted->setBlocking(FALSE));
  char buffer[16];
  size_t done = 5;
  EXPECT_TRUE(pair.accepted->receiveData(buffer, sizeof(buffer), &done, TRUE));
  EXPECT_EQ(done, 0u);
}

TEST(TcpSocket, ReceiveAfterThePeerClosedFails) {
  for (bool_t blocking : {TRUE, FALSE}) {
    TcpPair pair = TcpPair::open();
    ASSERT_NE(pair.accepted, nullptr);
    ASSERT_TRUE(pair.accepted->setBlocking(blocking));
    pair.client->close();
    char buffer[16];
    size_t done = 5;
    bool_t result = TRUE;
    // A non-blocking end may see the close a moment after it happened.
    const std::string log = captureLog([&] {
      do {
        result = pair.accepted->receiveData(buffer, sizeof(buffer), &done, TRUE);
      } while (result && done == 0 && !blocking);
    });
    EXPECT_FALSE(result) << int(blocking);
    EXPECT_EQ(done, 0u);
    EXPECT_THAT(log, HasSubstr("WARN : Unable to recv 16 bytes with error:Connection closed by peer"));
  }
}

TEST(TcpSocket, ReceiveOfZeroBytesIsNotMistakenForAClose) {
  TcpPair pair = TcpPair::open();
  ASSERT_NE(pair.accepted, nullptr);
  char buffer[1];
  size_t done = 5;
  EXPECT_TRUE(pair.accepted->receiveData(buffer, 0, &done, TRUE));
  EXPECT_EQ(done, 0u);
  EXPECT_TRUE(pair.accepted->receiveAllData(buffer, 0, TRUE));
}

// A silent peer: a single blocked transfer comes back with nothing after the wait time-out, and
// the all-data loops give up instead of waiting for ever.
TEST(TcpSocket, WaitsOnASilentPeerEndAtTheTimeOut) {
  TcpPair pair = TcpPair::open();
  ASSERT_NE(pair.accepted, nullptr);
  ASSERT_TRUE(pair.accepted->setWaitTimeout(100));
  char buffer[16];
  size_t done = 5;
  EXPECT_TRUE(pair.accepted->receiveData(buffer, sizeof(buffer), &done, TRUE));
  EXPECT_EQ(done, 0u);

  ASSERT_TRUE(pair.client->sendAllData("abc", 3, TRUE));
  bool_t result = TRUE;
  std::string log = captureLog([&] { result = pair.accepted->receiveAllData(buffer, sizeof(buffer), TRUE); });
  EXPECT_FALSE(result);
  EXPECT_THAT(log, HasSubstr("WARN : No byte was received for 100 ms, 13 of 16 bytes missing"));

  // A non-blocking loop spins, but not past the time-out either.
  ASSERT_TRUE(pair.accepted->setBlocking(FALSE));
  log = captureLog([&] { result = pair.accepted->receiveAllData(buffer, sizeof(buffer), TRUE); });
  EXPECT_FALSE(result);
  EXPECT_THAT(log, HasSubstr("No byte was received for 100 ms"));

  ASSERT_TRUE(pair.client->setWaitTimeout(100));
  ASSERT_TRUE(pair.client->setSendBufferSize(4096));
  const std::vector<uint8_t> block(64 << 20, 1);
  log = captureLog([&] { result = pair.client->sendAllData(block.data(), block.size(), TRUE); });
  EXPECT_FALSE(result);
  EXPECT_THAT(log, HasSubstr("WARN : No byte could be sent for 100 ms"));
}

TEST(TcpSocket, WaitTimeOutOfZeroIsRefused) {
  Owned<zor::TCPClientSocket> socket(new zor::TCPClientSocket(zor::String("127.0.0.1"), 1));
  ASSERT_TRUE(socket->setWaitTimeout(250));
  const std::string log = captureLog([&] { EXPECT_FALSE(socket->setWaitTimeout(0)); });
  EXPECT_THAT(log, HasSubstr("WARN : A wait time-out of 0 ms is refused, keeping 250 ms"));
  EXPECT_EQ(socket->getWaitTimeout(), 250u);
  timeval timeout{};
  socklen_t length = sizeof(timeout);
  ASSERT_EQ(getsockopt(socket->getSocket(), SOL_SOCKET, SO_RCVTIMEO, &timeout, &length), 0);
  EXPECT_EQ(timeout.tv_sec, 0);
  // The system rounds up to its clock tick.
  EXPECT_GE(timeout.tv_usec, 250000);
  EXPECT_LT(timeout.tv_usec, 260000);
}

TEST(TcpServerSocket, AcceptWithoutAClientEndsAtTheTimeOut) {
  Owned<zor::TCPServerSocket> listener(new zor::TCPServerSocket(0));
  ASSERT_TRUE(listener->listen(1));
  ASSERT_TRUE(listener->setWaitTimeout(100));
  zor::TCPSocket* accepted = reinterpret_cast<zor::TCPSocket*>(1);
  const std::string log = captureLog([&] { accepted = listener->accept(); });
  EXPECT_EQ(accepted, nullptr);
  EXPECT_THAT(log, HasSubstr("No client connected within 100 ms"));
}

// Signals during a blocked receive: with failOnInterrupt false the interrupted call is a success
// that moved nothing, with true it is a logged failure.
void ignoreSignal(int) {}

TEST(TcpSocket, InterruptedReceiveFollowsFailOnInterrupt) {
  struct sigaction action {};
  struct sigaction previous {};
  action.sa_handler = ignoreSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: the blocked recv must see EINTR
  ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);
  for (bool_t failOnInterrupt : {FALSE, TRUE}) {
    TcpPair pair = TcpPair::open();
    ASSERT_NE(pair.accepted, nullptr);
    std::atomic<bool> finished{false};
    bool_t result = !failOnInterrupt;
    size_t done = 5;
    std::string log;
    std::thread receiver([&] {
      char buffer[8];
      log = captureLog([&] { result = pair.accepted->receiveData(buffer, sizeof(buffer), &done, failOnInterrupt); });
      finished = true;
    });
    while (!finished) {
      pthread_kill(receiver.native_handle(), SIGUSR1);
      usleep(1000);
    }
    receiver.join();
    EXPECT_EQ(result, !failOnInterrupt) << int(failOnInterrupt);
    EXPECT_EQ(done, 0u);
    if (failOnInterrupt) {
      EXPECT_THAT(log, HasSubstr("Unable to recv 8 bytes with error:Interrupted system call"));
    }
  }
  sigaction(SIGUSR1, &previous, nullptr);
}

TEST(TcpClientSocket, RefusedAndUnresolvedConnectionsFailOnce) {
  uint16_t freePort = 0;
  {
    Owned<zor::TCPServerSocket> probe(new zor::TCPServerSocket(0));
    freePort = localPort(probe->getSocket());
  }
  Owned<zor::TCPClientSocket> refused(new zor::TCPClientSocket(zor::String("127.0.0.1"), freePort));
  std::string log = captureLog([&] { EXPECT_FALSE(refused->connect()); });
  EXPECT_THAT(log, HasSubstr("WARN : Unable to connect to 127.0.0.1:" + std::to_string(freePort)));
  EXPECT_EQ(refused->getSocket(), -1);
  EXPECT_FALSE(refused->isConnected());
  // The descriptor is gone: a second attempt fails without another line.
  log = captureLog([&] { EXPECT_FALSE(refused->connect()); });
  EXPECT_EQ(log, "");

  zor::TCPClientSocket* unresolved = nullptr;
  log = captureLog([&] { unresolved = new zor::TCPClientSocket(zor::String("no-such-host.invalid"), 80); });
  Owned<zor::TCPClientSocket> owned(unresolved);
  EXPECT_THAT(log, HasSubstr("WARN : Unable to get address info from host no-such-host.invalid"));
  EXPECT_EQ(unresolved->getSocket(), -1);
  log = captureLog([&] { EXPECT_FALSE(unresolved->connect()); });
  EXPECT_EQ(log, "");
}

TEST(TcpServerSocket, PortInUseFailsTheBindAndTheListen) {
  Owned<zor::TCPServerSocket> first(new zor::TCPServerSocket(0));
  ASSERT_TRUE(first->listen(1));
  zor::TCPServerSocket* second = nullptr;
  std::string log = captureLog([&] { second = new zor::TCPServerSocket(localPort(first->getSocket())); });
  Owned<zor::TCPServerSocket> owned(second);
  EXPECT_THAT(log, HasSubstr("WARN : bind() failed"));
  EXPECT_EQ(second->getSocket(), -1);
  log = captureLog([&] { EXPECT_FALSE(second->listen(1)); });
  EXPECT_THAT(log, HasSubstr("WARN : listen() failed"));
}

TEST(NetworkSocket, OptionsReadBackWhatWasSet) {
  TcpPair pair = TcpPair::open();
  ASSERT_NE(pair.accepted, nullptr);
  zor::TCPSocket& socket = *pair.client;
  struct Flag {
    const char* name;
    bool_t (zor::Socket::*set)(bool_t);
    bool_t (zor::Socket::*has)() const;
  };
  for (const Flag& flag : {Flag{"no_delay", &zor::Socket::setNoDelay, &zor::Socket::hasNoDelay},
                           Flag{"reuse_address", &zor::Socket::setReuseAddress, &zor::Socket::hasReuseAddress},
                           Flag{"keep_alive", &zor::Socket::setKeepAlive, &zor::Socket::hasKeepAlive}}) {
    for (bool_t value : {TRUE, FALSE, TRUE}) {
      EXPECT_TRUE((socket.*flag.set)(value)) << flag.name;
      EXPECT_EQ((socket.*flag.has)(), value) << flag.name;
    }
  }
  bool_t enabled = FALSE;
  uint32_t seconds = 0;
  EXPECT_TRUE(socket.setLinger(TRUE, 5));
  EXPECT_TRUE(socket.getLinger(enabled, seconds));
  EXPECT_TRUE(enabled);
  EXPECT_EQ(seconds, 5u);
  // The system doubles what it is given for its own bookkeeping.
  EXPECT_EQ(socket.setSendBufferSize(65536), 1u);
  EXPECT_EQ(socket.getSendBufferSize(), 131072u);
  EXPECT_EQ(socket.setReceiveBufferSize(65536), 1u);
  EXPECT_EQ(socket.getReceiveBufferSize(), 131072u);
}

TEST(NetworkSocket, ClosedSocketRefusesOptionsAndClosesOnce) {
  Owned<zor::TCPClientSocket> socket(new zor::TCPClientSocket(zor::String("127.0.0.1"), 1));
  ASSERT_GE(socket->getSocket(), 0);
  // The mode it already has costs no system call, so it succeeds with no descriptor at all.
  socket->close();
  socket->close();
  EXPECT_EQ(socket->getSocket(), -1);
  EXPECT_EQ(captureLog([&] { EXPECT_TRUE(socket->setBlocking(TRUE)); }), "");
  EXPECT_TRUE(socket->isBlocking());

  bool_t enabled = FALSE;
  uint32_t seconds = 0;
  const std::string log = captureLog([&] {
    EXPECT_FALSE(socket->setBlocking(FALSE));
    EXPECT_FALSE(socket->hasNoDelay());
    EXPECT_FALSE(socket->setKeepAlive(TRUE));
    EXPECT_FALSE(socket->getLinger(enabled, seconds));
    EXPECT_EQ(socket->getSendBufferSize(), 0u);
    EXPECT_EQ(socket->setReceiveBufferSize(1024), 0u);
  });
  size_t lines = 0;
  for (size_t at = log.find("WARN : Invalid socket\n"); at != std::string::npos;
       at = log.find("WARN : Invalid socket\n", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 6u) << log;
  EXPECT_TRUE(socket->isBlocking());
}

// The pieces of each layout, sent with one vectored all-data call, arrive as one run in order:
// empty pieces anywhere, one piece larger than the kernel buffers (partial sends cut it), and more
// pieces than one system call takes.
TEST(TcpSocket, VectoredSendsMoveEveryPieceInOrder) {
  const std::vector<std::vector<size_t>> layouts = {
      {0, 50, 0, 2870, 0},
      {50, 6 * 1024 * 1024, 50, 7},
      std::vector<size_t>(1500, 3),
  };
  for (const std::vector<size_t>& sizes : layouts) {
    SCOPED_TRACE(sizes.size());
    TcpPair pair = TcpPair::open();
    std::vector<std::vector<uint8_t>> pieces;
    std::vector<zor::SocketBuffer> buffers;
    std::vector<uint8_t> expected;
    for (size_t i = 0; i < sizes.size(); ++i) {
      pieces.push_back(pattern(sizes[i], static_cast<uint8_t>(i)));
    }
    for (const std::vector<uint8_t>& piece : pieces) {
      buffers.push_back(zor::SocketBuffer{piece.data(), piece.size()});
      expected.insert(expected.end(), piece.begin(), piece.end());
    }
    std::vector<uint8_t> received(expected.size());
    std::thread reader([&] { EXPECT_TRUE(pair.accepted->receiveAllData(received.data(), received.size(), FALSE)); });
    EXPECT_TRUE(pair.client->sendAllDataVector(buffers.data(), buffers.size(), FALSE));
    reader.join();
    EXPECT_TRUE(received == expected);
  }
}

// A TCP kind whose vectored send takes at most m_limit bytes a call, as a socket that may write
// part of what it is given does (a non-blocking one, a TLS one whose wait ran out), and notes the
// most pieces one call was handed.
class ShortSendingSocket : public zor::TCPSocket {
 public:
  ShortSendingSocket(int32_t p_connected, size_t p_limit) : TCPSocket(p_connected), m_limit(p_limit) {}
  zor::bool_t sendDataVector(const zor::SocketBuffer* p_buffers, size_t p_count, size_t* p_done,
                             zor::bool_t p_failOnInterrupt) override {
    m_mostPieces = std::max(m_mostPieces, p_count);
    std::vector<zor::SocketBuffer> taken;
    for (size_t i = 0, left = m_limit; i < p_count && left > 0; ++i) {
      const size_t size = std::min(p_buffers[i].m_size, left);
      taken.push_back(zor::SocketBuffer{p_buffers[i].m_data, size});
      left -= size;
    }
    return TCPSocket::sendDataVector(taken.data(), taken.size(), p_done, p_failOnInterrupt);
  }

  size_t m_limit;
  size_t m_mostPieces = 0;
};

// Sends that stop inside a piece go on from the byte after the last one sent, and no call is
// handed more pieces than one system call takes, however many pieces are left: each limit lands
// the cuts inside pieces of a run of 3,000 (sizes 1 to 7, with a few large ones among them).
TEST(TcpSocket, AVectoredSendCutShortGoesOnFromWhereItStopped) {
  std::vector<std::vector<uint8_t>> pieces;
  std::vector<zor::SocketBuffer> buffers;
  std::vector<uint8_t> expected;
  for (size_t i = 0; i < 3000; ++i) {
    pieces.push_back(pattern(i % 500 == 7 ? 20000 : i % 7 + 1, static_cast<uint8_t>(i)));
  }
  for (const std::vector<uint8_t>& piece : pieces) {
    buffers.push_back(zor::SocketBuffer{piece.data(), piece.size()});
    expected.insert(expected.end(), piece.begin(), piece.end());
  }
  for (const size_t limit : {size_t{5}, size_t{999}, size_t{16411}}) {
    SCOPED_TRACE(limit);
    TcpPair pair = TcpPair::open();
    Owned<ShortSendingSocket> sending(new ShortSendingSocket(dup(pair.client->getSocket()), limit));
    std::vector<uint8_t> received(expected.size());
    std::thread reader([&] { EXPECT_TRUE(pair.accepted->receiveAllData(received.data(), received.size(), FALSE)); });
    EXPECT_TRUE(sending->sendAllDataVector(buffers.data(), buffers.size(), FALSE));
    reader.join();
    EXPECT_TRUE(received == expected);
    EXPECT_EQ(sending->m_mostPieces, 1024u);
  }
}

// A TCP kind that changes its bytes in sendData, as an encrypting one does, and says so.
class InvertingSocket : public zor::TCPSocket {
 public:
  explicit InvertingSocket(int32_t p_connected) : TCPSocket(p_connected) {}
  zor::bool_t passesBytesUnchanged() const override { return FALSE; }
  zor::bool_t sendData(const void* p_data, size_t p_size, size_t* p_done, zor::bool_t p_failOnInterrupt) override {
    std::vector<uint8_t> inverted(static_cast<const uint8_t*>(p_data), static_cast<const uint8_t*>(p_data) + p_size);
    for (uint8_t& byte : inverted) {
      byte = static_cast<uint8_t>(~byte);
    }
    return TCPSocket::sendData(inverted.data(), inverted.size(), p_done, p_failOnInterrupt);
  }
  zor::bool_t receiveData(void* p_data, size_t p_size, size_t* p_done, zor::bool_t p_failOnInterrupt) override {
    size_t done = 0;
    const zor::bool_t received = TCPSocket::receiveData(p_data, p_size, &done, p_failOnInterrupt);
    for (size_t i = 0; i < done; ++i) {
      static_cast<uint8_t*>(p_data)[i] = static_cast<uint8_t>(~static_cast<uint8_t*>(p_data)[i]);
    }
    if (p_done != nullptr) {
      *p_done = done;
    }
    return received;
  }
};

// Waits until p_size bytes are queued on p_socket, so one receive can take them all.
void waitForQueued(int p_socket, size_t p_size) {
  std::vector<uint8_t> peek(p_size);
  while (recv(p_socket, peek.data(), p_size, MSG_PEEK | MSG_WAITALL) < static_cast<ssize_t>(p_size)) {
  }
}

// A plain TCP end fills several pieces in one receive; a kind that changes its bytes receives
// through its own receiveData into the first piece only, so bytes it changes are never bypassed.
TEST(TcpSocket, VectoredReceivesScatterOnlyWhereTheBytesPassUnchanged) {
  TcpPair pair = TcpPair::open();
  Owned<InvertingSocket> inverting(new InvertingSocket(dup(pair.accepted->getSocket())));
  EXPECT_TRUE(pair.accepted->scattersReceives());
  EXPECT_TRUE(pair.client->scattersReceives());
  EXPECT_FALSE(inverting->scattersReceives());
  EXPECT_FALSE(pair.listener->scattersReceives());
  const std::vector<uint8_t> sent = pattern(30, 3);

  for (zor::TCPSocket* receiver : {static_cast<zor::TCPSocket*>(pair.accepted.get()),
                                   static_cast<zor::TCPSocket*>(inverting.get())}) {
    const bool plain = receiver == pair.accepted.get();
    SCOPED_TRACE(plain ? "plain" : "derived");
    ASSERT_TRUE(pair.client->sendAllData(sent.data(), sent.size(), FALSE));
    waitForQueued(receiver->getSocket(), sent.size());
    std::vector<uint8_t> first(10, 0);
    std::vector<uint8_t> second(25, 0);
    const zor::SocketReceiveBuffer pieces[] = {{nullptr, 0}, {first.data(), first.size()}, {second.data(), second.size()}};
    size_t done = 0;
    ASSERT_TRUE(receiver->receiveDataVector(pieces, 3, &done, FALSE));
    if (plain) {
      ASSERT_EQ(done, 30u);
      EXPECT_TRUE(std::equal(first.begin(), first.end(), sent.begin()));
      EXPECT_TRUE(std::equal(second.begin(), second.begin() + 20, sent.begin() + 10));
      EXPECT_EQ(second[20], 0u);
    } else {
      ASSERT_EQ(done, 10u);
      for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], static_cast<uint8_t>(~sent[i])) << i;
      }
      EXPECT_EQ(second, std::vector<uint8_t>(25, 0));
      std::vector<uint8_t> rest(20);
      ASSERT_TRUE(pair.accepted->receiveAllData(rest.data(), rest.size(), FALSE));
      EXPECT_TRUE(std::equal(rest.begin(), rest.end(), sent.begin() + 10));
    }
  }

  // The peer's close is a failure, as for receiveData.
  pair.client->close();
  std::vector<uint8_t> byte(1);
  const zor::SocketReceiveBuffer one[] = {{byte.data(), 1}};
  size_t done = 7;
  EXPECT_FALSE(pair.accepted->receiveDataVector(one, 1, &done, FALSE));
  EXPECT_EQ(done, 0u);
}

TEST(TcpSocket, VectoredSendsOfAKindThatChangesItsBytesGoThroughItsSendData) {
  TcpPair pair = TcpPair::open();
  Owned<InvertingSocket> inverting(new InvertingSocket(dup(pair.client->getSocket())));
  const std::vector<uint8_t> first = pattern(10, 1);
  const std::vector<uint8_t> second = pattern(20, 2);
  const zor::SocketBuffer buffers[] = {{first.data(), first.size()}, {nullptr, 0}, {second.data(), second.size()}};
  ASSERT_TRUE(inverting->sendAllDataVector(buffers, 3, FALSE));
  std::vector<uint8_t> received(30);
  ASSERT_TRUE(pair.accepted->receiveAllData(received.data(), received.size(), FALSE));
  for (size_t i = 0; i < received.size(); ++i) {
    const uint8_t sent = i < 10 ? first[i] : second[i - 10];
    EXPECT_EQ(received[i], static_cast<uint8_t>(~sent)) << i;
  }
}

// A TCP kind that only notes its transfers and passes the bytes as they are.
class CountingSocket : public zor::TCPSocket {
 public:
  explicit CountingSocket(int32_t p_connected) : TCPSocket(p_connected) {}
  zor::bool_t sendData(const void* p_data, size_t p_size, size_t* p_done, zor::bool_t p_failOnInterrupt) override {
    ++m_sends;
    return TCPSocket::sendData(p_data, p_size, p_done, p_failOnInterrupt);
  }
  zor::bool_t receiveData(void* p_data, size_t p_size, size_t* p_done, zor::bool_t p_failOnInterrupt) override {
    ++m_receives;
    return TCPSocket::receiveData(p_data, p_size, p_done, p_failOnInterrupt);
  }

  int m_sends = 0;
  int m_receives = 0;
};

// A kind of its own that leaves the bytes alone keeps the gathered send and the scattered receive.
TEST(TcpSocket, AKindThatPassesItsBytesUnchangedKeepsTheVectoredTransfers) {
  TcpPair pair = TcpPair::open();
  Owned<CountingSocket> sending(new CountingSocket(dup(pair.client->getSocket())));
  Owned<CountingSocket> receiving(new CountingSocket(dup(pair.accepted->getSocket())));
  EXPECT_TRUE(sending->passesBytesUnchanged());
  EXPECT_TRUE(receiving->scattersReceives());

  const std::vector<uint8_t> first = pattern(10, 1);
  const std::vector<uint8_t> second = pattern(20, 2);
  const zor::SocketBuffer buffers[] = {{first.data(), first.size()}, {nullptr, 0}, {second.data(), second.size()}};
  ASSERT_TRUE(sending->sendAllDataVector(buffers, 3, FALSE));
  EXPECT_EQ(sending->m_sends, 0);

  waitForQueued(receiving->getSocket(), 30);
  std::vector<uint8_t> head(10, 0);
  std::vector<uint8_t> tail(20, 0);
  const zor::SocketReceiveBuffer pieces[] = {{head.data(), head.size()}, {tail.data(), tail.size()}};
  size_t done = 0;
  ASSERT_TRUE(receiving->receiveDataVector(pieces, 2, &done, FALSE));
  EXPECT_EQ(done, 30u);
  EXPECT_EQ(receiving->m_receives, 0);
  EXPECT_EQ(head, first);
  EXPECT_EQ(tail, second);
}

}  // namespace zor_tcp_socket_test

namespace zor_tcp_socket_test {

// Whether a plain connect to p_host:p_port completes (a listener there takes it into its queue).
bool reaches(const char* p_host, uint16_t p_port) {
  Owned<zor::TCPClientSocket> client(new zor::TCPClientSocket(zor::String(p_host), p_port));
  bool connected = false;
  (void)captureLog([&] { connected = client->connect() == TRUE; });
  return connected;
}

// Every local IPv4 address other than 127.0.0.1: 127.0.0.2 (all of 127/8 is this machine's) and
// those of the interfaces.
std::vector<std::string> otherLocalAddresses() {
  std::vector<std::string> addresses = {"127.0.0.2"};
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) {
    return addresses;
  }
  for (ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
    if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) {
      continue;
    }
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, text, sizeof(text));
    if (std::string(text) != "127.0.0.1") {
      addresses.push_back(text);
    }
  }
  freeifaddrs(interfaces);
  return addresses;
}

// A listener given 127.0.0.1 is bound to it alone: reached there, refused on every other local
// address, where a listener on every interface is reached.
TEST(TcpServerSocket, ABindAddressKeepsTheListenerOffEveryOtherAddress) {
  Owned<zor::TCPServerSocket> loopback(new zor::TCPServerSocket(0, zor::String("127.0.0.1")));
  ASSERT_GE(loopback->getSocket(), 0);
  ASSERT_TRUE(loopback->listen(16));
  sockaddr_storage bound{};
  socklen_t length = sizeof(bound);
  ASSERT_EQ(getsockname(loopback->getSocket(), reinterpret_cast<sockaddr*>(&bound), &length), 0);
  ASSERT_EQ(bound.ss_family, AF_INET);
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&bound)->sin_addr, text, sizeof(text));
  EXPECT_STREQ(text, "127.0.0.1");
  const uint16_t port = localPort(loopback->getSocket());
  EXPECT_TRUE(reaches("127.0.0.1", port));
  EXPECT_FALSE(reaches("::1", port));

  Owned<zor::TCPServerSocket> everywhere(new zor::TCPServerSocket(0));
  ASSERT_TRUE(everywhere->listen(16));
  const uint16_t everywherePort = localPort(everywhere->getSocket());
  for (const std::string& address : otherLocalAddresses()) {
    SCOPED_TRACE(address);
    EXPECT_FALSE(reaches(address.c_str(), port));
    EXPECT_TRUE(reaches(address.c_str(), everywherePort));
  }
}

TEST(TcpServerSocket, AnUnresolvedBindAddressLeavesNoDescriptor) {
  zor::TCPServerSocket* listener = nullptr;
  const std::string log =
      captureLog([&] { listener = new zor::TCPServerSocket(0, zor::String("no-such-host.invalid")); });
  Owned<zor::TCPServerSocket> owned(listener);
  EXPECT_THAT(log, HasSubstr("WARN : Unable to get address info from host no-such-host.invalid"));
  EXPECT_EQ(listener->getSocket(), -1);
  (void)captureLog([&] { EXPECT_FALSE(listener->listen(1)); });
}

}  // namespace zor_tcp_socket_test
