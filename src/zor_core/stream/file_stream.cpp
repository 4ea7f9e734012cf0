#include "zor_core/stream/file_stream.h"

#include <sys/types.h>

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/memory/heap.h"
#include "zor_common/os/process_info.h"
#include "zor_core/stream/stream_text.h"

namespace zor {

void FileStreamLevel::init_This() {
  m_file = nullptr;
  m_access = AccessEnum::ZOR_ACCESS_READ_WRITE;
  m_size = 0;
  m_buffer = nullptr;
  m_bufferCapacity = 0;
  m_bufferStart = 0;
  m_bufferedLength = 0;
  m_bufferLoaded = FALSE;
  m_bufferDirty = FALSE;
  m_position = 0;
}

void FileStreamLevel::release_This() {
  if (m_file != nullptr) {
    if (!flush()) {
      ZOR_LOG_WARN("Unable to write the buffered bytes to the file before closing it");
    }
    // Nothing is left to report a failed close to: every byte was written and flushed before.
    fclose(m_file);
    m_file = nullptr;
  }
  zor_free(m_buffer);
  m_buffer = nullptr;
  m_bufferCapacity = 0;
}

bool_t FileStreamLevel::open(const String& p_path, AccessEnum p_access, bool_t p_truncate) {
  if (m_file != nullptr) {
    return FALSE;
  }
  const char* mode = nullptr;
  bool_t emptied = FALSE;
  switch (p_access) {
    case AccessEnum::ZOR_ACCESS_READ:
      mode = "rb";
      break;
    case AccessEnum::ZOR_ACCESS_WRITE:
      mode = "wb";
      emptied = TRUE;
      break;
    case AccessEnum::ZOR_ACCESS_READ_WRITE:
      mode = p_truncate ? "w+b" : "r+b";
      emptied = p_truncate;
      break;
    default:
      return FALSE;
  }
  String path;
  if (p_path.isAbsolutePath()) {
    path = p_path;
  } else {
    if (!zor_getCurrentWorkingDirectory(path)) {
      return FALSE;
    }
    path += p_path;
  }
  path.setCoherentPathSlashes();
  FILE* file = fopen(path.getData(), mode);
  if (file == nullptr) {
    return FALSE;
  }
  uint64_t size = 0;
  if (!emptied) {
    if (fseeko(file, 0, SEEK_END) != 0) {
      fclose(file);
      return FALSE;
    }
    const off_t end = ftello(file);
    if (end < 0 || fseeko(file, 0, SEEK_SET) != 0) {
      fclose(file);
      return FALSE;
    }
    size = static_cast<uint64_t>(end);
  }
  m_file = file;
  m_access = p_access;
  m_size = size;
  m_bufferStart = 0;
  m_bufferedLength = 0;
  m_bufferLoaded = FALSE;
  m_bufferDirty = FALSE;
  m_position = 0;
  return TRUE;
}

uint64_t FileStreamLevel::getSize() const {
  const uint64_t bufferEnd = m_bufferStart + m_bufferedLength;
  return m_bufferDirty && bufferEnd > m_size ? bufferEnd : m_size;
}

void FileStreamLevel::reserveBuffer(uint64_t p_bytes) {
  if (p_bytes <= m_bufferCapacity) {
    return;
  }
  uint64_t capacity = m_bufferCapacity == 0 ? p_bytes : m_bufferCapacity;
  while (capacity < p_bytes) {
    capacity *= 2;
  }
  if (capacity > BLOCK_SIZE) {
    capacity = BLOCK_SIZE;
  }
  m_buffer = static_cast<unsigned char*>(zor_realloc(m_buffer, capacity));
  m_bufferCapacity = capacity;
}

uint64_t FileStreamLevel::readFile(uint64_t p_offset, unsigned char* p_destination, uint64_t p_count) {
  // Positioning the file before every read also ends a preceding write, as the C library asks
  // of a file that is read and written.
  if (fseeko(m_file, static_cast<off_t>(p_offset), SEEK_SET) != 0) {
    return 0;
  }
  return fread(p_destination, 1, p_count, m_file);
}

bool_t FileStreamLevel::writeFile(uint64_t p_offset, const unsigned char* p_source, uint64_t p_count) {
  if (fseeko(m_file, static_cast<off_t>(p_offset), SEEK_SET) != 0) {
    return FALSE;
  }
  const uint64_t written = fwrite(p_source, 1, p_count, m_file);
  const bool_t flushed = fflush(m_file) == 0 ? TRUE : FALSE;
  if (written != 0 && p_offset + written > m_size) {
    m_size = p_offset + written;
  }
  return written == p_count && flushed ? TRUE : FALSE;
}

bool_t FileStreamLevel::writeBack() {
  if (!m_bufferDirty) {
    return TRUE;
  }
  if (!writeFile(m_bufferStart, m_buffer, m_bufferedLength)) {
    return FALSE;
  }
  m_bufferDirty = FALSE;
  return TRUE;
}

bool_t FileStreamLevel::loadPositionBlock() {
  const uint64_t blockStart = m_position - m_position % BLOCK_SIZE;
  if (m_bufferLoaded && m_bufferStart == blockStart && (m_bufferDirty || m_position < blockStart + m_bufferedLength)) {
    return m_position < blockStart + m_bufferedLength ? TRUE : FALSE;
  }
  if (!writeBack()) {
    return FALSE;
  }
  m_bufferLoaded = FALSE;
  const uint64_t length =
      m_size > blockStart ? (m_size - blockStart < BLOCK_SIZE ? m_size - blockStart : BLOCK_SIZE) : 0;
  if (length == 0) {
    return FALSE;
  }
  reserveBuffer(length);
  const uint64_t got = readFile(blockStart, m_buffer, length);
  if (got == 0) {
    return FALSE;
  }
  m_bufferStart = blockStart;
  m_bufferedLength = got;
  m_bufferLoaded = TRUE;
  return m_position < blockStart + got ? TRUE : FALSE;
}

uint64_t FileStreamLevel::readBytes(void* p_destination, uint64_t p_count) {
  if (m_file == nullptr || m_access == AccessEnum::ZOR_ACCESS_WRITE) {
    return 0;
  }
  uint64_t count = p_count == 0 ? ZOR_STREAM_READ_ALL : p_count;
  const uint64_t size = getSize();
  const uint64_t remaining = m_position < size ? size - m_position : 0;
  if (count > remaining) {
    count = remaining;
  }
  unsigned char* destination = static_cast<unsigned char*>(p_destination);
  uint64_t delivered = 0;
  while (delivered < count && loadPositionBlock()) {
    const uint64_t inBuffer = m_position - m_bufferStart;
    uint64_t part = m_bufferedLength - inBuffer;
    if (part > count - delivered) {
      part = count - delivered;
    }
    if (destination != nullptr) {
      memcpy(destination + delivered, m_buffer + inBuffer, part);
    }
    delivered += part;
    m_position += part;
  }
  return delivered;
}

bool_t FileStreamLevel::readString(String& p_text, uint64_t p_count) {
  if (m_file == nullptr || m_access == AccessEnum::ZOR_ACCESS_WRITE) {
    return FALSE;
  }
  const uint64_t size = getSize();
  const uint64_t remaining = m_position < size ? size - m_position : 0;
  uint64_t ahead = remaining;
  if (p_count == 0) {
    ahead = remaining < ZOR_STREAM_READ_ALL ? remaining : ZOR_STREAM_READ_ALL;
  } else if (p_count <= remaining / 4) {
    ahead = p_count * 4;
  }
  if (ahead == 0) {
    return FALSE;
  }
  const uint64_t start = m_position;
  unsigned char* bytes = static_cast<unsigned char*>(zor_malloc(ahead));
  const uint64_t got = readBytes(bytes, ahead);
  if (got == 0) {
    zor_free(bytes);
    return FALSE;
  }
  const uint64_t taken = zor_measureStreamCharacters(bytes, got, p_count);
  p_text.pushBackUTF8SubString(reinterpret_cast<const char*>(bytes), taken);
  zor_free(bytes);
  // Back to just after the characters taken; the next read loads the block it needs.
  m_position = start + taken;
  return TRUE;
}

uint64_t FileStreamLevel::writeBytes(const void* p_source, uint64_t p_count) {
  if (m_file == nullptr || m_access == AccessEnum::ZOR_ACCESS_READ || p_count == 0 || p_source == nullptr) {
    return 0;
  }
  const unsigned char* source = static_cast<const unsigned char*>(p_source);
  return m_access == AccessEnum::ZOR_ACCESS_WRITE ? writeAppending(source, p_count) : writeInBlocks(source, p_count);
}

// The buffer holds the bytes from m_bufferStart up to the position; each time it is full it goes
// to the file right after the bytes written before it.
uint64_t FileStreamLevel::writeAppending(const unsigned char* p_source, uint64_t p_count) {
  uint64_t written = 0;
  // The bytes of this call that wait in the buffer.
  uint64_t buffered = 0;
  while (written < p_count) {
    uint64_t part = BLOCK_SIZE - m_bufferedLength;
    if (part > p_count - written) {
      part = p_count - written;
    }
    reserveBuffer(m_bufferedLength + part);
    memcpy(m_buffer + m_bufferedLength, p_source + written, part);
    m_bufferedLength += part;
    m_bufferDirty = TRUE;
    written += part;
    buffered += part;
    m_position += part;
    if (m_bufferedLength == BLOCK_SIZE) {
      if (!writeFile(m_bufferStart, m_buffer, BLOCK_SIZE)) {
        // This call's bytes of the block that did not reach the file are taken back; the bytes
        // of earlier calls stay in the buffer for the next flush.
        m_bufferedLength -= buffered;
        m_position -= buffered;
        return written - buffered;
      }
      m_bufferStart += BLOCK_SIZE;
      m_bufferedLength = 0;
      m_bufferDirty = FALSE;
      buffered = 0;
    }
  }
  return written;
}

// The buffer stands for the aligned block of the position and goes back to that block's offset.
uint64_t FileStreamLevel::writeInBlocks(const unsigned char* p_source, uint64_t p_count) {
  uint64_t written = 0;
  while (written < p_count) {
    const uint64_t blockStart = m_position - m_position % BLOCK_SIZE;
    const uint64_t inBlock = m_position - blockStart;
    uint64_t part = BLOCK_SIZE - inBlock;
    if (part > p_count - written) {
      part = p_count - written;
    }
    if (!m_bufferLoaded || m_bufferStart != blockStart) {
      if (!writeBack()) {
        return written;
      }
      m_bufferLoaded = FALSE;
      const uint64_t existing =
          m_size > blockStart ? (m_size - blockStart < BLOCK_SIZE ? m_size - blockStart : BLOCK_SIZE) : 0;
      reserveBuffer(existing > inBlock + part ? existing : inBlock + part);
      uint64_t loaded = 0;
      // The file's bytes of the block that this write leaves alone must survive it.
      if (existing != 0 && (inBlock != 0 || part < existing)) {
        loaded = readFile(blockStart, m_buffer, existing);
        if (loaded != existing) {
          return written;
        }
      }
      m_bufferStart = blockStart;
      m_bufferedLength = loaded;
      m_bufferLoaded = TRUE;
    }
    reserveBuffer(inBlock + part);
    if (inBlock > m_bufferedLength) {
      memset(m_buffer + m_bufferedLength, 0, inBlock - m_bufferedLength);
    }
    memcpy(m_buffer + inBlock, p_source + written, part);
    if (inBlock + part > m_bufferedLength) {
      m_bufferedLength = inBlock + part;
    }
    m_bufferDirty = TRUE;
    written += part;
    m_position += part;
    if (inBlock + part == BLOCK_SIZE) {
      if (!writeBack()) {
        // The block's bytes in the file are now unknown: it is read again when needed, and this
        // call's bytes of it are not counted.
        m_bufferLoaded = FALSE;
        m_bufferDirty = FALSE;
        m_position -= part;
        return written - part;
      }
    }
  }
  return written;
}

bool_t FileStreamLevel::writeString(const String& p_text) {
  if (m_file == nullptr || m_access == AccessEnum::ZOR_ACCESS_READ) {
    return FALSE;
  }
  return writeBytes(p_text.getData(), p_text.getLength()) != 0 ? TRUE : FALSE;
}

bool_t FileStreamLevel::flush() {
  if (m_file == nullptr || m_access == AccessEnum::ZOR_ACCESS_READ) {
    return TRUE;
  }
  if (!writeBack()) {
    return FALSE;
  }
  if (m_access == AccessEnum::ZOR_ACCESS_WRITE) {
    // What follows goes to the file right after what was just written.
    m_bufferStart += m_bufferedLength;
    m_bufferedLength = 0;
  }
  return TRUE;
}

bool_t FileStreamLevel::seek(int64_t p_distance, int p_origin) {
  if (m_file == nullptr) {
    return FALSE;
  }
  uint64_t target = 0;
  if (!zor_resolveStreamSeek(m_position, getSize(), p_distance, p_origin, target)) {
    return FALSE;
  }
  if (m_access == AccessEnum::ZOR_ACCESS_WRITE) {
    if (target == m_position) {
      return TRUE;
    }
    // What waits in the buffer is written first, so the file holds every byte before the
    // position moves, and later writes overwrite from the new position on.
    if (!flush()) {
      return FALSE;
    }
    m_bufferStart = target;
    m_position = target;
    return TRUE;
  }
  const uint64_t targetBlock = target - target % BLOCK_SIZE;
  if (targetBlock == m_position - m_position % BLOCK_SIZE) {
    m_position = target;
    return TRUE;
  }
  if (!writeBack()) {
    return FALSE;
  }
  if (fseeko(m_file, static_cast<off_t>(targetBlock), SEEK_SET) != 0) {
    return FALSE;
  }
  m_bufferLoaded = FALSE;
  m_position = target;
  return TRUE;
}

void FileStream::flush() {
  if (!getLevel().flush()) {
    ZOR_LOG_WARN("Unable to write the buffered bytes to the file");
  }
}

}  // namespace zor
