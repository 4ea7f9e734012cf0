#include <sys/socket.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/transport/domain_socket.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_common/transport/ws_client_socket.h"
#include "zor_common/transport/ws_server_socket.h"
#include "zor_common/transport/ws_socket.h"
#include "zor_common/transport/ws_url.h"

namespace zor_ws_handshake_test {

using testing::HasSubstr;
using testing::MatchesRegex;
using zor_socket_test::captureLog;
using zor_socket_test::localPort;
using zor_socket_test::Owned;
using zor_socket_test::TcpPair;

// RFC 6455, section 1.3: the sample key and the accept value printed for it.
const char* const RFC_KEY = "dGhlIHNhbXBsZSBub25jZQ==";
const char* const RFC_ACCEPT = "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=";

std::string textOf(const zor::String& p_text) { return std::string(p_text.getData(), p_text.getLength()); }

// The listener is a counted record but not a socket.
struct ReleaseListener {
  void operator()(zor::WSServerSocket* p_listener) const { p_listener->release(); }
};
using OwnedListener = std::unique_ptr<zor::WSServerSocket, ReleaseListener>;

// A connected pair of local stream sockets.
struct LocalPair {
  Owned<zor::DomainSocket> a;
  Owned<zor::DomainSocket> b;

  static LocalPair open() {
    LocalPair pair;
    int ends[2];
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    pair.a.reset(new zor::DomainSocket(ends[0]));
    pair.b.reset(new zor::DomainSocket(ends[1]));
    return pair;
  }

  void sendFromB(const std::string& p_text) { ASSERT_TRUE(b->sendAllData(p_text.data(), p_text.size(), TRUE)); }
};

std::string readAvailable(zor::Socket* p_socket, size_t p_size) {
  std::string bytes(p_size, '\0');
  EXPECT_TRUE(p_socket->receiveAllData(bytes.data(), p_size, TRUE));
  return bytes;
}

std::string request(const std::string& p_path, const std::string& p_key) {
  return "GET " + p_path + " HTTP/1.1\r\nHost: h:1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n" +
         (p_key.empty() ? "" : "Sec-WebSocket-Key: " + p_key + "\r\n") + "Sec-WebSocket-Version: 13\r\n\r\n";
}

TEST(WSHandshake, AcceptKeyAndBase64) {
  EXPECT_EQ(zor::WSSocket::computeAcceptKey(zor::String(RFC_KEY)), RFC_ACCEPT);
  // RFC 4648, section 10.
  const char* const vectors[][2] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},     {"foo", "Zm9v"},
                                    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& vector : vectors) {
    EXPECT_EQ(zor::WSSocket::base64Encode(reinterpret_cast<const uint8_t*>(vector[0]), strlen(vector[0])), vector[1])
        << vector[0];
  }
  const uint8_t high[] = {0xfb, 0xff, 0xbf};
  EXPECT_EQ(zor::WSSocket::base64Encode(high, 3), "+/+/");
}

// Both sides over loopback TCP: the client's request is exactly the fixed text with a fresh
// 16-byte key, and the server's answer is exactly the fixed text with that key's accept value.
TEST(WSHandshake, RequestAndAnswerBytes) {
  TcpPair pair = TcpPair::open();
  bool clientOk = false;
  std::thread client([&] {
    clientOk = zor::WSSocket::clientHandshake(pair.client.get(), zor::String("srv.example"), 40000,
                                              zor::String("/transport"));
  });
  zor::String header;
  ASSERT_TRUE(zor::WSSocket::readHttpHeader(pair.accepted.get(), header));
  const std::string text = textOf(header);
  EXPECT_THAT(text, MatchesRegex("GET /transport HTTP/1\\.1\r\nHost: srv\\.example:40000\r\nUpgrade: websocket\r\n"
                                 "Connection: Upgrade\r\nSec-WebSocket-Key: [A-Za-z0-9+/]{22}==\r\n"
                                 "Sec-WebSocket-Version: 13\r\n\r\n"));
  const zor::String key = zor::WSSocket::getHttpHeaderValue(header, "sec-websocket-key");
  EXPECT_TRUE(zor::WSSocket::isWebSocketUpgradeRequest(header, zor::String("/transport")));

  // The server's answer goes through a local pair first so its bytes can be pinned, then on to
  // the client unchanged.
  LocalPair local = LocalPair::open();
  ASSERT_TRUE(zor::WSSocket::serverHandshakeFromRequest(local.a.get(), zor::String("/transport"), header));
  const std::string expected = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                               "Sec-WebSocket-Accept: " + textOf(zor::WSSocket::computeAcceptKey(key)) + "\r\n\r\n";
  const std::string answer = readAvailable(local.b.get(), expected.size());
  EXPECT_EQ(answer, expected);
  ASSERT_TRUE(pair.accepted->sendAllData(answer.data(), answer.size(), TRUE));
  client.join();
  EXPECT_TRUE(clientOk);
}

