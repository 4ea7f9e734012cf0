// Whole-row conversion between the 8-bit formats that differ only in the order of their channels,
// in an alpha or spare byte, or in being luminance: there every destination byte is one source
// byte or a constant, so a row is a byte shuffle. The pixel-format converter hands such pairs here
// in place of its pixel-by-pixel road, and every kernel level writes exactly the bytes that road
// writes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/pixel_format_enum.h"

namespace zor {
namespace channel_order {

// A destination byte without a source byte is its constant alone.
constexpr uint8_t NO_SOURCE = 0x80;

// How each byte of a destination pixel is made: byte sources[i] of the source pixel (or none),
// ORed with constants[i], which is 0 wherever a byte is copied.
struct ByteMap {
  uint32_t sourceBytes = 0;
  uint32_t destinationBytes = 0;
  uint8_t sources[4] = {NO_SOURCE, NO_SOURCE, NO_SOURCE, NO_SOURCE};
  uint8_t constants[4] = {0, 0, 0, 0};
};

// The map from p_source to p_destination when both are among RGB_24, BGR_24, the eight 32-bit
// orders with alpha or a spare byte, and LUMINANCE_8. It follows the pixel road's rule: a colour
// byte is copied, luminance gives all three colours and takes red's place, alpha is copied or
// opaque (255) when the source has none, and a spare byte is written as 0.
bool_t findByteMap(PixelFormatEnum p_source, PixelFormatEnum p_destination, ByteMap& p_map);

// The rows the kernels work on: the first row of each side and the signed step to the next.
struct Rows {
  const uint8_t* source = nullptr;
  ptrdiff_t sourcePitch = 0;
  uint8_t* destination = nullptr;
  ptrdiff_t destinationPitch = 0;
  uint32_t width = 0;
  uint32_t height = 0;
};

// Converts p_rows through p_map with the level the processor offers (or the one a test forced
// through yuv_kernels::setForcedLevel). The two sides must not overlap.
void convertRows(const ByteMap& p_map, const Rows& p_rows);

// Pixels [p_firstPixel, width) of one row, the rule every level keeps.
void convertRowTail(const ByteMap& p_map, const uint8_t* p_source, uint8_t* p_destination, uint32_t p_firstPixel,
                    uint32_t p_width);

void convertRowsPortable(const ByteMap& p_map, const Rows& p_rows);
void convertRowsSSE2(const ByteMap& p_map, const Rows& p_rows);
void convertRowsSSSE3(const ByteMap& p_map, const Rows& p_rows);
void convertRowsAVX2(const ByteMap& p_map, const Rows& p_rows);

// Test seam: with FALSE the pixel-format converter leaves every pair to its pixel road, so the
// rows can be checked against it. Not meant for production callers.
void setRowsEnabled(bool_t p_enabled);
bool_t areRowsEnabled();

}  // namespace channel_order
}  // namespace zor
