#include "zor_core/transport/transport_proposal.h"

#include "zor_common/base/log.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/application/version.h"
#include "zor_common/records/negotiation_enum_names.h"
#include "zor_common/records/request_type_enum.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/text_conversion.h"
#include "zor_core/transport/transport_features.h"
#include "zor_core/transport/transport_request.h"

namespace zor {

namespace {

// Priority 0 (the plain levels) and the numbered priorities 1 to 16.
constexpr unsigned int PRIORITY_COUNT = 17;

// The compact 32-bit version as a framework version word, so both are compared by one rule.
uint64_t toVersionWord(uint32_t p_version) {
  return zor_encodeVersion64(zor_getMajorVersion32(p_version), zor_getMinorVersion32(p_version),
                             zor_getPatchVersion32(p_version));
}

bool_t checkVersions(uint32_t p_requestVersion, uint32_t p_proposalVersion) {
  const uint64_t requestWord = toVersionWord(p_requestVersion);
  const uint64_t proposalWord = toVersionWord(p_proposalVersion);
  if (zor_isFrameworkVersionCompatible(requestWord, proposalWord)) {
    return TRUE;
  }
  String requestText;
  String proposalText;
  zor_getVersionString(requestWord, requestText);
  zor_getVersionString(proposalWord, proposalText);
  ZOR_LOG_WARN("Refused transport negotiation: request version %s and proposal version %s differ in major or minor",
               requestText.getData(), proposalText.getData());
  return FALSE;
}

// min(p_size, p_max) raised to p_min when below it, so the lower bound wins when the bounds cross.
uint32_t clampSize(uint32_t p_size, uint32_t p_min, uint32_t p_max) {
  const uint32_t bounded = p_size < p_max ? p_size : p_max;
  return bounded < p_min ? p_min : bounded;
}

// Whether an agreed size lies between the floor and the maximum; the refusal is logged.
bool_t checkDatagramSize(const char* p_direction, uint32_t p_size) {
  if (p_size < TransportFeatures::MIN_DATAGRAM_SIZE) {
    ZOR_LOG_WARN("Refused transport negotiation: datagram size %u to %s is below the floor of %u bytes", p_size,
                 p_direction, TransportFeatures::MIN_DATAGRAM_SIZE);
    return FALSE;
  }
  if (p_size > TransportFeatures::MAX_DATAGRAM_SIZE) {
    ZOR_LOG_WARN("Refused transport negotiation: datagram size %u to %s is above the maximum of %u bytes", p_size,
                 p_direction, TransportFeatures::MAX_DATAGRAM_SIZE);
    return FALSE;
  }
  return TRUE;
}

// The schemes agreed so far, by the priority of the request level that asked for them.
class SchemesByPriority {
 public:
  SchemesByPriority() : m_counts{} {}

  void append(FecTypeEnum p_scheme, RequestTypeEnum p_level) {
    const uint8_t priority = zor_getRequestPriority(p_level);
    m_schemes[priority][m_counts[priority]++] = p_scheme;
  }

  void storeIn(HashSet<FecTypeEnum>& p_set) const {
    p_set.clear();
    for (unsigned int priority = 0; priority < PRIORITY_COUNT; ++priority) {
      for (unsigned int i = 0; i < m_counts[priority]; ++i) {
        p_set.pushBack(m_schemes[priority][i], nullptr);
      }
    }
  }

 private:
  // Two schemes at most, both possibly at one priority.
  FecTypeEnum m_schemes[PRIORITY_COUNT][2];
  unsigned int m_counts[PRIORITY_COUNT];
};

}  // namespace

bool_t TransportProposal::matchWithRequest(const TransportRequest& p_request, TransportFeatures& p_features,
                                           bool_t p_swapDirections) const {
  if (!checkVersions(p_request.m_version, m_version)) {
    return FALSE;
  }
  SchemesByPriority agreed;

  const RequestTypeEnum raid5Wish = p_request.m_fecRaid5;
  bool_t raid5Agreed = FALSE;
  if (raid5Wish == RequestTypeEnum::NONE) {
    if (m_fecRaid5 == ProposalTypeEnum::MANDATORY) {
      return FALSE;
    }
  } else if (m_fecRaid5 == ProposalTypeEnum::NONE) {
    if (zor_isRequestMandatory(raid5Wish)) {
      return FALSE;
    }
  } else {
    agreed.append(FecTypeEnum::RAID5, raid5Wish);
    raid5Agreed = TRUE;
  }

  const RequestTypeEnum reedSolomonWish = p_request.m_fecReedSolomon;
  if (reedSolomonWish != RequestTypeEnum::NONE && m_fecReedSolomon != ProposalTypeEnum::NONE) {
    agreed.append(FecTypeEnum::REED_SOLOMON, reedSolomonWish);
  } else {
    if (reedSolomonWish == RequestTypeEnum::NONE && m_fecReedSolomon == ProposalTypeEnum::MANDATORY) {
      return FALSE;
    }
    if (reedSolomonWish != RequestTypeEnum::NONE && zor_isRequestMandatory(reedSolomonWish)) {
      return FALSE;
    }
    // Reed-Solomon is not agreed, so only RAID-5 can give the request the FEC it needs.
    if (p_request.m_fec && !raid5Agreed) {
      return FALSE;
    }
  }

  // The request's fixed sizes win; otherwise the proposal's opposite direction, held to the
  // request's range: what the proposing side sends is what the requesting side receives.
  const uint32_t requestReceives =
      p_request.m_recvDatagramSize != 0
          ? p_request.m_recvDatagramSize
          : clampSize(m_sendDatagramSize, p_request.m_recvMinDatagramSize, p_request.m_recvMaxDatagramSize);
  const uint32_t requestSends =
      p_request.m_sendDatagramSize != 0
          ? p_request.m_sendDatagramSize
          : clampSize(m_recvDatagramSize, p_request.m_sendMinDatagramSize, p_request.m_sendMaxDatagramSize);
  // Whichever side matches, the sizes may come from the peer; checked before anything is agreed.
  if (!checkDatagramSize(p_swapDirections ? "send" : "receive", requestReceives) ||
      !checkDatagramSize(p_swapDirections ? "receive" : "send", requestSends)) {
    return FALSE;
  }
  agreed.storeIn(p_features.m_fecTypes);
  if (p_swapDirections) {
    p_features.m_sendDatagramSize = requestReceives;
    p_features.m_recvDatagramSize = requestSends;
  } else {
    p_features.m_recvDatagramSize = requestReceives;
    p_features.m_sendDatagramSize = requestSends;
  }
  return TRUE;
}

}  // namespace zor
