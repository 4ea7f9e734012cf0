#include "zor_common/transport/tcp_socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/uio.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/transport/socket_descriptor.h"

namespace zor {

TCPSocket::TCPSocket(const String& p_host, uint16_t p_port)
    : m_host(p_host), m_port(String::newFormatted("%u", static_cast<unsigned>(p_port))), m_isIPv6(FALSE) {
  memset(&m_ipv4Address, 0, sizeof(m_ipv4Address));
  memset(&m_ipv6Address, 0, sizeof(m_ipv6Address));
  if (m_host.getLength() == 0) {
    m_ipv6Address.sin6_family = AF_INET6;
    m_ipv6Address.sin6_port = htons(p_port);
    m_ipv6Address.sin6_addr = in6addr_any;
    m_isIPv6 = TRUE;
  } else {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* results = nullptr;
    if (getaddrinfo(m_host.getData(), nullptr, &hints, &results) != 0 || results == nullptr) {
      ZOR_LOG_WARN("Unable to get address info from host %s", zor_escapeLogText(m_host).getData());
      return;
    }
    char text[INET6_ADDRSTRLEN] = {};
    if (results->ai_family == AF_INET) {
      const sockaddr_in* resolved = reinterpret_cast<const sockaddr_in*>(results->ai_addr);
      m_ipv4Address.sin_family = AF_INET;
      m_ipv4Address.sin_port = htons(p_port);
      m_ipv4Address.sin_addr = resolved->sin_addr;
      inet_ntop(AF_INET, &m_ipv4Address.sin_addr, text, sizeof(text));
    } else {
      const sockaddr_in6* resolved = reinterpret_cast<const sockaddr_in6*>(results->ai_addr);
      m_ipv6Address.sin6_family = AF_INET6;
      m_ipv6Address.sin6_port = htons(p_port);
      m_ipv6Address.sin6_addr = resolved->sin6_addr;
      m_isIPv6 = TRUE;
      inet_ntop(AF_INET6, &m_ipv6Address.sin6_addr, text, sizeof(text));
    }
    ZOR_LOG_DEBUG("Resolved IP(%s) for host:%s", text, zor_escapeLogText(m_host).getData());
    freeaddrinfo(results);
  }
  adoptDescriptor(zor_openSocketDescriptor(ZOR_FUNCTION, m_isIPv6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0));
}

TCPSocket::TCPSocket(int32_t p_connectedSocket) : m_isIPv6(FALSE) {
  memset(&m_ipv4Address, 0, sizeof(m_ipv4Address));
  memset(&m_ipv6Address, 0, sizeof(m_ipv6Address));
  adoptDescriptor(p_connectedSocket);
  m_connected = m_socket >= 0 ? TRUE : FALSE;
}

TCPSocket::~TCPSocket() {}

bool_t TCPSocket::sendData(const void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) {
  const char* reason = nullptr;
  if (zor_settleSocketTransfer(send(m_socket, p_data, p_size, MSG_NOSIGNAL), FALSE, p_done, p_failOnInterrupt,
                               reason)) {
    return TRUE;
  }
  ZOR_LOG_WARN("Unable to send %llu bytes with error:%s", static_cast<unsigned long long>(p_size), reason);
  return FALSE;
}

namespace {

// The system's own limit on pieces per call; a receiver that predicts where many datagrams go asks
// for hundreds.
constexpr size_t MAX_PIECES = 1024;

// The non-empty pieces of p_buffers (sending or receiving ones), as many as one call takes; their
// bytes in p_total.
template <typename Buffer>
size_t gatherPieces(const Buffer* p_buffers, size_t p_count, iovec (&p_pieces)[MAX_PIECES], size_t& p_total) {
  size_t count = 0;
  for (size_t i = 0; i < p_count && count < MAX_PIECES; ++i) {
    if (p_buffers[i].m_size > 0) {
      p_pieces[count].iov_base = const_cast<void*>(static_cast<const void*>(p_buffers[i].m_data));
      p_pieces[count].iov_len = p_buffers[i].m_size;
      p_total += p_buffers[i].m_size;
      ++count;
    }
  }
  return count;
}

}  // namespace

bool_t TCPSocket::passesBytesUnchanged() const { return TRUE; }

bool_t TCPSocket::scattersReceives() const { return passesBytesUnchanged(); }

bool_t TCPSocket::runsOverTCP() const { return TRUE; }

bool_t TCPSocket::sendDataVector(const SocketBuffer* p_buffers, size_t p_count, size_t* p_done,
                                 bool_t p_failOnInterrupt) {
  // Only where sendData passes the bytes unchanged may the pieces go around it.
  if (!passesBytesUnchanged()) {
    return Socket::sendDataVector(p_buffers, p_count, p_done, p_failOnInterrupt);
  }
  if (p_done != nullptr) {
    *p_done = 0;
  }
  iovec pieces[MAX_PIECES];
  size_t total = 0;
  const size_t count = gatherPieces(p_buffers, p_count, pieces, total);
  if (count == 0) {
    return TRUE;
  }
  msghdr message{};
  message.msg_iov = pieces;
  message.msg_iovlen = count;
  const char* reason = nullptr;
  if (zor_settleSocketTransfer(sendmsg(m_socket, &message, MSG_NOSIGNAL), FALSE, p_done, p_failOnInterrupt, reason)) {
    return TRUE;
  }
  ZOR_LOG_WARN("Unable to send %llu bytes in %llu pieces with error:%s", static_cast<unsigned long long>(total),
               static_cast<unsigned long long>(count), reason);
  return FALSE;
}

bool_t TCPSocket::receiveData(void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) {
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

bool_t TCPSocket::receiveDataVector(const SocketReceiveBuffer* p_buffers, size_t p_count, size_t* p_done,
                                    bool_t p_failOnInterrupt) {
  if (!passesBytesUnchanged()) {
    return Socket::receiveDataVector(p_buffers, p_count, p_done, p_failOnInterrupt);
  }
  if (p_done != nullptr) {
    *p_done = 0;
  }
  iovec pieces[MAX_PIECES];
  size_t total = 0;
  const size_t count = gatherPieces(p_buffers, p_count, pieces, total);
  // As in receiveData: a receive of nothing would read as the peer's close.
  if (count == 0) {
    return TRUE;
  }
  msghdr message{};
  message.msg_iov = pieces;
  message.msg_iovlen = count;
  const char* reason = nullptr;
  if (zor_settleSocketTransfer(recvmsg(m_socket, &message, 0), TRUE, p_done, p_failOnInterrupt, reason)) {
    return TRUE;
  }
  ZOR_LOG_WARN("Unable to recv %llu bytes in %llu pieces with error:%s", static_cast<unsigned long long>(total),
               static_cast<unsigned long long>(count), reason);
  return FALSE;
}

bool_t TCPSocket::isDatagramSocket() const { return FALSE; }

bool_t TCPSocket::isConnected() const { return m_connected; }

const String& TCPSocket::getHost() const { return m_host; }

uint16_t TCPSocket::getPort() const { return static_cast<uint16_t>(strtoul(m_port.getData(), nullptr, 10)); }

const sockaddr* TCPSocket::getAddress() const {
  return m_isIPv6 ? reinterpret_cast<const sockaddr*>(&m_ipv6Address) : reinterpret_cast<const sockaddr*>(&m_ipv4Address);
}

socklen_t TCPSocket::getAddressLength() const {
  return m_isIPv6 ? static_cast<socklen_t>(sizeof(sockaddr_in6)) : static_cast<socklen_t>(sizeof(sockaddr_in));
}

}  // namespace zor
