// The datagram layer over byte buffers: the header's wire bytes, how the sender cuts and
// interleaves messages, how the receiver puts them together from any pieces, and every datagram
// the receiver must refuse.
#include <gtest/gtest.h>
#include <unistd.h>
#include <xxhash.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "zor_core/core_test_support.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/datagram_header.h"
#include "zor_core/transport/datagram_receiver.h"
#include "zor_core/transport/datagram_sender.h"
#include "zor_core/transport/heap_in_use.h"
#include "zor_core/transport/section_pages.h"
#include "zor_core/transport/memory_datagram_channel.h"
#include "zor_core/transport/transport_budget.h"
#include "zor_core/transport/transport_features.h"

namespace {

using zor::DataMessage;
using zor::DatagramHeader;
using zor::DatagramReceiver;
using zor::DatagramSender;
using zor::TransportBudget;
using zor::TransportLimits;
using zor::ZOR_MESSAGE_DATAGRAM_HEADER_SIZE;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_core_test::heapInUse;
using zor_core_test::MemoryDatagramChannel;
using Bytes = std::vector<unsigned char>;

// Small datagrams keep the cases readable: 10 data bytes each.
constexpr uint32_t DATAGRAM_SIZE = 60;
constexpr uint32_t CAPACITY = DATAGRAM_SIZE - ZOR_MESSAGE_DATAGRAM_HEADER_SIZE;

Bytes pattern(size_t p_size, unsigned char p_seed) {
  Bytes bytes(p_size);
  for (size_t i = 0; i < p_size; ++i) {
    bytes[i] = static_cast<unsigned char>(p_seed + i * 7);
  }
  return bytes;
}

struct Datagram {
  DatagramHeader m_header;
  Bytes m_data;
};

// Splits what a sender wrote into its datagrams; every header must carry its own checksum.
std::vector<Datagram> splitDatagrams(const Bytes& p_bytes) {
  std::vector<Datagram> datagrams;
  size_t at = 0;
  while (at < p_bytes.size()) {
    Datagram datagram;
    EXPECT_LE(at + ZOR_MESSAGE_DATAGRAM_HEADER_SIZE, p_bytes.size());
    zor_decodeDatagramHeader(p_bytes.data() + at, datagram.m_header);
    Bytes zeroed(p_bytes.begin() + at, p_bytes.begin() + at + ZOR_MESSAGE_DATAGRAM_HEADER_SIZE);
    zeroed[0] = zeroed[1] = zeroed[2] = zeroed[3] = 0;
    EXPECT_EQ(datagram.m_header.m_headerChecksum, XXH32(zeroed.data(), zeroed.size(), 0));
    at += ZOR_MESSAGE_DATAGRAM_HEADER_SIZE;
    datagram.m_data.assign(p_bytes.begin() + at, p_bytes.begin() + at + datagram.m_header.m_dataSize);
    EXPECT_EQ(datagram.m_header.m_dataChecksum, XXH32(datagram.m_data.data(), datagram.m_data.size(), 0));
    at += datagram.m_header.m_dataSize;
    datagrams.push_back(datagram);
  }
  return datagrams;
}

// The bytes of one datagram built by hand; its data is a pattern of dataSize bytes, and both
// checksums are right unless the case spoils them afterwards.
Bytes craft(const DatagramHeader& p_header) {
  Bytes bytes(ZOR_MESSAGE_DATAGRAM_HEADER_SIZE);
  const Bytes data = pattern(p_header.m_dataSize, static_cast<unsigned char>(p_header.m_datagramID));
  DatagramHeader header = p_header;
  header.m_dataChecksum = XXH32(data.data(), data.size(), 0);
  zor_encodeDatagramHeader(header, bytes.data());
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

void sendAll(DatagramSender& p_sender, MemoryDatagramChannel& p_channel) {
  while (p_sender.hasQueuedMessages()) {
    ASSERT_TRUE(p_sender.sendPass(p_channel, DATAGRAM_SIZE));
  }
}

TEST(TransportRecords, FeaturesDefaultAndClearAndMessageBuffers) {
  zor::TransportFeatures features;
  EXPECT_EQ(features.m_sendDatagramSize, 2920u);
  EXPECT_EQ(features.m_recvDatagramSize, 2920u);
  EXPECT_TRUE(features.m_fecTypes.isEmpty());
  features.m_fecTypes.pushBack(zor::FecTypeEnum::RAID5, nullptr);
  features.m_sendDatagramSize = 1460;
  features.m_recvDatagramSize = 1000;
  features.clear();
  EXPECT_EQ(features.m_sendDatagramSize, 2920u);
  EXPECT_EQ(features.m_recvDatagramSize, 2920u);
  EXPECT_TRUE(features.m_fecTypes.isEmpty());

  DataMessage* message = new DataMessage();
  message->setBody(4, nullptr);
  memcpy(message->getBody(), "abcd", 4);
  // The new body may be copied out of the old one.
  message->setBody(2, message->getBody() + 1);
  EXPECT_EQ(message->getBodySize(), 2u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(message->getBody()), 2), "bc");
  message->setPayload(3, "xyz");
  message->setPayload(0, "ignored");
  EXPECT_EQ(message->getPayloadSize(), 0u);
  EXPECT_EQ(message->getPayload(), nullptr);
  message->release();
}

// Sections pass from the heap to pages of their own, small and then large ones; two that grow
// side by side cannot both grow where they lie, so pages move. Released, they go back as spares,
// which the next round takes at the first data. Every byte written stays where it was.
TEST(TransportRecords, SectionsKeepTheirBytesWhileTheyGrowMoveAndComeBackAsSpares) {
  constexpr uint64_t MIB = 1024 * 1024;
  const uint64_t sizes[] = {1000, 70000, 300000, 3 * MIB / 2, 2 * MIB, 2 * MIB + 1, 4 * MIB + 5, 6 * MIB, 9 * MIB + 123};
  const uint64_t payloadSize = sizes[std::size(sizes) - 1];
  const Bytes expected = pattern(payloadSize, 5);
  zor::SectionPages* spares = new zor::SectionPages();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    DataMessage* messages[2] = {new DataMessage(), new DataMessage()};
    for (DataMessage* message : messages) {
      message->useSpares(spares);
      message->declareSections(0, payloadSize);
      EXPECT_EQ(message->getReservedSize(1), 0u);
    }
    uint64_t filled = 0;
    for (uint64_t size : sizes) {
      for (DataMessage* message : messages) {
        ASSERT_TRUE(message->reserveSection(1, size)) << size;
        // The second round's sections find spares that hold them whole.
        EXPECT_EQ(message->getReservedSize(1), round == 0 ? size : payloadSize);
        memcpy(message->getPayload() + filled, expected.data() + filled, size - filled);
      }
      filled = size;
    }
    for (DataMessage* message : messages) {
      EXPECT_TRUE(Bytes(message->getPayload(), message->getPayload() + payloadSize) == expected);
    }

    // Large sections copied in, from the caller's bytes, from the message's own and from
    // borrowed ones.
    DataMessage* copied = messages[0];
    copied->setPayload(3 * MIB, expected.data() + 1);
    copied->setBody(static_cast<uint32_t>(2 * MIB), copied->getPayload() + 7);
    EXPECT_TRUE(Bytes(copied->getPayload(), copied->getPayload() + 3 * MIB) ==
                Bytes(expected.begin() + 1, expected.begin() + 1 + 3 * MIB));
    EXPECT_TRUE(Bytes(copied->getBody(), copied->getBody() + 2 * MIB) ==
                Bytes(expected.begin() + 8, expected.begin() + 8 + 2 * MIB));
    Bytes lent(expected.begin(), expected.begin() + 5 * MIB);
    DataMessage* borrowing = messages[1];
    borrowing->borrowSections(0, nullptr, lent.size(), lent.data());
    borrowing->ownSections();
    lent.assign(lent.size(), 0);
    EXPECT_TRUE(Bytes(borrowing->getPayload(), borrowing->getPayload() + 5 * MIB) ==
                Bytes(expected.begin(), expected.begin() + 5 * MIB));
    for (DataMessage* message : messages) {
      message->release();
    }
  }
  spares->release();
}

