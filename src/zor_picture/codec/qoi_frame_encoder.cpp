/*
 * Offers the codec in one proposal with the same mandatory and optional parts as the decoder's
 * request, and turns the agreed compressions into the packing name both contexts ask for on each
 * frame.
 */
#include "zor_picture/codec/qoi_frame_encoder.h"

#include "zor_common/application/version.h"

namespace zor {

const char* zor_getQoiPackingName(const FrameCodecInfo& p_info) {
  if (p_info.m_compressions.isEmpty()) {
    return nullptr;
  }
  // Later entries are not looked at: ZIP followed by LZ4 gives "zip".
  switch (p_info.m_compressions.frontConst()) {
    case CompressionTypeEnum::LZ4:
      return "lz4";
    case CompressionTypeEnum::ZIP:
      return "zip";
    default:
      // On null, encode writes the QOI bytes straight into the packed frame and leaves its
      // uncompressed size at 0.
      return nullptr;
  }
}

const String& QoiFrameEncoder::getLibName() const {
  // Static, so the returned reference stays valid after the call.
  static const String s_name("qoi");
  return s_name;
}

uint64_t QoiFrameEncoder::getLibVersion() const { return zor_encodeVersion64(2025, 1, 11); }

void QoiFrameEncoder::getCodecProposals(List<FrameCodecProposal*>& p_proposals) {
  FrameCodecProposal* proposal = new FrameCodecProposal();
  proposal->m_codecName = "qoi";
  proposal->m_rating = FrameCodecRatingEnum::FAST;
  proposal->m_adapterID = getAdapterID();
  proposal->m_planesModelSingle = ProposalTypeEnum::MANDATORY;
  proposal->m_colorSpaceRGB = ProposalTypeEnum::MANDATORY;
  proposal->m_lossless = ProposalTypeEnum::MANDATORY;
  proposal->m_packedBlocks = ProposalTypeEnum::OPTIONAL;
  proposal->m_multiSlice = ProposalTypeEnum::OPTIONAL;
  proposal->m_compressionLz4 = ProposalTypeEnum::OPTIONAL;
  proposal->m_compressionZip = ProposalTypeEnum::OPTIONAL;
  p_proposals.pushBack(proposal);
}

}  // namespace zor
