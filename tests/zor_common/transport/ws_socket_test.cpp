#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/transport/domain_socket.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_common/transport/ws_client_socket.h"
#include "zor_common/transport/ws_receive_queue.h"
#include "zor_common/transport/ws_server_socket.h"
#include "zor_common/transport/ws_socket.h"
#include "zor_common/transport/ws_url.h"

namespace zor_ws_socket_test {

using testing::HasSubstr;
using testing::IsEmpty;
using zor_socket_test::captureLog;
using zor_socket_test::localPort;
using zor_socket_test::Owned;
using zor_socket_test::TcpPair;
using Bytes = std::vector<uint8_t>;

// RFC 6455's sample mask key (section 5.7).
const uint8_t SAMPLE_KEY[4] = {0x37, 0xfa, 0x21, 0x3d};

Bytes bytesOf(const std::string& p_text) { return Bytes(p_text.begin(), p_text.end()); }

Bytes pattern(size_t p_size, uint8_t p_seed) {
  Bytes bytes(p_size);
  for (size_t i = 0; i < p_size; ++i) {
    bytes[i] = static_cast<uint8_t>(i * 7 + p_seed + (i >> 9));
  }
  return bytes;
}

// A frame header with the shortest length form for p_length; the key follows when p_mask.
Bytes rawHeader(uint8_t p_first, uint64_t p_length, bool p_mask) {
  Bytes frame{p_first};
  const uint8_t maskBit = p_mask ? 0x80 : 0;
  if (p_length <= 125) {
    frame.push_back(static_cast<uint8_t>(maskBit | p_length));
  } else if (p_length <= 0xFFFF) {
    frame.insert(frame.end(), {static_cast<uint8_t>(maskBit | 126), static_cast<uint8_t>(p_length >> 8),
                               static_cast<uint8_t>(p_length)});
  } else {
    frame.push_back(static_cast<uint8_t>(maskBit | 127));
    for (int shift = 56; shift >= 0; shift -= 8) {
      frame.push_back(static_cast<uint8_t>(p_length >> shift));
    }
  }
  if (p_mask) {
    frame.insert(frame.end(), SAMPLE_KEY, SAMPLE_KEY + 4);
  }
  return frame;
}

Bytes rawFrame(uint8_t p_first, const Bytes& p_payload, bool p_mask) {
  Bytes frame = rawHeader(p_first, p_payload.size(), p_mask);
  for (size_t i = 0; i < p_payload.size(); ++i) {
    frame.push_back(p_mask ? static_cast<uint8_t>(p_payload[i] ^ SAMPLE_KEY[i & 3]) : p_payload[i]);
  }
  return frame;
}

Bytes joined(std::initializer_list<Bytes> p_parts) {
  Bytes all;
  for (const Bytes& part : p_parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

// One frame as it crossed the wire, its payload unmasked.
struct RawFrame {
  uint8_t first = 0;
  bool masked = false;
  size_t wireSize = 0;
  Bytes wire;
  Bytes payload;
};

bool readRawFrame(zor::Socket* p_socket, RawFrame& p_frame) {
  auto take = [&](size_t p_count) {
    const size_t at = p_frame.wire.size();
    p_frame.wire.resize(at + p_count);
    return p_count == 0 || p_socket->receiveAllData(p_frame.wire.data() + at, p_count, TRUE);
  };
  p_frame.wire.clear();
  if (!take(2)) {
    return false;
  }
  p_frame.first = p_frame.wire[0];
  p_frame.masked = (p_frame.wire[1] & 0x80) != 0;
  uint64_t length = p_frame.wire[1] & 0x7F;
  if (length >= 126) {
    const size_t count = length == 126 ? 2 : 8;
    if (!take(count)) {
      return false;
    }
    length = 0;
    for (size_t i = 0; i < count; ++i) {
      length = (length << 8) | p_frame.wire[2 + i];
    }
  }
  if (p_frame.masked && !take(4)) {
    return false;
  }
  const size_t payloadStart = p_frame.wire.size();
  if (!take(length)) {
    return false;
  }
  p_frame.payload.assign(p_frame.wire.begin() + payloadStart, p_frame.wire.end());
  for (size_t i = 0; i < length && p_frame.masked; ++i) {
    p_frame.payload[i] ^= p_frame.wire[payloadStart - 4 + (i & 3)];
  }
  p_frame.wireSize = p_frame.wire.size();
  return true;
}

// Two connected stream sockets: "near" goes under the WebSocket, "far" plays the peer with raw
// bytes. Over loopback TCP or over a Unix-domain socket pair.
struct Link {
  Owned<zor::TCPServerSocket> listener;
  Owned<zor::Socket> near;
  Owned<zor::Socket> far;

  static Link open(bool p_tcp) {
    Link link;
    if (p_tcp) {
      TcpPair pair = TcpPair::open();
      link.listener = std::move(pair.listener);
      link.near = std::move(pair.client);
      link.far = std::move(pair.accepted);
    } else {
      int ends[2];
      EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
      link.near.reset(new zor::DomainSocket(ends[0]));
      link.far.reset(new zor::DomainSocket(ends[1]));
    }
    return link;
  }

  // A WebSocket over near that owns it: a client one (masking) or a server one.
  Owned<zor::WSSocket> webSocket(bool p_client) { return Owned<zor::WSSocket>(new zor::WSSocket(near.release(), TRUE, p_client)); }

  void send(const Bytes& p_bytes) { ASSERT_TRUE(far->sendAllData(p_bytes.data(), p_bytes.size(), TRUE)); }
};

Bytes receiveSome(zor::WSSocket* p_socket, size_t p_size, bool& p_ok) {
  Bytes bytes(p_size);
  size_t done = 0;
  p_ok = p_socket->receiveData(bytes.data(), bytes.size(), &done, TRUE);
  bytes.resize(done);
  return bytes;
}

class WSFrames : public testing::TestWithParam<bool> {
 protected:
  Link m_link = Link::open(GetParam());
};

INSTANTIATE_TEST_SUITE_P(Links, WSFrames, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& p_info) { return p_info.param ? "Tcp" : "SocketPair"; });

// The frame that one side sends is read back by the other side's WebSocket from the same bytes.
TEST_P(WSFrames, EachLengthFormOnTheWireAndBack) {
  struct Case {
    size_t size;
    size_t lengthBytes;  // after the first byte, before the key
    uint8_t lengthByte;
  };
  const Case cases[] = {{0, 1, 0}, {5, 1, 5}, {125, 1, 125}, {126, 3, 126}, {65535, 3, 126}, {65536, 9, 127}};
  for (bool client : {true, false}) {
    Link link = Link::open(GetParam());
    Owned<zor::WSSocket> sender = link.webSocket(client);
    Link replay = Link::open(GetParam());
    Owned<zor::WSSocket> receiver = replay.webSocket(!client);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (client ? "client " : "server ") << c.size);
      const Bytes payload = pattern(c.size, static_cast<uint8_t>(c.size));
      // One sendData is one frame, an empty one included.
      std::thread writer([&] {
        size_t done = 1;
        EXPECT_TRUE(sender->sendData(payload.data(), payload.size(), &done, TRUE));
        EXPECT_EQ(done, payload.size());
      });
      RawFrame frame;
      ASSERT_TRUE(readRawFrame(link.far.get(), frame));
      writer.join();
      EXPECT_EQ(frame.wire[0], 0x82);
      EXPECT_EQ(frame.wire[1], (client ? 0x80 : 0) | c.lengthByte);
      EXPECT_EQ(frame.wireSize, 1 + c.lengthBytes + (client ? 4 : 0) + c.size);
      EXPECT_TRUE(frame.payload == payload);
      std::thread replayer([&] { replay.send(frame.wire); });
      Bytes received(c.size);
      if (c.size > 0) {
        EXPECT_TRUE(receiver->receiveAllData(received.data(), received.size(), TRUE));
      } else {
        EXPECT_TRUE(receiver->receiveNextFrame(TRUE));
      }
      replayer.join();
      EXPECT_TRUE(received == payload);
    }
  }
}

