// ClientTransport, the client end of a connection. The core form is the plain datagram transport:
// its secure set-up binds the socket and ignores the certificates, CA bundles and trust callback.
// The TLS library module gives the secure set-up its real behaviour through the wrapper.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/transport/transport.h"

namespace zor {

struct ClientTransportLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("ClientTransport", ZOR_CLIENT_TRANSPORT_CLASS_GUID)

};

class ClientTransport : public ObjectLevelT<ClientTransport, TransportT<IClientTransport>, ClientTransportLevel> {
 public:
  bool_t initializeSecure(Socket* p_socket, const List<String>* p_selfSignedCertificateLocations,
                          const List<String>* p_caBundleLocations, bool_t p_useDefaultVerifyPaths,
                          TrustCallback_FUNC p_trustCallback, void* p_userData) override;
  ClientTransportReserved* getClientTransportReserved() const override { return getLevelReserved(); }
  IObject* clone() const override;
};

}  // namespace zor
