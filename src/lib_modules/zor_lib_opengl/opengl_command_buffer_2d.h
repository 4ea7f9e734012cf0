// The OpenGL device's 2D command buffer and its command records. Nothing is built from a recorded
// buffer: every execution walks the records and issues their GL calls anew. The records of every
// kind but text share one class GUID; their kind is told by getCommandKind.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/graphics/device/device_draw_commands.h"
#include "zor_common/graphics/device/i_device_path_buffer.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"
#include "zor_common/reflection/class_guids_lib_opengl.h"
#include "zor_common/wrappers/w_device_command_buffer_2d.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_graphics/backend/draw_2d_command_model.h"

namespace zor {

struct OpenGLCommandBuffer2DLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OpenGLCommandBuffer2D", ZOR_OPENGL_COMMAND_BUFFER_2D_CLASS_GUID)
};

// The execution draws into the device's viewport and scissor copied at each begin.
class OpenGLCommandBuffer2D : public DeviceCommandBuffer2DT<OpenGLCommandBuffer2D, OpenGLCommandBuffer2DLevel> {};

class OpenGLDraw2DCommand : public DeviceDraw2DCommand {
 public:
  const String& getClassName() const override;
  const GUID_t& getClassGUID() const override;
  bool_t findClassGUID(const GUID_t& p_classGUID) const override;
};

class OpenGLDraw2DClipRectCommand : public DeviceDraw2DClipRectCommandT<OpenGLDraw2DCommand> {
 public:
  explicit OpenGLDraw2DClipRectCommand(bool_t p_restore) : DeviceDraw2DClipRectCommandT(p_restore) {}
  const String& getClassName() const override;
};

// Flag set: the straight segment; clear: the elbow through the two bend points.
class OpenGLDraw2DLineCommand : public DeviceDraw2DLineCommandT<OpenGLDraw2DCommand> {
 public:
  const String& getClassName() const override;
};

class OpenGLDraw2DRectCommand : public DeviceDraw2DRectCommandT<OpenGLDraw2DCommand> {
 public:
  const String& getClassName() const override;
};

class OpenGLDraw2DPathBufferCommand : public DeviceDraw2DPathBufferCommandT<OpenGLDraw2DCommand> {
 public:
  const String& getClassName() const override;
};

}  // namespace zor
