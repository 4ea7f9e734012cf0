/*
 * Packs glyph bitmaps into shared texture atlases for one font. placeGlyphBitmap tries the
 * existing atlases in order through findCell, makes a new one when none has room, uploads the
 * texels and then advances that atlas's cursor; bitmaps of another format or too large a side get
 * a texture of their own. findCell only picks the position, so the advance after the upload is
 * what claims the cell. A texture handed out carries a reference for the caller, apart from the
 * one its atlas holds.
 */
#include "lib_modules/zor_lib_opengl/opengl_font_face.h"

#include <algorithm>

#include "lib_modules/zor_lib_opengl/opengl_functions.h"

namespace zor {

namespace {

// The largest bitmap side an atlas takes: the side less the empty first texel and the free one
// after the bitmap.
constexpr uint32_t LARGEST_ATLAS_BITMAP = ZOR_OPENGL_GLYPH_ATLAS_SIZE - 2;

// Where a w x h bitmap goes in the atlas, a new row begun when the current one is full; FALSE
// when it fits neither the row nor below it.
bool_t findCell(OpenGLGlyphAtlas& p_atlas, uint32_t p_w, uint32_t p_h) {
  const uint64_t size = ZOR_OPENGL_GLYPH_ATLAS_SIZE;
  // The extra 1 is the free texel after the bitmap: at m_x 500 a width of 11 gives 512 and fits,
  // while 12 gives 513 and needs a new row.
  if (static_cast<uint64_t>(p_atlas.m_x) + p_w + 1 > size) {
    const uint64_t nextRow = static_cast<uint64_t>(p_atlas.m_y) + p_atlas.m_rowHeight + 1;
    if (nextRow + p_h + 1 > size) {
      // The cursor is still untouched here, so a smaller bitmap can be placed in this atlas later.
      return FALSE;
    }
    p_atlas.m_y = static_cast<uint32_t>(nextRow);
    p_atlas.m_x = 1;
    p_atlas.m_rowHeight = 0;
    return TRUE;
  }
  return static_cast<uint64_t>(p_atlas.m_y) + p_h + 1 <= size ? TRUE : FALSE;
}

}  // namespace

void OpenGLFontFace::resetFontFace() {
  ++m_glyphGeneration;
  m_description = FontDescription();
  m_glyphs.reset();
  for (size_t i = 0; i < m_atlases.getSize(); ++i) {
    delete m_atlases[i];
  }
  m_atlases.clear();
  m_systemFace = nullptr;
}

OpenGLGlyphAtlas* OpenGLFontFace::makeAtlas() {
  OpenGLGlyphAtlas* atlas = new OpenGLGlyphAtlas();
  atlas->m_texture = new OpenGLImageTexture2D();
  atlas->m_texture->setGraphicsDevice(getGraphicsDevice(FALSE));
  if (!atlas->m_texture->createSingleChannel(ZOR_OPENGL_GLYPH_ATLAS_SIZE, ZOR_OPENGL_GLYPH_ATLAS_SIZE)) {
    // The atlas's destructor releases the texture as well.
    delete atlas;
    return nullptr;
  }
  return atlas;
}

OpenGLImageTexture2D* OpenGLFontFace::placeGlyphBitmap(IImage* p_bitmap, Rect<float>& p_rect) {
  if (p_bitmap == nullptr) {
    return nullptr;
  }
  const uint32_t w = p_bitmap->getWidth();
  const uint32_t h = p_bitmap->getHeight();
  // Right for a texture of its own, which the bitmap fills from the origin; the atlas path
  // replaces it with the cell.
  p_rect = Rect<float>(0, 0, static_cast<float>(w), static_cast<float>(h));
  if (p_bitmap->getFormat() != PixelFormatEnum::LUMINANCE_8 || w > LARGEST_ATLAS_BITMAP || h > LARGEST_ATLAS_BITMAP) {
    OpenGLImageTexture2D* own = new OpenGLImageTexture2D();
    own->setGraphicsDevice(getGraphicsDevice(FALSE));
    if (!own->update(0, 0, PixelFormatEnum::NONE, 0, nullptr, p_bitmap, 0, 0)) {
      own->release();
      return nullptr;
    }
    return own;
  }
  OpenGLGlyphAtlas* atlas = nullptr;
  for (size_t i = 0; i < m_atlases.getSize() && atlas == nullptr; ++i) {
    if (findCell(*m_atlases[i], w, h)) {
      atlas = m_atlases[i];
    }
  }
  if (atlas == nullptr) {
    atlas = makeAtlas();
    if (atlas == nullptr) {
      return nullptr;
    }
    m_atlases.pushBack(atlas);
  }
  const OpenGLEntryPoints& gl = zor_gl();
  gl.glBindTexture(GL_TEXTURE_2D, atlas->m_texture->getTextureName());
  gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // GL counts the row length in texels, which equals the byte pitch at one byte a texel.
  gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(p_bitmap->getPitch()));
  gl.glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(atlas->m_x), static_cast<GLint>(atlas->m_y),
                     static_cast<GLsizei>(w), static_cast<GLsizei>(h), GL_RED, GL_UNSIGNED_BYTE, p_bitmap->getData());
  gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  gl.glBindTexture(GL_TEXTURE_2D, 0);
  p_rect = Rect<float>(static_cast<float>(atlas->m_x), static_cast<float>(atlas->m_y), static_cast<float>(w),
                       static_cast<float>(h));
  atlas->m_x += w + 1;
  atlas->m_rowHeight = std::max(atlas->m_rowHeight, h);
  // The atlas keeps its own reference, so a release by the caller does not take the texture from
  // the other glyphs.
  atlas->m_texture->addRef();
  return atlas->m_texture;
}

}  // namespace zor
