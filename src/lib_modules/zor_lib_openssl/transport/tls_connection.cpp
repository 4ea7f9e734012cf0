#include "lib_modules/zor_lib_openssl/transport/tls_connection.h"

#include <openssl/err.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "zor_common/base/log.h"
#include "zor_common/os/time.h"
#include "zor_common/zor_threading/mutex_guard.h"

namespace zor {

namespace {

constexpr size_t READ_BUFFER_SIZE = 16 * 16384;

int32_t descriptorOf(BIO* p_bio) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(BIO_get_data(p_bio))); }

// The I/O method never blocks: the waits happen in TlsConnection, outside its lock.
int ioWrite(BIO* p_bio, const char* p_data, int p_size) {
  BIO_clear_retry_flags(p_bio);
  const ssize_t sent = send(descriptorOf(p_bio), p_data, static_cast<size_t>(p_size), MSG_NOSIGNAL | MSG_DONTWAIT);
  if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
    BIO_set_retry_write(p_bio);
  }
  return static_cast<int>(sent);
}

int ioRead(BIO* p_bio, char* p_data, int p_size) {
  BIO_clear_retry_flags(p_bio);
  const ssize_t received = recv(descriptorOf(p_bio), p_data, static_cast<size_t>(p_size), MSG_DONTWAIT);
  if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
    BIO_set_retry_read(p_bio);
  }
  return static_cast<int>(received);
}

long ioControl(BIO*, int p_command, long, void*) {
  // Writes go straight to the descriptor, so there is never anything to flush.
  return p_command == BIO_CTRL_FLUSH ? 1 : 0;
}

int ioCreate(BIO* p_bio) {
  BIO_set_init(p_bio, 1);
  return 1;
}

// Nanoseconds of p_milliseconds.
int64_t nanosecondsOf(uint32_t p_milliseconds) { return static_cast<int64_t>(p_milliseconds) * 1000000; }

// What remains of p_timeoutMs since p_start, in whole milliseconds (0 once it has passed).
uint32_t remainingOf(int64_t p_start, uint32_t p_timeoutMs) {
  const int64_t left = nanosecondsOf(p_timeoutMs) - (zor_getCurrentTime() - p_start);
  return left <= 0 ? 0 : static_cast<uint32_t>((left + 999999) / 1000000);
}

}  // namespace

TlsConnection::TlsConnection()
    : m_context(nullptr), m_ssl(nullptr), m_ioMethod(nullptr), m_descriptor(-1), m_failed(FALSE),
      m_closeNotified(FALSE), m_interruptDescriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (m_interruptDescriptor < 0) {
    ZOR_LOG_WARN("Unable to create the interruption descriptor of a TLS connection");
  }
}

TlsConnection::~TlsConnection() {
  if (m_ssl != nullptr) {
    SSL_free(m_ssl);
  }
  if (m_context != nullptr) {
    SSL_CTX_free(m_context);
  }
  if (m_ioMethod != nullptr) {
    BIO_meth_free(m_ioMethod);
  }
  if (m_interruptDescriptor >= 0) {
    ::close(m_interruptDescriptor);
  }
}

