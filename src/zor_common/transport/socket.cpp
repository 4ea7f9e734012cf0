#include "zor_common/transport/socket.h"


#include "zor_common/base/log.h"
#include "zor_common/os/time.h"

namespace zor {

namespace {

// Nanoseconds without progress after which an all-data loop gives up.
int64_t stallLimit(uint32_t p_waitTimeout) { return static_cast<int64_t>(p_waitTimeout) * 1000000; }

}  // namespace

Socket::Socket() : m_blocking(TRUE), m_connected(FALSE), m_waitTimeout(SOCKET_DEFAULT_WAIT_TIMEOUT_MS) {}

Socket::~Socket() {}

namespace {

// Repeats p_step (one send or receive of what is left, reporting the bytes it moved) until all
// p_size bytes have moved, a step fails, or no byte moved for the wait time-out; the WARN of a
// stall names p_function and carries p_stallFormat with the time-out, the bytes left and the total.
template <typename Cursor, typename Step>
bool_t transferAll(const char* p_function, Cursor p_cursor, size_t p_size, uint32_t p_waitTimeout,
                   const char* p_stallFormat, Step p_step) __attribute__((format(printf, 5, 0)));
template <typename Cursor, typename Step>
bool_t transferAll(const char* p_function, Cursor p_cursor, size_t p_size, uint32_t p_waitTimeout,
                   const char* p_stallFormat, Step p_step) {
  size_t remaining = p_size;
  int64_t lastProgress = zor_getCurrentTime();
  while (remaining > 0) {
    size_t done = 0;
    if (!p_step(p_cursor, remaining, &done)) {
      return FALSE;
    }
    if (done >= remaining) {
      return TRUE;
    }
    if (done > 0) {
      p_cursor += done;
      remaining -= done;
      lastProgress = zor_getCurrentTime();
    } else if (zor_getCurrentTime() - lastProgress >= stallLimit(p_waitTimeout)) {
      zor_printLogWithPassedFormat(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, p_stallFormat,
                                   p_waitTimeout, static_cast<unsigned long long>(remaining),
                                   static_cast<unsigned long long>(p_size));
      return FALSE;
    }
  }
  return TRUE;
}

}  // namespace

bool_t Socket::sendAllData(const void* p_data, size_t p_size, bool_t p_failOnInterrupt) {
  return transferAll(ZOR_FUNCTION, static_cast<const uint8_t*>(p_data), p_size, getWaitTimeout(),
                     "No byte could be sent for %u ms, %llu of %llu bytes left",
                     [&](const uint8_t* p_cursor, size_t p_left, size_t* p_done) {
                       return sendData(p_cursor, p_left, p_done, p_failOnInterrupt);
                     });
}

bool_t Socket::receiveAllData(void* p_data, size_t p_size, bool_t p_failOnInterrupt) {
  return transferAll(ZOR_FUNCTION, static_cast<uint8_t*>(p_data), p_size, getWaitTimeout(),
                     "No byte was received for %u ms, %llu of %llu bytes missing",
                     [&](uint8_t* p_cursor, size_t p_left, size_t* p_done) {
                       return receiveData(p_cursor, p_left, p_done, p_failOnInterrupt);
                     });
}

bool_t Socket::receiveAtLeastData(void* p_data, size_t p_minimum, size_t p_capacity, size_t* p_done,
                                  bool_t p_failOnInterrupt) {
  ZOR_ASSERT(p_minimum <= p_capacity);
  uint8_t* data = static_cast<uint8_t*>(p_data);
  size_t received = 0;
  const uint32_t waitTimeout = getWaitTimeout();
  int64_t lastProgress = zor_getCurrentTime();
  bool_t result = TRUE;
  while (received < p_minimum) {
    size_t done = 0;
    if (!receiveData(data + received, p_capacity - received, &done, p_failOnInterrupt)) {
      result = FALSE;
      break;
    }
    if (done > 0) {
      received += done;
      lastProgress = zor_getCurrentTime();
    } else if (zor_getCurrentTime() - lastProgress >= stallLimit(waitTimeout)) {
      ZOR_LOG_WARN("No byte was received for %u ms, %llu of %llu bytes missing", waitTimeout,
                   static_cast<unsigned long long>(p_minimum - received), static_cast<unsigned long long>(p_minimum));
      result = FALSE;
      break;
    }
  }
  if (p_done != nullptr) {
    *p_done = received;
  }
  return result;
}

bool_t Socket::sendDataVector(const SocketBuffer* p_buffers, size_t p_count, size_t* p_done,
                              bool_t p_failOnInterrupt) {
  for (size_t i = 0; i < p_count; ++i) {
    if (p_buffers[i].m_size > 0) {
      return sendData(p_buffers[i].m_data, p_buffers[i].m_size, p_done, p_failOnInterrupt);
    }
  }
  if (p_done != nullptr) {
    *p_done = 0;
  }
  return TRUE;
}

bool_t Socket::receiveDataVector(const SocketReceiveBuffer* p_buffers, size_t p_count, size_t* p_done,
                                 bool_t p_failOnInterrupt) {
  for (size_t i = 0; i < p_count; ++i) {
    if (p_buffers[i].m_size > 0) {
      return receiveData(p_buffers[i].m_data, p_buffers[i].m_size, p_done, p_failOnInterrupt);
    }
  }
  if (p_done != nullptr) {
    *p_done = 0;
  }
  return TRUE;
}

bool_t Socket::scattersReceives() const { return FALSE; }

bool_t Socket::runsOverTCP() const { return FALSE; }

namespace {

// Where a vectored all-data loop stands: the piece it is in and the bytes of that piece already
// sent. Each step sends from a window of the pieces left, its first piece cut to what is left of
// it, so the caller's pieces stay untouched.
class VectorCursor {
 public:
  // As many pieces as one gathered system call takes: a run that a WebSocket frames (a header
  // before every frame and a data piece cut at its end) still leaves in one call.
  static constexpr size_t WINDOW = 1024;

