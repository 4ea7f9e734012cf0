// The transport over real loopback TCP: two endpoints exchange messages on numbered streams while
// a sender thread and the receiving thread run at once; a peer that breaks the datagram format
// is cut off; the object services give an unbound copy.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/transport/domain_client_socket.h"
#include "zor_common/transport/domain_server_socket.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_core/core_test_support.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/datagram_header.h"
#include "zor_core/transport/transport.h"
#include "zor_core/transport/transport_test_support.h"

namespace zor_transport_test {

using zor::DataMessage;
using zor::Transport;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_socket_test::TcpPair;
using zor_transport_test_support::Bytes;

using zor_transport_test_support::OwnedTransport;
using zor_transport_test_support::pattern;

struct Message {
  uint32_t m_stream;
  Bytes m_body;
  Bytes m_payload;
};

// Receives until p_count messages are in or the transport fails.
std::vector<Message> receive(Transport& p_transport, size_t p_count) {
  std::vector<Message> received;
  while (received.size() < p_count) {
    DataMessage* message = nullptr;
    if (!p_transport.receiveMessage(message)) {
      break;
    }
    if (message != nullptr) {
      received.push_back({message->getMessageStreamID(),
                          Bytes(message->getBody(), message->getBody() + message->getBodySize()),
                          Bytes(message->getPayload(), message->getPayload() + message->getPayloadSize())});
      message->release();
    }
  }
  return received;
}

TEST(Transport, TwoEndpointsExchangeMessagesOverLoopbackTcp) {
  TcpPair pair = TcpPair::open();
  OwnedTransport client(new Transport());
  OwnedTransport server(new Transport());
  ASSERT_TRUE(client->initialize(pair.client.get()));
  ASSERT_TRUE(server->initialize(pair.accepted.get()));
  EXPECT_EQ(client->getFeatures().m_sendDatagramSize, 2920u);

  const std::vector<Message> sent = {
      {4, pattern(100, 1), pattern(8 * 1024 * 1024, 2)},
      {1, pattern(2870, 3), {}},
      {1, pattern(2871, 4), pattern(1, 5)},
      {4, {}, pattern(3 * 2870, 6)},
      {9, pattern(70000, 7), pattern(5, 8)},
  };
  // Queued from a second thread while the first message is still being flushed by the first.
  std::thread sender([&] {
    for (size_t i = 0; i < sent.size(); ++i) {
      const Message& m = sent[i];
      EXPECT_TRUE(client->sendMessage(m.m_stream, static_cast<uint32_t>(m.m_body.size()), m.m_body.data(),
                                      m.m_payload.size(), m.m_payload.data(), i + 1 == sent.size()));
    }
  });
  const std::vector<Message> received = receive(*server, sent.size());
  sender.join();

  ASSERT_EQ(received.size(), sent.size());
  // Each stream keeps its order; streams may overtake each other.
  for (uint32_t stream : {1u, 4u, 9u}) {
    std::vector<const Message*> out;
    std::vector<const Message*> in;
    for (const Message& m : sent) {
      if (m.m_stream == stream) out.push_back(&m);
    }
    for (const Message& m : received) {
      if (m.m_stream == stream) in.push_back(&m);
    }
    ASSERT_EQ(in.size(), out.size()) << stream;
    for (size_t i = 0; i < in.size(); ++i) {
      EXPECT_TRUE(in[i]->m_body == out[i]->m_body) << stream << " " << i;
      EXPECT_TRUE(in[i]->m_payload == out[i]->m_payload) << stream << " " << i;
    }
  }

  // And back the other way on the same connection.
  const Bytes reply = pattern(5000, 9);
  ASSERT_TRUE(server->sendMessage(2, 5000, reply.data(), 0, nullptr, TRUE));
  const std::vector<Message> back = receive(*client, 1);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].m_stream, 2u);
  EXPECT_TRUE(back[0].m_body == reply);
}

