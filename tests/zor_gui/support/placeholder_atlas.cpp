#include "zor_gui/support/placeholder_atlas.h"

#include <algorithm>
#include <cmath>

#include "zor_picture/io/image_libraries.h"

namespace zor_gui_test {

namespace {

// Far-apart colours: hues a golden-ratio step apart, alternately bright and dark, never grey.
void colourOf(size_t p_index, uint8_t (&p_rgb)[3]) {
  const double hue = std::fmod(static_cast<double>(p_index) * 0.618033988749895, 1.0) * 6.0;
  const double value = p_index % 2 == 0 ? 1.0 : 0.6;
  const double fraction = hue - std::floor(hue);
  const double channels[6][3] = {{1, fraction, 0}, {1 - fraction, 1, 0}, {0, 1, fraction},
                                 {0, 1 - fraction, 1}, {fraction, 0, 1}, {1, 0, 1 - fraction}};
  const double* rgb = channels[static_cast<int>(hue) % 6];
  for (int c = 0; c < 3; ++c) {
    p_rgb[c] = static_cast<uint8_t>(std::lround(rgb[c] * value * 255.0));
  }
}

struct CellRow {
  const char* m_name;
  zor::Rect<float> m_rect;
};

// The picture just large enough for p_rows, each painted in its own colour.
PlaceholderAtlas paint(const std::vector<CellRow>& p_rows) {
  PlaceholderAtlas atlas;
  for (const CellRow& row : p_rows) {
    atlas.m_width = std::max(atlas.m_width, static_cast<int>(row.m_rect.x + row.m_rect.width));
    atlas.m_height = std::max(atlas.m_height, static_cast<int>(row.m_rect.y + row.m_rect.height));
  }
  atlas.m_rgba.assign(static_cast<size_t>(atlas.m_width) * atlas.m_height * 4, 0);
  for (size_t i = 0; i < p_rows.size(); ++i) {
    AtlasCell cell{p_rows[i].m_name, p_rows[i].m_rect, {}};
    colourOf(i, cell.m_rgb);
    const zor::Rect<float>& r = cell.m_rect;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
        uint8_t* at = &atlas.m_rgba[(static_cast<size_t>(y) * atlas.m_width + x) * 4];
        at[0] = cell.m_rgb[0];
        at[1] = cell.m_rgb[1];
        at[2] = cell.m_rgb[2];
        at[3] = 255;
      }
    }
    atlas.m_cells.push_back(cell);
  }
  return atlas;
}

}  // namespace

const AtlasCell* PlaceholderAtlas::find(const std::string& p_name) const {
  for (const AtlasCell& cell : m_cells) {
    if (cell.m_name == p_name) {
      return &cell;
    }
  }
  return nullptr;
}

uint32_t PlaceholderAtlas::pixel(int p_x, int p_y) const {
  const uint8_t* at = &m_rgba[(static_cast<size_t>(p_y) * m_width + p_x) * 4];
  return (static_cast<uint32_t>(at[0]) << 24) | (static_cast<uint32_t>(at[1]) << 16) |
         (static_cast<uint32_t>(at[2]) << 8) | at[3];
}

bool PlaceholderAtlas::save(const std::string& p_path) const {
  return stbi_write_png(p_path.c_str(), m_width, m_height, 4, m_rgba.data(), m_width * 4) != 0;
}

PlaceholderAtlas buttonAtlas(const zor::Rect<float>& p_firstCell) {
  const char* const actions[] = {"Normal", "MouseOn", "Click", "Gray"};
  const char* const states[] = {"Normal", "Check"};
  std::vector<std::string> names;
  std::vector<CellRow> rows;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 4; ++column) {
      names.push_back(std::string(actions[column]) + "-" + states[row]);
    }
  }
  for (size_t i = 0; i < names.size(); ++i) {
    const float column = static_cast<float>(i % 4);
    const float row = static_cast<float>(i / 4);
    rows.push_back({names[i].c_str(), zor::Rect<float>(p_firstCell.x + column * p_firstCell.width,
                                                       p_firstCell.y + row * p_firstCell.height, p_firstCell.width,
                                                       p_firstCell.height)});
  }
  return paint(rows);
}

PlaceholderAtlas scrollBarAtlas() {
  // Kinds 0 to 2 side by side in a row of 16 × 16 cells, kind 3 one above the other in 17 × 17
  // cells; kinds 1 and 2 share their row, whatever the variant.
  return paint({
      {"kind0v-normal", zor::Rect<float>(0, 0, 16, 16)},   {"kind0v-mouseon", zor::Rect<float>(16, 0, 16, 16)},
      {"kind0v-click", zor::Rect<float>(32, 0, 16, 16)},   {"kind0-normal", zor::Rect<float>(0, 16, 16, 16)},
      {"kind0-mouseon", zor::Rect<float>(16, 16, 16, 16)}, {"kind0-click", zor::Rect<float>(32, 16, 16, 16)},
      {"kind12-normal", zor::Rect<float>(0, 32, 16, 16)},  {"kind12-mouseon", zor::Rect<float>(16, 32, 16, 16)},
      {"kind12-click", zor::Rect<float>(32, 32, 16, 16)},  {"kind3v-normal", zor::Rect<float>(48, 0, 17, 17)},
      {"kind3-normal", zor::Rect<float>(48, 17, 17, 17)},  {"kind3v-click", zor::Rect<float>(48, 34, 17, 17)},
      {"kind3-click", zor::Rect<float>(48, 51, 17, 17)},   {"kind0v-icon", zor::Rect<float>(65, 0, 7, 8)},
      {"kind0-icon", zor::Rect<float>(65, 17, 8, 7)},      {"kind1v-icon", zor::Rect<float>(14, 49, 9, 9)},
      {"kind1-icon", zor::Rect<float>(0, 49, 6, 9)},       {"kind2v-icon", zor::Rect<float>(24, 49, 9, 9)},
      {"kind2-icon", zor::Rect<float>(7, 49, 6, 9)},
  });
}

PlaceholderAtlas menuAtlas() {
  return paint({{"arrow", zor::Rect<float>(0, 0, 10, 10)}, {"check", zor::Rect<float>(110, 0, 10, 10)}});
}

PlaceholderAtlas expanderAtlas() {
  return paint({
      {"closed", zor::Rect<float>(10, 0, 10, 10)},        {"closed-mouseon", zor::Rect<float>(20, 0, 10, 10)},
      {"open", zor::Rect<float>(30, 0, 10, 10)},          {"open-mouseon", zor::Rect<float>(40, 0, 10, 10)},
      {"style2-closed", zor::Rect<float>(70, 0, 10, 10)}, {"style2-closed-mouseon", zor::Rect<float>(80, 0, 10, 10)},
      {"style2-open", zor::Rect<float>(90, 0, 10, 10)},   {"style2-open-mouseon", zor::Rect<float>(100, 0, 10, 10)},
  });
}

}  // namespace zor_gui_test
