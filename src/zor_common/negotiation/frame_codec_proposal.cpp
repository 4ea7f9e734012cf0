#include "zor_common/negotiation/frame_codec_proposal.h"

#include "zor_common/negotiation/frame_codec_features.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_request.h"
#include "zor_common/records/negotiation_enum_names.h"
#include "zor_common/records/request_type_enum.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/negotiation/frame_codec_fields.h"

namespace zor {

namespace {

// Priority 0 (the plain levels) and the numbered priorities 1 to 16.
constexpr uint8_t PRIORITY_COUNT = 17;

enum class FeatureOutcomeEnum { REFUSED, NOT_AGREED, AGREED };

// A side that requires a feature the other does not take refuses the pair; whether the proposal
// merely offers or requires an agreed feature makes no difference.
FeatureOutcomeEnum decideFeature(RequestTypeEnum p_request, ProposalTypeEnum p_proposal) {
  if (p_request == RequestTypeEnum::NONE) {
    return p_proposal == ProposalTypeEnum::MANDATORY ? FeatureOutcomeEnum::REFUSED : FeatureOutcomeEnum::NOT_AGREED;
  }
  if (p_proposal == ProposalTypeEnum::NONE) {
    return zor_isRequestMandatory(p_request) ? FeatureOutcomeEnum::REFUSED : FeatureOutcomeEnum::NOT_AGREED;
  }
  return FeatureOutcomeEnum::AGREED;
}

// The agreed features of one family appended to the info's set, by the request's priority first
// and by family order within one priority. FALSE when a feature or a family flag of either side
// refuses the pair.
template <typename E, size_t N>
bool_t matchFamily(const FrameCodecFamily<E, N>& p_family, const FrameCodecProposal& p_proposal,
                   const FrameCodecRequest& p_request, FrameCodecInfo& p_info) {
  // The priority of each agreed feature; PRIORITY_COUNT for one not agreed.
  uint8_t priorities[N];
  bool_t agreed = FALSE;
  bool_t agreedYUV = FALSE;
  for (size_t i = 0; i < N; ++i) {
    const FrameCodecFeature<E>& feature = p_family.m_features[i];
    const RequestTypeEnum request = p_request.*feature.m_request;
    priorities[i] = PRIORITY_COUNT;
    switch (decideFeature(request, p_proposal.*feature.m_proposal)) {
      case FeatureOutcomeEnum::REFUSED:
        return FALSE;
      case FeatureOutcomeEnum::NOT_AGREED:
        break;
      case FeatureOutcomeEnum::AGREED:
        priorities[i] = zor_getRequestPriority(request);
        ZOR_ASSERT(priorities[i] < PRIORITY_COUNT);
        agreed = TRUE;
        agreedYUV = agreedYUV || feature.m_yuv;
        break;
    }
  }
  if (p_family.m_requestYUV != nullptr && (p_request.*p_family.m_requestYUV || p_proposal.*p_family.m_proposalYUV) &&
      !agreedYUV) {
    return FALSE;
  }
  if ((p_request.*p_family.m_requestAny || p_proposal.*p_family.m_proposalAny) && !agreed) {
    return FALSE;
  }
  HashSet<E>& set = p_info.*p_family.m_agreed;
  for (uint8_t priority = 0; priority < PRIORITY_COUNT; ++priority) {
    for (size_t i = 0; i < N; ++i) {
      if (priorities[i] == priority) {
        set.pushBack(p_family.m_features[i].m_value, nullptr);
      }
    }
  }
  return TRUE;
}

}  // namespace

bool_t FrameCodecProposal::matchWithCodecRequest(const FrameCodecRequest& p_request, FrameCodecInfo& p_info) const {
  if (!(m_codecName == p_request.m_codecName)) {
    return FALSE;
  }
  p_info.m_codecName = m_codecName;
  p_info.m_codecImplementation = m_codecImplementation;
  p_info.m_codecOptions = m_codecOptions;
  p_info.m_hardwareDeviceName = m_hardwareDeviceName;
  p_info.m_rating = m_rating;
  p_info.m_adapterID = m_adapterID;
  if (!matchFamily(FRAME_CODEC_PLANES_MODELS, *this, p_request, p_info) ||
      !matchFamily(FRAME_CODEC_COLOR_SPACES, *this, p_request, p_info) ||
      !matchFamily(FRAME_CODEC_PROFILES, *this, p_request, p_info)) {
    return FALSE;
  }
  for (const FrameCodecSingleFeature& feature : FRAME_CODEC_SINGLE_FEATURES) {
    const RequestTypeEnum request = p_request.*feature.m_request;
    const ProposalTypeEnum proposal = this->*feature.m_proposal;
    if (request == RequestTypeEnum::NONE) {
      // Not wanted: the info's flag is left as it was.
      if (proposal == ProposalTypeEnum::MANDATORY) {
        return FALSE;
      }
      continue;
    }
    if (proposal == ProposalTypeEnum::NONE && zor_isRequestMandatory(request)) {
      return FALSE;
    }
    p_info.*feature.m_agreed = proposal != ProposalTypeEnum::NONE ? TRUE : FALSE;
  }
  return matchFamily(FRAME_CODEC_COMPRESSIONS, *this, p_request, p_info);
}

}  // namespace zor