TEST_P(WSFrames, WireSizeOfAFiveByteFrame) {
  for (bool client : {true, false}) {
    Link link = Link::open(GetParam());
    Owned<zor::WSSocket> socket = link.webSocket(client);
    const Bytes payload = bytesOf("hello");
    size_t done = 0;
    ASSERT_TRUE(socket->sendData(payload.data(), payload.size(), &done, TRUE));
    EXPECT_EQ(done, 5u);
    RawFrame frame;
    ASSERT_TRUE(readRawFrame(link.far.get(), frame));
    EXPECT_EQ(frame.wireSize, client ? 11u : 7u);
    EXPECT_EQ(frame.masked, client);
    EXPECT_TRUE(frame.payload == payload);
  }
}

// Consecutive masked frames get keys of their own: a fixed key would let an observer predict
// the masked bytes.
TEST_P(WSFrames, MaskKeysDifferBetweenFrames) {
  Owned<zor::WSSocket> socket = m_link.webSocket(true);
  const Bytes zeros(4, 0);
  std::vector<Bytes> keys;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(socket->sendAllData(zeros.data(), zeros.size(), TRUE));
    Bytes wire(10);
    ASSERT_TRUE(m_link.far->receiveAllData(wire.data(), wire.size(), TRUE));
    keys.emplace_back(wire.begin() + 2, wire.begin() + 6);
    // Zeros masked with the key are the key itself.
    EXPECT_TRUE(Bytes(wire.begin() + 6, wire.end()) == keys.back());
  }
  EXPECT_FALSE(keys[0] == keys[1] && keys[1] == keys[2] && keys[2] == keys[3]);
}