bool_t TlsConnection::createContext(const SSL_METHOD* p_method) {
  ZOR_ASSERT(m_context == NULL);
  m_context = p_method != nullptr ? SSL_CTX_new(p_method) : nullptr;
  if (m_context == nullptr) {
    ERR_print_errors_fp(stderr);
    ZOR_LOG_ERROR("Unable to create ssl context");
    return FALSE;
  }
  if (SSL_CTX_set_min_proto_version(m_context, TLS1_2_VERSION) != 1) {
    ERR_print_errors_fp(stderr);
    ZOR_LOG_ERROR("Unable to set TLS 1.2 as the lowest protocol version");
    return FALSE;
  }
  // A write may end after some records and go on from a new position of the same bytes, which
  // is how a send that timed out is taken up again by the caller's next call.
  SSL_CTX_set_mode(m_context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  return TRUE;
}

bool_t TlsConnection::createConnection(int32_t p_descriptor) {
  ZOR_ASSERT(m_context != NULL && m_ssl == NULL);
  if (m_interruptDescriptor < 0) {
    ZOR_LOG_WARN("Unable to create ssl connection without an interruption descriptor");
    return FALSE;
  }
  m_ioMethod = BIO_meth_new(BIO_TYPE_SOURCE_SINK, "zor descriptor");
  if (m_ioMethod == nullptr || BIO_meth_set_write(m_ioMethod, ioWrite) != 1 ||
      BIO_meth_set_read(m_ioMethod, ioRead) != 1 || BIO_meth_set_ctrl(m_ioMethod, ioControl) != 1 ||
      BIO_meth_set_create(m_ioMethod, ioCreate) != 1) {
    ERR_print_errors_fp(stderr);
    ZOR_LOG_WARN("Unable to create the I/O method of a ssl connection");
    return FALSE;
  }
  m_ssl = SSL_new(m_context);
  if (m_ssl == nullptr) {
    ERR_print_errors_fp(stderr);
    ZOR_LOG_WARN("Unable to create ssl connection");
    return FALSE;
  }
  BIO* io = BIO_new(m_ioMethod);
  if (io == nullptr) {
    ERR_print_errors_fp(stderr);
    ZOR_LOG_WARN("Unable to create the I/O of a ssl connection");
    return FALSE;
  }
  BIO_set_data(io, reinterpret_cast<void*>(static_cast<intptr_t>(p_descriptor)));
  // The connection owns the I/O from here on.
  SSL_set_bio(m_ssl, io, io);
  // Whole records come in one receive where the peer sent them together, up to the size a large
  // write of the peer's leaves in the socket at once: a receive of a big message costs one system
  // call per 16 records instead of one or two per record.
  SSL_set_read_ahead(m_ssl, 1);
  SSL_set_default_read_buffer_len(m_ssl, READ_BUFFER_SIZE);
  m_descriptor.exchange(p_descriptor);
  return TRUE;
}

TlsConnection::WaitEnum TlsConnection::waitFor(bool_t p_readable, uint32_t p_timeoutMs) const {
  pollfd watched[2] = {};
  // A detached connection has no descriptor (poll passes over -1) and is interrupted as well.
  watched[0].fd = m_descriptor.get();
  watched[0].events = p_readable ? POLLIN : POLLOUT;
  watched[1].fd = m_interruptDescriptor;
  watched[1].events = POLLIN;
  const int64_t start = zor_getCurrentTime();
  for (;;) {
    const uint32_t left = remainingOf(start, p_timeoutMs);
    const int ready = poll(watched, 2, static_cast<int>(left > INT32_MAX ? INT32_MAX : left));
    if (ready < 0 && errno == EINTR) {
      continue;
    }
    if (watched[1].revents != 0) {
      return WaitEnum::INTERRUPTED;
    }
    if (ready == 0) {
      return WaitEnum::TIMEOUT;
    }
    // A poll failure or a hang-up is left to the next library call to report.
    return WaitEnum::READY;
  }
}

bool_t TlsConnection::handshake(bool_t p_server, uint32_t p_timeoutMs, uint32_t p_deadlineMs) {
  ZOR_ASSERT(m_ssl != NULL);
  {
    MutexGuard guard(m_lock);
    if (p_server) {
      SSL_set_accept_state(m_ssl);
    } else {
      SSL_set_connect_state(m_ssl);
    }
  }
  const int64_t start = zor_getCurrentTime();
  for (;;) {
    int32_t error = SSL_ERROR_NONE;
    {
      MutexGuard guard(m_lock);
      ERR_clear_error();
      const int result = SSL_do_handshake(m_ssl);
      if (result == 1) {
        return TRUE;
      }
      error = SSL_get_error(m_ssl, result);
      noteError(error);
    }
    if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) {
      return FALSE;
    }
    // A peer that sends a byte now and then restarts every wait, so the exchange as a whole has
    // its own bound.
    uint32_t waitMs = p_timeoutMs;
    if (p_deadlineMs > 0) {
      const uint32_t left = remainingOf(start, p_deadlineMs);
      if (left == 0) {
        ZOR_LOG_WARN("The TLS handshake did not end within %u ms", p_deadlineMs);
        return FALSE;
      }
      waitMs = left < waitMs ? left : waitMs;
    }
    const WaitEnum waited = waitFor(error == SSL_ERROR_WANT_READ, waitMs);
    if (waited == WaitEnum::TIMEOUT && waitMs < p_timeoutMs) {
      ZOR_LOG_WARN("The TLS handshake did not end within %u ms", p_deadlineMs);
      return FALSE;
    }
    if (waited != WaitEnum::READY) {
      ZOR_LOG_WARN("The TLS handshake made no progress for %u ms", p_timeoutMs);
      return FALSE;
    }
  }
}

