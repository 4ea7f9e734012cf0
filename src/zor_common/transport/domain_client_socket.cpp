#include "zor_common/transport/domain_client_socket.h"

#include <sys/socket.h>
#include <unistd.h>

#include "zor_common/base/log.h"
#include "zor_common/os/time.h"
#include "zor_common/text/text_escaping.h"

namespace zor {

DomainClientSocket::DomainClientSocket(const String& p_name, uint32_t p_retryDelay, uint32_t p_retryCount)
    : DomainSocket(p_name), m_retryDelay(p_retryDelay), m_retryCount(p_retryCount) {}

DomainClientSocket::~DomainClientSocket() {}

bool_t DomainClientSocket::connect() {
  if (m_socket < 0) {
    ZOR_LOG_WARN("Invalid socket");
    return FALSE;
  }
  for (uint32_t attempt = 0; attempt < m_retryCount; ++attempt) {
    if (::connect(m_socket, reinterpret_cast<const sockaddr*>(&m_address), getAddressLength()) == 0) {
      ZOR_LOG_INFO("Client connected to external server");
      m_connected = TRUE;
      return TRUE;
    }
    zor_sleep(m_retryDelay);
  }
  ::close(m_socket);
  m_socket = -1;
  ZOR_LOG_WARN("Unable to connect to %s", zor_escapeLogText(m_name).getData());
  return FALSE;
}

}  // namespace zor
