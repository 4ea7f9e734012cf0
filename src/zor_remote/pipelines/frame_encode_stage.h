// The server's frame encode pipeline: the record of one frame slice to send, the encode step that
// packs its unpacked frame with the stream's encoder context on a worker of the caller's pool, and
// the release step that hands the packed frame to the connection's display channel in request
// order. Frames of every screen and layer of a connection share the one pipeline, so their updates
// leave in the order they were asked for. The connection owns the pipeline and forwards its
// frameEncodeRequest to zor_requestFrameEncode.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/frame_layer_type.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_remote/pipelines/encode_channel_source.h"
#include "zor_remote/pipelines/ordered_pipeline.h"

namespace zor {

class IFrameEncoderContext;
class IPackedFrameData;
class IServerToClientRemoteConnection;
class IUnpackedFrameData;

// One slice on its way; every object it names but the connection is retained and released with it.
// The connection owns the pipeline and stops it before it goes, so a record never keeps it alive
// (the last reference dropped on the pipeline's result thread would stop the pipeline from within).
// The encode step fills m_packedFrame (left null when the slice is not encoded) and m_encodeTime.
class FrameEncodeRequestThreadData : public ThreadData {
 public:
  FrameEncodeRequestThreadData(IServerToClientRemoteConnection* p_connection, uint32_t p_screenIndex,
                               FrameLayerTypeEnum p_layer, uint32_t p_frameStreamID, uint64_t p_frameID,
                               uint8_t p_slice, bool_t p_lastSlice, IFrameEncoderContext* p_frameEncoderContext,
                               IUnpackedFrameData* p_unpackedFrame);
  ~FrameEncodeRequestThreadData() override;
  FrameEncodeRequestThreadData(const FrameEncodeRequestThreadData&) = delete;
  FrameEncodeRequestThreadData& operator=(const FrameEncodeRequestThreadData&) = delete;

  IServerToClientRemoteConnection* m_connection;
  // Only for log lines.
  uint32_t m_screenIndex;
  FrameLayerTypeEnum m_layer;
  uint32_t m_frameStreamID;
  uint64_t m_frameID;
  uint8_t m_slice;
  // Set on the last slice of a frame; the update asks for its acknowledgement.
  bool_t m_lastSlice;
  IFrameEncoderContext* m_frameEncoderContext;
  IUnpackedFrameData* m_unpackedFrame;
  IPackedFrameData* m_packedFrame;
  // Nanoseconds.
  int64_t m_encodeTime;
  // Set by the encode step when it found no display channel and dropped the slice.
  bool_t m_channelGone;
};

// The two steps of the pipeline; the context is the pipeline's EncodeChannelSource (null: the
// plain one). A slice whose display channel is gone is neither encoded nor sent, with a WARN.
void zor_encodeFrameRequest(FrameEncodeRequestThreadData* p_record, void* p_context);
void zor_sendEncodedFrame(FrameEncodeRequestThreadData* p_record, void* p_context);

// The pipeline with the two steps, named "frame encode" in its log lines. p_channels, when given,
// must outlive the pipeline.
class FrameEncodePipeline : public OrderedPipeline<FrameEncodeRequestThreadData> {
 public:
  explicit FrameEncodePipeline(const EncodeChannelSource* p_channels = nullptr)
      : OrderedPipeline("frame encode", &zor_encodeFrameRequest, &zor_sendEncodedFrame,
                        const_cast<EncodeChannelSource*>(p_channels)) {}
};

// Checks the arguments (an encoder context, a pool and a frame are needed), waits until p_pool has
// a free worker, then builds the record and requests it. FALSE with a WARN when refused; the
// outcome of the encoding is only logged.
bool_t zor_requestFrameEncode(FrameEncodePipeline& p_pipeline, IServerToClientRemoteConnection* p_connection,
                              uint32_t p_screenIndex, FrameLayerTypeEnum p_layer, uint32_t p_frameStreamID,
                              uint64_t p_frameID, uint8_t p_slice, bool_t p_lastSlice,
                              IFrameEncoderContext* p_encoderContext, ThreadPool* p_pool,
                              IUnpackedFrameData* p_frame);

}  // namespace zor
