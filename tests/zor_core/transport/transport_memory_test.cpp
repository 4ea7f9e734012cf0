// What a peer can make the transport's receiver hold over real loopback TCP: sizes a header
// declares cost memory only as their data arrives, so peers that claim the largest sections and
// send one datagram leave the receiving side at a few megabytes, also under an address-space
// limit, and memory the system will not give closes only the connection that asked for it, with a
// WARN. A server transport holds a peer that has not authenticated to far smaller limits, and
// gives back what a refused peer left. What peers that send all they claim do to a whole server
// under such a limit is tested end to end (tests/e2e/hostile_peers_test.cpp).
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/crypto/xxhash.h"
#include "zor_common/os/child_process.h"
#include "zor_common/support/memory_shortage.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_core/core_test_support.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/datagram_receiver.h"
#include "zor_core/transport/datagram_header.h"
#include "zor_core/transport/heap_in_use.h"
#include "zor_core/transport/memory_datagram_channel.h"
#include "zor_core/transport/server_transport.h"
#include "zor_core/transport/transport.h"
#include "zor_core/transport/transport_budget.h"

namespace zor_transport_memory_test {

using zor::DataMessage;
using zor::Transport;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_core_test::heapInUse;
using zor_socket_test::TcpPair;
using zor_socket_test::localPort;
using Bytes = std::vector<unsigned char>;

constexpr uint64_t MIB = 1024 * 1024;
constexpr uint32_t CAPACITY = 2920 - zor::ZOR_MESSAGE_DATAGRAM_HEADER_SIZE;

struct ReleaseObject {
  void operator()(zor::IObject* p_object) const { p_object->release(); }
};
using OwnedTransport = std::unique_ptr<Transport, ReleaseObject>;

Bytes pattern(size_t p_size, unsigned char p_seed) {
  Bytes bytes(p_size);
  for (size_t i = 0; i < p_size; ++i) {
    bytes[i] = static_cast<unsigned char>(p_seed ^ (i * 131) ^ (i >> 11));
  }
  return bytes;
}

// The first body datagram of a message declaring the given sections, checksums right.
Bytes firstDatagram(uint32_t p_messageID, uint32_t p_bodySize, uint64_t p_payloadSize) {
  zor::DatagramHeader header;
  header.m_messageStreamID = 1;
  header.m_messageID = p_messageID;
  header.m_bodySize = p_bodySize;
  header.m_payloadSize = p_payloadSize;
  header.m_dataSize = p_bodySize < CAPACITY ? p_bodySize : CAPACITY;
  const Bytes data = pattern(header.m_dataSize, static_cast<unsigned char>(p_messageID));
  header.m_dataChecksum = zor_xxHash32(data.data(), data.size(), 0);
  Bytes bytes(zor::ZOR_MESSAGE_DATAGRAM_HEADER_SIZE);
  zor_encodeDatagramHeader(header, bytes.data());
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

// One connection of a peer that declares two messages of the largest sections the default limits
// let it have partly received at once, sends the first datagram of each, and then a small whole
// message, whose arrival shows the server has read everything before it.
struct ClaimingPeer {
  TcpPair m_pair = TcpPair::open();
  OwnedTransport m_server{new Transport()};

  bool claim() {
    if (!m_server->initialize(m_pair.accepted.get())) {
      return false;
    }
    const uint64_t largest = zor::TransportLimits::DEFAULT_MAX_SECTION_SIZE;
    Bytes bytes = firstDatagram(0, static_cast<uint32_t>(largest), largest);
    const Bytes second = firstDatagram(1, static_cast<uint32_t>(largest), largest - 8 * MIB);
    const Bytes marker = firstDatagram(2, 10, 0);
    bytes.insert(bytes.end(), second.begin(), second.end());
    bytes.insert(bytes.end(), marker.begin(), marker.end());
    return m_pair.client->sendAllData(bytes.data(), bytes.size(), FALSE);
  }
  // The marker, and nothing refused on the way.
  bool served() {
    DataMessage* message = nullptr;
    while (message == nullptr) {
      if (!m_server->receiveMessage(message)) {
        return false;
      }
    }
    const bool marker = message->m_messageID == 2 && message->getBodySize() == 10;
    message->release();
    return marker;
  }
};

constexpr int PEERS = 8;

TEST(TransportMemory, PeersClaimingTheLargestSectionsLeaveTheServerAtAFewMegabytes) {
  const size_t before = heapInUse();
  std::vector<std::unique_ptr<ClaimingPeer>> peers;
  for (int i = 0; i < PEERS; ++i) {
    peers.emplace_back(new ClaimingPeer());
    ASSERT_TRUE(peers.back()->claim()) << i;
    ASSERT_TRUE(peers.back()->served()) << i;
  }
  // Each connection holds its read-ahead and a first block for each section that received data.
  EXPECT_LT(heapInUse() - before, 8 * MIB);
}

using zor_test::addressSpaceInUse;
using zor_test::limitAddressSpace;

// A client that sends an ordinary message while the claiming peers are connected gets it across.
int serveAnotherClient(size_t p_size) {
  TcpPair pair = TcpPair::open();
  OwnedTransport client(new Transport());
  OwnedTransport server(new Transport());
  if (!client->initialize(pair.client.get()) || !server->initialize(pair.accepted.get())) {
    return 10;
  }
  const Bytes payload = pattern(p_size, 7);
  bool sent = false;
  std::thread sender([&] { sent = client->sendMessage(3, 4, "next", payload.size(), payload.data(), TRUE); });
  DataMessage* message = nullptr;
  while (message == nullptr && server->receiveMessage(message)) {
  }
  sender.join();
  if (!sent || message == nullptr) {
    return 11;
  }
  const bool whole = Bytes(message->getPayload(), message->getPayload() + message->getPayloadSize()) == payload;
  message->release();
  return whole ? 0 : 12;
}

TEST(TransportMemory, UnderAnAddressSpaceLimitTheServerKeepsServingOtherClients) {
  const int status = zor_test::runInChild(false, [] {
    if (!limitAddressSpace(1024 * MIB)) {
      return 1;
    }
    std::vector<std::unique_ptr<ClaimingPeer>> peers;
    for (int i = 0; i < PEERS; ++i) {
      peers.emplace_back(new ClaimingPeer());
      if (!peers.back()->claim() || !peers.back()->served()) {
        return 2 + i;
      }
    }
    return serveAnotherClient(MIB);
  });
  // -1: the child did not exit, as when the heap's failure aborts it.
  EXPECT_EQ(status, 0);
}

// A peer that really sends a large payload while memory runs short: the section's next block
// cannot be had, so that connection is refused with a WARN naming the section, and the server
// goes on with its other clients. The child runs in a fresh process whose sanitizer, like the C
// library, answers an allocation it cannot serve with null instead of ending the process.
TEST(TransportMemory, MemoryThatCannotBeHadClosesOnlyThatConnectionWithAWarn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* asanOptions = getenv("ASAN_OPTIONS");
  const std::string saved = asanOptions != nullptr ? asanOptions : "";
  setenv("ASAN_OPTIONS", (saved + (saved.empty() ? "" : ":") + "allocator_may_return_null=1").c_str(), 1);
  EXPECT_EXIT(
      {
        const Bytes payload = pattern(200 * MIB, 3);
        TcpPair pair = TcpPair::open();
        OwnedTransport client(new Transport());
        OwnedTransport server(new Transport());
        if (!client->initialize(pair.client.get()) || !server->initialize(pair.accepted.get()) ||
            !limitAddressSpace(96 * MIB)) {
          exit(1);
        }
        bool sent = true;
        std::thread sender([&] { sent = client->sendMessage(1, 0, nullptr, payload.size(), payload.data(), TRUE); });
        bool received = true;
        DataMessage* message = nullptr;
        const std::string log = captureStdout([&] {
          while (received && message == nullptr) {
            received = server->receiveMessage(message);
          }
        });
        // Closed with bytes unread, the connection is reset, so the sender learns it at once.
        server.reset();
        pair.accepted->close();
        sender.join();
        if (received || message != nullptr || sent) {
          exit(2);
        }
        if (!contains(log, "WARN") || !contains(log, "field payloadSize: no memory for the section's data")) {
          fprintf(stderr, "%s", log.c_str());
          exit(3);
        }
        exit(serveAnotherClient(MIB) == 0 ? 0 : 4);
      },
      testing::ExitedWithCode(0), "");
  if (asanOptions != nullptr) {
    setenv("ASAN_OPTIONS", saved.c_str(), 1);
  } else {
    unsetenv("ASAN_OPTIONS");
  }
}

// A server transport's peer is a stranger until the connection admits it: a message larger than
// the negotiation and the authentication need is refused with a WARN naming the peer's address,
// and once admitted the same message arrives whole. Both hold what they hold against the process's
// server budget and give it all back.
TEST(TransportMemory, AServerTransportHoldsAStrangerToSmallLimitsUntilAdmitted) {
  const Bytes payload = pattern(100 * 1024, 5);
  for (const bool admitted : {false, true}) {
    SCOPED_TRACE(admitted ? "admitted" : "stranger");
    TcpPair pair = TcpPair::open();
    OwnedTransport client(new Transport());
    std::unique_ptr<zor::ServerTransport, ReleaseObject> server(new zor::ServerTransport());
    ASSERT_TRUE(client->initialize(pair.client.get()));
    ASSERT_TRUE(server->initializeSecure(pair.accepted.get(), zor::String(), zor::String()));
    if (admitted) {
      ASSERT_TRUE(zor_admitTransportPeer(server.get()));
    }
    std::thread sender([&] { (void)client->sendMessage(3, 4, "next", payload.size(), payload.data(), TRUE); });
    DataMessage* message = nullptr;
    bool received = true;
    const std::string log = captureStdout([&] {
      while (received && message == nullptr) {
        received = server->receiveMessage(message);
      }
    });
    // The refusal shut the connection down, so the sender learns it at once.
    sender.join();
    if (admitted) {
      ASSERT_NE(message, nullptr) << log;
      EXPECT_EQ(Bytes(message->getPayload(), message->getPayload() + message->getPayloadSize()), payload);
      message->release();
    } else {
      EXPECT_FALSE(received);
      EXPECT_EQ(message, nullptr);
      const std::string peer = "127.0.0.1:" + std::to_string(localPort(pair.client->getSocket()));
      EXPECT_TRUE(contains(log, "WARN")) << log;
      EXPECT_TRUE(contains(log, "field payloadSize: larger than the transport's limit before authentication (102400); "
                                "closing the connection to " + peer))
          << log;
    }
    server.reset();
    EXPECT_EQ(zor::zor_getServerTransportBudget()->getBytesInUse(), 0u);
  }
}

// A refused peer is not received from again, so the pages its earlier messages left as spares for
// the next ones go with the refusal rather than with the transport, however long that stays.
TEST(TransportMemory, ARefusalGivesBackThePagesThePeersMessagesLeft) {
  constexpr uint32_t DATAGRAM = 4 * MIB + zor::ZOR_MESSAGE_DATAGRAM_HEADER_SIZE;
  constexpr uint64_t PAYLOAD = 16 * MIB;
  zor_core_test::MemoryDatagramChannel channel;
  // Room for every byte fed, so that no growth of the feed blurs the count.
  channel.m_incoming.reserve(PAYLOAD + MIB);
  for (uint32_t i = 0; i < PAYLOAD / (4 * MIB); ++i) {
    zor::DatagramHeader header;
    header.m_messageStreamID = 1;
    header.m_payloadSize = PAYLOAD;
    header.m_messageSection = 1;
    header.m_datagramID = i;
    header.m_dataSize = 4 * MIB;
    const Bytes data = pattern(header.m_dataSize, static_cast<unsigned char>(i));
    header.m_dataChecksum = zor_xxHash32(data.data(), data.size(), 0);
    Bytes bytes(zor::ZOR_MESSAGE_DATAGRAM_HEADER_SIZE);
    zor_encodeDatagramHeader(header, bytes.data());
    bytes.insert(bytes.end(), data.begin(), data.end());
    channel.feed(bytes);
  }
  zor::DatagramReceiver receiver;
  const zor::TransportLimits limits;
  DataMessage* message = nullptr;
  ASSERT_TRUE(receiver.receiveMessage(channel, DATAGRAM, limits, message));
  ASSERT_NE(message, nullptr);
  ASSERT_EQ(message->getPayloadSize(), PAYLOAD);
  message->release();
  const uint64_t held = addressSpaceInUse();
  // A header whose checksum is not its own.
  Bytes broken = firstDatagram(1, 10, 0);
  broken[0] ^= 1;
  channel.feed(broken);
  const std::string log = captureStdout([&] { EXPECT_FALSE(receiver.receiveMessage(channel, DATAGRAM, limits, message)); });
  EXPECT_TRUE(contains(log, "field headerChecksum")) << log;
  // The refusal's own log line and the sanitizer's bookkeeping may map a page or two meanwhile;
  // what is asked is that the payload's 16 MiB went back, which a slack of 1 MiB keeps telling.
  EXPECT_LE(addressSpaceInUse() + PAYLOAD, held + MIB);
}

}  // namespace zor_transport_memory_test
