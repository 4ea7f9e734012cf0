#include "zor_common/transport/tcp_client_socket.h"

#include <sys/socket.h>
#include <unistd.h>

#include "zor_common/base/log.h"
#include "zor_common/text/text_escaping.h"

namespace zor {

TCPClientSocket::TCPClientSocket(const String& p_host, uint16_t p_port) : TCPSocket(p_host, p_port) {}

TCPClientSocket::~TCPClientSocket() {}

bool_t TCPClientSocket::connect() {
  if (m_socket < 0) {
    return FALSE;
  }
  // The descriptor's send time-out bounds a blocking connect (it then fails with EINPROGRESS).
  if (::connect(m_socket, getAddress(), getAddressLength()) == 0) {
    m_connected = TRUE;
    return TRUE;
  }
  ::close(m_socket);
  m_socket = -1;
  ZOR_LOG_WARN("Unable to connect to %s:%d", zor_escapeLogText(m_host).getData(), static_cast<int>(getPort()));
  return FALSE;
}

}  // namespace zor
