// The socket channel's two ways of receiving a datagram's data: where the socket scatters, once the
// read-ahead is used up the data arrives straight at its place and the bytes after it in the same
// receive wait in the read-ahead; where it does not, everything passes through the read-ahead. A
// socket that records its calls shows which way the bytes went.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "zor_common/transport/socket_test_support.h"
#include "zor_common/transport/tcp_socket.h"
#include "zor_core/transport/socket_datagram_channel.h"

namespace zor_socket_datagram_channel_test {

using zor_socket_test::Owned;
using zor_socket_test::TcpPair;
using Bytes = std::vector<unsigned char>;

// A TCP kind that takes the plain kinds' own scattering out of play: it scatters by itself when
// told to and notes where each receive was asked to put its bytes.
class RecordingSocket : public zor::TCPSocket {
 public:
  RecordingSocket(int32_t p_connected, bool p_scatters) : TCPSocket(p_connected), m_scatters(p_scatters) {}

  zor::bool_t passesBytesUnchanged() const override { return FALSE; }
  zor::bool_t scattersReceives() const override { return m_scatters ? TRUE : FALSE; }
  zor::bool_t receiveData(void* p_data, size_t p_size, size_t* p_done, zor::bool_t p_failOnInterrupt) override {
    m_plainTargets.push_back(p_data);
    return TCPSocket::receiveData(p_data, p_size, p_done, p_failOnInterrupt);
  }
  zor::bool_t receiveDataVector(const zor::SocketReceiveBuffer* p_buffers, size_t p_count, size_t* p_done,
                                zor::bool_t p_failOnInterrupt) override {
    m_vectorTargets.push_back(p_buffers[0].m_data);
    if (!m_scatters) {
      return TCPSocket::receiveDataVector(p_buffers, p_count, p_done, p_failOnInterrupt);
    }
    std::vector<iovec> pieces;
    for (size_t i = 0; i < p_count; ++i) {
      pieces.push_back(iovec{p_buffers[i].m_data, p_buffers[i].m_size});
    }
    msghdr message{};
    message.msg_iov = pieces.data();
    message.msg_iovlen = pieces.size();
    const ssize_t received = recvmsg(m_socket, &message, 0);
    *p_done = received > 0 ? static_cast<size_t>(received) : 0;
    return received > 0 ? TRUE : FALSE;
  }

  bool m_scatters;
  std::vector<const void*> m_plainTargets;
  std::vector<const void*> m_vectorTargets;
};

// A channel over the accepted end of a loopback pair, through a recording socket.
struct RecordedChannel {
  explicit RecordedChannel(bool p_scatters)
      : m_pair(TcpPair::open()),
        m_recording(new RecordingSocket(dup(m_pair.accepted->getSocket()), p_scatters)),
        m_socket(m_recording),
        m_owner(m_socket),
        m_channel(m_socket) {}

