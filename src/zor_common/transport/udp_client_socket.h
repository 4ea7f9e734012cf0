// The sending end of a UDP exchange: its peer is the host and port it was given, and only that
// peer's datagrams are received.
#pragma once

#include <cstdint>

#include "zor_common/text/string.h"
#include "zor_common/transport/udp_socket.h"

namespace zor {

class UDPClientSocket : public UDPSocket {
 public:
  // p_host is dotted IPv4 text or a name resolved to an IPv4 address; a name that does not resolve
  // is logged and leaves the socket without a descriptor.
  UDPClientSocket(const String& p_host, uint16_t p_port, uint32_t p_receiveTimeoutMs);
  ~UDPClientSocket() override;
};

}  // namespace zor
