/*
 * Names the library behind the built-in JPEG decoder and requests the "jpeg" codec on the shared
 * terms, at the same FAST rating the encoder proposes.
 */
#include "zor_picture/codec/jpeg_frame_decoder.h"

#include "zor_common/application/version.h"
#include "zor_picture/codec/image_frame_codec_steps.h"

namespace zor {

const String& JpegFrameDecoder::getLibName() const {
  static const String s_name("stb_image");
  return s_name;
}

uint64_t JpegFrameDecoder::getLibVersion() const { return zor_encodeVersion64(2, 30, 0); }

void JpegFrameDecoder::getCodecRequests(List<FrameCodecRequest*>& p_requests) {
  p_requests.pushBack(zor_newJpegCodecRequest(FrameCodecRatingEnum::FAST));
}

}  // namespace zor