// As many sections as the spares hold grow side by side, as those of interleaved streams do, each
// moving out of small pages into large ones on the way. The pages they moved out of are no
// section's: released, every whole section is kept, and the next round takes each at its first
// data.
TEST(TransportRecords, EverySectionOfABurstThatGrewThroughMovesComesBackWhole) {
  constexpr uint64_t MIB = 1024 * 1024;
  const uint64_t steps[] = {64 * 1024, 300000, 3 * MIB / 2, 2 * MIB + 1};
  const uint64_t sectionSize = steps[std::size(steps) - 1];
  zor::SectionPages* spares = new zor::SectionPages();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    std::vector<DataMessage*> messages;
    for (size_t i = 0; i < zor::SectionPages::MAX_SPARES; ++i) {
      messages.push_back(new DataMessage());
      messages.back()->useSpares(spares);
      messages.back()->declareSections(0, sectionSize);
    }
    for (uint64_t step : steps) {
      for (DataMessage* message : messages) {
        ASSERT_TRUE(message->reserveSection(1, step));
        EXPECT_EQ(message->getReservedSize(1), round == 0 ? step : sectionSize) << step;
      }
    }
    for (DataMessage* message : messages) {
      message->release();
    }
  }
  spares->release();
}

// Spares keep the pages released last: a burst of other sizes before them, or pages as large as
// all the spares together may be, pushes out the oldest, never the newest.
TEST(TransportRecords, SparesMakeRoomForTheNewestPages) {
  const size_t page = zor::SectionPages::PAGE_SIZE;
  zor::SectionPages* spares = new zor::SectionPages();
  for (size_t i = 1; i <= zor::SectionPages::MAX_SPARES + 1; ++i) {
    spares->giveBack(zor::SectionPages::map(i * page), i * page);
  }
  size_t length = 0;
  EXPECT_EQ(spares->takeSpare(page, page, length), nullptr);
  for (size_t i : {size_t{2}, zor::SectionPages::MAX_SPARES + 1}) {
    unsigned char* pages = spares->takeSpare(i * page, i * page, length);
    ASSERT_NE(pages, nullptr) << i;
    EXPECT_EQ(length, i * page);
    spares->giveBack(pages, length);
  }

  const size_t all = zor::SectionPages::MAX_SPARE_BYTES;
  spares->giveBack(zor::SectionPages::map(all), all);
  EXPECT_EQ(spares->takeSpare(page, all - 1, length), nullptr);
  unsigned char* pages = spares->takeSpare(all, all, length);
  ASSERT_NE(pages, nullptr);
  // More than the spares may hold together goes back to the system.
  spares->giveBack(zor::SectionPages::map(all + page), all + page);
  EXPECT_EQ(spares->takeSpare(page, 2 * all, length), nullptr);
  zor::SectionPages::unmap(pages, all);
  spares->release();
}

TEST(DatagramHeader, EncodesFiftyLittleEndianBytesWithTheChecksumOverItsOwnZeroedField) {
  DatagramHeader header;
  header.m_headerChecksum = 0xDEADBEEF;  // never written: the encoder computes it
  header.m_datagramID = 0x04030201;
  header.m_timestamp = 0x0C0B0A0908070605ull;
  header.m_messageStreamID = 0x100F0E0D;
  header.m_bodySize = 0x14131211;
  header.m_payloadSize = 0x1C1B1A1918171615ull;
  header.m_messageID = 0x201F1E1D;
  header.m_messageSection = 1;
  header.m_dataChecksum = 0x24232221;
  header.m_dataSize = 0x28272625;
  Bytes expected = {0,    0,    0,    0,    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                    0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15,
                    0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0x20, 0x00, 0x01,
                    0x00, 0x00, 0x00, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28};
  ASSERT_EQ(expected.size(), 50u);
  const uint32_t checksum = XXH32(expected.data(), expected.size(), 0);
  for (int i = 0; i < 4; ++i) {
    expected[i] = static_cast<unsigned char>(checksum >> (8 * i));
  }

  Bytes encoded(ZOR_MESSAGE_DATAGRAM_HEADER_SIZE, 0xAA);
  zor_encodeDatagramHeader(header, encoded.data());
  EXPECT_EQ(encoded, expected);
  EXPECT_EQ(zor::zor_computeDatagramHeaderChecksum(encoded.data()), checksum);

  DatagramHeader decoded;
  zor_decodeDatagramHeader(encoded.data(), decoded);
  EXPECT_EQ(decoded.m_headerChecksum, checksum);
  EXPECT_EQ(decoded.m_datagramID, header.m_datagramID);
  EXPECT_EQ(decoded.m_timestamp, header.m_timestamp);
  EXPECT_EQ(decoded.m_messageStreamID, header.m_messageStreamID);
  EXPECT_EQ(decoded.m_bodySize, header.m_bodySize);
  EXPECT_EQ(decoded.m_payloadSize, header.m_payloadSize);
  EXPECT_EQ(decoded.m_messageID, header.m_messageID);
  EXPECT_EQ(decoded.m_messageSection, 1);
  EXPECT_EQ(decoded.m_dataChecksum, header.m_dataChecksum);
  EXPECT_EQ(decoded.m_dataSize, header.m_dataSize);
}

struct CuttingCase {
  const char* m_name;
  uint32_t m_bodySize;
  uint64_t m_payloadSize;
  // (section, datagramID, dataSize) in wire order.
  std::vector<std::vector<uint32_t>> m_datagrams;
};

TEST(DatagramSender, CutsSectionsByCapacityAndAlternatesBodyAndPayload) {
  const CuttingCase cases[] = {
      {"empty message sends nothing", 0, 0, {}},
      {"body of exactly the capacity", CAPACITY, 0, {{0, 0, CAPACITY}}},
      {"one byte more needs a second datagram", CAPACITY + 1, 0, {{0, 0, CAPACITY}, {0, 1, 1}}},
      {"payload only", 0, 5, {{1, 0, 5}}},
      {"body and payload alternate", 11, 25, {{0, 0, 10}, {1, 0, 10}, {0, 1, 1}, {1, 1, 10}, {1, 2, 5}}},
  };
  for (const CuttingCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    DatagramSender sender;
    MemoryDatagramChannel channel;
    const Bytes body = pattern(c.m_bodySize, 1);
    const Bytes payload = pattern(c.m_payloadSize, 2);
    ASSERT_TRUE(sender.queueMessage(9, c.m_bodySize, body.data(), c.m_payloadSize, payload.data(), DATAGRAM_SIZE));
    sendAll(sender, channel);
    const std::vector<Datagram> datagrams = splitDatagrams(channel.m_sent);
    ASSERT_EQ(datagrams.size(), c.m_datagrams.size());
    for (size_t i = 0; i < datagrams.size(); ++i) {
      const DatagramHeader& header = datagrams[i].m_header;
      EXPECT_EQ(header.m_messageSection, c.m_datagrams[i][0]);
      EXPECT_EQ(header.m_datagramID, c.m_datagrams[i][1]);
      EXPECT_EQ(header.m_dataSize, c.m_datagrams[i][2]);
      EXPECT_EQ(header.m_messageStreamID, 9u);
      EXPECT_EQ(header.m_messageID, 0u);
      EXPECT_EQ(header.m_bodySize, c.m_bodySize);
      EXPECT_EQ(header.m_payloadSize, c.m_payloadSize);
      EXPECT_EQ(header.m_datagramType, 0);
      EXPECT_EQ(header.m_fecType, 0);
      EXPECT_NE(header.m_timestamp, 0u);
      const Bytes& section = header.m_messageSection == 0 ? body : payload;
      const Bytes expected(section.begin() + header.m_datagramID * CAPACITY,
                           section.begin() + header.m_datagramID * CAPACITY + header.m_dataSize);
      EXPECT_EQ(datagrams[i].m_data, expected);
    }
  }
}

