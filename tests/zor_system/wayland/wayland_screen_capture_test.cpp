// The PipeWire screen capture: what this system answers without a portal session, and the stream
// path through the capture's detached stream, fed format parameters built with the pod builder
// and SPA buffers laid out in test memory, as a PipeWire peer would hand them over.
#include <gtest/gtest.h>
#include <spa/buffer/buffer.h>
#include <spa/buffer/meta.h>
#include <spa/param/format.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

#include <cstring>
#include <string>
#include <vector>

#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_common/system/monitor_records.h"
#include "zor_system/system_test_support.h"
#include "zor_system/wayland/wayland_screen_capture.h"
#include "zor_system/wayland/wayland_system_display.h"

namespace zor_wayland_capture_test {

using namespace zor;
using zor_system_test::captureStdout;
using zor_system_test::contains;

// A format parameter as the peer answers the offer.
struct FormatPod {
  // Backing store for m_pod, which points into this array. A copied or moved FormatPod would still
  // point into the source object, so instances stay where they were built.
  uint8_t m_bytes[512];
  const spa_pod* m_pod = nullptr;
  FormatPod(uint32_t p_format, uint32_t p_width, uint32_t p_height) {
    // The builder writes into m_bytes and allocates nothing; it may go out of scope here because
    // the finished pod lives in the member array.
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(m_bytes, sizeof(m_bytes));
    spa_video_info_raw info = {};
    info.format = static_cast<spa_video_format>(p_format);
    info.size = SPA_RECTANGLE(p_width, p_height);
    info.framerate = SPA_FRACTION(60, 1);
    m_pod = spa_format_video_raw_build(&builder, SPA_PARAM_Format, &info);
  }
};

// One buffer of one data block, with header and cursor metadata, in memory of its own.
struct TestBuffer {
  // The spa_* members below refer to one another and to this memory by raw pointer, so resizing
  // the vector after construction would leave m_data.data dangling.
  std::vector<uint8_t> m_memory;
  spa_chunk m_chunk = {};
  spa_data m_data = {};
  spa_meta_header m_header = {};
  std::vector<uint8_t> m_cursor;
  spa_meta m_metas[2] = {};
  spa_buffer m_buffer = {};

  // Row layout follows p_stride alone. For 64 pixels of 4 bytes a stride of 256 is tight, while
  // 320 leaves 64 bytes of padding behind each row. Padding gets p_value as well.
  TestBuffer(uint32_t p_width, uint32_t p_height, uint32_t p_stride, uint8_t p_value) {
    m_memory.assign(static_cast<size_t>(p_stride) * p_height, p_value);
    m_chunk.offset = 0;
    m_chunk.size = static_cast<uint32_t>(m_memory.size());
    m_chunk.stride = static_cast<int32_t>(p_stride);
    m_data.type = SPA_DATA_MemPtr;
    m_data.maxsize = static_cast<uint32_t>(m_memory.size());
    m_data.data = m_memory.data();
    m_data.chunk = &m_chunk;
    m_metas[0].type = SPA_META_Header;
    m_metas[0].size = sizeof(m_header);
    m_metas[0].data = &m_header;
    // Announces the header entry alone; the second slot of m_metas stays out of sight until
    // setCursor fills it and raises the count to 2.
    m_buffer.n_metas = 1;
    m_buffer.metas = m_metas;
    m_buffer.n_datas = 1;
    m_buffer.datas = &m_data;
    (void)p_width;
  }
  // A copy would keep pointers to the original's chunk, header and pixels, so spoiling the copy
  // would alter or read the wrong object.
  TestBuffer(const TestBuffer&) = delete;
  TestBuffer& operator=(const TestBuffer&) = delete;

