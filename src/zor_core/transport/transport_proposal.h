// The server's answer to a TransportRequest: its transport version, which forward error
// correction schemes it offers or needs, and the datagram sizes it sends and receives. Matching a
// request against it gives the TransportFeatures both ends then use.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/records/proposal_type_enum.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

class TransportFeatures;
class TransportRequest;

class TransportProposal : public RefCountedData {
 public:
  // Every field zero.
  TransportProposal();
  TransportProposal(const TransportProposal& p_other) = default;
  TransportProposal& operator=(const TransportProposal& p_other) = default;
  ~TransportProposal() override;

  // "TransportProposal".
  virtual String getClassName() const;
  // The keys in field order; the first read that fails ends the read with FALSE, the fields read
  // before it keeping their new values. A key that is absent keeps its field.
  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;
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

  // zor_encodeVersion32: major from bit 20, minor in bits 10-19, patch in bits 0-9.
  uint32_t m_version;
  ProposalTypeEnum m_fecRaid5;
  ProposalTypeEnum m_fecReedSolomon;
  // Carried and serialized; the match does not read it.
  bool_t m_fec;
  uint32_t m_sendDatagramSize;
  uint32_t m_recvDatagramSize;
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::TransportProposal>(const zor::TransportProposal*) {
  static const zor::String s_name("TransportProposal");
  return s_name;
}
