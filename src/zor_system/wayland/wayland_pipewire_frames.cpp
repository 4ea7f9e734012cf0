/*
 * Turns memory handed over by a PipeWire peer into images and cursor records. The caller parses
 * the format and size, checks a buffer against them to get a view of its rows, and copies the
 * frame through that view. The view borrows the buffer's memory, so the copy must be finished
 * before the buffer is given back. Cursor metadata takes a separate path from the same buffer and
 * has its own checks. Nothing is kept between calls.
 */
#include "zor_system/wayland/wayland_pipewire_frames.h"

#include <spa/buffer/buffer.h>
#include <spa/buffer/meta.h>
#include <spa/param/format.h>
#include <spa/param/video/raw.h>
#include <spa/pod/parser.h>

#include <cstring>

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/base/log.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_pointer_cursor_data.h"

namespace zor {

namespace {

// These sizes must match the SPA structures, because the checks compare with them and the copies
// then read the whole structure. The cursor header is seven 4-byte fields, 28 bytes.
constexpr uint64_t CURSOR_HEADER_SIZE = 28;  // struct spa_meta_cursor
constexpr uint64_t BITMAP_HEADER_SIZE = 20;  // struct spa_meta_bitmap
constexpr uint32_t HEADER_META_SIZE = 32;    // struct spa_meta_header

// The first entry of the type, or null. The result points into the buffer and is valid no longer
// than the buffer is held.
const spa_meta* findMeta(const spa_buffer* p_buffer, uint32_t p_type) {
  if (p_buffer->metas == nullptr) {
    return nullptr;
  }
  for (uint32_t i = 0; i < p_buffer->n_metas; ++i) {
    if (p_buffer->metas[i].type == p_type) {
      return &p_buffer->metas[i];
    }
  }
  return nullptr;
}

// The caller owns the returned reference. Pixel memory is not checked here; zor_copyPipeWireFrame
// does that through getData.
IImage* newFrameImage(uint32_t p_width, uint32_t p_height) {
  IImage* image = zor_createObject<IImage>();
  if (image == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "frameImage != NULL");
  }
  image->init(p_width, p_height, 0, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  return image;
}

}  // namespace

// NONE also serves as the refusal: the stream negotiation and the cursor decoder both reject a
// format that maps to it.
PixelFormatEnum zor_getPipeWirePixelFormat(uint32_t p_videoFormat) {
  switch (p_videoFormat) {
    case SPA_VIDEO_FORMAT_RGBx:
      return PixelFormatEnum::RGBX_32;
    case SPA_VIDEO_FORMAT_BGRx:
      return PixelFormatEnum::BGRX_32;
    case SPA_VIDEO_FORMAT_xRGB:
      return PixelFormatEnum::XRGB_32;
    case SPA_VIDEO_FORMAT_xBGR:
      return PixelFormatEnum::XBGR_32;
    case SPA_VIDEO_FORMAT_RGBA:
      return PixelFormatEnum::RGBA_32;
    case SPA_VIDEO_FORMAT_BGRA:
      return PixelFormatEnum::BGRA_32;
    default:
      return PixelFormatEnum::NONE;
  }
}

bool_t zor_parsePipeWireVideoFormat(const spa_pod* p_param, uint32_t& p_videoFormat, uint32_t& p_width,
                                    uint32_t& p_height) {
  if (p_param == nullptr || !spa_pod_is_object_type(p_param, SPA_TYPE_OBJECT_Format)) {
    return FALSE;
  }
  // Parsed into locals, so the caller's values stay unchanged on failure. The modifier and both
  // frame rates are optional and are dropped after parsing.
  uint32_t format = 0;
  int64_t modifier = 0;
  spa_rectangle size = {0, 0};
  spa_fraction rate = {0, 1};
  spa_fraction maxRate = {0, 1};
  const int parsed = spa_pod_parse_object(
      p_param, SPA_TYPE_OBJECT_Format, nullptr, SPA_FORMAT_VIDEO_format, SPA_POD_Id(&format), SPA_FORMAT_VIDEO_modifier,
      SPA_POD_OPT_Long(&modifier), SPA_FORMAT_VIDEO_size, SPA_POD_Rectangle(&size), SPA_FORMAT_VIDEO_framerate,
      SPA_POD_OPT_Fraction(&rate), SPA_FORMAT_VIDEO_maxFramerate, SPA_POD_OPT_Fraction(&maxRate));
  if (parsed < 0) {
    return FALSE;
  }
  p_videoFormat = format;
  p_width = size.width;
  p_height = size.height;
  return TRUE;
}

// Validates the first data block, since the stream asks for buffers of one block. p_view is
// written only on success.
bool_t zor_checkPipeWireFrameBuffer(const spa_buffer* p_buffer, uint32_t p_width, uint32_t p_height,
                                    PipeWireFrameView& p_view) {
  if (p_buffer == nullptr || p_buffer->n_datas == 0 || p_buffer->datas == nullptr || p_width == 0 || p_height == 0) {
    return FALSE;
  }
  // The header is optional, but one that is present must be whole before its flags are read.
  if (const spa_meta* meta = findMeta(p_buffer, SPA_META_Header); meta != nullptr) {
    if (meta->data == nullptr || meta->size < HEADER_META_SIZE) {
      return FALSE;
    }
    const spa_meta_header* header = static_cast<const spa_meta_header*>(meta->data);
    if ((header->flags & (SPA_META_HEADER_FLAG_CORRUPTED | SPA_META_HEADER_FLAG_GAP)) != 0) {
      return FALSE;
    }
  }
  const spa_data& data = p_buffer->datas[0];
  const spa_chunk* chunk = data.chunk;
  // This must come before the arithmetic: a negative stride would turn into a huge unsigned value,
  // and a maxsize of 0 would make the modulo below divide by zero.
  if (data.data == nullptr || chunk == nullptr || chunk->size == 0 || data.maxsize == 0 || chunk->stride < 0 ||
      (chunk->flags & SPA_CHUNK_FLAG_CORRUPTED) != 0) {
    return FALSE;
  }
  // In 64 bits: a peer's stride and height cannot wrap the sums around.
  const uint64_t rowBytes = static_cast<uint64_t>(p_width) * 4u;
  // A stride of 0 is taken as tightly packed rows. The last row needs no padding: at 1920 x 1080
  // with stride 8192, needed is 7680 + 8192 * 1079 = 8846848 bytes.
  const uint64_t stride = chunk->stride == 0 ? rowBytes : static_cast<uint64_t>(chunk->stride);
  const uint64_t needed = rowBytes + stride * (static_cast<uint64_t>(p_height) - 1u);
  // The modulo keeps offset below maxsize, so the subtraction in the next check cannot wrap
  // around.
  const uint64_t offset = chunk->offset % data.maxsize;
  if (needed == 0 || stride < rowBytes || stride > UINT32_MAX || chunk->size < needed ||
      data.maxsize - offset < needed) {
    return FALSE;
  }
  p_view.m_rows = static_cast<const uint8_t*>(data.data) + offset;
  p_view.m_stride = static_cast<uint32_t>(stride);
  return TRUE;
}

// p_view must come from a successful check with the same width and height, as the bounds are not
// tested again. The caller owns the image.
IImage* zor_copyPipeWireFrame(const PipeWireFrameView& p_view, PixelFormatEnum p_format, uint32_t p_width,
                              uint32_t p_height) {
  IImage* image = newFrameImage(p_width, p_height);
  uint8_t* target = image->getData();
  if (target == nullptr) {
    image->release();
    return nullptr;
  }
  if (p_format == PixelFormatEnum::BGRA_32 || p_format == PixelFormatEnum::BGRX_32) {
    const size_t rowBytes = static_cast<size_t>(p_width) * 4u;
    const size_t pitch = image->getPitch();
    for (uint32_t y = 0; y < p_height; ++y) {
      // The target's pitch and the source's stride can differ, so rows are placed one by one
      // instead of in a single copy.
      uint8_t* row = target + static_cast<size_t>(y) * pitch;
      const uint8_t* source = p_view.m_rows + static_cast<size_t>(y) * p_view.m_stride;
      if (p_format == PixelFormatEnum::BGRA_32) {
        std::memcpy(row, source, rowBytes);
        continue;
      }
      // The padding byte made opaque in the same pass as the copy, so the row is read once.
      for (size_t x = 0; x < rowBytes; x += 4) {
        uint32_t pixel;
        std::memcpy(&pixel, source + x, 4);
        // On a little-endian machine the top byte of the word is the fourth byte in memory, the
        // alpha of BGRA: 0x00336699 becomes 0xFF336699. The copies through pixel avoid any need
        // for aligned rows.
        pixel |= 0xFF000000u;
        std::memcpy(row + x, &pixel, 4);
      }
    }
    return image;
  }
  IImage* bound = zor_createObject<IImage>();
  if (bound == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "boundImage != NULL");
  }
  // Read only: the bound image is the source of the conversion.
  bound->bindFixedSizeData(const_cast<uint8_t*>(p_view.m_rows), p_width, p_height, p_view.m_stride, p_format,
                           ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  const bool_t converted = bound->convert(0, 0, 0, image, 0, FALSE);
  bound->release();
  if (!converted) {
    image->release();
    return nullptr;
  }
  return image;
}

// Returns null both for no news and for metadata that fails a check; a cursor without a bitmap
// gives a record of type NONE, so callers can tell it apart from null.
IPointerCursorData* zor_decodePipeWireCursor(const spa_buffer* p_buffer) {
  if (p_buffer == nullptr) {
    return nullptr;
  }
  const spa_meta* meta = findMeta(p_buffer, SPA_META_Cursor);
  if (meta == nullptr || meta->data == nullptr || meta->size < CURSOR_HEADER_SIZE) {
    return nullptr;
  }
  const uint8_t* bytes = static_cast<const uint8_t*>(meta->data);
  spa_meta_cursor cursor;
  // The header is copied out, so the values checked below are the values used, and the metadata
  // needs no particular alignment.
  std::memcpy(&cursor, bytes, sizeof(cursor));
  if (cursor.id == 0) {
    return nullptr;
  }
  const uint64_t size = meta->size;
  if (cursor.bitmap_offset == 0) {
    IPointerCursorData* record = zor_createObject<IPointerCursorData>();
    if (record == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "result != NULL");
    }
    record->getPointerCursorDataReserved()->setType(PointerCursorTypeEnum::NONE);
    return record;
  }
  // The offset is compared with size first, as the unsigned subtraction would wrap for an offset
  // beyond the end.
  if (cursor.bitmap_offset < CURSOR_HEADER_SIZE || cursor.bitmap_offset > size ||
      size - cursor.bitmap_offset < BITMAP_HEADER_SIZE) {
    return nullptr;
  }
  spa_meta_bitmap bitmap;
  std::memcpy(&bitmap, bytes + cursor.bitmap_offset, sizeof(bitmap));
  const PixelFormatEnum format = zor_getPipeWirePixelFormat(bitmap.format);
  const uint32_t width = bitmap.size.width;
  const uint32_t height = bitmap.size.height;
  if (format == PixelFormatEnum::NONE || width < 1 || width > ZOR_PIPEWIRE_CURSOR_MAX_SIDE || height < 1 ||
      height > ZOR_PIPEWIRE_CURSOR_MAX_SIDE || bitmap.stride < 0 ||
      static_cast<uint64_t>(bitmap.stride) < static_cast<uint64_t>(width) * 4u || bitmap.offset < BITMAP_HEADER_SIZE) {
    return nullptr;
  }
  // Example: offsets 28 and 20 put the pixels at byte 48. A 24 x 24 bitmap with stride 96 needs 96
  // + 23 * 96 = 2304 bytes, so the metadata must hold at least 2352.
  const uint64_t start = static_cast<uint64_t>(cursor.bitmap_offset) + bitmap.offset;
  const uint64_t needed = static_cast<uint64_t>(width) * 4u + static_cast<uint64_t>(height - 1) * bitmap.stride;
  if (start > size || size - start < needed) {
    return nullptr;
  }
  // The hot spot must lie on the bitmap. The negative test comes first because the casts would
  // hide the sign.
  if (cursor.hotspot.x < 0 || cursor.hotspot.y < 0 || static_cast<uint32_t>(cursor.hotspot.x) >= width ||
      static_cast<uint32_t>(cursor.hotspot.y) >= height) {
    return nullptr;
  }
  IPointerCursorData* record = zor_createObject<IPointerCursorData>();
  IImage* image = zor_createObject<IImage>();
  IImage* source = zor_createObject<IImage>();
  if (record == nullptr || image == nullptr || source == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "image != NULL && source != NULL");
  }
  image->init(width, height, 0, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  source->bindFixedSizeData(const_cast<uint8_t*>(bytes + start), width, height, static_cast<uint32_t>(bitmap.stride),
                            format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  // The source is released on either outcome. If the conversion fails, the image and the record
  // are released too, so no half-filled cursor gets out.
  const bool_t converted = source->convert(0, 0, 0, image, 0, FALSE);
  source->release();
  if (!converted) {
    image->release();
    record->release();
    return nullptr;
  }
  PointerCursorDataReserved* reserved = record->getPointerCursorDataReserved();
  reserved->setColorImage(image);
  reserved->setHotSpot(Vector2<int>(cursor.hotspot.x, cursor.hotspot.y));
  reserved->setType(PointerCursorTypeEnum::TYPE_COLOR);
  // Gives up this function's own reference to the image; the record itself passes to the caller.
  image->release();
  return record;
}

}  // namespace zor
