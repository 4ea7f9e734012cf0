// The transport over UDP on loopback: every transport datagram leaves as one UDP datagram of at
// most the agreed size, messages of every size arrive byte for byte, and a transport whose send
// failed says so at every later send instead of losing messages.
//
// The transport repairs neither loss nor reordering (no error correction is agreed, and a gap in a
// section closes the connection), and loopback UDP drops what arrives at a full receive buffer.
// So the sending socket here keeps at most a window of datagrams ahead of what the receiving
// socket has taken, counted on both sockets: no datagram can meet a full buffer, however the
// threads are scheduled.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/transport/socket_test_support.h"
#include "zor_common/transport/udp_client_socket.h"
#include "zor_common/transport/udp_server_socket.h"
#include "zor_core/core_test_support.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/datagram_header.h"
#include "zor_core/transport/transport.h"
#include "zor_core/transport/transport_test_support.h"

namespace zor_udp_transport_test {

using zor::DataMessage;
using zor::Transport;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_socket_test::localPort;
using zor_socket_test::Owned;
using zor_transport_test_support::Bytes;

constexpr uint32_t UDP_DATAGRAM_SIZE = 1460;

using zor_transport_test_support::OwnedTransport;
using zor_transport_test_support::pattern;

// Datagrams sent and taken, shared by the two sockets of one direction.
struct Window {
  // Far below what a default receive buffer holds of datagrams this size.
  static constexpr uint64_t DATAGRAMS = 32;

  std::mutex m_mutex;
  std::condition_variable m_taken;
  uint64_t m_sent = 0;
  uint64_t m_received = 0;
};

// A UDP socket of either end whose sends wait for room in the outgoing window and whose receives
// count towards the incoming one.
template <typename Base>
class PacedSocket : public Base {
 public:
  template <typename... Args>
  PacedSocket(Window& p_out, Window& p_in, Args... p_args) : Base(p_args...), m_out(p_out), m_in(p_in) {}

  zor::bool_t sendDataVector(const zor::SocketBuffer* p_buffers, size_t p_count, size_t* p_done,
                             zor::bool_t p_failOnInterrupt) override {
    waitForRoom();
    size_t done = 0;
    const zor::bool_t sent = Base::sendDataVector(p_buffers, p_count, &done, p_failOnInterrupt);
    return counted(sent, done, p_done);
  }
  zor::bool_t sendData(const void* p_data, size_t p_size, size_t* p_done, zor::bool_t p_failOnInterrupt) override {
    waitForRoom();
    size_t done = 0;
    const zor::bool_t sent = Base::sendData(p_data, p_size, &done, p_failOnInterrupt);
    return counted(sent, done, p_done);
  }
  zor::bool_t receiveData(void* p_data, size_t p_size, size_t* p_done, zor::bool_t p_failOnInterrupt) override {
    size_t done = 0;
    const zor::bool_t received = Base::receiveData(p_data, p_size, &done, p_failOnInterrupt);
    if (p_done != nullptr) {
      *p_done = done;
    }
    if (received && done > 0) {
      std::lock_guard<std::mutex> lock(m_in.m_mutex);
      ++m_in.m_received;
      m_in.m_taken.notify_all();
    }
    return received;
  }

 private:
  void waitForRoom() {
    std::unique_lock<std::mutex> lock(m_out.m_mutex);
    // The bound only keeps a broken receiver from holding the test: its datagrams then go missing.
    m_out.m_taken.wait_for(lock, std::chrono::seconds(20),
                           [&] { return m_out.m_sent - m_out.m_received < Window::DATAGRAMS; });
  }
  zor::bool_t counted(zor::bool_t p_sent, size_t p_done, size_t* p_callersDone) {
    if (p_callersDone != nullptr) {
      *p_callersDone = p_done;
    }
    if (p_sent && p_done > 0) {
      std::lock_guard<std::mutex> lock(m_out.m_mutex);
      ++m_out.m_sent;
    }
    return p_sent;
  }

