#include "zor_picture/codec/qoi_frame_encoder_context.h"

#include <cstddef>
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/containers/allocator.h"
#include "zor_common/containers/array.h"
#include "zor_common/memory/heap.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_picture/codec/image_frame_codec_steps.h"
#include "zor_picture/codec/qoi_frame_encoder.h"
#include "zor_picture/image/image.h"
#include "zor_picture/io/qoi_encode_into.h"
#include "zor_picture/io/qoi_pixel_rows.h"

namespace zor {

namespace {

// Packs the p_size QOI bytes at p_picture into p_bytes; false when nothing could be packed.
bool_t packBytes(const char* p_packing, const Array<uint8_t>& p_picture, Array<uint8_t>& p_bytes) {
  return zor_compressData(String(p_packing), p_picture.getData(), p_picture.getSize(), p_bytes, TRUE) != 0;
}

// An array that keeps its buffer from one frame to the next.
void growOnly(Array<uint8_t>& p_bytes) {
  (void)p_bytes.setAllocationModel(Array<uint8_t>::ALLOC_CONDITION_GROW_ONLY, Array<uint8_t>::ALLOC_STEP_DOUBLE);
}

// The context's RGBA frame for p_image's size, made or remade when the size changed; null when
// no image of that size can be had. Its pixels are taken with the heap's non-ending form, so a
// frame that finds no memory for them fails alone.
IImage* rgbaFrameFor(QoiFrameEncoderContextLevel& p_level, const IImage* p_image) {
  IImage* frame = p_level.m_rgbaFrame;
  if (frame != nullptr && frame->getWidth() == p_image->getWidth() && frame->getHeight() == p_image->getHeight()) {
    return frame;
  }
  p_level.releaseRgbaFrame();
  RefPtr<Image> made = RefPtr<Image>::adopt(zor_createObjectAs<Image>(ZOR_IMAGE_CLASS_GUID));
  if (made == nullptr) {
    return nullptr;
  }
  // Packed rows are what the saver writes as they are.
  const uint64_t rowBytes = uint64_t{p_image->getWidth()} * 4;
  const uint64_t size = rowBytes * p_image->getHeight();
  if (rowBytes > UINT32_MAX || size == 0) {
    return nullptr;
  }
  uint8_t* pixels = static_cast<uint8_t*>(zor_tryMalloc(static_cast<size_t>(size)));
  if (pixels == nullptr) {
    ZOR_LOG_WARN("Unable to encode qoi data. No memory for the %ux%u RGBA copy of the frame", p_image->getWidth(),
                 p_image->getHeight());
    return nullptr;
  }
  if (!made->adoptPixels(p_image->getWidth(), p_image->getHeight(), PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB,
                         pixels, size, size, getAllocator())) {
    zor_free(pixels);
    return nullptr;
  }
  if (made->getPitch() != rowBytes) {
    return nullptr;
  }
  p_level.m_rgbaFrame = made.detach();
  return p_level.m_rgbaFrame;
}

// Exports p_source as QOI into p_bytes; a BGRA image goes through the context's RGBA frame when
// that is free, which gives the same bytes as the saver's own copy.
bool_t exportQoi(QoiFrameEncoderContextLevel& p_level, IImage* p_source, Array<uint8_t>& p_bytes) {
  if (zor_isSwappableBgraImage(p_source) && p_level.m_rgbaFrameLock.tryLock()) {
    IImage* rgba = rgbaFrameFor(p_level, p_source);
    bool_t exported = FALSE;
    if (rgba != nullptr) {
      zor_swapBgraRowsToRgba(p_source, rgba->getData());
      exported = qoiEncodeImageInto(rgba, p_bytes);
    }
    p_level.m_rgbaFrameLock.unlock();
    if (rgba != nullptr) {
      return exported;
    }
  }
  return qoiEncodeImageInto(p_source, p_bytes);
}

}  // namespace

void QoiFrameEncoderContextLevel::releaseRgbaFrame() {
  if (m_rgbaFrame != nullptr) {
    m_rgbaFrame->release();
    m_rgbaFrame = nullptr;
  }
}

IPackedFrameData* QoiFrameEncoderContext::encode(IUnpackedFrameData* p_frame) {
  IFrameEncoder* encoder = getLevel().m_encoder.get();
  const FrameCodecInfo* codecInfo = encoder != nullptr ? encoder->getCodecInfo() : nullptr;
  if (p_frame == nullptr || p_frame->getSystemMemory(FALSE, TRUE) == nullptr) {
    ZOR_LOG_WARN("Cannot encode frame data with NULL content");
    return nullptr;
  }
  ZOR_ASSERT(codecInfo != NULL);
  IImage* packedBlocks = nullptr;
  IImage* source = zor_getImageToEncode(p_frame, *codecInfo, packedBlocks);
  RefPtr<IImage> packedBlocksHeld = RefPtr<IImage>::adopt(packedBlocks);
  if (source == nullptr) {
    return nullptr;
  }
  QoiFrameEncoderContextLevel& level = getLevel();
  RefPtr<IPackedFrameData> encodedFrame = RefPtr<IPackedFrameData>::adopt(level.m_packedFrames.acquire());
  const IImage* frameImage = p_frame->getSystemMemory(FALSE, TRUE);
  PackedFrameDataReserved* reserved = encodedFrame->getPackedFrameDataReserved();
  reserved->setWidth(frameImage->getWidth());
  reserved->setHeight(frameImage->getHeight());
  Array<uint8_t>& bytes = *reserved->getMutablePackedData();
  const char* packing = zor_getQoiPackingName(*codecInfo);
  if (packing == nullptr) {
    const bool_t exported = exportQoi(level, source, bytes);
    packedBlocksHeld.reset();
    if (!exported) {
      ZOR_LOG_WARN("Unable to encode qoi data. The picture cannot be written");
      return nullptr;
    }
    return encodedFrame.detach();
  }
  Array<uint8_t> ownPicture;
  Array<uint8_t>* spare = level.m_pictures.take();
  Array<uint8_t>& picture = spare != nullptr ? *spare : ownPicture;
  growOnly(picture);
  const bool_t exported = exportQoi(level, source, picture);
  packedBlocksHeld.reset();
  bool_t packed = FALSE;
  const uint32_t originalSize = static_cast<uint32_t>(picture.getSize());
  if (exported) {
    packed = packBytes(packing, picture, bytes);
  }
  level.m_pictures.give(spare);
  if (!exported) {
    ZOR_LOG_WARN("Unable to encode qoi data. The picture cannot be written");
    return nullptr;
  }
  if (!packed) {
    ZOR_LOG_WARN("Unable to encode qoi data. The %u picture bytes cannot be packed with %s", originalSize, packing);
    return nullptr;
  }
  reserved->setUncompressedSize(originalSize);
  return encodedFrame.detach();
}

}  // namespace zor
