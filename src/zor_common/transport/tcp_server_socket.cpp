#include "zor_common/transport/tcp_server_socket.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "zor_common/base/log.h"
#include "zor_common/text/text_escaping.h"

namespace zor {

TCPServerSocket::TCPServerSocket(uint16_t p_port, const String& p_bindAddress) : TCPSocket(p_bindAddress, p_port) {
  if (m_socket < 0) {
    return;
  }
  // An unbound descriptor must not stay open: listen would bind it to a port nobody asked for.
  // Only the IPv6 any-address takes IPv4 clients too; an IPv4 descriptor has no such option.
  const int off = 0;
  if (m_isIPv6 && setsockopt(m_socket, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof(off)) != 0) {
    ::close(m_socket);
    m_socket = -1;
    ZOR_LOG_WARN("setsockopt(IPV6_V6ONLY) failed");
    return;
  }
  const int on = 1;
  if (setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0) {
    ::close(m_socket);
    m_socket = -1;
    ZOR_LOG_WARN("setsockopt(SO_REUSEADDR) failed");
    return;
  }
  if (bind(m_socket, getAddress(), getAddressLength()) != 0) {
    ::close(m_socket);
    m_socket = -1;
    ZOR_LOG_WARN("bind() failed");
  }
}

TCPServerSocket::~TCPServerSocket() {}

bool_t TCPServerSocket::passesBytesUnchanged() const { return FALSE; }

bool_t TCPServerSocket::listen(uint32_t p_backlog) {
  if (::listen(m_socket, static_cast<int>(p_backlog)) != 0) {
    ZOR_LOG_WARN("listen() failed");
    return FALSE;
  }
  return TRUE;
}

TCPSocket* TCPServerSocket::accept() {
  ZOR_LOG_INFO("Waiting for client to connect on %s:%s ... ", zor_escapeLogText(m_host).getData(),
               zor_escapeLogText(m_port).getData());
  const int32_t connection = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
  if (connection < 0) {
    if (m_blocking && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      ZOR_LOG_WARN("No client connected within %u ms", m_waitTimeout);
    } else {
      ZOR_LOG_WARN("accept() failed");
    }
    return nullptr;
  }
  ZOR_LOG_INFO("New client connected");
  TCPSocket* socket = new TCPSocket(connection);
  // A time-out the system refuses is logged; the connection then waits as the system's default.
  static_cast<void>(socket->setWaitTimeout(m_waitTimeout));
  return socket;
}

}  // namespace zor
