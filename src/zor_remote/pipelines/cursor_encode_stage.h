// The server's pointer-cursor encode pipeline: the record of one grabbed cursor, the encode step
// that turns its image (or its two one-bit masks, stacked into one RGBA image) into "qoi" bytes
// packed with "lz4" on a worker of the caller's pool, and the release step that hands the update
// to the connection's display channel in request order. The connection owns the pipeline and
// forwards its cursorFrameEncodeRequest to zor_requestCursorFrameEncode.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_remote/pipelines/encode_channel_source.h"
#include "zor_remote/pipelines/ordered_pipeline.h"

namespace zor {

class IPointerCursorData;
class IServerToClientRemoteConnection;

// The image format and the packing every cursor update names.
inline constexpr const char* ZOR_CURSOR_IMAGE_FORMAT = "qoi";
inline constexpr const char* ZOR_CURSOR_COMPRESSION = "lz4";

// One cursor on its way; the cursor data is retained and released with it, the connection is not
// (the connection owns the pipeline and stops it before it goes). The encode step fills m_payload
// and m_uncompressedSize and sets m_encoded when an update is to go.
class CursorFrameEncodeRequestThreadData : public ThreadData {
 public:
  CursorFrameEncodeRequestThreadData(IServerToClientRemoteConnection* p_connection, uint32_t p_screenIndex,
                                     uint64_t p_cursorFrameID, IPointerCursorData* p_pointerCursorData);
  // Out of line: the header leaves the held class incomplete.
  ~CursorFrameEncodeRequestThreadData() override;
  CursorFrameEncodeRequestThreadData(const CursorFrameEncodeRequestThreadData&) = delete;
  CursorFrameEncodeRequestThreadData& operator=(const CursorFrameEncodeRequestThreadData&) = delete;

  IServerToClientRemoteConnection* m_connection;
  uint32_t m_screenIndex;
  uint64_t m_cursorFrameID;
  RefPtr<IPointerCursorData> m_pointerCursorData;
  // The packed QOI bytes; empty for an invisible cursor.
  Array<uint8_t> m_payload;
  // The byte count of the QOI bytes before packing; 0 for an invisible cursor.
  uint32_t m_uncompressedSize;
  bool_t m_encoded;
  bool_t m_channelGone;
  // Nanoseconds.
  int64_t m_encodeTime;
};

// The payload of a cursor update by the cursor's type, on the caller's thread:
// - TYPE_COLOR, MASKED_COLOR: the colour image as "qoi", packed with "lz4";
// - MONOCHROME: both masks must be LUMINANCE_1 and of one size; each mask's bytes, seen as 8-bit
//   pixels (a byte holds eight mask pixels), fill a half of a new RGBA_32 image of a width of the
//   mask's width / 8 and twice its height, the AND mask above the XOR mask; that image goes as a
//   colour image does;
// - INVISIBLE: no bytes, an uncompressed size of 0.
// FALSE, with a WARN for a failed step, for NONE, an unknown type, a missing image or mask, and
// every failure: no update is to be sent then.
bool_t zor_encodeCursorPayload(IPointerCursorData* p_cursor, Array<uint8_t>& p_payload, uint32_t& p_uncompressedSize);

// The two steps of the pipeline; the context is the pipeline's EncodeChannelSource (null: the
// plain one). A cursor whose display channel is gone is dropped with a WARN.
void zor_encodeCursorFrameRequest(CursorFrameEncodeRequestThreadData* p_record, void* p_context);
void zor_sendEncodedCursorFrame(CursorFrameEncodeRequestThreadData* p_record, void* p_context);

// The pipeline with the two steps, named "cursor frame encode" in its log lines. p_channels, when
// given, must outlive the pipeline.
class CursorFrameEncodePipeline : public OrderedPipeline<CursorFrameEncodeRequestThreadData> {
 public:
  explicit CursorFrameEncodePipeline(const EncodeChannelSource* p_channels = nullptr)
      : OrderedPipeline("cursor frame encode", &zor_encodeCursorFrameRequest, &zor_sendEncodedCursorFrame,
                        const_cast<EncodeChannelSource*>(p_channels)) {}
};

// Checks the arguments (a pool and cursor data are needed), waits until p_pool has a free worker,
// then builds the record and requests it. FALSE with a WARN when refused.
bool_t zor_requestCursorFrameEncode(CursorFrameEncodePipeline& p_pipeline,
                                    IServerToClientRemoteConnection* p_connection, uint32_t p_screenIndex,
                                    uint64_t p_cursorFrameID, ThreadPool* p_pool, IPointerCursorData* p_cursor);

}  // namespace zor
