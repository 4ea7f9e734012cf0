// Any bytes as what a PipeWire peer hands the screen capture: the first bytes choose the negotiated
// format and size, then each buffer of one process callback takes its layout (memory size, chunk
// offset, size, stride and flags, header flags) and optionally cursor metadata from the bytes, its
// pixels and metadata bytes from what follows. Every frame the stream accepts has the negotiated
// size and BGRA_32 pixels; a callback whose buffers are all refused leaves the last frame as it
// was; every cursor that decodes has a bitmap of 1 to 1024 pixels a side with its hot spot inside.
#include <spa/buffer/buffer.h>
#include <spa/buffer/meta.h>
#include <spa/param/video/raw.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/application/application_data.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_system/system_module.h"
#include "zor_system/wayland/wayland_pipewire_frames.h"
#include "zor_system/wayland/wayland_screen_capture.h"

namespace zor_pipewire_buffers_fuzzer {

// One buffer's memory, built from the bytes; the block holds exactly maxsize bytes so that any
// read past it is caught.
struct Buffer {
  // The block that m_data.data points to. It is a separate heap block, so a sanitizer can tell a
  // read past its end from a read of the neighbouring fields.
  std::vector<uint8_t> m_memory;
  std::vector<uint8_t> m_cursor;
  spa_chunk m_chunk = {};
  spa_data m_data = {};
  spa_meta_header m_header = {};
  spa_meta m_metas[2] = {};
  // Its metas and datas pointers lead to other members of the same Buffer, and m_data.chunk does
  // too. After fill the struct must therefore stay where it is: a copy or a move would leave these
  // pointers aimed at the old object.
  spa_buffer m_buffer = {};
};

// Builds one buffer in place. Most fields are first offered a well-formed value and only sometimes
// a free one, so that many buffers get past the first tests of a reader. The consume calls run in
// a fixed order, and changing it changes what a stored corpus input means. Once the input runs
// out, the provider answers false or the lower bound, which gives an empty block and no data
// entry.
void fill(FuzzedDataProvider& p_input, Buffer& p_buffer, uint32_t p_width, uint32_t p_height) {
  // With sides of at most 24 this is at most 24 * 24 * 4 = 2304, so neither the product nor the
  // doubling below can overflow.
  const uint32_t frameBytes = p_width * p_height * 4;
  const uint32_t memory = p_input.ConsumeBool() ? frameBytes + p_input.ConsumeIntegralInRange<uint32_t>(0, 64)
                                                : p_input.ConsumeIntegralInRange<uint32_t>(0, 2 * frameBytes + 64);
  // Zeroed first because ConsumeBytes returns fewer bytes than asked when the input is short; the
  // rest of the block then has defined contents.
  p_buffer.m_memory.assign(memory, 0);
  const std::vector<uint8_t> pixels = p_input.ConsumeBytes<uint8_t>(memory);
  if (!pixels.empty()) {
    std::memcpy(p_buffer.m_memory.data(), pixels.data(), pixels.size());
  }
  const bool natural = p_input.ConsumeBool();
  // A natural chunk starts at 0, covers the block and has tightly packed rows. Otherwise offset
  // and size take any 32-bit value, so that their sum can wrap, and the stride can be zero or
  // negative.
  p_buffer.m_chunk.offset = natural ? 0 : p_input.ConsumeIntegral<uint32_t>();
  p_buffer.m_chunk.size = natural ? memory : p_input.ConsumeIntegral<uint32_t>();
  p_buffer.m_chunk.stride = natural ? static_cast<int32_t>(p_width * 4) : p_input.ConsumeIntegral<int32_t>();
  // The value 1 is SPA_CHUNK_FLAG_CORRUPTED, so about half of the chunks are marked as corrupted.
  p_buffer.m_chunk.flags = p_input.ConsumeIntegralInRange<int32_t>(0, 1);
  p_buffer.m_data.type = SPA_DATA_MemPtr;
  // Never more than the allocated block: a reader that stays within maxsize also stays within the
  // memory.
  p_buffer.m_data.maxsize = p_input.ConsumeBool() ? memory : p_input.ConsumeIntegralInRange<uint32_t>(0, memory);
  p_buffer.m_data.data = memory == 0 || p_input.ConsumeIntegralInRange<int>(0, 15) == 0 ? nullptr
                                                                                       : p_buffer.m_memory.data();
  p_buffer.m_data.chunk = &p_buffer.m_chunk;
  p_buffer.m_header.flags = p_input.ConsumeIntegralInRange<uint32_t>(0, 3) == 0 ? p_input.ConsumeIntegral<uint32_t>() : 0;
  p_buffer.m_metas[0].type = SPA_META_Header;
  // A size below that of spa_meta_header declares a truncated header, though m_header behind the
  // pointer is whole.
  p_buffer.m_metas[0].size = p_input.ConsumeBool() ? sizeof(spa_meta_header) : p_input.ConsumeIntegralInRange<uint32_t>(0, 32);
  p_buffer.m_metas[0].data = &p_buffer.m_header;
  p_buffer.m_buffer.n_metas = 1;
  p_buffer.m_buffer.metas = p_buffer.m_metas;
  p_buffer.m_buffer.n_datas = p_input.ConsumeIntegralInRange<uint32_t>(0, 8) == 0 ? 0 : 1;
  p_buffer.m_buffer.datas = &p_buffer.m_data;
  if (p_input.ConsumeBool()) {
    // Cursor metadata: a plausible header and bitmap header whose fields the bytes may spoil.
    const uint32_t side = p_input.ConsumeIntegralInRange<uint32_t>(0, 40);
    // The 48 bytes are the cursor header (28) and the bitmap header (20), followed by packed
    // four-byte pixels and 16 spare bytes. For side 10 the upper bound is 48 + 400 + 16 = 464, and
    // smaller sizes cut the pixels or the headers short.
    const size_t bytes = p_input.ConsumeIntegralInRange<size_t>(0, 48 + side * side * 4 + 16);
    p_buffer.m_cursor.assign(bytes, 0);
    std::vector<uint8_t> raw = p_input.ConsumeBytes<uint8_t>(bytes);
    if (!raw.empty()) {
      std::memcpy(p_buffer.m_cursor.data(), raw.data(), raw.size());
    }
    // Both headers are copied in over the raw bytes, so they are written only when the block can
    // hold the two of them.
    if (bytes >= sizeof(spa_meta_cursor) + sizeof(spa_meta_bitmap) && p_input.ConsumeBool()) {
      spa_meta_cursor cursor = {};
      // An id of 0 means that there is no cursor data, so a nonzero id is needed for the bitmap to
      // count.
      cursor.id = 1;
      // The range reaches past both edges: for side 40 the valid positions are 0 to 39, so -1, 40
      // and 41 lie outside.
      cursor.hotspot = SPA_POINT(p_input.ConsumeIntegralInRange<int32_t>(-1, 41), p_input.ConsumeIntegralInRange<int32_t>(-1, 41));
      cursor.bitmap_offset = sizeof(spa_meta_cursor);
      std::memcpy(p_buffer.m_cursor.data(), &cursor, sizeof(cursor));
      spa_meta_bitmap bitmap = {};
      bitmap.format = p_input.ConsumeIntegralInRange<uint32_t>(0, 16);
      // The height is drawn apart from the memory. At side 10 the largest block leaves 416 bytes
      // after the headers, enough for 10 packed rows of 40 bytes, while the height may claim 1100.
      bitmap.size = SPA_RECTANGLE(side, p_input.ConsumeIntegralInRange<uint32_t>(0, 1100));
      bitmap.stride = p_input.ConsumeBool() ? static_cast<int32_t>(side * 4) : p_input.ConsumeIntegral<int32_t>();
      // Counted from the start of the bitmap header, so its own size places the pixels directly
      // behind it.
      bitmap.offset = p_input.ConsumeBool() ? sizeof(spa_meta_bitmap) : p_input.ConsumeIntegral<uint32_t>();
      std::memcpy(p_buffer.m_cursor.data() + sizeof(cursor), &bitmap, sizeof(bitmap));
    }
    p_buffer.m_metas[1].type = SPA_META_Cursor;
    p_buffer.m_metas[1].size = static_cast<uint32_t>(bytes);
    p_buffer.m_metas[1].data = bytes == 0 ? nullptr : p_buffer.m_cursor.data();
    p_buffer.m_buffer.n_metas = 2;
  }
}

// Decodes the cursor of one buffer and checks the result. Null is a valid answer, for a buffer
// without a usable cursor. A decoded cursor belongs to this function, which releases it once the
// image and hot spot have been read.
void checkCursor(const spa_buffer* p_buffer) {
  zor::IPointerCursorData* cursor = zor::zor_decodePipeWireCursor(p_buffer);
  if (cursor == nullptr) {
    return;
  }
  if (cursor->getType() == zor::PointerCursorTypeEnum::TYPE_COLOR) {
    const zor::IImage* image = cursor->getColorImage(FALSE);
    ZOR_FUZZ_CHECK(image != nullptr);
    ZOR_FUZZ_CHECK(image->getWidth() >= 1 && image->getWidth() <= zor::ZOR_PIPEWIRE_CURSOR_MAX_SIDE);
    ZOR_FUZZ_CHECK(image->getHeight() >= 1 && image->getHeight() <= zor::ZOR_PIPEWIRE_CURSOR_MAX_SIDE);
    ZOR_FUZZ_CHECK(cursor->getHotSpot().x >= 0 && static_cast<uint32_t>(cursor->getHotSpot().x) < image->getWidth());
    ZOR_FUZZ_CHECK(cursor->getHotSpot().y >= 0 && static_cast<uint32_t>(cursor->getHotSpot().y) < image->getHeight());
  } else {
    // The only other type allowed is NONE, so a decoder that starts to return a further type fails
    // here.
    ZOR_FUZZ_CHECK(cursor->getType() == zor::PointerCursorTypeEnum::NONE);
  }
  cursor->release();
}

}  // namespace zor_pipewire_buffers_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_pipewire_buffers_fuzzer;
  zor_installFuzzCoreModule();
  // Runs once per process, on the first input; later inputs reuse the result.
  static const bool s_initialized = zor::systemInitialize(zor_getApplicationData()) != FALSE;
  ZOR_FUZZ_CHECK(s_initialized);
  FuzzedDataProvider input(p_data, p_size);
  static const uint32_t FORMATS[] = {SPA_VIDEO_FORMAT_BGRA, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_RGBA,
                                     SPA_VIDEO_FORMAT_RGBx, SPA_VIDEO_FORMAT_xRGB, SPA_VIDEO_FORMAT_xBGR};
  const uint32_t width = input.ConsumeIntegralInRange<uint32_t>(1, 24);
  const uint32_t height = input.ConsumeIntegralInRange<uint32_t>(1, 24);
  zor::WaylandPipeWireStream stream;
  // The index range 0 to 5 has to follow the number of entries in FORMATS.
  stream.m_pixelFormat = zor::zor_getPipeWirePixelFormat(FORMATS[input.ConsumeIntegralInRange<size_t>(0, 5)]);
  stream.m_streamWidth = width;
  stream.m_streamHeight = height;
  stream.m_formatNegotiated = 1;
  // The callbacks share one stream, so a later one meets the image and frame count that an earlier
  // one left.
  for (int callback = 0; callback < 4 && input.remaining_bytes() > 0; ++callback) {
    const size_t count = input.ConsumeIntegralInRange<size_t>(0, 3);
    // Created at full length before any is filled: list keeps pointers into this vector, which
    // growth would invalidate.
    std::vector<Buffer> buffers(count);
    std::vector<spa_buffer*> list;
    bool anyUsable = false;
    for (Buffer& buffer : buffers) {
      fill(input, buffer, width, height);
      list.push_back(&buffer.m_buffer);
      zor::PipeWireFrameView view;
      // Once one buffer is usable the check is skipped for the rest; only whether there was any
      // matters below.
      anyUsable = anyUsable || zor::zor_checkPipeWireFrameBuffer(&buffer.m_buffer, width, height, view) != FALSE;
      checkCursor(&buffer.m_buffer);
    }
    zor::IImage* before = stream.m_latestImage;
    const uint64_t framesBefore = stream.m_frameCount;
    stream.processSpaBuffers(list.data(), list.size());
    // Tested in one direction only: without a usable buffer nothing may change, but a usable one
    // is not required to bring a new frame.
    if (!anyUsable) {
      ZOR_FUZZ_CHECK(stream.m_latestImage == before && stream.m_frameCount == framesBefore);
    }
    if (stream.m_latestImage != before) {
      ZOR_FUZZ_CHECK(stream.m_latestImage->getWidth() == width && stream.m_latestImage->getHeight() == height);
      ZOR_FUZZ_CHECK(stream.m_latestImage->getFormat() == zor::PixelFormatEnum::BGRA_32);
    }
  }
  // Null when no callback produced a frame.
  if (stream.m_latestImage != nullptr) {
    stream.m_latestImage->release();
  }
  return 0;
}
