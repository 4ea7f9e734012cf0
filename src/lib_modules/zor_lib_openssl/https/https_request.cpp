/*
 * Reads the header of an HTTPS request from a socket and picks out what a file server needs from
 * it. The reader collects bytes up to the blank line, within a deadline and a size limit; the
 * parsers then work on that complete text, one on the request line and one on the Accept-Encoding
 * field. The content type is chosen from the file path alone. The parsers keep no state and can be
 * called in any order once the header is there.
 */
#include "lib_modules/zor_lib_openssl/https/https_request.h"

#include <string.h>

#include "zor_common/base/log.h"
#include "zor_common/os/time.h"

namespace {

using zor::bool_t;
using zor::String;

constexpr int64_t NANOSECONDS_PER_MILLISECOND = 1000000;

// Gives the socket its own wait time-out back, however the read ends.
class WaitTimeoutRestorer {
 public:
  explicit WaitTimeoutRestorer(zor::Socket* p_socket) : m_socket(p_socket), m_original(p_socket->getWaitTimeout()) {}
  ~WaitTimeoutRestorer() {
    // A time-out the system refuses is logged, and nothing is left to report it to.
    if (m_socket->getWaitTimeout() != m_original) {
      // Skipped when the read never narrowed the time-out, which spares a system call.
      static_cast<void>(m_socket->setWaitTimeout(m_original));
    }
  }
  WaitTimeoutRestorer(const WaitTimeoutRestorer&) = delete;
  WaitTimeoutRestorer& operator=(const WaitTimeoutRestorer&) = delete;

 private:
  zor::Socket* m_socket;
  uint32_t m_original;
};

// Length of the first line without its CRLF, or the whole length when there is none. Writing the
// bound as i + 1 keeps it from wrapping on empty input.
size_t requestLineLength(const char* p_data, size_t p_length) {
  for (size_t i = 0; i + 1 < p_length; ++i) {
    if (p_data[i] == '\r' && p_data[i + 1] == '\n') {
      return i;
    }
  }
  return p_length;
}

// RFC 9110's token characters, which a method is made of.
bool_t isTokenCharacter(unsigned char p_character) {
  if ((p_character >= '0' && p_character <= '9') || (p_character >= 'a' && p_character <= 'z') ||
      (p_character >= 'A' && p_character <= 'Z')) {
    return TRUE;
  }
  // strchr also finds the terminating zero of its string, so a zero byte has to be ruled out
  // first.
  return p_character != 0 && strchr("!#$%&'*+-.^_`|~", p_character) != nullptr;
}

bool_t isDigit(char p_character) { return p_character >= '0' && p_character <= '9'; }

char lowerAscii(char p_character) {
  return (p_character >= 'A' && p_character <= 'Z') ? static_cast<char>(p_character - 'A' + 'a') : p_character;
}

bool_t isBlankOrTab(char p_character) { return p_character == ' ' || p_character == '\t'; }

// One entry of an Accept-Encoding list, without its comma.
bool_t entryAcceptsGzip(const char* p_entry, size_t p_length) {
  size_t start = 0;
  while (start < p_length && isBlankOrTab(p_entry[start])) {
    ++start;
  }
  size_t end = start;
  while (end < p_length && p_entry[end] != ';' && !isBlankOrTab(p_entry[end])) {
    ++end;
  }
  // The whole name must match, so "x-gzip" and "*" do not count. The comparison is exact because
  // the caller has already lowered the case.
  if (end - start != 4 || memcmp(p_entry + start, "gzip", 4) != 0) {
    return FALSE;
  }
  // A weight of zero refuses the coding. In "gzip;q=0.5" the 5 is neither zero, dot nor blank, so
  // the entry accepts; "gzip;q=0.000" runs to its end without such a character and refuses. An
  // entry without a weight accepts.
  for (size_t i = end; i + 1 < p_length; ++i) {
    if (p_entry[i] == 'q' && p_entry[i + 1] == '=') {
      for (size_t j = i + 2; j < p_length; ++j) {
        if (p_entry[j] != '0' && p_entry[j] != '.' && !isBlankOrTab(p_entry[j])) {
          return TRUE;
        }
      }
      return FALSE;
    }
  }
  return TRUE;
}

}  // namespace

