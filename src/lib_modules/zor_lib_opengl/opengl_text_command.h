// The OpenGL device's text command: the text, font and attributes the graphics module recorded,
// the face it was prepared with, the glyph quads the layout placed (each listed under its code
// point), caret and selection, and what the execution built from them: one vertex buffer of
// glyph vertices, drawn in ranges of one texture each, built again only when the quads, the
// transform or the face's glyphs changed.
#pragma once

#include <cstdint>

#include "lib_modules/zor_lib_opengl/opengl_command_buffer_2d.h"
#include "lib_modules/zor_lib_opengl/opengl_font_face.h"
#include "lib_modules/zor_lib_opengl/opengl_functions.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/device/device_draw_commands.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_graphics/backend/device_text_layout.h"

namespace zor {

// One draw of consecutive glyph vertices that sample the same texture.
struct OpenGLTextDrawRange {
  GLuint m_texture = 0;
  uint32_t m_firstVertex = 0;
  uint32_t m_vertexCount = 0;
};

class OpenGLDraw2DTextCommand : public DeviceDraw2DTextCommandT<OpenGLFontFace> {
 public:
  OpenGLDraw2DTextCommand();
  OpenGLDraw2DTextCommand(const OpenGLDraw2DTextCommand&) = delete;
  OpenGLDraw2DTextCommand& operator=(const OpenGLDraw2DTextCommand&) = delete;
  // Deletes the vertex buffer while the GL entry points are there.
  ~OpenGLDraw2DTextCommand() override;

  const String& getClassName() const override;
  const GUID_t& getClassGUID() const override;
  bool_t findClassGUID(const GUID_t& p_classGUID) const override;

  // Empties the lists of the glyph index map, then lists each code point anew, empty.
  void resetGlyphIndices(const HashMap<uint32_t, uint32_t>& p_usedGlyphs);
  // The list of a code point's quads; null for a code point that was not prepared.
  Array<uint32_t>* findGlyphIndices(uint32_t p_codePoint) const;
  const HashMap<uint32_t, Array<uint32_t>*>& getGlyphIndices() const { return m_glyphIndices; }

  // The glyph quads (left, top, width, height) in the command's coordinates.
  Array<Rect<float>> m_glyphQuads;
  DeviceTextCaret m_caret;
  // As stored: one pixel taller than inserted.
  Array<Rect<float>> m_selections;
  // What the execution built: the vertex buffer (0 until the first build), its draw ranges, and
  // the transform and glyph generation it was built for; the flag asks for the next build.
  GLuint m_vertexBuffer = 0;
  Array<OpenGLTextDrawRange> m_drawRanges;
  bool_t m_rebuild = TRUE;
  Matrix3x3<float> m_builtTransform;
  uint32_t m_builtGeneration = 0;

 private:
  void clearGlyphIndices();

  HashMap<uint32_t, Array<uint32_t>*> m_glyphIndices;
};

}  // namespace zor
