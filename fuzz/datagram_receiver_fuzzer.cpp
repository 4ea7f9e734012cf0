// The datagram receiver, through which every byte a peer sends passes: any input either yields
// complete messages within the limits or a refusal that closes the connection once and keeps the
// receiver failed; nothing is written outside a message (the sanitizers watch); and between any
// two calls the heap the receiver holds, as the sanitizer counts it, stays within the limit on
// partly received bytes, which is also what it counts. The first byte chooses how the bytes
// arrive and whether the checksums are made right first, so the fuzzer reaches the checks behind
// them, whether receives scatter, so predicted datagrams are checked as well, and whether the
// limits are tight, so a few hundred bytes of input reach them, whether they are a stranger's (a
// server's peer before it authenticated), and whether the budget the receiver shares is tighter
// still; the budget must count exactly what the receiver holds and get all of it back. The second
// byte chooses the datagram size.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_check.h"
#include "zor_common/crypto/xxhash.h"
#include "zor_core/transport/datagram_header.h"
#include "zor_core/transport/datagram_receiver.h"
#include "zor_core/transport/transport_budget.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOR_FUZZ_HEAP_COUNTED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZOR_FUZZ_HEAP_COUNTED 1
#endif

#ifdef ZOR_FUZZ_HEAP_COUNTED
// The sanitizer runtime's count of the bytes held by live allocations; g++ ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using zor::DatagramHeader;

// Bytes held on the heap now; 0 without a sanitizer to count them, which leaves the bound unchecked.
size_t heapInUse() {
#ifdef ZOR_FUZZ_HEAP_COUNTED
  return __sanitizer_get_current_allocated_bytes();
#else
  return 0;
#endif
}
using zor::ZOR_MESSAGE_DATAGRAM_HEADER_SIZE;

class BufferChannel : public zor::DatagramChannel {
 public:
  BufferChannel(const std::vector<unsigned char>& p_bytes, size_t p_pieceSize)
      : m_bytes(p_bytes), m_pieceSize(p_pieceSize) {}

  zor::bool_t sendAll(const void*, size_t) override { return TRUE; }
  zor::bool_t receiveSome(void* p_data, size_t p_size, size_t& p_done) override {
    p_done = 0;
    if (!m_givenBack.empty()) {
      p_done = p_size < m_givenBack.size() ? p_size : m_givenBack.size();
      memcpy(p_data, m_givenBack.data(), p_done);
      m_givenBack.erase(m_givenBack.begin(), m_givenBack.begin() + static_cast<std::ptrdiff_t>(p_done));
      return TRUE;
    }
    if (m_pause) {
      m_pause = false;
      return TRUE;
    }
    if (m_position == m_bytes.size()) {
      return FALSE;
    }
    p_done = p_size < m_pieceSize ? p_size : m_pieceSize;
    if (p_done > m_bytes.size() - m_position) {
      p_done = m_bytes.size() - m_position;
    }
    memcpy(p_data, m_bytes.data() + m_position, p_done);
    m_position += p_done;
    m_pause = true;
    return TRUE;
  }
  zor::bool_t receivesScattered() const override { return m_scatters && m_givenBack.empty(); }
  zor::bool_t receiveScattered(const zor::SocketReceiveBuffer* p_pieces, size_t p_count, size_t& p_done) override {
    size_t total = 0;
    for (size_t i = 0; i < p_count; ++i) {
      total += p_pieces[i].m_size;
    }
    std::vector<unsigned char> joined(total);
    if (!receiveSome(joined.data(), total, p_done)) {
      return FALSE;
    }
    size_t at = 0;
    for (size_t i = 0; i < p_count && at < p_done; ++i) {
      const size_t size = p_pieces[i].m_size < p_done - at ? p_pieces[i].m_size : p_done - at;
      memcpy(p_pieces[i].m_data, joined.data() + at, size);
      at += size;
    }
    return TRUE;
  }
  void giveBack(const zor::SocketReceiveBuffer* p_pieces, size_t p_count, size_t p_size) override {
    ZOR_FUZZ_CHECK(m_givenBack.empty());
    for (size_t i = 0; i < p_count && p_size > 0; ++i) {
      const size_t size = p_pieces[i].m_size < p_size ? p_pieces[i].m_size : p_size;
      const unsigned char* bytes = static_cast<const unsigned char*>(p_pieces[i].m_data);
      m_givenBack.insert(m_givenBack.end(), bytes, bytes + size);
      p_size -= size;
    }
    ZOR_FUZZ_CHECK(p_size == 0);
  }
  void closeConnection() override { ++m_closeCount; }

  const std::vector<unsigned char>& m_bytes;
  size_t m_pieceSize;
  size_t m_position = 0;
  bool m_pause = false;
  int m_closeCount = 0;
  bool m_scatters = false;
  std::vector<unsigned char> m_givenBack;
};

