/*
 * Hands out WebSocket connections from a plain TCP listener: a connection becomes a WSSocket once
 * its opening handshake for the configured path succeeds, and close gives up the one listener that
 * listen and accept work on.
 */
#include "zor_common/transport/ws_server_socket.h"

#include "zor_common/base/ref_ptr.h"

namespace zor {

WSServerSocket::WSServerSocket(uint16_t p_port, const String& p_path)
    : m_listener(new TCPServerSocket(p_port)), m_path(p_path) {}

WSServerSocket::~WSServerSocket() { WSServerSocket::close(); }

bool_t WSServerSocket::listen(uint32_t p_backlog) {
  return m_listener != nullptr ? m_listener->listen(p_backlog) : FALSE;
}

WSSocket* WSServerSocket::accept() {
  if (m_listener == nullptr) {
    return nullptr;
  }
  RefPtr<TCPSocket> client = RefPtr<TCPSocket>::adopt(m_listener->accept());
  if (client == nullptr) {
    return nullptr;
  }
  if (!WSSocket::serverHandshake(client.get(), m_path)) {
    client->close();
    return nullptr;
  }
  // detach passes the reference held here on to the WSSocket, which owns it and sends its frames
  // unmasked.
  return new WSSocket(client.detach(), TRUE, FALSE);
}

void WSServerSocket::close() {
  if (m_listener != nullptr) {
    m_listener->close();
    m_listener->release();
    m_listener = nullptr;
  }
}

TCPServerSocket* WSServerSocket::getListener(bool_t p_addRef) const {
  if (m_listener != nullptr && p_addRef) {
    m_listener->addRef();
  }
  return m_listener;
}

}  // namespace zor
