// A Unix-domain stream socket between local processes of the system, named in the abstract
// namespace (no file is created). Beyond the byte stream it passes open descriptors and tells who
// the peer process runs as, so a server can refuse a process of another user.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>

#include <cstddef>
#include <cstdint>

#include "zor_common/text/string.h"
#include "zor_common/transport/socket.h"

namespace zor {

class DomainSocket : public Socket {
 public:
  // Bytes of a name: the address record keeps a leading NUL before it.
  static constexpr size_t MAX_NAME_LENGTH = 106;

  // Wraps a connection taken by accept: connected, no name.
  explicit DomainSocket(int32_t p_connectedSocket);
  ~DomainSocket() override;

  [[nodiscard]] bool_t sendData(const void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) override;
  [[nodiscard]] bool_t receiveData(void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) override;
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
  bool_t isDatagramSocket() const override;
  void shutdown() override;
  void close() override;
  [[nodiscard]] bool_t setWaitTimeout(uint32_t p_milliseconds) override;
  virtual int32_t getSocket() const;
  virtual bool_t isConnected() const;

  // One open descriptor to the peer; the peer's copy is its own.
  [[nodiscard]] bool_t sendDescriptor(int p_descriptor);
  // The one descriptor the peer passed (close-on-exec, owned by the caller), or -1 for anything
  // else: a message cut short, several descriptors (all closed), or a wrong marker byte.
  int receiveDescriptor();
  [[nodiscard]] bool_t getPeerCredentials(int32_t& p_pid, uint64_t& p_uid, bool_t& p_isRoot);
  // A root peer is trusted; with p_allowSameUser also a peer of this process's effective user.
  bool_t isPeerTrusted(bool_t p_allowSameUser);
  [[nodiscard]] bool_t getPeerUserID(String& p_text);

 protected:
  // Normalises the name's slashes and creates the descriptor; a name longer than MAX_NAME_LENGTH
  // is refused and leaves the socket without one.
  explicit DomainSocket(const String& p_name);
  socklen_t getAddressLength() const;

  String m_name;
  int32_t m_socket;
  sockaddr_un m_address;
};

}  // namespace zor
