// The 2D command model the back ends share: which clip and rectangle sizes each back end records,
// how a command's transform meets its buffer's, the check that opens the execution of a buffer,
// the decomposition of a framed rectangle (a stretchable nine-part border) into the rectangle
// commands a back end appends in its place, and the buffer and record classes the OpenGL and
// Cairo devices record into (each device gives them its own class names and GUIDs).
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/device/device_draw_commands.h"
#include "zor_common/graphics/device/i_device_command_buffer_2d.h"
#include "zor_common/graphics/device/i_device_path_buffer.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/vector2.h"
#include "zor_common/wrappers/w_device_command_buffer_2d.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_graphics/backend/device_conventions.h"

namespace zor {

// Whether a clip rectangle of that size is recorded: always on Vulkan, above 0 on OpenGL, at
// least 1 once truncated on Cairo (which thereby drops a clip 0.5 wide).
bool_t zor_isClipRectRecorded(DeviceBackEndEnum p_backEnd, const Rect<float>& p_clip);
// Whether a drawn rectangle of that size is recorded (before the attribute checks): always on
// Vulkan, above 0 on OpenGL, at least 1 once truncated on Cairo.
bool_t zor_isDrawnRectRecorded(DeviceBackEndEnum p_backEnd, const Rect<float>& p_rect);

// The transform a command draws with: its own first, then its buffer's.
Matrix3x3<float> zor_getCommandDrawTransform(const Matrix3x3<float>& p_bufferTransform,
                                             const Matrix3x3<float>& p_commandTransform);

// The checks in front of an execution: those of the conventions, then an empty list (INFO
// "The argument commandBuffer is empty. Nothing to do", tested before the class), then the class.
bool_t zor_checkCommandBuffer2DExecution(const DeviceConventions& p_conventions, const char* p_function,
                                         IDeviceCommandBuffer2D* p_buffer, const GUID_t& p_bufferClassGUID);

// The rectangles of one framed-rectangle element, all but the destination in source coordinates.
struct FramedRect {
  Rect<float> m_destination;
  bool_t m_stretchToBoundary = FALSE;
  Rect<float> m_cropRect;
  Rect<float> m_overRect;
  Rect<float> m_outerRect;
  Rect<float> m_innerRect;
  Rect<float> m_filledRect;
  Matrix3x3<float> m_transform;
};

// One rectangle command of a framed rectangle: the drawn rectangle (source coordinates), the
// transform that places it, and which of the element's attributes it is drawn with. The UV
// reference rectangle of every piece is empty and none has a uniform buffer.
struct FramedRectPiece {
  Rect<float> m_rect;
  Matrix3x3<float> m_transform;
  // The piece's fill is the frame attribute (a border piece) rather than the fill attribute.
  bool_t m_fillIsFrame = FALSE;
  // The piece is also outlined with the frame attribute (OpenGL's stretch mode).
  bool_t m_strokeIsFrame = FALSE;
};

// The framed rectangle of one cmdDraw2DFramedRect call, from its arguments in their order.
FramedRect zor_makeFramedRect(const Rect<float>& p_destination, bool_t p_stretchToBoundary, const Rect<float>& p_cropRect,
                              const Rect<float>& p_overRect, const Rect<float>& p_outerRect,
                              const Rect<float>& p_innerRect, const Rect<float>& p_filledRect,
                              const Matrix3x3<float>& p_transform);

// The scale guard of OpenGL and Cairo: factors not above 0.00001 become 0.00001.
float zor_guardFramedRectScale(float p_scale);

// The pieces in drawing order: fill, top left, top, top right, left, right, bottom left, bottom,
// bottom right; the top row only with a top band, the bottom row only with a bottom band. With
// neither attribute nothing is made.
void zor_decomposeFramedRect(DeviceBackEndEnum p_backEnd, const FramedRect& p_framed, bool_t p_hasFill,
                             bool_t p_hasFrame, Array<FramedRectPiece>& p_pieces);

// An object held with one reference; setting the one held keeps it held once.
template <typename T>
class DeviceHeld {
 public:
  DeviceHeld() = default;
  DeviceHeld(const DeviceHeld&) = delete;
  DeviceHeld& operator=(const DeviceHeld&) = delete;
  ~DeviceHeld() { set(nullptr); }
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

// A 2D command buffer that replays its records at each execution, with the device's viewport and
// scissor copied at each begin.
template <typename Derived, typename Level>
class DeviceCommandBuffer2DT : public WrapperLevelT<Derived, WDeviceCommandBuffer2D, Level> {
 public:
  Rect<int> m_viewport = Rect<int>(0, 0, 0, 0);
  Rect<int> m_scissor = Rect<int>(0, 0, 0, 0);
};

// Set (kind 1) or restore (kind 2) a clip rectangle, on the device's record base B.
template <typename B>
class DeviceDraw2DClipRectCommandT : public B {
 public:
  explicit DeviceDraw2DClipRectCommandT(bool_t p_restore) : m_restore(p_restore) {}
  uint32_t getCommandKind() const override {
    return static_cast<uint32_t>(m_restore ? DeviceDraw2DCommandKindEnum::RESTORE_CLIP_RECT
                                           : DeviceDraw2DCommandKindEnum::SET_CLIP_RECT);
  }
  bool_t isRestore() const { return m_restore; }

