// A line between the viewer and the server that a test can cut: a listener on a loopback port of
// its own forwards each connection made to it to the server's port, both ways, from a thread of
// its own. Paused, it neither reads nor writes either way, so the bytes on their way stay in the
// sockets' buffers and both ends see nothing more, as over a link that went down; resumed, it goes
// on where it stopped, the held bytes first. Dropped, every connection it forwards ends at once,
// at both ends, as over a line that was cut, and the next connection made to it is forwarded anew.
//
// A plain class without a test framework; every wait is bounded and it stops by itself with its
// owner.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace viewer_road {

class LinkForwarder {
 public:
  LinkForwarder() = default;
  ~LinkForwarder() { stop(); }
  LinkForwarder(const LinkForwarder&) = delete;
  LinkForwarder& operator=(const LinkForwarder&) = delete;

  // Listens on 127.0.0.1 for connections to forward to 127.0.0.1:p_target; empty on success.
  std::string start(uint16_t p_target) {
    m_target = p_target;
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof(address);
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(m_listener, 4) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return "no listener: " + std::to_string(errno);
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { run(); });
    return std::string();
  }
  void stop() {
    m_stop.store(true);
    if (m_thread.joinable()) {
      m_thread.join();
    }
    closePairs();
    if (m_listener >= 0) {
      close(m_listener);
      m_listener = -1;
    }
  }

  uint16_t port() const { return m_port; }
  void pause() { m_paused.store(true); }
  void resume() { m_paused.store(false); }
  void drop() { m_drop.store(true); }
  // The connections forwarded so far, ended ones included.
  uint32_t connections() const { return m_connections.load(); }
  // The bytes written to the connecting side (from the server) so far, over every connection.
  uint64_t bytesToClient() const { return m_bytesToClient.load(); }

 private:
  // One end of a forwarded connection with the bytes read from it not yet written to the other.
  struct End {
    int fd = -1;
    std::vector<char> held;
    size_t sent = 0;
    bool closed = false;
  };
  struct Pair {
    End ends[2];
  };

  static sockaddr_in loopback(uint16_t p_port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(p_port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
  }

  void accept() {
    const int client = ::accept(m_listener, nullptr, nullptr);
    if (client < 0) {
      return;
    }
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(m_target);
    if (server < 0 || connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
      close(client);
      if (server >= 0) {
        close(server);
      }
      return;
    }
    Pair pair;
    pair.ends[0].fd = client;
    pair.ends[1].fd = server;
    m_pairs.push_back(std::move(pair));
    m_connections.fetch_add(1);
  }

  // Reads from p_from when its held bytes are gone, writes them to p_to; false once the pair ends.
  static bool move(End& p_from, End& p_to, short p_fromEvents, short p_toEvents, std::atomic<uint64_t>& p_moved) {
    if (p_from.held.size() == p_from.sent && (p_fromEvents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      p_from.held.resize(65536);
      p_from.sent = 0;
      const ssize_t got = recv(p_from.fd, p_from.held.data(), p_from.held.size(), MSG_DONTWAIT);
      if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
        return false;
      }
      p_from.held.resize(got > 0 ? static_cast<size_t>(got) : 0);
    }
    if (p_from.held.size() > p_from.sent && (p_toEvents & POLLOUT) != 0) {
      const ssize_t put = send(p_to.fd, p_from.held.data() + p_from.sent, p_from.held.size() - p_from.sent,
                               MSG_DONTWAIT | MSG_NOSIGNAL);
      if (put < 0 && errno != EAGAIN && errno != EINTR) {
        return false;
      }
      p_from.sent += put > 0 ? static_cast<size_t>(put) : 0;
      p_moved.fetch_add(put > 0 ? static_cast<uint64_t>(put) : 0);
    }
    return true;
  }

  void closePairs() {
    for (Pair& pair : m_pairs) {
      close(pair.ends[0].fd);
      close(pair.ends[1].fd);
    }
    m_pairs.clear();
  }

  void run() {
    while (!m_stop.load()) {
      if (m_drop.exchange(false)) {
        closePairs();
      }
      std::vector<pollfd> ready = {{m_listener, POLLIN, 0}};
      const bool paused = m_paused.load();
      for (Pair& pair : m_pairs) {
        for (int side = 0; side < 2; ++side) {
          End& end = pair.ends[side];
          const End& other = pair.ends[1 - side];
          short events = 0;
          if (!paused) {
            events = static_cast<short>((end.held.size() == end.sent ? POLLIN : 0) |
                                        (other.held.size() > other.sent ? POLLOUT : 0));
          }
          ready.push_back({end.fd, events, 0});
        }
      }
      if (poll(ready.data(), ready.size(), 20) < 0 && errno != EINTR) {
        return;
      }
      if ((ready[0].revents & POLLIN) != 0) {
        accept();
      }
      if (paused) {
        continue;
      }
      for (size_t i = 0; i < m_pairs.size() && 1 + 2 * i + 1 < ready.size(); ++i) {
        Pair& pair = m_pairs[i];
        const short a = ready[1 + 2 * i].revents;
        const short b = ready[2 + 2 * i].revents;
        if (!move(pair.ends[0], pair.ends[1], a, b, m_bytesToServer) ||
            !move(pair.ends[1], pair.ends[0], b, a, m_bytesToClient)) {
          pair.ends[0].closed = true;
        }
      }
      // A pair one of whose ends closed goes whole: the other end sees its connection end.
      for (size_t i = m_pairs.size(); i-- > 0;) {
        if (m_pairs[i].ends[0].closed) {
          close(m_pairs[i].ends[0].fd);
          close(m_pairs[i].ends[1].fd);
          m_pairs.erase(m_pairs.begin() + static_cast<std::ptrdiff_t>(i));
        }
      }
    }
  }

  uint16_t m_target = 0;
  uint16_t m_port = 0;
  int m_listener = -1;
  std::vector<Pair> m_pairs;
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_paused{false};
  std::atomic<bool> m_drop{false};
  std::atomic<uint32_t> m_connections{0};
  std::atomic<uint64_t> m_bytesToClient{0};
  std::atomic<uint64_t> m_bytesToServer{0};
  std::thread m_thread;
};

}  // namespace viewer_road
