// The HTTPS answers over real loopback connections: files from below a document root with their
// content types and gzip variants, the fixed page, and the real statuses of refused, missing and
// malformed requests. The path cases are also asked by curl, which speaks for a browser; none of
// them reaches the file planted beside the root.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "lib_modules/zor_lib_openssl/https/https_request.h"
#include "lib_modules/zor_lib_openssl/https/https_static_files.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_core/core_test_support.h"

namespace zor_https_static_files_test {

using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;

struct Response {
  std::string status;
  std::map<std::string, std::string> headers;
  std::string headerText;
  std::string body;
};

Response parse(const std::string& p_raw) {
  Response response;
  const size_t end = p_raw.find("\r\n\r\n");
  if (end == std::string::npos) {
    response.body = p_raw;
    return response;
  }
  response.headerText = p_raw.substr(0, end + 4);
  response.body = p_raw.substr(end + 4);
  size_t start = p_raw.find("\r\n");
  response.status = p_raw.substr(9, start - 9);
  while (start < end) {
    const size_t next = p_raw.find("\r\n", start + 2);
    const std::string line = p_raw.substr(start + 2, next - start - 2);
    const size_t colon = line.find(": ");
    if (colon != std::string::npos) {
      response.headers[line.substr(0, colon)] = line.substr(colon + 2);
    }
    start = next;
  }
  return response;
}

void writeFile(const std::string& p_path, const std::string& p_bytes) {
  std::ofstream(p_path, std::ios::binary) << p_bytes;
}

std::string run(const std::string& p_command) {
  std::string output;
  FILE* pipe = popen(p_command.c_str(), "r");
  if (pipe == nullptr) {
    return output;
  }
  char buffer[4096];
  size_t read = 0;
  while ((read = fread(buffer, 1, sizeof(buffer), pipe)) > 0) {
    output.append(buffer, read);
  }
  pclose(pipe);
  return output;
}

// A document root beside a secret that must stay out of reach:
//   <base>/secret.txt, <base>/root/{index.html, app.js, module.wasm(.gz), big.bin, sub/,
//   inside -> index.html, outside -> ../secret.txt, fifo}
class HttpsStaticFilesTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    char folder[] = "/tmp/zor_https_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    m_base = folder;
    m_root = m_base + "/root";
    ASSERT_EQ(mkdir(m_root.c_str(), 0755), 0);
    ASSERT_EQ(mkdir((m_root + "/sub").c_str(), 0755), 0);
    writeFile(m_base + "/secret.txt", "SECRET");
    writeFile(m_root + "/index.html", "<p>index</p>");
    writeFile(m_root + "/app.js", "console.log(1);");
    m_wasm = std::string("\0asm\1\0\0\0", 8) + std::string(3000, 'w');
    writeFile(m_root + "/module.wasm", m_wasm);
    ASSERT_EQ(system(("gzip -k -n " + m_root + "/module.wasm").c_str()), 0);
    m_wasmGz = readAll(m_root + "/module.wasm.gz");
    for (size_t i = 0; i < 3 * 65536 + 17; ++i) {
      m_big.push_back(static_cast<char>((i * 131) >> 3));
    }
    writeFile(m_root + "/big.bin", m_big);
    ASSERT_EQ(symlink("index.html", (m_root + "/inside").c_str()), 0);
    ASSERT_EQ(symlink("../secret.txt", (m_root + "/outside").c_str()), 0);
    ASSERT_EQ(mkfifo((m_root + "/fifo").c_str(), 0644), 0);
  }
  void TearDown() override {
    std::filesystem::remove_all(m_base);
    InstalledApplicationData::TearDown();
  }

  static std::string readAll(const std::string& p_path) {
    std::ifstream in(p_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // The whole answer to p_request, read by the client end until the server end closes.
  Response ask(const std::string& p_request, const std::string& p_root, bool* p_sent = nullptr) {
    zor_socket_test::TcpPair pair = zor_socket_test::TcpPair::open();
    const String header = String::newFromBytes(p_request.data(), p_request.size());
    const String root(p_root.c_str());
    bool sent = false;
    std::thread server([&] {
      const zor::HttpsSite site{m_response, m_contentType, root, m_defaultDocument};
      sent = zor_httpsAnswerRequest(pair.accepted.get(), header, site) != FALSE;
      pair.accepted->close();
    });
    std::string raw;
    char buffer[65536];
    ssize_t got = 0;
    while ((got = recv(pair.client->getSocket(), buffer, sizeof(buffer), 0)) > 0) {
      raw.append(buffer, static_cast<size_t>(got));
    }
    server.join();
    if (p_sent != nullptr) {
      *p_sent = sent;
    }
    return parse(raw);
  }

  std::string m_base;
  std::string m_root;
  std::string m_wasm;
  std::string m_wasmGz;
  std::string m_big;
  String m_response{"<html><body>fixed</body></html>"};
  String m_contentType{"text/html; charset=utf-8"};
  String m_defaultDocument{"index.html"};
};

TEST_F(HttpsStaticFilesTest, FilesBelowTheRootAreServedWithTheirTypeAndGzipVariant) {
  struct Case {
    std::string request;
    std::string type;
    std::string body;
    bool gzip;
  };
  const std::string index = "<p>index</p>";
  const Case cases[] = {
      {"GET / HTTP/1.1\r\nHost: h\r\n\r\n", "text/html; charset=utf-8", index, false},
      {"GET /app.js?v=3 HTTP/1.1\r\n\r\n", "text/javascript; charset=utf-8", "console.log(1);", false},
      {"GET /module.wasm HTTP/1.1\r\nAccept-Encoding: br, gzip\r\n\r\n", "application/wasm", m_wasmGz, true},
      {"GET /module.wasm HTTP/1.1\r\nAccept-Encoding: br, gzip;q=0\r\n\r\n", "application/wasm", m_wasm, false},
      {"GET /module.wasm.gz HTTP/1.1\r\n\r\n", "application/octet-stream", m_wasmGz, false},
      {"GET /index.html HTTP/1.1\r\nAccept-Encoding: gzip\r\n\r\n", "text/html; charset=utf-8", index, false},
      {"GET /big.bin HTTP/1.1\r\n\r\n", "application/octet-stream", m_big, false},
      {"GET /inside HTTP/1.1\r\n\r\n", "text/html; charset=utf-8", index, false},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.request);
    bool sent = false;
    const Response response = ask(entry.request, m_root, &sent);
    EXPECT_TRUE(sent);
    EXPECT_EQ(response.status, "200 OK");
    EXPECT_EQ(response.headers.at("Content-Type"), entry.type);
    EXPECT_EQ(response.headers.at("Content-Length"), std::to_string(entry.body.size()));
    EXPECT_EQ(response.headers.count("Content-Encoding"), entry.gzip ? 1u : 0u);
    if (entry.gzip) {
      EXPECT_EQ(response.headers.at("Content-Encoding"), "gzip");
    }
    EXPECT_TRUE(response.body == entry.body) << response.body.size() << " bytes";
  }
}

