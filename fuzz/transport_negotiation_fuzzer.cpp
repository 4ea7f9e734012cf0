// The transport request and proposal as a peer sends them, in zbf: the first byte picks the record,
// the rest is the document of one structure variable "value". Whatever reads whole holds only
// levels of its enumeration, writes and reads back to the same fields, and matches against a
// fixed counterpart into at most the two schemes with the sizes the match rule gives, refused when
// a size falls outside the floor and the maximum.
#include <cstdint>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_structure_record.h"
#include "zor_common/application/version.h"
#include "zor_common/text/string.h"
#include "zor_core/transport/transport_features.h"
#include "zor_core/transport/transport_proposal.h"
#include "zor_core/transport/transport_request.h"

namespace zor_transport_negotiation_fuzzer {

using zor::bool_t;

void checkFeatures(const zor::TransportFeatures& p_features) {
  ZOR_FUZZ_CHECK(p_features.m_fecTypes.getSize() <= 2);
  ZOR_FUZZ_CHECK(!p_features.m_fecTypes.check(zor::FecTypeEnum::NONE));
}

uint32_t clampSize(uint32_t p_size, uint32_t p_min, uint32_t p_max) {
  const uint32_t bounded = p_size < p_max ? p_size : p_max;
  return bounded < p_min ? p_min : bounded;
}

bool_t isAgreeable(uint32_t p_size) {
  return p_size >= zor::TransportFeatures::MIN_DATAGRAM_SIZE && p_size <= zor::TransportFeatures::MAX_DATAGRAM_SIZE;
}

void checkRequest(const uint8_t* p_data, size_t p_size) {
  zor::TransportRequest request;
  if (!zor_fuzzReadRecord(p_data, p_size, request)) {
    return;
  }
  ZOR_FUZZ_CHECK(static_cast<uint8_t>(request.m_fecRaid5) <= 34);
  ZOR_FUZZ_CHECK(static_cast<uint8_t>(request.m_fecReedSolomon) <= 34);
  zor_fuzzCheckRecordRoundTrip(request);

  zor::TransportProposal proposal;
  proposal.m_version = request.m_version;
  proposal.m_fecRaid5 = zor::ProposalTypeEnum::OPTIONAL;
  proposal.m_fecReedSolomon = zor::ProposalTypeEnum::OPTIONAL;
  proposal.m_sendDatagramSize = 8000;
  proposal.m_recvDatagramSize = 4000;
  zor::TransportFeatures features;
  // Both schemes are offered and the versions agree: only a request that needs FEC and wants
  // neither scheme, or sizes outside the floor and the maximum, are refused.
  const bool_t wantsNone = request.m_fecRaid5 == zor::RequestTypeEnum::NONE &&
                           request.m_fecReedSolomon == zor::RequestTypeEnum::NONE;
  const uint32_t sends = request.m_sendDatagramSize != 0
                             ? request.m_sendDatagramSize
                             : clampSize(proposal.m_recvDatagramSize, request.m_sendMinDatagramSize,
                                         request.m_sendMaxDatagramSize);
  const uint32_t receives = request.m_recvDatagramSize != 0
                                ? request.m_recvDatagramSize
                                : clampSize(proposal.m_sendDatagramSize, request.m_recvMinDatagramSize,
                                            request.m_recvMaxDatagramSize);
  const bool_t matched = proposal.matchWithRequest(request, features, FALSE);
  ZOR_FUZZ_CHECK(matched == (!(request.m_fec && wantsNone) && isAgreeable(sends) && isAgreeable(receives)));
  checkFeatures(features);
  // A refused request agrees on no size: the features keep what they held.
  if (matched) {
    ZOR_FUZZ_CHECK(features.m_sendDatagramSize == sends && features.m_recvDatagramSize == receives);
  } else {
    ZOR_FUZZ_CHECK(features.m_sendDatagramSize == zor::TransportFeatures::DEFAULT_DATAGRAM_SIZE &&
                   features.m_recvDatagramSize == zor::TransportFeatures::DEFAULT_DATAGRAM_SIZE);
  }
}

void checkProposal(const uint8_t* p_data, size_t p_size) {
  zor::TransportProposal proposal;
  if (!zor_fuzzReadRecord(p_data, p_size, proposal)) {
    return;
  }
  ZOR_FUZZ_CHECK(static_cast<uint8_t>(proposal.m_fecRaid5) <= 2);
  ZOR_FUZZ_CHECK(static_cast<uint8_t>(proposal.m_fecReedSolomon) <= 2);
  zor_fuzzCheckRecordRoundTrip(proposal);

  zor::TransportRequest request;
  request.m_version = zor_encodeVersion32(1, 0, 0);
  request.m_fecRaid5 = zor::RequestTypeEnum::OPTIONAL_2;
  request.m_fecReedSolomon = zor::RequestTypeEnum::OPTIONAL_1;
  request.m_sendMinDatagramSize = 1024;
  request.m_sendMaxDatagramSize = 16777216;
  request.m_recvMinDatagramSize = 1024;
  request.m_recvMaxDatagramSize = 16777216;
  zor::TransportFeatures features;
  if (proposal.matchWithRequest(request, features, TRUE)) {
    checkFeatures(features);
    ZOR_FUZZ_CHECK(features.m_sendDatagramSize >= 1024 && features.m_sendDatagramSize <= 16777216);
    ZOR_FUZZ_CHECK(features.m_recvDatagramSize >= 1024 && features.m_recvDatagramSize <= 16777216);
  }
}

}  // namespace zor_transport_negotiation_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  if (p_size == 0) {
    return 0;
  }
  if (p_data[0] % 2 == 0) {
    zor_transport_negotiation_fuzzer::checkRequest(p_data + 1, p_size - 1);
  } else {
    zor_transport_negotiation_fuzzer::checkProposal(p_data + 1, p_size - 1);
  }
  return 0;
}
