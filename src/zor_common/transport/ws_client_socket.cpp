#include "zor_common/transport/ws_client_socket.h"

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/transport/tcp_client_socket.h"
#include "zor_common/transport/ws_url.h"

namespace zor {

WSClientSocket::WSClientSocket(const String& p_url) : m_url(p_url) {}

WSClientSocket::WSClientSocket(const String& p_host, uint16_t p_port, const String& p_path, bool_t p_secure)
    : m_url(String::newFormatted("%s://%s:%u%s", p_secure ? "wss" : "ws", p_host.getData(),
                                 static_cast<unsigned>(p_port), p_path.getData())) {}

WSClientSocket::~WSClientSocket() {}

bool_t WSClientSocket::connect() {
  if (isConnected()) {
    return TRUE;
  }
  bool_t secure = FALSE;
  String host;
  uint16_t port = 0;
  String path;
  if (!zor_wsParseUrl(m_url, secure, host, port, path)) {
    return FALSE;
  }
  if (secure) {
    ZOR_LOG_WARN(
        "wss:// is not wired in zor_common yet; use ws:// or wrap the socket with OpenSSL in the next integration "
        "step");
    return FALSE;
  }
  RefPtr<TCPClientSocket> tcp = RefPtr<TCPClientSocket>::adopt(new TCPClientSocket(host, port));
  // This socket's time-out is never 0, the one value refused, so the copy always takes.
  static_cast<void>(tcp->setWaitTimeout(getWaitTimeout()));
  if (!tcp->connect()) {
    return FALSE;
  }
  if (!clientHandshake(tcp.get(), host, port, path)) {
    tcp->close();
    return FALSE;
  }
  // A socket that was connected before and then closed has no inner socket left.
  if (m_inner != nullptr && m_ownsInner) {
    m_inner->close();
    m_inner->release();
  }
  m_inner = tcp.detach();
  m_ownsInner = TRUE;
  m_maskOutgoing = TRUE;
  setConnected();
  return TRUE;
}

}  // namespace zor
