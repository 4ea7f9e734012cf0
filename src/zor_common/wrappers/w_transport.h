// The wrapper level of ITransport, for classes of other modules that extend the core's message
// transport: each own operation forwards to the inner object with the same arguments and returns
// its result unchanged. WTransportT<I, B> is that level for a class handed out as I that wraps a B;
// WTransport wraps and is handed out as ITransport.
//
// Its level services run on the inner object's companion for Transport: init_This and release_This
// act on that level only, the copy form on every level of the inner object up to it, base level
// first. A transport is copied but never serialized.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/transport/i_transport.h"
#include "zor_common/wrappers/w_object_t.h"

namespace zor {

template <typename I, typename B = I>
class WTransportT : public WObjectT<I, B> {
 public:
  bool_t initialize(Socket* p_socket) override { return this->m_interfaceObject->initialize(p_socket); }
  void shutdownConnection() override { this->m_interfaceObject->shutdownConnection(); }
  bool_t iterateSender() override { return this->m_interfaceObject->iterateSender(); }
  bool_t flushSender() override { return this->m_interfaceObject->flushSender(); }
  bool_t sendMessage(uint32_t p_stream, uint32_t p_bodySize, const void* p_body, uint64_t p_payloadSize,
                     const void* p_payload, bool_t p_flush) override {
    return this->m_interfaceObject->sendMessage(p_stream, p_bodySize, p_body, p_payloadSize, p_payload, p_flush);
  }
  bool_t sendMessageObject(uint32_t p_stream, IObject* p_messageObject, uint64_t p_payloadSize, const void* p_payload,
                           bool_t p_flush) override {
    return this->m_interfaceObject->sendMessageObject(p_stream, p_messageObject, p_payloadSize, p_payload, p_flush);
  }
  bool_t receiveMessage(DataMessage*& p_message) override { return this->m_interfaceObject->receiveMessage(p_message); }
  IObject* receiveMessageObject(DataMessage*& p_message, bool_t& p_error,
                                const AllowedClasses& p_allowedClasses) override {
    return this->m_interfaceObject->receiveMessageObject(p_message, p_error, p_allowedClasses);
  }
  const TransportFeatures& getFeatures() const override { return this->m_interfaceObject->getFeatures(); }
  TransportFeatures& getMutableFeatures() override { return this->m_interfaceObject->getMutableFeatures(); }
  void setFeatures(const TransportFeatures& p_features) override { this->m_interfaceObject->setFeatures(p_features); }
  TransportReserved* getTransportReserved() const override { return this->m_interfaceObject->getTransportReserved(); }

  void init_This() { this->m_interfaceObject->getTransportReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getTransportReserved()->release_This(); }
  void copy_Backwards(const WTransportT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getTransportReserved()->copy_This(p_src->m_interfaceObject);
  }
};

typedef WTransportT<ITransport> WTransport;

}  // namespace zor
