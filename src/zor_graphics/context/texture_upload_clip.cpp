#include "zor_graphics/context/texture_upload_clip.h"

#include <algorithm>

namespace zor {

namespace {

// A half-open box [x0, x1) x [y0, y1); empty when either side has no extent.
struct UploadBox {
  int64_t x0;
  int64_t y0;
  int64_t x1;
  int64_t y1;

  static UploadBox of(const Rect<int>& p_rect) {
    return {p_rect.x, p_rect.y, int64_t{p_rect.x} + p_rect.width, int64_t{p_rect.y} + p_rect.height};
  }
  bool isEmpty() const { return x1 <= x0 || y1 <= y0; }
  UploadBox moved(int64_t p_dx, int64_t p_dy) const { return {x0 + p_dx, y0 + p_dy, x1 + p_dx, y1 + p_dy}; }
  UploadBox intersect(const UploadBox& p_other) const {
    return {std::max(x0, p_other.x0), std::max(y0, p_other.y0), std::min(x1, p_other.x1), std::min(y1, p_other.y1)};
  }
  bool operator==(const UploadBox&) const = default;
  // Every value fits an int once the box lies inside a picture whose sides are int-sized.
  Rect<int> toRect() const {
    return Rect<int>(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0));
  }
};

// Where changed rectangle p_rect may go, as the rectangle to hand on; empty when it is dropped.
UploadBox clipChanged(const Rect<int>& p_rect, ChangedRectsPlacementEnum p_placement, const UploadBox& p_kept,
                const UploadBox& p_allowed, const UploadBox& p_originalSource) {
  const UploadBox box = UploadBox::of(p_rect);
  if (box.isEmpty()) {
    return UploadBox{};
  }
  if (p_placement == ChangedRectsPlacementEnum::SOURCE) {
    return box.intersect(p_allowed);
  }
  return box.moved(p_originalSource.x0, p_originalSource.y0).intersect(p_kept).moved(-p_kept.x0, -p_kept.y0);
}

}  // namespace

bool_t zor_clipTextureUpload(uint32_t p_sourceWidth, uint32_t p_sourceHeight, uint32_t p_destinationWidth,
                             uint32_t p_destinationHeight, const Rect<int>& p_source,
                             const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                             ChangedRectsPlacementEnum p_placement, TextureUploadClip& p_clip) {
  const UploadBox original = UploadBox::of(p_source);
  const UploadBox sourcePicture{0, 0, p_sourceWidth, p_sourceHeight};
  const UploadBox destinationPicture{0, 0, p_destinationWidth, p_destinationHeight};
  // Source coordinates plus this offset are destination coordinates.
  const int64_t dx = int64_t{p_x} - p_source.x;
  const int64_t dy = int64_t{p_y} - p_source.y;
  const UploadBox kept = original.intersect(sourcePicture).intersect(destinationPicture.moved(-dx, -dy));
  p_clip.m_clippedChanged.clear();
  p_clip.m_changed = p_changed;
  p_clip.m_clipped = FALSE;
  if (kept.isEmpty()) {
    p_clip.m_clipped = TRUE;
    return FALSE;
  }
  p_clip.m_source = kept.toRect();
  p_clip.m_x = static_cast<int32_t>(kept.x0 + dx);
  p_clip.m_y = static_cast<int32_t>(kept.y0 + dy);
  p_clip.m_clipped = kept == original ? FALSE : TRUE;
  if (p_changed == nullptr || p_changed->getSize() == 0) {
    return TRUE;
  }

  const UploadBox allowed = kept.intersect(destinationPicture).intersect(destinationPicture.moved(-p_clip.m_x, -p_clip.m_y));
  bool needsCopy = false;
  for (size_t i = 0; i < p_changed->getSize() && !needsCopy; ++i) {
    const UploadBox box = clipChanged((*p_changed)[i], p_placement, kept, allowed, original);
    needsCopy = box.isEmpty() || !(box.toRect() == (*p_changed)[i]);
  }
  if (!needsCopy) {
    return TRUE;
  }
  p_clip.m_clipped = TRUE;
  for (size_t i = 0; i < p_changed->getSize(); ++i) {
    const UploadBox box = clipChanged((*p_changed)[i], p_placement, kept, allowed, original);
    if (!box.isEmpty()) {
      p_clip.m_clippedChanged.pushBack(box.toRect());
    }
  }
  p_clip.m_changed = &p_clip.m_clippedChanged;
  return p_clip.m_clippedChanged.getSize() == 0 ? FALSE : TRUE;
}

}  // namespace zor
