#include "zor_remote/pipelines/cursor_decode_stage.h"

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/containers/array.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_core/transport/data_message.h"
#include "zor_picture/io/peer_image_import.h"

namespace zor {

CursorFrameDecodeRecord::CursorFrameDecodeRecord(IClientToServerRemoteConnection* p_connection,
                                                 uint32_t p_screenIndex, uint64_t p_cursorFrameID,
                                                 const String& p_imageFormat, const Vector2<int>& p_hotSpot,
                                                 PointerCursorTypeEnum p_cursorType, const String& p_compression,
                                                 uint32_t p_uncompressedSize, DataMessage* p_message)
    : m_connection(p_connection),
      m_screenIndex(p_screenIndex),
      m_cursorFrameID(p_cursorFrameID),
      m_imageFormat(p_imageFormat),
      m_hotSpot(p_hotSpot),
      m_cursorType(p_cursorType),
      m_compression(p_compression),
      m_uncompressedSize(p_uncompressedSize),
      m_message(RefPtr<DataMessage>::share(p_message)) {
  ZOR_ASSERT(p_connection != NULL);
  ZOR_ASSERT(p_message != NULL);
}

CursorFrameDecodeRecord::~CursorFrameDecodeRecord() = default;

namespace {

// The only image format a peer's cursor bytes are decoded as.
const char* const CURSOR_IMAGE_FORMATS = "qoi";

uint32_t readBigEndian32(const unsigned char* p_bytes) {
  return (uint32_t{p_bytes[0]} << 24) | (uint32_t{p_bytes[1]} << 16) | (uint32_t{p_bytes[2]} << 8) | p_bytes[3];
}

// A QOI header that states more than 1024 pixels a side is refused before the decoder makes the
// picture; a malformed header is left to the decoder to refuse.
bool_t isCursorImageSizeAllowed(const Array<unsigned char>& p_bytes) {
  if (p_bytes.getSize() < 12 || p_bytes[0] != 'q' || p_bytes[1] != 'o' || p_bytes[2] != 'i' || p_bytes[3] != 'f') {
    return TRUE;
  }
  const uint32_t width = readBigEndian32(p_bytes.getData() + 4);
  const uint32_t height = readBigEndian32(p_bytes.getData() + 8);
  if (width > ZOR_MAX_CURSOR_SIDE || height > ZOR_MAX_CURSOR_SIDE) {
    ZOR_LOG_WARN("Unable to decode pointer cursor image of %ux%u pixels, more than %ux%u", width, height,
                 ZOR_MAX_CURSOR_SIDE, ZOR_MAX_CURSOR_SIDE);
    return FALSE;
  }
  return TRUE;
}

// The image of the cursor's bytes, decompressed first when they are; null when they do not decode.
IImage* importCursorImage(const CursorPayload& p_payload) {
  DataMessage* message = p_payload.m_message;
  Array<unsigned char> payload;
  payload.bindFixedSizeData(message->getPayload(), message->getPayloadSize());
  Array<unsigned char> decompressed;
  const Array<unsigned char>* bytes = &payload;
  if (p_payload.m_compression.getLength() != 0) {
    if (p_payload.m_uncompressedSize > ZOR_MAX_CURSOR_UNCOMPRESSED_SIZE) {
      ZOR_LOG_WARN("Pointer cursor uncompressed data size:%u is above the limit of %u. Cannot decode",
                   p_payload.m_uncompressedSize, ZOR_MAX_CURSOR_UNCOMPRESSED_SIZE);
      payload.bindFixedSizeData(nullptr, 0);
      return nullptr;
    }
    decompressed.resize(p_payload.m_uncompressedSize);
    const size_t produced = zor_decompressData(p_payload.m_compression, payload.getData(), payload.getSize(),
                                               decompressed.getData(), decompressed.getSize());
    if (produced != p_payload.m_uncompressedSize) {
      ZOR_LOG_WARN("Original uncompressed data size:%u is different than decompressed data size:%u. Cannot decode",
                   p_payload.m_uncompressedSize, (unsigned int)produced);
      payload.bindFixedSizeData(nullptr, 0);
      return nullptr;
    }
    bytes = &decompressed;
  }
  RefPtr<IObject> imported;
  if (isCursorImageSizeAllowed(*bytes)) {
    imported = RefPtr<IObject>::adopt(
        zor_importPeerImageFromData(*bytes, p_payload.m_imageFormat, String(CURSOR_IMAGE_FORMATS)));
  }
  payload.bindFixedSizeData(nullptr, 0);
  IImage* image = dynamic_cast<IImage*>(imported.get());
  if (image == nullptr) {
    return nullptr;
  }
  if (image->getWidth() > ZOR_MAX_CURSOR_SIDE || image->getHeight() > ZOR_MAX_CURSOR_SIDE) {
    ZOR_LOG_WARN("Unable to decode pointer cursor image of %ux%u pixels, more than %ux%u", image->getWidth(),
                 image->getHeight(), ZOR_MAX_CURSOR_SIDE, ZOR_MAX_CURSOR_SIDE);
    return nullptr;
  }
  // The import's reference is the caller's.
  (void)imported.detach();
  return image;
}

// A new one-bit mask of p_width x p_height pixels and, over its bytes, a view of one 8-bit pixel a
// byte, into which a half of the received image is converted.
bool_t copyMask(const IImage* p_image, size_t p_sourceOffset, IImage* p_mask, const char* p_failure) {
  RefPtr<IImage> view = RefPtr<IImage>::adopt(zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID, FALSE));
  IImage* tmpImage = view.get();
  ZOR_ASSERT(tmpImage != NULL);
  view->bindFixedSizeData(p_mask->getData(), p_mask->getWidth() / 8, p_mask->getHeight(), p_mask->getPitch(),
                          PixelFormatEnum::LUMINANCE_8, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  if (!p_image->convert(p_sourceOffset, view->getWidth(), view->getHeight(), view.get(), 0, FALSE)) {
    ZOR_LOG_WARN("%s", p_failure);
    return FALSE;
  }
  return TRUE;
}

// The received image holds the AND mask in its upper half and the XOR mask in its lower half,
// each pixel one byte of eight mask pixels.
bool_t setMonochromeMasks(const CursorPayload& p_payload, IImage* p_image,
                          PointerCursorDataReserved* p_reserved) {
  if (p_payload.m_imageFormat != String("qoi")) {
    ZOR_LOG_WARN("Unable to decode monochrome mask image not in qoi format");
    return FALSE;
  }
  if (p_image->getFormat() != PixelFormatEnum::RGBA_32) {
    ZOR_LOG_WARN("Decoded monochrome mask image with unexpected pixel format:%d", (int)p_image->getFormat());
    return FALSE;
  }
  const uint32_t width = p_image->getWidth();
  const uint32_t maskHeight = p_image->getHeight() / 2;
  RefPtr<IImage> andMask = RefPtr<IImage>::adopt(zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID, FALSE));
  RefPtr<IImage> xorMask = RefPtr<IImage>::adopt(zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID, FALSE));
  IImage* andMaskImage = andMask.get();
  IImage* xorMaskImage = xorMask.get();
  ZOR_ASSERT(andMaskImage != NULL);
  ZOR_ASSERT(xorMaskImage != NULL);
  for (IImage* mask : {andMaskImage, xorMaskImage}) {
    mask->init(width * 8, maskHeight, 0, PixelFormatEnum::LUMINANCE_1, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  }
  if (!copyMask(p_image, 0, andMaskImage,
                "Unable to decode pointer cursor: copy AND mask image failed with type:Monochrome") ||
      !copyMask(p_image, size_t{p_image->getPitch()} * maskHeight, xorMaskImage,
                "Unable to decode pointer cursor: copy XOR mask image failed with type:Monochrome")) {
    return FALSE;
  }
  p_reserved->setANDMaskImage(andMaskImage);
  p_reserved->setXORMaskImage(xorMaskImage);
  return TRUE;
}

bool_t setCursorImages(const CursorPayload& p_payload, PointerCursorDataReserved* p_reserved) {
  RefPtr<IImage> image = RefPtr<IImage>::adopt(importCursorImage(p_payload));
  if (image == nullptr) {
    return FALSE;
  }
  switch (p_payload.m_cursorType) {
    case PointerCursorTypeEnum::TYPE_COLOR:
    case PointerCursorTypeEnum::MASKED_COLOR:
      p_reserved->setColorImage(image.get());
      return TRUE;
    case PointerCursorTypeEnum::MONOCHROME:
      return setMonochromeMasks(p_payload, image.get(), p_reserved);
    default:
      ZOR_LOG_WARN("Unknown cursor type:%d", (int)p_payload.m_cursorType);
      return FALSE;
  }
}

}  // namespace