int64_t TlsConnection::write(const void* p_data, size_t p_size, uint32_t p_timeoutMs, int32_t& p_error) {
  ZOR_ASSERT(m_ssl != NULL);
  const uint8_t* data = static_cast<const uint8_t*>(p_data);
  size_t total = 0;
  while (total < p_size) {
    int32_t error = SSL_ERROR_NONE;
    {
      MutexGuard guard(m_lock);
      ERR_clear_error();
      size_t written = 0;
      if (SSL_write_ex(m_ssl, data + total, p_size - total, &written) == 1) {
        total += written;
        continue;
      }
      error = SSL_get_error(m_ssl, 0);
      noteError(error);
    }
    if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) {
      // Bytes that went out already are reported; the failure shows on the next call.
      if (total > 0) {
        break;
      }
      p_error = error;
      return -1;
    }
    if (waitFor(error == SSL_ERROR_WANT_READ, p_timeoutMs) != WaitEnum::READY) {
      break;
    }
  }
  return static_cast<int64_t>(total);
}

int64_t TlsConnection::read(void* p_data, size_t p_size, uint32_t p_timeoutMs, int32_t& p_error) {
  const SocketReceiveBuffer piece{p_data, p_size};
  return readPieces(&piece, 1, p_timeoutMs, p_error);
}

int64_t TlsConnection::readPieces(const SocketReceiveBuffer* p_pieces, size_t p_count, uint32_t p_timeoutMs,
                                  int32_t& p_error) {
  ZOR_ASSERT(m_ssl != NULL);
  size_t total = 0;
  size_t index = 0;
  size_t offset = 0;
  const int64_t start = zor_getCurrentTime();
  while (index < p_count) {
    if (offset == p_pieces[index].m_size) {
      ++index;
      offset = 0;
      continue;
    }
    int32_t error = SSL_ERROR_NONE;
    {
      MutexGuard guard(m_lock);
      ERR_clear_error();
      size_t received = 0;
      if (SSL_read_ex(m_ssl, static_cast<uint8_t*>(p_pieces[index].m_data) + offset, p_pieces[index].m_size - offset,
                      &received) == 1) {
        total += received;
        offset += received;
        continue;
      }
      error = SSL_get_error(m_ssl, 0);
      noteError(error);
    }
    if (total > 0) {
      break;
    }
    if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) {
      p_error = error;
      return -1;
    }
    const uint32_t left = remainingOf(start, p_timeoutMs);
    if (left == 0 || waitFor(error == SSL_ERROR_WANT_READ, left) != WaitEnum::READY) {
      break;
    }
  }
  return static_cast<int64_t>(total);
}

void TlsConnection::noteError(int32_t p_error) {
  if (p_error == SSL_ERROR_SYSCALL || p_error == SSL_ERROR_SSL) {
    m_failed = TRUE;
  }
}

void TlsConnection::sendCloseNotify() {
  if (m_ssl == nullptr) {
    return;
  }
  MutexGuard guard(m_lock);
  if (m_closeNotified || m_failed || m_descriptor.get() < 0 || SSL_is_init_finished(m_ssl) != 1) {
    return;
  }
  m_closeNotified = TRUE;
  ERR_clear_error();
  // The connection is dropped right after: a notification that cannot go out now is not waited for.
  if (SSL_shutdown(m_ssl) < 0) {
    ERR_clear_error();
  }
}

void TlsConnection::interrupt() {
  if (m_interruptDescriptor < 0) {
    return;
  }
  const uint64_t one = 1;
  if (::write(m_interruptDescriptor, &one, sizeof(one)) != static_cast<ssize_t>(sizeof(one))) {
    ZOR_LOG_WARN("Unable to interrupt the waits of a TLS connection");
  }
}

void TlsConnection::detach() {
  interrupt();
  if (m_ssl == nullptr) {
    m_descriptor.exchange(-1);
    return;
  }
  MutexGuard guard(m_lock);
  m_descriptor.exchange(-1);
  // The I/O method reads its descriptor from here under the lock, so no library call after this
  // one reaches the old number.
  BIO* io = SSL_get_rbio(m_ssl);
  if (io != nullptr) {
    BIO_set_data(io, reinterpret_cast<void*>(static_cast<intptr_t>(-1)));
  }
}

}  // namespace zor
