// The socket that owns one system descriptor: its options, blocking mode, shutdown and close. The
// TCP and UDP families add their transfers and addresses on top.
#pragma once

#include <cstdint>

#include "zor_common/transport/socket.h"

namespace zor {

class NetworkSocket : public Socket {
 public:
  NetworkSocket();
  ~NetworkSocket() override;

  bool_t isBlocking() const override;
  [[nodiscard]] bool_t setBlocking(bool_t p_blocking) override;
  bool_t hasNoDelay() const override;
  [[nodiscard]] bool_t setNoDelay(bool_t p_noDelay) override;
  bool_t hasReuseAddress() const override;
  [[nodiscard]] bool_t setReuseAddress(bool_t p_reuseAddress) override;
  bool_t hasKeepAlive() const override;
  [[nodiscard]] bool_t setKeepAlive(bool_t p_keepAlive) override;
  [[nodiscard]] bool_t getLinger(bool_t& p_enabled, uint32_t& p_seconds) const override;
  [[nodiscard]] bool_t setLinger(bool_t p_enabled, uint32_t p_seconds) override;
  uint32_t getSendBufferSize() const override;
  uint32_t setSendBufferSize(uint32_t p_size) override;
  uint32_t getReceiveBufferSize() const override;
  uint32_t setReceiveBufferSize(uint32_t p_size) override;
  void shutdown() override;
  void close() override;
  [[nodiscard]] bool_t setWaitTimeout(uint32_t p_milliseconds) override;
  virtual int32_t getSocket() const;

 protected:
  // Takes a new descriptor (or -1) and bounds its waits by this socket's wait time-out.
  void adoptDescriptor(int32_t p_socket);

  int32_t m_socket;
};

}  // namespace zor
