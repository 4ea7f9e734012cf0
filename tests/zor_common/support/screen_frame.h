// A desktop-like BGRA picture for the codec tests: a title and a task bar, a document window of
// text-like glyph cells (dark on light, with the grey edge anti-aliasing leaves), a gradient and a
// photo-like region with sensor noise. The layout scales with the size; at 1920 x 1080 it is the
// frame the codec benchmarks encode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zor_picture_test {

class ScreenFrame {
 public:
  ScreenFrame(uint32_t p_width, uint32_t p_height) : m_width(p_width), m_height(p_height) {
    m_bgra.assign(size_t{p_width} * p_height * 4, 0);
    fill(0, 0, m_width, m_height, 236, 236, 236);                                   // desktop
    fill(0, 0, m_width, y(32), 150, 90, 40);                                        // title bar
    fill(0, m_height - y(40), m_width, y(40), 50, 45, 40);                          // task bar
    fill(x(20), y(60), x(1000), y(960), 255, 255, 255);                             // document window
    text(x(40), y(80), x(960), y(920), 7);
    gradient(x(1040), y(60), x(860), y(340));
    photo(x(1040), y(420), x(860), y(600), 11);
  }

  const std::vector<uint8_t>& bgra() const { return m_bgra; }

 private:
  struct Random {
    uint32_t m_state;
    uint32_t next() {
      m_state = m_state * 1664525u + 1013904223u;
      return m_state >> 8;
    }
  };

  uint32_t x(uint32_t p_at1920) const { return static_cast<uint32_t>(uint64_t{p_at1920} * m_width / 1920); }
  uint32_t y(uint32_t p_at1080) const { return static_cast<uint32_t>(uint64_t{p_at1080} * m_height / 1080); }

  uint8_t* pixel(uint32_t p_x, uint32_t p_y) { return &m_bgra[(size_t{p_y} * m_width + p_x) * 4]; }

  void fill(uint32_t p_left, uint32_t p_top, uint32_t p_width, uint32_t p_height, uint8_t p_blue, uint8_t p_green,
            uint8_t p_red) {
    for (uint32_t row = p_top; row < p_top + p_height && row < m_height; ++row) {
      for (uint32_t column = p_left; column < p_left + p_width && column < m_width; ++column) {
        uint8_t* p = pixel(column, row);
        p[0] = p_blue;
        p[1] = p_green;
        p[2] = p_red;
        p[3] = 255;
      }
    }
  }

  // Lines of glyph cells, 7 x 12 pixels on a 9 x 18 grid, each taking a few of a letter's strokes.
  void text(uint32_t p_left, uint32_t p_top, uint32_t p_width, uint32_t p_height, uint32_t p_seed) {
    Random random{p_seed};
    for (uint32_t line = p_top; line + 12 <= p_top + p_height; line += 18) {
      const uint32_t lineEnd = p_left + p_width - (p_width >= 3 ? random.next() % (p_width / 3) : 0);
      for (uint32_t cell = p_left; cell + 7 <= lineEnd; cell += 9) {
        const uint32_t shape = random.next();
        if (shape % 7 == 0) {
          continue;  // a space between words
        }
        if (shape & 1) fill(cell, line, 1, 12, 30, 30, 30);
        if (shape & 2) fill(cell + 6, line + 4, 1, 8, 30, 30, 30);
        if (shape & 4) fill(cell, line + 4, 7, 1, 30, 30, 30);
        if (shape & 8) fill(cell, line + 11, 7, 1, 30, 30, 30);
        if (shape & 16) fill(cell + 1, line + 7, 5, 1, 30, 30, 30);
        if (shape & 32) fill(cell + 3, line + 4, 1, 8, 30, 30, 30);
        if (shape & 64) fill(cell + 1, line + 3, 5, 1, 150, 150, 150);
      }
    }
  }

  void gradient(uint32_t p_left, uint32_t p_top, uint32_t p_width, uint32_t p_height) {
    for (uint32_t row = 0; row < p_height && p_top + row < m_height; ++row) {
      for (uint32_t column = 0; column < p_width && p_left + column < m_width; ++column) {
        uint8_t* p = pixel(p_left + column, p_top + row);
        p[0] = static_cast<uint8_t>(255 - column * 255 / p_width);
        p[1] = static_cast<uint8_t>(row * 255 / p_height);
        p[2] = static_cast<uint8_t>((column + row) * 255 / (p_width + p_height));
        p[3] = 255;
      }
    }
  }

  // Smooth shapes with sensor-like noise over them: no two neighbours alike.
  void photo(uint32_t p_left, uint32_t p_top, uint32_t p_width, uint32_t p_height, uint32_t p_seed) {
    Random random{p_seed};
    for (uint32_t row = 0; row < p_height && p_top + row < m_height; ++row) {
      for (uint32_t column = 0; column < p_width && p_left + column < m_width; ++column) {
        const uint32_t noise = random.next();
        const int dx = static_cast<int>(column) - static_cast<int>(p_width / 2);
        const int dy = static_cast<int>(row) - static_cast<int>(p_height / 3);
        const int shade = 255 - (dx * dx + dy * dy) / 700;
        const int base = shade < 40 ? 40 : shade;
        uint8_t* p = pixel(p_left + column, p_top + row);
        p[0] = static_cast<uint8_t>(base / 3 + (noise & 15));
        p[1] = static_cast<uint8_t>(base * 2 / 3 + ((noise >> 4) & 15));
        p[2] = static_cast<uint8_t>(base - 20 + ((noise >> 8) & 15));
        p[3] = 255;
      }
    }
  }

  uint32_t m_width;
  uint32_t m_height;
  std::vector<uint8_t> m_bgra;
};

}  // namespace zor_picture_test
