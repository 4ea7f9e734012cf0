#include "zor_picture/codec/qoi_frame_encoder_context.h"

#include <cstddef>

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/text/string.h"
#include "zor_picture/codec/image_frame_codec_steps.h"
#include "zor_picture/codec/qoi_frame_encoder.h"

namespace zor {

namespace {

// Replaces p_bytes with their packed form; false when nothing could be packed.
bool_t packBytes(const char* p_packing, Array<uint8_t>& p_bytes) {
  Array<unsigned char> original;
  original.pushBackRange(p_bytes.getData(), p_bytes.getSize());
  return zor_compressData(String(p_packing), original.getData(), original.getSize(), p_bytes, TRUE) != 0;
}

}  // namespace

bool_t QoiFrameEncoderContext::initialize(IFrameEncoder* p_encoder) {
  getLevel().m_encoder.reset(p_encoder);
  return TRUE;
}

bool_t QoiFrameEncoderContext::deinitialize() {
  getLevel().m_encoder.reset(nullptr);
  return TRUE;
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
  if (source == nullptr) {
    return nullptr;
  }
  IPackedFrameData* encodedFrame =
      zor_createPackedFrameFor(p_frame->getSystemMemory(FALSE, TRUE), "encodedFrame != NULL");
  PackedFrameDataReserved* reserved = encodedFrame->getPackedFrameDataReserved();
  Array<uint8_t>& bytes = *reserved->getMutablePackedData();
  const bool_t exported = zor_exportToData(ZOR_IMAGE_CLASS_GUID, source, bytes, String("qoi"), nullptr);
  if (packedBlocks != nullptr) {
    packedBlocks->release();
  }
  if (!exported) {
    ZOR_LOG_WARN("Unable to encode qoi data. The picture cannot be written");
    encodedFrame->release();
    return nullptr;
  }
  const char* packing = zor_getQoiPackingName(*codecInfo);
  if (packing != nullptr) {
    const uint32_t originalSize = static_cast<uint32_t>(bytes.getSize());
    if (!packBytes(packing, bytes)) {
      ZOR_LOG_WARN("Unable to encode qoi data. The %u picture bytes cannot be packed with %s", originalSize, packing);
      encodedFrame->release();
      return nullptr;
    }
    reserved->setUncompressedSize(originalSize);
  }
  return encodedFrame;
}

IObject* QoiFrameEncoderContext::clone() const {
  QoiFrameEncoderContext* copy = new QoiFrameEncoderContext();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
