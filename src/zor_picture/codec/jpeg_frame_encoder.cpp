#include "zor_picture/codec/jpeg_frame_encoder.h"

#include "zor_common/application/version.h"
#include "zor_picture/codec/jpeg_frame_encoder_context.h"

namespace zor {

const String& JpegFrameEncoder::getLibName() const {
  static const String s_name("stb_image");
  return s_name;
}

uint64_t JpegFrameEncoder::getLibVersion() const { return zor_encodeVersion64(2, 30, 0); }

void JpegFrameEncoder::getCodecProposals(List<FrameCodecProposal*>& p_proposals) {
  FrameCodecProposal* proposal = new FrameCodecProposal();
  proposal->m_codecName = "jpeg";
  proposal->m_rating = FrameCodecRatingEnum::FAST;
  proposal->m_adapterID = getAdapterID();
  proposal->m_planesModelSingle = ProposalTypeEnum::MANDATORY;
  proposal->m_planesModel420 = ProposalTypeEnum::MANDATORY;
  proposal->m_colorSpaceRGB = ProposalTypeEnum::MANDATORY;
  proposal->m_variableQuality = ProposalTypeEnum::MANDATORY;
  proposal->m_packedBlocks = ProposalTypeEnum::OPTIONAL;
  proposal->m_multiSlice = ProposalTypeEnum::OPTIONAL;
  p_proposals.pushBack(proposal);
}

bool_t JpegFrameEncoder::initialize(const FrameCodecInfo& p_info) {
  getLevel().m_codecInfo = p_info;
  return TRUE;
}

IFrameEncoderContext* JpegFrameEncoder::createFrameEncoderContext() {
  JpegFrameEncoderContext* context = new JpegFrameEncoderContext();
  context->initialize(dynamic_cast<IFrameEncoder*>(getTLIObject()));
  return context;
}

}  // namespace zor
