#include "zor_common/transport/domain_socket.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/text/text_escaping.h"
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
    ZOR_LOG_WARN("Socket name %s is %llu bytes long, at most %llu fit", zor_escapeLogText(m_name).getData(),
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
  ZOR_LOG_WARN("Unable to send with error:%s", reason);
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

ZOR_DEFINE_DESCRIPTOR_SOCKET_OPERATIONS(DomainSocket)

bool_t DomainSocket::isDatagramSocket() const { return FALSE; }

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
