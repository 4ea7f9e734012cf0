#include "zor_remote/pipelines/frame_encode_stage.h"

#include <utility>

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
                                                           const FrameSliceAddress& p_address,
                                                           IFrameEncoderContext* p_frameEncoderContext,
                                                           IUnpackedFrameData* p_unpackedFrame)
    : FrameStageRecord(p_connection, p_address, p_frameEncoderContext),
      m_unpackedFrame(RefPtr<IUnpackedFrameData>::share(p_unpackedFrame)),
      m_channelGone(FALSE) {
  ZOR_ASSERT(p_connection != NULL);
  ZOR_ASSERT(p_frameEncoderContext != NULL);
  ZOR_ASSERT(p_unpackedFrame != NULL);
}

FrameEncodeRequestThreadData::~FrameEncodeRequestThreadData() = default;

void zor_encodeFrameRequest(FrameEncodeRequestThreadData* p_record, void* p_context) {
  ZOR_ASSERT(p_record != NULL);
  ZOR_ASSERT(p_record->m_connection != NULL);
  ZOR_ASSERT(p_record->m_context != NULL);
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
  RefPtr<IPackedFrameData> packedFrame =
      RefPtr<IPackedFrameData>::adopt(p_record->m_context->encode(p_record->m_unpackedFrame.get()));
  if (packedFrame == nullptr) {
    ZOR_LOG_WARN("Unable to encode frame:%llu (slice:%u) in screen:%u for layer:%s",
                 (unsigned long long)p_record->m_frameID, (unsigned int)p_record->m_slice, p_record->m_screenIndex,
                 layerName);
    return;
  }
  p_record->m_workTime = zor_getCurrentTime() - start;
  // The update carries the changed blocks the slicer found, whatever map the encoder left.
  packedFrame->getPackedFrameDataReserved()->setDiffmap(p_record->m_unpackedFrame->getDiffmap(FALSE));
  p_record->m_result = std::move(packedFrame);
}

void zor_sendEncodedFrame(FrameEncodeRequestThreadData* p_record, void* p_context) {
  ZOR_ASSERT(p_record != NULL);
  if (p_record->m_result == nullptr) {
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
                p_record->m_workTime / 1e6, p_record->m_screenIndex, layerName,
                (unsigned long long)p_record->m_result->getPackedData().getSize());
  (void)channel->sendFrameUpdate(p_record->m_frameStreamID, p_record->m_frameID, p_record->m_slice,
                                 p_record->m_ackRequested, p_record->m_result.get());
  // The bytes are the channel's now or lost; the record need not hold them until it goes.
  p_record->m_result.reset();
}

bool_t zor_requestFrameEncode(FrameEncodePipeline& p_pipeline, IServerToClientRemoteConnection* p_connection,
                              uint32_t p_screenIndex, FrameLayerTypeEnum p_layer, uint32_t p_frameStreamID,
                              uint64_t p_frameID, uint8_t p_slice, bool_t p_lastSlice,
                              IFrameEncoderContext* p_encoderContext, ThreadPool* p_pool,
                              IUnpackedFrameData* p_frame) {
  ZOR_ASSERT(p_connection != NULL);
  const FrameSliceAddress address{p_screenIndex, p_layer, p_frameStreamID, p_frameID, p_slice, p_lastSlice};
  return p_pipeline.requestSlice({{p_encoderContext, "Cannot encode frame data with NULL frame encoder context"},
                                  {p_pool, "Cannot encode frame data with NULL encoder thread pool"},
                                  {p_frame, "Cannot request frame encoding from NULL unpacked frame"}},
                                 address, p_pool, ZOR_FUNCTION, [&] {
                                   return new FrameEncodeRequestThreadData(p_connection, address, p_encoderContext,
                                                                           p_frame);
                                 });
}

}  // namespace zor
