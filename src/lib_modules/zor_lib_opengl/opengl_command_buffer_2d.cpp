/*
 * Gives each OpenGL 2D draw record its runtime identity: a name built on first use and, through
 * the shared command base, one class GUID that the clip, line, rect and path-buffer records
 * inherit.
 */
#include "lib_modules/zor_lib_opengl/opengl_command_buffer_2d.h"

namespace zor {

const String& OpenGLDraw2DCommand::getClassName() const {
  static const String s_name("OpenGLDraw2DCommand");
  return s_name;
}

const GUID_t& OpenGLDraw2DCommand::getClassGUID() const { return ZOR_OPENGL_DRAW_2D_COMMAND_CLASS_GUID; }

// A GUID other than this class's own is passed up to the device-level base, so queries for base
// classes are answered there.
bool_t OpenGLDraw2DCommand::findClassGUID(const GUID_t& p_classGUID) const {
  return p_classGUID == ZOR_OPENGL_DRAW_2D_COMMAND_CLASS_GUID ? TRUE : DeviceDraw2DCommand::findClassGUID(p_classGUID);
}

// One class serves both clip records, and the restore flag given at construction picks the name.
const String& OpenGLDraw2DClipRectCommand::getClassName() const {
  static const String s_set("OpenGLDraw2DSetClipRectCommand");
  static const String s_restore("OpenGLDraw2DRestoreClipRectCommand");
  return isRestore() ? s_restore : s_set;
}

const String& OpenGLDraw2DLineCommand::getClassName() const {
  static const String s_name("OpenGLDraw2DLineCommand");
  return s_name;
}

const String& OpenGLDraw2DRectCommand::getClassName() const {
  static const String s_name("OpenGLDraw2DRectCommand");
  return s_name;
}

const String& OpenGLDraw2DPathBufferCommand::getClassName() const {
  static const String s_name("OpenGLDraw2DPathBufferCommand");
  return s_name;
}

}  // namespace zor
