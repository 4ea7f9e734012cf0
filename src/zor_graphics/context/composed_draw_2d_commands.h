// The drawing a 2D layer keeps for the context to finish when the layer ends: today only text,
// whose layout needs the font faces and the whole text at once. A composed command holds the
// device materials and uniform buffers of the attributes it was recorded with, so the attributes
// may go before the layer ends; a text command also the text (a copy, or the caller's string
// itself), its font, page and box, and what its feedback needs. The device's text command points
// into these fields, so they stay where they are until the command is released.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/graphics/device/device_draw_commands.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/device/i_device_uniform_buffer.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/text_enums.h"
#include "zor_common/records/text_page.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/system_reserved.h"

namespace zor {

// An attribute's device material and device uniform buffer, each held once.
struct ComposedAttributeResources {
  void take(IDrawingAttribute* p_attribute);
  void release();

  IDeviceMaterial* m_material = nullptr;
  IDeviceUniformBuffer* m_uniforms = nullptr;
};

struct ComposedDraw2DCommandLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("ComposedDraw2DCommand", ZOR_COMPOSED_DRAW_2D_COMMAND_CLASS_GUID)

  ComposedDraw2DCommandLevel() = default;
  ComposedDraw2DCommandLevel(const ComposedDraw2DCommandLevel&) = delete;
  ComposedDraw2DCommandLevel& operator=(const ComposedDraw2DCommandLevel&) = delete;

  void init_This() { m_uniformBuffer = nullptr; }
  void release_This() {
    m_transform = Matrix3x3<float>();
    zor_replaceHeld<IDeviceUniformBuffer>(m_uniformBuffer, nullptr);
    m_fill.release();
    m_stroke.release();
  }

  // Used when no uniform buffer is given.
  Matrix3x3<float> m_transform;
  IDeviceUniformBuffer* m_uniformBuffer = nullptr;
  ComposedAttributeResources m_fill;
  ComposedAttributeResources m_stroke;
};

template <typename I>
class ComposedDraw2DCommandT : public ObjectLevelT<ComposedDraw2DCommandT<I>, ObjectT<I>, ComposedDraw2DCommandLevel> {
 public:
  ComposedDraw2DCommandLevel& getCommand() { return this->getLevel(); }
  const ComposedDraw2DCommandLevel& getCommand() const { return this->getLevel(); }
};

class ComposedDraw2DCommand final : public ComposedDraw2DCommandT<IObject> {
 public:
  IObject* clone() const override { return new ComposedDraw2DCommand(); }
};

struct ComposedDraw2DTextCommandLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("ComposedDraw2DTextCommand", ZOR_COMPOSED_DRAW_2D_TEXT_COMMAND_CLASS_GUID)

  ComposedDraw2DTextCommandLevel() = default;
  ComposedDraw2DTextCommandLevel(const ComposedDraw2DTextCommandLevel&) = delete;
  ComposedDraw2DTextCommandLevel& operator=(const ComposedDraw2DTextCommandLevel&) = delete;

  void init_This() {
    m_text = nullptr;
    m_indentation = TextIndentationEnum::LEFT;
    m_feedback = nullptr;
    m_feedbackObject = nullptr;
    m_hasQuery = FALSE;
    m_deviceCommand = nullptr;
  }
  void release_This();

  // The copy of the text, or the caller's own string held by reference.
  String* m_text = nullptr;
  TextIndentationEnum m_indentation = TextIndentationEnum::LEFT;
  FontDescription m_font;
  TextPage m_page;
  Rect<float> m_rect;
  ComposedAttributeResources m_cursor;
  ComposedAttributeResources m_selection;
  bool_t m_hasQuery = FALSE;
  PointerFeedbackQuery m_query;
  Draw2DTextFeedback_FUNC m_feedback = nullptr;
  IObject* m_feedbackObject = nullptr;
  String m_feedbackName;
  DeviceDraw2DTextCommand* m_deviceCommand = nullptr;
};

class ComposedDraw2DTextCommand final
    : public ObjectLevelT<ComposedDraw2DTextCommand, ComposedDraw2DCommandT<IObject>, ComposedDraw2DTextCommandLevel> {
 public:
  ComposedDraw2DTextCommandLevel& getText() { return getLevel(); }
};

}  // namespace zor
