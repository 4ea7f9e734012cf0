/*
 * Manages what the text command owns outright: its GL vertex buffer and one heap-allocated quad
 * list per code point. The map holds plain pointers, so the lists are deleted by hand before the
 * map is cleared, both on a reset and on destruction.
 */
#include "lib_modules/zor_lib_opengl/opengl_text_command.h"

namespace zor {

OpenGLDraw2DTextCommand::OpenGLDraw2DTextCommand() { m_builtTransform.setIdentity(); }

OpenGLDraw2DTextCommand::~OpenGLDraw2DTextCommand() {
  if (m_vertexBuffer != 0 && zor_openGLIsLinked()) {
    zor_gl().glDeleteBuffers(1, &m_vertexBuffer);
  }
  m_vertexBuffer = 0;
  clearGlyphIndices();
}

const String& OpenGLDraw2DTextCommand::getClassName() const {
  static const String s_name("OpenGLDraw2DTextCommand");
  return s_name;
}

const GUID_t& OpenGLDraw2DTextCommand::getClassGUID() const { return ZOR_OPENGL_DRAW_2D_TEXT_COMMAND_CLASS_GUID; }

bool_t OpenGLDraw2DTextCommand::findClassGUID(const GUID_t& p_classGUID) const {
  // Answers for this class first, then lets the base class answer for its own GUIDs.
  return p_classGUID == ZOR_OPENGL_DRAW_2D_TEXT_COMMAND_CLASS_GUID ? TRUE
                                                                   : DeviceDraw2DTextCommand::findClassGUID(p_classGUID);
}

void OpenGLDraw2DTextCommand::clearGlyphIndices() {
  for (HashMap<uint32_t, Array<uint32_t>*>::iterator it = m_glyphIndices.begin(); it != m_glyphIndices.end(); ++it) {
    delete it->m_second;
  }
  m_glyphIndices.clear();
}

void OpenGLDraw2DTextCommand::resetGlyphIndices(const HashMap<uint32_t, uint32_t>& p_usedGlyphs) {
  // Pointers handed out earlier by findGlyphIndices dangle from here on.
  clearGlyphIndices();
  for (HashMap<uint32_t, uint32_t>::const_iterator it = p_usedGlyphs.beginConst(); it != p_usedGlyphs.endConst();
       ++it) {
    Array<uint32_t>* list = new Array<uint32_t>();
    // The map takes ownership only when the insertion succeeds; a refused list would otherwise
    // leak.
    if (!m_glyphIndices.pushBack(it->m_first, list, nullptr)) {
      delete list;
    }
  }
}

Array<uint32_t>* OpenGLDraw2DTextCommand::findGlyphIndices(uint32_t p_codePoint) const {
  HashMap<uint32_t, Array<uint32_t>*>::const_iterator it = m_glyphIndices.findConst(p_codePoint);
  return it != m_glyphIndices.endConst() ? it->m_second : nullptr;
}

}  // namespace zor