// The data frames' bytes form one stream: each receive returns what is queued, masked client
// frames (RFC 6455's own "Hello" bytes) are unmasked, text and continuation frames join it, and
// pongs, reserved data opcodes and empty frames add nothing.
TEST_P(WSFrames, DataFramesFormOneByteStream) {
  Owned<zor::WSSocket> server = m_link.webSocket(false);
  const Bytes rfcMaskedHello = {0x81, 0x85, 0x37, 0xfa, 0x21, 0x3d, 0x7f, 0x9f, 0x4d, 0x51, 0x58};
  m_link.send(joined({rawFrame(0x82, bytesOf("abc"), true), rawFrame(0x82, bytesOf("defg"), true), rfcMaskedHello,
                      rawFrame(0x8A, bytesOf("pong"), true), rawFrame(0x83, bytesOf("reserved"), true),
                      rawFrame(0x82, {}, true), rawFrame(0x02, bytesOf("fir"), true),
                      rawFrame(0x80, bytesOf("st"), true)}));
  bool ok = false;
  EXPECT_TRUE(receiveSome(server.get(), 100, ok) == bytesOf("abc"));
  EXPECT_TRUE(ok);
  EXPECT_TRUE(receiveSome(server.get(), 100, ok) == bytesOf("defg"));
  EXPECT_TRUE(receiveSome(server.get(), 2, ok) == bytesOf("He"));
  EXPECT_TRUE(receiveSome(server.get(), 100, ok) == bytesOf("llo"));
  EXPECT_TRUE(receiveSome(server.get(), 100, ok) == bytesOf("fir"));
  EXPECT_TRUE(receiveSome(server.get(), 100, ok) == bytesOf("st"));
  EXPECT_TRUE(ok);
  EXPECT_TRUE(server->isConnected());
}

TEST_P(WSFrames, PingIsAnsweredWithTheSamePayload) {
  for (bool client : {true, false}) {
    Link link = Link::open(GetParam());
    Owned<zor::WSSocket> socket = link.webSocket(client);
    link.send(rawFrame(0x89, bytesOf("abc"), !client));
    EXPECT_TRUE(socket->receiveNextFrame(TRUE));
    RawFrame pong;
    ASSERT_TRUE(readRawFrame(link.far.get(), pong));
    EXPECT_EQ(pong.first, 0x8A);
    EXPECT_EQ(pong.masked, client);
    EXPECT_TRUE(pong.payload == bytesOf("abc"));
    // Nothing was queued: the next receive reads the data frame behind the ping.
    link.send(rawFrame(0x82, bytesOf("x"), !client));
    bool ok = false;
    EXPECT_TRUE(receiveSome(socket.get(), 10, ok) == bytesOf("x"));
  }
}

TEST_P(WSFrames, CloseIsAnsweredAndQueuedBytesStayReadable) {
  Owned<zor::WSSocket> server = m_link.webSocket(false);
  // Status 1000 and a reason: the answer echoes the status code.
  m_link.send(joined({rawFrame(0x82, bytesOf("before"), true), rawFrame(0x88, Bytes{0x03, 0xE8, 'b', 'y', 'e'}, true),
                      rawFrame(0x82, bytesOf("after"), true)}));
  EXPECT_TRUE(server->receiveNextFrame(TRUE));
  EXPECT_FALSE(server->receiveNextFrame(TRUE));
  EXPECT_FALSE(server->isConnected());
  RawFrame answer;
  ASSERT_TRUE(readRawFrame(m_link.far.get(), answer));
  EXPECT_EQ(answer.first, 0x88);
  EXPECT_FALSE(answer.masked);
  EXPECT_TRUE(answer.payload == (Bytes{0x03, 0xE8}));
  bool ok = false;
  EXPECT_TRUE(receiveSome(server.get(), 100, ok) == bytesOf("before"));
  EXPECT_TRUE(ok);
  EXPECT_THAT(receiveSome(server.get(), 100, ok), IsEmpty());
  EXPECT_FALSE(ok);
  // Closing: nothing more is sent.
  size_t done = 7;
  EXPECT_FALSE(server->sendData("x", 1, &done, TRUE));
  EXPECT_EQ(done, 0u);
}

