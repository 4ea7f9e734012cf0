#include "zor_remote/pipelines/cursor_encode_stage.h"

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/math/vector2.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/text/string.h"

namespace zor {

CursorFrameEncodeRequestThreadData::CursorFrameEncodeRequestThreadData(IServerToClientRemoteConnection* p_connection,
                                                                       uint32_t p_screenIndex,
                                                                       uint64_t p_cursorFrameID,
                                                                       IPointerCursorData* p_pointerCursorData)
    : m_connection(p_connection),
      m_screenIndex(p_screenIndex),
      m_cursorFrameID(p_cursorFrameID),
      m_pointerCursorData(RefPtr<IPointerCursorData>::share(p_pointerCursorData)),
      m_uncompressedSize(0),
      m_encoded(FALSE),
      m_channelGone(FALSE),
      m_encodeTime(0) {
  ZOR_ASSERT(p_connection != NULL);
  ZOR_ASSERT(p_pointerCursorData != NULL);
}

CursorFrameEncodeRequestThreadData::~CursorFrameEncodeRequestThreadData() = default;

namespace {

// p_image as "qoi", packed with "lz4" into p_payload; p_uncompressedSize takes the QOI byte count.
// p_what names the image in the failure's line ("color image", "mask image").
bool_t exportPacked(IImage* p_image, Array<uint8_t>& p_payload, uint32_t& p_uncompressedSize, const char* p_what) {
  Array<unsigned char> qoi;
  if (!zor_exportToData(ZOR_IMAGE_CLASS_GUID, p_image, qoi, String(ZOR_CURSOR_IMAGE_FORMAT), nullptr) ||
      qoi.getSize() == 0 || qoi.getSize() > UINT32_MAX) {
    ZOR_LOG_WARN("Unable to encode pointer cursor: export %s in %s format failed", p_what, ZOR_CURSOR_IMAGE_FORMAT);
    return FALSE;
  }
  if (zor_compressData(String(ZOR_CURSOR_COMPRESSION), qoi.getData(), qoi.getSize(), p_payload, TRUE) == 0) {
    ZOR_LOG_WARN("Unable to encode pointer cursor: compress %u bytes with %s failed", (unsigned int)qoi.getSize(),
                 ZOR_CURSOR_COMPRESSION);
    p_payload.clear();
    return FALSE;
  }
  p_uncompressedSize = static_cast<uint32_t>(qoi.getSize());
  return TRUE;
}

bool_t isOneBitMask(const IImage* p_mask) {
  return p_mask != nullptr && p_mask->getFormat() == PixelFormatEnum::LUMINANCE_1 && p_mask->getData() != nullptr;
}

// Converts the bytes of p_mask, seen as p_width x height 8-bit pixels, into p_stacked from
// p_offset bytes on.
bool_t copyMaskBytes(IImage* p_mask, uint32_t p_width, IImage* p_view, IImage* p_stacked, size_t p_offset,
                     const char* p_failure) {
  p_view->bindFixedSizeData(p_mask->getData(), p_width, p_mask->getHeight(), p_mask->getPitch(),
                            PixelFormatEnum::LUMINANCE_8, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  const bool_t copied = p_view->convert(0, p_width, p_mask->getHeight(), p_stacked, p_offset, FALSE);
  p_view->bindFixedSizeData(nullptr, 0, 0, 0, PixelFormatEnum::LUMINANCE_8, ColorSpaceEnum::RGB,
                            PixelFormatEnum::NONE, 0);
  if (!copied) {
    ZOR_LOG_WARN("%s", p_failure);
  }
  return copied;
}

bool_t encodeMonochrome(IPointerCursorData* p_cursor, Array<uint8_t>& p_payload, uint32_t& p_uncompressedSize) {
  IImage* andMask = p_cursor->getANDMaskImage(FALSE);
  IImage* xorMask = p_cursor->getXORMaskImage(FALSE);
  if (!isOneBitMask(andMask) || !isOneBitMask(xorMask)) {
    return FALSE;
  }
  static const char* const AND_FAILURE =
      "Unable to encode pointer cursor: copy AND mask image failed with type:Monochrome";
  static const char* const XOR_FAILURE =
      "Unable to encode pointer cursor: copy XOR mask image failed with type:Monochrome";
  const uint32_t width = andMask->getWidth() / 8;
  const uint32_t height = andMask->getHeight();
  if (width == 0 || height == 0 || height > UINT32_MAX / 2) {
    ZOR_LOG_WARN("%s", AND_FAILURE);
    return FALSE;
  }
  // The lower half has room for a mask of the AND mask's size only.
  if (xorMask->getWidth() != andMask->getWidth() || xorMask->getHeight() != height) {
    ZOR_LOG_WARN("%s", XOR_FAILURE);
    return FALSE;
  }
  RefPtr<IImage> view1 = RefPtr<IImage>::adopt(zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID, FALSE));
  RefPtr<IImage> view2 = RefPtr<IImage>::adopt(zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID, FALSE));
  RefPtr<IImage> stacked = RefPtr<IImage>::adopt(zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID, FALSE));
  IImage* tmpImage1 = view1.get();
  IImage* tmpImage2 = view2.get();
  IImage* tmpImage3 = stacked.get();
  ZOR_ASSERT(tmpImage1 != NULL);
  ZOR_ASSERT(tmpImage2 != NULL);
  ZOR_ASSERT(tmpImage3 != NULL);
  tmpImage3->init(width, height * 2, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  if (tmpImage3->getData() == nullptr) {
    ZOR_LOG_WARN("%s", AND_FAILURE);
    return FALSE;
  }
  return copyMaskBytes(andMask, width, tmpImage1, tmpImage3, 0, AND_FAILURE) &&
         copyMaskBytes(xorMask, width, tmpImage2, tmpImage3, size_t{tmpImage3->getPitch()} * height, XOR_FAILURE) &&
         exportPacked(tmpImage3, p_payload, p_uncompressedSize, "mask image");
}

}  // namespace

