#include "zor_picture/codec/jpeg_frame_decoder_context.h"

#include "zor_common/base/log.h"
#include "zor_common/text/string.h"
#include "zor_picture/codec/image_frame_codec_steps.h"
#include "zor_picture/io/image_loaders.h"

namespace zor {

IUnpackedFrameData* JpegFrameDecoderContext::decode(IPackedFrameData* p_packed) {
  if (p_packed == nullptr) {
    ZOR_LOG_WARN("Cannot decode from NULL packedFrame");
    return nullptr;
  }
  IFrameDecoder* decoder = getLevel().m_decoder.get();
  const FrameCodecInfo* codecInfo = decoder != nullptr ? decoder->getCodecInfo() : nullptr;
  ZOR_ASSERT(codecInfo != NULL);
  const Array<uint8_t>& bytes = p_packed->getPackedData();
  if (!zor_isEncodedPictureWithinFrame(p_packed, *codecInfo, bytes, "jpeg")) {
    return nullptr;
  }
  return zor_finishFrameDecode(stbLoadJpegFrameFromData(bytes), p_packed, *codecInfo, "jpeg");
}

}  // namespace zor