  // Cursor metadata with a p_width x p_height BGRA bitmap of p_value (no bitmap for a width of 0).
  void setCursor(uint32_t p_width, uint32_t p_height, int32_t p_hotX, int32_t p_hotY, uint8_t p_value) {
    const size_t bitmapBytes = static_cast<size_t>(p_width) * 4u * p_height;
    // Layout is cursor header, bitmap header, pixels. The whole block is filled with p_value first
    // and the two headers are then copied over its front, so what remains of the fill is the
    // pixels. A second call may move the storage, which is why the metadata pointer is set again
    // below.
    m_cursor.assign(sizeof(spa_meta_cursor) + sizeof(spa_meta_bitmap) + bitmapBytes, p_value);
    spa_meta_cursor cursor = {};
    cursor.id = 1;
    cursor.hotspot = SPA_POINT(p_hotX, p_hotY);
    // Counted from the start of the cursor header; 0 is how SPA says that no bitmap follows, even
    // though a bitmap header is still written below.
    cursor.bitmap_offset = p_width == 0 ? 0 : sizeof(spa_meta_cursor);
    std::memcpy(m_cursor.data(), &cursor, sizeof(cursor));
    spa_meta_bitmap bitmap = {};
    bitmap.format = SPA_VIDEO_FORMAT_BGRA;
    bitmap.size = SPA_RECTANGLE(p_width, p_height);
    bitmap.stride = static_cast<int32_t>(p_width * 4);
    // Counted from the start of the bitmap header, not of the metadata, so the pixels begin
    // directly behind that header.
    bitmap.offset = sizeof(spa_meta_bitmap);
    std::memcpy(m_cursor.data() + sizeof(cursor), &bitmap, sizeof(bitmap));
    m_metas[1].type = SPA_META_Cursor;
    m_metas[1].size = static_cast<uint32_t>(m_cursor.size());
    m_metas[1].data = m_cursor.data();
    m_buffer.n_metas = 2;
  }
  // Valid after setCursor, since m_cursor is empty before it. Cases use it to spoil the bitmap
  // header in place.
  spa_meta_bitmap* bitmap() { return reinterpret_cast<spa_meta_bitmap*>(m_cursor.data() + sizeof(spa_meta_cursor)); }
  spa_buffer* get() { return &m_buffer; }
};

class WaylandCapture : public zor_system_test::InitializedSystem {
 protected:
  void SetUp() override {
    InitializedSystem::SetUp();
    m_display = zor_createObjectAs<WaylandSystemDisplay>(String("WaylandSystemDisplay"), FALSE);
    ASSERT_NE(m_display, nullptr);
    m_capture = zor_createObjectAs<WaylandScreenCapture>(String("WaylandScreenCapture"), FALSE);
    ASSERT_NE(m_capture, nullptr);
    // Links the two objects: cursors found in the capture's stream are read back through
    // m_display, so the cursor test depends on this call.
    m_capture->setSystemDisplay(m_display);
  }
  void TearDown() override {
    // The null checks matter because gtest runs TearDown even after a failed assertion in SetUp.
    // The capture goes before the display it was given.
    if (m_capture != nullptr) {
      m_capture->release();
    }
    if (m_display != nullptr) {
      m_display->release();
    }
    InitializedSystem::TearDown();
  }

  // The stream's newest frame as the grabber takes it, or null.
  IScreenData* take(bool_t& p_needsRefresh, bool_t& p_polled) {
    // A returned frame is the caller's to release. The flags separate the null results: without a
    // stream it is refresh TRUE and polled FALSE, with a stream that has no new frame it is the
    // reverse.
    return m_capture->captureScreenData(&p_needsRefresh, &p_polled);
  }

