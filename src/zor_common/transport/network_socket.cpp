#include "zor_common/transport/network_socket.h"

#include "zor_common/base/log.h"
#include "zor_common/transport/socket_descriptor.h"

namespace zor {

NetworkSocket::NetworkSocket() : m_socket(-1) {}

NetworkSocket::~NetworkSocket() { NetworkSocket::close(); }

ZOR_DEFINE_DESCRIPTOR_SOCKET_OPERATIONS(NetworkSocket)

void NetworkSocket::adoptDescriptor(int32_t p_socket) {
  m_socket = p_socket;
  if (m_socket >= 0) {
    // A time-out that cannot be set is logged; the socket then waits as the system's default.
    static_cast<void>(zor_setSocketWaitTimeout(ZOR_FUNCTION, m_socket, m_waitTimeout));
  }
}

}  // namespace zor
