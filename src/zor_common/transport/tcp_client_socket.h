// The client end of a TCP connection: resolved at construction, connected once by connect.
#pragma once

#include <cstdint>

#include "zor_common/transport/tcp_socket.h"

namespace zor {

class TCPClientSocket : public TCPSocket {
 public:
  TCPClientSocket(const String& p_host, uint16_t p_port);
  ~TCPClientSocket() override;

  // Gives up after the wait time-out. A failure closes the descriptor: another attempt needs a
  // new socket.
  [[nodiscard]] virtual bool_t connect();
};

}  // namespace zor
