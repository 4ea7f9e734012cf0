// A 256 MiB file sent from a viewer connection to a server connection through their file channels,
// both real and over TLS on loopback, side by side with the TLS transports of the same kind of pair
// carrying the same bytes as 32 messages of 8 MiB, in one run.
// - Ours: each iteration is one transfer, from sendFileAsync to the viewer's completion callback
//   with SUCCESS: the item begin, 32 pieces each answered before the next goes, the item end,
//   after which the server has checked the size and renamed the file in its receive directory.
//   The source file is made once and read once before the run, so it comes from the page cache;
//   the received file is checked and deleted between iterations, outside the timing.
// - Transport, each delivered: the client transport sends the 32 messages one at a time, each
//   once the server transport's receiving thread holds the one before whole, as the TLS
//   benchmark's 8 MB figure is taken. The protocol keeps one piece in flight, so this is the same
//   shape of traffic, and what separates the halves is the channel's own work: reading the file,
//   the answers, writing and renaming at the other end, and the connections' threads.
// - Transport, streamed: the same 32 messages back to back, the iteration ending once the last one
//   is held whole: the most the transport carries, for scale.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "loopback_bench.h"
#include "tls_pairs.h"
#include "zor_common/application/application_data.h"
#include "zor_common/base/log.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/remote_configuration_settings.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_core/transport/data_message.h"
#include "zor_remote/channels/file_remote_channels.h"
#include "zor_remote/connections/null_system_display.h"
#include "zor_remote/remote_module.h"

namespace {

using zor_bench::Delivered;
using zor_bench::TransportPair;

const size_t PIECE_SIZE = zor::ZOR_FILE_TRANSFER_PIECE_SIZE;
const size_t PIECES = 32;
const size_t FILE_SIZE = PIECES * PIECE_SIZE;
const uint32_t STREAM = 1;
const char* const RECEIVED_NAME = "received.bin";
// Bounds of the waits: a transfer that has not ended by then is broken, not slow.
const auto CONNECT_BOUND = std::chrono::seconds(30);
const auto TRANSFER_BOUND = std::chrono::seconds(300);

void installRemote() {
  zor_bench::installTls();
  static const bool s_installed = [] {
    zor::ApplicationData* appData = zor_getApplicationData();
    appData->m_remoteInitializeFunction = &zor::remoteInitialize;
    return appData->remoteInitialize() != FALSE;
  }();
  if (!s_installed) std::abort();
  // A line a piece at info level is not what is measured.
  zor_setLogLevel(zor::LogLevelEnum::WARN);
}

// The temporary directory of the run: the source file, made once and read back so the page cache
// holds it, and the server's receive directory.
struct Files {
  std::string m_directory;
  std::string m_source;
  std::string m_receive;

