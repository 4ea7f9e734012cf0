// The request side of the HTTPS answers: the request line's kinds, the Accept-Encoding rule, the
// content types, and the header reader over a real loopback connection (where it stops, its size
// bound, its deadline against a peer that trickles bytes, a peer that goes away).
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <atomic>
#include <string>
#include <thread>

#include "lib_modules/zor_lib_openssl/https/https_request.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_core/core_test_support.h"

namespace zor_https_request_test {

using zor::HttpsRequestKindEnum;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;

String bytes(const std::string& p_text) { return String::newFromBytes(p_text.data(), p_text.size()); }

TEST(HttpsRequestLine, KindAndPathFollowTheFirstLine) {
  struct Case {
    std::string header;
    HttpsRequestKindEnum kind;
    std::string path;
  };
  const Case cases[] = {
      {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", HttpsRequestKindEnum::GET, "/"},
      {"GET /app.js?v=3&x=?y HTTP/1.1\r\n\r\n", HttpsRequestKindEnum::GET, "/app.js"},
      {"GET /a/../b HTTP/1.0\r\n\r\n", HttpsRequestKindEnum::GET, "/a/../b"},
      {std::string("GET /a\0b HTTP/1.1\r\n\r\n", 21), HttpsRequestKindEnum::GET, std::string("/a\0b", 4)},
      {"GET /only-a-line HTTP/1.1", HttpsRequestKindEnum::GET, "/only-a-line"},
      {"POST / HTTP/1.1\r\n\r\n", HttpsRequestKindEnum::NOT_GET, ""},
      {"HEAD /index.html HTTP/1.1\r\n\r\n", HttpsRequestKindEnum::NOT_GET, ""},
      {"get / HTTP/1.1\r\n\r\n", HttpsRequestKindEnum::NOT_GET, ""},
      {"GET / HTTP/1.1 \r\n\r\n", HttpsRequestKindEnum::MALFORMED, ""},
      {"GET /\r\n\r\n", HttpsRequestKindEnum::MALFORMED, ""},
      {"GET  / HTTP/1.1\r\n\r\n", HttpsRequestKindEnum::MALFORMED, ""},
      {"GET index.html HTTP/1.1\r\n\r\n", HttpsRequestKindEnum::MALFORMED, ""},
      {"GET http://host/ HTTP/1.1\r\n\r\n", HttpsRequestKindEnum::MALFORMED, ""},
      {"GET / FTP/1.1\r\n\r\n", HttpsRequestKindEnum::MALFORMED, ""},
      {"GET /a\rb HTTP/1.1\r\n\r\n", HttpsRequestKindEnum::MALFORMED, ""},
      {"GET /a\nHost: b HTTP/1.1\r\n\r\n", HttpsRequestKindEnum::MALFORMED, ""},
      {"G(T / HTTP/1.1\r\n\r\n", HttpsRequestKindEnum::MALFORMED, ""},
      {"", HttpsRequestKindEnum::MALFORMED, ""},
      {"\r\n\r\n", HttpsRequestKindEnum::MALFORMED, ""},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.header);
    const zor::HttpsRequestLine line = zor_httpsParseRequestLine(bytes(entry.header));
    EXPECT_EQ(line.m_kind, entry.kind);
    EXPECT_EQ(std::string(line.m_path.getData(), line.m_path.getLength()), entry.path);
  }
}

TEST(HttpsRequestLine, GzipIsTakenOnlyWhenAnEntryNamedGzipHasANonZeroQuality) {
  struct Case {
    const char* acceptEncoding;
    bool gzip;
  };
  const Case cases[] = {
      {"\r\nAccept-Encoding: br, gzip\r\n", true},
      {"\r\naccept-encoding:gzip", true},
      {"\r\nACCEPT-ENCODING: \tGZIP;q=0.5\r\n", true},
      {"\r\nAccept-Encoding: gzip;q=0\r\n", false},
      {"\r\nAccept-Encoding: gzip; q=0.000 \r\n", false},
      {"\r\nAccept-Encoding: gzip;q=\r\n", false},
      {"\r\nAccept-Encoding: gzip;q=0, deflate, gzip;q=1\r\n", true},
      {"\r\nAccept-Encoding: x-gzip, gzipped\r\n", false},
      {"\r\nAccept-Encoding: deflate\r\nX-Other: gzip\r\n", false},
      {"\r\nX-Accept-Encoding: gzip\r\n", false},
      {"\r\nAccept-Encoding : gzip\r\n", false},
      {"\r\nHost: x\r\n", false},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.acceptEncoding);
    EXPECT_EQ(zor_httpsAcceptsGzip(String((std::string("GET / HTTP/1.1") + entry.acceptEncoding).c_str())) != FALSE,
              entry.gzip);
  }
}

