// A clock on the server's desktop whose picture tells its own age: twenty times a second a new
// tick number is drawn into the probe's window as a row of sixteen cells, white for a 1 bit and
// black for a 0, between a red and a green cell, at one go (one copy from a pixmap, so that no
// capture shows half a tick); the time each tick was drawn is kept. Reading the row back from a
// grab of the viewer's picture gives the tick it shows, and so how old that picture is. Beside the
// row each tick draws a patch of noise anew, which no codec makes small: each frame weighs what a
// busy desktop's does, about 230 kB.
#pragma once

#include <X11/Xlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/desktop_thread.h"
#include "e2e/picture_locator.h"

namespace viewer_road {

class DesktopClock : public DesktopThread {
 public:
  using Clock = std::chrono::steady_clock;

  // The row's place on the server's screen: cells of 32 x 40 pixels from (80, 552), off the cells
  // the picture locator reads first.
  static constexpr int kLeft = 80;
  static constexpr int kTop = 552;
  static constexpr int kCellWidth = 32;
  static constexpr int kCellHeight = 40;
  static constexpr int kBits = 16;
  static constexpr int kCells = kBits + 2;
  static constexpr int kNoiseLeft = 720;
  static constexpr int kNoiseTop = 420;
  static constexpr int kNoiseWidth = 320;
  static constexpr int kNoiseHeight = 240;

  DesktopClock() = default;
  ~DesktopClock() override { stop(); }

  // When tick p_tick was drawn; nothing for a tick not drawn yet.
  std::optional<Clock::time_point> drawnAt(uint32_t p_tick) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (p_tick >= m_drawn.size()) {
      return std::nullopt;
    }
    return m_drawn[p_tick];
  }

  // The row as the viewer shows it, grabbed from p_window (whose remote picture is at p_location)
  // of p_display; nothing when the grab does not show the row (its end cells are wrong).
  static std::optional<uint32_t> readTick(Display* p_display, unsigned long p_window, const PictureLocation& p_location) {
    const int left = p_location.x + static_cast<int>(kLeft * p_location.scaleX);
    const int top = p_location.y + static_cast<int>(kTop * p_location.scaleY);
    const int width = static_cast<int>(kCells * kCellWidth * p_location.scaleX) + 2;
    const int height = static_cast<int>(kCellHeight * p_location.scaleY) + 2;
    const RgbPicture grab = grabDrawable(p_display, p_window, left, top, width, height);
    if (grab.empty()) {
      return std::nullopt;
    }
    const auto cell = [&](int p_index) {
      const double x = (kLeft + (p_index + 0.5) * kCellWidth) * p_location.scaleX + p_location.x - left;
      const double y = (kTop + 0.5 * kCellHeight) * p_location.scaleY + p_location.y - top;
      return grab.at(std::min(grab.width - 1, std::max(0, static_cast<int>(x))),
                     std::min(grab.height - 1, std::max(0, static_cast<int>(y))));
    };
    const auto near = [](const uint8_t* p_pixel, int p_r, int p_g, int p_b) {
      return std::abs(p_pixel[0] - p_r) < 40 && std::abs(p_pixel[1] - p_g) < 40 && std::abs(p_pixel[2] - p_b) < 40;
    };
    if (!near(cell(0), 255, 0, 0) || !near(cell(kCells - 1), 0, 255, 0)) {
      return std::nullopt;
    }
    uint32_t tick = 0;
    for (int bit = 0; bit < kBits; ++bit) {
      const uint8_t* pixel = cell(1 + bit);
      if (near(pixel, 255, 255, 255)) {
        tick |= 1u << (kBits - 1 - bit);
      } else if (!near(pixel, 0, 0, 0)) {
        return std::nullopt;
      }
    }
    return tick;
  }

 private:
  void run() override {
    const int screen = DefaultScreen(m_display);
    const Pixmap row = XCreatePixmap(m_display, m_window, kCells * kCellWidth, kCellHeight,
                                     static_cast<unsigned>(DefaultDepth(m_display, screen)));
    GC gc = XCreateGC(m_display, row, 0, nullptr);
    // 32 bits a pixel, as the X server's 24-bit visual keeps them; XDestroyImage frees the pixels.
    char* pixels = static_cast<char*>(malloc(static_cast<size_t>(kNoiseWidth) * kNoiseHeight * 4));
    XImage* noise = XCreateImage(m_display, DefaultVisual(m_display, screen), 24, ZPixmap, 0, pixels, kNoiseWidth,
                                 kNoiseHeight, 32, 0);
    uint32_t state = 2463534242u;
    for (uint32_t tick = 0; !m_stop.load() && tick < (1u << kBits); ++tick) {
      uint32_t* pixel = reinterpret_cast<uint32_t*>(pixels);
      for (int i = 0; i < kNoiseWidth * kNoiseHeight; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        pixel[i] = state & 0xffffff;
      }
      XPutImage(m_display, m_window, gc, noise, 0, 0, kNoiseLeft, kNoiseTop, kNoiseWidth, kNoiseHeight);
      for (int cell = 0; cell < kCells; ++cell) {
        unsigned long color = 0;
        if (cell == 0) {
          color = 0xff0000;
        } else if (cell == kCells - 1) {
          color = 0x00ff00;
        } else {
          color = (tick >> (kBits - cell)) & 1u ? 0xffffff : 0x000000;
        }
        XSetForeground(m_display, gc, color);
        XFillRectangle(m_display, row, gc, cell * kCellWidth, 0, kCellWidth, kCellHeight);
      }
      XCopyArea(m_display, row, m_window, gc, 0, 0, kCells * kCellWidth, kCellHeight, kLeft, kTop);
      XSync(m_display, False);
      {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_drawn.push_back(Clock::now());
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    XDestroyImage(noise);
    XFreeGC(m_display, gc);
    XFreePixmap(m_display, row);
    XSync(m_display, False);
  }

  mutable std::mutex m_mutex;
  std::vector<Clock::time_point> m_drawn;
};

}  // namespace viewer_road
