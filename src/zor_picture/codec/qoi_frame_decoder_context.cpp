#include "zor_picture/codec/qoi_frame_decoder_context.h"

#include <cstddef>
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_picture/codec/qoi_frame_encoder.h"
#include "zor_common/text/string.h"
#include "zor_picture/codec/image_frame_codec_steps.h"
#include "zor_picture/io/qoi_decode_into.h"

namespace zor {

namespace {

// The QOI chunk that takes the most bytes is a whole RGBA pixel; the header and the end marker
// come on top.
constexpr uint64_t QOI_MOST_BYTES_PER_PIXEL = 5;
constexpr uint64_t QOI_FRAME_BYTES = 14 + 8;

// The picture read straight into one of p_level's pooled frames, with the same checks and lines as
// the loader's own image gives through zor_decodeFramePicture: a whole picture into one of the
// stream's frames, packed blocks into a picture of their own that is then drawn into one.
IUnpackedFrameData* decodePicture(QoiFrameDecoderContextLevel& p_level, IPackedFrameData* p_packed,
                                  const FrameCodecInfo& p_info, const Array<uint8_t>& p_bytes) {
  IDiffmap* diffmap = p_packed->getDiffmap(FALSE);
  const bool packedBlocks = p_info.m_packedBlocks && diffmap != nullptr;
  if (!zor_isEncodedPictureWithinFrame(p_packed, p_info, p_bytes, "qoi")) {
    return nullptr;
  }
  uint32_t width = 0;
  uint32_t height = 0;
  int channels = 0;
  if (!qoiReadCheckedHeader(p_bytes, width, height, channels)) {
    ZOR_LOG_WARN("Unable to decode %s data. Decoded object is NULL", "qoi");
    return nullptr;
  }
  if (!packedBlocks && (width != p_packed->getWidth() || height != p_packed->getHeight())) {
    ZOR_LOG_WARN("Unable to decode %s data. Picture size:%ux%u is not the frame size:%ux%u", "qoi", width, height,
                 p_packed->getWidth(), p_packed->getHeight());
    return nullptr;
  }
  const PixelFormatEnum format = channels == 3 ? PixelFormatEnum::RGB_24 : PixelFormatEnum::RGBA_32;
  DecodedFramePool& pictures = packedBlocks ? p_level.m_packedPictures : p_level.m_frames;
  RefPtr<IUnpackedFrameData> frame =
      RefPtr<IUnpackedFrameData>::adopt(pictures.acquire(width, height, format, PictureWritesEnum::EVERY_PIXEL));
  IImage* image = frame != nullptr ? frame->getSystemMemory(FALSE, FALSE) : nullptr;
  const uint64_t rowBytes = uint64_t{width} * static_cast<uint64_t>(channels);
  // Rows the codec cannot write as they are (a padded pitch) go the loader's way.
  if (image == nullptr || image->getPitch() != rowBytes) {
    return zor_decodeFramePicture(p_packed, p_info, p_bytes, "qoi", "qoi", &p_level.m_frames);
  }
  if (!qoiDecodeInto(p_bytes, image->getData(), rowBytes * height)) {
    ZOR_LOG_WARN("Unable to decode %s data. Decoded object is NULL", "qoi");
    return nullptr;
  }
  if (packedBlocks) {
    // The finishing step takes a reference to the picture and gives it back once the blocks are
    // drawn; with the frame's let go here, the pool has the picture for the next frame.
    image->addRef();
    frame.reset();
    return zor_finishFrameDecode(image, p_packed, p_info, "qoi", &p_level.m_frames);
  }
  frame->getUnpackedFrameDataReserved()->setDiffmap(diffmap);
  return frame.detach();
}

// Unpacks p_packed's bytes into p_original, which keeps its block from frame to frame.
bool_t unpackBytes(const char* p_packing, IPackedFrameData* p_packed, uint32_t p_originalSize,
                   Array<unsigned char>& p_original) {
  (void)p_original.setAllocationModel(Array<unsigned char>::ALLOC_CONDITION_GROW_ONLY,
                                      Array<unsigned char>::ALLOC_STEP_DOUBLE);
  if (!p_original.resize(p_originalSize)) {
    ZOR_LOG_WARN("Unable to allocate %u bytes for the unpacked data. Cannot decode", p_originalSize);
    return FALSE;
  }
  const Array<uint8_t>& packed = p_packed->getPackedData();
  const size_t unpackedSize = zor_decompressData(String(p_packing), packed.getData(), packed.getSize(),
                                                 p_original.getData(), p_originalSize);
  if (unpackedSize != p_originalSize) {
    ZOR_LOG_WARN("Original uncompressed data size:%u is different than decompressed data size:%u. Cannot decode",
                 p_originalSize, static_cast<uint32_t>(unpackedSize));
    return FALSE;
  }
  return TRUE;
}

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
  QoiFrameDecoderContextLevel& level = getLevel();
  if (packing == nullptr) {
    return decodePicture(level, p_packed, *codecInfo, p_packed->getPackedData());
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
  Array<unsigned char> ownBytes;
  Array<unsigned char>* spare = level.m_unpacked.take();
  Array<unsigned char>& original = spare != nullptr ? *spare : ownBytes;
  IUnpackedFrameData* frame = nullptr;
  if (unpackBytes(packing, p_packed, originalSize, original)) {
    frame = decodePicture(level, p_packed, *codecInfo, original);
  }
  level.m_unpacked.give(spare);
  return frame;
}

}  // namespace zor