// Sets both checksums of every datagram the bytes hold, as a sender would have.
void repairChecksums(std::vector<unsigned char>& p_bytes) {
  size_t at = 0;
  while (at + ZOR_MESSAGE_DATAGRAM_HEADER_SIZE <= p_bytes.size()) {
    unsigned char* header = p_bytes.data() + at;
    DatagramHeader fields;
    zor::zor_decodeDatagramHeader(header, fields);
    const size_t dataStart = at + ZOR_MESSAGE_DATAGRAM_HEADER_SIZE;
    const size_t available = p_bytes.size() - dataStart;
    const size_t dataSize = fields.m_dataSize < available ? fields.m_dataSize : available;
    const uint32_t dataChecksum = zor_xxHash32(p_bytes.data() + dataStart, dataSize, 0);
    for (size_t i = 0; i < 4; ++i) {
      header[zor::DatagramHeaderOffsets::DATA_CHECKSUM + i] = static_cast<unsigned char>(dataChecksum >> (8 * i));
    }
    const uint32_t headerChecksum = zor::zor_computeDatagramHeaderChecksum(header);
    for (size_t i = 0; i < 4; ++i) {
      header[zor::DatagramHeaderOffsets::HEADER_CHECKSUM + i] = static_cast<unsigned char>(headerChecksum >> (8 * i));
    }
    at = dataStart + dataSize;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  if (p_size < 2) {
    return 0;
  }
  static const size_t PIECES[] = {SIZE_MAX, 1, 2, 3, 5, 7, 13, 50};
  const uint8_t mode = p_data[0];
  const uint32_t datagramSize = ZOR_MESSAGE_DATAGRAM_HEADER_SIZE + 1 + p_data[1];
  std::vector<unsigned char> bytes(p_data + 2, p_data + p_size);
  if ((mode & 1) != 0) {
    repairChecksums(bytes);
  }
  BufferChannel channel(bytes, PIECES[(mode >> 1) & 7]);
  channel.m_scatters = (mode & 16) != 0;
  zor::TransportLimits limits;
  limits.m_maxSectionSize = 1 << 20;
  limits.m_maxPartialMessagesPerStream = 2;
  limits.m_maxPartialBytes = 4 << 20;
  if ((mode & 32) != 0) {
    // Room for a few small messages: what many tiny ones would hold beyond their bytes shows.
    limits.m_maxSectionSize = 2048;
    limits.m_maxPartialMessages = 64;
    limits.m_maxPartialBytes = 8 * 1024;
  }
  if ((mode & 64) != 0) {
    limits = zor::TransportLimits::beforeAuthentication(limits);
  }
  zor::TransportBudget budget((mode & 128) != 0 ? 6 * 1024 : limits.m_maxPartialBytes);
  // Besides the partly received messages the receiver holds its prediction slots once it has
  // scattered, and the channel what was given back to it; a little for the tables' own blocks
  // and the log lines' text.
  const size_t heldBeyondMessages = (channel.m_scatters ? 64 * 1024 : 0) + 2 * bytes.size() + 4096;

  const size_t heapBefore = heapInUse();
  // The receiver goes before the budget is looked at last.
  {
    zor::DatagramReceiver receiver;
    receiver.shareBudget(&budget);
    size_t messages = 0;
    for (;;) {
      zor::DataMessage* message = reinterpret_cast<zor::DataMessage*>(1);
      const zor::bool_t result = receiver.receiveMessage(channel, datagramSize, limits, message);
      ZOR_FUZZ_CHECK(receiver.getPartialBytes() <= limits.m_maxPartialBytes);
      ZOR_FUZZ_CHECK(budget.getBytesInUse() == receiver.getPartialBytes());
      ZOR_FUZZ_CHECK(budget.getBytesInUse() <= budget.getLimit());
      if (!result) {
        ZOR_FUZZ_CHECK(message == nullptr);
        ZOR_FUZZ_CHECK(channel.m_closeCount == (receiver.hasFailed() ? 1 : 0));
        break;
      }
      if (message != nullptr) {
        ++messages;
        ZOR_FUZZ_CHECK(message->getBodySize() <= limits.m_maxSectionSize);
        ZOR_FUZZ_CHECK(message->getPayloadSize() <= limits.m_maxSectionSize);
        ZOR_FUZZ_CHECK(message->getBodySize() + message->getPayloadSize() > 0);
        ZOR_FUZZ_CHECK(message->m_bodyDatagramsDone == message->m_bodyDatagramCount);
        ZOR_FUZZ_CHECK(message->m_payloadDatagramsDone == message->m_payloadDatagramCount);
        message->release();
      }
      // A message handed out was the caller's to give back: the rest is the receiver's.
      const size_t heapNow = heapInUse();
      ZOR_FUZZ_CHECK((heapNow > heapBefore ? heapNow - heapBefore : 0) <= limits.m_maxPartialBytes + heldBeyondMessages);
    }
    // Every message took one datagram at least, each of more than a header.
    ZOR_FUZZ_CHECK(messages * (ZOR_MESSAGE_DATAGRAM_HEADER_SIZE + 1) <= bytes.size());
    if (receiver.hasFailed()) {
      zor::DataMessage* message = nullptr;
      ZOR_FUZZ_CHECK(!receiver.receiveMessage(channel, datagramSize, limits, message) && message == nullptr);
    }
  }
  ZOR_FUZZ_CHECK(budget.getBytesInUse() == 0);
  return 0;
}