TEST_F(HttpsStaticFilesTest, AFileAnswerHasExactlyTheseHeaderLinesInThisOrder) {
  const Response response = ask("GET /app.js HTTP/1.1\r\n\r\n", m_root);
  EXPECT_EQ(response.headerText,
            "HTTP/1.1 200 OK\r\nContent-Type: text/javascript; charset=utf-8\r\nContent-Length: 15\r\n"
            "Vary: Accept-Encoding\r\nConnection: close\r\nCross-Origin-Opener-Policy: same-origin\r\n"
            "Cross-Origin-Embedder-Policy: require-corp\r\n\r\n");
}

TEST_F(HttpsStaticFilesTest, WithoutADocumentRootEveryGetHasTheFixedPage) {
  for (const char* request : {"GET / HTTP/1.1\r\n\r\n", "GET /index.html HTTP/1.1\r\n\r\n"}) {
    SCOPED_TRACE(request);
    bool sent = false;
    const Response response = ask(request, "", &sent);
    EXPECT_TRUE(sent);
    EXPECT_EQ(response.headerText + response.body,
              "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: 31\r\n"
              "Connection: close\r\nCross-Origin-Opener-Policy: same-origin\r\n"
              "Cross-Origin-Embedder-Policy: require-corp\r\n\r\n<html><body>fixed</body></html>");
  }
  m_response = String("");
  m_contentType = String("text/plain");
  const Response empty = ask("GET / HTTP/1.1\r\n\r\n", "");
  EXPECT_EQ(empty.headers.at("Content-Type"), "text/plain");
  EXPECT_EQ(empty.headers.at("Content-Length"), "0");
  EXPECT_EQ(empty.body, "");
}