// Small messages (input, cursor, acknowledgements) must not wait for a delayed acknowledgement:
// the transport turns Nagle's coalescing off at both ends of a TCP connection, and leaves a local
// connection, which has no such option, without a warning.
TEST(Transport, TurnsOffCoalescingOfSmallWritesAtBothEndsOfATcpConnection) {
  TcpPair pair = TcpPair::open();
  ASSERT_FALSE(pair.client->hasNoDelay());
  ASSERT_FALSE(pair.accepted->hasNoDelay());
  OwnedTransport client(new Transport());
  OwnedTransport server(new Transport());
  ASSERT_TRUE(client->initialize(pair.client.get()));
  ASSERT_TRUE(server->initialize(pair.accepted.get()));
  EXPECT_TRUE(pair.client->hasNoDelay());
  EXPECT_TRUE(pair.accepted->hasNoDelay());

  const std::string name = "/transport-no-delay-" + std::to_string(getpid());
  zor::DomainServerSocket* listener = new zor::DomainServerSocket(zor::String(name.c_str()));
  ASSERT_TRUE(listener->listen(1));
  zor::DomainClientSocket* local = new zor::DomainClientSocket(zor::String(name.c_str()), 10000, 1);
  ASSERT_TRUE(local->connect());
  OwnedTransport localTransport(new Transport());
  const std::string log = captureStdout([&] { EXPECT_TRUE(localTransport->initialize(local)); });
  EXPECT_FALSE(contains(log, "WARN")) << log;
  localTransport.reset();
  local->release();
  listener->release();
}

// Bytes read ahead past a message stay with the transport, not the socket: the socket is no
// longer readable, so the transport says so, and the next messages come out of what it holds
// even from a socket that has nothing more.
TEST(Transport, MessagesReadAheadAreReportedAndHandedOutWithoutTheSocket) {
  TcpPair pair = TcpPair::open();
  OwnedTransport client(new Transport());
  OwnedTransport server(new Transport());
  ASSERT_TRUE(client->initialize(pair.client.get()));
  ASSERT_TRUE(server->initialize(pair.accepted.get()));
  EXPECT_FALSE(server->hasBufferedBytes());
  for (unsigned char seed = 1; seed <= 3; ++seed) {
    const Bytes body = pattern(100 * seed, seed);
    ASSERT_TRUE(client->sendMessage(seed, static_cast<uint32_t>(body.size()), body.data(), 0, nullptr, TRUE));
  }
  ASSERT_EQ(receive(*server, 1).size(), 1u);
  ASSERT_TRUE(server->hasBufferedBytes());
  pollfd readable{pair.accepted->getSocket(), POLLIN, 0};
  EXPECT_EQ(poll(&readable, 1, 0), 0);
  ASSERT_TRUE(pair.accepted->setBlocking(FALSE));
  std::vector<uint32_t> streams;
  for (int call = 0; call < 2; ++call) {
    DataMessage* message = nullptr;
    ASSERT_TRUE(server->receiveMessage(message));
    ASSERT_NE(message, nullptr) << call;
    streams.push_back(message->getMessageStreamID());
    EXPECT_TRUE(Bytes(message->getBody(), message->getBody() + message->getBodySize()) ==
                pattern(100 * (call + 2), static_cast<unsigned char>(call + 2)));
    message->release();
  }
  EXPECT_EQ(streams, (std::vector<uint32_t>{2, 3}));
  EXPECT_FALSE(server->hasBufferedBytes());
  DataMessage* none = reinterpret_cast<DataMessage*>(1);
  EXPECT_TRUE(server->receiveMessage(none));
  EXPECT_EQ(none, nullptr);
}

// A TCP kind that says it changes its bytes on the way, as an encrypting one does: the channel
// may not scatter its receives, so every byte passes through the read-ahead.
class DerivedTcpSocket : public zor::TCPSocket {
 public:
  explicit DerivedTcpSocket(int32_t p_connected) : TCPSocket(p_connected) {}
  zor::bool_t passesBytesUnchanged() const override { return FALSE; }
};

