// One TLS connection over a connected descriptor: its context, the library's connection object
// and every call into it. The TLS sockets' send worker, their receiving callers and the handshake
// all go through here, and each library call runs under one lock, so the connection object is
// never used from two threads at once while a write and a read still proceed side by side.
//
// The library reads and writes the descriptor through a non-blocking I/O method of this class:
// a call that cannot go on gives the lock back and waits on the descriptor outside it, so a
// receive waiting for data never holds up a send. Every wait is bounded by the caller's time-out
// and ends at once when the connection is interrupted.
//
// The descriptor is the wrapped socket's, closed by its owner: once detached the connection never
// reaches its number again, as the system may already have handed that number to another
// connection.
#pragma once

#include <openssl/ssl.h>

#include <cstddef>
#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/transport/socket.h"
#include "zor_common/zor_threading/mutex.h"

namespace zor {

class TlsConnection {
 public:
  TlsConnection();
  // Frees the connection object, the context and the I/O method; no call may be in flight.
  ~TlsConnection();
  TlsConnection(const TlsConnection&) = delete;
  TlsConnection& operator=(const TlsConnection&) = delete;

  // A context of p_method that refuses anything older than TLS 1.2; false with the reason logged.
  [[nodiscard]] bool_t createContext(const SSL_METHOD* p_method);
  SSL_CTX* getContext() const { return m_context; }
  // The connection object over p_descriptor, after the context has been set up; false with the
  // reason logged.
  [[nodiscard]] bool_t createConnection(int32_t p_descriptor);
  SSL* getConnection() const { return m_ssl; }

  // The handshake as server or client. False when it fails, when no byte moves for p_timeoutMs,
  // or when the whole exchange has not ended p_deadlineMs after the call began (0: no deadline).
  [[nodiscard]] bool_t handshake(bool_t p_server, uint32_t p_timeoutMs, uint32_t p_deadlineMs);
  // Write and read move as many bytes as they can without waiting once the first has moved, and
  // wait at most p_timeoutMs for that first one. They answer the bytes moved, 0 when none could
  // move in time (or the connection was interrupted), or -1 with the library's error code in
  // p_error when the connection failed in this direction.
  int64_t write(const void* p_data, size_t p_size, uint32_t p_timeoutMs, int32_t& p_error);
  int64_t read(void* p_data, size_t p_size, uint32_t p_timeoutMs, int32_t& p_error);
  // As read, the bytes filling the pieces in order: the library decrypts into each piece in turn,
  // so a reader that knows where its bytes go needs no copy of its own.
  int64_t readPieces(const SocketReceiveBuffer* p_pieces, size_t p_count, uint32_t p_timeoutMs, int32_t& p_error);
  // One close notification to the peer, without waiting for its answer; only once, only after a
  // finished handshake and never after the connection failed, as the library's rules ask.
  void sendCloseNotify();
  // Ends every wait of the connection, now and later: it is being taken down.
  void interrupt();
  // Interrupts the connection and lets go of the descriptor: no later call reads or writes it.
  void detach();

 private:
  enum class WaitEnum { READY, TIMEOUT, INTERRUPTED };
  // Notes an error after which the connection may no longer be shut down; under m_lock.
  void noteError(int32_t p_error);
  // Waits until the descriptor can be read (or written), at most p_timeoutMs.
  WaitEnum waitFor(bool_t p_readable, uint32_t p_timeoutMs) const;

  Mutex m_lock;
  SSL_CTX* m_context;
  SSL* m_ssl;
  BIO_METHOD* m_ioMethod;
  // -1 once detached; read by the waits outside m_lock.
  Atomic<int32_t> m_descriptor;
  // Guarded by m_lock.
  bool_t m_failed;
  bool_t m_closeNotified;
  // Readable once the connection was interrupted; every wait watches it beside the descriptor.
  int32_t m_interruptDescriptor;
};

}  // namespace zor