TEST(DatagramSender, StreamsShareTheConnectionDatagramByDatagramInFirstUseOrder) {
  DatagramSender sender;
  MemoryDatagramChannel channel;
  const Bytes body = pattern(25, 3);
  ASSERT_TRUE(sender.queueMessage(3, 25, body.data(), 0, nullptr, DATAGRAM_SIZE));
  ASSERT_TRUE(sender.queueMessage(1, 25, body.data(), 0, nullptr, DATAGRAM_SIZE));
  ASSERT_TRUE(sender.queueMessage(3, 10, body.data(), 0, nullptr, DATAGRAM_SIZE));
  sendAll(sender, channel);
  std::vector<std::vector<uint32_t>> order;
  for (const Datagram& datagram : splitDatagrams(channel.m_sent)) {
    order.push_back({datagram.m_header.m_messageStreamID, datagram.m_header.m_messageID, datagram.m_header.m_datagramID});
  }
  // Ids are shared by all streams; the second message of stream 3 waits for the first.
  const std::vector<std::vector<uint32_t>> expected = {{3, 0, 0}, {1, 1, 0}, {3, 0, 1}, {1, 1, 1},
                                                       {3, 0, 2}, {1, 1, 2}, {3, 2, 0}};
  EXPECT_EQ(order, expected);
}

TEST(DatagramSender, AFailedSendFailsThePass) {
  DatagramSender sender;
  MemoryDatagramChannel channel;
  channel.m_sendFailsAfter = ZOR_MESSAGE_DATAGRAM_HEADER_SIZE + 3;
  const Bytes body = pattern(25, 3);
  ASSERT_TRUE(sender.queueMessage(3, 25, body.data(), 0, nullptr, DATAGRAM_SIZE));
  EXPECT_FALSE(sender.sendPass(channel, DATAGRAM_SIZE));
  EXPECT_FALSE(sender.queueMessage(3, 1, body.data(), 0, nullptr, ZOR_MESSAGE_DATAGRAM_HEADER_SIZE));

  // The peer may hold the start of a message whose rest would never come: even once the channel
  // takes bytes again, nothing more goes out and every call says so.
  channel.m_sendFailsAfter = SIZE_MAX;
  const size_t written = channel.m_sent.size();
  const std::string log = captureStdout([&] {
    EXPECT_FALSE(sender.sendPass(channel, DATAGRAM_SIZE));
    EXPECT_FALSE(sender.queueMessage(4, 25, body.data(), 0, nullptr, DATAGRAM_SIZE));
    EXPECT_FALSE(sender.writeGathered(channel));
  });
  EXPECT_EQ(channel.m_sent.size(), written);
  EXPECT_TRUE(contains(log, "An earlier send failed: the connection is not fit for sending")) << log;
  // A sender cleared for a new connection sends again.
  sender.clear();
  ASSERT_TRUE(sender.queueMessage(4, 25, body.data(), 0, nullptr, DATAGRAM_SIZE));
  sendAll(sender, channel);
  EXPECT_EQ(splitDatagrams(Bytes(channel.m_sent.begin() + static_cast<std::ptrdiff_t>(written), channel.m_sent.end())).size(), 3u);
}

// A borrowed message is cut from the caller's bytes; once it owns a copy the caller may change
// or free them and the wire still carries what was queued.
TEST(DatagramSender, ABorrowedMessageKeepsWhatWasQueuedOnceItOwnsItsSections) {
  Bytes body = pattern(25, 5);
  Bytes payload = pattern(12, 6);
  const Bytes queuedBody = body;
  const Bytes queuedPayload = payload;
  DatagramSender sender;
  ASSERT_TRUE(sender.queueMessage(2, 25, body.data(), 12, payload.data(), DATAGRAM_SIZE, TRUE));
  MemoryDatagramChannel channel;
  ASSERT_TRUE(sender.sendPass(channel, DATAGRAM_SIZE));
  sender.ownBorrowedSections();
  body.assign(body.size(), 0xEE);
  payload.assign(payload.size(), 0xEE);
  sendAll(sender, channel);
  Bytes wireBody;
  Bytes wirePayload;
  for (const Datagram& datagram : splitDatagrams(channel.m_sent)) {
    Bytes& section = datagram.m_header.m_messageSection == 0 ? wireBody : wirePayload;
    section.insert(section.end(), datagram.m_data.begin(), datagram.m_data.end());
  }
  EXPECT_EQ(wireBody, queuedBody);
  EXPECT_EQ(wirePayload, queuedPayload);
}

struct Sent {
  uint32_t m_stream;
  Bytes m_body;
  Bytes m_payload;
};

// Receives everything fed, in the order messages complete.
std::vector<Sent> receiveEverything(DatagramReceiver& p_receiver, MemoryDatagramChannel& p_channel) {
  std::vector<Sent> received;
  const TransportLimits limits;
  for (int calls = 0; !p_channel.allReceived() || p_channel.m_pauseNext; ++calls) {
    EXPECT_LT(calls, 100000);
    if (calls >= 100000) break;
    DataMessage* message = nullptr;
    EXPECT_TRUE(p_receiver.receiveMessage(p_channel, DATAGRAM_SIZE, limits, message));
    if (message != nullptr) {
      received.push_back({message->getMessageStreamID(),
                          Bytes(message->getBody(), message->getBody() + message->getBodySize()),
                          Bytes(message->getPayload(), message->getPayload() + message->getPayloadSize())});
      message->release();
    }
  }
  return received;
}

TEST(DatagramReceiver, ReassemblesInterleavedMessagesFromAnyPieces) {
  const Sent sent[] = {{3, pattern(25, 1), pattern(13, 2)}, {1, pattern(4, 3), {}}, {3, {}, pattern(30, 4)}};
  DatagramSender sender;
  MemoryDatagramChannel wire;
  for (const Sent& message : sent) {
    ASSERT_TRUE(sender.queueMessage(message.m_stream, static_cast<uint32_t>(message.m_body.size()), message.m_body.data(),
                                    message.m_payload.size(), message.m_payload.data(), DATAGRAM_SIZE));
  }
  sendAll(sender, wire);

  struct Feed {
    size_t m_pieceSize;
    bool m_pause;
    bool m_scatters;
  };
  // Scattered, the receiver predicts each section goes on; the streams taking turns and receives
  // ending inside a header or inside data prove it wrong, and what it gave back must still be read.
  for (const Feed& feed : {Feed{1, true, false}, Feed{7, true, false}, Feed{SIZE_MAX, false, false},
                           Feed{1, true, true}, Feed{7, false, true}, Feed{55, true, true},
                           Feed{SIZE_MAX, false, true}}) {
    SCOPED_TRACE(std::to_string(feed.m_pieceSize) + (feed.m_scatters ? " scattered" : ""));
    MemoryDatagramChannel channel;
    channel.feed(wire.m_sent);
    channel.m_pieceSize = feed.m_pieceSize;
    channel.m_pauseAfterEachPiece = feed.m_pause;
    channel.m_scatters = feed.m_scatters;
    DatagramReceiver receiver;
    const std::vector<Sent> received = receiveEverything(receiver, channel);
    // The short message of stream 1 overtakes the long one of stream 3; stream 3 keeps its order.
    ASSERT_EQ(received.size(), 3u);
    const int order[] = {1, 0, 2};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(received[i].m_stream, sent[order[i]].m_stream);
      EXPECT_EQ(received[i].m_body, sent[order[i]].m_body);
      EXPECT_EQ(received[i].m_payload, sent[order[i]].m_payload);
    }
    EXPECT_EQ(channel.m_closeCount, 0);
    if (feed.m_scatters) {
      EXPECT_GT(channel.m_scatteredReceives, 0);
      EXPECT_GT(channel.m_givenBackTotal, 0u);
    } else {
      EXPECT_EQ(channel.m_scatteredReceives, 0);
    }
  }
}