  Window& m_out;
  Window& m_in;
};

using PacedServerSocket = PacedSocket<zor::UDPServerSocket>;
using PacedClientSocket = PacedSocket<zor::UDPClientSocket>;

struct Message {
  uint32_t m_stream;
  Bytes m_body;
  Bytes m_payload;
};

// Receives until p_count messages are in, the transport fails, or nothing has come for seconds.
std::vector<Message> receive(Transport& p_transport, size_t p_count) {
  std::vector<Message> received;
  auto lastProgress = std::chrono::steady_clock::now();
  while (received.size() < p_count && std::chrono::steady_clock::now() - lastProgress < std::chrono::seconds(20)) {
    DataMessage* message = nullptr;
    if (!p_transport.receiveMessage(message)) {
      break;
    }
    if (message != nullptr) {
      received.push_back({message->getMessageStreamID(),
                          Bytes(message->getBody(), message->getBody() + message->getBodySize()),
                          Bytes(message->getPayload(), message->getPayload() + message->getPayloadSize())});
      message->release();
      lastProgress = std::chrono::steady_clock::now();
    }
  }
  return received;
}

// A client transport and a server transport on one UDP port pair, each direction paced.
struct UdpPair {
  Window m_toServer;
  Window m_toClient;
  Owned<PacedServerSocket> m_serverSocket{new PacedServerSocket(m_toClient, m_toServer, uint16_t(0), uint32_t(200))};
  Owned<PacedClientSocket> m_clientSocket{new PacedClientSocket(m_toServer, m_toClient, zor::String("127.0.0.1"),
                                                                localPort(m_serverSocket->getSocket()), uint32_t(200))};
  OwnedTransport m_client{new Transport()};
  OwnedTransport m_server{new Transport()};

  UdpPair() {
    EXPECT_TRUE(m_client->initialize(m_clientSocket.get()));
    EXPECT_TRUE(m_server->initialize(m_serverSocket.get()));
  }
};

TEST(UdpTransport, MessagesOfEverySizeArriveWholeOverLoopback) {
  UdpPair pair;
  EXPECT_EQ(pair.m_client->getFeatures().m_sendDatagramSize, UDP_DATAGRAM_SIZE);
  const size_t capacity = UDP_DATAGRAM_SIZE - zor::ZOR_MESSAGE_DATAGRAM_HEADER_SIZE;
  const std::vector<Message> sent = {
      {1, pattern(1, 1), {}},
      {1, pattern(capacity, 2), pattern(capacity + 1, 3)},
      {2, {}, pattern(64000, 4)},
      {3, pattern(70000, 5), pattern(65508, 6)},
      {2, pattern(100, 7), pattern(1024 * 1024, 8)},
      {1, pattern(3, 9), pattern(8 * 1024 * 1024, 10)},
  };
  std::thread sender([&] {
    for (const Message& m : sent) {
      EXPECT_TRUE(pair.m_client->sendMessage(m.m_stream, static_cast<uint32_t>(m.m_body.size()), m.m_body.data(),
                                             m.m_payload.size(), m.m_payload.data(), TRUE));
    }
  });
  const std::vector<Message> received = receive(*pair.m_server, sent.size());
  sender.join();
  ASSERT_EQ(received.size(), sent.size());
  // One flushed message after another: they arrive in sending order.
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(received[i].m_stream, sent[i].m_stream) << i;
    EXPECT_TRUE(received[i].m_body == sent[i].m_body) << i;
    EXPECT_TRUE(received[i].m_payload == sent[i].m_payload) << i;
  }

  // The server answers the client it heard from.
  const Bytes reply = pattern(200000, 11);
  std::thread answer([&] { EXPECT_TRUE(pair.m_server->sendMessage(5, 7, "reply:", reply.size(), reply.data(), TRUE)); });
  const std::vector<Message> back = receive(*pair.m_client, 1);
  answer.join();
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].m_stream, 5u);
  EXPECT_TRUE(back[0].m_payload == reply);
}

