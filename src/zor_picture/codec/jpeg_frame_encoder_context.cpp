/*
 * Turns an unpacked frame into a packed one holding a JPEG picture: the source image is chosen
 * first, then a pooled packed frame is sized and the "jpg" writer fills its bytes. The format info
 * and the writer are kept in the context's level once found, for later frames to use. A quality
 * set between frames is only stored, and reaches the writer with the next encode.
 */
#include "zor_picture/codec/jpeg_frame_encoder_context.h"

#include "zor_common/base/log.h"
#include "zor_common/picture/i_jpeg_format_info.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_picture/codec/image_frame_codec_steps.h"
#include "zor_picture/io/image_savers.h"
#include "zor_picture/io/jpeg_encode_into.h"

namespace zor {

bool_t JpegFrameEncoderContext::setQuality(uint8_t p_quality) {
  getLevel().m_quality = p_quality;
  return TRUE;
}

IPackedFrameData* JpegFrameEncoderContext::encode(IUnpackedFrameData* p_frame) {
  JpegFrameEncoderContextLevel& level = getLevel();
  IFrameEncoder* encoder = level.m_encoder.get();
  const FrameCodecInfo* codecInfo = encoder != nullptr ? encoder->getCodecInfo() : nullptr;
  if (p_frame == nullptr || p_frame->getSystemMemory(FALSE, TRUE) == nullptr) {
    ZOR_LOG_WARN("Cannot encode frame data with NULL content");
    return nullptr;
  }
  ZOR_ASSERT(codecInfo != NULL);
  IImage* packedBlocks = nullptr;
  IImage* source = zor_getImageToEncode(p_frame, *codecInfo, packedBlocks);
  // Adopted before the null check, so a packed-blocks image is released on every way out; for a
  // whole frame this holds null and source stays p_frame's own.
  const RefPtr<IImage> packedBlocksHeld = RefPtr<IImage>::adopt(packedBlocks);
  if (source == nullptr) {
    return nullptr;
  }
  RefPtr<IPackedFrameData> compressedFrame = RefPtr<IPackedFrameData>::adopt(level.m_packedFrames.acquire());
  // The size stated is the whole frame's, not the packed picture's: one changed 64x64 block of a
  // 1920x1080 frame still states 1920x1080, the size the decoder draws into.
  const IImage* frameImage = p_frame->getSystemMemory(FALSE, TRUE);
  compressedFrame->getPackedFrameDataReserved()->setWidth(frameImage->getWidth());
  compressedFrame->getPackedFrameDataReserved()->setHeight(frameImage->getHeight());
  if (level.m_formatInfo == nullptr) {
    level.m_formatInfo =
        RefPtr<IJpegFormatInfo>::adopt(zor_createObjectAs<IJpegFormatInfo>(ZOR_JPEG_FORMAT_INFO_CLASS_GUID));
  }
  if (level.m_formatInfo == nullptr) {
    // Without the options class the quality cannot reach the writer: a picture at another quality
    // than the one asked for is not sent.
    ZOR_LOG_WARN("Unable to encode jpeg data. No JPEG format info can be created");
    return nullptr;
  }
  static const String s_format("jpg");
  if (level.m_writer == nullptr) {
    level.m_writer = zor_findExportToDataCallback(ZOR_IMAGE_CLASS_GUID, s_format);
  }
  level.m_formatInfo->setQuality(level.m_quality);
  Array<uint8_t>& bytes = *compressedFrame->getPackedFrameDataReserved()->getMutablePackedData();
  bool_t written = FALSE;
  // The module's own saver is called directly so that it can work with a copy image kept in the
  // level; when none can be taken, ownCopy serves this call alone.
  if (level.m_writer == &stbSaveImageToData) {
    RefPtr<IImage> ownCopy;
    RefPtr<IImage>* spare = level.m_copies.take();
    written = stbEncodeJpegInto(source, bytes, level.m_formatInfo.get(), spare != nullptr ? *spare : ownCopy);
    level.m_copies.give(spare);
  } else if (level.m_writer != nullptr) {
    written = level.m_writer(source, bytes, s_format, level.m_formatInfo.get());
  }
  if (!written) {
    ZOR_LOG_WARN("Unable to encode jpeg data. The picture cannot be written");
    return nullptr;
  }
  return compressedFrame.detach();
}

}  // namespace zor