TEST(HttpsRequestLine, ContentTypesFollowTheLastExtensionWithoutCase) {
  struct Case {
    const char* path;
    const char* type;
  };
  const Case cases[] = {
      {"/r/index.html", "text/html; charset=utf-8"},  {"/r/a.HTM", "text/html; charset=utf-8"},
      {"/r/app.js", "text/javascript; charset=utf-8"}, {"/r/m.mjs", "text/javascript; charset=utf-8"},
      {"/r/m.wasm", "application/wasm"},              {"/r/m.data", "application/octet-stream"},
      {"/r/c.json", "application/json; charset=utf-8"}, {"/r/s.css", "text/css; charset=utf-8"},
      {"/r/i.PNG", "image/png"},                      {"/r/i.jpg", "image/jpeg"},
      {"/r/i.jpeg", "image/jpeg"},                    {"/r/i.webp", "image/webp"},
      {"/r/i.gif", "image/gif"},                      {"/r/i.svg", "image/svg+xml"},
      {"/r/favicon.ico", "image/x-icon"},             {"/r/readme.txt", "text/plain; charset=utf-8"},
      {"/r/archive.tar.gz", "application/octet-stream"}, {"/r/noextension", "application/octet-stream"},
      {"/r.d/file", "application/octet-stream"},      {"/r/trailing.", "application/octet-stream"},
      {"/r/x.html5", "application/octet-stream"},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.path);
    EXPECT_STREQ(zor_httpsGetContentType(String(entry.path)), entry.type);
  }
}

// A connected loopback pair whose client end the test writes to as a peer would.
class HttpsHeaderReaderTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    m_pair = zor_socket_test::TcpPair::open();
  }
  void peerSends(const std::string& p_bytes) {
    ASSERT_EQ(send(m_pair.client->getSocket(), p_bytes.data(), p_bytes.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(p_bytes.size()));
  }

  zor_socket_test::TcpPair m_pair;
};

TEST_F(HttpsHeaderReaderTest, TheReaderStopsAtTheBlankLineAndLeavesWhatFollows) {
  const std::string header = "GET /transport HTTP/1.1\r\nUpgrade: websocket\r\n\r\n";
  peerSends(header + "\x82\x03" "abc");
  String read;
  ASSERT_TRUE(zor_httpsReadRequestHeader(m_pair.accepted.get(), read, 2000));
  EXPECT_EQ(std::string(read.getData(), read.getLength()), header);
  char next[5] = {};
  ASSERT_TRUE(m_pair.accepted->receiveAllData(next, 5, TRUE));
  EXPECT_EQ(std::string(next, 5), "\x82\x03" "abc");
  EXPECT_EQ(m_pair.accepted->getWaitTimeout(), zor::SOCKET_DEFAULT_WAIT_TIMEOUT_MS) << "given back";
}

TEST_F(HttpsHeaderReaderTest, AHeaderOfTheLimitIsTakenAndOneByteMoreIsRefused) {
  const std::string line = "GET / HTTP/1.1\r\nX: ";
  std::string atLimit = line + std::string(zor::HTTPS_REQUEST_HEADER_LIMIT - line.size() - 4, 'a') + "\r\n\r\n";
  ASSERT_EQ(atLimit.size(), zor::HTTPS_REQUEST_HEADER_LIMIT);
  std::thread writer([&] { peerSends(atLimit); });
  String read;
  EXPECT_TRUE(zor_httpsReadRequestHeader(m_pair.accepted.get(), read, 5000));
  writer.join();
  EXPECT_EQ(read.getLength(), zor::HTTPS_REQUEST_HEADER_LIMIT);

  const std::string over = line + std::string(zor::HTTPS_REQUEST_HEADER_LIMIT, 'a') + "\r\n\r\n";
  std::thread overWriter([&] { peerSends(over); });
  bool result = true;
  const std::string log =
      captureStdout([&] { result = zor_httpsReadRequestHeader(m_pair.accepted.get(), read, 5000) != FALSE; });
  overWriter.join();
  EXPECT_FALSE(result);
  EXPECT_TRUE(contains(log, "HTTPS request header is larger than 32768 bytes")) << log;
}

// Each byte comes well within a single wait, so only the deadline over the whole header ends it.
TEST_F(HttpsHeaderReaderTest, APeerThatTricklesItsHeaderIsDroppedAtTheDeadline) {
  std::atomic<bool> stop{false};
  std::thread trickler([&] {
    peerSends("GET / HTTP/1.1\r\n");
    while (!stop) {
      send(m_pair.client->getSocket(), "a", 1, MSG_NOSIGNAL);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  bool result = true;
  String read;
  const std::string log =
      captureStdout([&] { result = zor_httpsReadRequestHeader(m_pair.accepted.get(), read, 300) != FALSE; });
  stop = true;
  trickler.join();
  EXPECT_FALSE(result);
  EXPECT_TRUE(contains(log, "HTTPS request header did not arrive within 300 ms")) << log;
  EXPECT_EQ(read.getLength(), 0u);
}

TEST_F(HttpsHeaderReaderTest, APeerThatGoesAwayMidHeaderEndsTheRead) {
  peerSends("GET / HTTP/1.1\r\nHost: x\r\n");
  m_pair.client->close();
  String read;
  bool result = true;
  captureStdout([&] { result = zor_httpsReadRequestHeader(m_pair.accepted.get(), read, 5000) != FALSE; });
  EXPECT_FALSE(result);
}

}  // namespace zor_https_request_test
