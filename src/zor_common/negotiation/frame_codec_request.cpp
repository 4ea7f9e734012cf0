/*
 * Narrows a decoder request to what an agreed info holds, walking the shared feature tables and
 * copying each level whose value or flag was agreed, with NONE put in place of the rest. Families
 * go through one template that also checks their flags; single features have no such check.
 */
#include "zor_common/negotiation/frame_codec_request.h"

#include "zor_common/negotiation/frame_codec_features.h"
#include "zor_common/negotiation/frame_codec_info.h"

namespace zor {

namespace {

// The request's levels of one family reduced to the values p_info agreed. FALSE when a family
// flag set in p_request finds nothing of its kind kept.
template <typename E, size_t N>
bool_t filterFamily(const FrameCodecFamily<E, N>& p_family, const FrameCodecRequest& p_request,
                    const FrameCodecInfo& p_info, FrameCodecRequest& p_filtered) {
  const HashSet<E>& agreed = p_info.*p_family.m_agreed;
  bool_t kept = FALSE;
  bool_t keptYUV = FALSE;
  for (const FrameCodecFeature<E>& feature : p_family.m_features) {
    // Membership in the agreed set alone decides: with two values requested and one agreed, that
    // one keeps its level, the other becomes NONE and kept is TRUE.
    if (agreed.check(feature.m_value)) {
      p_filtered.*feature.m_request = p_request.*feature.m_request;
      kept = TRUE;
      keptYUV = keptYUV || feature.m_yuv;
    } else {
      p_filtered.*feature.m_request = RequestTypeEnum::NONE;
    }
  }
  // A family without a YUV flag has a null member pointer, which must not be applied to a record.
  if (p_family.m_requestYUV != nullptr) {
    if (p_request.*p_family.m_requestYUV && !keptYUV) {
      return FALSE;
    }
    p_filtered.*p_family.m_requestYUV = p_request.*p_family.m_requestYUV;
  }
  if (p_request.*p_family.m_requestAny && !kept) {
    return FALSE;
  }
  p_filtered.*p_family.m_requestAny = p_request.*p_family.m_requestAny;
  return TRUE;
}

}  // namespace

bool_t FrameCodecRequest::filterWithCodecInfo(const FrameCodecInfo& p_info, FrameCodecRequest& p_filtered) const {
  p_filtered.m_codecName = m_codecName;
  if (!filterFamily(FRAME_CODEC_PLANES_MODELS, *this, p_info, p_filtered) ||
      !filterFamily(FRAME_CODEC_COLOR_SPACES, *this, p_info, p_filtered) ||
      !filterFamily(FRAME_CODEC_PROFILES, *this, p_info, p_filtered)) {
    return FALSE;
  }
  for (const FrameCodecSingleFeature& feature : FRAME_CODEC_SINGLE_FEATURES) {
    p_filtered.*feature.m_request = (p_info.*feature.m_agreed) ? this->*feature.m_request : RequestTypeEnum::NONE;
  }
  // Compressions come last, so a FALSE from here leaves the other families and the single features
  // already written.
  return filterFamily(FRAME_CODEC_COMPRESSIONS, *this, p_info, p_filtered);
}

}  // namespace zor
