#include "zor_remote/pipelines/frame_decode_stage.h"

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/math/color.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/transport/data_message.h"
#include "zor_picture/diffmap/diffmap.h"
#include "zor_picture/frame/packed_frame_data.h"
#include "zor_picture/image/image_size_limit.h"

namespace zor {

FrameDecodeRecord::FrameDecodeRecord(IClientToServerRemoteConnection* p_connection, const FrameSliceAddress& p_address,
                                     const FrameSlice& p_slice)
    : FrameStageRecord(p_connection, p_address, p_slice.m_frameDecoderContext),
      m_message(RefPtr<DataMessage>::share(p_slice.m_message)),
      m_width(p_slice.m_width),
      m_height(p_slice.m_height),
      m_videoFrameID(p_slice.m_videoFrameID),
      m_diffmap(RefPtr<IDiffmap>::share(p_slice.m_diffmap)),
      m_uncompressedSize(p_slice.m_uncompressedSize),
      m_views(p_slice.m_views) {
  ZOR_ASSERT(p_connection != NULL);
  ZOR_ASSERT(p_slice.m_frameDecoderContext != NULL);
  ZOR_ASSERT(p_slice.m_message != NULL);
}

FrameDecodeRecord::~FrameDecodeRecord() = default;

namespace {

// The peer states the size and the changed-block map: a decoder must never be handed a map that
// indexes outside the frame, nor make a picture beyond what the picture decoders accept.
bool_t isFrameShapeAllowed(const FrameSlice& p_slice) {
  if (p_slice.m_width == 0 || p_slice.m_height == 0 ||
      !zor_isDecodedImageSizeAllowed(p_slice.m_width, p_slice.m_height) ||
      p_slice.m_width > ZOR_MAX_DECODED_IMAGE_SIDE || p_slice.m_height > ZOR_MAX_DECODED_IMAGE_SIDE) {
    ZOR_LOG_WARN("Unable to decode frame:%llu (slice:%u) with size %ux%u. Frame dropped",
                 (unsigned long long)p_slice.m_frameID, (unsigned int)p_slice.m_slice, p_slice.m_width,
                 p_slice.m_height);
    return FALSE;
  }
  const IDiffmap* diffmap = p_slice.m_diffmap;
  if (diffmap == nullptr) {
    return TRUE;
  }
  const uint32_t blockWidth = diffmap->getBlockWidth();
  const uint32_t blockHeight = diffmap->getBlockHeight();
  // The size as the packed frame reader checks it, then the grid as a consistent map has it.
  if (!zor_isDiffmapOfFrameSize(diffmap, p_slice.m_width, p_slice.m_height) || blockWidth == 0 || blockHeight == 0 ||
      diffmap->getHBlocks() != zor_getDiffmapBlockCount(p_slice.m_width, blockWidth) ||
      diffmap->getVBlocks() != zor_getDiffmapBlockCount(p_slice.m_height, blockHeight) ||
      diffmap->getSize() != uint64_t{diffmap->getHBlocks()} * diffmap->getVBlocks()) {
    ZOR_LOG_WARN("Unable to decode frame:%llu (slice:%u): its diffmap does not match the frame size %ux%u. "
                 "Frame dropped",
                 (unsigned long long)p_slice.m_frameID, (unsigned int)p_slice.m_slice, p_slice.m_width,
                 p_slice.m_height);
    return FALSE;
  }
  return TRUE;
}

IUnpackedFrameData* decodePackedFrame(const FrameSlice& p_slice) {
  DataMessage* message = p_slice.m_message;
  RefPtr<IPackedFrameData> packedFrame = RefPtr<IPackedFrameData>::adopt(
      p_slice.m_views != nullptr ? p_slice.m_views->acquire()
                                 : zor_createObjectAs<IPackedFrameData>(ZOR_PACKED_FRAME_DATA_CLASS_GUID));
  ZOR_ASSERT(packedFrame != NULL);
  PackedFrameDataReserved* reserved = packedFrame->getPackedFrameDataReserved();
  // The packed frame reads the bytes where they arrived.
  reserved->getMutablePackedData()->bindFixedSizeData(message->getPayload(), message->getPayloadSize());
  reserved->setWidth(p_slice.m_width);
  reserved->setHeight(p_slice.m_height);
  reserved->setVideoFrameID(p_slice.m_videoFrameID);
  reserved->setDiffmap(p_slice.m_diffmap);
  reserved->setUncompressedSize(p_slice.m_uncompressedSize);
  IUnpackedFrameData* frame = p_slice.m_frameDecoderContext->decode(packedFrame.get());
  if (frame == nullptr) {
    ZOR_LOG_WARN("Unable to decode frame data");
  }
  // The bytes stay the message's, and the map the record's.
  reserved->getMutablePackedData()->bindFixedSizeData(nullptr, 0);
  reserved->setDiffmap(nullptr);
  return frame;
}

// An update without payload stands for a frame that is all black.
IUnpackedFrameData* makeBlackFrame(const FrameSlice& p_slice) {
  IUnpackedFrameData* frame = zor_createObjectAs<IUnpackedFrameData>(ZOR_UNPACKED_FRAME_DATA_CLASS_GUID);
  ZOR_ASSERT(frame != NULL);
  RefPtr<IImage> image = RefPtr<IImage>::adopt(zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID));
  ZOR_ASSERT(image != NULL);
  image->init(p_slice.m_width, p_slice.m_height, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB,
              PixelFormatEnum::NONE, 0);
  image->clearColor(ColorRGBA<float>(0.0f, 0.0f, 0.0f, 1.0f));
  UnpackedFrameDataReserved* reserved = frame->getUnpackedFrameDataReserved();
  reserved->setWidth(image->getWidth());
  reserved->setHeight(image->getHeight());
  reserved->setVideoFrameID(p_slice.m_videoFrameID);
  reserved->setSystemMemory(image.get());
  return frame;
}

}  // namespace