bool_t zor_httpsReadRequestHeader(zor::Socket* p_socket, String& p_header, uint32_t p_deadlineMs) {
  ZOR_ASSERT(p_socket != NULL);
  WaitTimeoutRestorer restorer(p_socket);
  // One deadline covers the whole header, so a peer that sends a byte now and then cannot extend
  // it.
  const int64_t deadline = zor_getCurrentTime() + static_cast<int64_t>(p_deadlineMs) * NANOSECONDS_PER_MILLISECOND;
  String header;
  for (;;) {
    const int64_t left = deadline - zor_getCurrentTime();
    if (left <= 0) {
      ZOR_LOG_WARN("HTTPS request header did not arrive within %u ms", p_deadlineMs);
      return FALSE;
    }
    // Rounded up, so a wait never ends before the deadline and is never the refused 0.
    const uint32_t waitMs = static_cast<uint32_t>((left + NANOSECONDS_PER_MILLISECOND - 1) / NANOSECONDS_PER_MILLISECOND);
    // A narrowing the system refuses is logged; the deadline is still checked after every byte.
    if (waitMs < p_socket->getWaitTimeout()) {
      static_cast<void>(p_socket->setWaitTimeout(waitMs));
    }
    // Reading byte by byte leaves whatever follows the blank line in the socket for the next
    // reader.
    char byte = 0;
    if (!p_socket->receiveAllData(&byte, 1, TRUE)) {
      // A wait narrowed to the time left ends at the deadline, not before.
      if (zor_getCurrentTime() >= deadline) {
        ZOR_LOG_WARN("HTTPS request header did not arrive within %u ms", p_deadlineMs);
      }
      return FALSE;
    }
    header.pushBackUTF8SubString(&byte, 1);
    const size_t length = header.getLength();
    // Checked before the size limit, so a header that ends exactly at the limit is still accepted.
    // p_header is written only here and keeps its old value on failure.
    if (length >= 4 && memcmp(header.getData() + length - 4, "\r\n\r\n", 4) == 0) {
      p_header = header;
      return TRUE;
    }
    if (length >= zor::HTTPS_REQUEST_HEADER_LIMIT) {
      ZOR_LOG_WARN("HTTPS request header is larger than %llu bytes",
                   static_cast<unsigned long long>(zor::HTTPS_REQUEST_HEADER_LIMIT));
      return FALSE;
    }
  }
}

// Until the line has proved well formed, each return hands back the default result. For "GET
// /a?b=1 HTTP/1.1" the method ends at 3, the target runs from 4 to 10, the 8 bytes after the space
// are the version, and the path becomes "/a".
zor::HttpsRequestLine zor_httpsParseRequestLine(const String& p_header) {
  zor::HttpsRequestLine result;
  const char* data = p_header.getData();
  const size_t length = requestLineLength(data, p_header.getLength());
  size_t methodEnd = 0;
  while (methodEnd < length && isTokenCharacter(static_cast<unsigned char>(data[methodEnd]))) {
    ++methodEnd;
  }
  if (methodEnd == 0 || methodEnd >= length || data[methodEnd] != ' ') {
    return result;
  }
  const size_t targetStart = methodEnd + 1;
  size_t targetEnd = targetStart;
  while (targetEnd < length && data[targetEnd] != ' ') {
    // A line break inside the request line would split it for one reader and not another.
    if (data[targetEnd] == '\r' || data[targetEnd] == '\n') {
      return result;
    }
    ++targetEnd;
  }
  // The target must begin with a slash, so "*" and absolute URLs end here whatever the method.
  // targetEnd is below length afterwards, which keeps the version length from wrapping.
  if (targetEnd == targetStart || targetEnd >= length || data[targetStart] != '/') {
    return result;
  }
  // "HTTP/" digit "." digit, and nothing after it.
  const char* version = data + targetEnd + 1;
  const size_t versionLength = length - targetEnd - 1;
  if (versionLength != 8 || memcmp(version, "HTTP/", 5) != 0 || !isDigit(version[5]) || version[6] != '.' ||
      !isDigit(version[7])) {
    return result;
  }
  // Tested last, so NOT_GET means a well-formed line with another method, not a broken one.
  // Methods are case-sensitive: "get" is NOT_GET.
  if (methodEnd != 3 || memcmp(data, "GET", 3) != 0) {
    result.m_kind = zor::HttpsRequestKindEnum::NOT_GET;
    return result;
  }
  // The query is cut off at the first question mark. Percent escapes stay in the path as they were
  // sent.
  size_t pathEnd = targetStart;
  while (pathEnd < targetEnd && data[pathEnd] != '?') {
    ++pathEnd;
  }
  result.m_kind = zor::HttpsRequestKindEnum::GET;
  result.m_path = String::newFromBytes(data + targetStart, pathEnd - targetStart);
  return result;
}

