#include "zor_core/transport/datagram_receiver.h"

#include <cinttypes>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/memory/heap.h"
#include "zor_common/text/text_escaping.h"
#include "zor_core/transport/transport_features.h"

namespace zor {

namespace {

const char* sectionName(uint8_t p_section) { return p_section == 0 ? "body" : "payload"; }

// Two pieces per datagram within the system's limit of pieces per receive, and about a megabyte
// at most: more fills no socket buffer, and the hashing that follows finds it still in cache.
constexpr size_t MAX_PREDICTED_DATAGRAMS = 512;
constexpr uint64_t MAX_PREDICTED_BYTES = 1024 * 1024;
// A receive that came short of its prediction shows how much arrives at once: the next one
// predicts twice that (no fewer than this), so a receiver that keeps up with its sender does not
// lay out hundreds of places per call for the few dozen datagrams that are there.
constexpr size_t MIN_PREDICTED_DATAGRAMS = 16;

// The first memory a section gets: a peer's declared size costs nothing until data comes, and from
// here a section's memory at least doubles each time its data reaches the end, so a large section
// is moved a handful of times and never holds more than twice what arrived.
constexpr uint64_t MIN_SECTION_RESERVE = 64 * 1024;

uint64_t partialMessageBytes(const DataMessage* p_message) {
  return p_message->getBodySize() + p_message->getPayloadSize() + TransportLimits::PARTIAL_MESSAGE_COST;
}

size_t limitAfterShortReceive(size_t p_datagrams) {
  const size_t doubled = 2 * p_datagrams;
  return doubled < MIN_PREDICTED_DATAGRAMS   ? MIN_PREDICTED_DATAGRAMS
         : doubled > MAX_PREDICTED_DATAGRAMS ? MAX_PREDICTED_DATAGRAMS
                                             : doubled;
}

}  // namespace

DatagramReceiver::DatagramReceiver()
    : m_current(nullptr),
      m_headerBytes(),
      m_position(nullptr),
      m_bytesLeft(0),
      m_header(),
      m_dataStart(nullptr),
      m_partialMessages(),
      m_partialMessagesPerStream(),
      m_unlisted(nullptr),
      m_partialBytes(0),
      m_budget(nullptr),
      m_peerName(),
      m_failed(FALSE),
      m_pending(),
      m_pendingCount(0),
      m_expected(),
      m_expectedCount(0),
      m_predictedHeaders(nullptr),
      m_predictedDatagrams(nullptr),
      m_predictedPieces(nullptr),
      m_predictionLimit(MAX_PREDICTED_DATAGRAMS),
      m_spares(new SectionPages()),
      m_receiveSequence() {}

DatagramReceiver::~DatagramReceiver() {
  releaseAll();
  zor_free(m_predictedHeaders);
  zor_free(m_predictedDatagrams);
  zor_free(m_predictedPieces);
  m_spares->release();
}

void DatagramReceiver::reset() {
  releaseAll();
  m_header = DatagramHeader();
  m_failed = FALSE;
  // Messages still held give their pages back to the former spares, which go with the last.
  m_spares->release();
  m_spares = new SectionPages();
  m_receiveSequence.detach();
}

void DatagramReceiver::shareBudget(TransportBudget* p_budget) {
  ZOR_ASSERT(m_partialBytes == 0);
  m_budget = p_budget;
}

void DatagramReceiver::releaseAll() {
  for (HashMap<uint32_t, DataMessage*>::iterator it = m_partialMessages.begin(); it != m_partialMessages.end(); ++it) {
    it->m_second->release();
  }
  m_partialMessages.clear();
  m_partialMessagesPerStream.clear();
  if (m_unlisted != nullptr) {
    m_unlisted->release();
    m_unlisted = nullptr;
  }
  if (m_budget != nullptr) {
    m_budget->giveBack(m_partialBytes);
  }
  m_partialBytes = 0;
  m_pendingCount = 0;
  m_expectedCount = 0;
  m_predictionLimit = MAX_PREDICTED_DATAGRAMS;
  m_current = nullptr;
  m_position = nullptr;
  m_dataStart = nullptr;
  m_bytesLeft = 0;
}

void DatagramReceiver::noteSection(DataMessage* p_message, uint8_t p_section, bool_t p_more) {
  const uint32_t messageID = p_message->m_messageID;
  // Sections that take turns are found at the front.
  for (size_t i = 0; i < m_expectedCount; ++i) {
    if (m_expected[i].m_messageID == messageID && m_expected[i].m_section == p_section) {
      forgetSection(i);
      break;
    }
  }
  if (!p_more) {
    return;
  }
  if (m_expectedCount == MAX_EXPECTED_SECTIONS) {
    forgetSection(0);
  }
  m_expected[m_expectedCount++] = ExpectedSection{p_message, messageID, p_section};
}

void DatagramReceiver::forgetSection(size_t p_index) {
  ZOR_ASSERT(p_index < m_expectedCount);
  memmove(m_expected + p_index, m_expected + p_index + 1, (m_expectedCount - p_index - 1) * sizeof(ExpectedSection));
  --m_expectedCount;
}

void DatagramReceiver::dropMessage(DataMessage* p_message) {
  if (p_message == m_unlisted) {
    // Never expected nor looked up: it had one datagram.
    m_unlisted = nullptr;
  } else {
    // A message dropped before it is whole may still have sections to come.
    for (size_t i = m_expectedCount; i > 0; --i) {
      if (m_expected[i - 1].m_messageID == p_message->m_messageID) {
        forgetSection(i - 1);
      }
    }
    m_partialMessages.remove(p_message->m_messageID);
    HashMap<uint32_t, uint32_t>::iterator count = m_partialMessagesPerStream.find(p_message->getMessageStreamID());
    ZOR_ASSERT(count != m_partialMessagesPerStream.end() && count->m_second > 0);
    if (--count->m_second == 0) {
      m_partialMessagesPerStream.removeByPosition(count);
    }
  }
  m_partialBytes -= partialMessageBytes(p_message);
  if (m_budget != nullptr) {
    m_budget->giveBack(partialMessageBytes(p_message));
  }
}

bool_t DatagramReceiver::reserveSection(DatagramChannel& p_channel, DataMessage* p_message, uint8_t p_section,
                                        uint64_t p_end) {
  const uint64_t reserved = p_message->getReservedSize(p_section);
  if (p_end <= reserved) {
    return TRUE;
  }
  // Data waiting for its checksum is hashed where it lies, and the section may move.
  if (!checkPendingData(p_channel)) {
    return FALSE;
  }
  const uint64_t sectionSize = p_section == 0 ? p_message->getBodySize() : p_message->getPayloadSize();
  uint64_t size = 2 * reserved > MIN_SECTION_RESERVE ? 2 * reserved : MIN_SECTION_RESERVE;
  size = size < p_end ? p_end : size;
  size = size > sectionSize ? sectionSize : size;
  const unsigned char* before = p_section == 0 ? p_message->getBody() : p_message->getPayload();
  // Inside a datagram's data of this section the place being written moves with the section.
  const bool_t inside = m_current == p_message && m_bytesLeft > 0 && m_header.m_messageSection == p_section;
  const size_t positionOffset = inside ? static_cast<size_t>(m_position - before) : 0;
  const size_t dataOffset = inside ? static_cast<size_t>(m_dataStart - before) : 0;
  if (!p_message->reserveSection(p_section, size)) {
    return refuse(p_channel, p_section == 0 ? "bodySize" : "payloadSize", "no memory for the section's data", size,
                  p_message->m_messageID, p_message->getMessageStreamID());
  }
  if (inside) {
    unsigned char* after = p_section == 0 ? p_message->getBody() : p_message->getPayload();
    m_position = after + positionOffset;
    m_dataStart = after + dataOffset;
  }
  return TRUE;
}

bool_t DatagramReceiver::refuse(DatagramChannel& p_channel, const char* p_field, const char* p_reason,
                                uint64_t p_value, const char* p_qualifier) {
  return refuse(p_channel, p_field, p_reason, p_value, m_header.m_messageID, m_header.m_messageStreamID, p_qualifier);
}

bool_t DatagramReceiver::refuse(DatagramChannel& p_channel, const char* p_field, const char* p_reason,
                                uint64_t p_value, uint32_t p_messageID, uint32_t p_streamID,
                                const char* p_qualifier) {
  const bool_t named = m_peerName.getLength() != 0 ? TRUE : FALSE;
  ZOR_LOG_WARN("Refused datagram of message %u in stream %u, field %s: %s%s (%" PRIu64 "); closing the connection%s%s",
               p_messageID, p_streamID, p_field, p_reason, p_qualifier, p_value, named ? " to " : "",
               zor_escapeLogText(named ? m_peerName.getData() : "").getData());
  releaseAll();
  // A refused peer is not received from again: the pages its messages left for the next ones go
  // now, not with the transport (messages still held give theirs back to the former spares).
  m_spares->release();
  m_spares = new SectionPages();
  m_failed = TRUE;
  p_channel.closeConnection();
  return FALSE;
}

bool_t DatagramReceiver::checkPendingData(DatagramChannel& p_channel) {
  const size_t count = m_pendingCount;
  if (count == 0) {
    return TRUE;
  }
  m_pendingCount = 0;
  const unsigned char* data[DATAGRAM_CHECKSUM_BATCH] = {};
  uint32_t sizes[DATAGRAM_CHECKSUM_BATCH] = {};
  uint32_t checksums[DATAGRAM_CHECKSUM_BATCH] = {};
  for (size_t i = 0; i < count; ++i) {
    data[i] = m_pending[i].m_data;
    sizes[i] = m_pending[i].m_size;
  }
  zor_computeDatagramChecksums(data, sizes, count, checksums);
  for (size_t i = 0; i < count; ++i) {
    if (checksums[i] != m_pending[i].m_checksum) {
      return refuse(p_channel, "dataChecksum", "the data does not match its checksum", m_pending[i].m_checksum,
                    m_pending[i].m_messageID, m_pending[i].m_streamID);
    }
  }
  return TRUE;
}

DatagramReceiver::StepEnum DatagramReceiver::receiveBlock(DatagramChannel& p_channel, bool_t p_inPlace) {
  while (m_bytesLeft > 0) {
    size_t received = 0;
    const size_t size = static_cast<size_t>(m_bytesLeft);
    if (!(p_inPlace ? p_channel.receiveInPlace(m_position, size, received)
                    : p_channel.receiveSome(m_position, size, received))) {
      return StepEnum::FAILED;
    }
    if (received == 0) {
      return StepEnum::WAITING;
    }
    ZOR_ASSERT(received <= m_bytesLeft);
    m_position += received;
    m_bytesLeft -= received;
  }
  return StepEnum::GO_ON;
}

bool_t DatagramReceiver::checkDatagram(DatagramChannel& p_channel, uint64_t p_capacity,
                                       const TransportLimits& p_limits, DataMessage* p_predicted) {
  const DatagramHeader& header = m_header;
  const uint32_t capacity = static_cast<uint32_t>(p_capacity);
  if (zor_computeDatagramHeaderChecksum(m_headerBytes) != header.m_headerChecksum) {
    return refuse(p_channel, "headerChecksum", "the header does not match its checksum", header.m_headerChecksum);
  }
  if (header.m_datagramType != 0) {
    return refuse(p_channel, "datagramType", "unknown datagram type", header.m_datagramType);
  }
  if (header.m_fecType != static_cast<uint8_t>(FecTypeEnum::NONE)) {
    return refuse(p_channel, "fecType", "no error correction scheme is applied to datagrams", header.m_fecType);
  }
  if (header.m_reserved1 != 0) {
    return refuse(p_channel, "reserved1", "reserved byte is not 0", header.m_reserved1);
  }
  if (header.m_reserved2 != 0) {
    return refuse(p_channel, "reserved2", "reserved byte is not 0", header.m_reserved2);
  }
  if (header.m_reserved3 != 0) {
    return refuse(p_channel, "reserved3", "reserved byte is not 0", header.m_reserved3);
  }
  if (header.m_messageSection > static_cast<uint8_t>(MessageSectionEnum::PAYLOAD)) {
    return refuse(p_channel, "messageSection", "neither body nor payload", header.m_messageSection);
  }
  const char* const limitsOf = p_limits.m_beforeAuthentication ? " before authentication" : "";
  if (header.m_bodySize > p_limits.m_maxSectionSize) {
    return refuse(p_channel, "bodySize", "larger than the transport's limit", header.m_bodySize, limitsOf);
  }
  if (header.m_payloadSize > p_limits.m_maxSectionSize ||
      zor_getDatagramCount(header.m_payloadSize, capacity) > UINT32_MAX) {
    return refuse(p_channel, "payloadSize", "larger than the transport's limit", header.m_payloadSize, limitsOf);
  }
  const bool_t body = header.m_messageSection == static_cast<uint8_t>(MessageSectionEnum::BODY);
  const uint64_t sectionSize = body ? header.m_bodySize : header.m_payloadSize;
  if (header.m_datagramID >= zor_getDatagramCount(sectionSize, capacity)) {
    return refuse(p_channel, "datagramID", "not below the datagram count of its section", header.m_datagramID);
  }
  const uint64_t offset = header.m_datagramID * p_capacity;
  const uint64_t expectedSize = sectionSize - offset < p_capacity ? sectionSize - offset : p_capacity;
  if (header.m_dataSize != expectedSize) {
    return refuse(p_channel, "dataSize", "not the size of the datagram's place in its section", header.m_dataSize);
  }

  DataMessage* message = p_predicted;
  if (message == nullptr) {
    HashMap<uint32_t, DataMessage*>::iterator partial = m_partialMessages.find(header.m_messageID);
    if (partial != m_partialMessages.end()) {
      message = partial->m_second;
      ZOR_ASSERT(message != NULL);
    }
  }
  if (message != nullptr) {
    ZOR_ASSERT(message->m_messageID == header.m_messageID);
    if (message->getMessageStreamID() != header.m_messageStreamID) {
      return refuse(p_channel, "messageStreamID", "differs from the message's earlier datagrams",
                    header.m_messageStreamID);
    }
    if (message->getBodySize() != header.m_bodySize) {
      return refuse(p_channel, "bodySize", "differs from the message's earlier datagrams", header.m_bodySize);
    }
    if (message->getPayloadSize() != header.m_payloadSize) {
      return refuse(p_channel, "payloadSize", "differs from the message's earlier datagrams", header.m_payloadSize);
    }
  }
  // A sender moves each section forward datagram by datagram over an ordered connection, so
  // anything but the next one is a repeat or leaves a hole of bytes never written.
  const uint32_t done = message == nullptr ? 0 : (body ? message->m_bodyDatagramsDone : message->m_payloadDatagramsDone);
  if (header.m_datagramID != done) {
    return refuse(p_channel, "datagramID", "not the next datagram of its section", header.m_datagramID);
  }
  if (message == nullptr) {
    HashMap<uint32_t, uint32_t>::iterator streamCount = m_partialMessagesPerStream.find(header.m_messageStreamID);
    const uint32_t partialsInStream = streamCount != m_partialMessagesPerStream.end() ? streamCount->m_second : 0;
    if (partialsInStream >= p_limits.m_maxPartialMessagesPerStream) {
      return refuse(p_channel, "messageStreamID", "too many partly received messages in the stream",
                    header.m_messageStreamID, limitsOf);
    }
    if (m_partialMessages.getSize() >= p_limits.m_maxPartialMessages) {
      return refuse(p_channel, "messageID", "too many partly received messages", m_partialMessages.getSize(),
                    limitsOf);
    }
    const uint64_t messageBytes = header.m_bodySize + header.m_payloadSize + TransportLimits::PARTIAL_MESSAGE_COST;
    if (m_partialBytes + messageBytes > p_limits.m_maxPartialBytes) {
      return refuse(p_channel, "messageID", "partly received messages would hold more bytes than the limit",
                    m_partialBytes + messageBytes, limitsOf);
    }
    // Taken last: a refusal above leaves the budget as it was.
    if (m_budget != nullptr && !m_budget->take(messageBytes)) {
      return refuse(p_channel, "messageID",
                    "partly received messages of all connections would hold more bytes than their budget",
                    m_budget->getBytesInUse() + messageBytes);
    }
    message = new DataMessage();
    message->useSpares(m_spares);
    message->setMessageStreamID(header.m_messageStreamID);
    message->m_messageID = header.m_messageID;
    message->declareSections(header.m_bodySize, header.m_payloadSize);
    message->m_bodyDatagramCount = static_cast<uint32_t>(zor_getDatagramCount(header.m_bodySize, capacity));
    message->m_payloadDatagramCount = static_cast<uint32_t>(zor_getDatagramCount(header.m_payloadSize, capacity));
    if (static_cast<uint64_t>(message->m_bodyDatagramCount) + message->m_payloadDatagramCount == 1) {
      // Whole with its data, as input events and acknowledgements are: no datagram of another
      // message comes before that, so it would leave the look-ups as soon as it joined them.
      m_unlisted = message;
    } else {
      m_partialMessages.pushBack(header.m_messageID, message, nullptr);
      if (streamCount != m_partialMessagesPerStream.end()) {
        ++streamCount->m_second;
      } else {
        m_partialMessagesPerStream.pushBack(header.m_messageStreamID, 1, nullptr);
      }
    }
    m_partialBytes += messageBytes;
  }
  noteSection(message, header.m_messageSection,
              header.m_datagramID + 1 < (body ? message->m_bodyDatagramCount : message->m_payloadDatagramCount));
  m_current = message;
  m_bytesLeft = 0;
  return TRUE;
}

bool_t DatagramReceiver::receiveMessage(DatagramChannel& p_channel, uint32_t p_datagramSize,
                                        const TransportLimits& p_limits, DataMessage*& p_message) {
  ZOR_ASSERT_SEQUENCE(m_receiveSequence);
  p_message = nullptr;
  if (m_failed) {
    ZOR_LOG_DEBUG("The connection was closed after a refused datagram");
    return FALSE;
  }
  if (p_datagramSize <= ZOR_MESSAGE_DATAGRAM_HEADER_SIZE) {
    ZOR_LOG_WARN("A datagram size of %u bytes leaves no room for data", p_datagramSize);
    return FALSE;
  }
  const uint64_t capacity = p_datagramSize - ZOR_MESSAGE_DATAGRAM_HEADER_SIZE;
  for (;;) {
    if (p_channel.receivesScattered() && canPredict()) {
      const StepEnum predicted = receivePredicted(p_channel, capacity, p_limits, p_message);
      if (predicted != StepEnum::GO_ON) {
        return predicted != StepEnum::FAILED ? TRUE : FALSE;
      }
      continue;
    }
    if (m_current == nullptr) {
      if (m_bytesLeft == 0) {
        m_position = m_headerBytes;
        m_bytesLeft = ZOR_MESSAGE_DATAGRAM_HEADER_SIZE;
      }
      const uint64_t bytesLeft = m_bytesLeft;
      const StepEnum header = receiveBlock(p_channel, FALSE);
      if (header != StepEnum::GO_ON && !checkPendingData(p_channel)) {
        return FALSE;
      }
      if (header == StepEnum::FAILED) {
        ZOR_LOG_DEBUG("Unable to receive bytes for message data of size: %d", static_cast<int>(bytesLeft));
        m_position = nullptr;
        m_bytesLeft = 0;
        return FALSE;
      }
      if (header == StepEnum::WAITING) {
        return TRUE;
      }
      m_position = nullptr;
      zor_decodeDatagramHeader(m_headerBytes, m_header);
      if (!checkDatagram(p_channel, capacity, p_limits)) {
        return FALSE;
      }
    }

    if (m_bytesLeft == 0) {
      if (!reserveSection(p_channel, m_current, m_header.m_messageSection,
                          m_header.m_datagramID * capacity + m_header.m_dataSize)) {
        return FALSE;
      }
      unsigned char* section = m_header.m_messageSection == 0 ? m_current->getBody() : m_current->getPayload();
      m_dataStart = section + m_header.m_datagramID * capacity;
      m_position = m_dataStart;
      m_bytesLeft = m_header.m_dataSize;
    }
    // Only a checked header has made m_position a place in the message.
    const StepEnum data = receiveBlock(p_channel, TRUE);
    if (data != StepEnum::GO_ON && !checkPendingData(p_channel)) {
      return FALSE;
    }
    if (data == StepEnum::FAILED) {
      ZOR_LOG_DEBUG("Unable to receive bytes for %s:data of size: %d", sectionName(m_header.m_messageSection),
                    static_cast<int>(m_header.m_dataSize));
      dropMessage(m_current);
      m_current->release();
      m_current = nullptr;
      m_position = nullptr;
      m_bytesLeft = 0;
      return FALSE;
    }
    if (data == StepEnum::WAITING) {
      return TRUE;
    }
    const StepEnum completed = completeDatagram(p_channel, p_message);
    if (completed != StepEnum::GO_ON) {
      return completed == StepEnum::MESSAGE ? TRUE : FALSE;
    }
  }
}

DatagramReceiver::StepEnum DatagramReceiver::completeDatagram(DatagramChannel& p_channel, DataMessage*& p_message) {
  m_position = nullptr;
  m_pending[m_pendingCount++] = PendingData{m_dataStart, m_header.m_dataSize, m_header.m_dataChecksum,
                                            m_header.m_messageID, m_header.m_messageStreamID};
  if (m_pendingCount == DATAGRAM_CHECKSUM_BATCH && !checkPendingData(p_channel)) {
    return StepEnum::FAILED;
  }
  DataMessage* message = m_current;
  m_current = nullptr;
  const bool_t body = m_header.m_messageSection == 0;
  if (body) {
    ++message->m_bodyDatagramsDone;
  } else {
    ++message->m_payloadDatagramsDone;
  }
  if (message->m_bodyDatagramsDone == message->m_bodyDatagramCount &&
      message->m_payloadDatagramsDone == message->m_payloadDatagramCount) {
    if (!checkPendingData(p_channel)) {
      return StepEnum::FAILED;
    }
    dropMessage(message);
    ZOR_LOG_TRACE("Received message in stream %u (bodySize:%u, payloadSize:%llu)", message->getMessageStreamID(),
                  message->getBodySize(), static_cast<unsigned long long>(message->getPayloadSize()));
    p_message = message;
    return StepEnum::MESSAGE;
  }
  return StepEnum::GO_ON;
}

void DatagramReceiver::forgetSkippedSection(const DatagramHeader& p_header, const PredictedDatagram& p_expected) {
  // A new message takes its turn among the others and says nothing of them; a section expected
  // to come but passed over by one that is known has stopped for now, and comes back with its
  // next datagram, at the place in the turns where it then stands.
  size_t skipped = m_expectedCount;
  bool_t known = FALSE;
  for (size_t i = 0; i < m_expectedCount; ++i) {
    if (m_expected[i].m_messageID == p_header.m_messageID && m_expected[i].m_section == p_header.m_messageSection) {
      known = TRUE;
    } else if (m_expected[i].m_messageID == p_expected.m_message->m_messageID &&
               m_expected[i].m_section == p_expected.m_section) {
      skipped = i;
    }
  }
  if (known && skipped < m_expectedCount) {
    forgetSection(skipped);
  }
}

bool_t DatagramReceiver::canPredict() {
  if (m_current != nullptr) {
    // Inside a datagram's data: worth it while its section has more after it.
    const bool_t body = m_header.m_messageSection == 0;
    return m_bytesLeft > 0 &&
           m_header.m_datagramID + 1 < (body ? m_current->m_bodyDatagramCount : m_current->m_payloadDatagramCount);
  }
  return m_expectedCount > 0;
}

DatagramReceiver::StepEnum DatagramReceiver::receivePredicted(DatagramChannel& p_channel, uint64_t p_capacity,
                                                             const TransportLimits& p_limits,
                                                             DataMessage*& p_message) {
  // The receive goes on where the last one stopped: inside a datagram's data, inside a header, or
  // at a header's start.
  const bool_t insideData = m_current != nullptr;
  const size_t headerLeft = !insideData ? static_cast<size_t>(m_bytesLeft) : 0;
  // Every expected section gets memory for its next place before any place is laid out, as a
  // section that grows moves; the places stop where a section's memory ends, and it grows once its
  // data reaches there.
  struct Turn {
    DataMessage* m_message;
    uint8_t m_section;
    uint32_t m_first;
    uint32_t m_count;
    uint64_t m_sectionSize;
  };
  Turn turns[MAX_EXPECTED_SECTIONS];
  const size_t turnCount = m_expectedCount;
  for (size_t i = 0; i < turnCount; ++i) {
    Turn& turn = turns[i];
    turn.m_message = m_expected[i].m_message;
    turn.m_section = m_expected[i].m_section;
    const bool_t body = turn.m_section == 0;
    const bool_t current = insideData && turn.m_message == m_current && turn.m_section == m_header.m_messageSection;
    turn.m_first = (body ? turn.m_message->m_bodyDatagramsDone : turn.m_message->m_payloadDatagramsDone) +
                   (current ? 1 : 0);
    turn.m_count = body ? turn.m_message->m_bodyDatagramCount : turn.m_message->m_payloadDatagramCount;
    ZOR_ASSERT(turn.m_first < turn.m_count);
    turn.m_sectionSize = body ? turn.m_message->getBodySize() : turn.m_message->getPayloadSize();
    const uint64_t firstEnd = turn.m_first * p_capacity + p_capacity;
    if (!reserveSection(p_channel, turn.m_message, turn.m_section,
                        firstEnd < turn.m_sectionSize ? firstEnd : turn.m_sectionSize)) {
      return StepEnum::FAILED;
    }
  }
  if (m_predictedHeaders == nullptr) {
    m_predictedHeaders =
        static_cast<unsigned char*>(zor_malloc(MAX_PREDICTED_DATAGRAMS * ZOR_MESSAGE_DATAGRAM_HEADER_SIZE));
    m_predictedDatagrams =
        static_cast<PredictedDatagram*>(zor_malloc(MAX_PREDICTED_DATAGRAMS * sizeof(PredictedDatagram)));
    m_predictedPieces =
        static_cast<SocketReceiveBuffer*>(zor_malloc((2 * MAX_PREDICTED_DATAGRAMS + 1) * sizeof(SocketReceiveBuffer)));
  }
  size_t pieceCount = 0;
  uint64_t bytes = 0;
  if (insideData) {
    m_predictedPieces[pieceCount++] = {m_position, static_cast<size_t>(m_bytesLeft)};
    bytes += m_bytesLeft;
  }
  const size_t firstPair = pieceCount;
  // Turn after turn, only places that no datagram has filled yet. The last datagram of a section
  // ends the run: it may make its message whole, which is handed over with nothing received after.
  size_t predicted = 0;
  bool_t more = TRUE;
  for (uint32_t round = 0; more; ++round) {
    more = FALSE;
    for (size_t i = 0; i < turnCount; ++i) {
      const Turn& turn = turns[i];
      const uint32_t datagramID = turn.m_first + round;
      if (datagramID >= turn.m_count) {
        continue;
      }
      if (predicted == m_predictionLimit || bytes >= MAX_PREDICTED_BYTES) {
        more = FALSE;
        break;
      }
      const uint64_t offset = datagramID * p_capacity;
      const uint64_t size = turn.m_sectionSize - offset < p_capacity ? turn.m_sectionSize - offset : p_capacity;
      if (offset + size > turn.m_message->getReservedSize(turn.m_section)) {
        more = FALSE;
        break;
      }
      if (predicted == 0 && headerLeft > 0) {
        m_predictedPieces[pieceCount++] = {m_position, headerLeft};
      } else {
        m_predictedPieces[pieceCount++] = {m_predictedHeaders + predicted * ZOR_MESSAGE_DATAGRAM_HEADER_SIZE,
                                           ZOR_MESSAGE_DATAGRAM_HEADER_SIZE};
      }
      unsigned char* section = turn.m_section == 0 ? turn.m_message->getBody() : turn.m_message->getPayload();
      m_predictedPieces[pieceCount++] = {section + offset, static_cast<size_t>(size)};
      m_predictedDatagrams[predicted] = PredictedDatagram{turn.m_message, datagramID, turn.m_section};
      bytes += m_predictedPieces[pieceCount - 2].m_size + size;
      ++predicted;
      if (datagramID + 1 == turn.m_count) {
        more = FALSE;
        break;
      }
      more = TRUE;
    }
  }
  ZOR_ASSERT(predicted > 0);
  size_t received = 0;
  if (!p_channel.receiveScattered(m_predictedPieces, pieceCount, received)) {
    if (!checkPendingData(p_channel)) {
      return StepEnum::FAILED;
    }
    ZOR_LOG_DEBUG("Unable to receive bytes for the next datagrams of a %s",
                  sectionName(insideData ? m_header.m_messageSection : m_predictedDatagrams[0].m_section));
    if (insideData) {
      dropMessage(m_current);
      m_current->release();
      m_current = nullptr;
    }
    m_position = nullptr;
    m_bytesLeft = 0;
    return StepEnum::FAILED;
  }
  if (received == 0) {
    return checkPendingData(p_channel) ? StepEnum::WAITING : StepEnum::FAILED;
  }
  size_t used = 0;
  if (insideData) {
    used = received < m_bytesLeft ? received : static_cast<size_t>(m_bytesLeft);
    m_position += used;
    m_bytesLeft -= used;
    if (m_bytesLeft > 0) {
      return StepEnum::GO_ON;
    }
    const StepEnum completed = completeDatagram(p_channel, p_message);
    if (completed != StepEnum::GO_ON) {
      // A message is whole only at its last datagram, after which nothing was predicted.
      ZOR_ASSERT(completed == StepEnum::FAILED || used == received);
      return completed;
    }
  }
  for (size_t k = 0; k < predicted; ++k) {
    SocketReceiveBuffer* pair = m_predictedPieces + firstPair + 2 * k;
    const bool_t inHeaderBytes = k == 0 && headerLeft > 0;
    const size_t headerSize = pair[0].m_size;
    if (received - used < headerSize) {
      // Cut short inside a header: what came is the header in progress, the rest comes later.
      m_predictionLimit = limitAfterShortReceive(k + 1);
      const size_t got = received - used;
      if (inHeaderBytes) {
        m_position += got;
        m_bytesLeft -= got;
      } else {
        memcpy(m_headerBytes, pair[0].m_data, got);
        m_position = m_headerBytes + got;
        m_bytesLeft = ZOR_MESSAGE_DATAGRAM_HEADER_SIZE - got;
      }
      return StepEnum::GO_ON;
    }
    const unsigned char* headerBytes = inHeaderBytes ? m_headerBytes : static_cast<unsigned char*>(pair[0].m_data);
    DatagramHeader header;
    zor_decodeDatagramHeader(headerBytes, header);
    const PredictedDatagram& expected = m_predictedDatagrams[k];
    if (header.m_messageID != expected.m_message->m_messageID || header.m_messageSection != expected.m_section ||
        header.m_datagramID != expected.m_datagramID) {
      forgetSkippedSection(header, expected);
      // From this header on the bytes are the channel's again, in the order they came.
      size_t size = received - used;
      if (inHeaderBytes) {
        pair[0] = {m_headerBytes, ZOR_MESSAGE_DATAGRAM_HEADER_SIZE};
        size += ZOR_MESSAGE_DATAGRAM_HEADER_SIZE - headerSize;
      }
      p_channel.giveBack(pair, 2 * (predicted - k), size);
      m_position = nullptr;
      m_bytesLeft = 0;
      // Streams that take turns would have most of a long prediction copied back: predict
      // little until the guesses come true again.
      m_predictionLimit = k == 0 ? 1 : (2 * k < MAX_PREDICTED_DATAGRAMS ? 2 * k : MAX_PREDICTED_DATAGRAMS);
      return StepEnum::GO_ON;
    }
    if (!inHeaderBytes) {
      memcpy(m_headerBytes, headerBytes, ZOR_MESSAGE_DATAGRAM_HEADER_SIZE);
    }
    m_header = header;
    used += headerSize;
    m_position = nullptr;
    m_bytesLeft = 0;
    if (!checkDatagram(p_channel, p_capacity, p_limits, expected.m_message)) {
      return StepEnum::FAILED;
    }
    // The checks put this datagram exactly where its data was received.
    ZOR_ASSERT(m_current == expected.m_message && m_header.m_dataSize == pair[1].m_size);
    m_dataStart = static_cast<unsigned char*>(pair[1].m_data);
    const size_t arrived = received - used < m_header.m_dataSize ? received - used : m_header.m_dataSize;
    used += arrived;
    if (arrived < m_header.m_dataSize) {
      m_position = m_dataStart + arrived;
      m_bytesLeft = m_header.m_dataSize - arrived;
      m_predictionLimit = limitAfterShortReceive(k + 1);
      return StepEnum::GO_ON;
    }
    const StepEnum completed = completeDatagram(p_channel, p_message);
    if (completed != StepEnum::GO_ON) {
      ZOR_ASSERT(completed == StepEnum::FAILED || used == received);
      return completed;
    }
  }
  if (predicted == m_predictionLimit) {
    m_predictionLimit = 2 * predicted < MAX_PREDICTED_DATAGRAMS ? 2 * predicted : MAX_PREDICTED_DATAGRAMS;
  }
  return StepEnum::GO_ON;
}

}  // namespace zor
