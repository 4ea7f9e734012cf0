/*
 * Works out how each byte of a destination pixel is made from a source pixel, then applies that
 * recipe to whole rows. findByteMap looks both formats up in one layout table and matches their
 * channel roles into a ByteMap; convertRows takes the finished map and either copies rows outright
 * or passes them to the kernel of the current level. The scalar tail code serves both as the
 * portable kernel and as the finish of rows a vector kernel leaves partly done, so the two must
 * agree byte for byte. The enabled flag is not consulted by convertRows: a caller asks
 * areRowsEnabled first.
 */
#include "zor_picture/convert/channel_order_rows.h"

#include <cstring>

#include "zor_common/base/atomic.h"
#include "zor_picture/yuv/yuv_kernels.h"

namespace zor {
namespace channel_order {
namespace {

using F = PixelFormatEnum;

// What a byte of a pixel holds.
enum class Role : uint8_t { RED, GREEN, BLUE, ALPHA, SPARE, LUMINANCE, NONE };

struct Layout {
  uint32_t bytes;
  Role roles[4];
};

// Roles are listed in memory order, byte 0 first. p_layout stays unwritten when the format is not
// in the table, so the result must be tested before the layout is read.
bool findLayout(F p_format, Layout& p_layout) {
  using R = Role;
  switch (p_format) {
    case F::RGB_24: p_layout = {3, {R::RED, R::GREEN, R::BLUE, R::NONE}}; return true;
    case F::BGR_24: p_layout = {3, {R::BLUE, R::GREEN, R::RED, R::NONE}}; return true;
    case F::RGBA_32: p_layout = {4, {R::RED, R::GREEN, R::BLUE, R::ALPHA}}; return true;
    case F::RGBX_32: p_layout = {4, {R::RED, R::GREEN, R::BLUE, R::SPARE}}; return true;
    case F::ARGB_32: p_layout = {4, {R::ALPHA, R::RED, R::GREEN, R::BLUE}}; return true;
    case F::XRGB_32: p_layout = {4, {R::SPARE, R::RED, R::GREEN, R::BLUE}}; return true;
    case F::BGRA_32: p_layout = {4, {R::BLUE, R::GREEN, R::RED, R::ALPHA}}; return true;
    case F::BGRX_32: p_layout = {4, {R::BLUE, R::GREEN, R::RED, R::SPARE}}; return true;
    case F::ABGR_32: p_layout = {4, {R::ALPHA, R::BLUE, R::GREEN, R::RED}}; return true;
    case F::XBGR_32: p_layout = {4, {R::SPARE, R::BLUE, R::GREEN, R::RED}}; return true;
    case F::LUMINANCE_8: p_layout = {1, {R::LUMINANCE, R::NONE, R::NONE, R::NONE}}; return true;
    default: return false;
  }
}

// The source byte that holds p_role, NO_SOURCE when none does. Luminance stands for each colour.
uint8_t findSourceByte(const Layout& p_source, Role p_role) {
  for (uint8_t i = 0; i < p_source.bytes; ++i) {
    const Role role = p_source.roles[i];
    // Luminance answers for any role but alpha, so LUMINANCE_8 to RGBA_32 gets sources 0, 0, 0 and
    // NO_SOURCE.
    if (role == p_role || (role == Role::LUMINANCE && p_role != Role::ALPHA)) return i;
  }
  return NO_SOURCE;
}

// Only the test seam writes it; conversions on any thread read it.
volatile uint32_t s_rowsEnabled = 1;

// The rule of one pixel, unrolled per pixel size.
template <uint32_t SOURCE_BYTES, uint32_t DESTINATION_BYTES>
void convertTail(const ByteMap& p_map, const uint8_t* p_source, uint8_t* p_destination, uint32_t p_firstPixel,
                 uint32_t p_width) {
  for (uint32_t x = p_firstPixel; x < p_width; ++x) {
    // The index is widened before the multiplication so that a large x times the pixel size cannot
    // wrap in 32 bits.
    const uint8_t* in = p_source + static_cast<size_t>(x) * SOURCE_BYTES;
    uint8_t* out = p_destination + static_cast<size_t>(x) * DESTINATION_BYTES;
    for (uint32_t i = 0; i < DESTINATION_BYTES; ++i) {
      const uint8_t from = p_map.sources[i];
      // NO_SOURCE is 0x80, far outside the pixel, so it is tested before in is indexed. A missing
      // alpha becomes 0 | 0xFF = 255.
      out[i] = static_cast<uint8_t>((from == NO_SOURCE ? 0 : in[from]) | p_map.constants[i]);
    }
  }
}

// Turns the run-time destination size into a template argument, so the inner loop has a fixed
// count. Sizes from findByteMap are 1, 3 or 4, which is why the default can stand for 4.
template <uint32_t SOURCE_BYTES>
void convertTailTo(const ByteMap& p_map, const uint8_t* p_source, uint8_t* p_destination, uint32_t p_firstPixel,
                   uint32_t p_width) {
  switch (p_map.destinationBytes) {
    case 1: convertTail<SOURCE_BYTES, 1>(p_map, p_source, p_destination, p_firstPixel, p_width); return;
    case 3: convertTail<SOURCE_BYTES, 3>(p_map, p_source, p_destination, p_firstPixel, p_width); return;
    default: convertTail<SOURCE_BYTES, 4>(p_map, p_source, p_destination, p_firstPixel, p_width); return;
  }
}

}  // namespace

bool_t findByteMap(PixelFormatEnum p_source, PixelFormatEnum p_destination, ByteMap& p_map) {
  Layout source;
  Layout destination;
  if (!findLayout(p_source, source) || !findLayout(p_destination, destination)) return FALSE;
  // Built in a local that starts with no sources and zero constants, so p_map changes only on
  // success.
  ByteMap map;
  map.sourceBytes = source.bytes;
  map.destinationBytes = destination.bytes;
  for (uint32_t i = 0; i < destination.bytes; ++i) {
    switch (destination.roles[i]) {
      // The initial NO_SOURCE and 0 already make this byte 0, even when the source has a spare
      // byte of its own.
      case Role::SPARE:
        break;
      case Role::ALPHA:
        map.sources[i] = findSourceByte(source, Role::ALPHA);
        // RGB_24 to BGRA_32 ends with sources 2, 1, 0, NO_SOURCE and constants 0, 0, 0, 0xFF.
        if (map.sources[i] == NO_SOURCE) map.constants[i] = 0xFF;
        break;
      case Role::LUMINANCE:
        // Luminance is written from the red channel.
        map.sources[i] = findSourceByte(source, Role::RED);
        break;
      default:
        map.sources[i] = findSourceByte(source, destination.roles[i]);
        break;
    }
  }
  p_map = map;
  return TRUE;
}

void convertRowTail(const ByteMap& p_map, const uint8_t* p_source, uint8_t* p_destination, uint32_t p_firstPixel,
                    uint32_t p_width) {
  switch (p_map.sourceBytes) {
    case 1: convertTailTo<1>(p_map, p_source, p_destination, p_firstPixel, p_width); return;
    case 3: convertTailTo<3>(p_map, p_source, p_destination, p_firstPixel, p_width); return;
    default: convertTailTo<4>(p_map, p_source, p_destination, p_firstPixel, p_width); return;
  }
}

void convertRowsPortable(const ByteMap& p_map, const Rows& p_rows) {
  for (uint32_t y = 0; y < p_rows.height; ++y) {
    // The row number becomes signed before it meets the pitch, so a negative pitch steps
    // backwards.
    convertRowTail(p_map, p_rows.source + static_cast<ptrdiff_t>(y) * p_rows.sourcePitch,
                   p_rows.destination + static_cast<ptrdiff_t>(y) * p_rows.destinationPitch, 0, p_rows.width);
  }
}

void convertRows(const ByteMap& p_map, const Rows& p_rows) {
  bool copy = p_map.sourceBytes == p_map.destinationBytes;
  for (uint32_t i = 0; i < p_map.destinationBytes; ++i) {
    // A plain copy needs every byte to stay in place with nothing ORed in. RGBA_32 to itself
    // qualifies; RGBX_32 to itself does not, because its spare byte has no source and must come
    // out as 0.
    copy = copy && p_map.sources[i] == i && p_map.constants[i] == 0;
  }
  if (copy) {
    // Only the pixels' bytes are copied, so padding between destination rows is left alone.
    const size_t rowBytes = static_cast<size_t>(p_rows.width) * p_map.sourceBytes;
    for (uint32_t y = 0; y < p_rows.height; ++y) {
      std::memcpy(p_rows.destination + static_cast<ptrdiff_t>(y) * p_rows.destinationPitch,
                  p_rows.source + static_cast<ptrdiff_t>(y) * p_rows.sourcePitch, rowBytes);
    }
    return;
  }
  // The same choice as the RGB-to-YUV kernels, so one forced level drives both.
  switch (yuv_kernels::getRGBToYUVLevel()) {
    case yuv_kernels::KernelLevelEnum::AVX_VNNI:
    case yuv_kernels::KernelLevelEnum::AVX2:
      convertRowsAVX2(p_map, p_rows);
      return;
    case yuv_kernels::KernelLevelEnum::SSSE3:
      convertRowsSSSE3(p_map, p_rows);
      return;
    case yuv_kernels::KernelLevelEnum::SSE2:
      convertRowsSSE2(p_map, p_rows);
      return;
    default:
      convertRowsPortable(p_map, p_rows);
      return;
  }
}

void setRowsEnabled(bool_t p_enabled) { zor_interlockedExchangeUInt32(&s_rowsEnabled, p_enabled ? 1u : 0u); }

bool_t areRowsEnabled() { return __atomic_load_n(&s_rowsEnabled, __ATOMIC_SEQ_CST) != 0 ? TRUE : FALSE; }

}  // namespace channel_order
}  // namespace zor
