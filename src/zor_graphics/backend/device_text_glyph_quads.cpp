/*
 * Keeps quads in one array and, per code point, a heap-allocated list of indices into it. Code
 * points have to be listed before their quads are appended, since append refuses an unlisted one.
 * The map holds raw pointers, so this class deletes the lists itself.
 */
#include "zor_graphics/backend/device_text_glyph_quads.h"

namespace zor {

void DeviceTextGlyphQuads::clearIndices() {
  for (HashMap<uint32_t, Array<uint32_t>*>::iterator it = m_indices.begin(); it != m_indices.end(); ++it) {
    delete it->m_second;
  }
  m_indices.clear();
}

void DeviceTextGlyphQuads::listCodePoint(uint32_t p_codePoint) {
  if (findIndices(p_codePoint) != nullptr) {
    return;
  }
  Array<uint32_t>* list = new Array<uint32_t>();
  // The map owns the list only once the insertion succeeds; otherwise it is deleted here.
  if (!m_indices.pushBack(p_codePoint, list, nullptr)) {
    delete list;
  }
}

void DeviceTextGlyphQuads::listCodePoints(const HashMap<uint32_t, uint32_t>& p_usedGlyphs) {
  clearIndices();
  for (HashMap<uint32_t, uint32_t>::const_iterator it = p_usedGlyphs.beginConst(); it != p_usedGlyphs.endConst();
       ++it) {
    listCodePoint(it->m_first);
  }
}

Array<uint32_t>* DeviceTextGlyphQuads::findIndices(uint32_t p_codePoint) const {
  HashMap<uint32_t, Array<uint32_t>*>::const_iterator it = m_indices.findConst(p_codePoint);
  return it != m_indices.endConst() ? it->m_second : nullptr;
}

bool_t DeviceTextGlyphQuads::append(uint32_t p_codePoint, const Rect<float>& p_quad) {
  Array<uint32_t>* indices = findIndices(p_codePoint);
  if (indices == nullptr) {
    return FALSE;
  }
  // Read before the push, the size is the index the quad is about to get.
  indices->pushBack(static_cast<uint32_t>(m_quads.getSize()));
  m_quads.pushBack(p_quad);
  return TRUE;
}

}  // namespace zor
