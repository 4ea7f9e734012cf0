// The viewer's pointer-cursor decode pipeline: the record of one received cursor image, the decode
// step that makes a pointer cursor of its bytes (the payload of the data message it came in:
// a "qoi" image, lz4-compressed or not) on the display channel's cursor pool, and the release step
// that hands the cursor to the connection's pointer-cursor callback in request order.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/math/vector2.h"
#include "zor_common/picture/pointer_cursor_type.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_remote/pipelines/ordered_pipeline.h"

namespace zor {

class DataMessage;
class IClientToServerRemoteConnection;
class IPointerCursorData;

// The largest cursor image, in pixels a side.
inline constexpr uint32_t ZOR_MAX_CURSOR_SIDE = 1024;
// The most bytes a QOI image of 1024 x 1024 pixels can take: 5 bytes a pixel, the 14-byte header
// and the 8-byte end marker. A larger stated size is refused before any buffer is made.
inline constexpr uint32_t ZOR_MAX_CURSOR_UNCOMPRESSED_SIZE = ZOR_MAX_CURSOR_SIDE * ZOR_MAX_CURSOR_SIDE * 5 + 14 + 8;

// One cursor on its way; every object it names but the connection is retained and released with it.
// The connection owns the pipeline and stops it before it goes, so a record never keeps it alive
// (the last reference dropped on the pipeline's result thread would stop the pipeline from within).
// The decode step fills m_cursor, left null when the bytes cannot be decoded.
class CursorFrameDecodeRecord : public ThreadData {
 public:
  CursorFrameDecodeRecord(IClientToServerRemoteConnection* p_connection, uint32_t p_screenIndex,
                          uint64_t p_cursorFrameID, const String& p_imageFormat, const Vector2<int>& p_hotSpot,
                          PointerCursorTypeEnum p_cursorType, const String& p_compression,
                          uint32_t p_uncompressedSize, DataMessage* p_message);
  // Out of line: the header leaves the held classes incomplete.
  ~CursorFrameDecodeRecord() override;
  CursorFrameDecodeRecord(const CursorFrameDecodeRecord&) = delete;
  CursorFrameDecodeRecord& operator=(const CursorFrameDecodeRecord&) = delete;

  IClientToServerRemoteConnection* m_connection;
  uint32_t m_screenIndex;
  uint64_t m_cursorFrameID;
  String m_imageFormat;
  Vector2<int> m_hotSpot;
  PointerCursorTypeEnum m_cursorType;
  // Empty when the bytes are not compressed.
  String m_compression;
  uint32_t m_uncompressedSize;
  RefPtr<DataMessage> m_message;
  RefPtr<IPointerCursorData> m_cursor;
};

// What a cursor update says of its bytes.
struct CursorPayload {
  // Its payload holds the image bytes.
  DataMessage* m_message;
  String m_imageFormat;
  PointerCursorTypeEnum m_cursorType;
  // Empty when the bytes are not compressed.
  String m_compression;
  uint32_t m_uncompressedSize;
};

// The decode step's work on the caller's thread: a new pointer cursor (the caller owns it) with
// the image or masks of the bytes, the hot spot and the type, or null with a WARN when the bytes
// do not decode. Without bytes, or with an uncompressed size of 0, the cursor has no image. Only
// "qoi" is decoded, of at most 1024 x 1024 pixels, and a compressed image of at most
// ZOR_MAX_CURSOR_UNCOMPRESSED_SIZE bytes that decompresses to exactly its stated size.
IPointerCursorData* zor_decodeCursorPayload(const CursorPayload& p_payload, uint64_t p_cursorFrameID,
                                            uint32_t p_screenIndex, const Vector2<int>& p_hotSpot);

// The two steps of the pipeline; the context is unused. A cursor that cannot be decoded is still
// acknowledged to the server in its turn, so the server's flow control goes on.
void zor_decodeCursorFrameRecord(CursorFrameDecodeRecord* p_record, void* p_context);
void zor_releaseCursorFrameRecord(CursorFrameDecodeRecord* p_record, void* p_context);

// The pipeline with the two steps, named "cursor frame decode" in its log lines.
class CursorFrameDecodePipeline : public OrderedPipeline<CursorFrameDecodeRecord> {
 public:
  CursorFrameDecodePipeline()
      : OrderedPipeline("cursor frame decode", &zor_decodeCursorFrameRecord, &zor_releaseCursorFrameRecord, nullptr) {}
};

// Checks the arguments (a data message and a pool are needed), builds the record and requests it.
// FALSE with a WARN when refused.
bool_t zor_requestCursorFrameDecode(CursorFrameDecodePipeline& p_pipeline,
                                    IClientToServerRemoteConnection* p_connection, uint32_t p_screenIndex,
                                    uint64_t p_frameID, const String& p_imageFormat, const Vector2<int>& p_hotSpot,
                                    PointerCursorTypeEnum p_cursorType, const String& p_compression,
                                    uint32_t p_uncompressedSize, ThreadPool* p_pool, DataMessage* p_message);

}  // namespace zor
