#include "zor_common/transport/domain_server_socket.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "zor_common/base/log.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/transport/socket_descriptor.h"

namespace zor {

DomainServerSocket::DomainServerSocket(const String& p_name) : DomainSocket(p_name) {
  if (m_socket < 0) {
    return;
  }
  if (bind(m_socket, reinterpret_cast<const sockaddr*>(&m_address), getAddressLength()) != 0) {
    ::close(m_socket);
    m_socket = -1;
    ZOR_LOG_WARN("bind() failed");
  }
}

DomainServerSocket::~DomainServerSocket() {}

bool_t DomainServerSocket::listen(uint32_t p_backlog) {
  if (::listen(m_socket, static_cast<int>(p_backlog)) != 0) {
    ZOR_LOG_WARN("listen() failed");
    return FALSE;
  }
  return TRUE;
}

DomainSocket* DomainServerSocket::accept() {
  ZOR_LOG_INFO("Waiting for client to connect on %s ... ", zor_escapeLogText(m_name).getData());
  const int32_t connection = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
  if (connection < 0) {
    const int error = errno;
    if (m_blocking && (error == EAGAIN || error == EWOULDBLOCK)) {
      ZOR_LOG_WARN("No client connected within %u ms", m_waitTimeout);
    } else {
      ZOR_LOG_WARN("accept() failed with error:%s", zor_describeSocketError(error));
    }
    return nullptr;
  }
  ZOR_LOG_INFO("External client connected");
  DomainSocket* socket = new DomainSocket(connection);
  // A time-out the system refuses is logged; the connection then waits as the system's default.
  static_cast<void>(socket->setWaitTimeout(m_waitTimeout));
  return socket;
}

}  // namespace zor
