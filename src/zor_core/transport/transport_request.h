// What the client of a datagram transport asks for before messages flow: its transport version,
// how much it wants each forward error correction scheme, whether it needs one at all, and the
// datagram sizes it wants to send and receive or the ranges the server's sizes are held to. The
// server answers with a TransportProposal; matching the two gives the TransportFeatures.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/records/request_type_enum.h"
#include "zor_common/records/negotiation_enum_names.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/transport/transport_negotiation_fields.h"

namespace zor {

class TransportFeatures;
class TransportRequest;

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::TransportRequest>(const zor::TransportRequest*) {
  static const zor::String s_name("TransportRequest");
  return s_name;
}

namespace zor {

// getClassName gives "TransportRequest"; the rows are read and written in their order, every
// field zero until then.
class TransportRequest : public TransportNegotiationRecordT<TransportRequest> {
 public:
  // This request reduced to the schemes p_features holds. FALSE when the request needs FEC and
  // p_features holds neither scheme; p_filtered then has its version and levels set and its other
  // fields untouched.
  virtual bool_t filterWithFeatures(const TransportFeatures& p_features, TransportRequest& p_filtered) const;

  // The version is zor_encodeVersion32's: major from bit 20, minor in bits 10-19, patch in bits
  // 0-9. The FEC flag says some scheme is needed. A datagram size of 0 lets the match choose
  // within the range that follows it.
#define ZOR_TRANSPORT_REQUEST_FIELDS(p_row)                                                     \
  p_row(UInt32, m_version, "version", ATTRIBUTE, 0)                                             \
  p_row(RequestLevel, m_fecRaid5, "fecRaid5", ELEMENT, RequestTypeEnum::NONE, NONE,             \
        &zor_convertRequestTypeEnumName)                                                        \
  p_row(RequestLevel, m_fecReedSolomon, "fecReedSolomon", ELEMENT, RequestTypeEnum::NONE, NONE, \
        &zor_convertRequestTypeEnumName)                                                        \
  p_row(Boolean, m_fec, "fec", ELEMENT, FALSE)                                                  \
  p_row(DatagramSize, m_sendDatagramSize, "sendDatagramSize", ELEMENT, 0)                       \
  p_row(DatagramSize, m_recvDatagramSize, "recvDatagramSize", ELEMENT, 0)                       \
  p_row(DatagramSize, m_sendMinDatagramSize, "sendMinDatagramSize", ELEMENT, 0)                 \
  p_row(DatagramSize, m_sendMaxDatagramSize, "sendMaxDatagramSize", ELEMENT, 0)                 \
  p_row(DatagramSize, m_recvMinDatagramSize, "recvMinDatagramSize", ELEMENT, 0)                 \
  p_row(DatagramSize, m_recvMaxDatagramSize, "recvMaxDatagramSize", ELEMENT, 0)
  ZOR_RECORD_FIELDS(TransportRequest, ZOR_TRANSPORT_REQUEST_FIELDS)
#undef ZOR_TRANSPORT_REQUEST_FIELDS
};

}  // namespace zor