// Each rule a peer's frame must keep. A broken rule is refused before any payload is read, and
// the stream is abandoned: what follows a refused header cannot be trusted to start a frame.
TEST_P(WSFrames, RefusesFramesThatBreakTheRules) {
  struct Case {
    const char* name;
    bool client;  // which side reads the frame
    Bytes frame;
    const char* message;
  };
  const Case cases[] = {
      {"unmasked to server", false, rawFrame(0x82, bytesOf("abc"), false),
       "WebSocket frame from the client is not masked"},
      {"masked to client", true, rawFrame(0x82, bytesOf("abc"), true), "WebSocket frame from the server is masked"},
      {"rsv1", false, rawFrame(0xC2, bytesOf("abc"), true), "WebSocket frame has reserved bits set: 0xc2"},
      {"rsv2", true, rawFrame(0xA2, bytesOf("abc"), false), "WebSocket frame has reserved bits set: 0xa2"},
      {"rsv3", false, rawFrame(0x92, bytesOf("abc"), true), "WebSocket frame has reserved bits set: 0x92"},
      {"fragmented ping", false, rawFrame(0x09, bytesOf("abc"), true),
       "WebSocket control frame is fragmented: opcode 9"},
      {"fragmented close", true, rawFrame(0x08, {}, false), "WebSocket control frame is fragmented: opcode 8"},
      {"long ping", false, rawFrame(0x89, Bytes(126, 'p'), true), "WebSocket control frame is too large: 126"},
      {"long close", true, rawHeader(0x88, 70000, false), "WebSocket control frame is too large: 70000"},
      {"over the limit", false, rawHeader(0x82, 67108865, true), "WebSocket frame is too large: 67108865"},
      {"top length bit", true, rawHeader(0x82, 0x8000000000000001ull, false),
       "WebSocket frame is too large: 9223372036854775809"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Link link = Link::open(GetParam());
    Owned<zor::WSSocket> socket = link.webSocket(c.client);
    // A valid frame behind the refused one must not be read either.
    link.send(joined({c.frame, rawFrame(0x82, bytesOf("next"), !c.client)}));
    bool ok = true;
    Bytes received;
    const std::string log = captureLog([&] { received = receiveSome(socket.get(), 100, ok); });
    EXPECT_FALSE(ok);
    EXPECT_THAT(received, IsEmpty());
    EXPECT_THAT(log, HasSubstr(c.message));
    EXPECT_FALSE(socket->isConnected());
    EXPECT_FALSE(receiveSome(socket.get(), 100, ok).size() > 0 || ok);
  }
}

// The limit itself is accepted, and arrives whole through the queue's blocks. The payload is
// marked around block ends so a lost or doubled block shows.
TEST(WSSocketLimit, AcceptsAFrameOfExactlyTheLimit) {
  Link link = Link::open(true);
  Owned<zor::WSSocket> client = link.webSocket(true);
  const size_t size = static_cast<size_t>(zor::WS_MAX_FRAME_SIZE);
  Bytes frame = rawHeader(0x82, size, false);
  const size_t start = frame.size();
  frame.resize(start + size);
  for (size_t at : {size_t{0}, size_t{65535}, zor::WS_GATHERED_FRAME_SIZE, size_t{65537}, size / 2, size - 1}) {
    frame[start + at] = static_cast<uint8_t>(at % 251 + 1);
  }
  std::thread writer([&] { link.send(frame); });
  Bytes received(size);
  EXPECT_TRUE(client->receiveAllData(received.data(), received.size(), TRUE));
  writer.join();
  EXPECT_EQ(memcmp(received.data(), frame.data() + start, size), 0);
}

// A stranger's frame is held to the bound its transport hands down: one at the bound arrives, one
// byte over it ends the socket, named, before its payload is read. Once the bound is lifted the
// same frame arrives.
TEST(WSSocketLimit, AStrangersFrameAboveItsBoundEndsTheSocketAndALiftedBoundTakesIt) {
  const size_t bound = 65536;
  const Bytes atBound = pattern(bound, 3);
  const Bytes overBound = pattern(bound + 1, 5);
  {
    Link link = Link::open(true);
    Owned<zor::WSSocket> server = link.webSocket(false);
    server->limitPeerUnits(bound, zor::String("192.0.2.7:4433"));
    const Bytes frames = joined({rawFrame(0x82, atBound, true), rawFrame(0x82, overBound, true)});
    // The refusal leaves the rest of the frame unread: the writer may be cut off there.
    std::thread writer([&] { static_cast<void>(link.far->sendAllData(frames.data(), frames.size(), TRUE)); });
    Bytes received(bound);
    EXPECT_TRUE(server->receiveAllData(received.data(), received.size(), TRUE));
    EXPECT_EQ(received, atBound);
    bool ok = true;
    const std::string log = captureLog([&] { received = receiveSome(server.get(), bound + 1, ok); });
    EXPECT_FALSE(ok);
    EXPECT_THAT(received, IsEmpty());
    EXPECT_THAT(log, HasSubstr("WebSocket frame of 65537 bytes from 192.0.2.7:4433 is refused before "
                               "authentication: the limit is 65536"));
    EXPECT_FALSE(server->isConnected());
    server->close();
    writer.join();
  }
  Link link = Link::open(true);
  Owned<zor::WSSocket> server = link.webSocket(false);
  server->limitPeerUnits(bound, zor::String("192.0.2.7:4433"));
  server->limitPeerUnits(0, zor::String("192.0.2.7:4433"));
  const Bytes frame = rawFrame(0x82, overBound, true);
  std::thread writer([&] { link.send(frame); });
  Bytes received(bound + 1);
  EXPECT_TRUE(server->receiveAllData(received.data(), received.size(), TRUE));
  writer.join();
  EXPECT_EQ(received, overBound);
}

// A frame cut short by the peer's end gives none of its bytes to the reader.
TEST_P(WSFrames, TruncatedFrameDeliversNothing) {
  Owned<zor::WSSocket> server = m_link.webSocket(false);
  Bytes frame = rawFrame(0x82, pattern(70000, 1), true);
  frame.resize(frame.size() - 10);
  m_link.send(frame);
  m_link.far->close();
  bool ok = true;
  Bytes received;
  captureLog([&] { received = receiveSome(server.get(), 100000, ok); });
  EXPECT_FALSE(ok);
  EXPECT_THAT(received, IsEmpty());
  captureLog([&] { received = receiveSome(server.get(), 100000, ok); });
  EXPECT_THAT(received, IsEmpty());
}

// Data frames sent on one thread while the reading thread answers pings: every frame reaches the
// peer whole, so each parses and carries the bytes it was sent with.
TEST(WSSocketConcurrency, PongsNeverInterleaveWithDataFrames) {
  Link link = Link::open(true);
  Owned<zor::WSSocket> client = link.webSocket(true);
  // A small send buffer makes every data frame leave in many partial sends, the gaps a pong
  // would slip into.
  EXPECT_EQ(client->setSendBufferSize(4096), 1u);
  constexpr int DATA_FRAMES = 16;
  constexpr int PINGS_PER_FRAME = 8;
  constexpr int PINGS = PINGS_PER_FRAME * (DATA_FRAMES - 1);
  const Bytes data = pattern(100000, 9);
  std::atomic<int> dataFrames{0};
  std::thread sender([&] {
    for (int i = 0; i < DATA_FRAMES; ++i) {
      EXPECT_TRUE(client->sendAllData(data.data(), data.size(), TRUE));
    }
  });
  std::thread reader([&] {
    while (client->receiveNextFrame(TRUE)) {
    }
  });
  // Pings spread over the whole exchange: a burst each time a data frame arrives, while the
  // sender is inside the next one.
  std::thread pinger([&] {
    for (int sent = 0; sent < PINGS; ++sent) {
      while (dataFrames.load() < sent / PINGS_PER_FRAME) {
        std::this_thread::yield();
      }
      link.send(rawFrame(0x89, bytesOf("ping " + std::to_string(sent)), false));
    }
  });
  int pongs = 0;
  RawFrame frame;
  bool intact = true;
  while (intact && (dataFrames.load() < DATA_FRAMES || pongs < PINGS) && readRawFrame(link.far.get(), frame)) {
    intact = frame.masked;
    if (frame.first == 0x82) {
      intact = intact && frame.payload == data;
      ++dataFrames;
    } else {
      intact = intact && frame.first == 0x8A && frame.payload == bytesOf("ping " + std::to_string(pongs));
      ++pongs;
    }
  }
  EXPECT_TRUE(intact);
  if (!intact) {
    // Let every thread end before the check fails the test.
    link.far->shutdown();
    dataFrames = DATA_FRAMES;
  }
  EXPECT_EQ(dataFrames.load(), DATA_FRAMES);
  EXPECT_EQ(pongs, PINGS);
  sender.join();
  pinger.join();
  client->shutdown();
  captureLog([&] { reader.join(); });
}

#ifndef NDEBUG
// Frames are read by one thread; in a debug build a second reading thread is a failed assertion.
TEST(WSSocketReader, ASecondReadingThreadIsAFailedAssertion) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        Link link = Link::open(false);
        Owned<zor::WSSocket> client = link.webSocket(true);
        link.send(Bytes{0x82, 0x01, 'a', 0x82, 0x01, 'b'});
        if (client->receiveNextFrame(TRUE)) {
          // The second reader ends the process before it has a result.
          std::thread other([&] { static_cast<void>(client->receiveNextFrame(TRUE)); });
          other.join();
        }
      },
      testing::KilledBySignal(SIGABRT), "assert\\(\\(m_readerSequence\\)\\.isCalledOnValidSequence\\(\\)\\)");
}
#endif
// An inner socket whose sends wait at a gate until it opens, noting the order of sends and close.
class GatedSocket : public zor::DomainSocket {
 public:
  explicit GatedSocket(int p_socket) : zor::DomainSocket(p_socket) {}

