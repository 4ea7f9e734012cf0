// Keeps a texture upload or copy inside both of its pictures. The rectangles come from the server
// (the changed blocks of a remote frame), so they may reach past the image, past the texture, or
// be empty or negative; a device handed such a rectangle would read or write outside its storage.
// The clip works in 64 bits so that no sum of two outside values can overflow.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/rect.h"

namespace zor {

// How the changed rectangles of an upload are placed.
enum class ChangedRectsPlacementEnum {
  // In the source picture's coordinates: the frame upload passes the frame's own blocks. The
  // devices place such a rectangle in the texture either at its own position or moved by the
  // destination position, so each is kept where both placements stay inside the texture.
  SOURCE,
  // Relative to the source rectangle's origin, as a copy between device textures reads them.
  RELATIVE_TO_SOURCE,
};

struct TextureUploadClip {
  Rect<int> m_source;
  int32_t m_x = 0;
  int32_t m_y = 0;
  // The changed rectangles to hand on: the caller's own list when none needed clipping, else
  // m_clippedChanged (null stays null: both mean the whole source rectangle).
  const Array<Rect<int>>* m_changed = nullptr;
  Array<Rect<int>> m_clippedChanged;
  // Something was cut or dropped.
  bool_t m_clipped = FALSE;
};

// Clips p_source to the source picture (p_sourceWidth x p_sourceHeight) and the rectangle it
// lands on at (p_x, p_y) to the destination picture, moving the destination with the source's
// origin and back; then each changed rectangle to what remains, dropping the empty ones. False
// when nothing remains to copy: the source rectangle is empty, or a non-empty list of changed
// rectangles lost every entry (an empty list would mean the whole rectangle to the device).
bool_t zor_clipTextureUpload(uint32_t p_sourceWidth, uint32_t p_sourceHeight, uint32_t p_destinationWidth,
                             uint32_t p_destinationHeight, const Rect<int>& p_source,
                             const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                             ChangedRectsPlacementEnum p_placement, TextureUploadClip& p_clip);

}  // namespace zor
