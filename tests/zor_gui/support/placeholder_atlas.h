// Placeholder pictures for the default looks' textures: every cell a look cuts from its material's
// texture is painted in a flat colour of its own, and everything else is left transparent, so a
// screenshot of a look shows which cell it picked (and a cell picked wrongly shows as nothing or
// as a neighbour's colour). One picture per texture kind, since the looks' cells of different
// materials overlap.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/layout/rect.h"

namespace zor_gui_test {

// One documented cell: its name, its place in the picture and its colour.
struct AtlasCell {
  std::string m_name;
  zor::Rect<float> m_rect;
  uint8_t m_rgb[3];
};

// A picture of m_width × m_height pixels, RGBA with 8 bits a channel, rows top to bottom.
struct PlaceholderAtlas {
  int m_width = 0;
  int m_height = 0;
  std::vector<uint8_t> m_rgba;
  std::vector<AtlasCell> m_cells;

  // The cell of that name, or null.
  const AtlasCell* find(const std::string& p_name) const;
  // The pixel at (p_x, p_y), as 0xRRGGBBAA.
  uint32_t pixel(int p_x, int p_y) const;
  // Writes the picture as a PNG file; false when it cannot be written.
  bool save(const std::string& p_path) const;
};

// The buttons' 4 × 2 grid from p_firstCell: columns "Normal", "MouseOn", "Click", "Gray", rows
// "Normal" and "Check", named action-state ("Click-Check").
PlaceholderAtlas buttonAtlas(const zor::Rect<float>& p_firstCell);

// The scroll-bar buttons' cells of every kind and variant ("kind0-normal", "kind3v-click" ...,
// a "v" marking the variant flag set) and the arrow pictures they cut their icons from
// ("kind1v-icon" ...).
PlaceholderAtlas scrollBarAtlas();

// The menu rows' arrow (0, 0, 10, 10) and check (110, 0, 10, 10).
PlaceholderAtlas menuAtlas();

// The tree rows' expander cells at y 0, 10 × 10: "closed", "closed-mouseon", "open",
// "open-mouseon" from x 10, and the second style's from x 70 ("style2-closed" ...).
PlaceholderAtlas expanderAtlas();

}  // namespace zor_gui_test
