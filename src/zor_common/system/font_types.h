// The values of the font functions that the system module serves to the graphics devices: the
// opaque face handle, the size metrics of a face and the record of one rendered glyph.
#pragma once

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/math/vector2.h"
#include "zor_common/picture/i_image.h"

namespace zor {

// The back end's face, pointer-sized and opaque to every other module.
typedef void* FontFace;

// In pixels. The descender is negative below the baseline; the height is the line spacing.
struct FontSizeMetrics {
  float m_ascender = 0;
  float m_descender = 0;
  float m_height = 0;
  float m_maxAdvance = 0;
};

// One rendered glyph with the border its caller asked for around it. The font back end sets every
// field before handing the record out; consumers release it when done.
class GlyphBitmapInfo : public RefCountedData {
 public:
  GlyphBitmapInfo() {}
  GlyphBitmapInfo(const GlyphBitmapInfo&) = delete;
  GlyphBitmapInfo& operator=(const GlyphBitmapInfo&) = delete;
  ~GlyphBitmapInfo() override {
    if (m_image != nullptr) {
      m_image->release();
    }
  }

  // The metric size plus twice the border.
  float m_width = 0;
  float m_height = 0;
  // x: the bitmap's left offset minus the border; y: its top offset plus the border.
  Vector2<float> m_bearing = Vector2<float>(0, 0);
  Vector2<float> m_advance = Vector2<float>(0, 0);
  // LUMINANCE_8 pixels with the border, owned by the record; null for a glyph without pixels.
  IImage* m_image = nullptr;
};

}  // namespace zor