TEST(WSHandshake, ServerAnswerForTheSampleKey) {
  LocalPair pair = LocalPair::open();
  pair.sendFromB(request("/transport", RFC_KEY));
  ASSERT_TRUE(zor::WSSocket::serverHandshake(pair.a.get(), zor::String("/transport")));
  const std::string expected = std::string("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n") +
                               "Connection: Upgrade\r\nSec-WebSocket-Accept: " + RFC_ACCEPT + "\r\n\r\n";
  EXPECT_EQ(readAvailable(pair.b.get(), expected.size()), expected);
}

TEST(WSHandshake, ClientRefusesBadAnswers) {
  struct Case {
    const char* answer;
    const char* message;
  };
  const Case cases[] = {
      // The peer's answer is shown escaped, one log line.
      {"HTTP/1.1 403 Forbidden\r\nX: y\r\n\r\n",
       "WebSocket handshake failed: HTTP/1.1 403 Forbidden\\r\\nX: y\\r\\n\\r\\n\n"},
      {"HTTP/1.1 101 Switching Protocols\r\nSec-WebSocket-Accept: AAAA\r\n\r\n", "WebSocket accept key mismatch"},
      {"HTTP/1.1 101 Switching Protocols\r\n\r\n", "WebSocket accept key mismatch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    LocalPair pair = LocalPair::open();
    pair.sendFromB(c.answer);
    bool ok = true;
    const std::string log = captureLog([&] {
      ok = zor::WSSocket::clientHandshake(pair.a.get(), zor::String("h"), 1, zor::String("/"));
    });
    EXPECT_FALSE(ok);
    EXPECT_THAT(log, HasSubstr(c.message));
  }
}

TEST(WSHandshake, ServerRefusesBadRequests) {
  struct Case {
    std::string request;
    const char* message;
  };
  const Case cases[] = {
      {request("/other", RFC_KEY), "Unexpected WebSocket request path: GET /other HTTP/1.1\n"},
      {request("/transportx", RFC_KEY), "Unexpected WebSocket request path: GET /transportx HTTP/1.1\n"},
      {"POST /transport HTTP/1.1\r\n\r\n", "Unexpected WebSocket request path: POST /transport HTTP/1.1\n"},
      {request("/transport", ""), "Missing Sec-WebSocket-Key header"},
      {request("/transport", "   "), "Missing Sec-WebSocket-Key header"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    LocalPair pair = LocalPair::open();
    bool ok = true;
    const std::string log = captureLog([&] {
      ok = zor::WSSocket::serverHandshakeFromRequest(pair.a.get(), zor::String("/transport"),
                                                     zor::String(c.request));
    });
    EXPECT_FALSE(ok);
    EXPECT_THAT(log, HasSubstr(c.message));
  }
}

TEST(WSHandshake, HeaderLookupAndUpgradeRequests) {
  const zor::String header(
      "GET /t HTTP/1.1\r\n  sec-WEBSOCKET-key :\t abc== \r\nUpgrade: WebSocket\r\nUpgrade: other\r\nnocolon\r\n\r\n");
  EXPECT_EQ(zor::WSSocket::getHttpHeaderValue(header, "Sec-WebSocket-Key"), "abc==");
  EXPECT_EQ(zor::WSSocket::getHttpHeaderValue(header, "upgrade"), "WebSocket");
  EXPECT_EQ(zor::WSSocket::getHttpHeaderValue(header, "missing"), "");
  EXPECT_EQ(zor::WSSocket::getHttpHeaderValue(header, "nocolon"), "");

  struct Case {
    const char* request;
    bool upgrade;
  };
  const Case cases[] = {
      {"GET /t HTTP/1.1\r\nUpgrade: WEBSOCKET\r\nSec-WebSocket-Key: k\r\n\r\n", true},
      {"GET /t HTTP/1.1\r\nUpgrade: websocket2\r\nSec-WebSocket-Key: k\r\n\r\n", false},
      {"GET /t HTTP/1.1\r\nSec-WebSocket-Key: k\r\n\r\n", false},
      {"GET /t HTTP/1.1\r\nUpgrade: websocket\r\n\r\n", false},
      {"GET /t/x HTTP/1.1\r\nUpgrade: websocket\r\nSec-WebSocket-Key: k\r\n\r\n", false},
      {"GET /index.html HTTP/1.1\r\n\r\n", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zor::WSSocket::isWebSocketUpgradeRequest(zor::String(c.request), zor::String("/t")), c.upgrade)
        << c.request;
  }
}

// The header reader takes nothing behind the blank line, and its limit falls exactly after byte
// 32768.
TEST(WSHandshake, HeaderReaderStopsAtTheBlankLineAndTheLimit) {
  {
    LocalPair pair = LocalPair::open();
    pair.sendFromB("GET / HTTP/1.1\r\nA: b\r\n\r\n\x82\x01z");
    zor::String header;
    ASSERT_TRUE(zor::WSSocket::readHttpHeader(pair.a.get(), header));
    EXPECT_EQ(header, "GET / HTTP/1.1\r\nA: b\r\n\r\n");
    EXPECT_EQ(readAvailable(pair.a.get(), 3), "\x82\x01z");
  }
  const std::string filler = "GET / HTTP/1.1\r\nX: ";
  {
    LocalPair pair = LocalPair::open();
    std::string exact = filler + std::string(32768 - filler.size() - 4, 'a') + "\r\n\r\n";
    pair.sendFromB(exact);
    zor::String header;
    ASSERT_TRUE(zor::WSSocket::readHttpHeader(pair.a.get(), header));
    EXPECT_EQ(header.getLength(), 32768u);
  }
  {
    LocalPair pair = LocalPair::open();
    pair.sendFromB(filler + std::string(32768 - filler.size(), 'a') + "\r\n\r\n");
    zor::String header;
    bool ok = true;
    const std::string log = captureLog([&] { ok = zor::WSSocket::readHttpHeader(pair.a.get(), header); });
    EXPECT_FALSE(ok);
    EXPECT_THAT(log, HasSubstr("WebSocket HTTP header is too large"));
  }
  {
    LocalPair pair = LocalPair::open();
    pair.sendFromB("GET / HTTP/1.1\r\n");
    pair.b->close();
    zor::String header;
    bool ok = true;
    captureLog([&] { ok = zor::WSSocket::readHttpHeader(pair.a.get(), header); });
    EXPECT_FALSE(ok);
  }
}

TEST(WSUrl, ParsesTheUrlTable) {
  struct Case {
    const char* url;
    bool ok;
    bool secure;
    const char* host;
    uint16_t port;
    const char* path;
    const char* message;  // a WARN the parse must log, or null for none
  };
  const Case cases[] = {
      {"ws://srv:8080/transport?x=1", true, false, "srv", 8080, "/transport?x=1", nullptr},
      {"WS://srv", true, false, "srv", 80, "/", nullptr},
      {"wss://srv:9", true, true, "srv", 9, "/", nullptr},
      {"WsS://a.b/c/d", true, true, "a.b", 443, "/c/d", nullptr},
      {"ws://srv:/p", true, false, "srv", 0, "/p", nullptr},
      {"ws://srv:12ab/", true, false, "srv", 12, "/", nullptr},
      {"ws://user:pw:81/", true, false, "user:pw", 81, "/", nullptr},
      {"ws://srv/a:1", true, false, "srv", 80, "/a:1", nullptr},
      {"ws://:80/", false, false, "", 80, "/", nullptr},
      {"ftp://srv", false, false, nullptr, 0, nullptr, "Unsupported WebSocket URL scheme: ftp"},
      {"HTTP://srv", false, false, nullptr, 0, nullptr, "Unsupported WebSocket URL scheme: http"},
      {"srv:80", false, false, nullptr, 0, nullptr, "Invalid WebSocket URL: srv:80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    zor::bool_t secure = TRUE;
    zor::String host("unchanged");
    uint16_t port = 7;
    zor::String path("unchanged");
    zor::bool_t ok = TRUE;
    const std::string log = captureLog([&] { ok = zor_wsParseUrl(zor::String(c.url), secure, host, port, path); });
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(secure, c.secure);
    EXPECT_EQ(port, c.port);
    if (c.host != nullptr) {
      EXPECT_EQ(host, c.host);
      EXPECT_EQ(path, c.path);
    }
    if (c.message != nullptr) {
      EXPECT_THAT(log, HasSubstr(c.message));
    } else {
      EXPECT_EQ(log, "");
    }
  }
}

// A listener and a client from a URL over loopback TCP carry a large message each way, through
// several of the receive queue's blocks and read in pieces of odd sizes.
TEST(WSClientServer, ConnectAcceptAndExchange) {
  OwnedListener server(new zor::WSServerSocket(0, zor::String("/transport")));
  ASSERT_TRUE(server->listen(4));
  const uint16_t port = localPort(server->getListener(FALSE)->getSocket());
  Owned<zor::WSClientSocket> client(
      new zor::WSClientSocket(zor::String("127.0.0.1"), port, zor::String("/transport"), FALSE));
  EXPECT_EQ(client->getUrl(), zor::String::newFormatted("ws://127.0.0.1:%u/transport", static_cast<unsigned>(port)));
  EXPECT_FALSE(client->isConnected());
  bool connected = false;
  std::thread connector([&] { connected = client->connect(); });
  Owned<zor::WSSocket> accepted(server->accept());
  connector.join();
  ASSERT_TRUE(connected);
  ASSERT_NE(accepted, nullptr);
  EXPECT_TRUE(client->isConnected());
  EXPECT_TRUE(client->connect());
  EXPECT_TRUE(accepted->isConnected());

  std::vector<uint8_t> up(300000);
  std::vector<uint8_t> down(200001);
  for (size_t i = 0; i < up.size(); ++i) {
    up[i] = static_cast<uint8_t>(i * 13 + (i >> 10));
  }
  for (size_t i = 0; i < down.size(); ++i) {
    down[i] = static_cast<uint8_t>(i * 5 + 1);
  }
  std::thread sender([&] { EXPECT_TRUE(client->sendAllData(up.data(), up.size(), TRUE)); });
  std::vector<uint8_t> receivedUp;
  while (receivedUp.size() < up.size()) {
    uint8_t piece[7001];
    size_t done = 0;
    ASSERT_TRUE(accepted->receiveData(piece, sizeof(piece), &done, TRUE));
    receivedUp.insert(receivedUp.end(), piece, piece + done);
  }
  sender.join();
  EXPECT_TRUE(receivedUp == up);
  std::thread replier([&] { EXPECT_TRUE(accepted->sendAllData(down.data(), down.size(), TRUE)); });
  std::vector<uint8_t> receivedDown(down.size());
  EXPECT_TRUE(client->receiveAllData(receivedDown.data(), receivedDown.size(), TRUE));
  replier.join();
  EXPECT_TRUE(receivedDown == down);

  client->close();
  EXPECT_FALSE(client->isConnected());
  uint8_t byte = 0;
  size_t done = 0;
  captureLog([&] { EXPECT_FALSE(accepted->receiveData(&byte, 1, &done, TRUE)); });
}

TEST(WSClientServer, RefusedConnections) {
  OwnedListener server(new zor::WSServerSocket(0, zor::String("/transport")));
  ASSERT_TRUE(server->listen(4));
  const uint16_t port = localPort(server->getListener(FALSE)->getSocket());
  {
    // A client asking for another path is closed by the listener; the client sees no answer.
    Owned<zor::WSClientSocket> client(new zor::WSClientSocket(
        zor::String::newFormatted("ws://127.0.0.1:%u/elsewhere", static_cast<unsigned>(port))));
    bool connected = true;
    zor::WSSocket* accepted = nullptr;
    const std::string log = captureLog([&] {
      std::thread connector([&] { connected = client->connect(); });
      accepted = server->accept();
      connector.join();
    });
    EXPECT_EQ(accepted, nullptr);
    EXPECT_FALSE(connected);
    EXPECT_FALSE(client->isConnected());
    EXPECT_THAT(log, HasSubstr("Unexpected WebSocket request path: GET /elsewhere HTTP/1.1"));
  }
  {
    Owned<zor::WSClientSocket> client(new zor::WSClientSocket(zor::String("wss://127.0.0.1:1/")));
    bool connected = true;
    const std::string log = captureLog([&] { connected = client->connect(); });
    EXPECT_FALSE(connected);
    EXPECT_THAT(log, HasSubstr("wss:// is not wired in zor_common yet; use ws:// or wrap the socket with OpenSSL in "
                               "the next integration step"));
  }
  server->close();
  EXPECT_EQ(server->getListener(FALSE), nullptr);
  EXPECT_FALSE(server->listen(1));
  EXPECT_EQ(server->accept(), nullptr);
}

}  // namespace zor_ws_handshake_test
