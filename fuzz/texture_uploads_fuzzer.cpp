// Any bytes taken as the pictures' sizes, a source rectangle, a destination position and a list of
// changed rectangles of a texture upload or copy: every rectangle the clip hands on to a device
// lies inside both pictures, the changed ones inside the source rectangle that remains, and
// nothing is handed on when nothing remains to copy.
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/rect.h"
#include "zor_graphics/context/texture_upload_clip.h"

namespace zor_texture_uploads_fuzzer {

struct Reader {
  int32_t next() {
    int32_t value = 0;
    if (m_size - m_at >= sizeof(value)) {
      std::memcpy(&value, m_data + m_at, sizeof(value));
      m_at += sizeof(value);
    } else {
      m_at = m_size;
    }
    return value;
  }
  bool more() const { return m_at < m_size; }
  const uint8_t* m_data;
  size_t m_size;
  size_t m_at;
};

bool inside(int64_t p_x, int64_t p_y, int64_t p_width, int64_t p_height, int64_t p_pictureWidth,
            int64_t p_pictureHeight) {
  return p_width > 0 && p_height > 0 && p_x >= 0 && p_y >= 0 && p_x + p_width <= p_pictureWidth &&
         p_y + p_height <= p_pictureHeight;
}

}  // namespace zor_texture_uploads_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_texture_uploads_fuzzer;
  Reader reader{p_data, p_size, 0};
  // Pictures of up to 4096 pixels a side, as the devices' textures are.
  const uint32_t sourceWidth = static_cast<uint32_t>(reader.next()) % 4097;
  const uint32_t sourceHeight = static_cast<uint32_t>(reader.next()) % 4097;
  const uint32_t destinationWidth = static_cast<uint32_t>(reader.next()) % 4097;
  const uint32_t destinationHeight = static_cast<uint32_t>(reader.next()) % 4097;
  const int32_t sx = reader.next();
  const int32_t sy = reader.next();
  const int32_t sw = reader.next();
  const int32_t sh = reader.next();
  const zor::Rect<int> source(sx, sy, sw, sh);
  const int32_t x = reader.next();
  const int32_t y = reader.next();
  const bool relative = (reader.next() & 1) != 0;
  zor::Array<zor::Rect<int>> changed;
  while (reader.more() && changed.getSize() < 64) {
    const int32_t cx = reader.next();
    const int32_t cy = reader.next();
    const int32_t cw = reader.next();
    const int32_t ch = reader.next();
    changed.pushBack(zor::Rect<int>(cx, cy, cw, ch));
  }
  const zor::ChangedRectsPlacementEnum placement =
      relative ? zor::ChangedRectsPlacementEnum::RELATIVE_TO_SOURCE : zor::ChangedRectsPlacementEnum::SOURCE;
  zor::TextureUploadClip clip;
  const bool remains = zor_clipTextureUpload(sourceWidth, sourceHeight, destinationWidth, destinationHeight, source,
                                             changed.getSize() != 0 ? &changed : nullptr, x, y, placement, clip) != 0;
  if (!remains) {
    return 0;
  }
  const zor::Rect<int>& kept = clip.m_source;
  ZOR_FUZZ_CHECK(inside(kept.x, kept.y, kept.width, kept.height, sourceWidth, sourceHeight));
  ZOR_FUZZ_CHECK(inside(clip.m_x, clip.m_y, kept.width, kept.height, destinationWidth, destinationHeight));
  if (clip.m_changed == nullptr) {
    return 0;
  }
  ZOR_FUZZ_CHECK(clip.m_changed->getSize() != 0);
  for (size_t i = 0; i < clip.m_changed->getSize(); ++i) {
    const zor::Rect<int>& r = (*clip.m_changed)[i];
    if (relative) {
      // Placed from the remaining source rectangle's origin, in both pictures.
      ZOR_FUZZ_CHECK(inside(int64_t{kept.x} + r.x, int64_t{kept.y} + r.y, r.width, r.height, sourceWidth,
                            sourceHeight));
      ZOR_FUZZ_CHECK(inside(int64_t{clip.m_x} + r.x, int64_t{clip.m_y} + r.y, r.width, r.height, destinationWidth,
                            destinationHeight));
      ZOR_FUZZ_CHECK(r.x >= 0 && r.y >= 0 && int64_t{r.x} + r.width <= kept.width &&
                     int64_t{r.y} + r.height <= kept.height);
    } else {
      // In source coordinates: inside the remaining source rectangle, and inside the texture both
      // where it stands and moved by the destination position.
      ZOR_FUZZ_CHECK(r.x >= kept.x && r.y >= kept.y && int64_t{r.x} + r.width <= int64_t{kept.x} + kept.width &&
                     int64_t{r.y} + r.height <= int64_t{kept.y} + kept.height);
      ZOR_FUZZ_CHECK(inside(r.x, r.y, r.width, r.height, destinationWidth, destinationHeight));
      ZOR_FUZZ_CHECK(inside(int64_t{r.x} + clip.m_x, int64_t{r.y} + clip.m_y, r.width, r.height, destinationWidth,
                            destinationHeight));
    }
  }
  return 0;
}