  VectorCursor(const SocketBuffer* p_buffers, size_t p_count) : m_buffers(p_buffers), m_count(p_count) {}

  // The pieces left, at most WINDOW of them; their count is windowCount(). Most sends take all
  // they are given at once, so the caller's pieces serve as they are and the copy with the first
  // piece cut is made only after a short send.
  const SocketBuffer* window() {
    const size_t left = m_count - m_index;
    m_windowCount = left < WINDOW ? left : WINDOW;
    if (m_offset == 0) {
      return m_buffers + m_index;
    }
    for (size_t i = 0; i < m_windowCount; ++i) {
      m_window[i] = m_buffers[m_index + i];
    }
    m_window[0].m_data = static_cast<const uint8_t*>(m_window[0].m_data) + m_offset;
    m_window[0].m_size -= m_offset;
    return m_window;
  }
  size_t windowCount() const { return m_windowCount; }

  VectorCursor& operator+=(size_t p_done) {
    while (p_done > 0 && m_index < m_count) {
      const size_t left = m_buffers[m_index].m_size - m_offset;
      if (p_done < left) {
        m_offset += p_done;
        return *this;
      }
      p_done -= left;
      ++m_index;
      m_offset = 0;
    }
    return *this;
  }

 private:
  const SocketBuffer* m_buffers;
  size_t m_count;
  size_t m_index = 0;
  size_t m_offset = 0;
  // Filled only as far as windowCount() after a short send: zeroing 16 KiB on every call cost
  // more than a small message's whole send.
  SocketBuffer m_window[WINDOW];
  size_t m_windowCount = 0;
};

// What the all-data loop copies around: a handle on the one cursor.
class VectorCursorHandle {
 public:
  explicit VectorCursorHandle(VectorCursor& p_cursor) : m_cursor(&p_cursor) {}
  VectorCursorHandle& operator+=(size_t p_done) {
    *m_cursor += p_done;
    return *this;
  }
  VectorCursor& operator*() const { return *m_cursor; }

 private:
  VectorCursor* m_cursor;
};

}  // namespace

bool_t Socket::sendAllDataVector(const SocketBuffer* p_buffers, size_t p_count, bool_t p_failOnInterrupt) {
  size_t total = 0;
  for (size_t i = 0; i < p_count; ++i) {
    total += p_buffers[i].m_size;
  }
  VectorCursor cursor(p_buffers, p_count);
  return transferAll(ZOR_FUNCTION, VectorCursorHandle(cursor), total, getWaitTimeout(),
                     "No byte could be sent for %u ms, %llu of %llu bytes left",
                     [&](VectorCursorHandle p_cursor, size_t, size_t* p_done) {
                       const SocketBuffer* window = (*p_cursor).window();
                       return sendDataVector(window, (*p_cursor).windowCount(), p_done, p_failOnInterrupt);
                     });
}

bool_t Socket::setWaitTimeout(uint32_t p_milliseconds) {
  if (p_milliseconds == 0) {
    ZOR_LOG_WARN("A wait time-out of 0 ms is refused, keeping %u ms", getWaitTimeout());
    return FALSE;
  }
  __atomic_store_n(&m_waitTimeout, p_milliseconds, __ATOMIC_RELAXED);
  return TRUE;
}

}  // namespace zor
