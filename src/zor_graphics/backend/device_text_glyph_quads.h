// The glyph quads of a text command and, for each code point the command was prepared with, the
// list of the quads that draw that glyph: what a device draws glyph by glyph, one texture at a time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/layout/rect.h"
#include "zor_graphics/backend/device_text_layout.h"

namespace zor {

class DeviceTextGlyphQuads {
 public:
  DeviceTextGlyphQuads() = default;
  DeviceTextGlyphQuads(const DeviceTextGlyphQuads&) = delete;
  DeviceTextGlyphQuads& operator=(const DeviceTextGlyphQuads&) = delete;
  ~DeviceTextGlyphQuads() { clearIndices(); }

  // Forgets every code point's list; the quads stay.
  void clearIndices();
  // The code point listed, with an empty list unless it has one already.
  void listCodePoint(uint32_t p_codePoint);
  // Every code point of p_usedGlyphs listed anew, empty.
  void listCodePoints(const HashMap<uint32_t, uint32_t>& p_usedGlyphs);
  // The list of a code point's quads; null for a code point not listed.
  Array<uint32_t>* findIndices(uint32_t p_codePoint) const;
  const HashMap<uint32_t, Array<uint32_t>*>& getIndices() const { return m_indices; }
  // Appends the quad and lists it under its code point; a code point not listed keeps nothing.
  bool_t append(uint32_t p_codePoint, const Rect<float>& p_quad);

  // The quads (left, top, width, height) in the command's coordinates, in the order placed.
  size_t getSize() const { return m_quads.getSize(); }
  const Rect<float>& operator[](size_t p_index) const { return m_quads[p_index]; }

 private:
  HashMap<uint32_t, Array<uint32_t>*> m_indices;
  Array<Rect<float>> m_quads;
};

// The glyph sink of a text record C that keeps its quads in m_glyphQuads.
template <typename C>
void zor_sinkDeviceTextGlyphQuad(void* p_command, uint32_t p_codePoint, const DeviceGlyph&,
                                 const Rect<float>& p_quad) {
  static_cast<void>(static_cast<C*>(p_command)->m_glyphQuads.append(p_codePoint, p_quad));
}

}  // namespace zor
