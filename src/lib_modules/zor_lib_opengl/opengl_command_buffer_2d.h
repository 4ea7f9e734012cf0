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

namespace zor {

struct OpenGLCommandBuffer2DLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OpenGLCommandBuffer2D", ZOR_OPENGL_COMMAND_BUFFER_2D_CLASS_GUID)
};

class OpenGLCommandBuffer2D
    : public WrapperLevelT<OpenGLCommandBuffer2D, WDeviceCommandBuffer2D, OpenGLCommandBuffer2DLevel> {
 public:
  // The device's, copied at each begin; the execution draws into them.
  Rect<int> m_viewport = Rect<int>(0, 0, 0, 0);
  Rect<int> m_scissor = Rect<int>(0, 0, 0, 0);
};

// An object held with one reference; setting the one held keeps it held once.
template <typename T>
class OpenGLHeld {
 public:
  OpenGLHeld() = default;
  OpenGLHeld(const OpenGLHeld&) = delete;
  OpenGLHeld& operator=(const OpenGLHeld&) = delete;
  ~OpenGLHeld() { set(nullptr); }
  T* get(bool_t p_addRef) const {
    if (p_addRef && m_object != nullptr) {
      m_object->addRef();
    }
    return m_object;
  }
  void set(T* p_object) {
    if (p_object != nullptr) {
      p_object->addRef();
    }
    if (m_object != nullptr) {
      m_object->release();
    }
    m_object = p_object;
  }

 private:
  T* m_object = nullptr;
};

class OpenGLDraw2DCommand : public DeviceDraw2DCommand {
 public:
  const String& getClassName() const override;
  const GUID_t& getClassGUID() const override;
  bool_t findClassGUID(const GUID_t& p_classGUID) const override;
};

// Set (kind 1) or restore (kind 2) a clip rectangle.
class OpenGLDraw2DClipRectCommand : public OpenGLDraw2DCommand {
 public:
  explicit OpenGLDraw2DClipRectCommand(bool_t p_restore) : m_restore(p_restore) {}
  const String& getClassName() const override;
  uint32_t getCommandKind() const override;

  Rect<float> m_clipRect = Rect<float>(0, 0, 0, 0);

 private:
  bool_t m_restore;
};

class OpenGLDraw2DLineCommand : public OpenGLDraw2DCommand {
 public:
  const String& getClassName() const override;
  uint32_t getCommandKind() const override;
  IDrawingAttribute* getAttribute(bool_t p_addRef) const { return m_attribute.get(p_addRef); }
  void setAttribute(IDrawingAttribute* p_attribute) { m_attribute.set(p_attribute); }

  Rect<float> m_uvRect = Rect<float>(0, 0, 0, 0);
  Vector2<float> m_from = Vector2<float>(0, 0);
  Vector2<float> m_to = Vector2<float>(0, 0);
  double m_bendPercentage = 0;
  // Set: the straight segment; clear: the elbow through the two bend points.
  bool_t m_shape = FALSE;

 private:
  OpenGLHeld<IDrawingAttribute> m_attribute;
};

class OpenGLDraw2DRectCommand : public OpenGLDraw2DCommand {
 public:
  const String& getClassName() const override;
  uint32_t getCommandKind() const override;
  IDrawingAttribute* getFillAttribute(bool_t p_addRef) const { return m_fill.get(p_addRef); }
  void setFillAttribute(IDrawingAttribute* p_attribute) { m_fill.set(p_attribute); }
  IDrawingAttribute* getStrokeAttribute(bool_t p_addRef) const { return m_stroke.get(p_addRef); }
  void setStrokeAttribute(IDrawingAttribute* p_attribute) { m_stroke.set(p_attribute); }

  Rect<float> m_uvRect = Rect<float>(0, 0, 0, 0);
  Rect<float> m_drawnRect = Rect<float>(0, 0, 0, 0);

 private:
  OpenGLHeld<IDrawingAttribute> m_fill;
  OpenGLHeld<IDrawingAttribute> m_stroke;
};

class OpenGLDraw2DPathBufferCommand : public OpenGLDraw2DCommand {
 public:
  const String& getClassName() const override;
  uint32_t getCommandKind() const override;
  IDrawingAttribute* getFillAttribute(bool_t p_addRef) const { return m_fill.get(p_addRef); }
  void setFillAttribute(IDrawingAttribute* p_attribute) { m_fill.set(p_attribute); }
  IDrawingAttribute* getStrokeAttribute(bool_t p_addRef) const { return m_stroke.get(p_addRef); }
  void setStrokeAttribute(IDrawingAttribute* p_attribute) { m_stroke.set(p_attribute); }
  IDevicePathBuffer* getPathBuffer() const { return m_pathBuffer.get(FALSE); }
  void setPathBuffer(IDevicePathBuffer* p_pathBuffer) { m_pathBuffer.set(p_pathBuffer); }

 private:
  OpenGLHeld<IDrawingAttribute> m_fill;
  OpenGLHeld<IDrawingAttribute> m_stroke;
  OpenGLHeld<IDevicePathBuffer> m_pathBuffer;
};

}  // namespace zor