  Rect<float> m_clipRect = Rect<float>(0, 0, 0, 0);

 private:
  bool_t m_restore;
};

// A line (kind 3) from m_from to m_to through two bend points, on the device's record base B.
template <typename B>
class DeviceDraw2DLineCommandT : public B {
 public:
  uint32_t getCommandKind() const override { return static_cast<uint32_t>(DeviceDraw2DCommandKindEnum::LINE); }
  IDrawingAttribute* getAttribute(bool_t p_addRef) const { return m_attribute.get(p_addRef); }
  void setAttribute(IDrawingAttribute* p_attribute) { m_attribute.set(p_attribute); }

  Rect<float> m_uvRect = Rect<float>(0, 0, 0, 0);
  Vector2<float> m_from = Vector2<float>(0, 0);
  Vector2<float> m_to = Vector2<float>(0, 0);
  double m_bendPercentage = 0;
  // What the flag draws is the device's: see its line command.
  bool_t m_shape = FALSE;

 private:
  DeviceHeld<IDrawingAttribute> m_attribute;
};

// A rectangle (kind 4) with its fill and stroke, on the device's record base B.
template <typename B>
class DeviceDraw2DRectCommandT : public B {
 public:
  uint32_t getCommandKind() const override { return static_cast<uint32_t>(DeviceDraw2DCommandKindEnum::RECT); }
  IDrawingAttribute* getFillAttribute(bool_t p_addRef) const { return m_fill.get(p_addRef); }
  void setFillAttribute(IDrawingAttribute* p_attribute) { m_fill.set(p_attribute); }
  IDrawingAttribute* getStrokeAttribute(bool_t p_addRef) const { return m_stroke.get(p_addRef); }
  void setStrokeAttribute(IDrawingAttribute* p_attribute) { m_stroke.set(p_attribute); }

  Rect<float> m_uvRect = Rect<float>(0, 0, 0, 0);
  Rect<float> m_drawnRect = Rect<float>(0, 0, 0, 0);

 private:
  DeviceHeld<IDrawingAttribute> m_fill;
  DeviceHeld<IDrawingAttribute> m_stroke;
};

// A path buffer (kind 5) filled and stroked with its attributes, on the device's record base B;
// the record keeps one reference to the path buffer.
template <typename B>
class DeviceDraw2DPathBufferCommandT : public B {
 public:
  uint32_t getCommandKind() const override {
    return static_cast<uint32_t>(DeviceDraw2DCommandKindEnum::PATH_BUFFER);
  }
  IDrawingAttribute* getFillAttribute(bool_t p_addRef) const { return m_fill.get(p_addRef); }
  void setFillAttribute(IDrawingAttribute* p_attribute) { m_fill.set(p_attribute); }
  IDrawingAttribute* getStrokeAttribute(bool_t p_addRef) const { return m_stroke.get(p_addRef); }
  void setStrokeAttribute(IDrawingAttribute* p_attribute) { m_stroke.set(p_attribute); }
  IDevicePathBuffer* getPathBuffer() const { return m_pathBuffer.get(FALSE); }
  void setPathBuffer(IDevicePathBuffer* p_pathBuffer) { m_pathBuffer.set(p_pathBuffer); }

