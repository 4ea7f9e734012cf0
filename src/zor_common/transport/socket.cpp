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
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, p_stallFormat, p_waitTimeout,
                   static_cast<unsigned long long>(remaining), static_cast<unsigned long long>(p_size));
      return FALSE;
    }
  }
  return TRUE;
}

}  // namespace

bool_t Socket::sendAllData(const void* p_data, size_t p_size, bool_t p_failOnInterrupt) {
  return transferAll(ZOR_FUNCTION, static_cast<const uint8_t*>(p_data), p_size, m_waitTimeout,
                     "No byte could be sent for %u ms, %llu of %llu bytes left",
                     [&](const uint8_t* p_cursor, size_t p_left, size_t* p_done) {
                       return sendData(p_cursor, p_left, p_done, p_failOnInterrupt);
                     });
}

bool_t Socket::receiveAllData(void* p_data, size_t p_size, bool_t p_failOnInterrupt) {
  return transferAll(ZOR_FUNCTION, static_cast<uint8_t*>(p_data), p_size, m_waitTimeout,
                     "No byte was received for %u ms, %llu of %llu bytes missing",
                     [&](uint8_t* p_cursor, size_t p_left, size_t* p_done) {
                       return receiveData(p_cursor, p_left, p_done, p_failOnInterrupt);
                     });
}

bool_t Socket::setWaitTimeout(uint32_t p_milliseconds) {
  if (p_milliseconds == 0) {
    ZOR_LOG_WARN("A wait time-out of 0 ms is refused, keeping %u ms", m_waitTimeout);
    return FALSE;
  }
  m_waitTimeout = p_milliseconds;
  return TRUE;
}

}  // namespace zor
