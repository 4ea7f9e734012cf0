#include "zor_common/transport/udp_socket.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/uio.h>

#include <cerrno>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/transport/socket_descriptor.h"

namespace zor {

UDPSocket::UDPSocket() : m_addressLength(sizeof(sockaddr_in)), m_peerFixed(FALSE) {
  memset(&m_peerAddress, 0, sizeof(m_peerAddress));
  adoptDescriptor(zor_openSocketDescriptor(ZOR_FUNCTION, AF_INET, SOCK_DGRAM, IPPROTO_UDP));
}

UDPSocket::~UDPSocket() {}

bool_t UDPSocket::sendData(const void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) {
  if (m_peerAddress.sin_family != AF_INET) {
    ZOR_LOG_DEBUG("Unable to sendto %llu bytes with error:%s", static_cast<unsigned long long>(p_size),
                  "No peer address");
    return FALSE;
  }
  const ssize_t sent = sendto(m_socket, p_data, p_size, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&m_peerAddress),
                              sizeof(m_peerAddress));
  const char* reason = nullptr;
  if (zor_settleSocketTransfer(sent, FALSE, p_done, p_failOnInterrupt, reason)) {
    return TRUE;
  }
  ZOR_LOG_DEBUG("Unable to sendto %llu bytes with error:%s", static_cast<unsigned long long>(p_size), reason);
  return FALSE;
}

namespace {

// Far more parts than any datagram of the transport has; one datagram is at most 64 KiB anyway.
constexpr size_t MAX_DATAGRAM_PIECES = 64;

}  // namespace

bool_t UDPSocket::sendDataVector(const SocketBuffer* p_buffers, size_t p_count, size_t* p_done,
                                 bool_t p_failOnInterrupt) {
  if (p_done != nullptr) {
    *p_done = 0;
  }
  iovec pieces[MAX_DATAGRAM_PIECES];
  size_t count = 0;
  size_t total = 0;
  for (size_t i = 0; i < p_count; ++i) {
    if (p_buffers[i].m_size == 0) {
      continue;
    }
    if (count == MAX_DATAGRAM_PIECES) {
      ZOR_LOG_DEBUG("Unable to sendto %llu bytes with error:%s", static_cast<unsigned long long>(total),
                    "Too many pieces for one datagram");
      return FALSE;
    }
    pieces[count].iov_base = const_cast<void*>(p_buffers[i].m_data);
    pieces[count].iov_len = p_buffers[i].m_size;
    total += p_buffers[i].m_size;
    ++count;
  }
  if (count == 0) {
    return TRUE;
  }
  if (m_peerAddress.sin_family != AF_INET) {
    ZOR_LOG_DEBUG("Unable to sendto %llu bytes with error:%s", static_cast<unsigned long long>(total),
                  "No peer address");
    return FALSE;
  }
  msghdr message{};
  message.msg_name = &m_peerAddress;
  message.msg_namelen = sizeof(m_peerAddress);
  message.msg_iov = pieces;
  message.msg_iovlen = count;
  const char* reason = nullptr;
  if (zor_settleSocketTransfer(sendmsg(m_socket, &message, MSG_NOSIGNAL), FALSE, p_done, p_failOnInterrupt, reason)) {
    return TRUE;
  }
  ZOR_LOG_DEBUG("Unable to sendto %llu bytes with error:%s", static_cast<unsigned long long>(total), reason);
  return FALSE;
}

bool_t UDPSocket::receiveData(void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) {
  if (p_done != nullptr) {
    *p_done = 0;
  }
  sockaddr_in sender{};
  socklen_t senderLength = sizeof(sender);
  const ssize_t received = recvfrom(m_socket, p_data, p_size, 0, reinterpret_cast<sockaddr*>(&sender), &senderLength);
  if (received < 0) {
    const int error = errno;
    if (error == EAGAIN || error == EWOULDBLOCK || (error == EINTR && !p_failOnInterrupt)) {
      return TRUE;
    }
    ZOR_LOG_DEBUG("Unable to recvfrom %llu bytes with error:%s", static_cast<unsigned long long>(p_size),
                  zor_describeSocketError(error));
    return FALSE;
  }
  if (m_peerFixed) {
    // Anyone can send to an unconnected port: a datagram from another sender is not the peer's.
    if (sender.sin_addr.s_addr != m_peerAddress.sin_addr.s_addr || sender.sin_port != m_peerAddress.sin_port) {
      return TRUE;
    }
  } else {
    m_peerAddress = sender;
    m_addressLength = senderLength;
  }
  if (p_done != nullptr) {
    *p_done = static_cast<size_t>(received);
  }
  return TRUE;
}

bool_t UDPSocket::isDatagramSocket() const { return TRUE; }

void UDPSocket::setReceiveTimeout(uint32_t p_milliseconds) {
  if (p_milliseconds == 0 || m_socket < 0) {
    return;
  }
  timeval value{};
  value.tv_sec = static_cast<time_t>(p_milliseconds / 1000);
  value.tv_usec = static_cast<suseconds_t>((p_milliseconds % 1000) * 1000);
  setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &value, sizeof(value));
}

int UDPSocket::parseIPv4Address(const String& p_host, in_addr& p_address) {
  return inet_pton(AF_INET, p_host.getData(), &p_address);
}

}  // namespace zor
