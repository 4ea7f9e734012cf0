// Shared pieces of the socket tests: ownership of counted sockets, the port the system gave a
// listener bound to port 0, a connected loopback TCP pair, and the lines a call logs.
#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zor_common/transport/socket.h"
#include "zor_common/transport/tcp_client_socket.h"
#include "zor_common/transport/tcp_server_socket.h"

namespace zor_socket_test {

struct ReleaseSocket {
  void operator()(zor::Socket* p_socket) const {
    if (p_socket != nullptr) {
      p_socket->release();
    }
  }
};

template <typename T>
using Owned = std::unique_ptr<T, ReleaseSocket>;

// The local port of a bound descriptor, whatever its family.
inline uint16_t localPort(int p_socket) {
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  if (getsockname(p_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return 0;
  }
  if (address.ss_family == AF_INET6) {
    return ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
  }
  return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

inline bool isCloseOnExec(int p_socket) { return (fcntl(p_socket, F_GETFD) & FD_CLOEXEC) != 0; }

template <typename F>
std::string captureLog(F p_call) {
  testing::internal::CaptureStdout();
  p_call();
  return testing::internal::GetCapturedStdout();
}

// A listener on an ephemeral port, a client connected to it from p_host and the accepted end.
struct TcpPair {
  Owned<zor::TCPServerSocket> listener;
  Owned<zor::TCPClientSocket> client;
  Owned<zor::TCPSocket> accepted;

  static TcpPair open(const char* p_host = "127.0.0.1") {
    TcpPair pair;
    pair.listener.reset(new zor::TCPServerSocket(0));
    EXPECT_TRUE(pair.listener->listen(4));
    const uint16_t port = localPort(pair.listener->getSocket());
    pair.client.reset(new zor::TCPClientSocket(zor::String(p_host), port));
    // A loopback connect completes from the backlog, before the accept.
    EXPECT_TRUE(pair.client->connect());
    pair.accepted.reset(pair.listener->accept());
    EXPECT_NE(pair.accepted, nullptr);
    return pair;
  }
};

}  // namespace zor_socket_test
