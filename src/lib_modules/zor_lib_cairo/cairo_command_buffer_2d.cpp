/*
 * Gives the software device's 2D command records their run-time identity: a name for each, the
 * class GUID the base record answers for those derived from it, and the path record's own kind.
 * The names are function-local statics, so the references returned stay valid after the call.
 */
#include "lib_modules/zor_lib_cairo/cairo_command_buffer_2d.h"

namespace zor {

const String& CairoDraw2DCommand::getClassName() const {
  static const String s_name("CairoDraw2DCommand");
  return s_name;
}

const GUID_t& CairoDraw2DCommand::getClassGUID() const { return ZOR_CAIRO_DRAW_2D_COMMAND_CLASS_GUID; }

// The record's own GUID is tried first and the base class asked next, so a record also matches
// whatever DeviceDraw2DCommand accepts.
bool_t CairoDraw2DCommand::findClassGUID(const GUID_t& p_classGUID) const {
  return p_classGUID == ZOR_CAIRO_DRAW_2D_COMMAND_CLASS_GUID ? TRUE : DeviceDraw2DCommand::findClassGUID(p_classGUID);
}

// One class serves both ends of a clip, so the name follows the flag given at construction.
const String& CairoDraw2DClipRectCommand::getClassName() const {
  static const String s_set("CairoDraw2DSetClipRectCommand");
  static const String s_restore("CairoDraw2DRestoreClipRectCommand");
  return isRestore() ? s_restore : s_set;
}

const String& CairoDraw2DLineCommand::getClassName() const {
  static const String s_name("CairoDraw2DLineCommand");
  return s_name;
}

const String& CairoDraw2DRectCommand::getClassName() const {
  static const String s_name("CairoDraw2DRectCommand");
  return s_name;
}

const String& CairoDraw2DPathBufferCommand::getClassName() const {
  static const String s_name("CairoDraw2DPathBufferCommand");
  return s_name;
}

// This class derives from the rectangle record, so it must answer a kind of its own: drawRecord
// casts to it and reads its path buffer only on this value.
uint32_t CairoDraw2DPathBufferCommand::getCommandKind() const {
  return static_cast<uint32_t>(DeviceDraw2DCommandKindEnum::PATH_BUFFER);
}

}  // namespace zor