  static const Files& get() {
    static const Files s_files = [] {
      Files made;
      char name[] = "/tmp/zor_file_channel_bench_XXXXXX";
      if (mkdtemp(name) == nullptr) std::abort();
      made.m_directory = name;
      made.m_source = made.m_directory + "/source.bin";
      made.m_receive = made.m_directory + "/in";
      if (mkdir(made.m_receive.c_str(), 0755) != 0) std::abort();
      const std::vector<unsigned char> piece = zor_bench::pattern(PIECE_SIZE);
      FILE* file = std::fopen(made.m_source.c_str(), "wb");
      if (file == nullptr) std::abort();
      for (size_t i = 0; i < PIECES; ++i) {
        if (std::fwrite(piece.data(), 1, piece.size(), file) != piece.size()) std::abort();
      }
      if (std::fclose(file) != 0) std::abort();
      std::vector<unsigned char> buffer(PIECE_SIZE);
      const int fd = open(made.m_source.c_str(), O_RDONLY);
      if (fd < 0) std::abort();
      while (read(fd, buffer.data(), buffer.size()) > 0) {
      }
      close(fd);
      return made;
    }();
    return s_files;
  }
  ~Files() {
    std::error_code ignored;
    if (!m_directory.empty()) std::filesystem::remove_all(m_directory, ignored);
  }
};

// The outcome of the transfer under way, told by the viewer's completion callback.
struct Outcome {
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_done = false;
  zor::SendFileResponseStatusEnum m_status = zor::SendFileResponseStatusEnum::OTHER;
  std::string m_error;
};

Outcome& outcome() {
  static Outcome s_outcome;
  return s_outcome;
}

void recordOutcome(zor::IClientToServerRemoteConnection* p_connection, zor::SendFileResponseStatusEnum p_status) {
  Outcome& told = outcome();
  std::lock_guard<std::mutex> guard(told.m_mutex);
  told.m_done = true;
  told.m_status = p_status;
  told.m_error = p_connection->getLastError().getData();
  told.m_changed.notify_all();
}

std::atomic<bool> s_serverEnded{false};

void recordServerStatus(zor::IServerToClientRemoteConnection*, uint32_t p_status) {
  if (p_status == 0) s_serverEnded.store(true);
}

template <typename CONDITION>
bool waitUntil(CONDITION p_condition, std::chrono::seconds p_bound) {
  const auto deadline = std::chrono::steady_clock::now() + p_bound;
  while (!p_condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// A viewer connection and a server connection over the TLS transports of one loopback pair, with
// their file channels open and the server's receive directory set.
struct ConnectionPair {
  TransportPair m_transports;
  zor_server_connection_test::NullSystemDisplay* m_display = nullptr;
  zor::IServerToClientRemoteConnection* m_server = nullptr;
  zor::IClientToServerRemoteConnection* m_viewer = nullptr;
  bool m_connected = false;

  bool open(const std::string& p_receiveDirectory) {
    installRemote();
    if (!m_transports.open()) return false;
    m_display = new zor_server_connection_test::NullSystemDisplay();
    m_server = zor_createObjectAs<zor::IServerToClientRemoteConnection>(zor::String("ServerToClientRemoteConnection"));
    m_viewer = zor_createObjectAs<zor::IClientToServerRemoteConnection>(zor::String("ClientToServerRemoteConnection"));
    if (m_server == nullptr || m_viewer == nullptr) return false;
    zor::ServerRemoteSettings settings;
    settings.m_security.m_authenticationMethod = static_cast<uint32_t>(zor::AuthenticationMethodEnum::NONE);
    settings.m_file.m_channelEnabled = 1;
    settings.m_file.m_receiveDirectory = zor::String(p_receiveDirectory.c_str());
    m_server->setServerSettings(settings);
    s_serverEnded.store(false);
    m_server->setEventStatus(&recordServerStatus);
    m_viewer->getMutableClientSettings().m_file.m_channelEnabled = 1;
    m_viewer->setUsername(zor::String("bench"));
    if (!m_server->start(m_transports.m_server, FALSE, nullptr, FALSE, m_display, nullptr, nullptr)) return false;
    if (!m_viewer->connect(m_transports.m_client, FALSE, nullptr)) return false;
    m_connected = true;
    return waitUntil(
        [&] { return m_viewer->getFileChannel() != nullptr && m_server->getFileChannel() != nullptr; },
        CONNECT_BOUND);
  }

  ~ConnectionPair() {
    if (m_connected) {
      (void)m_viewer->disconnect();
      (void)waitUntil([] { return s_serverEnded.load(); }, CONNECT_BOUND);
    }
    if (m_server != nullptr) (void)m_server->stop();
    if (m_viewer != nullptr) m_viewer->release();
    if (m_server != nullptr) m_server->release();
    if (m_display != nullptr) m_display->release();
  }
};

// "" when the received file is whole, else what is wrong with it.
std::string checkReceived(const std::string& p_path) {
  struct stat status;
  if (stat(p_path.c_str(), &status) != 0) return "the received file is missing";
  if (static_cast<size_t>(status.st_size) != FILE_SIZE) return "the received file has the wrong size";
  return "";
}

void oursFileChannel(benchmark::State& p_state) {
  const Files& files = Files::get();
  ConnectionPair pair;
  if (!pair.open(files.m_receive)) {
    p_state.SkipWithError("the connections did not open their file channels");
    return;
  }
  const std::string received = files.m_receive + "/" + RECEIVED_NAME;
  // One transfer, untimed, as the transport half sends one message first: the connection's
  // first large messages are where its memory comes from the system.
  auto transfer = [&]() -> std::string {
    Outcome& told = outcome();
    {
      std::lock_guard<std::mutex> guard(told.m_mutex);
      told.m_done = false;
    }
    if (!pair.m_viewer->sendFileAsync(zor::String(files.m_source.c_str()), zor::String(""),
                                      zor::String(RECEIVED_NAME), &recordOutcome, nullptr)) {
      return "the transfer was not queued";
    }
    std::unique_lock<std::mutex> lock(told.m_mutex);
    if (!told.m_changed.wait_for(lock, TRANSFER_BOUND, [&] { return told.m_done; })) return "the transfer never ended";
    if (told.m_status != zor::SendFileResponseStatusEnum::SUCCESS) return "the transfer failed: " + told.m_error;
    return "";
  };
  auto checkAndDelete = [&]() -> std::string {
    std::string problem = checkReceived(received);
    unlink(received.c_str());
    return problem;
  };
  std::string problem = transfer();
  if (problem.empty()) problem = checkAndDelete();
  for (auto _ : p_state) {
    if (!problem.empty()) break;
    problem = transfer();
    p_state.PauseTiming();
    if (problem.empty()) problem = checkAndDelete();
    p_state.ResumeTiming();
  }
  if (!problem.empty()) p_state.SkipWithError(problem.c_str());
  p_state.SetBytesProcessed(static_cast<int64_t>(p_state.iterations()) * static_cast<int64_t>(FILE_SIZE));
}

// p_eachDelivered: each message waits until the one before is held whole; else they go back to
// back and only the last is waited for.
void transportMessages(benchmark::State& p_state, bool p_eachDelivered) {
  installRemote();
  TransportPair pair;
  if (!pair.open()) {
    p_state.SkipWithError("no TLS transport pair");
    return;
  }
  const std::vector<unsigned char> payload = zor_bench::pattern(PIECE_SIZE);
  Delivered delivered;
  std::thread receiver([&] {
    for (;;) {
      zor::DataMessage* message = nullptr;
      while (message == nullptr) {
        if (!pair.m_server->receiveMessage(message)) return;
      }
      benchmark::DoNotOptimize(message->getPayload());
      message->release();
      delivered.add();
    }
  });
  uint64_t sent = 0;
  auto sendAll = [&] {
    for (size_t i = 0; i < PIECES; ++i) {
      if (!pair.m_client->sendMessage(STREAM, 0, nullptr, payload.size(), payload.data(), TRUE)) return false;
      ++sent;
      if (p_eachDelivered) delivered.waitFor(sent);
    }
    delivered.waitFor(sent);
    return true;
  };
  bool sending = sendAll();
  for (auto _ : p_state) {
    if (!sending) break;
    sending = sendAll();
  }
  if (!sending) p_state.SkipWithError("send failed");
  p_state.SetBytesProcessed(static_cast<int64_t>(p_state.iterations()) * static_cast<int64_t>(FILE_SIZE));
  pair.m_client->shutdownConnection();
  receiver.join();
}

void transportEachDelivered(benchmark::State& p_state) { transportMessages(p_state, true); }
void transportStreamed(benchmark::State& p_state) { transportMessages(p_state, false); }

// A few seconds a half: one transfer is long, and a figure of a single one would be the noise of
// the machine at that moment.
void configure(benchmark::internal::Benchmark* p_bench) {
  p_bench->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
}

const zor_bench::BenchPair s_fileChannel("FileChannel/256MiB", oursFileChannel, transportEachDelivered, configure);
const zor_bench::BenchPair s_fileChannelStreamed("FileChannelStreamed/256MiB", oursFileChannel, transportStreamed,
                                                 configure);

}  // namespace
