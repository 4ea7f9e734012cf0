#include "zor_common/transport/udp_client_socket.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "zor_common/base/log.h"
#include "zor_common/text/text_escaping.h"

namespace zor {

UDPClientSocket::UDPClientSocket(const String& p_host, uint16_t p_port, uint32_t p_receiveTimeoutMs) {
  if (m_socket < 0) {
    return;
  }
  in_addr address{};
  if (parseIPv4Address(p_host, address) != 1) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* results = nullptr;
    if (getaddrinfo(p_host.getData(), nullptr, &hints, &results) != 0 || results == nullptr) {
      ::close(m_socket);
      m_socket = -1;
      ZOR_LOG_WARN("Unable to get address info from host %s", zor_escapeLogText(p_host).getData());
      return;
    }
    address = reinterpret_cast<const sockaddr_in*>(results->ai_addr)->sin_addr;
    freeaddrinfo(results);
  }
  m_peerAddress.sin_family = AF_INET;
  m_peerAddress.sin_port = htons(p_port);
  m_peerAddress.sin_addr = address;
  m_peerFixed = TRUE;
  setReceiveTimeout(p_receiveTimeoutMs);
}

UDPClientSocket::~UDPClientSocket() {}

}  // namespace zor
