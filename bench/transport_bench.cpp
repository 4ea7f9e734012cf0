// The datagram transport side by side with a plain TCP socket over loopback, in one run: an 8 MB
// message carried from one end to the other, an 8 MB message on each of several streams at once
// (their datagrams interleaved on the connection, as a viewer's frames, cursor, input and audio
// are), a run of one-kilobyte messages each flushed on its own (as input events and
// acknowledgements leave), and the round trip of a small message (one end sends, the other sends
// the same bytes back). Both halves use the same kind of connected TCP pair with the system's buffer sizes and
// Nagle's coalescing off, and at each end every byte passes through the socket once; the plain
// half writes the same bytes with the socket's own all-data loop and reads them in the sizes the
// transport reads into a buffer made once, which is the least any transport over that socket can do.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "loopback_bench.h"
#include "zor_common/application/application_data.h"
#include "zor_common/text/string.h"
#include "zor_core/runtime/core_module.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/transport.h"

namespace {

using zor::bool_t;
using zor::DataMessage;
using zor::Transport;
using zor_bench::LoopbackPair;
using zor_bench::pattern;
using zor_bench::receiveOne;

const size_t LARGE_MESSAGE_SIZE = 8 * 1024 * 1024;
const size_t SMALL_MESSAGE_SIZE = 64;
const size_t FLUSHED_MESSAGE_SIZE = 1024;
// Enough flushed messages per iteration that the hand-over at its end is a small share of it, so
// what is timed is the path every message takes through both ends.
const uint32_t FLUSHED_MESSAGES = 64;
const uint32_t STREAM = 1;

// Two transports bound to the ends of one loopback pair.
struct TransportPair {
  LoopbackPair m_sockets;
  Transport* m_client = nullptr;
  Transport* m_server = nullptr;

  bool open() {
    installCore();
    if (!m_sockets.open()) return false;
    m_client = new Transport();
    m_server = new Transport();
    return m_client->initialize(m_sockets.m_client) && m_server->initialize(m_sockets.m_accepted);
  }

