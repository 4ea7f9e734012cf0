#include "zor_core/transport/server_transport.h"

#include "zor_core/transport/transport_budget.h"

namespace zor {

ServerTransport::ServerTransport() {
  TransportLevel& transport = TransportT<IServerTransport>::getLevel();
  transport.m_admissionRequired = TRUE;
  transport.m_peerAdmitted = FALSE;
  transport.m_receiver.shareBudget(zor_getServerTransportBudget());
}

bool_t ServerTransport::initializeSecure(Socket* p_socket, const String&, const String&) {
  return initialize(p_socket);
}

IObject* ServerTransport::clone() const {
  ServerTransport* copy = new ServerTransport();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
