// The datagram layer's channel over a bound socket: whole blocks out through the socket's
// all-data loop, single receives in, and a shutdown of both directions when the peer breaks the
// datagram format (safe while another thread sends: that send then fails).
#pragma once

#include <cstddef>

#include "zor_common/transport/socket.h"
#include "zor_core/transport/datagram_channel.h"

namespace zor {

class SocketDatagramChannel : public DatagramChannel {
 public:
  explicit SocketDatagramChannel(Socket*& p_socket) : m_socket(p_socket) {}

  bool_t sendAll(const void* p_data, size_t p_size) override { return m_socket->sendAllData(p_data, p_size, FALSE); }
  bool_t receiveSome(void* p_data, size_t p_size, size_t& p_done) override {
    p_done = 0;
    return m_socket->receiveData(p_data, p_size, &p_done, FALSE);
  }
  void closeConnection() override { m_socket->shutdown(); }

 private:
  // The transport's own member: the channel follows whatever socket is bound.
  Socket*& m_socket;
};

}  // namespace zor
