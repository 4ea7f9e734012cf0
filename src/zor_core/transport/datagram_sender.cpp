#include "zor_core/transport/datagram_sender.h"


#include "zor_common/base/log.h"
#include "zor_common/memory/heap.h"
#include "zor_common/os/time.h"
#include "zor_common/zor_threading/mutex_guard.h"
#include "zor_core/transport/datagram_checksums.h"
#include "zor_core/transport/datagram_header.h"

namespace zor {

namespace {

const char* sectionName(uint8_t p_section) { return p_section == 0 ? "body" : "payload"; }

// Enough that one write moves as much as a loopback takes at once at the default datagram size,
// and within what the socket gathers in one system call.
constexpr size_t GATHER_DATAGRAMS = 128;

bool_t isComplete(const DataMessage* p_message) {
  return p_message->m_bodyDatagramsDone == p_message->m_bodyDatagramCount &&
         p_message->m_payloadDatagramsDone == p_message->m_payloadDatagramCount;
}

}  // namespace

DatagramSender::DatagramSender()
    : m_streams(),
      m_queuedCount(0),
      m_lock(),
      m_nextMessageID(0),
      m_headers(nullptr),
      m_headerFields(nullptr),
      m_dataChecksums(nullptr),
      m_pieces(nullptr),
      m_gatheredCount(0),
      m_finished(),
      m_holdWrites(FALSE),
      m_failed(FALSE),
      m_spares(new SectionPages()) {}

DatagramSender::~DatagramSender() {
  clear();
  zor_free(m_headers);
  zor_free(m_headerFields);
  zor_free(m_dataChecksums);
  zor_free(m_pieces);
  m_spares->release();
}

void DatagramSender::releaseFinished() {
  for (List<DataMessage*>::iterator it = m_finished.begin(); it != m_finished.end(); ++it) {
    (*it)->release();
  }
  m_finished.clear();
}

void DatagramSender::clear() {
  SendLockGuard guard(*this);
  for (HashMap<uint32_t, SenderMessageStream*>::iterator it = m_streams.begin(); it != m_streams.end(); ++it) {
    it->m_second->release();
  }
  m_streams.clear();
  m_queuedCount = 0;
  m_nextMessageID.exchange(0);
  m_gatheredCount = 0;
  releaseFinished();
  m_holdWrites = FALSE;
  m_failed = FALSE;
  m_spares->release();
  m_spares = new SectionPages();
}

bool_t DatagramSender::checkNotFailed() {
  if (m_failed) {
    ZOR_LOG_DEBUG("An earlier send failed: the connection is not fit for sending");
    return FALSE;
  }
  return TRUE;
}

bool_t DatagramSender::writeGathered(DatagramChannel& p_channel) {
  SendLockGuard guard(*this);
  if (m_failed) {
    m_gatheredCount = 0;
    releaseFinished();
    return checkNotFailed();
  }
  if (m_gatheredCount == 0) {
    releaseFinished();
    return TRUE;
  }
  const size_t count = m_gatheredCount;
  m_gatheredCount = 0;
  sealHeaders(count);
  const bool_t written = p_channel.sendAllPieces(m_pieces, 2 * count);
  releaseFinished();
  if (!written) {
    ZOR_LOG_DEBUG("Unable to send %llu datagrams", static_cast<unsigned long long>(count));
    m_failed = TRUE;
    return FALSE;
  }
  return TRUE;
}

void DatagramSender::sealHeaders(size_t p_count) {
  const unsigned char* data[GATHER_DATAGRAMS] = {};
  uint32_t sizes[GATHER_DATAGRAMS] = {};
  for (size_t i = 0; i < p_count; ++i) {
    data[i] = static_cast<const unsigned char*>(m_pieces[2 * i + 1].m_data);
    sizes[i] = m_headerFields[i].m_dataSize;
  }
  zor_computeDatagramChecksums(data, sizes, p_count, m_dataChecksums);
  // The datagrams of one write leave together: one reading of the clock stamps them all.
  const uint64_t now = static_cast<uint64_t>(zor_getCurrentTime());
  for (size_t i = 0; i < p_count; ++i) {
    m_headerFields[i].m_timestamp = now;
    m_headerFields[i].m_dataChecksum = m_dataChecksums[i];
    zor_encodeDatagramHeader(m_headerFields[i], m_headers + i * ZOR_MESSAGE_DATAGRAM_HEADER_SIZE);
  }
}

bool_t DatagramSender::queueMessage(uint32_t p_stream, uint32_t p_bodySize, const void* p_body,
                                    uint64_t p_payloadSize, const void* p_payload, uint32_t p_datagramSize,
                                    bool_t p_borrow) {
  if (p_datagramSize <= ZOR_MESSAGE_DATAGRAM_HEADER_SIZE) {
    ZOR_LOG_WARN("A datagram size of %u bytes leaves no room for data", p_datagramSize);
    return FALSE;
  }
  const uint32_t capacity = p_datagramSize - ZOR_MESSAGE_DATAGRAM_HEADER_SIZE;
  if (zor_getDatagramCount(p_payloadSize, capacity) > UINT32_MAX) {
    ZOR_LOG_WARN("A payload of %llu bytes needs more datagrams than a message can count",
                 static_cast<unsigned long long>(p_payloadSize));
    return FALSE;
  }
  SendLockGuard guard(*this);
  if (!checkNotFailed()) {
    return FALSE;
  }
  SenderMessageStream* stream = nullptr;
  HashMap<uint32_t, SenderMessageStream*>::iterator found = m_streams.find(p_stream);
  if (found != m_streams.end()) {
    stream = found->m_second;
  } else {
    stream = new SenderMessageStream();
    m_streams.pushBack(p_stream, stream, nullptr);
  }
  DataMessage* message = new DataMessage();
  message->useSpares(m_spares);
  message->setMessageStreamID(p_stream);
  if (p_borrow) {
    message->borrowSections(p_bodySize, p_body, p_payloadSize, p_payload);
  } else {
    message->setBody(p_bodySize, p_body);
    message->setPayload(p_payloadSize, p_payload);
  }
  message->m_bodyDatagramCount = static_cast<uint32_t>(zor_getDatagramCount(p_bodySize, capacity));
  message->m_payloadDatagramCount = static_cast<uint32_t>(zor_getDatagramCount(p_payloadSize, capacity));
  message->m_messageID = m_nextMessageID.exchangeAdd(1);
  MutexGuard queueGuard(stream->m_mutex);
  stream->m_queue.pushBack(message);
  ++m_queuedCount;
  return TRUE;
}

void DatagramSender::ownBorrowedSections() {
  SendLockGuard guard(*this);
  // A flush that left nothing queued, as a flushed message alone leaves it, lent nothing to keep.
  if (m_queuedCount == 0) {
    return;
  }
  if (m_failed) {
    // Nothing queued can go out any more: giving the messages back beats copying the caller's
    // bytes for them.
    for (HashMap<uint32_t, SenderMessageStream*>::iterator it = m_streams.begin(); it != m_streams.end(); ++it) {
      MutexGuard queueGuard(it->m_second->m_mutex);
      for (List<DataMessage*>::iterator message = it->m_second->m_queue.begin();
           message != it->m_second->m_queue.end(); ++message) {
        (*message)->release();
      }
      it->m_second->m_queue.clear();
    }
    m_queuedCount = 0;
    return;
  }
  for (HashMap<uint32_t, SenderMessageStream*>::iterator it = m_streams.begin(); it != m_streams.end(); ++it) {
    MutexGuard queueGuard(it->m_second->m_mutex);
    for (List<DataMessage*>::iterator message = it->m_second->m_queue.begin(); message != it->m_second->m_queue.end();
         ++message) {
      (*message)->ownSections();
    }
  }
}

bool_t DatagramSender::hasQueuedMessages() {
  SendLockGuard guard(*this);
  return m_queuedCount > 0;
}

bool_t DatagramSender::sendPass(DatagramChannel& p_channel, uint32_t p_datagramSize) {
  if (p_datagramSize <= ZOR_MESSAGE_DATAGRAM_HEADER_SIZE) {
    ZOR_LOG_WARN("A datagram size of %u bytes leaves no room for data", p_datagramSize);
    return FALSE;
  }
  const uint64_t capacity = p_datagramSize - ZOR_MESSAGE_DATAGRAM_HEADER_SIZE;
  SendLockGuard guard(*this);
  if (!checkNotFailed()) {
    return FALSE;
  }
  for (HashMap<uint32_t, SenderMessageStream*>::iterator it = m_streams.begin(); it != m_streams.end(); ++it) {
    SenderMessageStream* stream = it->m_second;
    MutexGuard queueGuard(stream->m_mutex);
    if (stream->m_queue.isEmpty()) {
      continue;
    }
    DataMessage* message = stream->m_queue.front();
    // A message without body and payload never reaches the wire.
    if (!isComplete(message)) {
      if (message->m_bodyDatagramsDone < message->m_bodyDatagramCount &&
          !sendDatagram(p_channel, message, 0, capacity)) {
        return FALSE;
      }
      if (message->m_payloadDatagramsDone < message->m_payloadDatagramCount &&
          !sendDatagram(p_channel, message, 1, capacity)) {
        return FALSE;
      }
    }
    if (isComplete(message)) {
      stream->m_queue.popFront();
      --m_queuedCount;
      m_finished.pushBack(message);
    }
  }
  return m_holdWrites ? TRUE : writeGathered(p_channel);
}

bool_t DatagramSender::sendDatagram(DatagramChannel& p_channel, DataMessage* p_message, uint8_t p_section,
                                    uint64_t p_capacity) {
  const bool_t body = p_section == 0;
  uint32_t& done = body ? p_message->m_bodyDatagramsDone : p_message->m_payloadDatagramsDone;
  uint64_t& offset = body ? p_message->m_bodyOffset : p_message->m_payloadOffset;
  const uint64_t sectionSize = body ? p_message->getBodySize() : p_message->getPayloadSize();
  const unsigned char* data = (body ? p_message->getBody() : p_message->getPayload()) + offset;

  DatagramHeader header;
  header.m_datagramID = done++;
  header.m_messageStreamID = p_message->getMessageStreamID();
  header.m_bodySize = p_message->getBodySize();
  header.m_payloadSize = p_message->getPayloadSize();
  header.m_messageID = p_message->m_messageID;
  header.m_messageSection = p_section;
  header.m_dataSize = static_cast<uint32_t>((sectionSize < offset + p_capacity ? sectionSize : offset + p_capacity) - offset);
  if (m_gatheredCount == GATHER_DATAGRAMS && !writeGathered(p_channel)) {
    ZOR_LOG_DEBUG("Unable to send the datagrams gathered before %s datagram %u", sectionName(p_section),
                  header.m_datagramID);
    return FALSE;
  }
  if (m_headers == nullptr) {
    m_headers = static_cast<unsigned char*>(zor_malloc(GATHER_DATAGRAMS * ZOR_MESSAGE_DATAGRAM_HEADER_SIZE));
    m_headerFields = static_cast<DatagramHeader*>(zor_malloc(GATHER_DATAGRAMS * sizeof(DatagramHeader)));
    m_dataChecksums = static_cast<uint32_t*>(zor_malloc(GATHER_DATAGRAMS * sizeof(uint32_t)));
    m_pieces = static_cast<SocketBuffer*>(zor_malloc(2 * GATHER_DATAGRAMS * sizeof(SocketBuffer)));
  }
  unsigned char* headerBytes = m_headers + m_gatheredCount * ZOR_MESSAGE_DATAGRAM_HEADER_SIZE;
  m_headerFields[m_gatheredCount] = header;
  m_pieces[2 * m_gatheredCount] = SocketBuffer{headerBytes, ZOR_MESSAGE_DATAGRAM_HEADER_SIZE};
  m_pieces[2 * m_gatheredCount + 1] = SocketBuffer{data, header.m_dataSize};
  ++m_gatheredCount;
  offset += p_capacity;
  return TRUE;
}

}  // namespace zor
