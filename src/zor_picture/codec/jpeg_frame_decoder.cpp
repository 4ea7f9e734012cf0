#include "zor_picture/codec/jpeg_frame_decoder.h"

#include "zor_common/application/version.h"
#include "zor_picture/codec/jpeg_frame_decoder_context.h"

namespace zor {

const String& JpegFrameDecoder::getLibName() const {
  static const String s_name("stb_image");
  return s_name;
}

uint64_t JpegFrameDecoder::getLibVersion() const { return zor_encodeVersion64(2, 30, 0); }

void JpegFrameDecoder::getCodecRequests(List<FrameCodecRequest*>& p_requests) {
  FrameCodecRequest* request = new FrameCodecRequest();
  request->m_codecName = "jpeg";
  request->m_rating = FrameCodecRatingEnum::FAST;
  request->m_planesModelSingle = RequestTypeEnum::MANDATORY;
  request->m_planesModel420 = RequestTypeEnum::MANDATORY;
  request->m_colorSpaceRGB = RequestTypeEnum::MANDATORY;
  request->m_variableQuality = RequestTypeEnum::MANDATORY;
  request->m_packedBlocks = RequestTypeEnum::OPTIONAL;
  request->m_multiSlice = RequestTypeEnum::OPTIONAL;
  p_requests.pushBack(request);
}

bool_t JpegFrameDecoder::initialize(const FrameCodecInfo& p_info) {
  getLevel().m_codecInfo = p_info;
  return TRUE;
}

IFrameDecoderContext* JpegFrameDecoder::createFrameDecoderContext() {
  JpegFrameDecoderContext* context = new JpegFrameDecoderContext();
  context->initialize(dynamic_cast<IFrameDecoder*>(getTLIObject()));
  return context;
}

}  // namespace zor
