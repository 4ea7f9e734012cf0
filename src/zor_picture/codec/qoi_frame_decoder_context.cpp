#include "zor_picture/codec/qoi_frame_decoder_context.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_picture/codec/qoi_frame_encoder.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/i_diffmap.h"
#include "zor_picture/codec/image_frame_codec_steps.h"

namespace zor {

namespace {

// The QOI chunk that takes the most bytes is a whole RGBA pixel; the header and the end marker
// come on top.
constexpr uint64_t QOI_MOST_BYTES_PER_PIXEL = 5;
constexpr uint64_t QOI_FRAME_BYTES = 14 + 8;

// p_left x p_right, held at p_ceiling: block sizes and counts come from the peer.
uint64_t multiplyUpTo(uint64_t p_left, uint64_t p_right, uint64_t p_ceiling) {
  return p_left != 0 && p_right > p_ceiling / p_left ? p_ceiling : std::min(p_left * p_right, p_ceiling);
}

// The pixels of the largest picture the encoder writes for p_packed: the whole frame, or with packed
// blocks the slot grid of its changed blocks (the blank picture when none changed). Held at a
// ceiling far above any picture a decoder accepts, so that the byte count cannot wrap.
uint64_t getLargestPictureArea(const IPackedFrameData* p_packed, const FrameCodecInfo& p_info) {
  const uint64_t ceiling = uint64_t{1} << 56;
  const IDiffmap* map = p_packed->getDiffmap(FALSE);
  if (!p_info.m_packedBlocks || map == nullptr) {
    return multiplyUpTo(p_packed->getWidth(), p_packed->getHeight(), ceiling);
  }
  const uint64_t blockWidth = map->getBlockWidth();
  const uint64_t blockHeight = map->getBlockHeight();
  const uint8_t* blocks = map->getData();
  const uint64_t total = std::min<uint64_t>(uint64_t{map->getHBlocks()} * map->getVBlocks(), map->getSize());
  const uint64_t count =
      blocks == nullptr ? 0 : static_cast<uint64_t>(std::count_if(blocks, blocks + total, [](uint8_t p_value) {
        return p_value != 0;
      }));
  if (count == 0) {
    return multiplyUpTo(std::max<uint64_t>(32, blockWidth), std::max<uint64_t>(32, blockHeight), ceiling);
  }
  // The grid of the packed-blocks image: f + g slots across, f - g down.
  const uint64_t f = static_cast<uint64_t>(std::ceil(std::sqrt(static_cast<double>(count))));
  const uint64_t g = static_cast<uint64_t>(std::floor(std::sqrt(static_cast<double>(f * f - count))));
  return multiplyUpTo(multiplyUpTo(f + g, blockWidth, ceiling), multiplyUpTo(f - g, blockHeight, ceiling), ceiling);
}

}  // namespace

bool_t QoiFrameDecoderContext::initialize(IFrameDecoder* p_decoder) {
  getLevel().m_decoder.reset(p_decoder);
  return TRUE;
}

bool_t QoiFrameDecoderContext::deinitialize() {
  getLevel().m_decoder.reset(nullptr);
  return TRUE;
}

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
    IObject* decoded = zor_importFromData(ZOR_IMAGE_CLASS_GUID, VariableTypeEnum(0), p_packed->getPackedData(),
                                          String("qoi"), nullptr);
    return zor_finishFrameDecode(decoded, p_packed, *codecInfo, "qoi");
  }
  const uint32_t originalSize = p_packed->getUncompressedSize();
  if (originalSize == 0) {
    ZOR_LOG_WARN("Unable to retrieve original data size. Cannot decode");
    return nullptr;
  }
  // The size comes from the peer: nothing beyond what the largest picture of this frame takes is
  // allocated on its word.
  const uint64_t largest = getLargestPictureArea(p_packed, *codecInfo) * QOI_MOST_BYTES_PER_PIXEL + QOI_FRAME_BYTES;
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
  IObject* decoded = zor_importFromData(ZOR_IMAGE_CLASS_GUID, VariableTypeEnum(0), original, String("qoi"), nullptr);
  return zor_finishFrameDecode(decoded, p_packed, *codecInfo, "qoi");
}

IObject* QoiFrameDecoderContext::clone() const {
  QoiFrameDecoderContext* copy = new QoiFrameDecoderContext();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
