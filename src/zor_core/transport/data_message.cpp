#include "zor_core/transport/data_message.h"

#include <cstdint>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/memory/heap.h"
#include "zor_core/transport/section_pages.h"

namespace zor {

namespace {

// p_size bytes, filled from p_data when there is one; null for 0 bytes. A large section takes a
// spare of p_spares (null: none) or new pages, p_mappedLength their length; 0 on the framework heap.
unsigned char* newSection(uint64_t p_size, const void* p_data, SectionPages* p_spares, size_t& p_mappedLength) {
  p_mappedLength = 0;
  if (p_size == 0) {
    return nullptr;
  }
  unsigned char* section = nullptr;
  // A size past any address space goes to the heap, which refuses it.
  if (p_size >= SectionPages::MAPPED_SECTION_SIZE && p_size <= SIZE_MAX / 2) {
    const size_t length = SectionPages::lengthOf(p_size);
    section = p_spares != nullptr ? p_spares->takeSpare(length, 2 * length, p_mappedLength) : nullptr;
    if (section == nullptr) {
      section = SectionPages::map(length);
      p_mappedLength = section != nullptr ? length : 0;
    }
  }
  if (section == nullptr) {
    section = static_cast<unsigned char*>(zor_malloc(static_cast<size_t>(p_size)));
  }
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
      m_bodyMappedLength(0),
      m_payloadMappedLength(0),
      m_borrowed(FALSE),
      m_spares(nullptr) {}

DataMessage::~DataMessage() {
  releaseSections();
  if (m_spares != nullptr) {
    m_spares->release();
  }
}

void DataMessage::useSpares(SectionPages* p_spares) {
  if (p_spares != nullptr) {
    p_spares->addRef();
  }
  if (m_spares != nullptr) {
    m_spares->release();
  }
  m_spares = p_spares;
}

void DataMessage::freeSection(unsigned char* p_section, size_t p_mappedLength) {
  if (p_mappedLength == 0) {
    zor_free(p_section);
  } else if (m_spares != nullptr) {
    m_spares->giveBack(p_section, p_mappedLength);
  } else {
    SectionPages::unmap(p_section, p_mappedLength);
  }
}

void DataMessage::releaseSections() {
  if (!m_borrowed) {
    freeSection(m_body, m_bodyMappedLength);
    freeSection(m_payload, m_payloadMappedLength);
  }
  m_body = nullptr;
  m_payload = nullptr;
  m_bodyReserved = 0;
  m_payloadReserved = 0;
  m_bodyMappedLength = 0;
  m_payloadMappedLength = 0;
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
  unsigned char* body = newSection(m_bodySize, m_body, m_spares, m_bodyMappedLength);
  unsigned char* payload = newSection(m_payloadSize, m_payload, m_spares, m_payloadMappedLength);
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
  const uint64_t sectionSize = body ? m_bodySize : m_payloadSize;
  ZOR_ASSERT(!m_borrowed && p_size <= sectionSize);
  if (p_size <= reserved) {
    return TRUE;
  }
  unsigned char*& section = body ? m_body : m_payload;
  size_t& mappedLength = body ? m_bodyMappedLength : m_payloadMappedLength;
  if (mappedLength == 0 && m_spares != nullptr && sectionSize >= SectionPages::MAPPED_SECTION_SIZE) {
    // A spare that holds the whole section is memory already held: taken at the first data, the
    // section never grows.
    const size_t whole = SectionPages::lengthOf(sectionSize);
    size_t spareLength = 0;
    unsigned char* pages = m_spares->takeSpare(whole, whole, spareLength);
    if (pages != nullptr) {
      if (reserved > 0) {
        memcpy(pages, section, static_cast<size_t>(reserved));
      }
      zor_free(section);
      section = pages;
      mappedLength = spareLength;
      reserved = sectionSize;
      return TRUE;
    }
  }
  if (p_size < SectionPages::MAPPED_SECTION_SIZE) {
    void* grown = zor_tryRealloc(section, static_cast<size_t>(p_size));
    if (grown == nullptr) {
      return FALSE;
    }
    section = static_cast<unsigned char*>(grown);
    reserved = p_size;
    return TRUE;
  }
  const size_t length = SectionPages::lengthOf(p_size);
  if (mappedLength < length) {
    // A spare already faulted in beats fresh pages even when what is there is copied over; one
    // larger than the whole section is left for another.
    size_t spareLength = 0;
    unsigned char* pages =
        m_spares != nullptr ? m_spares->takeSpare(length, SectionPages::lengthOf(sectionSize), spareLength) : nullptr;
    // Small pages grown past a large page's size would stay small: those are copied instead.
    const bool_t remap = mappedLength > 0 && (mappedLength >= SectionPages::LARGE_PAGE_SIZE ||
                                              length < SectionPages::LARGE_PAGE_SIZE);
    if (pages == nullptr && remap) {
      pages = SectionPages::grow(section, mappedLength, length);
      spareLength = length;
    } else {
      if (pages == nullptr) {
        pages = SectionPages::map(length);
        spareLength = length;
      }
      if (pages != nullptr && reserved > 0) {
        memcpy(pages, section, static_cast<size_t>(reserved));
        // Pages a section grew out of are no section's: kept as a spare they would push out the
        // whole sections that the next messages of the streams take.
        if (mappedLength == 0) {
          zor_free(section);
        } else {
          SectionPages::unmap(section, mappedLength);
        }
      }
    }
    if (pages == nullptr) {
      return FALSE;
    }
    section = pages;
    mappedLength = spareLength;
  }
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
  size_t mappedLength = 0;
  unsigned char* body = newSection(p_size, p_data, m_spares, mappedLength);
  ownSections();
  freeSection(m_body, m_bodyMappedLength);
  m_body = body;
  m_bodyMappedLength = mappedLength;
  m_bodySize = p_size;
  m_bodyReserved = p_size;
}

uint64_t DataMessage::getPayloadSize() const { return m_payloadSize; }

unsigned char* DataMessage::getPayload() const { return m_payload; }

void DataMessage::setPayload(uint64_t p_size, const void* p_data) {
  size_t mappedLength = 0;
  unsigned char* payload = newSection(p_size, p_data, m_spares, mappedLength);
  ownSections();
  freeSection(m_payload, m_payloadMappedLength);
  m_payload = payload;
  m_payloadMappedLength = mappedLength;
  m_payloadSize = p_size;
  m_payloadReserved = p_size;
}

}  // namespace zor