// Nothing outside the root is reached, whatever the path; the answers carry real statuses and the
// cross-origin headers.
TEST_F(HttpsStaticFilesTest, RefusedMissingAndMalformedRequestsGetRealStatuses) {
  struct Case {
    std::string request;
    const char* root;
    const char* status;
  };
  const char* root = m_root.c_str();
  const Case cases[] = {
      {"GET /../secret.txt HTTP/1.1\r\n\r\n", root, "403 Forbidden"},
      {"GET /..%2fsecret.txt HTTP/1.1\r\n\r\n", root, "403 Forbidden"},
      {"GET /sub/../index.html HTTP/1.1\r\n\r\n", root, "403 Forbidden"},
      {"GET /%2e%2e/secret.txt HTTP/1.1\r\n\r\n", root, "404 Not Found"},
      {"GET /sub\\..\\..\\secret.txt HTTP/1.1\r\n\r\n", root, "403 Forbidden"},
      {"GET /C:/secret.txt HTTP/1.1\r\n\r\n", root, "403 Forbidden"},
      {std::string("GET /index.html\0/../../secret.txt HTTP/1.1\r\n\r\n", 46), root, "403 Forbidden"},
      {"GET /outside HTTP/1.1\r\n\r\n", root, "403 Forbidden"},
      {"GET //" + m_base.substr(1) + "/secret.txt HTTP/1.1\r\n\r\n", root, "404 Not Found"},
      {"GET /missing.txt HTTP/1.1\r\n\r\n", root, "404 Not Found"},
      {"GET /sub/ HTTP/1.1\r\n\r\n", root, "404 Not Found"},
      {"GET /fifo HTTP/1.1\r\n\r\n", root, "404 Not Found"},
      {"GET /index.html HTTP/1.1\r\n\r\n", "/nonexistent/zor-root", "404 Not Found"},
      {"POST / HTTP/1.1\r\nContent-Length: 0\r\n\r\n", root, "405 Method Not Allowed"},
      {"HEAD / HTTP/1.1\r\n\r\n", "", "405 Method Not Allowed"},
      {"GET /\r\n\r\n", root, "400 Bad Request"},
      {"GET index.html HTTP/1.1\r\n\r\n", "", "400 Bad Request"},
      {"\r\n\r\n", root, "400 Bad Request"},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.request);
    Response response;
    const std::string log = captureStdout([&] { response = ask(entry.request, entry.root); });
    EXPECT_EQ(response.status, entry.status);
    EXPECT_EQ(response.body, entry.status);
    EXPECT_EQ(response.headers["Content-Type"], "text/plain; charset=utf-8");
    EXPECT_EQ(response.headers["Connection"], "close");
    EXPECT_EQ(response.headers["Cross-Origin-Opener-Policy"], "same-origin");
    EXPECT_EQ(response.headers["Cross-Origin-Embedder-Policy"], "require-corp");
    EXPECT_EQ(response.headers.count("Allow"), std::string(entry.status).rfind("405", 0) == 0 ? 1u : 0u);
    EXPECT_TRUE(contains(log, std::string("WARN")) && contains(log, entry.status)) << log;
    EXPECT_FALSE(contains(response.body, "SECRET"));
  }
}

// A plain listener answering each connection as the secure server answers a request that is not
// an upgrade; curl asks with the paths as given.
TEST_F(HttpsStaticFilesTest, CurlNeverReachesOutsideTheRoot) {
  zor_socket_test::Owned<zor::TCPServerSocket> listener(new zor::TCPServerSocket(0));
  ASSERT_TRUE(listener->listen(8));
  const uint16_t port = zor_socket_test::localPort(listener->getSocket());
  struct Case {
    std::string arguments;
    std::string expected;
  };
  const std::string url = "http://127.0.0.1:" + std::to_string(port);
  const Case cases[] = {
      {"--path-as-is " + url + "/../secret.txt", "403"},
      {"--path-as-is " + url + "/sub/../../secret.txt", "403"},
      {url + "/%2e%2e/secret.txt", "404"},
      {url + "/outside", "403"},
      {url + "/sub%5c..%5c..%5csecret.txt", "403"},
      {"-X POST " + url + "/", "405"},
      {url + "/", "200<p>index</p>"},
      {"--compressed " + url + "/module.wasm", "200" + m_wasm},
  };
  const String root(m_root.c_str());
  std::thread server([&] {
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
      zor::TCPSocket* accepted = listener->accept();
      if (accepted == nullptr) {
        return;
      }
      String header;
      if (zor_httpsReadRequestHeader(accepted, header, 5000)) {
        const zor::HttpsSite site{m_response, m_contentType, root, m_defaultDocument};
        // What arrived is checked on the client's side, where a cut-off answer shows.
        static_cast<void>(zor_httpsAnswerRequest(accepted, header, site));
      }
      accepted->close();
      accepted->release();
    }
  });
  captureStdout([&] {
    for (const Case& entry : cases) {
      SCOPED_TRACE(entry.arguments);
      const std::string output = run("curl -s -S --max-time 10 -w '%{http_code}' -o - " + entry.arguments);
      // curl writes the body, then the status code.
      const std::string expectedBody = entry.expected.size() > 3 ? entry.expected.substr(3) : "";
      const std::string expectedStatus = entry.expected.substr(0, 3);
      ASSERT_GE(output.size(), 3u) << output;
      EXPECT_EQ(output.substr(output.size() - 3), expectedStatus);
      if (!expectedBody.empty()) {
        EXPECT_TRUE(output.substr(0, output.size() - 3) == expectedBody) << output.size();
      }
      EXPECT_FALSE(contains(output, "SECRET"));
    }
  });
  server.join();
}

}  // namespace zor_https_static_files_test
