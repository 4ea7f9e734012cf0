/*
 * Proposes the "jpeg" codec on the terms the decoder requests, also rated FAST, with the adapter
 * ID this encoder has when the proposals are asked for.
 */
#include "zor_picture/codec/jpeg_frame_encoder.h"

#include "zor_common/application/version.h"
#include "zor_picture/codec/image_frame_codec_steps.h"

namespace zor {

const String& JpegFrameEncoder::getLibName() const {
  static const String s_name("stb_image");
  return s_name;
}

uint64_t JpegFrameEncoder::getLibVersion() const { return zor_encodeVersion64(2, 30, 0); }

void JpegFrameEncoder::getCodecProposals(List<FrameCodecProposal*>& p_proposals) {
  p_proposals.pushBack(zor_newJpegCodecProposal(FrameCodecRatingEnum::FAST, getAdapterID()));
}

}  // namespace zor
