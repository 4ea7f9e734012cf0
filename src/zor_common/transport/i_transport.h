// The interface of the message transport over a connected socket: messages are a stream number,
// a body (usually a serialized message object) and a raw payload, queued for sending and
// reassembled on receipt. The server and client transports extend it with their secure set-up.
//
// The operations follow IObject's and their order is frozen: the TLS transports of another module
// extend the core's transports through their wrappers, and objects cross between the program and
// its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/transport_reserved.h"

namespace zor {

// Defined with the transport itself; the interface only passes them on.
struct AllowedClasses;
class DataMessage;
class Socket;
class TransportFeatures;

#define ZOR_TRANSPORT_OPERATIONS(X)                                                                                    \
  X(CHECKED, bool_t, initialize, (Socket* p_socket), (p_socket), )                                                     \
  X(PLAIN, void, shutdownConnection, (), (), )                                                                         \
  X(CHECKED, bool_t, iterateSender, (), (), )                                                                          \
  X(CHECKED, bool_t, flushSender, (), (), )                                                                            \
  /* Queues a message on its stream; with p_flush set the queue is sent before returning. */                           \
  X(CHECKED, bool_t, sendMessage,                                                                                      \
    (uint32_t p_stream, uint32_t p_bodySize, const void* p_body, uint64_t p_payloadSize, const void* p_payload,        \
     bool_t p_flush),                                                                                                  \
    (p_stream, p_bodySize, p_body, p_payloadSize, p_payload, p_flush), )                                               \
  X(CHECKED, bool_t, sendMessageObject,                                                                                \
    (uint32_t p_stream, IObject* p_messageObject, uint64_t p_payloadSize, const void* p_payload, bool_t p_flush),      \
    (p_stream, p_messageObject, p_payloadSize, p_payload, p_flush), )                                                  \
  X(CHECKED, bool_t, receiveMessage, (DataMessage*& p_message), (p_message), )                                         \
  /* The received message object, of a class in p_allowedClasses; p_message receives the message */                    \
  /* that carried it. */                                                                                               \
  X(PLAIN, IObject*, receiveMessageObject,                                                                             \
    (DataMessage*& p_message, bool_t& p_error, const AllowedClasses& p_allowedClasses),                                \
    (p_message, p_error, p_allowedClasses), )                                                                          \
  X(PLAIN, const TransportFeatures&, getFeatures, (), (), const)                                                       \
  X(PLAIN, TransportFeatures&, getMutableFeatures, (), (), )                                                           \
  X(PLAIN, void, setFeatures, (const TransportFeatures& p_features), (p_features), )                                   \
  X(PLAIN, TransportReserved*, getTransportReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ITransport, IObject, ZOR_TRANSPORT_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(ITransport, "Transport", Core, TRANSPORT)
