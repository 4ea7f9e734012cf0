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

class ITransport : public IObject {
 public:
  ~ITransport() override = 0;

  virtual bool_t initialize(Socket* p_socket) = 0;
  virtual void shutdownConnection() = 0;
  virtual bool_t iterateSender() = 0;
  virtual bool_t flushSender() = 0;
  // Queues a message on its stream; with p_flush set the queue is sent before returning.
  virtual bool_t sendMessage(uint32_t p_stream, uint32_t p_bodySize, const void* p_body, uint64_t p_payloadSize,
                             const void* p_payload, bool_t p_flush) = 0;
  virtual bool_t sendMessageObject(uint32_t p_stream, IObject* p_messageObject, uint64_t p_payloadSize,
                                   const void* p_payload, bool_t p_flush) = 0;
  virtual bool_t receiveMessage(DataMessage*& p_message) = 0;
  // The received message object, of a class in p_allowedClasses; p_message receives the message
  // that carried it.
  virtual IObject* receiveMessageObject(DataMessage*& p_message, bool_t& p_error,
                                        const AllowedClasses& p_allowedClasses) = 0;
  virtual const TransportFeatures& getFeatures() const = 0;
  virtual TransportFeatures& getMutableFeatures() = 0;
  virtual void setFeatures(const TransportFeatures& p_features) = 0;
  virtual TransportReserved* getTransportReserved() const = 0;
};

inline ITransport::~ITransport() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(ITransport, "Transport", Core, TRANSPORT)
