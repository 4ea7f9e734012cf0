// A listener for WebSocket clients over plain TCP: each accepted connection must ask for the
// configured path in its opening handshake, and is handed out as a server-side WSSocket.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/tcp_server_socket.h"
#include "zor_common/transport/ws_socket.h"

namespace zor {

class WSServerSocket : public RefCountedData {
 public:
  // Binds at once (port 0: a port the system chooses).
  WSServerSocket(uint16_t p_port, const String& p_path);
  ~WSServerSocket() override;
  WSServerSocket(const WSServerSocket&) = delete;
  WSServerSocket& operator=(const WSServerSocket&) = delete;

  [[nodiscard]] virtual bool_t listen(uint32_t p_backlog);
  // A new WebSocket owned by the caller, or null when no client came within the wait time-out or
  // its handshake failed (that connection is closed).
  virtual WSSocket* accept();
  virtual void close();
  // The TCP listener (null once closed); with p_addRef the caller gets a reference of its own.
  TCPServerSocket* getListener(bool_t p_addRef) const;

 protected:
  TCPServerSocket* m_listener;
  String m_path;
};

}  // namespace zor
