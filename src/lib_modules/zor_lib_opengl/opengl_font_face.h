// OpenGLFontFace, the OpenGL device's font: the description it was made for, the device's shared
// system face, its glyphs, and the glyph atlases its bitmaps are packed into. An atlas is one
// 512 x 512 single-channel texture filled row by row from its top left; texel row 0 and column 0
// stay empty, and one free texel follows every bitmap to the right and every row below, so that
// linear sampling never reaches a neighbour. Atlases only fill: glyphs never move, and more glyphs
// make more atlases. Every operation calls OpenGL at once, on the thread of the device's context.
#pragma once

#include <cstdint>

#include "lib_modules/zor_lib_opengl/opengl_image_texture_2d.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/rect.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/records/font_description.h"
#include "zor_common/reflection/class_guids_lib_opengl.h"
#include "zor_common/system/font_types.h"
#include "zor_common/wrappers/w_device_font_face.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_graphics/backend/device_text_layout.h"

namespace zor {

// The side of an atlas texture in texels.
constexpr uint32_t ZOR_OPENGL_GLYPH_ATLAS_SIZE = 512;

// One atlas: its texture (one reference) and where the next bitmap goes.
struct OpenGLGlyphAtlas {
  OpenGLGlyphAtlas() = default;
  OpenGLGlyphAtlas(const OpenGLGlyphAtlas&) = delete;
  OpenGLGlyphAtlas& operator=(const OpenGLGlyphAtlas&) = delete;
  ~OpenGLGlyphAtlas() {
    if (m_texture != nullptr) {
      m_texture->release();
    }
  }

  OpenGLImageTexture2D* m_texture = nullptr;
  // The first free column of the current row.
  uint32_t m_x = 1;
  // The top of the current row.
  uint32_t m_y = 1;
  // The tallest bitmap of the current row.
  uint32_t m_rowHeight = 0;
};

struct OpenGLFontFaceLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OpenGLFontFace", ZOR_OPENGL_FONT_FACE_CLASS_GUID)
};

class OpenGLFontFace : public WrapperLevelT<OpenGLFontFace, WDeviceFontFace, OpenGLFontFaceLevel> {
 public:
  OpenGLFontFace() = default;
  ~OpenGLFontFace() override { resetFontFace(); }

  // Drops the glyphs and the atlases (their GL textures go with them), the description and the
  // system handle, and raises the glyph generation; the system face stays in the device's cache.
  virtual void resetFontFace();

  // Finds a place for a glyph bitmap and uploads it: a cell of an atlas for LUMINANCE_8 bitmaps
  // up to 510 texels a side, a texture of its own otherwise. p_rect becomes the bitmap's place in
  // the texture. The texture comes with one reference for the caller; null when none can be made.
  OpenGLImageTexture2D* placeGlyphBitmap(IImage* p_bitmap, Rect<float>& p_rect);

  const DeviceGlyph* getGlyph(uint32_t p_codePoint) const { return m_glyphs.getGlyph(p_codePoint); }
  DeviceGlyphSet& getGlyphs() { return m_glyphs; }
  const DeviceGlyphSet& getGlyphs() const { return m_glyphs; }
  const FontDescription& getDescription() const { return m_description; }
  void setDescription(const FontDescription& p_description) { m_description = p_description; }
  FontFace getSystemFace() const { return m_systemFace; }
  void setSystemFace(FontFace p_face) { m_systemFace = p_face; }
  // Raised by every reset: text built from older glyphs is built again.
  uint32_t getGlyphGeneration() const { return m_glyphGeneration; }
  size_t getAtlasCount() const { return m_atlases.getSize(); }
  const OpenGLGlyphAtlas* getAtlas(size_t p_index) const { return m_atlases[p_index]; }

 private:
  // A new empty atlas with its cleared texture, or null (nothing logged).
  OpenGLGlyphAtlas* makeAtlas();

  FontDescription m_description;
  FontFace m_systemFace = nullptr;
  DeviceGlyphSet m_glyphs;
  Array<OpenGLGlyphAtlas*> m_atlases;
  uint32_t m_glyphGeneration = 0;
};

}  // namespace zor