  WaylandSystemDisplay* m_display = nullptr;
  WaylandScreenCapture* m_capture = nullptr;
};

// Counts the blocks marked as changed, where a nonzero entry means changed. The expected counts in
// the tests fit blocks of 32 pixels with a partial block counted whole: 64x48 gives 2 x 2, 96x48
// gives 3 x 2.
size_t setBlocks(IDiffmap* p_diffmap) {
  size_t count = 0;
  for (uint32_t i = 0; i < p_diffmap->getHBlocks() * p_diffmap->getVBlocks(); ++i) {
    count += p_diffmap->getData()[i] != 0 ? 1 : 0;
  }
  return count;
}

TEST_F(WaylandCapture, WithoutAPortalSessionThereIsNoCapture) {
  EXPECT_FALSE(m_capture->validate());
  EXPECT_EQ(m_display->createScreenCapture(), nullptr);
  EXPECT_EQ(std::string(m_capture->getLibName().getData()), "pipewire");
  EXPECT_EQ(m_capture->getPriority(), 0);
  MonitorAdapter adapter;
  m_capture->getAdapter(adapter);
  EXPECT_EQ(std::string(adapter.m_name.getData()), "PipeWire");
  EXPECT_EQ(adapter.m_id, 0u);
  // No node id: the initialisation fails without a message.
  const std::string log = captureStdout([&] { EXPECT_FALSE(m_capture->initialize()); });
  EXPECT_EQ(log, "");
  // Both flags start at the opposite of the expected value, so a capture that left them untouched
  // would fail the test.
  bool_t needsRefresh = FALSE;
  bool_t polled = TRUE;
  EXPECT_EQ(take(needsRefresh, polled), nullptr);
  EXPECT_TRUE(needsRefresh);
  EXPECT_FALSE(polled);
  EXPECT_FALSE(m_capture->refresh());
  const std::string bad = captureStdout([&] { EXPECT_FALSE(m_capture->startPipeWireStream(0, -1)); });
  EXPECT_TRUE(contains(bad, "Unable to start PipeWire stream without a valid portal fd and node id")) << bad;
}

TEST_F(WaylandCapture, OnlyThirtyTwoBitRgbFormatsWithASizeAreNegotiated) {
  // Frames and formats enter by direct calls on this stream, with no PipeWire connection. The
  // tests never release the pointer themselves.
  WaylandPipeWireStream* stream = m_capture->startDetachedStream();
  ASSERT_NE(stream, nullptr);
  // The logger folds a line repeated at once: the two parse failures are kept apart.
  uint8_t bytes[64];
  spa_pod_builder builder = SPA_POD_BUILDER_INIT(bytes, sizeof(bytes));
  // A plain integer pod is well formed but is no format object, so the failure comes from parsing
  // the format and not from a broken pod.
  spa_pod_builder_int(&builder, 5);
  std::string log = captureStdout([&] { stream->negotiate(reinterpret_cast<const spa_pod*>(bytes)); });
  EXPECT_TRUE(contains(log, "Unable to parse PipeWire stream video format")) << log;
  // This one parses, as the size in the message shows, and is turned down afterwards because I420
  // is planar and not a packed 32-bit format.
  FormatPod i420(SPA_VIDEO_FORMAT_I420, 64, 48);
  log = captureStdout([&] { stream->negotiate(i420.m_pod); });
  EXPECT_TRUE(contains(log, "Unsupported PipeWire stream video format:2 size:64x48")) << log;
  // The builder leaves a zero size out: the size is required.
  FormatPod empty(SPA_VIDEO_FORMAT_BGRx, 0, 48);
  log = captureStdout([&] { stream->negotiate(empty.m_pod); });
  EXPECT_TRUE(contains(log, "Unable to parse PipeWire stream video format")) << log;
  EXPECT_EQ(stream->m_formatNegotiated, 0);

  // Nothing is copied before a format is negotiated.
  TestBuffer buffer(64, 48, 256, 7);
  // The temporary vector lives until the end of the full expression, so the pointer from data()
  // stays valid for the whole call.
  stream->processSpaBuffers(std::vector<spa_buffer*>{buffer.get()}.data(), 1);
  bool_t needsRefresh = TRUE;
  bool_t polled = FALSE;
  EXPECT_EQ(take(needsRefresh, polled), nullptr);
  EXPECT_FALSE(needsRefresh);
  EXPECT_TRUE(polled);

  struct Case {
    uint32_t m_spa;
    PixelFormatEnum m_format;
  };
  const Case formats[] = {{SPA_VIDEO_FORMAT_RGBx, PixelFormatEnum::RGBX_32}, {SPA_VIDEO_FORMAT_BGRx, PixelFormatEnum::BGRX_32},
                          {SPA_VIDEO_FORMAT_xRGB, PixelFormatEnum::XRGB_32}, {SPA_VIDEO_FORMAT_xBGR, PixelFormatEnum::XBGR_32},
                          {SPA_VIDEO_FORMAT_RGBA, PixelFormatEnum::RGBA_32}, {SPA_VIDEO_FORMAT_BGRA, PixelFormatEnum::BGRA_32}};
  for (const Case& format : formats) {
    // The same stream is negotiated again in each round, so a later format has to replace the one
    // before it.
    FormatPod pod(format.m_spa, 64, 48);
    stream->negotiate(pod.m_pod);
    EXPECT_EQ(stream->m_pixelFormat, format.m_format) << format.m_spa;
    EXPECT_EQ(stream->m_streamWidth, 64u);
  }
}

TEST_F(WaylandCapture, FramesOfTheNegotiatedSizeWithTheirDifferenceMaps) {
  WaylandPipeWireStream* stream = m_capture->startDetachedStream();
  ASSERT_NE(stream, nullptr);
  FormatPod pod(SPA_VIDEO_FORMAT_BGRx, 64, 48);
  stream->negotiate(pod.m_pod);

  // Three buffers in one callback: the newest is copied, two are passed over.
  TestBuffer first(64, 48, 256, 1);
  TestBuffer second(64, 48, 256, 2);
  // Padded on purpose: a copy that assumed rows of 256 bytes would drift from the second row on.
  // Buffers later in the list are newer, so this is the one to be taken.
  TestBuffer third(64, 48, 320, 3);
  spa_buffer* three[] = {first.get(), second.get(), third.get()};
  // The result counts the usable buffers skipped in favour of a newer one, here first and second.
  EXPECT_EQ(stream->processSpaBuffers(three, 3), 2u);
  bool_t needsRefresh = TRUE;
  bool_t polled = FALSE;
  IScreenData* frame = take(needsRefresh, polled);
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(needsRefresh);
  EXPECT_TRUE(polled);
  EXPECT_EQ(frame->getWidth(), 64u);
  EXPECT_EQ(frame->getHeight(), 48u);
  EXPECT_EQ(m_capture->getScreenWidth(), 64u);
  IImage* image = frame->getSystemMemory(FALSE, FALSE);
  ASSERT_NE(image, nullptr);
  // BGRx was negotiated, yet the image is BGRA: the unused fourth byte is filled with 255 and
  // becomes a valid alpha.
  EXPECT_EQ(image->getFormat(), PixelFormatEnum::BGRA_32);
  // The rows of the third buffer, made opaque.
  size_t wrong = 0;
  for (uint32_t y = 0; y < 48; ++y) {
    const uint8_t* row = image->getData() + static_cast<size_t>(y) * image->getPitch();
    // x counts bytes, not pixels. Bytes 0 to 2 must be 3 and byte 3 must be 255, then the pattern
    // repeats. The row start uses the image's own pitch, which need not equal the buffer's stride.
    for (uint32_t x = 0; x < 64 * 4; ++x) {
      wrong += row[x] != (x % 4 == 3 ? 255 : 3) ? 1 : 0;
    }
  }
  EXPECT_EQ(wrong, 0u);
  // The first frame: every block is new.
  IDiffmap* diffmap = frame->getDiffmap(FALSE);
  ASSERT_NE(diffmap, nullptr);
  EXPECT_EQ(setBlocks(diffmap), 2u * 2u);
  frame->release();

  // No new frame: nothing.
  EXPECT_EQ(take(needsRefresh, polled), nullptr);
  EXPECT_TRUE(polled);

  // One changed pixel in the lower right block.
  TestBuffer changed(64, 48, 320, 3);
  // Row 47 at stride 320 plus pixel 63 at 4 bytes is byte 15292, the blue byte of the last pixel.
  // The rest equals the third buffer, so the comparison with the previous frame finds one
  // difference.
  changed.m_memory[47 * 320 + 63 * 4] = 9;
  spa_buffer* one[] = {changed.get()};
  EXPECT_EQ(stream->processSpaBuffers(one, 1), 0u);
  frame = take(needsRefresh, polled);
  ASSERT_NE(frame, nullptr);
  diffmap = frame->getDiffmap(FALSE);
  EXPECT_EQ(setBlocks(diffmap), 1u);
  // Blocks are stored row by row: row 1, column 1 of a map two blocks wide is index 1 * 2 + 1 = 3.
  EXPECT_NE(diffmap->getData()[3], 0);
  frame->release();

  // Another size: every block again.
  FormatPod larger(SPA_VIDEO_FORMAT_BGRA, 96, 48);
  // Renegotiating on a running stream changes the frame size. The previous 64x48 image has no
  // counterpart for the new one, so the next map marks all six blocks.
  stream->negotiate(larger.m_pod);
  TestBuffer wide(96, 48, 384, 4);
  spa_buffer* widened[] = {wide.get()};
  stream->processSpaBuffers(widened, 1);
  frame = take(needsRefresh, polled);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getWidth(), 96u);
  EXPECT_EQ(setBlocks(frame->getDiffmap(FALSE)), 3u * 2u);
  // BGRA keeps its alpha.
  EXPECT_EQ(frame->getSystemMemory(FALSE, FALSE)->getData()[3], 4);
  frame->release();
}