#ifndef NDEBUG
// One thread receives; in a debug build a second is a failed assertion, until a reset hands the
// receiver on.
TEST(DatagramReceiver, ASecondReceivingThreadIsAFailedAssertionUntilAReset) {
  const TransportLimits limits;
  MemoryDatagramChannel channel;
  DatagramReceiver receiver;
  DataMessage* message = nullptr;
  EXPECT_TRUE(receiver.receiveMessage(channel, DATAGRAM_SIZE, limits, message));
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        std::thread other([&] {
          DataMessage* none = nullptr;
          (void)receiver.receiveMessage(channel, DATAGRAM_SIZE, limits, none);
        });
        other.join();
      },
      testing::KilledBySignal(SIGABRT), "assert\\(\\(m_receiveSequence\\)\\.isCalledOnValidSequence\\(\\)\\)");

  receiver.reset();
  std::thread next([&] {
    DataMessage* none = nullptr;
    EXPECT_TRUE(receiver.receiveMessage(channel, DATAGRAM_SIZE, limits, none));
  });
  next.join();
}
#endif

// Sections larger than the first block of memory a section gets: their memory grows as their data
// arrives, also while a receive is inside a datagram's data or a prediction runs up to the end of
// the memory there is, and every byte lands where it belongs.
TEST(DatagramReceiver, SectionsGrowWithTheirDataInAnyPieces) {
  const Sent sent[] = {{1, pattern(5, 1), pattern(300001, 2)}, {2, pattern(70000, 3), {}}, {1, {}, pattern(200000, 4)}};
  DatagramSender sender;
  MemoryDatagramChannel wire;
  for (const Sent& message : sent) {
    ASSERT_TRUE(sender.queueMessage(message.m_stream, static_cast<uint32_t>(message.m_body.size()), message.m_body.data(),
                                    message.m_payload.size(), message.m_payload.data(), DATAGRAM_SIZE));
  }
  sendAll(sender, wire);
  struct Feed {
    size_t m_pieceSize;
    bool m_scatters;
  };
  for (const Feed& feed : {Feed{SIZE_MAX, false}, Feed{SIZE_MAX, true}, Feed{333, true}, Feed{61, true}}) {
    SCOPED_TRACE(std::to_string(feed.m_pieceSize) + (feed.m_scatters ? " scattered" : ""));
    MemoryDatagramChannel channel;
    channel.feed(wire.m_sent);
    channel.m_pieceSize = feed.m_pieceSize;
    channel.m_pauseAfterEachPiece = feed.m_pieceSize != SIZE_MAX;
    channel.m_scatters = feed.m_scatters;
    DatagramReceiver receiver;
    const std::vector<Sent> received = receiveEverything(receiver, channel);
    // Stream 2's shorter message is whole first; stream 1 keeps its order.
    ASSERT_EQ(received.size(), 3u);
    const int order[] = {1, 0, 2};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(received[i].m_stream, sent[order[i]].m_stream) << i;
      EXPECT_TRUE(received[i].m_body == sent[order[i]].m_body) << i;
      EXPECT_TRUE(received[i].m_payload == sent[order[i]].m_payload) << i;
    }
    EXPECT_EQ(channel.m_closeCount, 0);
  }
}

// Messages of one stream with long payloads, sent alone: once the short body is in, each payload's
// remaining datagrams come in one receive straight to their places, and nothing is given back.
TEST(DatagramReceiver, PredictedDatagramsOfOneSectionLandInPlace) {
  const Bytes body = pattern(5, 5);
  const Bytes payload = pattern(301, 6);
  DatagramSender sender;
  MemoryDatagramChannel wire;
  ASSERT_TRUE(sender.queueMessage(4, 0, nullptr, payload.size(), payload.data(), DATAGRAM_SIZE));
  ASSERT_TRUE(sender.queueMessage(4, static_cast<uint32_t>(body.size()), body.data(), payload.size(), payload.data(),
                                  DATAGRAM_SIZE));
  sendAll(sender, wire);
  MemoryDatagramChannel channel;
  channel.feed(wire.m_sent);
  channel.m_scatters = true;
  DatagramReceiver receiver;
  const std::vector<Sent> received = receiveEverything(receiver, channel);
  ASSERT_EQ(received.size(), 2u);
  EXPECT_TRUE(received[0].m_body.empty());
  EXPECT_EQ(received[0].m_payload, payload);
  EXPECT_EQ(received[1].m_body, body);
  EXPECT_EQ(received[1].m_payload, payload);
  EXPECT_EQ(channel.m_closeCount, 0);
  EXPECT_EQ(channel.m_scatteredReceives, 2);
  EXPECT_EQ(channel.m_givenBackTotal, 0u);
}

