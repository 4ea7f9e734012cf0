/*
 * Decides whether a texture transfer is allowed and which blocks it moves, without touching pixels
 * itself. The check tests the source rectangle along four bounds and logs the first one that
 * fails. The region builder does not depend on that check having run: it cuts the rectangle to
 * both sides again, then clips the changed rectangles to the result. The offset helper locates the
 * first source byte for images addressed by pitch.
 */
#include "zor_graphics/backend/texture_update_rules.h"

#include <algorithm>

#include "zor_common/base/log.h"

namespace zor {

namespace {

// Whether [origin, origin + extent) lies in [0, size).
bool_t fits(int64_t p_origin, int64_t p_extent, int64_t p_size) {
  // The 64-bit parameters keep the sum from wrapping: 2147483647 + 1 is compared as 2147483648. An
  // empty extent placed exactly at the end passes, as 64 + 0 <= 64.
  return p_origin >= 0 && p_extent >= 0 && p_origin + p_extent <= p_size;
}

// Names the side and axis under test, which selects the message to log.
enum class Bound : uint32_t { SRC_X, SRC_Y, DST_X, DST_Y };

// The texts stay literals so the compiler checks them against their arguments.
void logBound(const char* p_logTag, const char* p_function, TextureTransferEnum p_kind, Bound p_bound,
              int32_t p_origin, int32_t p_extent, int32_t p_size) {
  // A kind other than UPDATE gets the copy wording.
  const bool update = p_kind == TextureTransferEnum::UPDATE;
  switch (p_bound) {
    case Bound::SRC_X:
      if (update) {
        zor_printLog(p_logTag, FALSE, LogLevelEnum::WARN, p_function,
                     "src x:%d + src width:%d is greater than subimage width:%d. Unable to update texture data",
                     p_origin, p_extent, p_size);
      } else {
        zor_printLog(p_logTag, FALSE, LogLevelEnum::WARN, p_function,
                     "src x:%d + src width:%d is greater than src texture width:%d. Unable to copy device texture",
                     p_origin, p_extent, p_size);
      }
      break;
    case Bound::SRC_Y:
      if (update) {
        zor_printLog(p_logTag, FALSE, LogLevelEnum::WARN, p_function,
                     "src y:%d + src height:%d is greater than subimage height:%d. Unable to update texture data",
                     p_origin, p_extent, p_size);
      } else {
        zor_printLog(p_logTag, FALSE, LogLevelEnum::WARN, p_function,
                     "src y:%d + src height:%d is greater than src texture height:%d. Unable to copy device texture",
                     p_origin, p_extent, p_size);
      }
      break;
    case Bound::DST_X:
      if (update) {
        zor_printLog(p_logTag, FALSE, LogLevelEnum::WARN, p_function,
                     "dst x:%d + src width:%d is greater than texture width:%d. Unable to update texture data",
                     p_origin, p_extent, p_size);
      } else {
        zor_printLog(p_logTag, FALSE, LogLevelEnum::WARN, p_function,
                     "dst x:%d + src width:%d is greater than dst texture width:%d. Unable to copy device texture",
                     p_origin, p_extent, p_size);
      }
      break;
    case Bound::DST_Y:
      if (update) {
        zor_printLog(p_logTag, FALSE, LogLevelEnum::WARN, p_function,
                     "dst y:%d + src height:%d is greater than texture height:%d. Unable to update texture data",
                     p_origin, p_extent, p_size);
      } else {
        zor_printLog(p_logTag, FALSE, LogLevelEnum::WARN, p_function,
                     "dst y:%d + src height:%d is greater than dst texture height:%d. Unable to copy device texture",
                     p_origin, p_extent, p_size);
      }
      break;
  }
}

bool_t checkBound(const char* p_logTag, const char* p_function, TextureTransferEnum p_kind, Bound p_bound,
                  int32_t p_origin, int32_t p_extent, int64_t p_size) {
  if (fits(p_origin, p_extent, p_size)) {
    return TRUE;
  }
  // The log formats take 32-bit integers, so a larger size is capped for the message only; the
  // test above used the full value.
  logBound(p_logTag, p_function, p_kind, p_bound, p_origin, p_extent,
           static_cast<int32_t>(std::min<int64_t>(p_size, INT32_MAX)));
  return FALSE;
}

}  // namespace

bool_t zor_checkTextureTransfer(const char* p_logTag, const char* p_function, TextureTransferEnum p_kind,
                                const void* p_image, const Rect<int>& p_source, int32_t p_dstX, int32_t p_dstY,
                                const TextureTransferSizes& p_sizes) {
  // Only an update reads from an image, so a copy may pass null here.
  if (p_kind == TextureTransferEnum::UPDATE && p_image == nullptr) {
    zor_printLog(p_logTag, FALSE, LogLevelEnum::WARN, p_function, "Subimage is NULL. Unable to update texture data");
    return FALSE;
  }
  // The chain stops at the first failure, so a refused transfer logs one line. The destination is
  // tested with the source's width and height because a transfer does not scale.
  return checkBound(p_logTag, p_function, p_kind, Bound::SRC_X, p_source.x, p_source.width, p_sizes.m_srcWidth) &&
         checkBound(p_logTag, p_function, p_kind, Bound::SRC_Y, p_source.y, p_source.height, p_sizes.m_srcHeight) &&
         checkBound(p_logTag, p_function, p_kind, Bound::DST_X, p_dstX, p_source.width, p_sizes.m_dstWidth) &&
         checkBound(p_logTag, p_function, p_kind, Bound::DST_Y, p_dstY, p_source.height, p_sizes.m_dstHeight);
}

void zor_getTextureTransferRegions(const Rect<int>& p_source, const Array<Rect<int>>* p_changed, int32_t p_dstX,
                                   int32_t p_dstY, const TextureTransferSizes& p_sizes,
                                   Array<TextureRegion>& p_regions) {
  p_regions.clear();
  // The extent every region stays within, relative to the source rectangle's origin: the
  // rectangle itself, cut to what both sides hold, so that an unchecked call is safe too.
  const int64_t width = std::min<int64_t>({static_cast<int64_t>(p_source.width), p_sizes.m_srcWidth - p_source.x,
                                           p_sizes.m_dstWidth - p_dstX});
  // For a source y of 10, a height of 100, a source side of 64 and a destination y of 0 in a side
  // of 40, this is min(100, 54, 40) = 40.
  const int64_t height = std::min<int64_t>({static_cast<int64_t>(p_source.height),
                                            p_sizes.m_srcHeight - p_source.y, p_sizes.m_dstHeight - p_dstY});
  // Negative origins must be refused here, since they would inflate the room computed above: y =
  // -5 in a side of 64 would give 69. The clipping below works on relative positions and would not
  // notice.
  if (p_source.x < 0 || p_source.y < 0 || p_dstX < 0 || p_dstY < 0 || width <= 0 || height <= 0) {
    return;
  }
  // Clips one rectangle, given relative to the source origin, and appends it. With a 40 by 40
  // extent, (-4, 30) sized 10 by 20 becomes (0, 30) sized 6 by 10; for source origin (10, 10) and
  // destination (100, 0) it is read at (10, 40) and written at (100, 30).
  auto add = [&](int64_t p_x, int64_t p_y, int64_t p_width, int64_t p_height) {
    const int64_t left = std::max<int64_t>(p_x, 0);
    const int64_t top = std::max<int64_t>(p_y, 0);
    // The right edge uses the unclipped start, so what was cut off on the left is not added back
    // on the right.
    const int64_t right = std::min<int64_t>(p_x + p_width, width);
    const int64_t bottom = std::min<int64_t>(p_y + p_height, height);
    // This also drops rectangles with a zero or negative size and those wholly outside the extent.
    if (right <= left || bottom <= top) {
      return;
    }
    TextureRegion region;
    region.m_srcX = static_cast<int32_t>(p_source.x + left);
    region.m_srcY = static_cast<int32_t>(p_source.y + top);
    region.m_dstX = static_cast<int32_t>(p_dstX + left);
    region.m_dstY = static_cast<int32_t>(p_dstY + top);
    region.m_width = static_cast<int32_t>(right - left);
    region.m_height = static_cast<int32_t>(bottom - top);
    p_regions.pushBack(region);
  };
  // An empty list moves everything, whereas a list whose rectangles are all clipped away yields no
  // region.
  if (p_changed == nullptr || p_changed->getSize() == 0) {
    add(0, 0, width, height);
    return;
  }
  // Overlapping or repeated rectangles are not merged; each gives its own region.
  for (size_t i = 0; i < p_changed->getSize(); ++i) {
    const Rect<int>& r = (*p_changed)[i];
    add(r.x, r.y, r.width, r.height);
  }
}

size_t zor_getTextureSourceOffset(uint32_t p_bitsPerPixel, const Rect<int>& p_source, size_t p_pitch) {
  // At 32 bits per pixel, x = 3, y = 2 and a pitch of 256 give 4 * 3 + 2 * 256 = 524. Negative
  // origins count as 0, because converting them to size_t would give a huge offset.
  return static_cast<size_t>(p_bitsPerPixel / 8) * static_cast<size_t>(std::max(p_source.x, 0)) +
         static_cast<size_t>(std::max(p_source.y, 0)) * p_pitch;
}

}  // namespace zor
