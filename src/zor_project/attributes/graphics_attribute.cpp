/*
 * Answers the three slot getters with function-local static arrays, so a returned reference does
 * not depend on the lifetime of the attribute asked.
 */
#include "zor_project/attributes/graphics_attribute.h"

namespace zor {

const Array<ObjectGUIDReference>& GraphicsAttribute::getTextureSlots() const {
  static const Array<ObjectGUIDReference> s_empty;
  return s_empty;
}

const Array<uint32_t>& GraphicsAttribute::getSubImageIDSlots() const {
  static const Array<uint32_t> s_empty;
  return s_empty;
}

const Array<Rect<float>>& GraphicsAttribute::getSrcRectSlots() const {
  static const Array<Rect<float>> s_empty;
  return s_empty;
}

}  // namespace zor
