// The connecting end of a local connection: it tries its name a fixed number of times, pausing
// after every failed attempt, for a peer process that may still be starting.
#pragma once

#include <cstdint>

#include "zor_common/text/string.h"
#include "zor_common/transport/domain_socket.h"

namespace zor {

class DomainClientSocket : public DomainSocket {
 public:
  // p_retryDelay in microseconds, slept after each failed attempt; p_retryCount attempts.
  DomainClientSocket(const String& p_name, uint32_t p_retryDelay, uint32_t p_retryCount);
  ~DomainClientSocket() override;

  // A failure closes the descriptor: another attempt needs a new socket.
  [[nodiscard]] virtual bool_t connect();

 protected:
  uint32_t m_retryDelay;
  uint32_t m_retryCount;
};

}  // namespace zor