// Large sections arrive whole and a datagram whose data does not match its checksum is refused,
// whether the data is received straight into the message or copied out of the read-ahead.
TEST(Transport, EitherReceivePathDeliversCheckedData) {
  for (bool plain : {true, false}) {
    SCOPED_TRACE(plain ? "plain socket" : "derived socket");
    TcpPair pair = TcpPair::open();
    zor_socket_test::Owned<zor::Socket> receiving(
        plain ? static_cast<zor::Socket*>(pair.accepted.get()) : new DerivedTcpSocket(dup(pair.accepted->getSocket())));
    if (plain) {
      receiving->addRef();
    }
    EXPECT_EQ(receiving->scattersReceives(), plain ? TRUE : FALSE);
    OwnedTransport client(new Transport());
    OwnedTransport server(new Transport());
    ASSERT_TRUE(client->initialize(pair.client.get()));
    ASSERT_TRUE(server->initialize(receiving.get()));

    const Bytes body = pattern(70001, 1);
    const Bytes payload = pattern(3 * 1024 * 1024 + 17, 2);
    std::thread sender([&] {
      EXPECT_TRUE(client->sendMessage(3, static_cast<uint32_t>(body.size()), body.data(), payload.size(),
                                      payload.data(), TRUE));
    });
    const std::vector<Message> received = receive(*server, 1);
    sender.join();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].m_body == body);
    EXPECT_TRUE(received[0].m_payload == payload);

    // A sound header in front of data that is not what its checksum says.
    zor::DatagramHeader header;
    header.m_messageID = 77;
    header.m_bodySize = 2870;
    header.m_dataSize = 2870;
    Bytes bytes(zor::ZOR_MESSAGE_DATAGRAM_HEADER_SIZE + 2870, 0x5a);
    header.m_dataChecksum = 1234;
    zor_encodeDatagramHeader(header, bytes.data());
    ASSERT_TRUE(pair.client->sendAllData(bytes.data(), bytes.size(), FALSE));
    bool_t result = TRUE;
    DataMessage* message = nullptr;
    const std::string log = captureStdout([&] {
      while (result && message == nullptr) result = server->receiveMessage(message);
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(message, nullptr);
    EXPECT_TRUE(contains(log, "field dataChecksum:")) << log;
  }
}

TEST(Transport, APeerBreakingTheFormatIsCutOff) {
  TcpPair pair = TcpPair::open();
  OwnedTransport server(new Transport());
  ASSERT_TRUE(server->initialize(pair.accepted.get()));
  zor::DatagramHeader header;
  header.m_bodySize = 10;
  header.m_dataSize = 10;
  header.m_fecType = 2;
  unsigned char bytes[zor::ZOR_MESSAGE_DATAGRAM_HEADER_SIZE + 10] = {};
  zor_encodeDatagramHeader(header, bytes);
  ASSERT_TRUE(pair.client->sendAllData(bytes, sizeof(bytes), FALSE));

  bool_t result = TRUE;
  DataMessage* message = nullptr;
  const std::string log = captureStdout([&] {
    while (result && message == nullptr) result = server->receiveMessage(message);
  });
  EXPECT_FALSE(result);
  EXPECT_TRUE(contains(log, "field fecType:")) << log;
  // The peer sees the connection end.
  unsigned char byte = 0;
  size_t done = 1;
  EXPECT_FALSE(pair.client->receiveData(&byte, 1, &done, FALSE));
  EXPECT_EQ(done, 0u);
}

