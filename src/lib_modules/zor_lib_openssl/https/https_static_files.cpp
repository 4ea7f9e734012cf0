/*
 * Answers one parsed HTTPS request with a fixed page, a file from below a document root or an
 * error status. The request line is judged first, then the path's text, then the path the file
 * system resolves it to, and only a path that passes all three reaches the file sender. That
 * sender opens the file before it writes the 200 header, so a failed open can still become a 403
 * or 404. Results tell whether the answer's bytes went out, so a delivered error page also counts
 * as TRUE.
 */
#include "lib_modules/zor_lib_openssl/https/https_static_files.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

#include "lib_modules/zor_lib_openssl/https/https_request.h"
#include "zor_common/base/log.h"
#include "zor_common/memory/heap.h"
#include "zor_common/text/text_escaping.h"

namespace {

using zor::bool_t;
using zor::String;

constexpr size_t FILE_PIECE_SIZE = 65536;

const char STATUS_BAD_REQUEST[] = "400 Bad Request";
const char STATUS_FORBIDDEN[] = "403 Forbidden";
const char STATUS_NOT_FOUND[] = "404 Not Found";
const char STATUS_METHOD_NOT_ALLOWED[] = "405 Method Not Allowed";

// The request line for a log line: up to its first CR or LF, and never more than a line's worth.
String requestLineForLog(const String& p_header) {
  const char* data = p_header.getData();
  size_t length = 0;
  // The length test comes first, so no byte past the header is read. A NUL ends the text too.
  while (length < p_header.getLength() && length < 256 && data[length] != '\r' && data[length] != '\n' &&
         data[length] != 0) {
    ++length;
  }
  return String::newFromBytes(data, length);
}

// The status text doubles as the body, so a 404 page reads "404 Not Found". The result is that of
// the send, not a sign that the request failed.
bool_t sendError(zor::Socket* p_socket, const char* p_status, const String& p_header, const char* p_extraHeaders = "") {
  ZOR_LOG_WARN("HTTPS request answered with %s: %s", p_status,
               zor_escapeLogText(requestLineForLog(p_header)).getData());
  static const String s_type("text/plain; charset=utf-8");
  return zor_httpsSendPage(p_socket, p_status, s_type, String(p_status), p_extraHeaders);
}

// Judges the text alone, before the file system is asked. A NUL has to be refused here because
// realpath and open would take it as the end of the path.
bool_t holdsRefusedSequence(const String& p_path) {
  const char* data = p_path.getData();
  const size_t length = p_path.getLength();
  for (size_t i = 0; i < length; ++i) {
    // Two dots in a row are refused anywhere, so "a..b" fails as "../b" does, while "a.b" passes.
    // The bound on i + 1 keeps a final dot from reading past the end.
    if (data[i] == '\\' || data[i] == ':' || data[i] == 0 || (data[i] == '.' && i + 1 < length && data[i + 1] == '.')) {
      return TRUE;
    }
  }
  return FALSE;
}

// True when p_path is p_root or lies below it; both are resolved paths without links.
bool_t liesBelow(const char* p_path, const char* p_root) {
  const size_t rootLength = strlen(p_root);
  // The general test below would look for a "/" at index 1 and so turn down "/etc" under the root
  // "/".
  if (rootLength == 1 && p_root[0] == '/') {
    return TRUE;
  }
  // The byte after the prefix must end a component: with root "/srv/www", "/srv/www/a" passes and
  // "/srv/www2/a" does not. It is read only once the prefix matched, so the index is within p_path
  // or on its NUL.
  return strncmp(p_path, p_root, rootLength) == 0 && (p_path[rootLength] == '/' || p_path[rootLength] == 0);
}

// A descriptor of the regular file at p_path, the last component never a link; -1 with errno set
// otherwise (ENOENT for a folder or a device, so it is "not found" to the client).
int openRegularFile(const String& p_path, uint64_t& p_size) {
  // Non-blocking so that a FIFO planted under the root cannot hold the open.
  const int descriptor = open(p_path.getData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    return -1;
  }
  struct stat status;
  // The descriptor is examined rather than the path, so type and size belong to the very file that
  // will be read.
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    // Set after close, which may change errno itself.
    errno = ENOENT;
    return -1;
  }
  p_size = static_cast<uint64_t>(status.st_size);
  return descriptor;
}

// Sends exactly the p_size bytes announced in Content-Length; bytes added to the file meanwhile
// are left out.
bool_t sendFileBody(zor::Socket* p_socket, int p_descriptor, uint64_t p_size) {
  char* buffer = static_cast<char*>(zor_malloc(FILE_PIECE_SIZE));
  uint64_t remaining = p_size;
  while (remaining > 0) {
    // A file of 150000 bytes goes out as 65536, 65536 and 18928.
    const size_t wanted = remaining < FILE_PIECE_SIZE ? static_cast<size_t>(remaining) : FILE_PIECE_SIZE;
    const ssize_t got = read(p_descriptor, buffer, wanted);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    // A read of 0 here means the file became shorter than announced. The loop ends with remaining
    // above zero, which makes the result FALSE.
    if (got <= 0 || !p_socket->sendAllData(buffer, static_cast<size_t>(got), TRUE)) {
      break;
    }
    remaining -= static_cast<uint64_t>(got);
  }
  zor_free(buffer);
  return remaining == 0;
}

}  // namespace