bool_t zor_httpsAcceptsGzip(const String& p_header) {
  // The leading CRLF ties the match to the start of a line, so neither the request line nor the
  // tail of a longer field name can match.
  static const char NAME[] = "\r\naccept-encoding:";
  const size_t nameLength = sizeof(NAME) - 1;
  const char* data = p_header.getData();
  const size_t length = p_header.getLength();
  size_t valueStart = length;
  for (size_t i = 0; i + nameLength <= length; ++i) {
    size_t matched = 0;
    while (matched < nameLength && lowerAscii(data[i + matched]) == NAME[matched]) {
      ++matched;
    }
    if (matched == nameLength) {
      // Only the first such field is read; a later one has no effect.
      valueStart = i + nameLength;
      break;
    }
  }
  if (valueStart == length) {
    return FALSE;
  }
  size_t valueEnd = valueStart;
  while (valueEnd < length && !(data[valueEnd] == '\r' && valueEnd + 1 < length && data[valueEnd + 1] == '\n')) {
    ++valueEnd;
  }
  // Names are compared in lower case, so the entries are read from a lower-cased copy.
  String value = String::newFromBytes(data + valueStart, valueEnd - valueStart);
  char* entries = value.getMutableData();
  for (size_t i = 0; i < value.getLength(); ++i) {
    entries[i] = lowerAscii(entries[i]);
  }
  size_t entryStart = 0;
  // Runs one step past the last character so that the final entry, which has no comma after it, is
  // examined too.
  for (size_t i = 0; i <= value.getLength(); ++i) {
    if (i == value.getLength() || entries[i] == ',') {
      if (entryAcceptsGzip(entries + entryStart, i - entryStart)) {
        return TRUE;
      }
      entryStart = i + 1;
    }
  }
  return FALSE;
}

const char* zor_httpsGetContentType(const String& p_filePath) {
  static const struct {
    const char* m_extension;
    const char* m_type;
  } TYPES[] = {
      {"html", "text/html; charset=utf-8"},        {"htm", "text/html; charset=utf-8"},
      {"js", "text/javascript; charset=utf-8"},    {"mjs", "text/javascript; charset=utf-8"},
      {"wasm", "application/wasm"},                {"data", "application/octet-stream"},
      {"json", "application/json; charset=utf-8"}, {"css", "text/css; charset=utf-8"},
      {"png", "image/png"},                        {"jpg", "image/jpeg"},
      {"jpeg", "image/jpeg"},                      {"webp", "image/webp"},
      {"gif", "image/gif"},                        {"svg", "image/svg+xml"},
      {"ico", "image/x-icon"},                     {"txt", "text/plain; charset=utf-8"},
  };
  const char* data = p_filePath.getData();
  const size_t length = p_filePath.getLength();
  size_t dot = length;
  // i stays one above the index it looks at, so the unsigned counter can stop at 0 without
  // wrapping.
  for (size_t i = length; i > 0; --i) {
    if (data[i - 1] == '.') {
      dot = i - 1;
      break;
    }
  }
  if (dot < length) {
    // The extension is all that follows the last dot, even across a slash: "a.b/file" yields
    // "b/file", which matches no entry and falls through to the default type.
    const size_t extensionLength = length - dot - 1;
    for (const auto& entry : TYPES) {
      if (strlen(entry.m_extension) != extensionLength) {
        continue;
      }
      size_t i = 0;
      // Only the path's side is lowered, so extensions added to the table must be in lower case.
      while (i < extensionLength && lowerAscii(data[dot + 1 + i]) == entry.m_extension[i]) {
        ++i;
      }
      if (i == extensionLength) {
        return entry.m_type;
      }
    }
  }
  return "application/octet-stream";
}