IUnpackedFrameData* zor_decodeFrameSlice(const FrameSlice& p_slice) {
  ZOR_ASSERT(p_slice.m_frameDecoderContext != NULL);
  ZOR_ASSERT(p_slice.m_message != NULL);
  if (!isFrameShapeAllowed(p_slice)) {
    return nullptr;
  }
  return p_slice.m_message->getPayloadSize() > 0 ? decodePackedFrame(p_slice) : makeBlackFrame(p_slice);
}

void zor_decodeFrameRecord(FrameDecodeRecord* p_record, void*) {
  ZOR_ASSERT(p_record != NULL);
  ZOR_ASSERT(p_record->m_connection != NULL);
  ZOR_ASSERT(p_record->m_context != NULL);
  ZOR_LOG_TRACE("Start to decode frame:%llu (slice:%u)", (unsigned long long)p_record->m_frameID,
                (unsigned int)p_record->m_slice);
  const int64_t start = zor_getCurrentTime();
  const FrameSlice slice{p_record->m_context.get(), p_record->m_message.get(), p_record->m_frameID,
                         p_record->m_slice,         p_record->m_width,         p_record->m_height,
                         p_record->m_videoFrameID,  p_record->m_diffmap.get(), p_record->m_uncompressedSize,
                         p_record->m_views};
  p_record->m_result = RefPtr<IUnpackedFrameData>::adopt(zor_decodeFrameSlice(slice));
  p_record->m_workTime = zor_getCurrentTime() - start;
  if (p_record->m_result != nullptr) {
    ZOR_LOG_DEBUG("Decoded frame:%llu (slice:%u) in %lf ms. Enqueue frame in screen:%u for rendering layer:%s",
                  (unsigned long long)p_record->m_frameID, (unsigned int)p_record->m_slice,
                  p_record->m_workTime / 1e6, p_record->m_screenIndex, zor_getFrameLayerTypeString(p_record->m_layer));
  }
}

