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

bool_t Socket::sendAllData(const void* p_data, size_t p_size, bool_t p_failOnInterrupt) {
  const uint8_t* cursor = static_cast<const uint8_t*>(p_data);
  size_t remaining = p_size;
  int64_t lastProgress = zor_getCurrentTime();
  while (remaining > 0) {
    size_t done = 0;
    if (!sendData(cursor, remaining, &done, p_failOnInterrupt)) {
      return FALSE;
    }
    if (done >= remaining) {
      return TRUE;
    }
    if (done > 0) {
      cursor += done;
      remaining -= done;
      lastProgress = zor_getCurrentTime();
    } else if (zor_getCurrentTime() - lastProgress >= stallLimit(m_waitTimeout)) {
      ZOR_LOG_WARN("No byte could be sent for %u ms, %llu of %llu bytes left", m_waitTimeout,
                   static_cast<unsigned long long>(remaining), static_cast<unsigned long long>(p_size));
      return FALSE;
    }
  }
  return TRUE;
}

bool_t Socket::receiveAllData(void* p_data, size_t p_size, bool_t p_failOnInterrupt) {
  uint8_t* cursor = static_cast<uint8_t*>(p_data);
  size_t remaining = p_size;
  int64_t lastProgress = zor_getCurrentTime();
  while (remaining > 0) {
    size_t done = 0;
    if (!receiveData(cursor, remaining, &done, p_failOnInterrupt)) {
      return FALSE;
    }
    if (done >= remaining) {
      return TRUE;
    }
    if (done > 0) {
      cursor += done;
      remaining -= done;
      lastProgress = zor_getCurrentTime();
    } else if (zor_getCurrentTime() - lastProgress >= stallLimit(m_waitTimeout)) {
      ZOR_LOG_WARN("No byte was received for %u ms, %llu of %llu bytes missing", m_waitTimeout,
                   static_cast<unsigned long long>(remaining), static_cast<unsigned long long>(p_size));
      return FALSE;
    }
  }
  return TRUE;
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