TEST_F(WaylandCapture, BuffersThatDoNotHoldAWholeFrameAreRefusedAndTheLastFrameStays) {
  WaylandPipeWireStream* stream = m_capture->startDetachedStream();
  ASSERT_NE(stream, nullptr);
  FormatPod pod(SPA_VIDEO_FORMAT_BGRA, 64, 48);
  stream->negotiate(pod.m_pod);
  TestBuffer good(64, 48, 256, 5);
  spa_buffer* goodList[] = {good.get()};
  stream->processSpaBuffers(goodList, 1);
  // Kept for comparing identity: an accepted buffer puts a different image here, so an unchanged
  // pointer means the buffer was refused.
  IImage* last = stream->m_latestImage;
  ASSERT_NE(last, nullptr);

  struct Case {
    const char* m_name;
    // Captureless lambdas convert to this plain function pointer; each receives a valid buffer and
    // damages it.
    void (*m_spoil)(TestBuffer&);
  };
  // The undamaged buffer holds 256 * 48 = 12288 bytes, exactly one frame, so small changes are
  // enough. An offset of 256 leaves 12032 bytes; an offset of 12292 taken modulo 12288 is 4 and
  // leaves 12284; a stride of 252 is one pixel short of a row.
  const Case cases[] = {
      {"offset leaves too little", [](TestBuffer& b) { b.m_chunk.offset = 256; }},
      {"offset beyond the memory wraps to too little", [](TestBuffer& b) { b.m_chunk.offset = b.m_data.maxsize + 4; }},
      {"stride below a row", [](TestBuffer& b) { b.m_chunk.stride = 252; }},
      {"negative stride", [](TestBuffer& b) { b.m_chunk.stride = -256; }},
      {"stride past the memory", [](TestBuffer& b) { b.m_chunk.stride = 0x7FFFFFFF; }},
      // 47 rows of it sum to 2^32 + 5: a 32-bit sum would find 261 bytes enough.
      {"stride whose rows wrap a 32-bit sum", [](TestBuffer& b) { b.m_chunk.stride = 91382283; }},
      {"chunk smaller than the frame", [](TestBuffer& b) { b.m_chunk.size -= 1; }},
      {"chunk size 0", [](TestBuffer& b) { b.m_chunk.size = 0; }},
      {"maximum size 0", [](TestBuffer& b) { b.m_data.maxsize = 0; }},
      {"maximum size below the chunk", [](TestBuffer& b) { b.m_data.maxsize -= 4; }},
      {"no memory", [](TestBuffer& b) { b.m_data.data = nullptr; }},
      {"no chunk", [](TestBuffer& b) { b.m_data.chunk = nullptr; }},
      {"no data block", [](TestBuffer& b) { b.m_buffer.n_datas = 0; }},
      {"corrupted chunk", [](TestBuffer& b) { b.m_chunk.flags = SPA_CHUNK_FLAG_CORRUPTED; }},
      {"corrupted header", [](TestBuffer& b) { b.m_header.flags = SPA_META_HEADER_FLAG_CORRUPTED; }},
      {"gap", [](TestBuffer& b) { b.m_header.flags = SPA_META_HEADER_FLAG_GAP; }},
      {"header metadata too small", [](TestBuffer& b) { b.m_metas[0].size = 16; }},
  };
  for (const Case& testCase : cases) {
    // Built anew for each case so that defects do not add up, and filled with 6 to differ from the
    // good frame's 5.
    TestBuffer bad(64, 48, 256, 6);
    testCase.m_spoil(bad);
    spa_buffer* badList[] = {bad.get()};
    stream->processSpaBuffers(badList, 1);
    EXPECT_EQ(stream->m_latestImage, last) << testCase.m_name;
  }
  // A good buffer after a bad one in the same callback is still taken.
  TestBuffer bad(64, 48, 256, 6);
  bad.m_chunk.stride = 8;
  TestBuffer next(64, 48, 256, 8);
  // The good buffer is first in the list, so the bad one is the newest. It has to be refused
  // before the older one is considered.
  spa_buffer* mixed[] = {next.get(), bad.get()};
  // Zero, because a refused buffer does not count as passed over.
  EXPECT_EQ(stream->processSpaBuffers(mixed, 2), 0u);
  ASSERT_NE(stream->m_latestImage, last);
  EXPECT_EQ(stream->m_latestImage->getData()[0], 8);
}

