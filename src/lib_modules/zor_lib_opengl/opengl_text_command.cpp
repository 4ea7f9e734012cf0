#include "lib_modules/zor_lib_opengl/opengl_text_command.h"

namespace zor {

OpenGLDraw2DTextCommand::OpenGLDraw2DTextCommand() { m_builtTransform.setIdentity(); }

OpenGLDraw2DTextCommand::~OpenGLDraw2DTextCommand() {
  if (m_vertexBuffer != 0 && zor_openGLIsLinked()) {
    zor_gl().glDeleteBuffers(1, &m_vertexBuffer);
  }
  m_vertexBuffer = 0;
}

const String& OpenGLDraw2DTextCommand::getClassName() const {
  static const String s_name("OpenGLDraw2DTextCommand");
  return s_name;
}

const GUID_t& OpenGLDraw2DTextCommand::getClassGUID() const { return ZOR_OPENGL_DRAW_2D_TEXT_COMMAND_CLASS_GUID; }

bool_t OpenGLDraw2DTextCommand::findClassGUID(const GUID_t& p_classGUID) const {
  return p_classGUID == ZOR_OPENGL_DRAW_2D_TEXT_COMMAND_CLASS_GUID ? TRUE
                                                                   : DeviceDraw2DTextCommand::findClassGUID(p_classGUID);
}

}  // namespace zor
