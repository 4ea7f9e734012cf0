// What the loopback throughput benchmarks share: a connected TCP pair over 127.0.0.1, the bytes
// they send, the receivers, and the hand-over by which the sending thread learns that the
// receiving thread holds a message whole, so each iteration measures one message from the first
// write to the last byte in.
#pragma once

#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sched.h>
#include <sys/socket.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

#include "zor_common/text/string.h"
#include "zor_common/transport/tcp_client_socket.h"
#include "zor_common/transport/tcp_server_socket.h"
#include "zor_core/transport/data_message.h"

namespace zor_bench {

inline std::vector<unsigned char> pattern(size_t p_size) {
  std::vector<unsigned char> bytes(p_size);
  for (size_t i = 0; i < p_size; ++i) {
    bytes[i] = static_cast<unsigned char>((i * 131) ^ (i >> 9));
  }
  return bytes;
}

// The most one receive of the datagram transport asks for: a scattered receive of predicted
// datagrams over a plain socket, and a receive into its read-ahead otherwise (over TLS). Plain
// halves read in the same sizes, so neither side is spared system calls the other makes.
constexpr size_t TRANSPORT_SCATTERED_READ_SIZE = 1024 * 1024;
constexpr size_t TRANSPORT_READ_AHEAD_SIZE = 256 * 1024;

// A connected loopback TCP pair with the system's buffer sizes and Nagle's coalescing off at both
// ends, as the transport sets up its own connections: the client end and the accepted end.
struct LoopbackPair {
  zor::TCPClientSocket* m_client = nullptr;
  zor::TCPSocket* m_accepted = nullptr;

  bool open() {
    zor::TCPServerSocket* listener = new zor::TCPServerSocket(0);
    bool opened = false;
    if (listener->listen(1)) {
      // Large enough for either family; the port stands at the same place in both.
      sockaddr_in6 address{};
      socklen_t length = sizeof(address);
      if (getsockname(listener->getSocket(), reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        m_client = new zor::TCPClientSocket(zor::String("127.0.0.1"), ntohs(address.sin6_port));
        // A loopback connect completes from the backlog, before the accept.
        if (m_client->connect()) {
          m_accepted = listener->accept();
          opened = m_accepted != nullptr && m_client->setNoDelay(TRUE) && m_accepted->setNoDelay(TRUE);
        }
      }
    }
    listener->release();
    return opened;
  }

  ~LoopbackPair() {
    if (m_client != nullptr) m_client->release();
    if (m_accepted != nullptr) m_accepted->release();
  }
};

// Receives exactly p_size bytes in reads of at most p_readSize through p_read(data, size, got),
// which returns false when the connection fails; false then.
template <typename READ>
bool receiveInReads(unsigned char* p_data, size_t p_size, size_t p_readSize, const READ& p_read) {
  for (size_t total = 0; total < p_size;) {
    size_t got = 0;
    const size_t size = p_size - total < p_readSize ? p_size - total : p_readSize;
    if (!p_read(p_data + total, size, got)) return false;
    total += got;
  }
  return true;
}

// The read of a plain socket for receiveInReads.
inline auto socketReads(zor::Socket& p_socket) {
  return [&p_socket](unsigned char* p_data, size_t p_size, size_t& p_got) {
    return p_socket.receiveData(p_data, p_size, &p_got, FALSE) != FALSE;
  };
}

// The cores the two ends of a half run on: the sending side (the thread that makes this, and the
// threads it starts while it connects, a TLS socket's send worker among them) on the first core
// the process may use, the receiving thread on the second, as two machines would run them. Left
// to the system, a loopback wake-up puts the receiver on the core of the thread that sent, behind
// it, while the other core idles; which half that befalls and for how long decides more of a run's
// time than the halves' own work. With fewer than two cores allowed nothing is pinned. The
// sending thread gets its cores back when this goes.
class SideCores {
 public:
  SideCores() {
    CPU_ZERO(&m_allowed);
    if (pthread_getaffinity_np(pthread_self(), sizeof(m_allowed), &m_allowed) != 0) return;
    int found = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && found < 2; ++cpu) {
      if (CPU_ISSET(cpu, &m_allowed)) m_cores[found++] = cpu;
    }
    m_pinned = found == 2;
    if (m_pinned) pin(m_cores[0]);
  }
  ~SideCores() {
    if (m_pinned) pthread_setaffinity_np(pthread_self(), sizeof(m_allowed), &m_allowed);
  }
  SideCores(const SideCores&) = delete;
  SideCores& operator=(const SideCores&) = delete;