  zor::bool_t sendData(const void* p_data, size_t p_size, size_t* p_done, zor::bool_t p_failOnInterrupt) override {
    {
      std::unique_lock<std::mutex> lock(m_mutex);
      m_events.push_back("send begins");
      m_changed.notify_all();
      m_changed.wait(lock, [&] { return m_open; });
    }
    const zor::bool_t sent = zor::DomainSocket::sendData(p_data, p_size, p_done, p_failOnInterrupt);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back("send ends");
    return sent;
  }
  void close() override {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_events.push_back("close");
    }
    zor::DomainSocket::close();
  }

  void waitForSend() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [&] { return !m_events.empty(); });
  }
  void open() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = true;
    m_changed.notify_all();
  }
  std::vector<std::string> events() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_open = false;
  std::vector<std::string> m_events;
};

// A close on one thread while a frame is on its way on another: the inner socket, and with it its
// descriptor, goes only once the frame's write has ended.
TEST(WSSocketConcurrency, CloseWaitsForTheFrameInFlight) {
  int ends[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
  GatedSocket* inner = new GatedSocket(ends[0]);
  // The test's own reference keeps the inner socket readable after the WebSocket let go of it.
  inner->addRef();
  Owned<zor::DomainSocket> far(new zor::DomainSocket(ends[1]));
  Owned<zor::WSSocket> socket(new zor::WSSocket(inner, TRUE, TRUE));
  const std::string log = captureLog([&] {
    std::thread sender([&] {
      size_t done = 0;
      // What the test looks at is the order of the send and the close, not the send's result.
      static_cast<void>(socket->sendData("abc", 3, &done, TRUE));
    });
    inner->waitForSend();
    std::future<void> closing = std::async(std::launch::async, [&] { socket->close(); });
    // Time for a close that does not wait to end; one that waits is let go by the gate.
    closing.wait_for(std::chrono::milliseconds(300));
    inner->open();
    sender.join();
    closing.get();
  });
  EXPECT_THAT(inner->events(), testing::ElementsAre("send begins", "send ends", "close")) << log;
  inner->release();
}

TEST(WSSocket, WithoutInnerSocketNothingMoves) {
  Owned<zor::WSSocket> socket(new zor::WSSocket());
  size_t done = 9;
  EXPECT_FALSE(socket->isConnected());
  EXPECT_FALSE(socket->sendData("a", 1, &done, TRUE));
  EXPECT_EQ(done, 0u);
  uint8_t byte = 0;
  EXPECT_FALSE(socket->receiveData(&byte, 1, &done, TRUE));
  // Bytes pushed by another layer are still read.
  socket->pushReceivedData(reinterpret_cast<const uint8_t*>("zz"), 2);
  EXPECT_TRUE(socket->receiveData(&byte, 1, &done, TRUE));
  EXPECT_EQ(done, 1u);
  EXPECT_EQ(byte, 'z');
  EXPECT_TRUE(socket->setBlocking(FALSE));
  EXPECT_FALSE(socket->isBlocking());
  EXPECT_FALSE(socket->setNoDelay(TRUE));
}

// Blocks of 4 bytes: appends, moves and reads cross block ends, and a read empties every block
// it passes.
TEST(WSReceiveQueue, KeepsByteOrderAcrossBlocksAndMoves) {
  zor::WSReceiveQueue queue(4);
  zor::WSReceiveQueue frame(4);
  queue.append(reinterpret_cast<const uint8_t*>("abcdef"), 6);
  frame.append(reinterpret_cast<const uint8_t*>("ghijklmno"), 9);
  frame.moveAllTo(queue);
  EXPECT_EQ(frame.getSize(), 0u);
  queue.append(reinterpret_cast<const uint8_t*>("pq"), 2);
  EXPECT_EQ(queue.getSize(), 17u);
  char out[32] = {};
  EXPECT_EQ(queue.read(reinterpret_cast<uint8_t*>(out), 5), 5u);
  EXPECT_STREQ(out, "abcde");
  memset(out, 0, sizeof(out));
  EXPECT_EQ(queue.read(reinterpret_cast<uint8_t*>(out), sizeof(out)), 12u);
  EXPECT_STREQ(out, "fghijklmnopq");
  EXPECT_EQ(queue.getSize(), 0u);
  EXPECT_EQ(queue.read(reinterpret_cast<uint8_t*>(out), 1), 0u);
}


// A socket that keeps what it is sent and hands it back to receives, counting the calls: each is
// a system call (or a TLS record's write) of the socket it stands for. A send takes at most
// m_joinLimit bytes across its pieces, as a TLS socket joins pieces into a buffer of that size; a
// receive takes as much as is asked and held, as a loopback socket holding the bytes does.
class RecordingSocket : public zor::Socket {
 public:
  explicit RecordingSocket(size_t p_joinLimit) : m_joinLimit(p_joinLimit) {}

  zor::bool_t sendData(const void* p_data, size_t p_size, size_t* p_done, zor::bool_t p_fail) override {
    const zor::SocketBuffer piece{p_data, p_size};
    return sendDataVector(&piece, 1, p_done, p_fail);
  }
  zor::bool_t sendDataVector(const zor::SocketBuffer* p_buffers, size_t p_count, size_t* p_done,
                             zor::bool_t) override {
    ++m_sends;
    size_t done = 0;
    for (size_t i = 0; i < p_count && done < m_joinLimit; ++i) {
      const size_t size = std::min(p_buffers[i].m_size, m_joinLimit - done);
      const uint8_t* data = static_cast<const uint8_t*>(p_buffers[i].m_data);
      m_wire.insert(m_wire.end(), data, data + size);
      done += size;
    }
    *p_done = done;
    return TRUE;
  }
  zor::bool_t receiveData(void* p_data, size_t p_size, size_t* p_done, zor::bool_t) override {
    ++m_receives;
    const size_t size = std::min(p_size, m_wire.size() - m_readAt);
    memcpy(p_data, m_wire.data() + m_readAt, size);
    m_readAt += size;
    *p_done = size;
    // The end of what was sent is the peer's close.
    return size > 0 ? TRUE : FALSE;
  }
  zor::bool_t isBlocking() const override { return TRUE; }
  zor::bool_t setBlocking(zor::bool_t) override { return TRUE; }
  zor::bool_t hasNoDelay() const override { return FALSE; }
  zor::bool_t setNoDelay(zor::bool_t) override { return FALSE; }
  zor::bool_t hasReuseAddress() const override { return FALSE; }
  zor::bool_t setReuseAddress(zor::bool_t) override { return FALSE; }
  zor::bool_t hasKeepAlive() const override { return FALSE; }
  zor::bool_t setKeepAlive(zor::bool_t) override { return FALSE; }
  zor::bool_t getLinger(zor::bool_t&, uint32_t&) const override { return FALSE; }
  zor::bool_t setLinger(zor::bool_t, uint32_t) override { return FALSE; }
  uint32_t getSendBufferSize() const override { return 0; }
  uint32_t setSendBufferSize(uint32_t) override { return 0; }
  uint32_t getReceiveBufferSize() const override { return 0; }
  uint32_t setReceiveBufferSize(uint32_t) override { return 0; }
  zor::bool_t isDatagramSocket() const override { return FALSE; }
  void shutdown() override {}
  void close() override {}

  size_t m_joinLimit;
  Bytes m_wire;
  size_t m_readAt = 0;
  size_t m_sends = 0;
  size_t m_receives = 0;
};

// A message as the datagram layer writes it: a header and its data per datagram, 128 datagrams to
// a gathered write.
struct SlicedMessage {
  static constexpr size_t HEADER_SIZE = 40;
  static constexpr size_t GATHER = 128;
  std::vector<Bytes> parts;
  Bytes all;

  SlicedMessage(size_t p_size, size_t p_dataSize) {
    for (size_t at = 0; at < p_size; at += p_dataSize) {
      parts.push_back(pattern(HEADER_SIZE, static_cast<uint8_t>(parts.size())));
      parts.push_back(pattern(std::min(p_dataSize, p_size - at), static_cast<uint8_t>(at >> 10)));
    }
    for (const Bytes& part : parts) {
      all.insert(all.end(), part.begin(), part.end());
    }
  }
  // Each gathered write through p_socket, as the datagram layer makes it.
  void write(zor::Socket* p_socket) const {
    for (size_t first = 0; first < parts.size(); first += 2 * GATHER) {
      std::vector<zor::SocketBuffer> pieces;
      for (size_t i = first; i < std::min(parts.size(), first + 2 * GATHER); ++i) {
        pieces.push_back(zor::SocketBuffer{parts[i].data(), parts[i].size()});
      }
      ASSERT_TRUE(p_socket->sendAllDataVector(pieces.data(), pieces.size(), FALSE));
    }
  }
};

// The bytes p_socket hands out, read in the datagram layer's receive size until p_size came.
Bytes readStream(zor::Socket* p_socket, size_t p_size) {
  Bytes stream;
  Bytes piece(262144);
  size_t done = 0;
  while (stream.size() < p_size && p_socket->receiveData(piece.data(), piece.size(), &done, FALSE) && done > 0) {
    stream.insert(stream.end(), piece.begin(), piece.begin() + static_cast<ptrdiff_t>(done));
  }
  return stream;
}

// A message's gathered writes leave a WebSocket in binary frames of at most the gathered frame
// size through about as many calls into the inner socket as the plain bytes take through the same
// socket, on the server side (gathered) as on the client side (masked); the other end reads them
// in about as many receives as the plain bytes. The frames are read back by the test's own
// parser, so the wire format is RFC 6455's whatever the calls.
TEST(WSSocketCalls, AMessageTakesAboutTheCallsOfItsPlainBytesBothWays) {
  struct Case {
    const char* name;
    size_t size;
    size_t dataSize;
    size_t joinLimit;
  };
  const Case cases[] = {
      {"frame slice, TLS-sized joins", 3 << 20, 2880, 262144},
      {"frame slice, one join", 3 << 20, 2880, SIZE_MAX},
      {"input event", 60, 2880, 262144},
      {"large datagrams", 5 << 20, 1 << 20, 262144},
  };
  for (const Case& c : cases) {
    const SlicedMessage message(c.size, c.dataSize);
    RecordingSocket plain(c.joinLimit);
    message.write(&plain);
    ASSERT_TRUE(plain.m_wire == message.all);
    const size_t plainReceives = (readStream(&plain, message.all.size()), plain.m_receives);
    for (bool client : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (client ? ", client" : ", server"));
      RecordingSocket* wire = new RecordingSocket(c.joinLimit);
      Owned<zor::WSSocket> sender(new zor::WSSocket(wire, TRUE, client));
      message.write(sender.get());
      EXPECT_LE(static_cast<double>(wire->m_sends), 1.5 * static_cast<double>(plain.m_sends))
          << wire->m_sends << " calls against " << plain.m_sends;

      Bytes payload;
      RawFrame frame;
      while (wire->m_readAt < wire->m_wire.size() && readRawFrame(wire, frame)) {
        EXPECT_EQ(frame.first, 0x82);
        EXPECT_EQ(frame.masked, client);
        EXPECT_LE(frame.payload.size(), zor::WS_GATHERED_FRAME_SIZE);
        payload.insert(payload.end(), frame.payload.begin(), frame.payload.end());
      }
      EXPECT_EQ(wire->m_readAt, wire->m_wire.size());
      EXPECT_TRUE(payload == message.all);

      // The same frames into the other side's WebSocket.
      RecordingSocket* peerWire = new RecordingSocket(c.joinLimit);
      peerWire->m_wire = wire->m_wire;
      Owned<zor::WSSocket> receiver(new zor::WSSocket(peerWire, TRUE, !client));
      EXPECT_TRUE(readStream(receiver.get(), message.all.size()) == message.all);
      EXPECT_LE(static_cast<double>(peerWire->m_receives), 1.5 * static_cast<double>(plainReceives))
          << peerWire->m_receives << " receives against " << plainReceives;
    }
  }
}

}  // namespace zor_ws_socket_test
