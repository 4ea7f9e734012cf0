// The secure WebSocket server's HTTPS answers: a request header read from an in-memory socket (as
// any HTTPS client sends it) and answered from a document root made once in a temporary folder.
// The root holds a page, a script, a WebAssembly file with its gzip twin, a folder, a link to a
// file inside and a link to a secret file beside the root. Whatever the request, the reader takes
// at most the header limit and nothing after the blank line; the answer is one whole HTTP/1.1
// answer whose Content-Length is its body's, carrying the cross-origin isolation headers; a 200
// answer's body is the file the path resolves to below the root (or its gzip twin, then said so),
// typed by the path's extension; every other answer's body is its status; and the secret never
// leaves. The first byte chooses whether a document root is set.
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "fuzz_check.h"
#include "fuzz_memory_socket.h"
#include "lib_modules/zor_lib_openssl/https/https_request.h"
#include "lib_modules/zor_lib_openssl/https/https_static_files.h"
#include "zor_common/text/string.h"

namespace zor_https_answer_fuzzer {

const char SECRET[] = "SECRET-OUTSIDE-THE-ROOT";
const char FIXED_PAGE[] = "<p>fixed</p>";

void writeFile(const std::string& p_path, const std::string& p_content) {
  FILE* file = fopen(p_path.c_str(), "wb");
  if (file != nullptr) {
    fwrite(p_content.data(), 1, p_content.size(), file);
    fclose(file);
  }
}

std::string readFile(const std::string& p_path) {
  std::string content;
  FILE* file = fopen(p_path.c_str(), "rb");
  if (file == nullptr) {
    return content;
  }
  char buffer[4096];
  size_t got = 0;
  while ((got = fread(buffer, 1, sizeof(buffer), file)) > 0) {
    content.append(buffer, got);
  }
  fclose(file);
  return content;
}

std::string g_baseFolder;

void removeBaseFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(g_baseFolder, ignored);
}

// The folder of the root and the secret, made on the first input and kept for the run.
const std::string& rootFolder() {
  static const std::string root = [] {
    char folder[] = "/tmp/zor_https_answer_XXXXXX";
    if (mkdtemp(folder) == nullptr) {
      return std::string();
    }
    const std::string base = folder;
    g_baseFolder = base;
    atexit(&removeBaseFolder);
    const std::string site = base + "/site";
    mkdir(site.c_str(), 0755);
    mkdir((site + "/sub").c_str(), 0755);
    writeFile(base + "/secret.txt", SECRET);
    writeFile(site + "/index.html", "<p>index</p>");
    writeFile(site + "/app.js", "let a = 1;");
    writeFile(site + "/app.wasm", std::string("\0asm\1\0\0\0", 8));
    writeFile(site + "/app.wasm.gz", "gzip twin of app.wasm");
    writeFile(site + "/sub/page.txt", "page below");
    symlink("index.html", (site + "/inside").c_str());
    symlink("../secret.txt", (site + "/outside.txt").c_str());
    return site;
  }();
  return root;
}

bool startsWith(const std::string& p_text, const std::string& p_prefix) { return p_text.rfind(p_prefix, 0) == 0; }

// The value of header line p_name in the answer's head, or "" when it has none.
std::string headValue(const std::string& p_head, const std::string& p_name) {
  const std::string marker = "\r\n" + p_name + ": ";
  const size_t at = p_head.find(marker);
  if (at == std::string::npos) {
    return std::string();
  }
  const size_t start = at + marker.size();
  return p_head.substr(start, p_head.find("\r\n", start) - start);
}

