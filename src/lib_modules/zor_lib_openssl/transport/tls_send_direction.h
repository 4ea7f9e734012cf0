// The sending direction of a TLS socket: a worker thread that makes every TLS write of the socket,
// fed through a few buffers of its own. A caller joins its pieces into a free buffer and goes on
// at once, so its next pieces are made ready while the worker encrypts and writes the last ones,
// and each write is one large library call over whole records. One caller at a time is served.
//
// Bytes a call accepted are on their way, as with a system socket's send buffer: a write of them
// that fails makes the direction dead, the worker ends, and the next call reports the failure;
// every call after that fails at once. drain waits, bounded, until the accepted bytes have gone;
// it takes no caller's turn, so a shutdown drains while another thread is inside a send.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/transport/socket.h"
#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/owned_thread.h"
#include "zor_common/zor_threading/semaphore.h"
#include "lib_modules/zor_lib_openssl/transport/tls_connection.h"
#include "lib_modules/zor_lib_openssl/transport/tls_receive_direction.h"

namespace zor {

class TlsSendDirection {
 public:
  // A whole number of full TLS records, and about what a loopback takes in one write.
  static constexpr size_t BUFFER_SIZE = 16 * 16384;
  // Two would keep the worker busy; more smooth out a peer that reads in bursts.
  static constexpr size_t BUFFER_COUNT = 4;

  TlsSendDirection();
  // The worker must have been stopped.
  ~TlsSendDirection();
  TlsSendDirection(const TlsSendDirection&) = delete;
  TlsSendDirection& operator=(const TlsSendDirection&) = delete;

  // Starts the worker over p_connection, once its handshake is done; without a worker (the system
  // gave no thread) the direction stays not running.
  void start(TlsConnection* p_connection);
  // Joins as many leading bytes of the pieces as one buffer holds (a piece that does not fit
  // whole is cut) and hands them to the worker: DONE with the bytes taken in p_done (0 when no
  // buffer came free within p_timeoutMs), FAILED when an earlier write failed (reported once),
  // NOT_RUNNING before start and once the failure was reported.
  TlsTransferEnum send(const SocketBuffer* p_pieces, size_t p_count, uint32_t p_timeoutMs, size_t& p_done);
  // Waits at most p_timeoutMs until every accepted byte was written or the direction died.
  void drain(uint32_t p_timeoutMs);
  // Ends the worker, interrupting the connection's waits, and waits for it. Bytes not yet
  // written are dropped: drain first to keep them.
  void stop();

 private:
  enum StateEnum : uint32_t { NOT_STARTED, RUNNING, FAILED, DEAD };

  static uint32_t run(void* p_direction);
  // Ends the worker's waits for a buffer and for the descriptor.
  static void wake(void* p_direction);
  void serve();
  // Writes the whole buffer; false when the write failed or the worker is stopping.
  [[nodiscard]] bool_t writeBuffer(const unsigned char* p_data, size_t p_size);

  TlsConnection* m_connection;
  // One block of BUFFER_COUNT buffers, used in turn by the callers and then by the worker.
  unsigned char* m_buffers;
  size_t m_sizes[BUFFER_COUNT];
  // The caller's next buffer (guarded by m_callerLock) and the worker's (its thread's own).
  size_t m_fillIndex;
  size_t m_writeIndex;
  // Counts of free and of filled buffers; a failing worker releases every waiter through m_free.
  Semaphore m_free;
  Semaphore m_filled;
  // Buffers filled and not yet written; the worker signals m_wrote after each write.
  Atomic<uint32_t> m_pending;
  Event m_wrote;
  Mutex m_callerLock;
  Atomic<uint32_t> m_state;
  // Last: destroyed before everything the worker uses. Its stop request is the worker's quit.
  OwnedThread m_thread;
};

}  // namespace zor
