// The TLS transport side by side with a plain TLS connection over loopback, in one run: an 8 MB
// and a 512 KB message carried from one end to the other. Both halves run over the same kind of
// connected TCP pair, Nagle's coalescing off as the transport sets its own, with the library's
// default protocol and cipher, so both encrypt the same bytes the same way; the plain half writes
// the bytes with SSL_write and reads them with SSL_read, in the transport's receive size, into a
// buffer made once, which is the least any transport over that connection can do. A third half moves the
// same bytes through the TLS sockets alone, to tell the sockets' cost from the datagram layer's.
// Every half sends from one core and receives on another (SideCores), as two machines would.
#include <benchmark/benchmark.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "loopback_bench.h"
#include "tls_pairs.h"
#include "lib_modules/zor_lib_openssl/transport/ssl_client_socket.h"
#include "lib_modules/zor_lib_openssl/transport/ssl_socket.h"
#include "lib_modules/zor_lib_openssl/zor_transport.h"
#include "zor_common/containers/list.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_core/transport/data_message.h"

namespace {

using zor_bench::LoopbackPair;
using zor_bench::pattern;
using zor_bench::Certificate;
using zor_bench::installTls;
using zor_bench::PlainPair;
using zor_bench::TransportPair;

const size_t LARGE_MESSAGE_SIZE = 8 * 1024 * 1024;
const size_t MEDIUM_MESSAGE_SIZE = 512 * 1024;
const uint32_t STREAM = 1;

// The TLS sockets alone, without a transport over them: the server and client ends over the ends
// of one loopback pair, the client trusting the certificate.
struct SocketPair {
  LoopbackPair m_sockets;
  zor::SSLSocket* m_server = nullptr;
  zor::SSLClientSocket* m_client = nullptr;

  bool open() {
    installTls();
    const Certificate& certificate = Certificate::get();
    if (!m_sockets.open()) return false;
    m_server = new zor::SSLSocket(m_sockets.m_accepted, zor::String(certificate.m_certificate.c_str()),
                                  zor::String(certificate.m_key.c_str()));
    zor::List<zor::String> trusted;
    trusted.pushBack(zor::String(certificate.m_certificate.c_str()));
    m_client = new zor::SSLClientSocket(m_sockets.m_client, &trusted, nullptr, FALSE, nullptr, nullptr);
    bool accepted = false;
    std::thread server([&] { accepted = m_server->accept() != FALSE; });
    const bool connected = m_client->connect() != FALSE;
    server.join();
    return accepted && connected;
  }

  ~SocketPair() {
    if (m_client != nullptr) m_client->release();
    if (m_server != nullptr) m_server->release();
  }
};

// The cipher and the socket buffer sizes both halves run with, for the label: the same library
// defaults, and the system's defaults on the same kind of pair.
std::string setupOf(const char* p_cipher, const LoopbackPair& p_sockets) {
  return std::string(p_cipher) + ", send buffer " + std::to_string(p_sockets.m_client->getSendBufferSize()) +
         ", receive buffer " + std::to_string(p_sockets.m_accepted->getReceiveBufferSize());
}

// Each iteration queues the message, flushes it, and ends once the other end holds it whole.
template <size_t SIZE>
void transportThroughput(benchmark::State& p_state) {
  const zor_bench::SideCores cores;
  TransportPair pair;
  if (!zor_bench::openOrSkip(p_state, pair, "no TLS transport pair")) return;
  const std::vector<unsigned char> payload = pattern(SIZE);
  zor_bench::measureDeliveries(
      p_state, SIZE, zor_bench::messageReceiver(*pair.m_server, 1),
      [&] { return pair.m_client->sendMessage(STREAM, 0, nullptr, payload.size(), payload.data(), TRUE) != FALSE; },
      [&] { pair.m_client->shutdownConnection(); }, &cores);
}

template <size_t SIZE>
void plainThroughput(benchmark::State& p_state) {
  const zor_bench::SideCores cores;
  PlainPair pair;
  if (!pair.open()) {
    ERR_print_errors_fp(stderr);
    p_state.SkipWithError("no plain TLS pair");
    return;
  }
  p_state.SetLabel(setupOf(SSL_get_cipher_name(pair.m_client), pair.m_sockets));
  const std::vector<unsigned char> payload = pattern(SIZE);
  const auto reads = [&pair](unsigned char* p_data, size_t p_size, size_t& p_got) {
    return SSL_read_ex(pair.m_server, p_data, p_size, &p_got) == 1;
  };
  // A failed write ends the run: waiting for a message that was not sent whole would never end.
  zor_bench::measureDeliveries(
      p_state, SIZE, zor_bench::bufferReceiver(SIZE, zor_bench::TRANSPORT_READ_AHEAD_SIZE, reads),
      [&] {
        for (size_t total = 0; total < payload.size();) {
          size_t written = 0;
          if (SSL_write_ex(pair.m_client, payload.data() + total, payload.size() - total, &written) != 1) {
            return false;
          }
          total += written;
        }
        return true;
      },
      [&] { pair.m_sockets.m_client->shutdown(); }, &cores);
}

// The same bytes through the TLS sockets alone: the receiver takes them in the datagram
// transport's receive size, so what separates this from the plain connection is the sockets' own
// cost and what separates it from the transport is the datagram layer's.
template <size_t SIZE>
void socketThroughput(benchmark::State& p_state) {
  const zor_bench::SideCores cores;
  SocketPair pair;
  if (!zor_bench::openOrSkip(p_state, pair, "no TLS socket pair")) return;
  p_state.SetLabel(setupOf(pair.m_client->getCipherName(), pair.m_sockets));
  const std::vector<unsigned char> payload = pattern(SIZE);
  zor_bench::measureDeliveries(
      p_state, SIZE,
      zor_bench::bufferReceiver(SIZE, zor_bench::TRANSPORT_READ_AHEAD_SIZE, zor_bench::socketReads(*pair.m_server)),
      [&] { return pair.m_client->sendAllData(payload.data(), payload.size(), FALSE) != FALSE; },
      [&] { pair.m_client->shutdown(); }, &cores);
}

const zor_bench::BenchPair s_throughput("TlsThroughput/8MB", transportThroughput<LARGE_MESSAGE_SIZE>,
                                        plainThroughput<LARGE_MESSAGE_SIZE>,
                                        [](benchmark::internal::Benchmark* p_bench) {
                                          p_bench->Unit(benchmark::kMillisecond)->UseRealTime();
                                        });
const zor_bench::BenchPair s_mediumThroughput("TlsThroughput/512KB", transportThroughput<MEDIUM_MESSAGE_SIZE>,
                                              plainThroughput<MEDIUM_MESSAGE_SIZE>,
                                              [](benchmark::internal::Benchmark* p_bench) {
                                                p_bench->Unit(benchmark::kMicrosecond)->UseRealTime();
                                              });
const zor_bench::BenchPair s_socketThroughput("TlsSocketThroughput/8MB", socketThroughput<LARGE_MESSAGE_SIZE>,
                                              plainThroughput<LARGE_MESSAGE_SIZE>,
                                              [](benchmark::internal::Benchmark* p_bench) {
                                                p_bench->Unit(benchmark::kMillisecond)->UseRealTime();
                                              });

}  // namespace