// Streams that take turns datagram by datagram, as the sender lets them: every section is
// predicted to go on where it stopped, so long sections are received in place and next to nothing
// is given back to be copied, whatever the count of streams, wherever the receives cut the
// datagrams, and while streams join, end at different times or carry a body beside the payload.
TEST(DatagramReceiver, InterleavedSectionsLandInPlace) {
  struct Case {
    const char* m_name;
    std::vector<Sent> m_first;
    // Queued after that many passes, while the first messages are still going out.
    size_t m_laterAfterPasses;
    std::vector<Sent> m_later;
  };
  std::vector<Sent> sixteen;
  for (uint32_t stream = 0; stream < 16; ++stream) {
    sixteen.push_back({stream, {}, pattern(1001, static_cast<unsigned char>(stream))});
  }
  const Case cases[] = {
      {"four streams",
       {{1, {}, pattern(2001, 1)}, {2, {}, pattern(2001, 2)}, {3, {}, pattern(2001, 3)}, {4, {}, pattern(2001, 4)}},
       0,
       {}},
      {"sixteen streams", sixteen, 0, {}},
      {"bodies beside payloads",
       {{1, pattern(555, 1), pattern(2001, 2)}, {2, pattern(1501, 3), pattern(2001, 4)}, {3, pattern(2001, 5), {}}},
       0,
       {}},
      {"sections ending at different times",
       {{1, {}, pattern(3001, 1)}, {2, {}, pattern(501, 2)}, {3, pattern(1201, 3), {}}, {4, {}, pattern(11, 4)}},
       0,
       {}},
      {"a stream joining and a stream going on with its next message",
       {{1, {}, pattern(2001, 1)}, {2, {}, pattern(2001, 2)}},
       50,
       {{3, {}, pattern(2001, 3)}, {1, pattern(31, 4), pattern(1001, 5)}}},
  };
  for (const Case& c : cases) {
    DatagramSender sender;
    MemoryDatagramChannel wire;
    std::vector<Sent> sent;
    const auto queue = [&](const std::vector<Sent>& p_messages) {
      for (const Sent& message : p_messages) {
        ASSERT_TRUE(sender.queueMessage(message.m_stream, static_cast<uint32_t>(message.m_body.size()),
                                        message.m_body.data(), message.m_payload.size(), message.m_payload.data(),
                                        DATAGRAM_SIZE));
        sent.push_back(message);
      }
    };
    queue(c.m_first);
    for (size_t pass = 0; pass < c.m_laterAfterPasses; ++pass) {
      ASSERT_TRUE(sender.sendPass(wire, DATAGRAM_SIZE));
    }
    queue(c.m_later);
    sendAll(sender, wire);
    for (const size_t pieceSize : {size_t(7), size_t(333), size_t(1200), size_t(6000)}) {
      SCOPED_TRACE(std::string(c.m_name) + ", pieces of " + std::to_string(pieceSize));
      MemoryDatagramChannel channel;
      channel.feed(wire.m_sent);
      channel.m_pieceSize = pieceSize;
      channel.m_pauseAfterEachPiece = true;
      channel.m_scatters = true;
      DatagramReceiver receiver;
      const std::vector<Sent> received = receiveEverything(receiver, channel);
      EXPECT_EQ(channel.m_closeCount, 0);
      ASSERT_EQ(received.size(), sent.size());
      // Every stream's messages whole and in their order.
      std::vector<size_t> next(sent.size(), 0);
      for (const Sent& in : received) {
        size_t i = 0;
        while (i < sent.size() && (sent[i].m_stream != in.m_stream || next[i] != 0)) ++i;
        ASSERT_LT(i, sent.size()) << in.m_stream;
        next[i] = 1;
        EXPECT_TRUE(in.m_body == sent[i].m_body) << in.m_stream;
        EXPECT_TRUE(in.m_payload == sent[i].m_payload) << in.m_stream;
      }
      // A misprediction gives back at most what one receive took, and only a message's start or
      // a section's end makes one.
      if (pieceSize > 7) {
        EXPECT_LE(channel.m_givenBackTotal, 2 * (sent.size() + 1) * pieceSize) << wire.m_sent.size();
      }
    }
  }
}

// Two messages of three datagrams each in every order that keeps each message's own: the
// prediction that one goes on, that they take turns, or that one has stopped is proved wrong in
// every way, and both are still received whole.
TEST(DatagramReceiver, TwoSectionsArriveInEveryOrder) {
  DatagramHeader first;
  first.m_messageStreamID = 2;
  first.m_messageID = 7;
  first.m_bodySize = 25;
  DatagramHeader second;
  second.m_messageStreamID = 3;
  second.m_messageID = 9;
  second.m_payloadSize = 25;
  second.m_messageSection = 1;
  std::vector<Bytes> datagrams[2];
  Bytes sections[2];
  for (int m = 0; m < 2; ++m) {
    for (uint32_t id = 0; id < 3; ++id) {
      DatagramHeader header = m == 0 ? first : second;
      header.m_datagramID = id;
      header.m_dataSize = id < 2 ? CAPACITY : 5;
      datagrams[m].push_back(craft(header));
      sections[m].insert(sections[m].end(), datagrams[m].back().begin() + ZOR_MESSAGE_DATAGRAM_HEADER_SIZE,
                         datagrams[m].back().end());
    }
  }
  // Each order is a choice of the three positions of the first message among six.
  for (unsigned mask = 0; mask < 64; ++mask) {
    if (__builtin_popcount(mask) != 3) continue;
    for (const size_t pieceSize : {size_t(SIZE_MAX), size_t(7), size_t(61)}) {
      SCOPED_TRACE("order " + std::to_string(mask) + ", pieces of " + std::to_string(pieceSize));
      MemoryDatagramChannel channel;
      size_t taken[2] = {0, 0};
      for (int position = 0; position < 6; ++position) {
        const int m = (mask >> position) & 1 ? 0 : 1;
        channel.feed(datagrams[m][taken[m]++]);
      }
      channel.m_pieceSize = pieceSize;
      channel.m_pauseAfterEachPiece = pieceSize != SIZE_MAX;
      channel.m_scatters = true;
      DatagramReceiver receiver;
      const std::vector<Sent> received = receiveEverything(receiver, channel);
      EXPECT_EQ(channel.m_closeCount, 0);
      ASSERT_EQ(received.size(), 2u);
      for (const Sent& in : received) {
        if (in.m_stream == 2) {
          EXPECT_EQ(in.m_body, sections[0]);
          EXPECT_TRUE(in.m_payload.empty());
        } else {
          EXPECT_EQ(in.m_stream, 3u);
          EXPECT_TRUE(in.m_body.empty());
          EXPECT_EQ(in.m_payload, sections[1]);
        }
      }
      EXPECT_NE(received[0].m_stream, received[1].m_stream);
    }
  }
}

TEST(DatagramReceiver, AChannelFailureInsideDataDropsThatMessageOnly) {
  MemoryDatagramChannel channel;
  DatagramHeader header;
  header.m_messageID = 4;
  header.m_bodySize = 25;
  header.m_dataSize = 10;
  Bytes bytes = craft(header);
  bytes.resize(bytes.size() - 3);
  channel.feed(bytes);
  channel.m_endIsPause = false;
  DatagramReceiver receiver;
  DataMessage* message = reinterpret_cast<DataMessage*>(1);
  EXPECT_FALSE(receiver.receiveMessage(channel, DATAGRAM_SIZE, TransportLimits(), message));
  EXPECT_EQ(message, nullptr);
  EXPECT_FALSE(receiver.hasFailed());
  EXPECT_EQ(channel.m_closeCount, 0);
}

// A valid first datagram of message 7 on stream 2 with a body of 25 bytes (three datagrams).
DatagramHeader firstOfThree() {
  DatagramHeader header;
  header.m_messageStreamID = 2;
  header.m_messageID = 7;
  header.m_bodySize = 25;
  header.m_dataSize = CAPACITY;
  return header;
}

struct RefusalCase {
  const char* m_field;
  // The datagrams fed; the last one breaks the rule.
  std::function<std::vector<Bytes>()> m_datagrams;
};

Bytes withByte(Bytes p_bytes, size_t p_offset, unsigned char p_value) {
  p_bytes[p_offset] = p_value;
  return p_bytes;
}

Bytes withHeader(std::function<void(DatagramHeader&)> p_change) {
  DatagramHeader header = firstOfThree();
  p_change(header);
  return craft(header);
}