void zor_releaseFrameRecord(FrameDecodeRecord* p_record, void* p_context) {
  ZOR_ASSERT(p_record != NULL);
  ClientEventReceiveFrame_FUNC callback = p_record->m_connection->getEventReceiveFrame();
  if (callback != nullptr && p_record->m_result != nullptr) {
    callback(p_record->m_connection, p_record->m_screenIndex, p_record->m_layer, p_record->m_frameStreamID,
             p_record->m_frameID, p_record->m_slice, p_record->m_ackRequested, p_record->m_workTime,
             p_record->m_result.get());
  } else if (p_record->m_result == nullptr && p_record->m_ackRequested) {
    // Undecoded or dropped on the way: the application never presents it, so never acknowledges it.
    const auto* statedFramerate = static_cast<const Atomic<uint32_t>*>(p_context);
    zor_acknowledgeDroppedFrame(p_record->m_connection, p_record->m_frameStreamID, p_record->m_frameID,
                                static_cast<uint16_t>(statedFramerate != nullptr ? statedFramerate->get() : 0));
  }
  ZOR_LOG_TRACE("End decode of frame:%llu (slice:%u)", (unsigned long long)p_record->m_frameID,
                (unsigned int)p_record->m_slice);
}

uint16_t zor_getViewerFramerate(int64_t p_totalTime) {
  const int64_t rate = 1000000000LL / (p_totalTime > 1 ? p_totalTime : 1);
  return static_cast<uint16_t>(rate < 65535 ? rate : 65535);
}

void zor_acknowledgeDroppedFrame(IClientToServerRemoteConnection* p_connection, uint32_t p_frameStreamID,
                                 uint64_t p_frameID, uint16_t p_framerate) {
  ZOR_ASSERT(p_connection != NULL);
  const RefPtr<IFrameAckDisplayRemoteMessage> frameAck = RefPtr<IFrameAckDisplayRemoteMessage>::adopt(
      zor_createObjectAs<IFrameAckDisplayRemoteMessage>(ZOR_FRAME_ACK_DISPLAY_REMOTE_MESSAGE_CLASS_GUID, FALSE));
  ZOR_ASSERT(frameAck != NULL);
  frameAck->setFrameStreamID(p_frameStreamID);
  frameAck->setFrameID(p_frameID);
  frameAck->setViewerFramerate(p_framerate);
  ZOR_LOG_DEBUG("Acknowledging dropped frame:%llu of stream:%u", static_cast<unsigned long long>(p_frameID),
                p_frameStreamID);
  (void)p_connection->sendMessageAsync(frameAck.get(), nullptr);
}

bool_t zor_requestFrameDecode(FrameDecodePipeline& p_pipeline, IClientToServerRemoteConnection* p_connection,
                              uint32_t p_screenIndex, FrameLayerTypeEnum p_layer, uint32_t p_frameStreamID,
                              uint64_t p_frameID, uint8_t p_slice, bool_t p_ackRequested,
                              IFrameDecoderContext* p_decoderContext, ThreadPool* p_pool, DataMessage* p_message,
                              uint32_t p_width, uint32_t p_height, uint64_t p_videoFrameID, IDiffmap* p_diffmap,
                              uint32_t p_uncompressedSize) {
  ZOR_ASSERT(p_connection != NULL);
  const FrameSliceAddress address{p_screenIndex, p_layer, p_frameStreamID, p_frameID, p_slice, p_ackRequested};
  const FrameSlice slice{p_decoderContext, p_message, p_frameID, p_slice,           p_width,
                         p_height,         p_videoFrameID, p_diffmap, p_uncompressedSize, &p_pipeline.getViews()};
  return p_pipeline.requestSlice({{p_decoderContext, "Cannot decompress frame data with NULL frame decoder context"},
                                  {p_message, "Cannot request frame decode from NULL data message"},
                                  {p_pool, "Cannot decompress frame data with NULL decoder thread pool"}},
                                 address, p_pool, ZOR_FUNCTION,
                                 [&] { return new FrameDecodeRecord(p_connection, address, slice); });
}

}  // namespace zor
