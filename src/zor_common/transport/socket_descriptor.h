// The option, blocking and time-out calls on a socket descriptor that the network sockets and the
// Unix-domain sockets share word for word. Each takes the function text of the socket operation
// that asked, so its log lines name that operation.
#pragma once

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"

// The system's text for an error number; never null, safe from any thread.
const char* zor_describeSocketError(int p_error);

// The outcome of one send (p_receive false) or receive call that returned p_result, taken before
// anything else can touch errno: true with *p_done (unless null) the bytes it moved, none when the
// call would have blocked or, unless p_failOnInterrupt, was interrupted; false when the
// connection failed, p_reason then saying why (a receive's 0 is the peer's close).
[[nodiscard]] zor::bool_t zor_settleSocketTransfer(ssize_t p_result, zor::bool_t p_receive, size_t* p_done,
                                                   zor::bool_t p_failOnInterrupt, const char*& p_reason);

// A socket created from here on is close-on-exec: a program started by this process never
// inherits a connection.
int32_t zor_openSocketDescriptor(const char* p_function, int p_family, int p_type, int p_protocol);

// An integer option read as a flag: true only when it reads exactly 1. p_label names the option
// in the failure line ("no_delay").
[[nodiscard]] zor::bool_t zor_getSocketFlag(const char* p_function, int32_t p_socket, int p_level, int p_name,
                                            const char* p_label);
[[nodiscard]] zor::bool_t zor_setSocketFlag(const char* p_function, int32_t p_socket, int p_level, int p_name,
                                            zor::bool_t p_value, const char* p_label);

[[nodiscard]] zor::bool_t zor_getSocketLinger(const char* p_function, int32_t p_socket, zor::bool_t& p_enabled,
                                              uint32_t& p_seconds);
[[nodiscard]] zor::bool_t zor_setSocketLinger(const char* p_function, int32_t p_socket, zor::bool_t p_enabled,
                                              uint32_t p_seconds);

// SO_SNDBUF or SO_RCVBUF as the system reports it; 0 on failure. The setter returns 1 or 0.
uint32_t zor_getSocketBufferSize(const char* p_function, int32_t p_socket, int p_name, const char* p_label);
uint32_t zor_setSocketBufferSize(const char* p_function, int32_t p_socket, int p_name, uint32_t p_size,
                                 const char* p_label);

// Sets or clears O_NONBLOCK and records the new mode in p_blocking; a request for the recorded
// mode makes no system call.
[[nodiscard]] zor::bool_t zor_setSocketBlocking(const char* p_function, int32_t p_socket, zor::bool_t& p_blocking,
                                                zor::bool_t p_wanted);

// Bounds every blocking send, receive, accept and connect on the descriptor by p_milliseconds.
[[nodiscard]] zor::bool_t zor_setSocketWaitTimeout(const char* p_function, int32_t p_socket, uint32_t p_milliseconds);