  ~TransportPair() {
    if (m_client != nullptr) m_client->release();
    if (m_server != nullptr) m_server->release();
  }
};

// Each iteration queues one message on each of p_streams streams and flushes them together, so
// the sender lets the streams take turns datagram by datagram; it ends once the other end holds
// every message whole.
void measureTransport(benchmark::State& p_state, uint32_t p_streams) {
  TransportPair pair;
  if (!zor_bench::openOrSkip(p_state, pair, "no loopback pair")) return;
  const std::vector<unsigned char> payload = pattern(LARGE_MESSAGE_SIZE);
  zor_bench::measureDeliveries(
      p_state, p_streams * LARGE_MESSAGE_SIZE, zor_bench::messageReceiver(*pair.m_server, p_streams),
      [&] {
        for (uint32_t stream = 1; stream <= p_streams; ++stream) {
          if (!pair.m_client->sendMessage(stream, 0, nullptr, payload.size(), payload.data(), stream == p_streams)) {
            return false;
          }
        }
        return true;
      },
      [&] { pair.m_client->shutdownConnection(); });
}

// The same bytes as one run over the plain socket.
void measureSocket(benchmark::State& p_state, size_t p_size) {
  LoopbackPair pair;
  if (!zor_bench::openOrSkip(p_state, pair, "no loopback pair")) return;
  const std::vector<unsigned char> payload = pattern(p_size);
  zor_bench::measureDeliveries(
      p_state, p_size,
      zor_bench::bufferReceiver(p_size, zor_bench::TRANSPORT_SCATTERED_READ_SIZE,
                                zor_bench::socketReads(*pair.m_accepted)),
      [&] { return pair.m_client->sendAllData(payload.data(), payload.size(), FALSE) != FALSE; },
      [&] { pair.m_client->shutdown(); });
}

void transportThroughput(benchmark::State& p_state) { measureTransport(p_state, 1); }

void socketThroughput(benchmark::State& p_state) { measureSocket(p_state, LARGE_MESSAGE_SIZE); }

void transportStreamsThroughput(benchmark::State& p_state) {
  measureTransport(p_state, static_cast<uint32_t>(p_state.range(0)));
}

void socketStreamsThroughput(benchmark::State& p_state) {
  measureSocket(p_state, static_cast<size_t>(p_state.range(0)) * LARGE_MESSAGE_SIZE);
}

// Each iteration sends FLUSHED_MESSAGES payloads of a kilobyte one after another, each flushed
// before the next is queued, and ends once the other end holds them all.
void transportFlushed(benchmark::State& p_state) {
  TransportPair pair;
  if (!zor_bench::openOrSkip(p_state, pair, "no loopback pair")) return;
  const std::vector<unsigned char> payload = pattern(FLUSHED_MESSAGE_SIZE);
  zor_bench::measureDeliveries(
      p_state, FLUSHED_MESSAGES * FLUSHED_MESSAGE_SIZE,
      zor_bench::messageReceiver(*pair.m_server, FLUSHED_MESSAGES),
      [&] {
        for (uint32_t i = 0; i < FLUSHED_MESSAGES; ++i) {
          if (!pair.m_client->sendMessage(STREAM, 0, nullptr, payload.size(), payload.data(), TRUE)) return false;
        }
        return true;
      },
      [&] { pair.m_client->shutdownConnection(); });
}

// The same messages as one write each over the plain socket, read as they come.
void socketFlushed(benchmark::State& p_state) {
  LoopbackPair pair;
  if (!zor_bench::openOrSkip(p_state, pair, "no loopback pair")) return;
  const std::vector<unsigned char> payload = pattern(FLUSHED_MESSAGE_SIZE);
  zor_bench::measureDeliveries(
      p_state, FLUSHED_MESSAGES * FLUSHED_MESSAGE_SIZE,
      zor_bench::bufferReceiver(FLUSHED_MESSAGES * FLUSHED_MESSAGE_SIZE, zor_bench::TRANSPORT_SCATTERED_READ_SIZE,
                                zor_bench::socketReads(*pair.m_accepted)),
      [&] {
        for (uint32_t i = 0; i < FLUSHED_MESSAGES; ++i) {
          if (!pair.m_client->sendAllData(payload.data(), payload.size(), FALSE)) return false;
        }
        return true;
      },
      [&] { pair.m_client->shutdown(); });
}

// Each iteration is one exchange (false when it failed) while the echoing thread sends every
// message it receives straight back, one echo a call of what p_makeEcho made on that thread, until
// p_stop ends the connection.
template <typename MAKE_ECHO, typename EXCHANGE, typename STOP>
void measureRoundTrips(benchmark::State& p_state, MAKE_ECHO p_makeEcho, EXCHANGE p_exchange, STOP p_stop) {
  std::thread echo([&] {
    auto echoOne = p_makeEcho();
    while (echoOne()) {
    }
  });
  for (auto _ : p_state) {
    if (!p_exchange()) {
      p_state.SkipWithError("round trip failed");
      break;
    }
  }
  p_stop();
  echo.join();
}

void transportRoundTrip(benchmark::State& p_state) {
  TransportPair pair;
  if (!zor_bench::openOrSkip(p_state, pair, "no loopback pair")) return;
  const std::vector<unsigned char> body = pattern(SMALL_MESSAGE_SIZE);
  measureRoundTrips(
      p_state,
      [&] {
        return [&] {
          DataMessage* message = nullptr;
          if (!receiveOne(*pair.m_server, message)) return false;
          const bool_t sent =
              pair.m_server->sendMessage(message->getMessageStreamID(), message->getBodySize(), message->getBody(),
                                         message->getPayloadSize(), message->getPayload(), TRUE);
          message->release();
          return sent != FALSE;
        };
      },
      [&] {
        DataMessage* message = nullptr;
        if (!pair.m_client->sendMessage(STREAM, static_cast<uint32_t>(body.size()), body.data(), 0, nullptr, TRUE) ||
            !receiveOne(*pair.m_client, message)) {
          return false;
        }
        message->release();
        return true;
      },
      [&] { pair.m_client->shutdownConnection(); });
}

void socketRoundTrip(benchmark::State& p_state) {
  LoopbackPair pair;
  if (!zor_bench::openOrSkip(p_state, pair, "no loopback pair")) return;
  const std::vector<unsigned char> body = pattern(SMALL_MESSAGE_SIZE);
  std::vector<unsigned char> back(SMALL_MESSAGE_SIZE);
  measureRoundTrips(
      p_state,
      [&] {
        return [&, buffer = std::vector<unsigned char>(SMALL_MESSAGE_SIZE)]() mutable {
          return pair.m_accepted->receiveAllData(buffer.data(), buffer.size(), FALSE) &&
                 pair.m_accepted->sendAllData(buffer.data(), buffer.size(), FALSE);
        };
      },
      [&] {
        return pair.m_client->sendAllData(body.data(), body.size(), FALSE) &&
               pair.m_client->receiveAllData(back.data(), back.size(), FALSE);
      },
      [&] { pair.m_client->shutdown(); });
}

const zor_bench::BenchPair s_throughput("TransportThroughput/8MB", transportThroughput, socketThroughput,
                                        [](benchmark::internal::Benchmark* p_bench) {
                                          p_bench->Unit(benchmark::kMillisecond)->UseRealTime();
                                        });
const zor_bench::BenchPair s_streams("TransportStreams/8MB", transportStreamsThroughput, socketStreamsThroughput,
                                     [](benchmark::internal::Benchmark* p_bench) {
                                       p_bench->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
                                     });
const zor_bench::BenchPair s_flushed("TransportFlushed/1KB", transportFlushed, socketFlushed,
                                     [](benchmark::internal::Benchmark* p_bench) {
                                       p_bench->Unit(benchmark::kMicrosecond)->UseRealTime();
                                     });
const zor_bench::BenchPair s_roundTrip("TransportRoundTrip/64", transportRoundTrip, socketRoundTrip,
                                       [](benchmark::internal::Benchmark* p_bench) {
                                         p_bench->Unit(benchmark::kMicrosecond)->UseRealTime();
                                       });

}  // namespace
