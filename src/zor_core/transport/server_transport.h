// ServerTransport, the server end of a connection. The core form is the plain datagram transport:
// its secure set-up binds the socket and ignores the certificate and key, and the web settings
// are accepted and not used. The TLS library module gives these operations their real behaviour
// through the wrapper.
//
// Its peer is a stranger until the connection admits it (zor_admitTransportPeer): until then what
// the peer may make the transport hold is bounded by the small limits of the negotiation and the
// authentication. Whatever its peers' state, the partly received messages of every server
// transport of the process share one budget (zor_getServerTransportBudget).
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/transport/transport.h"

namespace zor {

struct ServerTransportLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("ServerTransport", ZOR_SERVER_TRANSPORT_CLASS_GUID)

};

class ServerTransport : public ObjectLevelT<ServerTransport, TransportT<IServerTransport>, ServerTransportLevel> {
 public:
  ServerTransport();
  bool_t initializeSecure(Socket* p_socket, const String& p_certificateFile, const String& p_keyFile) override;
  ServerTransportReserved* getServerTransportReserved() const override { return getLevelReserved(); }
  void setWebSocketPath(const String&) override {}
  void setHttpsResponse(const String&, const String&) override {}
  void setHttpsDocumentRoot(const String&, const String&) override {}
  IObject* clone() const override;
};

}  // namespace zor
