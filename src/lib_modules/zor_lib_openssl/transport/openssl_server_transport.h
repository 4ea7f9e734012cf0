// The server end of a TLS-over-TCP connection, created by the class name
// "OpenSSLServerTransport": its secure set-up runs the TLS handshake over an accepted TCP socket
// with the server's certificate and key, then binds the core datagram transport to the TLS socket.
// Every other transport operation reaches the core transport unchanged.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/class_guids_lib_openssl.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/socket.h"
#include "zor_common/wrappers/w_server_transport.h"
#include "zor_core/object/object_identity.h"
#include "lib_modules/zor_lib_openssl/transport/openssl_wrapper_level_t.h"

namespace zor {

class OpenSSLServerTransport : public OpenSSLWrapperLevelT<OpenSSLServerTransport, WServerTransport> {
 public:
  ZOR_CLASS_IDENTITY("OpenSSLServerTransport", ZOR_OPENSSL_SERVER_TRANSPORT_CLASS_GUID)

  OpenSSLServerTransport();

  // The handshake deadline is copied with the wrapper's levels, and cleared back to its default.
  void copyUnsafe(const IObject* p_src) override;
  void clear() override;

  // p_socket must be a connected TCP socket. A missing, unreadable or mismatched certificate or
  // key, or a failed handshake, returns false with the reason logged and leaves the transport
  // unbound; the caller keeps its reference to the TCP socket.
  bool_t initializeSecure(Socket* p_socket, const String& p_certificateFile, const String& p_keyFile) override;
  // The bound of the whole TLS handshake in initializeSecure; 0 restores TLS_HANDSHAKE_DEADLINE_MS.
  void setHandshakeDeadline(uint32_t p_milliseconds);

 private:
  uint32_t m_handshakeDeadline;
};

}  // namespace zor
