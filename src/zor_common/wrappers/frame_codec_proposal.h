// What a frame encoder offers: the codec it encodes, the graphics adapter it runs on, its speed
// class and, for each feature of the codec negotiation, whether it offers or needs it. Matched
// against one decoder request at a time, it gives the FrameCodecInfo both sides are set up with;
// the caller ranks the pairs that fit.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/records/proposal_type_enum.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

class FrameCodecInfo;
class FrameCodecRequest;

class FrameCodecProposal : public RefCountedData {
 public:
  // Empty strings, rating and every level NONE, adapter 0, every flag false.
  FrameCodecProposal();
  FrameCodecProposal(const FrameCodecProposal& p_other) = default;
  FrameCodecProposal& operator=(const FrameCodecProposal& p_other) = default;
  ~FrameCodecProposal() override;

  // As the request's, with the adapter after the rating (an absent adapter keeps the field).
  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  // Text formats get the four strings and the adapter as attributes in a first pass, the rest in
  // a second.
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;
  // TRUE when this proposal and p_request fit; p_info's strings, rating and adapter are then this
  // proposal's, the agreed values are appended to its sets (ordered by the request's priority,
  // then by family order) and its single-feature flags set. A failed match is a plain FALSE, with
  // nothing logged, and leaves p_info partly written. p_info's sets are appended to, so a new
  // info is passed for each match.
  virtual bool_t matchWithCodecRequest(const FrameCodecRequest& p_request, FrameCodecInfo& p_info) const;

  String m_codecName;
  String m_codecImplementation;
  String m_codecOptions;
  String m_hardwareDeviceName;
  FrameCodecRatingEnum m_rating;
  // 0 for none.
  uint64_t m_adapterID;

  ProposalTypeEnum m_planesModelSingle;
  ProposalTypeEnum m_planesModel420;
  ProposalTypeEnum m_planesModel410;
  ProposalTypeEnum m_planesModel411;
  ProposalTypeEnum m_planesModel422;
  ProposalTypeEnum m_planesModel444;
  // The encoder needs some YUV planes model, or some planes model, to be agreed.
  bool_t m_planesModelYUV;
  bool_t m_planesModel;

  ProposalTypeEnum m_colorSpaceRGB;
  ProposalTypeEnum m_colorSpaceBT601;
  ProposalTypeEnum m_colorSpaceBT601FullRange;
  ProposalTypeEnum m_colorSpaceBT709;
  ProposalTypeEnum m_colorSpaceBT709FullRange;
  bool_t m_colorSpaceYUV;
  bool_t m_colorSpace;

  ProposalTypeEnum m_codecProfileBaseline;
  ProposalTypeEnum m_codecProfileMain;
  ProposalTypeEnum m_codecProfileHigh;
  bool_t m_codecProfile;

  ProposalTypeEnum m_variableQuality;
  ProposalTypeEnum m_video;
  ProposalTypeEnum m_lossless;
  ProposalTypeEnum m_packedBlocks;
  ProposalTypeEnum m_multiSlice;

  ProposalTypeEnum m_compressionRle;
  ProposalTypeEnum m_compressionLz4;
  ProposalTypeEnum m_compressionZip;
  bool_t m_compression;
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::FrameCodecProposal>(const zor::FrameCodecProposal*) {
  static const zor::String s_name("FrameCodecProposal");
  return s_name;
}
