// The interface of the server end of a message transport: the secure set-up from a certificate and
// key, and what the server answers to web clients on the same port (the WebSocket path, a fixed
// HTTPS response, an HTTPS document root).
//
// The operations follow ITransport's and their order is frozen. The companion getter stands second,
// before the three web setters, and the document root's setter is the last operation.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_transport.h"
#include "zor_common/transport/transport_reserved.h"

namespace zor {

class IServerTransport : public ITransport {
 public:
  ~IServerTransport() override = 0;

  virtual bool_t initializeSecure(Socket* p_socket, const String& p_certificateFile, const String& p_keyFile) = 0;
  virtual ServerTransportReserved* getServerTransportReserved() const = 0;
  virtual void setWebSocketPath(const String& p_path) = 0;
  virtual void setHttpsResponse(const String& p_response, const String& p_contentType) = 0;
  virtual void setHttpsDocumentRoot(const String& p_documentRoot, const String& p_defaultDocument) = 0;
};

inline IServerTransport::~IServerTransport() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(IServerTransport, "ServerTransport", Core, SERVER_TRANSPORT)
