// The 1080p BGRA screen-like frames the picture benchmarks share: a desktop with lines of
// text-like strokes, flat window areas, a gradient and a noisy photo-like region; the same screen
// a moment later; and the frames of a session on it, for the video codecs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zor_bench {

inline constexpr uint32_t SCREEN_WIDTH = 1920;
inline constexpr uint32_t SCREEN_HEIGHT = 1080;
inline constexpr size_t SCREEN_FRAME_SIZE = size_t{SCREEN_WIDTH} * SCREEN_HEIGHT * 4;

struct Random {
  uint32_t m_state;
  uint32_t next() {
    m_state = m_state * 1664525u + 1013904223u;
    return m_state >> 8;
  }
};

inline void fillRect(std::vector<uint8_t>& p_bgra, uint32_t p_left, uint32_t p_top, uint32_t p_width, uint32_t p_height,
                     uint8_t p_blue, uint8_t p_green, uint8_t p_red) {
  for (uint32_t y = p_top; y < p_top + p_height; ++y) {
    for (uint32_t x = p_left; x < p_left + p_width; ++x) {
      uint8_t* pixel = &p_bgra[(static_cast<size_t>(y) * SCREEN_WIDTH + x) * 4];
      pixel[0] = p_blue;
      pixel[1] = p_green;
      pixel[2] = p_red;
      pixel[3] = 255;
    }
  }
}

// Lines of glyph-like cells, 7 x 12 pixels on a 9 x 18 grid: each cell takes a few of the
// strokes a letter is made of, dark on light with a grey edge as anti-aliasing leaves it.
inline void drawText(std::vector<uint8_t>& p_bgra, uint32_t p_left, uint32_t p_top, uint32_t p_width, uint32_t p_height,
                     uint32_t p_seed) {
  Random random{p_seed};
  for (uint32_t line = p_top; line + 12 <= p_top + p_height; line += 18) {
    uint32_t lineEnd = p_left + p_width - (random.next() % (p_width / 3));
    for (uint32_t cell = p_left; cell + 7 <= lineEnd; cell += 9) {
      const uint32_t shape = random.next();
      if (shape % 7 == 0) {
        continue;  // a space between words
      }
      if (shape & 1) fillRect(p_bgra, cell, line, 1, 12, 30, 30, 30);             // left stem
      if (shape & 2) fillRect(p_bgra, cell + 6, line + 4, 1, 8, 30, 30, 30);      // right stem
      if (shape & 4) fillRect(p_bgra, cell, line + 4, 7, 1, 30, 30, 30);          // top bar
      if (shape & 8) fillRect(p_bgra, cell, line + 11, 7, 1, 30, 30, 30);         // base bar
      if (shape & 16) fillRect(p_bgra, cell + 1, line + 7, 5, 1, 30, 30, 30);     // middle bar
      if (shape & 32) fillRect(p_bgra, cell + 3, line + 4, 1, 8, 30, 30, 30);     // middle stem
      if (shape & 64) fillRect(p_bgra, cell + 1, line + 3, 5, 1, 150, 150, 150);  // grey edge
    }
  }
}

inline void drawGradient(std::vector<uint8_t>& p_bgra, uint32_t p_left, uint32_t p_top, uint32_t p_width,
                         uint32_t p_height) {
  for (uint32_t y = 0; y < p_height; ++y) {
    for (uint32_t x = 0; x < p_width; ++x) {
      uint8_t* pixel = &p_bgra[(static_cast<size_t>(p_top + y) * SCREEN_WIDTH + p_left + x) * 4];
      pixel[0] = static_cast<uint8_t>(255 - x * 255 / p_width);
      pixel[1] = static_cast<uint8_t>(y * 255 / p_height);
      pixel[2] = static_cast<uint8_t>((x + y) * 255 / (p_width + p_height));
      pixel[3] = 255;
    }
  }
}

// Smooth shapes with sensor-like noise over them: no two neighbours alike, as in a photograph.
inline void drawPhoto(std::vector<uint8_t>& p_bgra, uint32_t p_left, uint32_t p_top, uint32_t p_width,
                      uint32_t p_height, uint32_t p_seed) {
  Random random{p_seed};
  for (uint32_t y = 0; y < p_height; ++y) {
    for (uint32_t x = 0; x < p_width; ++x) {
      const uint32_t noise = random.next();
      const int dx = static_cast<int>(x) - static_cast<int>(p_width / 2);
      const int dy = static_cast<int>(y) - static_cast<int>(p_height / 3);
      const int shade = 255 - (dx * dx + dy * dy) / 700;
      const int base = shade < 40 ? 40 : shade;
      uint8_t* pixel = &p_bgra[(static_cast<size_t>(p_top + y) * SCREEN_WIDTH + p_left + x) * 4];
      pixel[0] = static_cast<uint8_t>(base / 3 + (noise & 15));
      pixel[1] = static_cast<uint8_t>(base * 2 / 3 + ((noise >> 4) & 15));
      pixel[2] = static_cast<uint8_t>(base - 20 + ((noise >> 8) & 15));
      pixel[3] = 255;
    }
  }
}

inline std::vector<uint8_t> makeScreen() {
  std::vector<uint8_t> bgra(SCREEN_FRAME_SIZE);
  fillRect(bgra, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 236, 236, 236);     // desktop
  fillRect(bgra, 0, 0, SCREEN_WIDTH, 32, 150, 90, 40);                  // title bar
  fillRect(bgra, 0, SCREEN_HEIGHT - 40, SCREEN_WIDTH, 40, 50, 45, 40);  // task bar
  fillRect(bgra, 20, 60, 1000, 960, 255, 255, 255);                     // document window
  drawText(bgra, 40, 80, 960, 920, 7);
  drawGradient(bgra, 1040, 60, 860, 340);
  drawPhoto(bgra, 1040, 420, 860, 600, 11);
  return bgra;
}

// The same screen a moment later: a line of text typed, the cursor moved and part of the photo
// changed, as a video playing in it would.
inline std::vector<uint8_t> makeNextScreen(const std::vector<uint8_t>& p_screen) {
  std::vector<uint8_t> next = p_screen;
  fillRect(next, 40, 512, 960, 18, 255, 255, 255);
  drawText(next, 40, 512, 960, 18, 99);
  fillRect(next, 700, 300, 12, 18, 0, 0, 0);
  drawPhoto(next, 1300, 600, 320, 180, 23);
  return next;
}

// Frame p_index of a session on p_screen: a new line of the document typed one glyph cell a frame
// (p_index + 1 cells so far) while the pointer moves across the desktop.
inline std::vector<uint8_t> makeTypingScreen(const std::vector<uint8_t>& p_screen, uint32_t p_index) {
  std::vector<uint8_t> next = p_screen;
  fillRect(next, 40, 512, 960, 18, 255, 255, 255);
  for (uint32_t cell = 0; cell <= p_index && 40 + (cell + 1) * 9 <= 1000; ++cell) {
    drawText(next, 40 + cell * 9, 512, 9, 18, 100 + cell);
  }
  const uint32_t pointerX = (300 + p_index * 11) % (SCREEN_WIDTH - 12);
  const uint32_t pointerY = (200 + p_index * 5) % (SCREEN_HEIGHT - 18);
  fillRect(next, pointerX, pointerY, 12, 18, 0, 0, 0);
  fillRect(next, pointerX + 1, pointerY + 1, 8, 14, 255, 255, 255);
  return next;
}

}  // namespace zor_bench
