// A UDP socket: the connectionless carrier under the datagram transport. Every send goes to the
// peer address; a server learns its peer from each datagram it receives, a client keeps the one it
// was given and drops datagrams from anyone else.
#pragma once

#include <netinet/in.h>

#include <cstdint>

#include "zor_common/text/string.h"
#include "zor_common/transport/network_socket.h"

namespace zor {

class UDPSocket : public NetworkSocket {
 public:
  UDPSocket();
  ~UDPSocket() override;

  [[nodiscard]] bool_t sendData(const void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) override;
  // The pieces joined into one datagram, as sendData sends one block: a datagram's parts (a
  // header and its data) leave together without being copied into one buffer first.
  [[nodiscard]] bool_t sendDataVector(const SocketBuffer* p_buffers, size_t p_count, size_t* p_done,
                                      bool_t p_failOnInterrupt) override;
  [[nodiscard]] bool_t receiveData(void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) override;
  bool_t isDatagramSocket() const override;
  // Bounds a blocking receive by p_milliseconds; 0 keeps the socket's wait time-out.
  virtual void setReceiveTimeout(uint32_t p_milliseconds);
  // 1 when p_host is dotted IPv4 text, stored in p_address.
  virtual int parseIPv4Address(const String& p_host, in_addr& p_address);

 protected:
  sockaddr_in m_peerAddress;
  uint32_t m_addressLength;
  // Set by a client: its peer is never replaced by the sender of a datagram.
  bool_t m_peerFixed;
};

}  // namespace zor
