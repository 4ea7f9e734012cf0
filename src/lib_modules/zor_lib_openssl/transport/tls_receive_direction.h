// The receiving direction of a TLS socket: the caller reads the connection itself, under the
// connection's one lock, straight into its own buffer, so a receive costs no hand-off to another
// thread and no copy beyond the library's. One caller at a time is served.
//
// A failed read makes the direction dead: that call fails, and every later one fails at once
// instead of going back to a connection that is gone. The peer's close notification ends the
// direction the same way, but as the orderly end it is, not as a failure.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/zor_threading/mutex.h"
#include "lib_modules/zor_lib_openssl/transport/tls_connection.h"

namespace zor {

// CLOSED: the peer ended its sending with a close notification.
enum class TlsTransferEnum { NOT_RUNNING, FAILED, CLOSED, DONE };

class TlsReceiveDirection {
 public:
  TlsReceiveDirection();
  TlsReceiveDirection(const TlsReceiveDirection&) = delete;
  TlsReceiveDirection& operator=(const TlsReceiveDirection&) = delete;

  // Opens the direction over p_connection, once its handshake is done.
  void start(TlsConnection* p_connection);
  // DONE with the bytes read in p_done (0 when none came within p_timeoutMs), FAILED when the
  // read failed and CLOSED when the peer closed (the direction is dead from then on either way),
  // NOT_RUNNING before start and once dead.
  TlsTransferEnum receive(void* p_data, size_t p_size, uint32_t p_timeoutMs, size_t& p_done);
  // As receive, the bytes filling the pieces in order.
  TlsTransferEnum receivePieces(const SocketReceiveBuffer* p_pieces, size_t p_count, uint32_t p_timeoutMs,
                                size_t& p_done);

 private:
  TlsConnection* m_connection;
  Mutex m_callerLock;
  // 1 from start until a read fails.
  Atomic<uint32_t> m_running;
};

}  // namespace zor
