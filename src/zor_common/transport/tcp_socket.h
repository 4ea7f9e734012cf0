// A TCP connection: the address resolved from a host text and a port, and the transfers of the
// socket contract over send and recv. Listeners and clients derive from it; a listener's accept
// hands out plain TCPSockets around the connections it takes.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>

#include "zor_common/text/string.h"
#include "zor_common/transport/network_socket.h"

namespace zor {

class TCPSocket : public NetworkSocket {
 public:
  // Resolves p_host (empty: the IPv6 any-address) and creates the descriptor; a failure of either
  // leaves the socket without one.
  TCPSocket(const String& p_host, uint16_t p_port);
  // Wraps a connection taken by accept: connected, host and port empty.
  explicit TCPSocket(int32_t p_connectedSocket);
  ~TCPSocket() override;

  [[nodiscard]] bool_t sendData(const void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) override;
  [[nodiscard]] bool_t receiveData(void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) override;
  // One sendmsg of the pieces where the socket passes its bytes unchanged; a kind that changes
  // them in sendData gets the base's piece-by-piece sends unless it gathers on its own.
  [[nodiscard]] bool_t sendDataVector(const SocketBuffer* p_buffers, size_t p_count, size_t* p_done,
                        bool_t p_failOnInterrupt) override;
  // One recvmsg into the pieces where the socket passes its bytes unchanged, as for sends.
  [[nodiscard]] bool_t receiveDataVector(const SocketReceiveBuffer* p_buffers, size_t p_count, size_t* p_done,
                           bool_t p_failOnInterrupt) override;
  // Whether the socket passes its bytes unchanged.
  bool_t scattersReceives() const override;
  bool_t runsOverTCP() const override;
  // True where sendData and receiveData move the caller's bytes as they stand, so the vectored
  // transfers may go around them in one system call each. A kind that changes its bytes on the
  // way (encrypts, frames) answers false; one that only adds to what they do keeps the default.
  virtual bool_t passesBytesUnchanged() const;
  bool_t isDatagramSocket() const override;
  virtual bool_t isConnected() const;
  virtual const String& getHost() const;
  virtual uint16_t getPort() const;

 protected:
  const sockaddr* getAddress() const;
  socklen_t getAddressLength() const;

  String m_host;
  String m_port;
  sockaddr_in m_ipv4Address;
  sockaddr_in6 m_ipv6Address;
  bool_t m_isIPv6;
};

}  // namespace zor
