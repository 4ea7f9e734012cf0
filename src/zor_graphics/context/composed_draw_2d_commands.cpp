/*
 * Gathers and gives back what a recorded 2D command holds, so that the command can outlive the
 * attributes it was drawn with. Released pointers are set to null, which lets a release be
 * repeated without harm.
 */
#include "zor_graphics/context/composed_draw_2d_commands.h"

namespace zor {

void ComposedAttributeResources::take(IDrawingAttribute* p_attribute) {
  // Goes first so that taking again gives up the earlier pair; a null attribute then leaves both
  // empty.
  release();
  if (p_attribute != nullptr) {
    m_material = p_attribute->getDeviceMaterial(TRUE);
    m_uniforms = p_attribute->getDeviceUniformBuffer(TRUE);
  }
}

void ComposedAttributeResources::release() {
  zor_replaceHeld<IDeviceMaterial>(m_material, nullptr);
  zor_replaceHeld<IDeviceUniformBuffer>(m_uniforms, nullptr);
}

void ComposedDraw2DTextCommandLevel::release_This() {
  if (m_text != nullptr) {
    m_text->release();
    m_text = nullptr;
  }
  m_font = FontDescription();
  m_page = TextPage();
  m_rect = Rect<float>();
  m_cursor.release();
  m_selection.release();
  m_feedbackName = String();
  zor_replaceHeld<IObject>(m_feedbackObject, nullptr);
  m_hasQuery = FALSE;
  if (m_deviceCommand != nullptr) {
    m_deviceCommand->release();
    m_deviceCommand = nullptr;
  }
}

}  // namespace zor
