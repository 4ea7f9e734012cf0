#include "zor_core/transport/client_transport.h"

namespace zor {

bool_t ClientTransport::initializeSecure(Socket* p_socket, const List<String>*, const List<String>*, bool_t,
                                         TrustCallback_FUNC, void*) {
  return initialize(p_socket);
}

IObject* ClientTransport::clone() const {
  ClientTransport* copy = new ClientTransport();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
