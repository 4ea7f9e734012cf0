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

namespace zor {

struct CairoCommandBuffer2DLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("CairoCommandBuffer2D", ZOR_CAIRO_COMMAND_BUFFER_2D_CLASS_GUID)
};

class CairoCommandBuffer2D
    : public WrapperLevelT<CairoCommandBuffer2D, WDeviceCommandBuffer2D, CairoCommandBuffer2DLevel> {
 public:
  // Copied from the device at each begin.
  Rect<int> m_viewport = Rect<int>(0, 0, 0, 0);
  Rect<int> m_scissor = Rect<int>(0, 0, 0, 0);
};

// A drawing attribute held with one reference; setting the one held keeps it held once.
class CairoHeldAttribute {
 public:
  CairoHeldAttribute() : m_attribute(nullptr) {}
  CairoHeldAttribute(const CairoHeldAttribute&) = delete;
  CairoHeldAttribute& operator=(const CairoHeldAttribute&) = delete;
  ~CairoHeldAttribute() { set(nullptr); }
  IDrawingAttribute* get(bool_t p_addRef) const {
    if (p_addRef && m_attribute != nullptr) {
      m_attribute->addRef();
    }
    return m_attribute;
  }
  void set(IDrawingAttribute* p_attribute) {
    if (p_attribute != nullptr) {
      p_attribute->addRef();
    }
    if (m_attribute != nullptr) {
      m_attribute->release();
    }
    m_attribute = p_attribute;
  }

 private:
  IDrawingAttribute* m_attribute;
};

class CairoDraw2DCommand : public DeviceDraw2DCommand {
 public:
  const String& getClassName() const override;
  const GUID_t& getClassGUID() const override;
  bool_t findClassGUID(const GUID_t& p_classGUID) const override;

  Rect<float> m_rect = Rect<float>(0, 0, 0, 0);
};

// Set (kind 1) or restore (kind 2) a clip rectangle.
class CairoDraw2DClipRectCommand : public CairoDraw2DCommand {
 public:
  explicit CairoDraw2DClipRectCommand(bool_t p_restore) : m_restore(p_restore) {}
  const String& getClassName() const override;
  uint32_t getCommandKind() const override;

  Rect<float> m_clipRect = Rect<float>(0, 0, 0, 0);

 private:
  bool_t m_restore;
};

class CairoDraw2DLineCommand : public CairoDraw2DCommand {
 public:
  const String& getClassName() const override;
  uint32_t getCommandKind() const override;
  virtual IDrawingAttribute* getAttribute(bool_t p_addRef) const { return m_attribute.get(p_addRef); }
  virtual void setAttribute(IDrawingAttribute* p_attribute) { m_attribute.set(p_attribute); }

  Rect<float> m_uvRect = Rect<float>(0, 0, 0, 0);
  Vector2<float> m_from = Vector2<float>(0, 0);
  Vector2<float> m_to = Vector2<float>(0, 0);
  double m_bendPercentage = 0;
  // Set: a cubic curve through the two bend points as controls; clear: the elbow through them.
  bool_t m_shape = FALSE;

 private:
  CairoHeldAttribute m_attribute;
};

class CairoDraw2DRectCommand : public CairoDraw2DCommand {
 public:
  const String& getClassName() const override;
  uint32_t getCommandKind() const override;
  virtual IDrawingAttribute* getFillAttribute(bool_t p_addRef) const { return m_fill.get(p_addRef); }
  virtual void setFillAttribute(IDrawingAttribute* p_attribute) { m_fill.set(p_attribute); }
  virtual IDrawingAttribute* getStrokeAttribute(bool_t p_addRef) const { return m_stroke.get(p_addRef); }
  virtual void setStrokeAttribute(IDrawingAttribute* p_attribute) { m_stroke.set(p_attribute); }

  Rect<float> m_uvRect = Rect<float>(0, 0, 0, 0);
  Rect<float> m_drawnRect = Rect<float>(0, 0, 0, 0);

 private:
  CairoHeldAttribute m_fill;
  CairoHeldAttribute m_stroke;
};

// Fills and strokes a path buffer's outlines; the buffer is held with one reference.
class CairoDraw2DPathBufferCommand : public CairoDraw2DRectCommand {
 public:
  CairoDraw2DPathBufferCommand() = default;
  CairoDraw2DPathBufferCommand(const CairoDraw2DPathBufferCommand&) = delete;
  CairoDraw2DPathBufferCommand& operator=(const CairoDraw2DPathBufferCommand&) = delete;
  ~CairoDraw2DPathBufferCommand() override { setPathBuffer(nullptr); }
  const String& getClassName() const override;
  uint32_t getCommandKind() const override;
  IDevicePathBuffer* getPathBuffer() const { return m_pathBuffer; }
  void setPathBuffer(IDevicePathBuffer* p_pathBuffer) {
    if (p_pathBuffer != nullptr) {
      p_pathBuffer->addRef();
    }
    if (m_pathBuffer != nullptr) {
      m_pathBuffer->release();
    }
    m_pathBuffer = p_pathBuffer;
  }

 private:
  IDevicePathBuffer* m_pathBuffer = nullptr;
};

}  // namespace zor
