/*
 * Supplies names and class GUID checks for the OpenGL 3D draw records; the vertex-buffer and
 * clear-depth records override the name alone and take their GUID answers from the shared base.
 */
#include "lib_modules/zor_lib_opengl/opengl_command_buffer_3d.h"

namespace zor {

const String& OpenGLDraw3DCommand::getClassName() const {
  static const String s_name("OpenGLDraw3DCommand");
  return s_name;
}

const GUID_t& OpenGLDraw3DCommand::getClassGUID() const { return ZOR_OPENGL_DRAW_3D_COMMAND_CLASS_GUID; }

// Its own GUID is tested first; the rest is left to the device-level base's chain.
bool_t OpenGLDraw3DCommand::findClassGUID(const GUID_t& p_classGUID) const {
  return p_classGUID == ZOR_OPENGL_DRAW_3D_COMMAND_CLASS_GUID ? TRUE : DeviceDraw3DCommand::findClassGUID(p_classGUID);
}

const String& OpenGLDraw3DVertexBufferCommand::getClassName() const {
  static const String s_name("OpenGLDraw3DVertexBufferCommand");
  return s_name;
}

const String& OpenGLDraw3DClearDepthBufferCommand::getClassName() const {
  static const String s_name("OpenGLDraw3DClearDepthBufferCommand");
  return s_name;
}

}  // namespace zor
