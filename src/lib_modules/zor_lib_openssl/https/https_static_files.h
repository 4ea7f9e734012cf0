// The answer side of the secure WebSocket server's HTTPS: a request that is not a WebSocket
// upgrade gets a file from below the document root, a fixed page when no root is set, or a real
// error status, on any connected socket. Every answer closes the connection and carries the
// cross-origin isolation headers a browser client needs.
//
// A requested path never leaves the root: a path holding "..", a backslash, ":" or NUL is refused
// as it stands, and the file that is opened is the one the path resolves to only when that lies
// below the root's own resolved path, links inside the root followed.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/socket.h"

namespace zor {

// What a server answers with. An empty document root serves no files: every GET then gets the
// fixed page.
struct HttpsSite {
  const String& m_response;
  const String& m_responseContentType;
  const String& m_documentRoot;
  const String& m_defaultDocument;
};

}  // namespace zor

// Answers the request whose header is p_requestHeader: 400 for a malformed request line, 405 for a
// method other than GET, the fixed page with 200 when the site has no document root, 403 for a
// refused path, 404 for a path that names no regular file, else the file (the default document
// for "/"). True when the whole answer went out.
[[nodiscard]] zor::bool_t zor_httpsAnswerRequest(zor::Socket* p_socket, const zor::String& p_requestHeader,
                                                 const zor::HttpsSite& p_site);

// Sends the regular file at p_filePath, a path already checked to lie below the document root and
// free of links, with status 200. With p_offerCompressed, a regular file p_filePath + ".gz" beside
// it is sent in its place when the request accepts gzip. The content type follows p_filePath's
// extension. A file that cannot be opened gets 403 (no permission) or 404. True when the whole
// answer went out.
[[nodiscard]] zor::bool_t zor_httpSendFile(zor::Socket* p_socket, const zor::String& p_filePath,
                                           const zor::String& p_requestHeader, zor::bool_t p_offerCompressed);

// One whole answer of status p_status ("404 Not Found") with p_body; p_extraHeaders, complete lines,
// go after the length.
[[nodiscard]] zor::bool_t zor_httpsSendPage(zor::Socket* p_socket, const char* p_status,
                                            const zor::String& p_contentType, const zor::String& p_body,
                                            const char* p_extraHeaders);
