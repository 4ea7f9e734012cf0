// The listening end of a local connection: bound to its abstract name at construction, it yields
// one DomainSocket per accepted process.
#pragma once

#include <cstdint>

#include "zor_common/text/string.h"
#include "zor_common/transport/domain_socket.h"

namespace zor {

class DomainServerSocket : public DomainSocket {
 public:
  // A failed bind (the name is taken) is logged and leaves the socket without a descriptor.
  explicit DomainServerSocket(const String& p_name);
  ~DomainServerSocket() override;

  [[nodiscard]] virtual bool_t listen(uint32_t p_backlog);
  // A new connection owned by the caller, or null (failure, or no client within the wait
  // time-out).
  virtual DomainSocket* accept();
};

}  // namespace zor
