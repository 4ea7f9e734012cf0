// Arbitrary bytes as a line of text, measured, hit-tested and laid out by the devices' shared text
// walks over a font provider of fixed metrics (every code point below 0x3000 but one has a glyph;
// the input's first bytes choose a glyph text and a maximum width): the measurement ends within
// the text, its width and advance are finite and not negative, a hit names an offset within the
// text, and no walk reads a byte past the length (the text sits at the end of its buffer).
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/containers/hash_map.h"
#include "zor_graphics/backend/device_text_layout.h"

namespace zor_device_text_walk_fuzzer {

zor::FontFace fixedCreate(const zor::FontDescription&) { return reinterpret_cast<zor::FontFace>(0x1000); }
zor::bool_t fixedDelete(zor::FontFace) { return TRUE; }
zor::bool_t fixedSize(zor::FontFace, float) { return TRUE; }
zor::bool_t fixedMetrics(zor::FontFace, zor::FontSizeMetrics&) { return TRUE; }
// No bitmap, so the glyphs have no texture; a space-like glyph every seventh code point.
zor::GlyphBitmapInfo* fixedConvert(zor::FontFace, uint32_t p_charCode, uint32_t) {
  if (p_charCode == 0x41) {
    return nullptr;
  }
  zor::GlyphBitmapInfo* info = new zor::GlyphBitmapInfo();
  info->m_width = static_cast<float>(p_charCode % 13);
  info->m_height = 12;
  info->m_bearing = zor::Vector2<float>(static_cast<float>(p_charCode % 3) - 1, 9);
  info->m_advance = zor::Vector2<float>(static_cast<float>(p_charCode % 11), 0);
  return info;
}
const zor::DeviceFontFunctions FIXED = {&fixedCreate, &fixedDelete, &fixedSize, &fixedSize, &fixedMetrics,
                                        &fixedConvert};

zor::IDeviceImageTexture2D* noTexture(void*, zor::GlyphBitmapInfo*, zor::Rect<float>&) { return nullptr; }

struct Glyphs {
  Glyphs() : m_cache(FIXED, "lib_cairo", 0) {
    zor::FontDescription description;
    zor::HashMap<uint32_t, uint32_t> used;
    for (uint32_t c = 0; c < 0x3000; ++c) {
      if (c != 0x41) {
        used.pushBack(c, 0, nullptr);
      }
    }
    m_cache.updateUsedGlyphs("fuzz", description, m_cache.acquireFontFace("fuzz", description), m_glyphs, used,
                             &noTexture, nullptr);
  }
  zor::DeviceFontCache m_cache;
  zor::DeviceGlyphSet m_glyphs;
};

}  // namespace zor_device_text_walk_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_device_text_walk_fuzzer;
  zor_installFuzzCoreModule();
  static Glyphs* s_glyphs = new Glyphs();
  FuzzedDataProvider input(p_data, p_size);
  const uint8_t choice = input.ConsumeIntegral<uint8_t>();
  const float maxWidth = static_cast<float>(input.ConsumeIntegralInRange<int32_t>(-8, 400));
  const char* glyphText = (choice & 1) != 0 ? "*" : (choice & 2) != 0 ? "\xC3" : nullptr;
  // The text at the very end of its own allocation, so that a read past the length is caught.
  const std::vector<uint8_t> bytes = input.ConsumeRemainingBytes<uint8_t>();
  char* text = new char[bytes.size() + 1];
  char* start = text + 1;
  if (!bytes.empty()) {
    memcpy(start, bytes.data(), bytes.size());
  }
  const size_t length = bytes.size();

  zor::TextExtents extents;
  const char* stop = zor_measureDeviceText(s_glyphs->m_glyphs, start, length, glyphText, maxWidth, (choice & 4) != 0,
                                           extents);
  ZOR_FUZZ_CHECK(stop >= start && stop <= start + length);
  ZOR_FUZZ_CHECK(std::isfinite(extents.m_width) && extents.m_width >= 0);
  ZOR_FUZZ_CHECK(std::isfinite(extents.m_xAdvance) && extents.m_xAdvance >= 0);
  ZOR_FUZZ_CHECK(extents.m_yAdvance == 0);

  uint32_t offset = 0;
  if (zor_pointInDeviceText(s_glyphs->m_glyphs, zor::Vector2<float>(0, 0), start, length, glyphText,
                            zor::Vector2<float>(maxWidth, 4), 20, offset)) {
    ZOR_FUZZ_CHECK(offset <= length);
  }

  zor::DeviceTextRun run;
  run.m_clip = zor::Rect<float>(0, 0, 200, 50);
  run.m_text = start;
  run.m_length = length;
  run.m_glyphText = glyphText;
  run.m_cursor = start + length / 2;
  run.m_trackCursor = TRUE;
  run.m_makeRect = TRUE;
  run.m_hasCursorAttribute = TRUE;
  zor::DeviceTextCaret caret;
  zor_walkDeviceTextRun(s_glyphs->m_glyphs, run, caret, nullptr, nullptr);
  if (caret.m_present) {
    ZOR_FUZZ_CHECK(std::isfinite(caret.m_rect.x) && caret.m_rect.width == 1);
  }
  delete[] text;
  return 0;
}
