// The server's answer to a TransportRequest: its transport version, which forward error
// correction schemes it offers or needs, and the datagram sizes it sends and receives. Matching a
// request against it gives the TransportFeatures both ends then use.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/records/proposal_type_enum.h"
#include "zor_common/records/negotiation_enum_names.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/transport/transport_negotiation_fields.h"

namespace zor {

class TransportFeatures;
class TransportProposal;
class TransportRequest;

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::TransportProposal>(const zor::TransportProposal*) {
  static const zor::String s_name("TransportProposal");
  return s_name;
}

namespace zor {

// getClassName gives "TransportProposal"; the rows are read and written in their order, every
// field zero until then.
class TransportProposal : public TransportNegotiationRecordT<TransportProposal> {
 public:
  // The features agreed between p_request and this proposal. The two versions must agree in major
  // and minor (a WARN line otherwise); a scheme one side needs and the other does not offer, or a
  // request that needs FEC where none is agreed, fails silently; an agreed datagram size below
  // TransportFeatures::MIN_DATAGRAM_SIZE or above MAX_DATAGRAM_SIZE fails with a WARN line. On
  // FALSE p_features is untouched; on TRUE its schemes are replaced by the agreed ones, most
  // preferred first, and both sizes set.
  // With p_swapDirections the sizes are seen from the proposing side: it sends what the request
  // receives.
  virtual bool_t matchWithRequest(const TransportRequest& p_request, TransportFeatures& p_features,
                                  bool_t p_swapDirections) const;

  // The version is zor_encodeVersion32's: major from bit 20, minor in bits 10-19, patch in bits
  // 0-9. The FEC flag is carried and serialized; the match does not read it.
#define ZOR_TRANSPORT_PROPOSAL_FIELDS(p_row)                                                      \
  p_row(UInt32, m_version, "version", ATTRIBUTE, 0)                                               \
  p_row(ProposalLevel, m_fecRaid5, "fecRaid5", ELEMENT, ProposalTypeEnum::NONE, NONE,             \
        &zor_convertProposalTypeEnumName)                                                         \
  p_row(ProposalLevel, m_fecReedSolomon, "fecReedSolomon", ELEMENT, ProposalTypeEnum::NONE, NONE, \
        &zor_convertProposalTypeEnumName)                                                         \
  p_row(Boolean, m_fec, "fec", ELEMENT, FALSE)                                                    \
  p_row(DatagramSize, m_sendDatagramSize, "sendDatagramSize", ELEMENT, 0)                         \
  p_row(DatagramSize, m_recvDatagramSize, "recvDatagramSize", ELEMENT, 0)
  ZOR_RECORD_FIELDS(TransportProposal, ZOR_TRANSPORT_PROPOSAL_FIELDS)
#undef ZOR_TRANSPORT_PROPOSAL_FIELDS
};

}  // namespace zor