IPointerCursorData* zor_decodeCursorPayload(const CursorPayload& p_payload, uint64_t p_cursorFrameID,
                                            uint32_t p_screenIndex, const Vector2<int>& p_hotSpot) {
  ZOR_ASSERT(p_payload.m_message != NULL);
  RefPtr<IPointerCursorData> pointerCursorData = RefPtr<IPointerCursorData>::adopt(
      zor_createObjectAs<IPointerCursorData>(ZOR_POINTER_CURSOR_DATA_CLASS_GUID, FALSE));
  ZOR_ASSERT(pointerCursorData != NULL);
  const int64_t start = zor_getCurrentTime();
  PointerCursorDataReserved* reserved = pointerCursorData->getPointerCursorDataReserved();
  if (p_payload.m_message->getPayloadSize() > 0 && p_payload.m_uncompressedSize != 0 &&
      !setCursorImages(p_payload, reserved)) {
    ZOR_LOG_WARN("Unable to decode pointer cursor frame data");
    return nullptr;
  }
  if (p_payload.m_cursorType == PointerCursorTypeEnum::INVISIBLE) {
    ZOR_LOG_DEBUG("Invisible pointer cursor frame:%llu. Enqueue cursor frame in screen:%u",
                  (unsigned long long)p_cursorFrameID, p_screenIndex);
  } else {
    ZOR_LOG_DEBUG("Decoded pointer cursor frame:%llu in %lf ms. Enqueue cursor frame in screen:%u",
                  (unsigned long long)p_cursorFrameID, (zor_getCurrentTime() - start) / 1e6, p_screenIndex);
  }
  reserved->setHotSpot(p_hotSpot);
  reserved->setType(p_payload.m_cursorType);
  return pointerCursorData.detach();
}

