// The records both ends exchange on a new transport before any connection runs over it (the
// transport negotiation): one record a message, as the single zbf object of its name, structure
// pass first, on stream 0.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/os/time.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_transport.h"
#include "zor_core/transport/data_message.h"

namespace vyx {

// The longest wait for one record of the negotiation.
constexpr int64_t kNegotiationTimeoutNs = 10000000000LL;

// The next message of p_transport within the negotiation's bound, or null.
inline zor::DataMessage* receiveWithin(zor::ITransport* p_transport) {
  const int64_t deadline = zor_getCurrentTime() + kNegotiationTimeoutNs;
  while (zor_getCurrentTime() < deadline) {
    zor::DataMessage* message = nullptr;
    if (!p_transport->receiveMessage(message)) {
      return nullptr;
    }
    if (message != nullptr) {
      return message;
    }
    zor_sleep(1000);
  }
  return nullptr;
}

template <typename T>
bool sendRecord(zor::ITransport* p_transport, const char* p_name, const T& p_record) {
  zor::ISerializer* serializer =
      dynamic_cast<zor::ISerializer*>(zor_createObjectFromName(zor::String("ZbfSerializer")));
  if (serializer == nullptr || !serializer->begin()) {
    return false;
  }
  const zor::String name(p_name);
  bool ok = true;
  if (serializer->isHeaderRequired()) {
    ok = serializer->beginWriteHeader();
    zor::bool_t flag = FALSE;
    ok = ok && serializer->writeHeaderSingleStructureTypeVariable(name, &p_record, flag);
    serializer->endWriteHeader();
  }
  ok = ok && serializer->writeSingleStructureTypeVariable(name, p_record);
  ok = ok && p_transport->sendMessage(0, static_cast<uint32_t>(serializer->getOutputDataSize()),
                                      serializer->getOutputData(), 0, nullptr, TRUE);
  serializer->end();
  serializer->release();
  return ok;
}

template <typename T>
bool receiveRecord(zor::ITransport* p_transport, const char* p_name, T& p_record) {
  zor::DataMessage* message = receiveWithin(p_transport);
  if (message == nullptr) {
    return false;
  }
  zor::IDeserializer* deserializer =
      dynamic_cast<zor::IDeserializer*>(zor_createObjectFromName(zor::String("ZbfDeserializer")));
  zor::bool_t found = FALSE;
  const bool read = deserializer != nullptr && message->getMessageStreamID() == 0 &&
                    deserializer->begin(message->getBody(), message->getBodySize()) &&
                    deserializer->readSingleStructureTypeVariable(zor::String(p_name), found, p_record, nullptr) &&
                    found;
  if (deserializer != nullptr) {
    deserializer->end();
    deserializer->release();
  }
  message->release();
  return read;
}

}  // namespace vyx
