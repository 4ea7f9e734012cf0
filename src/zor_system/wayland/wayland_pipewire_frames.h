// What the PipeWire screen capture does with the buffers and format parameters a PipeWire peer
// hands it: every offset, stride and size is checked against the memory the buffer maps before a
// byte is read, frames are copied into BGRA_32 images, and cursor metadata becomes pointer cursor
// records. Nothing here calls PipeWire itself; the SPA structures are plain memory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/pixel_format_enum.h"

struct spa_buffer;
struct spa_pod;

namespace zor {

class IImage;
class IPointerCursorData;

// The largest cursor bitmap side taken from cursor metadata.
constexpr uint32_t ZOR_PIPEWIRE_CURSOR_MAX_SIDE = 1024;

// The frame format of an SPA video format value (RGBx, BGRx, xRGB, xBGR, RGBA, BGRA); NONE for
// any other.
PixelFormatEnum zor_getPipeWirePixelFormat(uint32_t p_videoFormat);

// The negotiated format of a Format parameter: FALSE when it does not parse (format and size are
// required).
bool_t zor_parsePipeWireVideoFormat(const spa_pod* p_param, uint32_t& p_videoFormat, uint32_t& p_width,
                                    uint32_t& p_height);

// Where a usable frame lies in a buffer.
struct PipeWireFrameView {
  const uint8_t* m_rows = nullptr;
  uint32_t m_stride = 0;
};

// TRUE when the buffer holds a whole p_width x p_height frame of 4-byte pixels inside the memory
// it maps, not flagged corrupted or as a gap; p_view then says where its rows start.
bool_t zor_checkPipeWireFrameBuffer(const spa_buffer* p_buffer, uint32_t p_width, uint32_t p_height,
                                    PipeWireFrameView& p_view);

// A new BGRA_32 image of the checked frame; BGRA and BGRx rows are copied as they are (BGRx made
// opaque), other formats converted. Null when the image cannot be made or converted.
IImage* zor_copyPipeWireFrame(const PipeWireFrameView& p_view, PixelFormatEnum p_format, uint32_t p_width,
                              uint32_t p_height);

// The cursor of the buffer's cursor metadata: null when there is none or it does not pass the
// checks, a record of type NONE for a cursor without bitmap, else a TYPE_COLOR record with its
// BGRA_32 image and hot spot. The caller owns the record.
IPointerCursorData* zor_decodePipeWireCursor(const spa_buffer* p_buffer);

}  // namespace zor
