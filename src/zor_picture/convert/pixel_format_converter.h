// Converts a block of pixels from one pixel format into another, pixel by pixel through four
// channels, on plain descriptions of the two images so that any holder of pixel bytes (an Image,
// a frame, a texture upload buffer) can call it. Runs on the calling thread and takes no locks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/pixel_format_enum.h"

namespace zor {

// The colour table of an indexed source: m_entryCount entries of m_format, entry i at
// i x (bits per pixel of m_format) / 8 bytes into m_data, which holds m_size bytes.
struct PixelPaletteDescription {
  const void* m_data = nullptr;
  size_t m_size = 0;
  uint32_t m_entryCount = 0;
  PixelFormatEnum m_format = PixelFormatEnum::NONE;
};

// The image pixels are read from: m_size bytes at m_data, rows m_pitch bytes apart.
struct PixelSourceDescription {
  const void* m_data = nullptr;
  size_t m_size = 0;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  uint32_t m_pitch = 0;
  PixelFormatEnum m_format = PixelFormatEnum::NONE;
  ColorSpaceEnum m_colorSpace = ColorSpaceEnum::NONE;
  // Required for the indexed formats, ignored otherwise.
  const PixelPaletteDescription* m_palette = nullptr;
};

// The image pixels are written to.
struct PixelDestinationDescription {
  void* m_data = nullptr;
  size_t m_size = 0;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  uint32_t m_pitch = 0;
  PixelFormatEnum m_format = PixelFormatEnum::NONE;
  ColorSpaceEnum m_colorSpace = ColorSpaceEnum::NONE;
};

// Converts the p_width x p_height block that starts p_sourceOffset bytes into the source's data
// into the destination's format, from p_destinationOffset bytes into its data. A width or height
// of 0 means as far as the image reaches; the block is cut to the smaller of the two images' widths
// and heights. Returns TRUE when the block was converted (an empty block included).
//
// Each source pixel is decoded into red, green, blue and alpha (integers of the source's channel
// depths, single-precision floats, or double-precision luminance and alpha) and encoded in the
// destination's format: integers are rescaled to each field's depth, floats clamped to [0, 1] for
// integer fields. A channel the source lacks reads as 0, alpha as opaque (an alpha-only integer
// source is white). A name gives the order of the channels in memory (RGB_24 is bytes R, G, B;
// RGBA_32 bytes R, G, B, A; RGBA_64_LE words R, G, B, A); the 16-bit packed formats are one word
// in the format's byte order. With p_premultiply, integer sources written into the four 32-bit
// formats with alpha get each colour byte c replaced by (c x alpha + 127) / 255. Between RGB_24,
// BGR_24, the 32-bit orders and LUMINANCE_8, where this rule only moves bytes (or writes 255 for a
// missing alpha and 0 for a spare byte), whole rows are shuffled at once with the same result.
//
// An indexed source (INDEX_8, INDEX_16_LE, INDEX_16_BE) is decoded through its palette; an index
// at or past the palette's last whole entry decodes as a pixel without channels (black, opaque).
//
// FALSE, after a warning, when: either image has no data; a format has no descriptor; a format is
// outside what the channels can be read from or written to (a destination in luminance-alpha, in
// a big-endian 48-, 64-bit or float RGB layout, or a 1-bit destination from a float source); the
// palette is missing or not of a readable format; or the block, once placed at its offset, does
// not lie wholly inside either image's bytes. Nothing is written then.
//
// Packed 8-bit RGB (3 or 4 bytes a pixel) to and from the 4:2:0 layouts I420, YV12, NV12 and NV21
// goes to the YUV converters, over the whole common area of the two images (offsets still apply):
// the YUV frame's Y plane is its image's pitch wide, its chroma planes half of that (one interleaved
// plane: the whole pitch) and half its rows, and the YUV image's colour space picks the coefficients
// (BT.709 limited and full range, BT.601 limited and full range; any other space the full-range
// BT.709 set). 32-bit ARGB and ABGR are refused ("unsupported channel order"), as are other pixel
// sizes and a frame that would reach outside either image.
bool_t zor_convertPixelFormat(const PixelSourceDescription& p_source, size_t p_sourceOffset, uint32_t p_width,
                              uint32_t p_height, const PixelDestinationDescription& p_destination,
                              size_t p_destinationOffset, bool_t p_premultiply);

}  // namespace zor