// Data checksums are checked some datagrams later, a few at a time: a corrupted first datagram
// must still stop the message its later datagrams complete, and the WARN names its own message.
TEST(DatagramReceiver, CorruptDataIsRefusedEvenWhenLaterDatagramsCompleteTheMessage) {
  const Bytes first = craft(firstOfThree());
  const Bytes corrupted = withByte(first, ZOR_MESSAGE_DATAGRAM_HEADER_SIZE + 2, first[ZOR_MESSAGE_DATAGRAM_HEADER_SIZE + 2] ^ 0x40);
  DatagramHeader second = firstOfThree();
  second.m_datagramID = 1;
  DatagramHeader third = firstOfThree();
  third.m_datagramID = 2;
  third.m_dataSize = 5;
  // Another stream's one-datagram message sits between, so the check spans messages too.
  DatagramHeader other;
  other.m_messageStreamID = 9;
  other.m_messageID = 8;
  other.m_bodySize = 4;
  other.m_dataSize = 4;
  for (const bool corruptFirst : {false, true}) {
   for (const bool scatters : {false, true}) {
    SCOPED_TRACE(std::string(corruptFirst ? "first datagram corrupted" : "all datagrams good") +
                 (scatters ? ", scattered" : ""));
    MemoryDatagramChannel channel;
    // Scattered, datagram 1 comes true inside the prediction and the other stream's ends it.
    channel.m_scatters = scatters;
    channel.feed(corruptFirst ? corrupted : first);
    channel.feed(craft(second));
    channel.feed(craft(other));
    channel.feed(craft(third));
    DatagramReceiver receiver;
    std::vector<uint32_t> handedOut;
    bool_t result = TRUE;
    const std::string log = captureStdout([&] {
      while (result && !channel.allReceived()) {
        DataMessage* message = nullptr;
        result = receiver.receiveMessage(channel, DATAGRAM_SIZE, TransportLimits(), message);
        if (message != nullptr) {
          handedOut.push_back(message->m_messageID);
          message->release();
        }
      }
    });
    if (corruptFirst) {
      EXPECT_FALSE(result);
      EXPECT_TRUE(handedOut.empty()) << handedOut.size();
      EXPECT_TRUE(contains(log, "message 7 in stream 2, field dataChecksum:")) << log;
      EXPECT_EQ(channel.m_closeCount, 1);
    } else {
      EXPECT_TRUE(result);
      EXPECT_EQ(handedOut, (std::vector<uint32_t>{8, 7}));
      EXPECT_EQ(channel.m_closeCount, 0);
      // Only the other stream's datagram, as far as the prediction reached into it, went back.
      EXPECT_EQ(channel.m_givenBackTotal, scatters ? ZOR_MESSAGE_DATAGRAM_HEADER_SIZE + 5 : 0);
    }
   }
  }
}

