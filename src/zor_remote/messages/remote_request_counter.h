// The request counter of a connection: each request the connection sends is stamped with the next
// identifier. It starts at 0, so a connection's first identifier is 1, and skips 0 when it wraps
// after 4,294,967,295 requests, since 0 is what an unsent request says.
#pragma once

#include <cstdint>

#include "zor_common/remote/i_remote_message.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/mutex_guard.h"

namespace zor {

class RemoteRequestCounter {
 public:
  RemoteRequestCounter() = default;
  RemoteRequestCounter(const RemoteRequestCounter&) = delete;
  RemoteRequestCounter& operator=(const RemoteRequestCounter&) = delete;

  // Stamps p_request, through its companion, with the next identifier and returns it.
  uint32_t stamp(IRequestRemoteMessage* p_request) {
    const uint32_t requestID = next();
    p_request->getRequestRemoteMessageReserved()->setRequestID(requestID);
    return requestID;
  }
  uint32_t next() {
    const MutexGuard guard(m_mutex);
    ++m_last;
    if (m_last == 0) {
      ++m_last;
    }
    return m_last;
  }
  // The identifier stamped last; the next one follows it.
  void setLast(uint32_t p_last) {
    const MutexGuard guard(m_mutex);
    m_last = p_last;
  }

 private:
  Mutex m_mutex;
  uint32_t m_last = 0;
};

}  // namespace zor