// Defines, inside namespace zor, the operations from isBlocking to setReceiveBufferSize, shutdown,
// close, setWaitTimeout and getSocket for a socket class that owns one descriptor in m_socket. The
// network sockets and the Unix-domain sockets, which derive from Socket apart, run them word for
// word; a macro instead of a shared base keeps each class's own operation as the function text of
// its log lines.
#define ZOR_DEFINE_DESCRIPTOR_SOCKET_OPERATIONS(CLASS)                                                        \
  bool_t CLASS::isBlocking() const { return m_blocking; }                                                     \
  bool_t CLASS::setBlocking(bool_t p_blocking) {                                                              \
    return zor_setSocketBlocking(ZOR_FUNCTION, m_socket, m_blocking, p_blocking);                             \
  }                                                                                                           \
  bool_t CLASS::hasNoDelay() const {                                                                          \
    return zor_getSocketFlag(ZOR_FUNCTION, m_socket, IPPROTO_TCP, TCP_NODELAY, "no_delay");                   \
  }                                                                                                           \
  bool_t CLASS::setNoDelay(bool_t p_noDelay) {                                                                \
    return zor_setSocketFlag(ZOR_FUNCTION, m_socket, IPPROTO_TCP, TCP_NODELAY, p_noDelay, "no_delay");        \
  }                                                                                                           \
  bool_t CLASS::hasReuseAddress() const {                                                                     \
    return zor_getSocketFlag(ZOR_FUNCTION, m_socket, SOL_SOCKET, SO_REUSEADDR, "reuse_address");              \
  }                                                                                                           \
  bool_t CLASS::setReuseAddress(bool_t p_reuseAddress) {                                                      \
    return zor_setSocketFlag(ZOR_FUNCTION, m_socket, SOL_SOCKET, SO_REUSEADDR, p_reuseAddress,                \
                             "reuse_address");                                                                \
  }                                                                                                           \
  bool_t CLASS::hasKeepAlive() const {                                                                        \
    return zor_getSocketFlag(ZOR_FUNCTION, m_socket, SOL_SOCKET, SO_KEEPALIVE, "keep_alive");                 \
  }                                                                                                           \
  bool_t CLASS::setKeepAlive(bool_t p_keepAlive) {                                                            \
    return zor_setSocketFlag(ZOR_FUNCTION, m_socket, SOL_SOCKET, SO_KEEPALIVE, p_keepAlive, "keep_alive");    \
  }                                                                                                           \
  bool_t CLASS::getLinger(bool_t& p_enabled, uint32_t& p_seconds) const {                                     \
    return zor_getSocketLinger(ZOR_FUNCTION, m_socket, p_enabled, p_seconds);                                 \
  }                                                                                                           \
  bool_t CLASS::setLinger(bool_t p_enabled, uint32_t p_seconds) {                                             \
    return zor_setSocketLinger(ZOR_FUNCTION, m_socket, p_enabled, p_seconds);                                 \
  }                                                                                                           \
  uint32_t CLASS::getSendBufferSize() const {                                                                 \
    return zor_getSocketBufferSize(ZOR_FUNCTION, m_socket, SO_SNDBUF, "send_buffer_size");                    \
  }                                                                                                           \
  uint32_t CLASS::setSendBufferSize(uint32_t p_size) {                                                        \
    return zor_setSocketBufferSize(ZOR_FUNCTION, m_socket, SO_SNDBUF, p_size, "send_buffer_size");            \
  }                                                                                                           \
  uint32_t CLASS::getReceiveBufferSize() const {                                                              \
    return zor_getSocketBufferSize(ZOR_FUNCTION, m_socket, SO_RCVBUF, "receive_buffer_size");                 \
  }                                                                                                           \
  uint32_t CLASS::setReceiveBufferSize(uint32_t p_size) {                                                     \
    return zor_setSocketBufferSize(ZOR_FUNCTION, m_socket, SO_RCVBUF, p_size, "receive_buffer_size");         \
  }                                                                                                           \
  void CLASS::shutdown() {                                                                                    \
    if (m_socket >= 0) {                                                                                      \
      ::shutdown(m_socket, SHUT_RDWR);                                                                        \
    }                                                                                                         \
  }                                                                                                           \
  void CLASS::close() {                                                                                       \
    if (m_socket < 0) {                                                                                       \
      return;                                                                                                 \
    }                                                                                                         \
    shutdown();                                                                                               \
    ::close(m_socket);                                                                                        \
    m_connected = FALSE;                                                                                      \
    m_socket = -1;                                                                                            \
  }                                                                                                           \
  bool_t CLASS::setWaitTimeout(uint32_t p_milliseconds) {                                                     \
    if (!Socket::setWaitTimeout(p_milliseconds)) {                                                            \
      return FALSE;                                                                                           \
    }                                                                                                         \
    return m_socket < 0 ? TRUE : zor_setSocketWaitTimeout(ZOR_FUNCTION, m_socket, p_milliseconds);            \
  }                                                                                                           \
  int32_t CLASS::getSocket() const { return m_socket; }
