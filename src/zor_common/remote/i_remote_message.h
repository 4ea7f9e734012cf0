// The interfaces of the three roots of every remote protocol message: IRemoteMessage (a one-way
// message or event), IRequestRemoteMessage (a message that expects an answer, carrying the
// identifier its connection stamps and a local response callback that never travels) and
// IResponseRemoteMessage (the answer, carrying the identifier of the request it answers).
//
// The operations follow IObject's, each level's after its base's, and their order is frozen: the
// plug-ins call remote messages through these slots.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

class IRemoteConnection;
class IRequestRemoteMessage;
class IResponseRemoteMessage;

// Called on the connection's reader thread when the response to a request arrives.
typedef bool_t (*RemoteResponseCallback_FUNC)(IRemoteConnection* p_connection, IRequestRemoteMessage* p_request,
                                              IResponseRemoteMessage* p_response);

typedef ObjectReserved RemoteMessageReserved;
typedef ObjectReserved ResponseRemoteMessageReserved;

// The request level's companion: the object services and two operations that only the connection
// calls, to stamp the identifier when it sends the request and to fetch the callback when the
// response arrives. Application code never sets the identifier.
class RequestRemoteMessageReserved : public ObjectReserved {
 public:
  ~RequestRemoteMessageReserved() override = 0;

  virtual void setRequestID(uint32_t p_requestID) = 0;
  virtual RemoteResponseCallback_FUNC getResponseCallback() const = 0;
};

inline RequestRemoteMessageReserved::~RequestRemoteMessageReserved() {}

#define ZOR_REMOTE_MESSAGE_OPERATIONS(X) \
  X(PLAIN, RemoteMessageReserved*, getRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IRemoteMessage, IObject, ZOR_REMOTE_MESSAGE_OPERATIONS)

// The identifier is 0 until a connection sends the request. setResponseCallback takes a reference
// to the data (either may be null) and gives back the one it held; getResponseCallbackData hands
// the data out without a reference.
#define ZOR_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                                                  \
  X(PLAIN, uint32_t, getRequestID, (), (), const)                                                                \
  X(PLAIN, RefCountedData*, getResponseCallbackData, (), (), const)                                              \
  X(PLAIN, void, setResponseCallback, (RemoteResponseCallback_FUNC p_callback, RefCountedData * p_data),         \
    (p_callback, p_data), )                                                                                      \
  X(PLAIN, RequestRemoteMessageReserved*, getRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IRequestRemoteMessage, IRemoteMessage, ZOR_REQUEST_REMOTE_MESSAGE_OPERATIONS)

// A responder gives the response the identifier of the request it answers.
#define ZOR_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                          \
  X(PLAIN, uint32_t, getRequestID, (), (), const)                         \
  X(PLAIN, void, setRequestID, (uint32_t p_requestID), (p_requestID), )   \
  X(PLAIN, ResponseRemoteMessageReserved*, getResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IResponseRemoteMessage, IRemoteMessage, ZOR_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IRemoteMessage, "RemoteMessage", Remote, REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IRequestRemoteMessage, "RequestRemoteMessage", Remote, REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IResponseRemoteMessage, "ResponseRemoteMessage", Remote, RESPONSE_REMOTE_MESSAGE)
