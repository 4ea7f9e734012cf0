// The server's frame encode pipeline, a frame stage: the record of one frame slice to send, the
// encode step that packs its unpacked frame with the stream's encoder context on a worker of the
// caller's pool, and the release step that hands the packed frame to the connection's display
// channel in request order. Frames of every screen and layer of a connection share the one
// pipeline, so their updates leave in the order they were asked for. The connection owns the
// pipeline and forwards its frameEncodeRequest to zor_requestFrameEncode.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/frame_layer_type.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_remote/pipelines/encode_channel_source.h"
#include "zor_remote/pipelines/frame_stage.h"

namespace zor {

class IFrameEncoderContext;
class IPackedFrameData;
class IServerToClientRemoteConnection;
class IUnpackedFrameData;

// One slice to encode, from its unpacked frame; the encode step leaves the packed frame as the
// record's result. The screen and the layer are only for log lines.
class FrameEncodeRequestThreadData
    : public FrameStageRecord<IServerToClientRemoteConnection, IFrameEncoderContext, IPackedFrameData> {
 public:
  FrameEncodeRequestThreadData(IServerToClientRemoteConnection* p_connection, const FrameSliceAddress& p_address,
                               IFrameEncoderContext* p_frameEncoderContext, IUnpackedFrameData* p_unpackedFrame);
  // Out of line: the header leaves the held classes incomplete.
  ~FrameEncodeRequestThreadData() override;

  RefPtr<IUnpackedFrameData> m_unpackedFrame;
  // Set by the encode step when it found no display channel and dropped the slice.
  bool_t m_channelGone;
};

// The two steps of the pipeline; the context is the pipeline's EncodeChannelSource (null: the
// plain one). A slice whose display channel is gone is neither encoded nor sent, with a WARN.
void zor_encodeFrameRequest(FrameEncodeRequestThreadData* p_record, void* p_context);
void zor_sendEncodedFrame(FrameEncodeRequestThreadData* p_record, void* p_context);

// The pipeline with the two steps, named "frame encode" in its log lines. p_channels, when given,
// must outlive the pipeline.
class FrameEncodePipeline : public FrameStagePipeline<FrameEncodeRequestThreadData> {
 public:
  explicit FrameEncodePipeline(const EncodeChannelSource* p_channels = nullptr)
      : FrameStagePipeline("frame encode", "encode", FrameStageWaitEnum::ON_CALLER, &zor_encodeFrameRequest,
                           &zor_sendEncodedFrame, const_cast<EncodeChannelSource*>(p_channels)) {}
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
