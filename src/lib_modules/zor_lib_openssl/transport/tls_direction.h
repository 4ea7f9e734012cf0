// One direction of a TLS socket: the worker thread that makes every TLS write (or every TLS read)
// of the socket, and the hand-off through which a caller gives it a buffer and waits for the
// result. One caller at a time is served; the worker moves the bytes straight from or into the
// caller's buffer while the caller waits.
//
// A failed transfer ends the worker: the direction is dead from then on, and every later call
// fails at once instead of waiting for a worker that is gone.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/thread.h"
#include "lib_modules/zor_lib_openssl/transport/tls_connection.h"

namespace zor {

enum class TlsTransferEnum { NOT_RUNNING, FAILED, DONE };

class TlsDirection {
 public:
  // p_sending chooses the direction: TLS writes, or TLS reads.
  explicit TlsDirection(bool_t p_sending);
  // The worker must have been stopped.
  ~TlsDirection();
  TlsDirection(const TlsDirection&) = delete;
  TlsDirection& operator=(const TlsDirection&) = delete;

  // Starts the worker over p_connection, once.
  void start(TlsConnection* p_connection);
  // Hands the buffer to the worker and waits for its answer: DONE with the bytes moved in p_done
  // (0 when none could move within p_timeoutMs), FAILED when the transfer failed (the direction is
  // dead from then on), NOT_RUNNING when there is no worker (never started, or dead).
  TlsTransferEnum transfer(void* p_data, size_t p_size, uint32_t p_timeoutMs, size_t& p_done);
  // Ends the worker and waits for it; the connection must have been interrupted first, so that a
  // worker inside a wait returns at once.
  void stop();

 private:
  static uint32_t run(void* p_direction);
  void serve();

  const bool_t m_sending;
  TlsConnection* m_connection;
  // The hand-off: written by the caller before the request, read back after done.
  void* m_data;
  size_t m_size;
  uint32_t m_timeoutMs;
  // Bytes moved, or -1 for a failure.
  int64_t m_result;
  Event m_request;
  Event m_done;
  Mutex m_callerLock;
  Thread* m_thread;
  Atomic<uint32_t> m_quit;
  // 1 while the worker serves requests; 0 before it started and once it ended.
  Atomic<uint32_t> m_running;
};

}  // namespace zor