TEST_F(WaylandCapture, CursorMetadataReachesTheDisplayWhenItPassesTheChecks) {
  // No format is negotiated in this test, so the buffers' pixels are not copied; cursor metadata
  // is handled regardless.
  WaylandPipeWireStream* stream = m_capture->startDetachedStream();
  ASSERT_NE(stream, nullptr);
  auto offer = [&](TestBuffer& p_buffer) {
    spa_buffer* list[] = {p_buffer.get()};
    stream->processSpaBuffers(list, 1);
  };
  // Asks the display, not the capture, for the cursor. A non-null result belongs to the caller,
  // hence the release after each use.
  auto current = [&]() -> IPointerCursorData* { return m_display->capturePointerCursor(); };
  EXPECT_EQ(current(), nullptr);

  TestBuffer colour(64, 48, 256, 0);
  // The fill 0x80 marks this cursor. The refused ones below use 1, so a wrongly accepted bitmap
  // shows in the first byte.
  colour.setCursor(16, 8, 3, 7, 0x80);
  offer(colour);
  IPointerCursorData* cursor = current();
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->getType(), PointerCursorTypeEnum::TYPE_COLOR);
  EXPECT_EQ(cursor->getHotSpot().x, 3);
  EXPECT_EQ(cursor->getHotSpot().y, 7);
  IImage* image = cursor->getColorImage(FALSE);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getWidth(), 16u);
  EXPECT_EQ(image->getHeight(), 8u);
  EXPECT_EQ(image->getData()[0], 0x80);
  cursor->release();

  struct Case {
    const char* m_name;
    void (*m_spoil)(TestBuffer&);
  };
  // Each entry breaks one rule of an otherwise valid cursor. For 16x16 the hot spot may reach 15
  // and a row needs 64 bytes. The metadata is 28 + 20 + 1024 = 1072 bytes, so moving the pixels by
  // 4 ends them at 1076.
  const Case refused[] = {
      {"1025 wide", [](TestBuffer& b) { b.setCursor(1025, 16, 0, 0, 1); }},
      {"hot spot outside", [](TestBuffer& b) { b.setCursor(16, 16, 16, 0, 1); }},
      {"negative hot spot", [](TestBuffer& b) { b.setCursor(16, 16, -1, 0, 1); }},
      {"bitmap past the metadata", [](TestBuffer& b) { b.setCursor(16, 16, 0, 0, 1); b.bitmap()->offset += 4; }},
      {"bitmap offset inside the cursor header", [](TestBuffer& b) {
         b.setCursor(16, 16, 0, 0, 1);
         // Offset 8 lies inside the 28-byte cursor header, so the bitmap header would overlap it.
         reinterpret_cast<spa_meta_cursor*>(b.m_cursor.data())->bitmap_offset = 8;
       }},
      {"bitmap header past the metadata", [](TestBuffer& b) {
         b.setCursor(16, 16, 0, 0, 1);
         // Leaves 8 bytes for a bitmap header of 20: its start is within the metadata but its end
         // is not.
         reinterpret_cast<spa_meta_cursor*>(b.m_cursor.data())->bitmap_offset = static_cast<uint32_t>(b.m_cursor.size() - 8);
       }},
      {"stride below a row", [](TestBuffer& b) { b.setCursor(16, 16, 0, 0, 1); b.bitmap()->stride = 60; }},
      {"format outside the table", [](TestBuffer& b) { b.setCursor(16, 16, 0, 0, 1); b.bitmap()->format = SPA_VIDEO_FORMAT_I420; }},
      {"metadata too small", [](TestBuffer& b) { b.setCursor(16, 16, 0, 0, 1); b.m_metas[1].size = 20; }},
      {"cursor id 0", [](TestBuffer& b) { b.setCursor(16, 16, 0, 0, 1); reinterpret_cast<spa_meta_cursor*>(b.m_cursor.data())->id = 0; }},
  };
  for (const Case& testCase : refused) {
    TestBuffer buffer(64, 48, 256, 0);
    testCase.m_spoil(buffer);
    offer(buffer);
    cursor = current();
    // Refusal keeps the earlier cursor, and the display returns it on every request, not just once
    // after a change.
    ASSERT_NE(cursor, nullptr) << testCase.m_name;
    EXPECT_EQ(cursor->getColorImage(FALSE)->getData()[0], 0x80) << testCase.m_name;
    cursor->release();
  }

  // Metadata without a bitmap: a cursor of type NONE.
  TestBuffer hidden(64, 48, 256, 0);
  // The id stays 1 here, which is what sets a hidden cursor apart from the id 0 case above: this
  // one replaces the current cursor, that one leaves it alone.
  hidden.setCursor(0, 0, 0, 0, 0);
  offer(hidden);
  cursor = current();
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->getType(), PointerCursorTypeEnum::NONE);
  cursor->release();
  // The largest bitmap allowed passes.
  TestBuffer largest(64, 48, 256, 0);
  // Both values sit on the limit: 1024 is accepted where 1025 was refused, and 1023 is the last
  // pixel a hot spot may name.
  largest.setCursor(1024, 1024, 1023, 1023, 2);
  offer(largest);
  cursor = current();
  EXPECT_EQ(cursor->getType(), PointerCursorTypeEnum::TYPE_COLOR);
  cursor->release();
}

