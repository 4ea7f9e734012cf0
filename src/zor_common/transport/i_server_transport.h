// The interface of the server end of a message transport: the secure set-up from a certificate and
// key, and what the server answers to web clients on the same port (the WebSocket path, a fixed
// HTTPS response, an HTTPS document root).
//
// The operations follow ITransport's and their order is frozen. The companion getter stands second,
// before the three web setters, and the document root's setter is the last operation.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_transport.h"
#include "zor_common/transport/transport_reserved.h"

namespace zor {

#define ZOR_SERVER_TRANSPORT_OPERATIONS(X)                                                                             \
  X(CHECKED, bool_t, initializeSecure,                                                                                 \
    (Socket* p_socket, const String& p_certificateFile, const String& p_keyFile),                                      \
    (p_socket, p_certificateFile, p_keyFile), )                                                                        \
  X(PLAIN, ServerTransportReserved*, getServerTransportReserved, (), (), const)                                        \
  X(PLAIN, void, setWebSocketPath, (const String& p_path), (p_path), )                                                 \
  X(PLAIN, void, setHttpsResponse,                                                                                     \
    (const String& p_response, const String& p_contentType), (p_response, p_contentType), )                            \
  X(PLAIN, void, setHttpsDocumentRoot,                                                                                 \
    (const String& p_documentRoot, const String& p_defaultDocument), (p_documentRoot, p_defaultDocument), )

ZOR_DECLARE_INTERFACE(IServerTransport, ITransport, ZOR_SERVER_TRANSPORT_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IServerTransport, "ServerTransport", Core, SERVER_TRANSPORT)
