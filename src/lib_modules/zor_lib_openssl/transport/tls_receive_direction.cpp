/*
 * Reads run on the caller's thread, with m_callerLock held for the whole read, waits included. A
 * single buffer is treated as a list of one piece, so both entry points share one path, gated by
 * m_running.
 */
#include "lib_modules/zor_lib_openssl/transport/tls_receive_direction.h"

#include <openssl/ssl.h>

#include "zor_common/base/log.h"
#include "zor_common/zor_threading/mutex_guard.h"

namespace zor {

TlsReceiveDirection::TlsReceiveDirection() : m_connection(nullptr), m_running(0) {}

void TlsReceiveDirection::start(TlsConnection* p_connection) {
  MutexGuard guard(m_callerLock);
  m_connection = p_connection;
  m_running.exchange(1);
}

TlsTransferEnum TlsReceiveDirection::receive(void* p_data, size_t p_size, uint32_t p_timeoutMs, size_t& p_done) {
  const SocketReceiveBuffer piece{p_data, p_size};
  return receivePieces(&piece, 1, p_timeoutMs, p_done);
}

TlsTransferEnum TlsReceiveDirection::receivePieces(const SocketReceiveBuffer* p_pieces, size_t p_count,
                                                   uint32_t p_timeoutMs, size_t& p_done) {
  p_done = 0;
  MutexGuard guard(m_callerLock);
  if (m_running.get() == 0) {
    return TlsTransferEnum::NOT_RUNNING;
  }
  int32_t error = SSL_ERROR_NONE;
  const int64_t received = m_connection->readPieces(p_pieces, p_count, p_timeoutMs, error);
  // A time-out yields 0 and leaves the direction open. If 100 bytes arrive and then the close
  // notification, this call answers DONE with 100 and the next one CLOSED.
  if (received < 0) {
    // Cleared under the lock, so a caller queued behind this one gets NOT_RUNNING.
    m_running.exchange(0);
    if (error == SSL_ERROR_ZERO_RETURN) {
      return TlsTransferEnum::CLOSED;
    }
    ZOR_LOG_WARN("Unable to recv data with error:%d", error);
    return TlsTransferEnum::FAILED;
  }
  p_done = static_cast<size_t>(received);
  return TlsTransferEnum::DONE;
}

}  // namespace zor
