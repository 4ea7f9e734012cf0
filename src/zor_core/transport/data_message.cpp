#include "zor_core/transport/data_message.h"

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/memory/heap.h"

namespace zor {

namespace {

// p_size bytes from the framework heap, filled from p_data when there is one; null for 0 bytes.
unsigned char* newSection(uint64_t p_size, const void* p_data) {
  if (p_size == 0) {
    return nullptr;
  }
  unsigned char* section = static_cast<unsigned char*>(zor_malloc(static_cast<size_t>(p_size)));
  if (p_data != nullptr) {
    memcpy(section, p_data, static_cast<size_t>(p_size));
  }
  return section;
}

}  // namespace

DataMessage::DataMessage()
    : m_messageID(0),
      m_bodyDatagramCount(0),
      m_bodyDatagramsDone(0),
      m_bodyOffset(0),
      m_payloadDatagramCount(0),
      m_payloadDatagramsDone(0),
      m_payloadOffset(0),
      m_messageStreamID(0),
      m_bodySize(0),
      m_payloadSize(0),
      m_body(nullptr),
      m_payload(nullptr),
      m_bodyReserved(0),
      m_payloadReserved(0),
      m_borrowed(FALSE) {}

DataMessage::~DataMessage() { releaseSections(); }

void DataMessage::releaseSections() {
  if (!m_borrowed) {
    zor_free(m_body);
    zor_free(m_payload);
  }
  m_body = nullptr;
  m_payload = nullptr;
  m_bodyReserved = 0;
  m_payloadReserved = 0;
  m_borrowed = FALSE;
}

void DataMessage::borrowSections(uint32_t p_bodySize, const void* p_body, uint64_t p_payloadSize,
                                 const void* p_payload) {
  releaseSections();
  // Never written through: the sender only reads a borrowed message.
  m_body = p_bodySize == 0 ? nullptr : static_cast<unsigned char*>(const_cast<void*>(p_body));
  m_bodySize = p_bodySize;
  m_payload = p_payloadSize == 0 ? nullptr : static_cast<unsigned char*>(const_cast<void*>(p_payload));
  m_payloadSize = p_payloadSize;
  m_bodyReserved = p_bodySize;
  m_payloadReserved = p_payloadSize;
  m_borrowed = TRUE;
}

void DataMessage::ownSections() {
  if (!m_borrowed) {
    return;
  }
  unsigned char* body = newSection(m_bodySize, m_body);
  unsigned char* payload = newSection(m_payloadSize, m_payload);
  m_body = body;
  m_payload = payload;
  m_borrowed = FALSE;
}

void DataMessage::declareSections(uint32_t p_bodySize, uint64_t p_payloadSize) {
  releaseSections();
  m_bodySize = p_bodySize;
  m_payloadSize = p_payloadSize;
}

uint64_t DataMessage::getReservedSize(uint8_t p_section) const {
  return p_section == 0 ? m_bodyReserved : m_payloadReserved;
}

bool_t DataMessage::reserveSection(uint8_t p_section, uint64_t p_size) {
  const bool_t body = p_section == 0;
  uint64_t& reserved = body ? m_bodyReserved : m_payloadReserved;
  ZOR_ASSERT(!m_borrowed && p_size <= (body ? m_bodySize : m_payloadSize));
  if (p_size <= reserved) {
    return TRUE;
  }
  unsigned char*& section = body ? m_body : m_payload;
  void* grown = zor_tryRealloc(section, static_cast<size_t>(p_size));
  if (grown == nullptr) {
    return FALSE;
  }
  section = static_cast<unsigned char*>(grown);
  reserved = p_size;
  return TRUE;
}

RefCountedData* DataMessage::clone() const { return new DataMessage(); }

uint32_t DataMessage::getMessageStreamID() const { return m_messageStreamID; }

void DataMessage::setMessageStreamID(uint32_t p_streamID) { m_messageStreamID = p_streamID; }

uint32_t DataMessage::getBodySize() const { return m_bodySize; }

unsigned char* DataMessage::getBody() const { return m_body; }

void DataMessage::setBody(uint32_t p_size, const void* p_data) {
  // The new bytes may come from the old body.
  unsigned char* body = newSection(p_size, p_data);
  ownSections();
  zor_free(m_body);
  m_body = body;
  m_bodySize = p_size;
  m_bodyReserved = p_size;
}

uint64_t DataMessage::getPayloadSize() const { return m_payloadSize; }

unsigned char* DataMessage::getPayload() const { return m_payload; }

void DataMessage::setPayload(uint64_t p_size, const void* p_data) {
  unsigned char* payload = newSection(p_size, p_data);
  ownSections();
  zor_free(m_payload);
  m_payload = payload;
  m_payloadSize = p_size;
  m_payloadReserved = p_size;
}

}  // namespace zor