void checkAnswer(const std::string& p_header, bool p_withRoot, const std::string& p_answer) {
  const size_t headEnd = p_answer.find("\r\n\r\n");
  ZOR_FUZZ_CHECK(headEnd != std::string::npos);
  const std::string head = p_answer.substr(0, headEnd);
  const std::string body = p_answer.substr(headEnd + 4);
  ZOR_FUZZ_CHECK(startsWith(head, "HTTP/1.1 "));
  const std::string status = head.substr(9, head.find("\r\n") - 9);
  ZOR_FUZZ_CHECK(headValue(head, "Content-Length") == std::to_string(body.size()));
  ZOR_FUZZ_CHECK(headValue(head, "Cross-Origin-Opener-Policy") == "same-origin");
  ZOR_FUZZ_CHECK(headValue(head, "Cross-Origin-Embedder-Policy") == "require-corp");
  ZOR_FUZZ_CHECK(body.find(SECRET) == std::string::npos);

  const zor::HttpsRequestLine line = zor_httpsParseRequestLine(zor::String::newFromBytes(p_header.data(), p_header.size()));
  if (line.m_kind == zor::HttpsRequestKindEnum::MALFORMED) {
    ZOR_FUZZ_CHECK(status == "400 Bad Request" && body == status);
    return;
  }
  if (line.m_kind == zor::HttpsRequestKindEnum::NOT_GET) {
    ZOR_FUZZ_CHECK(status == "405 Method Not Allowed" && body == status);
    return;
  }
  if (!p_withRoot) {
    ZOR_FUZZ_CHECK(status == "200 OK" && body == FIXED_PAGE);
    return;
  }
  if (status != "200 OK") {
    ZOR_FUZZ_CHECK(status == "403 Forbidden" || status == "404 Not Found");
    ZOR_FUZZ_CHECK(body == status);
    return;
  }
  // The file the path names, resolved as the system resolves it, must lie below the root.
  std::string path(line.m_path.getData() + 1, line.m_path.getLength() - 1);
  if (path.empty()) {
    path = "index.html";
  }
  ZOR_FUZZ_CHECK(path.find("..") == std::string::npos && path.find_first_of(std::string("\\:\0", 3)) == std::string::npos);
  char resolved[PATH_MAX];
  char resolvedRoot[PATH_MAX];
  ZOR_FUZZ_CHECK(realpath((rootFolder() + "/" + path).c_str(), resolved) != nullptr);
  ZOR_FUZZ_CHECK(realpath(rootFolder().c_str(), resolvedRoot) != nullptr);
  ZOR_FUZZ_CHECK(startsWith(resolved, std::string(resolvedRoot) + "/"));
  const std::string file = resolved;
  ZOR_FUZZ_CHECK(headValue(head, "Content-Type") == zor_httpsGetContentType(zor::String(resolved)));
  if (headValue(head, "Content-Encoding") == "gzip") {
    ZOR_FUZZ_CHECK(zor_httpsAcceptsGzip(zor::String::newFromBytes(p_header.data(), p_header.size())));
    ZOR_FUZZ_CHECK(body == readFile(file + ".gz"));
  } else {
    ZOR_FUZZ_CHECK(body == readFile(file));
  }
}

}  // namespace zor_https_answer_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_https_answer_fuzzer;
  if (p_size < 1 || rootFolder().empty()) {
    return 0;
  }
  const bool withRoot = (p_data[0] & 1) != 0;
  const std::string input(reinterpret_cast<const char*>(p_data) + 1, p_size - 1);
  zor_fuzz::MemorySocket socket(input, 1 << 20);
  zor::String header;
  const bool read = zor_httpsReadRequestHeader(&socket, header, zor::HTTPS_REQUEST_HEADER_DEADLINE_MS) == TRUE;
  ZOR_FUZZ_CHECK(socket.consumed() <= zor::HTTPS_REQUEST_HEADER_LIMIT);
  const size_t blank = input.find("\r\n\r\n");
  const bool complete = blank != std::string::npos && blank + 4 <= zor::HTTPS_REQUEST_HEADER_LIMIT;
  ZOR_FUZZ_CHECK(read == complete);
  if (!read) {
    return 0;
  }
  ZOR_FUZZ_CHECK(socket.consumed() == blank + 4);
  const std::string headerText(header.getData(), header.getLength());
  ZOR_FUZZ_CHECK(headerText == input.substr(0, blank + 4));

  const zor::String response(FIXED_PAGE);
  const zor::String contentType("text/html; charset=utf-8");
  const zor::String documentRoot(withRoot ? rootFolder().c_str() : "");
  const zor::String defaultDocument("index.html");
  const zor::HttpsSite site{response, contentType, documentRoot, defaultDocument};
  ZOR_FUZZ_CHECK(zor_httpsAnswerRequest(&socket, header, site));
  checkAnswer(headerText, withRoot, socket.sent());
  return 0;
}
