// The viewer's frame decode pipeline, a frame stage: the record of one received frame slice, the
// decode step that turns its packed bytes (the payload of the data message it came in) into an
// unpacked frame on a worker of the frame stream's pool, and the release step that hands the frame
// to the connection's frame callback in request order. The connection owns the pipeline and
// forwards its frameDecodeRequest to zor_requestFrameDecode.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/frame_layer_type.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_picture/codec/packed_frame_pool.h"
#include "zor_remote/pipelines/frame_stage.h"

namespace zor {

class DataMessage;
class IClientToServerRemoteConnection;
class IDiffmap;
class IFrameDecoderContext;
class IUnpackedFrameData;

// What a frame update says of one slice; the packed bytes are the payload of m_message.
struct FrameSlice {
  IFrameDecoderContext* m_frameDecoderContext;
  DataMessage* m_message;
  uint64_t m_frameID;
  uint8_t m_slice;
  uint32_t m_width;
  uint32_t m_height;
  uint64_t m_videoFrameID;
  // May be null.
  IDiffmap* m_diffmap;
  uint32_t m_uncompressedSize;
  // Where the view of the bytes the decoder reads comes from; null: a view of its own.
  PackedFramePool* m_views;
};

// One received slice to decode, from the data message it came in; the decode step leaves the
// unpacked frame as the record's result. The slice's frame ID and index are the address's.
class FrameDecodeRecord
    : public FrameStageRecord<IClientToServerRemoteConnection, IFrameDecoderContext, IUnpackedFrameData> {
 public:
  FrameDecodeRecord(IClientToServerRemoteConnection* p_connection, const FrameSliceAddress& p_address,
                    const FrameSlice& p_slice);
  // Out of line: the header leaves the held classes incomplete.
  ~FrameDecodeRecord() override;

  RefPtr<DataMessage> m_message;
  uint32_t m_width;
  uint32_t m_height;
  uint64_t m_videoFrameID;
  // May be null.
  RefPtr<IDiffmap> m_diffmap;
  uint32_t m_uncompressedSize;
  // The pipeline's, which outlives its records.
  PackedFramePool* m_views;
};

// The decode step's work on the caller's thread: the decoded frame (the caller owns it), or null.
// The decoder reads the bytes where they are, through a packed frame from p_slice.m_views when
// given, which is back in the pool when the call returns.
// A slice without payload becomes an opaque black RGBA_32 frame of the stated size. A size of 0 or
// above 16384 x 16384, or a diffmap that does not describe the frame's size, leaves the slice
// undecoded with a WARN; so does a decoder that returns nothing.
IUnpackedFrameData* zor_decodeFrameSlice(const FrameSlice& p_slice);

// The two steps of the pipeline; the context is the pipeline's stated frame rate (may be null).
void zor_decodeFrameRecord(FrameDecodeRecord* p_record, void* p_context);
void zor_releaseFrameRecord(FrameDecodeRecord* p_record, void* p_context);

// The frame rate a viewer states for a frame presented p_totalTime nanoseconds after it arrived
// (decode and present): one second over that time, at least 1 ns, held at 65535 rather than
// wrapped into the acknowledgement's 16 bits.
uint16_t zor_getViewerFramerate(int64_t p_totalTime);

// Acknowledges a frame the viewer will never present (its slice could not be decoded, or came for
// a stream the viewer does not have), so that the server's flow control moves on rather than wait
// for an answer that never comes. A p_framerate of 0 states no rate, which the server does not
// take as a bound.
void zor_acknowledgeDroppedFrame(IClientToServerRemoteConnection* p_connection, uint32_t p_frameStreamID,
                                 uint64_t p_frameID, uint16_t p_framerate);

// The pipeline with the two steps, named "frame decode" in its log lines. p_statedFramerate, when
// given, is the frame rate of the viewer's last acknowledgement, which its owner keeps: a slice
// that asked for an acknowledgement and is not delivered is acknowledged with it (else with 0).
class FrameDecodePipeline : public FrameStagePipeline<FrameDecodeRecord> {
 public:
  explicit FrameDecodePipeline(const Atomic<uint32_t>* p_statedFramerate = nullptr)
      : FrameStagePipeline("frame decode", "decode", FrameStageWaitEnum::ON_DISPATCH_THREAD, &zor_decodeFrameRecord,
                           &zor_releaseFrameRecord, const_cast<Atomic<uint32_t>*>(p_statedFramerate)) {}

  // The views its decode steps read received bytes through, one a slice being decoded.
  PackedFramePool& getViews() { return m_views; }

 private:
  PackedFramePool m_views;
};

// Checks the arguments (a decoder context, a data message and a pool are needed), builds the record
// and requests it. FALSE with a WARN when refused.
bool_t zor_requestFrameDecode(FrameDecodePipeline& p_pipeline, IClientToServerRemoteConnection* p_connection,
                              uint32_t p_screenIndex, FrameLayerTypeEnum p_layer, uint32_t p_frameStreamID,
                              uint64_t p_frameID, uint8_t p_slice, bool_t p_ackRequested,
                              IFrameDecoderContext* p_decoderContext, ThreadPool* p_pool, DataMessage* p_message,
                              uint32_t p_width, uint32_t p_height, uint64_t p_videoFrameID, IDiffmap* p_diffmap,
                              uint32_t p_uncompressedSize);

}  // namespace zor
