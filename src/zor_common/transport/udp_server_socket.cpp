#include "zor_common/transport/udp_server_socket.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "zor_common/base/log.h"

namespace zor {

UDPServerSocket::UDPServerSocket(uint16_t p_port, uint32_t p_receiveTimeoutMs) {
  if (m_socket < 0) {
    return;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(p_port);
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  // An unbound descriptor would take an ephemeral port at its first send: nobody could reach it.
  if (bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(m_socket);
    m_socket = -1;
    ZOR_LOG_WARN("bind() failed");
    return;
  }
  setReceiveTimeout(p_receiveTimeoutMs);
}

UDPServerSocket::~UDPServerSocket() {}

}  // namespace zor
