// The client end of a WebSocket over plain TCP: given a ws:// URL, connect opens the TCP
// connection, runs the opening handshake and from then on carries masked frames over it. Secure
// URLs belong to the TLS transports, which run the handshake on their own TLS socket.
#pragma once

#include <cstdint>

#include "zor_common/text/string.h"
#include "zor_common/transport/ws_socket.h"

namespace zor {

class WSClientSocket : public WSSocket {
 public:
  explicit WSClientSocket(const String& p_url);
  // The URL "<ws or wss>://<host>:<port><path>".
  WSClientSocket(const String& p_host, uint16_t p_port, const String& p_path, bool_t p_secure);
  ~WSClientSocket() override;

  // True at once when already connected. A failure leaves the socket without an inner one, so
  // another attempt may follow.
  [[nodiscard]] virtual bool_t connect();
  const String& getUrl() const { return m_url; }

 protected:
  String m_url;
};

}  // namespace zor