void zor_decodeCursorFrameRecord(CursorFrameDecodeRecord* p_record, void*) {
  ZOR_ASSERT(p_record != NULL);
  ZOR_ASSERT(p_record->m_connection != NULL);
  ZOR_LOG_TRACE("Start to decode cursor frame:%llu", (unsigned long long)p_record->m_cursorFrameID);
  const CursorPayload payload{p_record->m_message.get(), p_record->m_imageFormat, p_record->m_cursorType,
                              p_record->m_compression, p_record->m_uncompressedSize};
  p_record->m_cursor = RefPtr<IPointerCursorData>::adopt(
      zor_decodeCursorPayload(payload, p_record->m_cursorFrameID, p_record->m_screenIndex, p_record->m_hotSpot));
}

void zor_releaseCursorFrameRecord(CursorFrameDecodeRecord* p_record, void*) {
  ZOR_ASSERT(p_record != NULL);
  IClientToServerRemoteConnection* connection = p_record->m_connection;
  if (p_record->m_cursor != nullptr) {
    ClientEventReceivePointerCursorData_FUNC callback = connection->getEventReceivePointerCursorData();
    if (callback != nullptr) {
      callback(connection, p_record->m_screenIndex, p_record->m_cursorFrameID, p_record->m_cursor.get());
    }
  } else {
    // The application never sees this cursor, so it cannot acknowledge it; the server waits for
    // the acknowledgement before it sends the next one.
    const RefPtr<ICursorAckDisplayRemoteMessage> cursorAck = RefPtr<ICursorAckDisplayRemoteMessage>::adopt(
        zor_createObjectAs<ICursorAckDisplayRemoteMessage>(ZOR_CURSOR_ACK_DISPLAY_REMOTE_MESSAGE_CLASS_GUID, FALSE));
    ZOR_ASSERT(cursorAck != NULL);
    cursorAck->setScreenIndex(p_record->m_screenIndex);
    cursorAck->setFrameID(p_record->m_cursorFrameID);
    (void)connection->sendMessageAsync(cursorAck.get(), nullptr);
  }
  ZOR_LOG_TRACE("End decode of cursor frame:%llu", (unsigned long long)p_record->m_cursorFrameID);
}

bool_t zor_requestCursorFrameDecode(CursorFrameDecodePipeline& p_pipeline,
                                    IClientToServerRemoteConnection* p_connection, uint32_t p_screenIndex,
                                    uint64_t p_frameID, const String& p_imageFormat, const Vector2<int>& p_hotSpot,
                                    PointerCursorTypeEnum p_cursorType, const String& p_compression,
                                    uint32_t p_uncompressedSize, ThreadPool* p_pool, DataMessage* p_message) {
  ZOR_ASSERT(p_connection != NULL);
  if (p_message == nullptr) {
    ZOR_LOG_WARN("Cannot request pointer cursor frame decode from NULL data message");
    return FALSE;
  }
  if (p_pool == nullptr) {
    ZOR_LOG_WARN("Cannot decode pointer cursor frame data with NULL thread pool");
    return FALSE;
  }
  ZOR_LOG_TRACE("Start new async task to decode cursor frame:%llu", (unsigned long long)p_frameID);
  const RefPtr<CursorFrameDecodeRecord> record = RefPtr<CursorFrameDecodeRecord>::adopt(
      new CursorFrameDecodeRecord(p_connection, p_screenIndex, p_frameID, p_imageFormat, p_hotSpot, p_cursorType,
                                  p_compression, p_uncompressedSize, p_message));
  return p_pipeline.request(record.get(), p_pool);
}

}  // namespace zor