#ifndef NDEBUG
// One thread receives; in a debug build another thread's receive, of a message or of a message
// object, is a failed assertion.
TEST(Transport, ASecondReceivingThreadIsAFailedAssertion) {
  const zor::AllowedClasses nothing = {nullptr, 0};
  const std::function<void(Transport&)> receives[] = {
      [](Transport& p_transport) {
        DataMessage* message = nullptr;
        (void)p_transport.receiveMessage(message);
      },
      [&](Transport& p_transport) {
        DataMessage* message = nullptr;
        bool_t error = FALSE;
        (void)p_transport.receiveMessageObject(message, error, nothing);
      },
  };
  for (const std::function<void(Transport&)>& receiveOnAnotherThread : receives) {
    TcpPair pair = TcpPair::open();
    OwnedTransport client(new Transport());
    OwnedTransport server(new Transport());
    ASSERT_TRUE(client->initialize(pair.client.get()));
    ASSERT_TRUE(server->initialize(pair.accepted.get()));
    const Bytes body = pattern(10, 1);
    ASSERT_TRUE(client->sendMessage(1, static_cast<uint32_t>(body.size()), body.data(), 0, nullptr, TRUE));
    ASSERT_EQ(receive(*server, 1).size(), 1u);
    EXPECT_EXIT(
        {
          dup2(STDERR_FILENO, STDOUT_FILENO);
          std::thread other([&] { receiveOnAnotherThread(*server); });
          other.join();
        },
        testing::KilledBySignal(SIGABRT), "assert\\(\\(m_receiveSequence\\)\\.isCalledOnValidSequence\\(\\)\\)");
  }
}
#endif

// The features are set where they were negotiated, on the thread that received the other side's
// answer; the connection's reader thread then receives what follows, a message already read
// ahead included.
TEST(Transport, SettingTheFeaturesHandsReceivingToTheNextThread) {
  TcpPair pair = TcpPair::open();
  OwnedTransport client(new Transport());
  OwnedTransport server(new Transport());
  ASSERT_TRUE(client->initialize(pair.client.get()));
  ASSERT_TRUE(server->initialize(pair.accepted.get()));
  const Bytes body = pattern(10, 1);
  ASSERT_TRUE(client->sendMessage(1, static_cast<uint32_t>(body.size()), body.data(), 0, nullptr, TRUE));
  ASSERT_TRUE(client->sendMessage(2, static_cast<uint32_t>(body.size()), body.data(), 0, nullptr, TRUE));
  ASSERT_EQ(receive(*server, 1).size(), 1u);
  server->setFeatures(server->getFeatures());
  std::vector<Message> later;
  std::thread reader([&] { later = receive(*server, 1); });
  reader.join();
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0].m_stream, 2u);
}

TEST(Transport, ObjectServicesGiveAnUnboundCopyAndFeaturesAreCopied) {
  TcpPair pair = TcpPair::open();
  OwnedTransport transport(new Transport());
  EXPECT_EQ(std::string(transport->getClassName().getData()), "Transport");
  EXPECT_EQ(transport->getClassGUID(), ZOR_TRANSPORT_CLASS_GUID);
  ASSERT_TRUE(transport->initialize(pair.client.get()));
  const std::string log = captureStdout([&] { EXPECT_FALSE(transport->initialize(pair.client.get())); });
  EXPECT_TRUE(contains(log, "Already initialized with a socket")) << log;

  zor::TransportFeatures features;
  features.m_fecTypes.pushBack(zor::FecTypeEnum::REED_SOLOMON, nullptr);
  features.m_fecTypes.pushBack(zor::FecTypeEnum::RAID5, nullptr);
  features.m_sendDatagramSize = 1000;
  features.m_recvDatagramSize = 1200;
  transport->setFeatures(features);
  EXPECT_EQ(transport->getFeatures().m_sendDatagramSize, 1000u);
  EXPECT_EQ(transport->getFeatures().m_recvDatagramSize, 1200u);
  EXPECT_EQ(transport->getFeatures().m_fecTypes.frontConst(), zor::FecTypeEnum::REED_SOLOMON);
  EXPECT_EQ(transport->getFeatures().m_fecTypes.getSize(), 2u);

  OwnedTransport copy(static_cast<Transport*>(transport->clone()));
  // Unbound: it takes a socket of its own.
  EXPECT_EQ(copy->getFeatures().m_sendDatagramSize, 2920u);
  EXPECT_TRUE(copy->initialize(pair.accepted.get()));
  // Letting go of the socket forgets the agreed features.
  transport->clear();
  EXPECT_TRUE(transport->getFeatures().m_fecTypes.isEmpty());
  EXPECT_EQ(transport->getFeatures().m_sendDatagramSize, 2920u);
}

}  // namespace zor_transport_test
