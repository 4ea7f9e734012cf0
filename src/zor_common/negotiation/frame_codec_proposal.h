// What a frame encoder offers: the codec it encodes, the graphics adapter it runs on, its speed
// class and, for each feature of the codec negotiation, whether it offers or needs it. Matched
// against one decoder request at a time, it gives the FrameCodecInfo both sides are set up with;
// the caller ranks the pairs that fit.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/negotiation/frame_codec_fields.h"
#include "zor_common/negotiation/negotiation_record.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/records/negotiation_enum_names.h"
#include "zor_common/records/proposal_type_enum.h"
#include "zor_common/text/string.h"

namespace zor {

class FrameCodecInfo;
class FrameCodecRequest;

// The rows in their order: the request's, with the adapter after the rating. Until a read the
// strings are empty, the rating and every level NONE, the adapter 0 and every flag false.
class FrameCodecProposal : public NegotiationRecordT<FrameCodecProposal> {
 public:
  // TRUE when this proposal and p_request fit; p_info's strings, rating and adapter are then this
  // proposal's, the agreed values are appended to its sets (ordered by the request's priority,
  // then by family order) and its single-feature flags set. A failed match is a plain FALSE, with
  // nothing logged, and leaves p_info partly written. p_info's sets are appended to, so a new
  // info is passed for each match.
  virtual bool_t matchWithCodecRequest(const FrameCodecRequest& p_request, FrameCodecInfo& p_info) const;

  // The adapter is 0 for none. Each family flag (planesModelYUV, planesModel, ...) says the
  // encoder needs some YUV value, or some value, of its family to be agreed.
#define ZOR_FRAME_CODEC_PROPOSAL_FIELDS(p_row)                                                                      \
  ZOR_FRAME_CODEC_NAME_ROWS(p_row)                                                                                  \
  p_row(Adapter, m_adapterID, "adapterID", ATTRIBUTE, 0)                                                            \
  ZOR_FRAME_CODEC_FEATURE_ROWS(p_row, ProposalCodecLevel, ProposalTypeEnum::NONE, &zor_convertProposalTypeEnumName)
  ZOR_RECORD_FIELDS(FrameCodecProposal, ZOR_FRAME_CODEC_PROPOSAL_FIELDS)
#undef ZOR_FRAME_CODEC_PROPOSAL_FIELDS
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::FrameCodecProposal>(const zor::FrameCodecProposal*) {
  static const zor::String s_name("FrameCodecProposal");
  return s_name;
}
