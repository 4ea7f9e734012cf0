#include "zor_remote/pipelines/frame_encode_stage.h"

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"

namespace zor {

FrameEncodeRequestThreadData::FrameEncodeRequestThreadData(IServerToClientRemoteConnection* p_connection,
                                                           uint32_t p_screenIndex, FrameLayerTypeEnum p_layer,
                                                           uint32_t p_frameStreamID, uint64_t p_frameID,
                                                           uint8_t p_slice, bool_t p_lastSlice,
                                                           IFrameEncoderContext* p_frameEncoderContext,
                                                           IUnpackedFrameData* p_unpackedFrame)
    : m_connection(p_connection),
      m_screenIndex(p_screenIndex),
      m_layer(p_layer),
      m_frameStreamID(p_frameStreamID),
      m_frameID(p_frameID),
      m_slice(p_slice),
      m_lastSlice(p_lastSlice),
      m_frameEncoderContext(p_frameEncoderContext),
      m_unpackedFrame(p_unpackedFrame),
      m_packedFrame(nullptr),
      m_encodeTime(0),
      m_channelGone(FALSE) {
  ZOR_ASSERT(p_connection != NULL);
  ZOR_ASSERT(p_frameEncoderContext != NULL);
  ZOR_ASSERT(p_unpackedFrame != NULL);
  m_frameEncoderContext->addRef();
  m_unpackedFrame->addRef();
}

FrameEncodeRequestThreadData::~FrameEncodeRequestThreadData() {
  ZOR_ASSERT(m_connection != NULL);
  ZOR_ASSERT(m_frameEncoderContext != NULL);
  ZOR_ASSERT(m_unpackedFrame != NULL);
  if (m_packedFrame != nullptr) {
    m_packedFrame->release();
  }
  m_unpackedFrame->release();
  m_frameEncoderContext->release();
}

void zor_encodeFrameRequest(FrameEncodeRequestThreadData* p_record, void* p_context) {
  ZOR_ASSERT(p_record != NULL);
  ZOR_ASSERT(p_record->m_connection != NULL);
  ZOR_ASSERT(p_record->m_frameEncoderContext != NULL);
  const char* layerName = zor_getFrameLayerTypeString(p_record->m_layer);
  {
    // Encoding for a viewer that stopped its display is wasted; the release step looks again.
    RefPtr<IServerDisplayRemoteChannel> channel = RefPtr<IServerDisplayRemoteChannel>::adopt(
        zor_acquireEncodeDisplayChannel(static_cast<const EncodeChannelSource*>(p_context), p_record->m_connection));
    if (channel == nullptr) {
      ZOR_LOG_WARN("Unable to send frame:%llu (slice:%u) in screen:%u for layer:%s: no display channel. Frame dropped",
                   (unsigned long long)p_record->m_frameID, (unsigned int)p_record->m_slice, p_record->m_screenIndex,
                   layerName);
      p_record->m_channelGone = TRUE;
      return;
    }
  }
  const int64_t start = zor_getCurrentTime();
  IPackedFrameData* packedFrame = p_record->m_frameEncoderContext->encode(p_record->m_unpackedFrame);
  if (packedFrame == nullptr) {
    ZOR_LOG_WARN("Unable to encode frame:%llu (slice:%u) in screen:%u for layer:%s",
                 (unsigned long long)p_record->m_frameID, (unsigned int)p_record->m_slice, p_record->m_screenIndex,
                 layerName);
    return;
  }
  p_record->m_encodeTime = zor_getCurrentTime() - start;
  // The update carries the changed blocks the slicer found, whatever map the encoder left.
  packedFrame->getPackedFrameDataReserved()->setDiffmap(p_record->m_unpackedFrame->getDiffmap(FALSE));
  p_record->m_packedFrame = packedFrame;
}

void zor_sendEncodedFrame(FrameEncodeRequestThreadData* p_record, void* p_context) {
  ZOR_ASSERT(p_record != NULL);
  if (p_record->m_packedFrame == nullptr) {
    return;
  }
  const char* layerName = zor_getFrameLayerTypeString(p_record->m_layer);
  RefPtr<IServerDisplayRemoteChannel> channel = RefPtr<IServerDisplayRemoteChannel>::adopt(
      zor_acquireEncodeDisplayChannel(static_cast<const EncodeChannelSource*>(p_context), p_record->m_connection));
  if (channel == nullptr) {
    ZOR_LOG_WARN("Unable to send frame:%llu (slice:%u) in screen:%u for layer:%s: no display channel. Frame dropped",
                 (unsigned long long)p_record->m_frameID, (unsigned int)p_record->m_slice, p_record->m_screenIndex,
                 layerName);
    return;
  }
  ZOR_LOG_DEBUG("Encoded frame:%llu (slice:%u) in %lf ms. Send frame in screen:%u for layer:%s to client with "
                "payload size:%llu",
                (unsigned long long)p_record->m_frameID, (unsigned int)p_record->m_slice,
                p_record->m_encodeTime / 1e6, p_record->m_screenIndex, layerName,
                (unsigned long long)p_record->m_packedFrame->getPackedData().getSize());
  (void)channel->sendFrameUpdate(p_record->m_frameStreamID, p_record->m_frameID, p_record->m_slice,
                                 p_record->m_lastSlice, p_record->m_packedFrame);
  // The bytes are the channel's now or lost; the record need not hold them until it goes.
  p_record->m_packedFrame->release();
  p_record->m_packedFrame = nullptr;
}

bool_t zor_requestFrameEncode(FrameEncodePipeline& p_pipeline, IServerToClientRemoteConnection* p_connection,
                              uint32_t p_screenIndex, FrameLayerTypeEnum p_layer, uint32_t p_frameStreamID,
                              uint64_t p_frameID, uint8_t p_slice, bool_t p_lastSlice,
                              IFrameEncoderContext* p_encoderContext, ThreadPool* p_pool,
                              IUnpackedFrameData* p_frame) {
  ZOR_ASSERT(p_connection != NULL);
  if (p_encoderContext == nullptr) {
    ZOR_LOG_WARN("Cannot encode frame data with NULL frame encoder context");
    return FALSE;
  }
  if (p_pool == nullptr) {
    ZOR_LOG_WARN("Cannot encode frame data with NULL encoder thread pool");
    return FALSE;
  }
  if (p_frame == nullptr) {
    ZOR_LOG_WARN("Cannot request frame encoding from NULL unpacked frame");
    return FALSE;
  }
  ZOR_LOG_TRACE("Start new async task to encode frame:%llu (slice:%u)", (unsigned long long)p_frameID,
                (unsigned int)p_slice);
  FrameEncodeRequestThreadData* record =
      new FrameEncodeRequestThreadData(p_connection, p_screenIndex, p_layer, p_frameStreamID, p_frameID, p_slice,
                                       p_lastSlice, p_encoderContext, p_frame);
  const bool_t requested = p_pipeline.requestOnCaller(record, p_pool);
  record->release();
  return requested;
}

}  // namespace zor
