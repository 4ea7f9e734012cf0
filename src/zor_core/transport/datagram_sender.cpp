#include "zor_core/transport/datagram_sender.h"

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/crypto/xxhash.h"
#include "zor_common/memory/heap.h"
#include "zor_common/os/time.h"
#include "zor_common/zor_threading/mutex_guard.h"
#include "zor_core/transport/datagram_header.h"

namespace zor {

namespace {

const char* sectionName(uint8_t p_section) { return p_section == 0 ? "body" : "payload"; }

// Large enough that a write moves as much as the loopback takes at once; a datagram larger than
// this is written on its own.
constexpr size_t GATHER_SIZE = 256 * 1024;

bool_t isComplete(const DataMessage* p_message) {
  return p_message->m_bodyDatagramsDone == p_message->m_bodyDatagramCount &&
         p_message->m_payloadDatagramsDone == p_message->m_payloadDatagramCount;
}

}  // namespace

DatagramSender::DatagramSender()
    : m_streams(), m_lock(), m_nextMessageID(0), m_gathered(nullptr), m_gatheredSize(0), m_holdWrites(FALSE) {}

DatagramSender::~DatagramSender() {
  clear();
  zor_free(m_gathered);
}

void DatagramSender::clear() {
  SendLockGuard guard(*this);
  for (HashMap<uint32_t, SenderMessageStream*>::iterator it = m_streams.begin(); it != m_streams.end(); ++it) {
    it->m_second->release();
  }
  m_streams.clear();
  m_nextMessageID.exchange(0);
  m_gatheredSize = 0;
  m_holdWrites = FALSE;
}

bool_t DatagramSender::writeGathered(DatagramChannel& p_channel) {
  SendLockGuard guard(*this);
  if (m_gatheredSize == 0) {
    return TRUE;
  }
  const size_t size = m_gatheredSize;
  m_gatheredSize = 0;
  if (!p_channel.sendAll(m_gathered, size)) {
    ZOR_LOG_DEBUG("Unable to send %llu bytes of datagrams", static_cast<unsigned long long>(size));
    return FALSE;
  }
  return TRUE;
}

bool_t DatagramSender::queueMessage(uint32_t p_stream, uint32_t p_bodySize, const void* p_body,
                                    uint64_t p_payloadSize, const void* p_payload, uint32_t p_datagramSize) {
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
  SenderMessageStream* stream = nullptr;
  HashMap<uint32_t, SenderMessageStream*>::iterator found = m_streams.find(p_stream);
  if (found != m_streams.end()) {
    stream = found->m_second;
  } else {
    stream = new SenderMessageStream();
    m_streams.pushBack(p_stream, stream, nullptr);
  }
  DataMessage* message = new DataMessage();
  message->setMessageStreamID(p_stream);
  message->setBody(p_bodySize, p_body);
  message->setPayload(p_payloadSize, p_payload);
  message->m_bodyDatagramCount = static_cast<uint32_t>(zor_getDatagramCount(p_bodySize, capacity));
  message->m_payloadDatagramCount = static_cast<uint32_t>(zor_getDatagramCount(p_payloadSize, capacity));
  message->m_messageID = m_nextMessageID.exchangeAdd(1);
  MutexGuard queueGuard(stream->m_mutex);
  stream->m_queue.pushBack(message);
  return TRUE;
}

bool_t DatagramSender::hasQueuedMessages() {
  SendLockGuard guard(*this);
  for (HashMap<uint32_t, SenderMessageStream*>::iterator it = m_streams.begin(); it != m_streams.end(); ++it) {
    MutexGuard queueGuard(it->m_second->m_mutex);
    if (!it->m_second->m_queue.isEmpty()) {
      return TRUE;
    }
  }
  return FALSE;
}

bool_t DatagramSender::sendPass(DatagramChannel& p_channel, uint32_t p_datagramSize) {
  if (p_datagramSize <= ZOR_MESSAGE_DATAGRAM_HEADER_SIZE) {
    ZOR_LOG_WARN("A datagram size of %u bytes leaves no room for data", p_datagramSize);
    return FALSE;
  }
  const uint64_t capacity = p_datagramSize - ZOR_MESSAGE_DATAGRAM_HEADER_SIZE;
  SendLockGuard guard(*this);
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
      message->release();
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
  header.m_timestamp = static_cast<uint64_t>(zor_getCurrentTime());
  header.m_messageStreamID = p_message->getMessageStreamID();
  header.m_bodySize = p_message->getBodySize();
  header.m_payloadSize = p_message->getPayloadSize();
  header.m_messageID = p_message->m_messageID;
  header.m_messageSection = p_section;
  header.m_dataSize = static_cast<uint32_t>((sectionSize < offset + p_capacity ? sectionSize : offset + p_capacity) - offset);
  header.m_dataChecksum = zor_xxHash32(data, header.m_dataSize, 0);
  const size_t datagramSize = ZOR_MESSAGE_DATAGRAM_HEADER_SIZE + header.m_dataSize;
  if (m_gatheredSize + datagramSize > GATHER_SIZE && !writeGathered(p_channel)) {
    return FALSE;
  }
  if (datagramSize <= GATHER_SIZE) {
    if (m_gathered == nullptr) {
      m_gathered = static_cast<unsigned char*>(zor_malloc(GATHER_SIZE));
    }
    zor_encodeDatagramHeader(header, m_gathered + m_gatheredSize);
    memcpy(m_gathered + m_gatheredSize + ZOR_MESSAGE_DATAGRAM_HEADER_SIZE, data, header.m_dataSize);
    m_gatheredSize += datagramSize;
  } else {
    unsigned char headerBytes[ZOR_MESSAGE_DATAGRAM_HEADER_SIZE];
    zor_encodeDatagramHeader(header, headerBytes);
    if (!p_channel.sendAll(headerBytes, sizeof(headerBytes))) {
      ZOR_LOG_DEBUG("Unable to send bytes for %s:header data of size: %d", sectionName(p_section),
                    static_cast<int>(ZOR_MESSAGE_DATAGRAM_HEADER_SIZE));
      return FALSE;
    }
    if (!p_channel.sendAll(data, header.m_dataSize)) {
      ZOR_LOG_DEBUG("Unable to send bytes for %s:data of size: %d", sectionName(p_section),
                    static_cast<int>(header.m_dataSize));
      return FALSE;
    }
  }
  offset += p_capacity;
  return TRUE;
}

}  // namespace zor