  // Called by the receiving thread first thing.
  void pinReceiver() const {
    if (m_pinned) pin(m_cores[1]);
  }

 private:
  static void pin(int p_cpu) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(p_cpu, &one);
    pthread_setaffinity_np(pthread_self(), sizeof(one), &one);
  }

  cpu_set_t m_allowed;
  int m_cores[2] = {0, 0};
  bool m_pinned = false;
};

// The count of messages a receiving thread has taken in whole, which the sending thread waits for.
class Delivered {
 public:
  void add() {
    m_count.fetch_add(1, std::memory_order_release);
    m_count.notify_one();
  }
  void waitFor(uint64_t p_count) {
    for (uint64_t seen = m_count.load(std::memory_order_acquire); seen < p_count;
         seen = m_count.load(std::memory_order_acquire)) {
      m_count.wait(seen, std::memory_order_acquire);
    }
  }

 private:
  std::atomic<uint64_t> m_count{0};
};

// The timed loop: each iteration sends one message (p_send returns false when it could not) and
// ends once the receiving thread holds it whole. Throughput counts p_messageSize per iteration.
// One message goes first, untimed, on every half alike: the plain halves make their buffers before
// they time, and a connection's first messages are where its memory comes from the system, so
// what is timed is a connection under way, as a viewer's is for hours.
template <typename SEND>
void sendEachDelivered(benchmark::State& p_state, Delivered& p_delivered, size_t p_messageSize, SEND p_send) {
  uint64_t sent = 0;
  if (!p_send()) {
    p_state.SkipWithError("send failed");
    return;
  }
  p_delivered.waitFor(++sent);
  for (auto _ : p_state) {
    if (!p_send()) {
      p_state.SkipWithError("send failed");
      break;
    }
    p_delivered.waitFor(++sent);
  }
  p_state.SetBytesProcessed(static_cast<int64_t>(p_state.iterations()) * static_cast<int64_t>(p_messageSize));
}

// Receives one whole message; false when the transport failed.
template <typename TRANSPORT>
bool receiveOne(TRANSPORT& p_transport, zor::DataMessage*& p_message) {
  p_message = nullptr;
  while (p_message == nullptr) {
    if (!p_transport.receiveMessage(p_message)) return false;
  }
  return true;
}

// What the receiving thread of a half calls for each message: p_messages whole messages off the
// transport (a flush of several streams counts once); false once the transport fails.
template <typename TRANSPORT>
auto messageReceiver(TRANSPORT& p_transport, uint32_t p_messages) {
  return [&p_transport, p_messages] {
    return [&p_transport, p_messages] {
      for (uint32_t i = 0; i < p_messages; ++i) {
        zor::DataMessage* message = nullptr;
        if (!receiveOne(p_transport, message)) return false;
        benchmark::DoNotOptimize(message->getPayload());
        message->release();
      }
      return true;
    };
  };
}

// The same for a plain half: each message whole into one buffer of p_size, made by the receiving
// thread before it times anything, in reads of at most p_readSize through p_read.
template <typename READ>
auto bufferReceiver(size_t p_size, size_t p_readSize, READ p_read) {
  return [p_size, p_readSize, p_read] {
    return [p_readSize, p_read, buffer = std::vector<unsigned char>(p_size)]() mutable {
      if (!receiveInReads(buffer.data(), buffer.size(), p_readSize, p_read)) return false;
      benchmark::DoNotOptimize(buffer.data());
      return true;
    };
  };
}

// One throughput half once its pair is open: the receiving thread (on the receiving core of
// p_cores, when given) makes its receiver with p_makeReceiver and counts each message it returns
// true for, while sendEachDelivered times p_send; p_stop then ends the connection, which ends
// the receiver.
template <typename MAKE_RECEIVER, typename SEND, typename STOP>
void measureDeliveries(benchmark::State& p_state, size_t p_messageSize, MAKE_RECEIVER p_makeReceiver, SEND p_send,
                       STOP p_stop, const SideCores* p_cores = nullptr) {
  Delivered delivered;
  std::thread receiver([&] {
    if (p_cores != nullptr) p_cores->pinReceiver();
    auto receiveOne = p_makeReceiver();
    while (receiveOne()) delivered.add();
  });
  sendEachDelivered(p_state, delivered, p_messageSize, p_send);
  p_stop();
  receiver.join();
}

// Opens a half's pair, or marks the run skipped with p_what.
template <typename PAIR>
bool openOrSkip(benchmark::State& p_state, PAIR& p_pair, const char* p_what) {
  if (p_pair.open()) return true;
  p_state.SkipWithError(p_what);
  return false;
}

}  // namespace zor_bench