TEST(DatagramReceiver, RefusesEveryBrokenDatagramAndClosesTheConnection) {
  typedef zor::DatagramHeaderOffsets O;
  const Bytes good = craft(firstOfThree());
  const auto second = [](std::function<void(DatagramHeader&)> p_change) {
    DatagramHeader header = firstOfThree();
    header.m_datagramID = 1;
    p_change(header);
    return craft(header);
  };
  const RefusalCase cases[] = {
      {"headerChecksum", [&] { return std::vector<Bytes>{withByte(good, O::HEADER_CHECKSUM, good[0] ^ 1)}; }},
      // A header byte changed after the checksum was taken.
      {"headerChecksum", [&] { return std::vector<Bytes>{withByte(good, O::MESSAGE_ID, 8)}; }},
      {"datagramType", [] { return std::vector<Bytes>{withHeader([](DatagramHeader& h) { h.m_datagramType = 1; })}; }},
      {"fecType", [] { return std::vector<Bytes>{withHeader([](DatagramHeader& h) { h.m_fecType = 1; })}; }},
      {"reserved1", [] { return std::vector<Bytes>{withHeader([](DatagramHeader& h) { h.m_reserved1 = 1; })}; }},
      {"reserved2", [] { return std::vector<Bytes>{withHeader([](DatagramHeader& h) { h.m_reserved2 = 0x80; })}; }},
      {"reserved3", [] { return std::vector<Bytes>{withHeader([](DatagramHeader& h) { h.m_reserved3 = 1; })}; }},
      {"messageSection", [] { return std::vector<Bytes>{withHeader([](DatagramHeader& h) { h.m_messageSection = 2; })}; }},
      {"datagramID", [] { return std::vector<Bytes>{withHeader([](DatagramHeader& h) { h.m_datagramID = 3; })}; }},
      // The payload section is empty: no datagram of it can exist.
      {"datagramID", [] { return std::vector<Bytes>{withHeader([](DatagramHeader& h) { h.m_messageSection = 1; })}; }},
      // Datagram 1 before datagram 0 would leave bytes never written.
      {"datagramID", [&] { return std::vector<Bytes>{second([](DatagramHeader&) {})}; }},
      // A repeated datagram would count twice towards completion.
      {"datagramID", [&] { return std::vector<Bytes>{good, good}; }},
      {"dataSize", [] { return std::vector<Bytes>{withHeader([](DatagramHeader& h) { h.m_dataSize = 0; })}; }},
      {"dataSize", [] { return std::vector<Bytes>{withHeader([](DatagramHeader& h) { h.m_dataSize = CAPACITY + 1; })}; }},
      {"dataSize", [] { return std::vector<Bytes>{withHeader([](DatagramHeader& h) { h.m_dataSize = CAPACITY - 1; })}; }},
      // Datagram 2 of 25 bytes has 5 left.
      {"dataSize", [&] {
         return std::vector<Bytes>{good, second([](DatagramHeader&) {}), second([](DatagramHeader& h) { h.m_datagramID = 2; })};
       }},
      {"dataChecksum", [&] { return std::vector<Bytes>{withByte(good, ZOR_MESSAGE_DATAGRAM_HEADER_SIZE + 4, good[54] ^ 1)}; }},
      {"bodySize", [] { return std::vector<Bytes>{withHeader([](DatagramHeader& h) { h.m_bodySize = 1001; })}; }},
      // Would end the process if it were allocated.
      {"payloadSize", [] {
         return std::vector<Bytes>{withHeader([](DatagramHeader& h) { h.m_payloadSize = 1ull << 62; })};
       }},
      {"bodySize", [&] { return std::vector<Bytes>{good, second([](DatagramHeader& h) { h.m_bodySize = 26; })}; }},
      {"payloadSize", [&] { return std::vector<Bytes>{good, second([](DatagramHeader& h) { h.m_payloadSize = 1; })}; }},
      {"messageStreamID", [&] { return std::vector<Bytes>{good, second([](DatagramHeader& h) { h.m_messageStreamID = 5; })}; }},
  };
  TransportLimits limits;
  limits.m_maxSectionSize = 1000;
  // Scattered, a broken datagram after a good one arrives inside a prediction and is refused there.
  for (const bool scatters : {false, true})
  for (const RefusalCase& c : cases) {
    const std::vector<Bytes> datagrams = c.m_datagrams();
    SCOPED_TRACE(std::string(c.m_field) + " after " + std::to_string(datagrams.size() - 1) + " good datagram(s)" +
                 (scatters ? ", scattered" : ""));
    MemoryDatagramChannel channel;
    channel.m_scatters = scatters;
    for (const Bytes& datagram : datagrams) {
      channel.feed(datagram);
    }
    DatagramReceiver receiver;
    bool_t result = TRUE;
    DataMessage* message = nullptr;
    const std::string log = captureStdout([&] {
      while (result && !channel.allReceived() && message == nullptr) {
        result = receiver.receiveMessage(channel, DATAGRAM_SIZE, limits, message);
      }
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(message, nullptr);
    EXPECT_TRUE(contains(log, "WARN")) << log;
    EXPECT_TRUE(contains(log, std::string("field ") + c.m_field + ":")) << log;
    EXPECT_EQ(channel.m_closeCount, 1);
    EXPECT_TRUE(receiver.hasFailed());
    // Nothing more is read from a peer that broke the format.
    channel.feed(craft(firstOfThree()));
    EXPECT_FALSE(receiver.receiveMessage(channel, DATAGRAM_SIZE, limits, message));
    EXPECT_EQ(message, nullptr);
  }
}

TEST(DatagramReceiver, BoundsThePartlyReceivedMessages) {
  struct BoundCase {
    const char* m_name;
    uint32_t m_perStream;
    uint32_t m_total;
    uint64_t m_bytes;
    std::vector<uint32_t> m_streams;
    // The refusal's field and reason, or none.
    const char* m_refusal;
  };
  // Each message declares a body of 25 bytes and costs that and its fixed cost.
  const uint64_t messageCost = 25 + TransportLimits::PARTIAL_MESSAGE_COST;
  const BoundCase cases[] = {
      {"per stream", 2, 1000, 1000 * messageCost, {2, 2, 5, 2}, "field messageStreamID: too many partly received messages in the stream"},
      {"in bytes across streams", 10, 1000, 3 * messageCost - 1, {2, 3, 4}, "field messageID: partly received messages would hold more"},
      {"in messages across streams", 10, 3, 1000 * messageCost, {2, 3, 4, 6}, "field messageID: too many partly received messages (3)"},
      {"within all three", 2, 3, 3 * messageCost, {2, 2, 5}, nullptr},
  };
  for (const BoundCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    TransportLimits limits;
    limits.m_maxPartialMessagesPerStream = c.m_perStream;
    limits.m_maxPartialMessages = c.m_total;
    limits.m_maxPartialBytes = c.m_bytes;
    MemoryDatagramChannel channel;
    for (size_t i = 0; i < c.m_streams.size(); ++i) {
      DatagramHeader header = firstOfThree();
      header.m_messageStreamID = c.m_streams[i];
      header.m_messageID = static_cast<uint32_t>(i);
      channel.feed(craft(header));
    }
    DatagramReceiver receiver;
    bool_t result = TRUE;
    DataMessage* message = nullptr;
    const std::string log = captureStdout([&] {
      while (result && !channel.allReceived()) {
        result = receiver.receiveMessage(channel, DATAGRAM_SIZE, limits, message);
      }
    });
    EXPECT_EQ(message, nullptr);
    if (c.m_refusal == nullptr) {
      EXPECT_TRUE(result) << log;
      EXPECT_EQ(channel.m_closeCount, 0);
    } else {
      EXPECT_FALSE(result);
      EXPECT_TRUE(contains(log, c.m_refusal)) << log;
      EXPECT_EQ(channel.m_closeCount, 1);
    }
  }
}

// A peer's tiniest partial messages, each a 51-byte datagram on a stream of its own: what they
// hold is bounded by the limits as large ones are, by bytes (each counts its fixed cost) and by
// their number across all streams.
TEST(DatagramReceiver, ManyTinyPartialMessagesHoldNoMoreThanTheLimits) {
  struct TinyCase {
    const char* m_name;
    uint64_t m_bytes;
    size_t m_datagrams;
    const char* m_refusal;
  };
  const TransportLimits defaults;
  const TinyCase cases[] = {
      {"by bytes", 256 * 1024, 20000, "partly received messages would hold more bytes than the limit"},
      {"by number", defaults.m_maxPartialBytes, defaults.m_maxPartialMessages + 1000, "too many partly received messages ("},
  };
  for (const TinyCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    MemoryDatagramChannel channel;
    for (size_t i = 0; i < c.m_datagrams; ++i) {
      DatagramHeader header;
      header.m_messageStreamID = static_cast<uint32_t>(i);
      header.m_messageID = static_cast<uint32_t>(i);
      header.m_bodySize = 1;
      header.m_payloadSize = 1;
      header.m_messageSection = 1;
      header.m_dataSize = 1;
      channel.feed(craft(header));
    }
    // One chunk a call, so what the receiver holds is seen between the datagrams.
    channel.m_pauseAfterEachPiece = true;
    TransportLimits limits;
    limits.m_maxPartialBytes = c.m_bytes;
    const size_t before = heapInUse();
    size_t held = 0;
    bool_t result = TRUE;
    const std::string log = captureStdout([&] {
      DatagramReceiver receiver;
      while (result && (!channel.allReceived() || channel.m_pauseNext)) {
        DataMessage* message = nullptr;
        result = receiver.receiveMessage(channel, DATAGRAM_SIZE, limits, message);
        EXPECT_EQ(message, nullptr);
        const size_t now = heapInUse();
        held = now - before > held ? now - before : held;
      }
    });
    EXPECT_FALSE(result);
    EXPECT_TRUE(contains(log, c.m_refusal)) << log.substr(0, 2000);
    EXPECT_EQ(channel.m_closeCount, 1);
    const uint64_t bound = c.m_bytes < limits.m_maxPartialMessages * TransportLimits::PARTIAL_MESSAGE_COST
                               ? c.m_bytes
                               : limits.m_maxPartialMessages * TransportLimits::PARTIAL_MESSAGE_COST;
    EXPECT_LE(held, bound);
  }
}

// The first datagram of message p_messageID, alone on stream p_messageID, of a message that
// declares the given sections; its section's data is whatever the first datagram holds.
Bytes firstDatagramOf(uint32_t p_messageID, uint32_t p_bodySize, uint64_t p_payloadSize) {
  DatagramHeader header;
  header.m_messageStreamID = p_messageID;
  header.m_messageID = p_messageID;
  header.m_bodySize = p_bodySize;
  header.m_payloadSize = p_payloadSize;
  header.m_messageSection = p_bodySize == 0 ? 1 : 0;
  const uint64_t section = p_bodySize == 0 ? p_payloadSize : p_bodySize;
  header.m_dataSize = static_cast<uint32_t>(section < CAPACITY ? section : CAPACITY);
  return craft(header);
}

struct Fed {
  bool_t m_result = TRUE;
  std::string m_log;
};

// Receives what p_channel holds until it is used up or the receiver refuses.
Fed receiveFed(DatagramReceiver& p_receiver, MemoryDatagramChannel& p_channel, const TransportLimits& p_limits) {
  Fed fed;
  fed.m_log = captureStdout([&] {
    while (fed.m_result && !p_channel.allReceived()) {
      DataMessage* message = nullptr;
      fed.m_result = p_receiver.receiveMessage(p_channel, DATAGRAM_SIZE, p_limits, message);
      if (message != nullptr) {
        message->release();
      }
    }
  });
  return fed;
}

// Before it has authenticated a peer may claim no more than the negotiation and the
// authentication need; the refusal names the peer and says which limits it passed. Once admitted,
// the same claims are within the transport's own limits.
TEST(DatagramReceiver, AStrangerIsHeldToSmallLimitsUntilAdmitted) {
  struct StrangerCase {
    const char* m_name;
    std::vector<Bytes> m_datagrams;
    const char* m_refusal;
  };
  const uint32_t largest = static_cast<uint32_t>(TransportLimits::UNAUTHENTICATED_MAX_SECTION_SIZE);
  std::vector<Bytes> claims;
  std::vector<Bytes> many;
  for (uint32_t i = 0; i < 4; ++i) {
    claims.push_back(firstDatagramOf(i, largest, 0));
  }
  for (uint32_t i = 0; i <= TransportLimits::UNAUTHENTICATED_MAX_PARTIAL_MESSAGES; ++i) {
    many.push_back(firstDatagramOf(i, 25, 0));
  }
  const StrangerCase cases[] = {
      {"a body above the stranger's section size", {firstDatagramOf(0, largest + 1, 0)},
       "field bodySize: larger than the transport's limit before authentication (65537); closing the connection to "
       "192.0.2.7:4711"},
      {"a payload above it", {firstDatagramOf(0, 0, largest + 1)},
       "field payloadSize: larger than the transport's limit before authentication (65537)"},
      {"claims that hold more bytes together", claims,
       "field messageID: partly received messages would hold more bytes than the limit before authentication"},
      {"more messages than a stranger may have partly received", many,
       "field messageID: too many partly received messages before authentication (8)"},
  };
  const TransportLimits admitted;
  const TransportLimits stranger = TransportLimits::beforeAuthentication(admitted);
  for (const StrangerCase& c : cases) {
    for (const bool isAdmitted : {false, true}) {
      SCOPED_TRACE(std::string(c.m_name) + (isAdmitted ? ", admitted" : ", stranger"));
      MemoryDatagramChannel channel;
      for (const Bytes& datagram : c.m_datagrams) {
        channel.feed(datagram);
      }
      DatagramReceiver receiver;
      receiver.setPeerName(zor::String("192.0.2.7:4711"));
      const Fed fed = receiveFed(receiver, channel, isAdmitted ? admitted : stranger);
      if (isAdmitted) {
        EXPECT_TRUE(fed.m_result) << fed.m_log;
        EXPECT_EQ(channel.m_closeCount, 0);
      } else {
        EXPECT_FALSE(fed.m_result);
        EXPECT_TRUE(contains(fed.m_log, "WARN")) << fed.m_log;
        EXPECT_TRUE(contains(fed.m_log, c.m_refusal)) << fed.m_log;
        EXPECT_TRUE(contains(fed.m_log, "closing the connection to 192.0.2.7:4711")) << fed.m_log;
        EXPECT_EQ(channel.m_closeCount, 1);
      }
    }
  }
  // Smaller limits of the transport's own stay smaller for a stranger.
  TransportLimits tight;
  tight.m_maxSectionSize = 100;
  EXPECT_EQ(TransportLimits::beforeAuthentication(tight).m_maxSectionSize, 100u);
}

// Receivers that share a budget: a peer whose next message would take the budget past its limit is
// refused with the WARN naming it, the budget keeps what the others hold, and everything taken
// comes back as messages complete or their connection goes.
TEST(DatagramReceiver, PeersSharingABudgetCannotPushItOver) {
  const uint64_t message = 25 + TransportLimits::PARTIAL_MESSAGE_COST;
  TransportBudget budget(3 * message);
  const TransportLimits limits;
  DatagramReceiver first;
  first.shareBudget(&budget);
  first.setPeerName(zor::String("192.0.2.1:1001"));
  MemoryDatagramChannel firstChannel;
  // Messages 7 and 8, three datagrams each; their first datagrams now, the rest later.
  std::vector<Bytes> rest;
  for (const uint32_t id : {7u, 8u}) {
    for (uint32_t datagram = 0; datagram < 3; ++datagram) {
      DatagramHeader header = firstOfThree();
      header.m_messageID = id;
      header.m_messageStreamID = id;
      header.m_datagramID = datagram;
      header.m_dataSize = datagram == 2 ? 5 : CAPACITY;
      if (datagram == 0) {
        firstChannel.feed(craft(header));
      } else {
        rest.push_back(craft(header));
      }
    }
  }
  EXPECT_TRUE(receiveFed(first, firstChannel, limits).m_result);
  EXPECT_EQ(budget.getBytesInUse(), 2 * message);

  {
    DatagramReceiver second;
    second.shareBudget(&budget);
    second.setPeerName(zor::String("192.0.2.2:2002"));
    MemoryDatagramChannel secondChannel;
    secondChannel.feed(firstDatagramOf(1, 25, 0));
    EXPECT_TRUE(receiveFed(second, secondChannel, limits).m_result);
    EXPECT_EQ(budget.getBytesInUse(), 3 * message);
    secondChannel.feed(firstDatagramOf(2, 25, 0));
    const Fed refused = receiveFed(second, secondChannel, limits);
    EXPECT_FALSE(refused.m_result);
    EXPECT_TRUE(contains(refused.m_log,
                         "field messageID: partly received messages of all connections would hold more bytes than "
                         "their budget"))
        << refused.m_log;
    EXPECT_TRUE(contains(refused.m_log, "closing the connection to 192.0.2.2:2002")) << refused.m_log;
    EXPECT_EQ(secondChannel.m_closeCount, 1);
    // The refused connection gave back what it held; the first one's stays.
    EXPECT_EQ(budget.getBytesInUse(), 2 * message);
  }

  for (const Bytes& datagram : rest) {
    firstChannel.feed(datagram);
  }
  EXPECT_TRUE(receiveFed(first, firstChannel, limits).m_result);
  EXPECT_EQ(firstChannel.m_closeCount, 0);
  EXPECT_EQ(budget.getBytesInUse(), 0u);

  // A receiver that goes with messages partly received gives them back too.
  {
    DatagramReceiver leaving;
    leaving.shareBudget(&budget);
    MemoryDatagramChannel channel;
    channel.feed(firstDatagramOf(3, 25, 0));
    EXPECT_TRUE(receiveFed(leaving, channel, limits).m_result);
    EXPECT_EQ(budget.getBytesInUse(), message);
  }
  EXPECT_EQ(budget.getBytesInUse(), 0u);
}

// A message of one datagram (an input event, an acknowledgement) is whole with its data and joins
// no look-up of the partly received ones; while its data comes it still counts against the
// budget, and every way its receive ends gives that back and leaves nothing held.
TEST(DatagramReceiver, AOneDatagramMessageGivesBackWhatItCountedHoweverItEnds) {
  struct EndCase {
    const char* m_name;
    // Bytes of the datagram fed: all of them, or its header and part of its data.
    size_t m_fedDataBytes;
    bool m_spoilData;
    // The feed ends as a peer that closed rather than pauses.
    bool m_channelFails;
    bool_t m_result;
  };
  const EndCase cases[] = {
      {"whole", 5, false, false, TRUE},
      {"cut by the channel", 2, false, true, FALSE},
      {"refused data", 5, true, false, FALSE},
      {"waiting when the receiver goes", 2, false, false, TRUE},
  };
  const uint64_t counted = 5 + TransportLimits::PARTIAL_MESSAGE_COST;
  for (const EndCase& end : cases) {
    SCOPED_TRACE(end.m_name);
    TransportBudget budget;
    {
      DatagramReceiver receiver;
      receiver.shareBudget(&budget);
      MemoryDatagramChannel channel;
      Bytes datagram = firstDatagramOf(9, 5, 0);
      if (end.m_spoilData) {
        datagram.back() ^= 1;
      }
      datagram.resize(ZOR_MESSAGE_DATAGRAM_HEADER_SIZE + end.m_fedDataBytes);
      channel.feed(datagram);
      channel.m_endIsPause = !end.m_channelFails;
      DataMessage* message = nullptr;
      bool_t result = TRUE;
      captureStdout([&] { result = receiver.receiveMessage(channel, DATAGRAM_SIZE, TransportLimits(), message); });
      EXPECT_EQ(result, end.m_result);
      EXPECT_EQ(message != nullptr, end.m_fedDataBytes == 5 && !end.m_spoilData);
      if (message != nullptr) {
        EXPECT_TRUE(Bytes(message->getBody(), message->getBody() + 5) == pattern(5, 0));
        message->release();
      }
      EXPECT_EQ(channel.m_closeCount, end.m_spoilData ? 1 : 0);
      const bool waiting = end.m_result && end.m_fedDataBytes < 5;
      EXPECT_EQ(receiver.getPartialBytes(), waiting ? counted : 0u);
      EXPECT_EQ(budget.getBytesInUse(), waiting ? counted : 0u);
    }
    EXPECT_EQ(budget.getBytesInUse(), 0u);
  }
}

}  // namespace
