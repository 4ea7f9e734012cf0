// The shape elements' base: the device path buffer, the slots and the paths into fill and stroke.
#include "zor_project/drawing/shape_element_2d.h"

#include "zor_common/graphics/device/i_device_path_buffer.h"

namespace zor {

// Manages the shape base's counted hold on a device path buffer and its routing of paths. The
// level owns at most one reference: the setter takes it, release_This gives it back, and the
// getter only lends the pointer unless asked to add a reference. Paths naming fill or stroke go to
// the attribute in that slot, others to the drawing level beneath.
template <typename T>
void ShapeElement2DLevel<T>::release_This() {
  if (m_devicePathBuffer != nullptr) {
    m_devicePathBuffer->release();
    // Without this, a second release or a later set would give back the same reference twice.
    m_devicePathBuffer = nullptr;
  }
}

template <typename T>
VariableReference* ShapeElement2D<T>::getVariableReferenceByPath(const String& p_path) {
  String rest;
  const uint32_t slot = DrawingSlots::findPathSlot(p_path, GRAPHICS_SLOTS, rest);
  if (slot != UINT32_MAX) {
    return DrawingSlots::referAttribute(this, GRAPHICS_SLOTS, slot, rest);
  }
  return Drawing::getVariableReferenceByPath(p_path);
}

template <typename T>
bool_t ShapeElement2D<T>::setVariableValueByPath(const String& p_path, VariableValue* p_value) {
  String rest;
  const uint32_t slot = DrawingSlots::findPathSlot(p_path, GRAPHICS_SLOTS, rest);
  if (slot != UINT32_MAX) {
    return DrawingSlots::setAttributeValue(this, GRAPHICS_SLOTS, slot, rest, p_value);
  }
  return Drawing::setVariableValueByPath(p_path, p_value);
}

// With p_addRef the caller owns a reference and must release it. Otherwise the pointer is borrowed
// and may dangle after the next set or release.
template <typename T>
IDevicePathBuffer* ShapeElement2D<T>::getDevicePathBuffer(bool_t p_addRef) {
  IDevicePathBuffer* buffer = this->getLevel().m_devicePathBuffer;
  if (p_addRef && buffer != nullptr) {
    buffer->addRef();
  }
  return buffer;
}

// The new reference first, so the buffer held may be handed back.
template <typename T>
void ShapeElement2D<T>::setDevicePathBuffer(IDevicePathBuffer* p_buffer) {
  if (p_buffer != nullptr) {
    p_buffer->addRef();
  }
  IDevicePathBuffer*& held = this->getLevel().m_devicePathBuffer;
  if (held != nullptr) {
    held->release();
  }
  held = p_buffer;
}

template struct ShapeElement2DLevel<float>;
template struct ShapeElement2DLevel<double>;
template class ShapeElement2D<float>;
template class ShapeElement2D<double>;

}  // namespace zor