 private:
  DeviceHeld<IDrawingAttribute> m_fill;
  DeviceHeld<IDrawingAttribute> m_stroke;
  DeviceHeld<IDevicePathBuffer> m_pathBuffer;
};

// The half width the path shaders stroke with: half the thickness, never below 0.5, times the
// display scaling when the attribute's thickness follows it.
double zor_getPathStrokeRadius(const IDrawingAttribute& p_stroke, double p_displayScaling);
// How far a stroked path's drawn rectangle reaches past the path's bounds on every side: the
// stroke radius, ten times that for mitred joins (join 0), whose corners reach furthest.
double zor_getPathStrokeReach(const IDrawingAttribute& p_stroke, double p_displayScaling);

// How a record keeps the transform it is recorded with: as the shared record's own. A device
// whose records keep it in another form declares this for its record base beside that base.
inline void zor_setRecordTransform(DeviceDraw2DCommand& p_command, const Matrix3x3<float>& p_transform) {
  p_command.setTransform(p_transform);
}

// The transform and uniform buffer a record is given, each when present.
template <typename C>
void zor_setRecordDrawState(C& p_command, const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer) {
  if (p_transform != nullptr) {
    zor_setRecordTransform(p_command, *p_transform);
  }
  if (p_uniformBuffer != nullptr) {
    p_command.setUniformBuffer(p_uniformBuffer);
  }
}

// A new line record C with what cmdDraw2DLine was given, appended to the buffer, whose list keeps
// the one reference; the record is answered borrowed.
template <typename C>
C* zor_recordDeviceLineCommand(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds,
                               const Vector2<float>& p_from, const Vector2<float>& p_to, double p_bendPercentage,
                               bool_t p_shape, const Matrix3x3<float>* p_transform,
                               IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_stroke) {
  C* command = new C();
  command->m_uvRect = p_bounds;
  command->m_from = p_from;
  command->m_to = p_to;
  command->m_bendPercentage = p_bendPercentage;
  command->m_shape = p_shape;
  zor_setRecordDrawState(*command, p_transform, p_uniformBuffer);
  command->setAttribute(p_stroke);
  p_buffer->getMutableDrawCommands().pushBack(command);
  return command;
}

// A new rectangle record C with what cmdDraw2DRect was given, appended as a line record is.
template <typename C>
C* zor_recordDeviceRectCommand(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds,
                               const Rect<float>& p_rect, const Matrix3x3<float>* p_transform,
                               IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_fill,
                               IDrawingAttribute* p_stroke) {
  C* command = new C();
  command->m_uvRect = p_bounds;
  command->m_drawnRect = p_rect;
  zor_setRecordDrawState(*command, p_transform, p_uniformBuffer);
  command->setFillAttribute(p_fill);
  command->setStrokeAttribute(p_stroke);
  p_buffer->getMutableDrawCommands().pushBack(command);
  return command;
}

// A new path buffer record C with what cmdDraw2DPathBuffer was given, appended as a line record is.
template <typename C>
C* zor_recordDevicePathBufferCommand(IDeviceCommandBuffer2D* p_buffer, IDevicePathBuffer* p_path,
                                     const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                                     IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke) {
  C* command = new C();
  command->setPathBuffer(p_path);
  zor_setRecordDrawState(*command, p_transform, p_uniformBuffer);
  command->setFillAttribute(p_fill);
  command->setStrokeAttribute(p_stroke);
  p_buffer->getMutableDrawCommands().pushBack(command);
  return command;
}

// A text record with its fill, stroke, cursor and selection attributes and the font face F it
// was prepared with, each held with one reference.
template <typename F>
class DeviceDraw2DTextCommandT : public DeviceDraw2DTextCommand {
 public:
  IDrawingAttribute* getFillAttribute(bool_t p_addRef) const { return m_fill.get(p_addRef); }
  void setFillAttribute(IDrawingAttribute* p_attribute) { m_fill.set(p_attribute); }
  IDrawingAttribute* getStrokeAttribute(bool_t p_addRef) const { return m_stroke.get(p_addRef); }
  void setStrokeAttribute(IDrawingAttribute* p_attribute) { m_stroke.set(p_attribute); }
  IDrawingAttribute* getCursorAttribute(bool_t p_addRef) const { return m_cursor.get(p_addRef); }
  void setCursorAttribute(IDrawingAttribute* p_attribute) { m_cursor.set(p_attribute); }
  IDrawingAttribute* getSelectionAttribute(bool_t p_addRef) const { return m_selection.get(p_addRef); }
  void setSelectionAttribute(IDrawingAttribute* p_attribute) { m_selection.set(p_attribute); }
  F* getFontFace() const { return m_fontFace.get(FALSE); }
  void setFontFace(F* p_face) { m_fontFace.set(p_face); }

 private:
  DeviceHeld<IDrawingAttribute> m_fill;
  DeviceHeld<IDrawingAttribute> m_stroke;
  DeviceHeld<IDrawingAttribute> m_cursor;
  DeviceHeld<IDrawingAttribute> m_selection;
  DeviceHeld<F> m_fontFace;
};

// A new text record C with what cmdDraw2DText was given, appended to the buffer; the list keeps
// one reference, the caller gets the creation one.
template <typename C>
C* zor_recordDeviceTextCommand(IDeviceCommandBuffer2D* p_buffer, const char* p_text, size_t p_length,
                               TextIndentationEnum p_indentation, const FontDescription* p_font,
                               const TextPage* p_page, const Rect<float>* p_bounds,
                               const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                               IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke, IDrawingAttribute* p_cursor,
                               IDrawingAttribute* p_selection) {
  C* command = new C();
  command->setText(p_text);
  command->setTextLength(p_length);
  command->setIndentation(p_indentation);
  command->setFontDescription(p_font);
  command->setTextPage(p_page);
  command->setTextRect(p_bounds);
  zor_setRecordDrawState(*command, p_transform, p_uniformBuffer);
  command->setFillAttribute(p_fill);
  command->setStrokeAttribute(p_stroke);
  command->setCursorAttribute(p_cursor);
  command->setSelectionAttribute(p_selection);
  command->addRef();
  p_buffer->getMutableDrawCommands().pushBack(command);
  return command;
}

}  // namespace zor
