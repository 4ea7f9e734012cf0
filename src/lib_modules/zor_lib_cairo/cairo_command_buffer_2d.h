// The software device's 2D command buffer and its command records. The device builds nothing from
// a recorded buffer: each execution replays the records onto its rendering context. The records
// of every kind but text share one class GUID; their kind is told by getCommandKind.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/graphics/device/device_draw_commands.h"
#include "zor_common/graphics/device/i_device_path_buffer.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"
#include "zor_common/reflection/class_guids_lib_cairo.h"
#include "zor_common/wrappers/w_device_command_buffer_2d.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_graphics/backend/draw_2d_command_model.h"

namespace zor {

struct CairoCommandBuffer2DLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("CairoCommandBuffer2D", ZOR_CAIRO_COMMAND_BUFFER_2D_CLASS_GUID)
};

// Each execution replays onto the device's viewport and scissor copied at each begin.
class CairoCommandBuffer2D : public DeviceCommandBuffer2DT<CairoCommandBuffer2D, CairoCommandBuffer2DLevel> {};

typedef DeviceHeld<IDrawingAttribute> CairoHeldAttribute;

class CairoDraw2DCommand : public DeviceDraw2DCommand {
 public:
  const String& getClassName() const override;
  const GUID_t& getClassGUID() const override;
  bool_t findClassGUID(const GUID_t& p_classGUID) const override;

  Rect<float> m_rect = Rect<float>(0, 0, 0, 0);
};

class CairoDraw2DClipRectCommand : public DeviceDraw2DClipRectCommandT<CairoDraw2DCommand> {
 public:
  explicit CairoDraw2DClipRectCommand(bool_t p_restore) : DeviceDraw2DClipRectCommandT(p_restore) {}
  const String& getClassName() const override;
};

// Flag set: a cubic curve through the two bend points as controls; clear: the elbow through them.
class CairoDraw2DLineCommand : public DeviceDraw2DLineCommandT<CairoDraw2DCommand> {
 public:
  const String& getClassName() const override;
};

class CairoDraw2DRectCommand : public DeviceDraw2DRectCommandT<CairoDraw2DCommand> {
 public:
  const String& getClassName() const override;
};

// Fills and strokes a path buffer's outlines; the buffer is held with one reference.
class CairoDraw2DPathBufferCommand : public CairoDraw2DRectCommand {
 public:
  const String& getClassName() const override;
  uint32_t getCommandKind() const override;
  IDevicePathBuffer* getPathBuffer() const { return m_pathBuffer.get(FALSE); }
  void setPathBuffer(IDevicePathBuffer* p_pathBuffer) { m_pathBuffer.set(p_pathBuffer); }

 private:
  DeviceHeld<IDevicePathBuffer> m_pathBuffer;
};

}  // namespace zor