bool_t zor_httpsSendPage(zor::Socket* p_socket, const char* p_status, const String& p_contentType, const String& p_body,
                         const char* p_extraHeaders) {
  // p_extraHeaders is followed directly by "Connection", so it must be empty or end in CR LF.
  String page = String::newFormatted(
      "HTTP/1.1 %s\r\nContent-Type: %s\r\nContent-Length: %u\r\n%sConnection: close\r\n"
      "Cross-Origin-Opener-Policy: same-origin\r\nCross-Origin-Embedder-Policy: require-corp\r\n\r\n",
      p_status, p_contentType.getData(), static_cast<unsigned int>(p_body.getLength()), p_extraHeaders);
  page += p_body;
  return p_socket->sendAllData(page.getData(), page.getLength(), TRUE);
}

bool_t zor_httpSendFile(zor::Socket* p_socket, const String& p_filePath, const String& p_requestHeader,
                        bool_t p_offerCompressed) {
  ZOR_ASSERT(p_socket != NULL);
  uint64_t size = 0;
  int descriptor = -1;
  const char* encodingLine = "";
  // A missing or unreadable ".gz" is no error: descriptor stays negative and the plain file is
  // tried next.
  if (p_offerCompressed && zor_httpsAcceptsGzip(p_requestHeader)) {
    descriptor = openRegularFile(p_filePath + ".gz", size);
    if (descriptor >= 0) {
      encodingLine = "Content-Encoding: gzip\r\n";
    }
  }
  if (descriptor < 0) {
    descriptor = openRegularFile(p_filePath, size);
  }
  if (descriptor < 0) {
    // errno comes from the attempt on the plain path, the last one made, so the ".gz" attempt has
    // no say in the status.
    const bool_t denied = errno == EACCES || errno == EPERM;
    return sendError(p_socket, denied ? STATUS_FORBIDDEN : STATUS_NOT_FOUND, p_requestHeader);
  }
  // The type is taken from p_filePath even when the ".gz" is sent, so "app.js.gz" keeps the type
  // of "app.js". Vary also goes with the uncompressed form, so that a cache keeps the two apart.
  const String header = String::newFormatted(
      "HTTP/1.1 200 OK\r\nContent-Type: %s\r\nContent-Length: %llu\r\n%sVary: Accept-Encoding\r\n"
      "Connection: close\r\nCross-Origin-Opener-Policy: same-origin\r\nCross-Origin-Embedder-Policy: "
      "require-corp\r\n\r\n",
      zor_httpsGetContentType(p_filePath), static_cast<unsigned long long>(size), encodingLine);
  bool_t sent = p_socket->sendAllData(header.getData(), header.getLength(), TRUE);
  if (sent) {
    sent = sendFileBody(p_socket, descriptor, size);
  }
  close(descriptor);
  return sent;
}

bool_t zor_httpsAnswerRequest(zor::Socket* p_socket, const String& p_requestHeader, const zor::HttpsSite& p_site) {
  ZOR_ASSERT(p_socket != NULL);
  const zor::HttpsRequestLine line = zor_httpsParseRequestLine(p_requestHeader);
  if (line.m_kind == zor::HttpsRequestKindEnum::MALFORMED) {
    return sendError(p_socket, STATUS_BAD_REQUEST, p_requestHeader);
  }
  if (line.m_kind == zor::HttpsRequestKindEnum::NOT_GET) {
    return sendError(p_socket, STATUS_METHOD_NOT_ALLOWED, p_requestHeader, "Allow: GET\r\n");
  }
  // Tested before the path is looked at, so without a root any GET target gets the fixed page.
  if (p_site.m_documentRoot.getLength() == 0) {
    return zor_httpsSendPage(p_socket, "200 OK", p_site.m_responseContentType, p_site.m_response, "");
  }
  // The request line's target always starts with the one "/" removed here.
  String path = String::newFromBytes(line.m_path.getData() + 1, line.m_path.getLength() - 1);
  // The default document takes the same route as a requested path, the refusal test included.
  if (path.getLength() == 0) {
    path = p_site.m_defaultDocument;
  }
  if (holdsRefusedSequence(path)) {
    return sendError(p_socket, STATUS_FORBIDDEN, p_requestHeader);
  }
  String root(p_site.m_documentRoot);
  root.setCoherentPathSlashes();
  char rootResolved[PATH_MAX];
  // Resolved anew on each request, because liesBelow needs both sides free of links to compare
  // them as text.
  if (realpath(root.getData(), rootResolved) == nullptr) {
    ZOR_LOG_WARN("HTTPS document root %s cannot be resolved", zor_escapeLogText(root).getData());
    return sendError(p_socket, STATUS_NOT_FOUND, p_requestHeader);
  }
  String filePath(root);
  if (filePath.getData()[filePath.getLength() - 1] != '/') {
    filePath += "/";
  }
  filePath += path;
  filePath.setCoherentPathSlashes();
  char fileResolved[PATH_MAX];
  // realpath fails for a path that does not exist, so most missing files get their 404 here and
  // not at the open.
  if (realpath(filePath.getData(), fileResolved) == nullptr) {
    const bool_t denied = errno == EACCES;
    return sendError(p_socket, denied ? STATUS_FORBIDDEN : STATUS_NOT_FOUND, p_requestHeader);
  }
  // Catches a link below the root that leads outside it, which the text test cannot see.
  if (!liesBelow(fileResolved, rootResolved)) {
    return sendError(p_socket, STATUS_FORBIDDEN, p_requestHeader);
  }
  // The resolved path is handed on, since openRegularFile refuses a link as last component and a
  // link inside the root would otherwise fail.
  return zor_httpSendFile(p_socket, String(fileResolved), p_requestHeader, TRUE);
}
