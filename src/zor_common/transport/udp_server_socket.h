// The listening end of a UDP exchange: bound to a port on every IPv4 address, it answers whoever
// sent the last datagram.
#pragma once

#include <cstdint>

#include "zor_common/transport/udp_socket.h"

namespace zor {

class UDPServerSocket : public UDPSocket {
 public:
  // A failed bind is logged and leaves the socket without a descriptor.
  UDPServerSocket(uint16_t p_port, uint32_t p_receiveTimeoutMs);
  ~UDPServerSocket() override;
};

}  // namespace zor