TEST_F(WaylandCapture, ALostStreamGivesNoFramesAndNoRefresh) {
  WaylandPipeWireStream* stream = m_capture->startDetachedStream();
  ASSERT_NE(stream, nullptr);
  // Refresh succeeds as soon as a stream exists, before any format or frame.
  EXPECT_TRUE(m_capture->refresh());
  FormatPod pod(SPA_VIDEO_FORMAT_BGRA, 64, 48);
  stream->negotiate(pod.m_pod);
  TestBuffer buffer(64, 48, 256, 5);
  spa_buffer* list[] = {buffer.get()};
  stream->processSpaBuffers(list, 1);
  const std::string log = captureStdout(
      [&] { WaylandPipeWireStream::handleStateChanged(stream, PW_STREAM_STATE_STREAMING, PW_STREAM_STATE_ERROR, "gone"); });
  EXPECT_TRUE(contains(log, "PipeWire stream was lost: gone")) << log;
  EXPECT_FALSE(m_capture->refresh());
  bool_t needsRefresh = TRUE;
  bool_t polled = FALSE;
  // A frame had been copied before the error and was never taken; once the stream is lost it is
  // not handed out either.
  EXPECT_EQ(take(needsRefresh, polled), nullptr);
  EXPECT_FALSE(needsRefresh);
  EXPECT_TRUE(polled);
  // Still succeeds after the loss, and without an earlier initialize(): the detached start is
  // enough. The second call finds nothing left to take down.
  EXPECT_TRUE(m_capture->deinitialize());
  const std::string again = captureStdout([&] { EXPECT_FALSE(m_capture->deinitialize()); });
  EXPECT_TRUE(contains(again, "Screen capture is not initialized")) << again;
}

}  // namespace zor_wayland_capture_test
