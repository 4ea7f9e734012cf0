#include "zor_picture/codec/qoi_frame_decoder_context.h"

#include <cstddef>
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_picture/codec/qoi_frame_encoder.h"
#include "zor_common/text/string.h"
#include "zor_picture/codec/image_frame_codec_steps.h"

namespace zor {

namespace {

// The QOI chunk that takes the most bytes is a whole RGBA pixel; the header and the end marker
// come on top.
constexpr uint64_t QOI_MOST_BYTES_PER_PIXEL = 5;
constexpr uint64_t QOI_FRAME_BYTES = 14 + 8;

}  // namespace

IUnpackedFrameData* QoiFrameDecoderContext::decode(IPackedFrameData* p_packed) {
  if (p_packed == nullptr) {
    ZOR_LOG_WARN("Cannot decode from NULL packedFrame");
    return nullptr;
  }
  IFrameDecoder* decoder = getLevel().m_decoder.get();
  const FrameCodecInfo* codecInfo = decoder != nullptr ? decoder->getCodecInfo() : nullptr;
  ZOR_ASSERT(codecInfo != NULL);
  const char* packing = zor_getQoiPackingName(*codecInfo);
  if (packing == nullptr) {
    return zor_decodeFramePicture(p_packed, *codecInfo, p_packed->getPackedData(), "qoi", "qoi");
  }
  const uint32_t originalSize = p_packed->getUncompressedSize();
  if (originalSize == 0) {
    ZOR_LOG_WARN("Unable to retrieve original data size. Cannot decode");
    return nullptr;
  }
  // The size comes from the peer: nothing beyond what the largest picture of this frame takes is
  // allocated on its word.
  const uint64_t largest = zor_getLargestPictureArea(p_packed, *codecInfo) * QOI_MOST_BYTES_PER_PIXEL + QOI_FRAME_BYTES;
  if (originalSize > largest) {
    ZOR_LOG_WARN("Original uncompressed data size:%u is beyond the %llu bytes of the frame's largest picture. "
                 "Cannot decode",
                 originalSize, static_cast<unsigned long long>(largest));
    return nullptr;
  }
  Array<unsigned char> original;
  if (!original.resize(originalSize)) {
    ZOR_LOG_WARN("Unable to allocate %u bytes for the unpacked data. Cannot decode", originalSize);
    return nullptr;
  }
  const Array<uint8_t>& packed = p_packed->getPackedData();
  const size_t unpackedSize =
      zor_decompressData(String(packing), packed.getData(), packed.getSize(), original.getData(), originalSize);
  if (unpackedSize != originalSize) {
    ZOR_LOG_WARN("Original uncompressed data size:%u is different than decompressed data size:%u. Cannot decode",
                 originalSize, static_cast<uint32_t>(unpackedSize));
    return nullptr;
  }
  return zor_decodeFramePicture(p_packed, *codecInfo, original, "qoi", "qoi");
}

}  // namespace zor