bool_t zor_encodeCursorPayload(IPointerCursorData* p_cursor, Array<uint8_t>& p_payload, uint32_t& p_uncompressedSize) {
  ZOR_ASSERT(p_cursor != NULL);
  p_payload.clear();
  p_uncompressedSize = 0;
  switch (p_cursor->getType()) {
    case PointerCursorTypeEnum::TYPE_COLOR:
    case PointerCursorTypeEnum::MASKED_COLOR: {
      IImage* image = p_cursor->getColorImage(FALSE);
      return image != nullptr &&
             exportPacked(image, p_payload, p_uncompressedSize, "color image");
    }
    case PointerCursorTypeEnum::MONOCHROME:
      return encodeMonochrome(p_cursor, p_payload, p_uncompressedSize);
    case PointerCursorTypeEnum::INVISIBLE:
      return TRUE;
    default:
      return FALSE;
  }
}

void zor_encodeCursorFrameRequest(CursorFrameEncodeRequestThreadData* p_record, void* p_context) {
  ZOR_ASSERT(p_record != NULL);
  ZOR_ASSERT(p_record->m_connection != NULL);
  ZOR_ASSERT(p_record->m_pointerCursorData != NULL);
  {
    RefPtr<IServerDisplayRemoteChannel> channel = RefPtr<IServerDisplayRemoteChannel>::adopt(
        zor_acquireEncodeDisplayChannel(static_cast<const EncodeChannelSource*>(p_context), p_record->m_connection));
    if (channel == nullptr) {
      ZOR_LOG_WARN("Unable to send pointer cursor frame:%llu in screen:%u: no display channel. Cursor dropped",
                   (unsigned long long)p_record->m_cursorFrameID, p_record->m_screenIndex);
      p_record->m_channelGone = TRUE;
      return;
    }
  }
  const int64_t start = zor_getCurrentTime();
  p_record->m_encoded =
      zor_encodeCursorPayload(p_record->m_pointerCursorData.get(), p_record->m_payload, p_record->m_uncompressedSize);
  p_record->m_encodeTime = zor_getCurrentTime() - start;
  if (!p_record->m_encoded) {
    ZOR_LOG_WARN("Unable to encode pointer cursor frame:%llu in screen:%u", (unsigned long long)p_record->m_cursorFrameID,
                 p_record->m_screenIndex);
  }
}

void zor_sendEncodedCursorFrame(CursorFrameEncodeRequestThreadData* p_record, void* p_context) {
  ZOR_ASSERT(p_record != NULL);
  if (!p_record->m_encoded) {
    return;
  }
  RefPtr<IServerDisplayRemoteChannel> channel = RefPtr<IServerDisplayRemoteChannel>::adopt(
      zor_acquireEncodeDisplayChannel(static_cast<const EncodeChannelSource*>(p_context), p_record->m_connection));
  if (channel == nullptr) {
    ZOR_LOG_WARN("Unable to send pointer cursor frame:%llu in screen:%u: no display channel. Cursor dropped",
                 (unsigned long long)p_record->m_cursorFrameID, p_record->m_screenIndex);
    return;
  }
  IPointerCursorData* cursor = p_record->m_pointerCursorData.get();
  const bool_t invisible = cursor->getType() == PointerCursorTypeEnum::INVISIBLE;
  if (invisible) {
    ZOR_LOG_DEBUG("Send invisible cursor frame:%llu in screen:%u to client",
                  (unsigned long long)p_record->m_cursorFrameID, p_record->m_screenIndex);
  } else {
    ZOR_LOG_DEBUG("Encoded pointer cursor frame:%llu in %lf ms. Send cursor frame in screen:%u to client with payload "
                  "size:%llu",
                  (unsigned long long)p_record->m_cursorFrameID, p_record->m_encodeTime / 1e6, p_record->m_screenIndex,
                  (unsigned long long)p_record->m_payload.getSize());
  }
  (void)channel->sendCursorFrameUpdate(p_record->m_screenIndex, p_record->m_cursorFrameID,
                                       String(ZOR_CURSOR_IMAGE_FORMAT), cursor->getHotSpot(), cursor->getType(),
                                       String(ZOR_CURSOR_COMPRESSION), p_record->m_uncompressedSize,
                                       invisible ? nullptr : &p_record->m_payload);
  p_record->m_payload.clear();
}

bool_t zor_requestCursorFrameEncode(CursorFrameEncodePipeline& p_pipeline,
                                    IServerToClientRemoteConnection* p_connection, uint32_t p_screenIndex,
                                    uint64_t p_cursorFrameID, ThreadPool* p_pool, IPointerCursorData* p_cursor) {
  ZOR_ASSERT(p_connection != NULL);
  if (p_pool == nullptr) {
    ZOR_LOG_WARN("Cannot encode cursor frame data with NULL thread pool");
    return FALSE;
  }
  if (p_cursor == nullptr) {
    ZOR_LOG_WARN("Cannot request cursor frame encoding from NULL pointer cursor data");
    return FALSE;
  }
  ZOR_LOG_TRACE("Start new async task to encode cursor frame:%llu", (unsigned long long)p_cursorFrameID);
  const RefPtr<CursorFrameEncodeRequestThreadData> record = RefPtr<CursorFrameEncodeRequestThreadData>::adopt(
      new CursorFrameEncodeRequestThreadData(p_connection, p_screenIndex, p_cursorFrameID, p_cursor));
  return p_pipeline.requestOnCaller(record.get(), p_pool);
}

}  // namespace zor
