// The rules every back end applies to a texture update from an image and to a copy between two
// textures: the rectangles are checked against both sides before a byte moves, and a list of
// changed rectangles turns into the regions that are really read and written. Changed rectangles
// are relative to the source rectangle: each is read at the source rectangle's origin plus its own
// position and written at the destination plus its own position, clipped to the source
// rectangle's extent; without a list (null or empty) the whole source rectangle moves. The
// rectangles come from a peer, so negative origins and sizes are refused like overlong ones, and
// every sum is taken in 64 bits.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/rect.h"

namespace zor {

enum class TextureTransferEnum : uint32_t { UPDATE = 0, COPY = 1 };

// One block that moves: read at (m_srcX, m_srcY), written at (m_dstX, m_dstY).
struct TextureRegion {
  int32_t m_srcX = 0;
  int32_t m_srcY = 0;
  int32_t m_dstX = 0;
  int32_t m_dstY = 0;
  int32_t m_width = 0;
  int32_t m_height = 0;
};

// The sizes on both sides of a transfer: the source image or texture and the destination texture.
struct TextureTransferSizes {
  int64_t m_srcWidth = 0;
  int64_t m_srcHeight = 0;
  int64_t m_dstWidth = 0;
  int64_t m_dstHeight = 0;
};

// Checks a transfer of p_source from the source to (p_dstX, p_dstY) in the destination. An update
// first needs its image (p_image). The first failure logs its WARN line under p_logTag and gives
// FALSE.
bool_t zor_checkTextureTransfer(const char* p_logTag, const char* p_function, TextureTransferEnum p_kind,
                                const void* p_image, const Rect<int>& p_source, int32_t p_dstX, int32_t p_dstY,
                                const TextureTransferSizes& p_sizes);

// The regions of a checked transfer, in list order, empty ones left out. Each lies inside both
// sides whatever the list holds.
void zor_getTextureTransferRegions(const Rect<int>& p_source, const Array<Rect<int>>* p_changed, int32_t p_dstX,
                                   int32_t p_dstY, const TextureTransferSizes& p_sizes,
                                   Array<TextureRegion>& p_regions);

// The byte offset of the source rectangle's origin in an image of that pitch.
size_t zor_getTextureSourceOffset(uint32_t p_bitsPerPixel, const Rect<int>& p_source, size_t p_pitch);

}  // namespace zor
