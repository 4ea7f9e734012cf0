#include "zor_picture/codec/jpeg_frame_decoder_context.h"

#include "zor_common/base/log.h"
#include "zor_common/text/string.h"
#include "zor_picture/codec/image_frame_codec_steps.h"

namespace zor {

IUnpackedFrameData* JpegFrameDecoderContext::decode(IPackedFrameData* p_packed) {
  if (p_packed == nullptr) {
    ZOR_LOG_WARN("Cannot decode from NULL packedFrame");
    return nullptr;
  }
  IFrameDecoder* decoder = getLevel().m_decoder.get();
  const FrameCodecInfo* codecInfo = decoder != nullptr ? decoder->getCodecInfo() : nullptr;
  ZOR_ASSERT(codecInfo != NULL);
  return zor_decodeFramePicture(p_packed, *codecInfo, p_packed->getPackedData(), "jpg", "jpeg");
}

}  // namespace zor
