#include "zor_core/transport/server_transport.h"

namespace zor {

bool_t ServerTransport::initializeSecure(Socket* p_socket, const String&, const String&) {
  return initialize(p_socket);
}

IObject* ServerTransport::clone() const {
  ServerTransport* copy = new ServerTransport();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
