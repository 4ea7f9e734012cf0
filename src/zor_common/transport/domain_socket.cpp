#include "zor_common/transport/domain_socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/transport/socket_descriptor.h"

namespace zor {

namespace {

// The one data byte that travels with a passed descriptor.
constexpr char DESCRIPTOR_MARKER = 'F';

}  // namespace

DomainSocket::DomainSocket(const String& p_name) : m_name(p_name), m_socket(-1) {
  memset(&m_address, 0, sizeof(m_address));
  m_name.setCoherentPathSlashes();
  if (m_name.getLength() > MAX_NAME_LENGTH) {
    ZOR_LOG_WARN("Socket name %s is %llu bytes long, at most %llu fit", m_name.getData(),
                 static_cast<unsigned long long>(m_name.getLength()), static_cast<unsigned long long>(MAX_NAME_LENGTH));
    return;
  }
  m_address.sun_family = AF_UNIX;
  memcpy(m_address.sun_path + 1, m_name.getData(), m_name.getLength());
  m_socket = zor_openSocketDescriptor(ZOR_FUNCTION, AF_UNIX, SOCK_STREAM, 0);
  if (m_socket >= 0) {
    // A time-out that cannot be set is logged; the socket then waits as the system's default.
    static_cast<void>(zor_setSocketWaitTimeout(ZOR_FUNCTION, m_socket, m_waitTimeout));
  }
}

DomainSocket::DomainSocket(int32_t p_connectedSocket) : m_socket(p_connectedSocket) {
  memset(&m_address, 0, sizeof(m_address));
  if (m_socket >= 0) {
    // A time-out that cannot be set is logged; the socket then waits as the system's default.
    static_cast<void>(zor_setSocketWaitTimeout(ZOR_FUNCTION, m_socket, m_waitTimeout));
    m_connected = TRUE;
  }
}

DomainSocket::~DomainSocket() { DomainSocket::close(); }

bool_t DomainSocket::sendData(const void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) {
  const char* reason = nullptr;
  if (zor_settleSocketTransfer(send(m_socket, p_data, p_size, MSG_NOSIGNAL), FALSE, p_done, p_failOnInterrupt,
                               reason)) {
    return TRUE;
  }
  ZOR_LOG_WARN("Unable to send with error:%s\n", reason);
  return FALSE;
}

bool_t DomainSocket::receiveData(void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) {
  if (p_done != nullptr) {
    *p_done = 0;
  }
  // recv of 0 bytes returns 0, which would read as the peer's close.
  if (p_size == 0) {
    return TRUE;
  }
  const char* reason = nullptr;
  if (zor_settleSocketTransfer(recv(m_socket, p_data, p_size, 0), TRUE, p_done, p_failOnInterrupt, reason)) {
    return TRUE;
  }
  ZOR_LOG_WARN("Unable to recv %llu bytes with error:%s", static_cast<unsigned long long>(p_size), reason);
  return FALSE;
}

bool_t DomainSocket::isBlocking() const { return m_blocking; }

bool_t DomainSocket::setBlocking(bool_t p_blocking) {
  return zor_setSocketBlocking(ZOR_FUNCTION, m_socket, m_blocking, p_blocking);
}

bool_t DomainSocket::hasNoDelay() const {
  return zor_getSocketFlag(ZOR_FUNCTION, m_socket, IPPROTO_TCP, TCP_NODELAY, "no_delay");
}

bool_t DomainSocket::setNoDelay(bool_t p_noDelay) {
  return zor_setSocketFlag(ZOR_FUNCTION, m_socket, IPPROTO_TCP, TCP_NODELAY, p_noDelay, "no_delay");
}

bool_t DomainSocket::hasReuseAddress() const {
  return zor_getSocketFlag(ZOR_FUNCTION, m_socket, SOL_SOCKET, SO_REUSEADDR, "reuse_address");
}

bool_t DomainSocket::setReuseAddress(bool_t p_reuseAddress) {
  return zor_setSocketFlag(ZOR_FUNCTION, m_socket, SOL_SOCKET, SO_REUSEADDR, p_reuseAddress, "reuse_address");
}

bool_t DomainSocket::hasKeepAlive() const {
  return zor_getSocketFlag(ZOR_FUNCTION, m_socket, SOL_SOCKET, SO_KEEPALIVE, "keep_alive");
}

bool_t DomainSocket::setKeepAlive(bool_t p_keepAlive) {
  return zor_setSocketFlag(ZOR_FUNCTION, m_socket, SOL_SOCKET, SO_KEEPALIVE, p_keepAlive, "keep_alive");
}

bool_t DomainSocket::getLinger(bool_t& p_enabled, uint32_t& p_seconds) const {
  return zor_getSocketLinger(ZOR_FUNCTION, m_socket, p_enabled, p_seconds);
}

bool_t DomainSocket::setLinger(bool_t p_enabled, uint32_t p_seconds) {
  return zor_setSocketLinger(ZOR_FUNCTION, m_socket, p_enabled, p_seconds);
}

uint32_t DomainSocket::getSendBufferSize() const {
  return zor_getSocketBufferSize(ZOR_FUNCTION, m_socket, SO_SNDBUF, "send_buffer_size");
}

uint32_t DomainSocket::setSendBufferSize(uint32_t p_size) {
  return zor_setSocketBufferSize(ZOR_FUNCTION, m_socket, SO_SNDBUF, p_size, "send_buffer_size");
}

uint32_t DomainSocket::getReceiveBufferSize() const {
  return zor_getSocketBufferSize(ZOR_FUNCTION, m_socket, SO_RCVBUF, "receive_buffer_size");
}

uint32_t DomainSocket::setReceiveBufferSize(uint32_t p_size) {
  return zor_setSocketBufferSize(ZOR_FUNCTION, m_socket, SO_RCVBUF, p_size, "receive_buffer_size");
}

bool_t DomainSocket::isDatagramSocket() const { return FALSE; }

void DomainSocket::shutdown() {
  if (m_socket >= 0) {
    ::shutdown(m_socket, SHUT_RDWR);
  }
}

void DomainSocket::close() {
  if (m_socket < 0) {
    return;
  }
  shutdown();
  ::close(m_socket);
  m_connected = FALSE;
  m_socket = -1;
}

bool_t DomainSocket::setWaitTimeout(uint32_t p_milliseconds) {
  if (!Socket::setWaitTimeout(p_milliseconds)) {
    return FALSE;
  }
  return m_socket < 0 ? TRUE : zor_setSocketWaitTimeout(ZOR_FUNCTION, m_socket, p_milliseconds);
}

int32_t DomainSocket::getSocket() const { return m_socket; }

bool_t DomainSocket::isConnected() const { return m_connected; }

bool_t DomainSocket::sendDescriptor(int p_descriptor) {
  char marker = DESCRIPTOR_MARKER;
  iovec data{&marker, 1};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  msghdr message{};
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof(control);
  cmsghdr* header = CMSG_FIRSTHDR(&message);
  header->cmsg_level = SOL_SOCKET;
  header->cmsg_type = SCM_RIGHTS;
  header->cmsg_len = CMSG_LEN(sizeof(int));
  memcpy(CMSG_DATA(header), &p_descriptor, sizeof(int));
  ssize_t sent = 0;
  do {
    sent = sendmsg(m_socket, &message, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent == 1 ? TRUE : FALSE;
}

int DomainSocket::receiveDescriptor() {
  char marker = 0;
  iovec data{&marker, 1};
  // Room for several descriptors: extra ones must arrive whole so that they are seen and closed.
  alignas(cmsghdr) char control[32] = {};
  msghdr message{};
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof(control);
  ssize_t received = 0;
  do {
    received = recvmsg(m_socket, &message, MSG_CMSG_CLOEXEC);
  } while (received < 0 && errno == EINTR);
  if (received < 0) {
    return -1;
  }
  int retained = -1;
  size_t count = 0;
  for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr; header = CMSG_NXTHDR(&message, header)) {
    if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) {
      continue;
    }
    const size_t descriptors = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
    for (size_t i = 0; i < descriptors; ++i) {
      int descriptor = -1;
      memcpy(&descriptor, CMSG_DATA(header) + i * sizeof(int), sizeof(int));
      if (retained < 0) {
        retained = descriptor;
      } else {
        ::close(descriptor);
      }
      ++count;
    }
  }
  if (received == 1 && marker == DESCRIPTOR_MARKER && count == 1 && (message.msg_flags & MSG_CTRUNC) == 0) {
    return retained;
  }
  if (retained >= 0) {
    ::close(retained);
  }
  return -1;
}

bool_t DomainSocket::getPeerCredentials(int32_t& p_pid, uint64_t& p_uid, bool_t& p_isRoot) {
  p_pid = 0;
  p_uid = ~uint64_t{0};
  p_isRoot = FALSE;
  ucred credentials{};
  socklen_t length = sizeof(credentials);
  if (getsockopt(m_socket, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) {
    return FALSE;
  }
  p_pid = credentials.pid;
  p_uid = credentials.uid;
  p_isRoot = credentials.uid == 0 ? TRUE : FALSE;
  return TRUE;
}

bool_t DomainSocket::isPeerTrusted(bool_t p_allowSameUser) {
  int32_t pid = 0;
  uint64_t uid = 0;
  bool_t isRoot = FALSE;
  if (!getPeerCredentials(pid, uid, isRoot)) {
    return FALSE;
  }
  if (isRoot) {
    return TRUE;
  }
  return p_allowSameUser && uid == static_cast<uint64_t>(geteuid()) ? TRUE : FALSE;
}

bool_t DomainSocket::getPeerUserID(String& p_text) {
  p_text.clear();
  int32_t pid = 0;
  uint64_t uid = 0;
  bool_t isRoot = FALSE;
  if (!getPeerCredentials(pid, uid, isRoot)) {
    return FALSE;
  }
  p_text = String::newFormatted("%llu", static_cast<unsigned long long>(uid));
  return TRUE;
}

socklen_t DomainSocket::getAddressLength() const {
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + m_name.getLength());
}

}  // namespace zor
