#include "zor_common/transport/network_socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "zor_common/base/log.h"
#include "zor_common/transport/socket_descriptor.h"

namespace zor {

NetworkSocket::NetworkSocket() : m_socket(-1) {}

NetworkSocket::~NetworkSocket() { NetworkSocket::close(); }

bool_t NetworkSocket::isBlocking() const { return m_blocking; }

bool_t NetworkSocket::setBlocking(bool_t p_blocking) {
  return zor_setSocketBlocking(ZOR_FUNCTION, m_socket, m_blocking, p_blocking);
}

bool_t NetworkSocket::hasNoDelay() const {
  return zor_getSocketFlag(ZOR_FUNCTION, m_socket, IPPROTO_TCP, TCP_NODELAY, "no_delay");
}

bool_t NetworkSocket::setNoDelay(bool_t p_noDelay) {
  return zor_setSocketFlag(ZOR_FUNCTION, m_socket, IPPROTO_TCP, TCP_NODELAY, p_noDelay, "no_delay");
}

bool_t NetworkSocket::hasReuseAddress() const {
  return zor_getSocketFlag(ZOR_FUNCTION, m_socket, SOL_SOCKET, SO_REUSEADDR, "reuse_address");
}

bool_t NetworkSocket::setReuseAddress(bool_t p_reuseAddress) {
  return zor_setSocketFlag(ZOR_FUNCTION, m_socket, SOL_SOCKET, SO_REUSEADDR, p_reuseAddress, "reuse_address");
}

bool_t NetworkSocket::hasKeepAlive() const {
  return zor_getSocketFlag(ZOR_FUNCTION, m_socket, SOL_SOCKET, SO_KEEPALIVE, "keep_alive");
}

bool_t NetworkSocket::setKeepAlive(bool_t p_keepAlive) {
  return zor_setSocketFlag(ZOR_FUNCTION, m_socket, SOL_SOCKET, SO_KEEPALIVE, p_keepAlive, "keep_alive");
}

bool_t NetworkSocket::getLinger(bool_t& p_enabled, uint32_t& p_seconds) const {
  return zor_getSocketLinger(ZOR_FUNCTION, m_socket, p_enabled, p_seconds);
}

bool_t NetworkSocket::setLinger(bool_t p_enabled, uint32_t p_seconds) {
  return zor_setSocketLinger(ZOR_FUNCTION, m_socket, p_enabled, p_seconds);
}

uint32_t NetworkSocket::getSendBufferSize() const {
  return zor_getSocketBufferSize(ZOR_FUNCTION, m_socket, SO_SNDBUF, "send_buffer_size");
}

uint32_t NetworkSocket::setSendBufferSize(uint32_t p_size) {
  return zor_setSocketBufferSize(ZOR_FUNCTION, m_socket, SO_SNDBUF, p_size, "send_buffer_size");
}

uint32_t NetworkSocket::getReceiveBufferSize() const {
  return zor_getSocketBufferSize(ZOR_FUNCTION, m_socket, SO_RCVBUF, "receive_buffer_size");
}

uint32_t NetworkSocket::setReceiveBufferSize(uint32_t p_size) {
  return zor_setSocketBufferSize(ZOR_FUNCTION, m_socket, SO_RCVBUF, p_size, "receive_buffer_size");
}

void NetworkSocket::shutdown() {
  if (m_socket >= 0) {
    ::shutdown(m_socket, SHUT_RDWR);
  }
}

void NetworkSocket::close() {
  if (m_socket < 0) {
    return;
  }
  shutdown();
  ::close(m_socket);
  m_connected = FALSE;
  m_socket = -1;
}

bool_t NetworkSocket::setWaitTimeout(uint32_t p_milliseconds) {
  if (!Socket::setWaitTimeout(p_milliseconds)) {
    return FALSE;
  }
  return m_socket < 0 ? TRUE : zor_setSocketWaitTimeout(ZOR_FUNCTION, m_socket, p_milliseconds);
}

int32_t NetworkSocket::getSocket() const { return m_socket; }

void NetworkSocket::adoptDescriptor(int32_t p_socket) {
  m_socket = p_socket;
  if (m_socket >= 0) {
    // A time-out that cannot be set is logged; the socket then waits as the system's default.
    static_cast<void>(zor_setSocketWaitTimeout(ZOR_FUNCTION, m_socket, m_waitTimeout));
  }
}

}  // namespace zor
