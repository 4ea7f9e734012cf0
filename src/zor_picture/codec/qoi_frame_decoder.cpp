/*
 * Gives negotiation the codec's name and version and one request, in which RGB and lossless must
 * be agreed while packed blocks and both compressions may be left out.
 */
#include "zor_picture/codec/qoi_frame_decoder.h"

#include "zor_common/application/version.h"

namespace zor {

const String& QoiFrameDecoder::getLibName() const {
  static const String s_name("qoi");
  return s_name;
}

uint64_t QoiFrameDecoder::getLibVersion() const { return zor_encodeVersion64(2025, 1, 11); }

void QoiFrameDecoder::getCodecRequests(List<FrameCodecRequest*>& p_requests) {
  // Passed on through the list as a raw pointer; nothing here deletes it.
  FrameCodecRequest* request = new FrameCodecRequest();
  request->m_codecName = "qoi";
  request->m_rating = FrameCodecRatingEnum::FAST;
  request->m_planesModelSingle = RequestTypeEnum::MANDATORY;
  request->m_colorSpaceRGB = RequestTypeEnum::MANDATORY;
  request->m_lossless = RequestTypeEnum::MANDATORY;
  request->m_packedBlocks = RequestTypeEnum::OPTIONAL;
  request->m_multiSlice = RequestTypeEnum::OPTIONAL;
  // With neither compression agreed, decode reads the received bytes directly as a QOI picture.
  request->m_compressionLz4 = RequestTypeEnum::OPTIONAL;
  request->m_compressionZip = RequestTypeEnum::OPTIONAL;
  p_requests.pushBack(request);
}

}  // namespace zor
