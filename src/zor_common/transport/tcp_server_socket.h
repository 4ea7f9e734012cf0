// A TCP listener on every local address, IPv6 and IPv4 alike (IPv4 clients arrive as mapped
// addresses), or on the one address it is given; each accept hands out an independent connection.
#pragma once

#include <cstdint>

#include "zor_common/transport/tcp_socket.h"

namespace zor {

class TCPServerSocket : public TCPSocket {
 public:
  // Binds at once, to p_bindAddress (a host text resolved as a client's is) or, when it is empty,
  // to every address of both families; a failed resolution, option or bind leaves the socket
  // without a descriptor.
  explicit TCPServerSocket(uint16_t p_port, const String& p_bindAddress = String());
  ~TCPServerSocket() override;

  [[nodiscard]] virtual bool_t listen(uint32_t p_backlog);
  // A new connection owned by the caller, or null (failure, or no client within the wait
  // time-out).
  virtual TCPSocket* accept();
  // A listener moves no bytes of its own: every transfer is the accepted connections'.
  bool_t passesBytesUnchanged() const override;
};

}  // namespace zor