  TcpPair m_pair;
  RecordingSocket* m_recording;
  // The channel holds on to the pointer itself.
  zor::Socket* m_socket;
  Owned<zor::Socket> m_owner;
  zor::SocketDatagramChannel m_channel;
};

Bytes pattern(size_t p_size) {
  Bytes bytes(p_size);
  for (size_t i = 0; i < p_size; ++i) {
    bytes[i] = static_cast<unsigned char>(i * 7 + 1);
  }
  return bytes;
}

TEST(SocketDatagramChannel, DataGoesStraightToItsPlaceOnlyWhereTheSocketScatters) {
  for (bool scatters : {true, false}) {
    SCOPED_TRACE(scatters ? "scattering socket" : "socket that does not scatter");
    RecordedChannel recorded(scatters);
    TcpPair& pair = recorded.m_pair;
    RecordingSocket* recording = recorded.m_recording;
    zor::SocketDatagramChannel& channel = recorded.m_channel;

    const Bytes sent = pattern(60);
    ASSERT_TRUE(pair.client->sendAllData(sent.data(), sent.size(), FALSE));
    Bytes queued(sent.size());
    ASSERT_EQ(recv(recording->getSocket(), queued.data(), queued.size(), MSG_PEEK | MSG_WAITALL), 60);

    // The header part never goes straight anywhere: it is read through the read-ahead.
    Bytes header(10);
    size_t done = 0;
    ASSERT_TRUE(channel.receiveInPlace(header.data(), 0, done));
    EXPECT_EQ(done, 0u);
    ASSERT_TRUE(channel.receiveSome(header.data(), header.size(), done));
    ASSERT_EQ(done, 10u);
    EXPECT_TRUE(recording->m_vectorTargets.empty());
    ASSERT_EQ(recording->m_plainTargets.size(), 1u);
    EXPECT_NE(recording->m_plainTargets[0], header.data());

    // Read-ahead bytes are handed out first, whichever way, without a receive.
    Bytes data(50);
    ASSERT_TRUE(channel.receiveInPlace(data.data(), 20, done));
    ASSERT_EQ(done, 20u);
    ASSERT_TRUE(channel.receiveInPlace(data.data() + 20, 40, done));
    ASSERT_EQ(done, 30u);
    EXPECT_FALSE(channel.hasBufferedBytes());
    EXPECT_EQ(recording->m_plainTargets.size() + recording->m_vectorTargets.size(), 1u);
    EXPECT_TRUE(Bytes(sent.begin() + 10, sent.end()) == data);

    // With the read-ahead empty the next data part is the one that may go straight to its place.
    const Bytes more = pattern(25);
    ASSERT_TRUE(pair.client->sendAllData(more.data(), more.size(), FALSE));
    ASSERT_EQ(recv(recording->getSocket(), queued.data(), more.size(), MSG_PEEK | MSG_WAITALL), 25);
    Bytes place(15);
    ASSERT_TRUE(channel.receiveInPlace(place.data(), place.size(), done));
    ASSERT_EQ(done, 15u);
    EXPECT_TRUE(Bytes(more.begin(), more.begin() + 15) == place);
    if (scatters) {
      ASSERT_EQ(recording->m_vectorTargets.size(), 1u);
      EXPECT_EQ(recording->m_vectorTargets[0], place.data());
      EXPECT_EQ(recording->m_plainTargets.size(), 1u);
    } else {
      EXPECT_TRUE(recording->m_vectorTargets.empty());
      ASSERT_EQ(recording->m_plainTargets.size(), 2u);
      EXPECT_NE(recording->m_plainTargets[1], place.data());
    }
    // What followed the data in the same receive waits in the read-ahead, in order.
    ASSERT_TRUE(channel.hasBufferedBytes());
    Bytes rest(30);
    ASSERT_TRUE(channel.receiveSome(rest.data(), rest.size(), done));
    ASSERT_EQ(done, 10u);
    EXPECT_TRUE(Bytes(more.begin() + 15, more.end()) == Bytes(rest.begin(), rest.begin() + 10));
    EXPECT_FALSE(channel.hasBufferedBytes());

    // A closed peer fails a receive straight into place as it fails any other.
    pair.client->close();
    EXPECT_FALSE(channel.receiveInPlace(place.data(), place.size(), done));
    EXPECT_EQ(done, 0u);
  }
}

// A predicted run of pieces is received in one call only where the socket scatters and nothing
// waits in the read-ahead; bytes given back, more than the read-ahead holds included, come out
// again in order before anything new is received.
TEST(SocketDatagramChannel, ScatteredReceivesAndBytesGivenBack) {
  for (bool scatters : {true, false}) {
    SCOPED_TRACE(scatters ? "scattering socket" : "socket that does not scatter");
    RecordedChannel recorded(scatters);
    TcpPair& pair = recorded.m_pair;
    RecordingSocket* recording = recorded.m_recording;
    zor::SocketDatagramChannel& channel = recorded.m_channel;
    EXPECT_EQ(channel.receivesScattered(), scatters ? TRUE : FALSE);
    if (!scatters) {
      continue;
    }
    const Bytes sent = pattern(40);
    ASSERT_TRUE(pair.client->sendAllData(sent.data(), sent.size(), FALSE));
    Bytes queued(sent.size());
    ASSERT_EQ(recv(recording->getSocket(), queued.data(), queued.size(), MSG_PEEK | MSG_WAITALL), 40);
    Bytes first(10);
    Bytes second(50);
    const zor::SocketReceiveBuffer pieces[2] = {{first.data(), first.size()}, {second.data(), second.size()}};
    size_t done = 0;
    ASSERT_TRUE(channel.receiveScattered(pieces, 2, done));
    ASSERT_EQ(done, 40u);
    EXPECT_TRUE(Bytes(sent.begin(), sent.begin() + 10) == first);
    EXPECT_TRUE(Bytes(sent.begin() + 10, sent.end()) == Bytes(second.begin(), second.begin() + 30));

    // Given back: the second half of the first piece, all of a large second one, part of a third.
    const Bytes large = pattern(300 * 1024);
    const Bytes tail = pattern(9);
    const zor::SocketReceiveBuffer back[3] = {{first.data() + 5, 5},
                                              {const_cast<unsigned char*>(large.data()), large.size()},
                                              {const_cast<unsigned char*>(tail.data()), tail.size()}};
    channel.giveBack(back, 3, 5 + large.size() + 4);
    EXPECT_TRUE(channel.hasBufferedBytes());
    EXPECT_FALSE(channel.receivesScattered());
    Bytes expected(first.begin() + 5, first.end());
    expected.insert(expected.end(), large.begin(), large.end());
    expected.insert(expected.end(), tail.begin(), tail.begin() + 4);
    Bytes out(expected.size() + 10);
    size_t at = 0;
    while (channel.hasBufferedBytes()) {
      ASSERT_TRUE(channel.receiveSome(out.data() + at, 4096, done));
      at += done;
    }
    ASSERT_EQ(at, expected.size());
    EXPECT_TRUE(Bytes(out.begin(), out.begin() + at) == expected);
    EXPECT_TRUE(channel.receivesScattered());
    // All of it came from the channel's own bytes: the socket saw the one scattered receive.
    EXPECT_TRUE(recording->m_plainTargets.empty());
    EXPECT_EQ(recording->m_vectorTargets.size(), 1u);
  }
}

}  // namespace zor_socket_datagram_channel_test
