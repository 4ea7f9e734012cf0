#include "zor_core/stream/memory_stream.h"

#include <cstdint>
#include <cstring>

#include "zor_common/containers/try_size_array.h"
#include "zor_core/stream/stream_text.h"

namespace zor {

void MemoryStreamLevel::init_This() {
  m_array = nullptr;
  m_access = AccessEnum::ZOR_ACCESS_READ_WRITE;
  m_position = 0;
}

void MemoryStreamLevel::release_This() {
  if (m_array != nullptr) {
    m_array->release();
    m_array = nullptr;
  }
}

bool_t MemoryStreamLevel::open(Array<unsigned char>* p_array, AccessEnum p_access) {
  if (p_array == nullptr || m_array != nullptr) {
    return FALSE;
  }
  p_array->addRef();
  m_array = p_array;
  m_access = p_access;
  m_position = 0;
  return TRUE;
}

uint64_t MemoryStreamLevel::getRemaining() const {
  // The owner may have shrunk the array under the stream.
  const uint64_t size = m_array->getSize();
  return m_position < size ? size - m_position : 0;
}

uint64_t MemoryStreamLevel::readBytes(void* p_destination, uint64_t p_count) {
  if (m_array == nullptr || m_access == AccessEnum::ZOR_ACCESS_WRITE) {
    return 0;
  }
  uint64_t count = p_count == 0 ? ZOR_STREAM_READ_ALL : p_count;
  const uint64_t remaining = getRemaining();
  if (count > remaining) {
    count = remaining;
  }
  if (p_destination != nullptr && count != 0) {
    memcpy(p_destination, m_array->getData() + m_position, count);
  }
  m_position += count;
  return count;
}

bool_t MemoryStreamLevel::readString(String& p_text, uint64_t p_count) {
  if (m_array == nullptr || m_access == AccessEnum::ZOR_ACCESS_WRITE) {
    return FALSE;
  }
  const uint64_t remaining = getRemaining();
  if (remaining == 0) {
    return FALSE;
  }
  // The characters are walked in place: the bytes "read ahead" are the array's own.
  const unsigned char* bytes = m_array->getData() + m_position;
  const uint64_t available = p_count == 0 ? (remaining < ZOR_STREAM_READ_ALL ? remaining : ZOR_STREAM_READ_ALL)
                                          : (p_count > remaining / 4 ? remaining : p_count * 4);
  const uint64_t taken = zor_measureStreamCharacters(bytes, available, p_count);
  p_text.pushBackUTF8SubString(reinterpret_cast<const char*>(bytes), taken);
  m_position += taken;
  return TRUE;
}

uint64_t MemoryStreamLevel::writeBytes(const void* p_source, uint64_t p_count) {
  if (m_array == nullptr || m_access == AccessEnum::ZOR_ACCESS_READ || p_count == 0 || p_source == nullptr) {
    return 0;
  }
  // Output grows with what is written, and memory that cannot be had fails this write alone.
  if (!m_array->isFixedSizeDataBound() && m_position <= m_array->getSize() &&
      (p_count > SIZE_MAX - m_position || !zor_tryGrowArray(*m_array, static_cast<size_t>(m_position + p_count)))) {
    return 0;
  }
  const uint64_t written =
      m_array->replace(static_cast<const unsigned char*>(p_source), m_position, p_count, FALSE);
  m_position += written;
  return written;
}

bool_t MemoryStreamLevel::writeString(const String& p_text) {
  if (m_array == nullptr || m_access == AccessEnum::ZOR_ACCESS_READ) {
    return FALSE;
  }
  return writeBytes(p_text.getData(), p_text.getLength()) != 0 ? TRUE : FALSE;
}

bool_t MemoryStreamLevel::seek(int64_t p_distance, int p_origin) {
  if (m_array == nullptr) {
    return FALSE;
  }
  uint64_t target = 0;
  if (!zor_resolveStreamSeek(m_position, m_array->getSize(), p_distance, p_origin, target)) {
    return FALSE;
  }
  m_position = target;
  return TRUE;
}

}  // namespace zor