// What reaches the wire: one UDP datagram per transport datagram, its header and exactly the data
// the header counts, never more than the agreed size.
TEST(UdpTransport, EachTransportDatagramIsOneUdpDatagram) {
  Window toServer;
  Window toClient;
  Owned<PacedServerSocket> raw(new PacedServerSocket(toClient, toServer, uint16_t(0), uint32_t(200)));
  Owned<PacedClientSocket> clientSocket(
      new PacedClientSocket(toServer, toClient, zor::String("127.0.0.1"), localPort(raw->getSocket()), uint32_t(200)));
  OwnedTransport client(new Transport());
  ASSERT_TRUE(client->initialize(clientSocket.get()));
  const Bytes body = pattern(100, 1);
  const Bytes payload = pattern(64000, 2);
  std::thread sender([&] {
    EXPECT_TRUE(client->sendMessage(1, 100, body.data(), payload.size(), payload.data(), TRUE));
  });
  const size_t capacity = UDP_DATAGRAM_SIZE - zor::ZOR_MESSAGE_DATAGRAM_HEADER_SIZE;
  const size_t expected = 1 + (payload.size() + capacity - 1) / capacity;
  Bytes wireBody;
  Bytes wirePayload;
  size_t datagrams = 0;
  for (int quiet = 0; datagrams < expected && quiet < 100;) {
    Bytes datagram(70000);
    size_t done = 0;
    ASSERT_TRUE(raw->receiveData(datagram.data(), datagram.size(), &done, FALSE));
    if (done == 0) {
      ++quiet;
      continue;
    }
    ++datagrams;
    ASSERT_GE(done, zor::ZOR_MESSAGE_DATAGRAM_HEADER_SIZE);
    EXPECT_LE(done, UDP_DATAGRAM_SIZE);
    zor::DatagramHeader header;
    zor::zor_decodeDatagramHeader(datagram.data(), header);
    EXPECT_EQ(done, zor::ZOR_MESSAGE_DATAGRAM_HEADER_SIZE + header.m_dataSize) << datagrams;
    Bytes& section = header.m_messageSection == 0 ? wireBody : wirePayload;
    EXPECT_EQ(section.size(), header.m_datagramID * capacity) << datagrams;
    section.insert(section.end(), datagram.begin() + zor::ZOR_MESSAGE_DATAGRAM_HEADER_SIZE, datagram.begin() + done);
  }
  sender.join();
  EXPECT_EQ(datagrams, expected);
  EXPECT_TRUE(wireBody == body);
  EXPECT_TRUE(wirePayload == payload);
}

// A server has nobody to answer before it hears from a client: that send fails, and since the
// peer could hold part of a message whose rest would never come, every later send fails too
// (here after the server has heard from its client), while receiving goes on.
TEST(UdpTransport, AFailedSendLeavesTheTransportReportingItCannotSend) {
  UdpPair pair;
  const Bytes payload = pattern(1024 * 1024, 1);
  std::string log = captureStdout([&] {
    EXPECT_FALSE(pair.m_server->sendMessage(1, 0, nullptr, payload.size(), payload.data(), TRUE));
  });
  EXPECT_TRUE(contains(log, "No peer address")) << log;

  const Bytes hello = pattern(5000, 2);
  std::thread sender([&] { EXPECT_TRUE(pair.m_client->sendMessage(2, 0, nullptr, hello.size(), hello.data(), TRUE)); });
  const std::vector<Message> received = receive(*pair.m_server, 1);
  sender.join();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_TRUE(received[0].m_payload == hello);

  log = captureStdout([&] {
    EXPECT_FALSE(pair.m_server->sendMessage(1, 5, "again", 0, nullptr, TRUE));
    EXPECT_FALSE(pair.m_server->sendMessage(1, 5, "later", 0, nullptr, FALSE));
    EXPECT_FALSE(pair.m_server->flushSender());
  });
  EXPECT_TRUE(contains(log, "DEBUG: An earlier send failed: the connection is not fit for sending")) << log;
}

}  // namespace zor_udp_transport_test
