// The request side of the secure WebSocket server's HTTPS answers: reading one request header
// from any connected socket within a deadline, and the parts of it that the answer depends on
// (the request line, whether gzip is accepted, the content type of a file). The header reader
// works on a plain TCP socket as on a TLS one, so the same code serves both.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/socket.h"

namespace zor {

// A peer that has not sent its whole request header by then is dropped, so a client that
// trickles bytes cannot hold a connection for good.
constexpr uint32_t HTTPS_REQUEST_HEADER_DEADLINE_MS = 10000;
// The longest header accepted, its blank line included.
constexpr size_t HTTPS_REQUEST_HEADER_LIMIT = 32768;

enum class HttpsRequestKindEnum : uint32_t {
  MALFORMED = 0,  // not "METHOD SP /target SP HTTP/x.y", or a CR or LF inside the target
  NOT_GET = 1,    // well formed, another method
  GET = 2,
};

struct HttpsRequestLine {
  HttpsRequestKindEnum m_kind = HttpsRequestKindEnum::MALFORMED;
  // The target up to its first "?", the leading "/" kept; empty unless the kind is GET. It may
  // hold any byte but CR, LF and blank, a NUL included.
  String m_path;
};

}  // namespace zor

// Reads one header, up to and including its blank line, one byte at a time so that no byte
// after it is taken from the socket (a WebSocket upgrade's first frame may follow). False, with a
// WARN line, when the header is longer than HTTPS_REQUEST_HEADER_LIMIT or has not arrived
// p_deadlineMs after the call began; false when a read fails. The socket's wait time-out is
// narrowed to the time left while reading and given back on return.
[[nodiscard]] zor::bool_t zor_httpsReadRequestHeader(zor::Socket* p_socket, zor::String& p_header,
                                                     uint32_t p_deadlineMs);

// The request line of a header: the text up to its first CR LF, or all of it.
zor::HttpsRequestLine zor_httpsParseRequestLine(const zor::String& p_header);

// True when the header's Accept-Encoding takes gzip: an entry named exactly "gzip" (names
// compared without case) whose quality, if it has one, is not zero.
zor::bool_t zor_httpsAcceptsGzip(const zor::String& p_header);

// The content type of a file by the text after the last "." of its path, compared without case;
// "application/octet-stream" for an unknown extension or none.
const char* zor_httpsGetContentType(const zor::String& p_filePath);
