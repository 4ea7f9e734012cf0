// What the road benchmarks share: the figures they take from a run's times (milliseconds between
// two instants, a percentile of a sample), and the screen changes they show on an X server, two
// screen-like pictures in turn over a 1920 x 1080 window with a marker block that tells each change
// from the one before.
#pragma once

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace road_bench {

using Clock = std::chrono::steady_clock;

constexpr uint32_t SCREEN_WIDTH = 1920;
constexpr uint32_t SCREEN_HEIGHT = 1080;

inline double millisecondsBetween(Clock::time_point p_from, Clock::time_point p_to) {
  return std::chrono::duration<double, std::milli>(p_to - p_from).count();
}

// The value at p_share (0 to 1) of the sorted sample, the nearest rank; 0 for no sample.
inline double percentile(std::vector<double> p_values, double p_share) {
  if (p_values.empty()) {
    return 0.0;
  }
  std::sort(p_values.begin(), p_values.end());
  const size_t index = std::min(p_values.size() - 1, static_cast<size_t>(p_share * (p_values.size() - 1) + 0.5));
  return p_values[index];
}

// The marker of change p_index in the top-left 32 x 32 block, a colour the pictures never have
// there; it reads back as itself through a lossless road.
inline unsigned long markerColor(uint32_t p_index) { return 0x800000ul | (p_index & 0x7ffff); }

// The two pictures, in pixmaps of the root's depth, shown on a window of the X server.
struct ScreenChanges {
  Display* display = nullptr;
  Window target = 0;
  Pixmap pixmaps[2] = {0, 0};
  GC gc = nullptr;

  ScreenChanges() = default;
  ScreenChanges(const ScreenChanges&) = delete;
  ScreenChanges& operator=(const ScreenChanges&) = delete;
  ~ScreenChanges() { close(); }

  // On p_target of p_display; the root window when p_target is 0.
  bool open(const std::string& p_display, Window p_target = 0) {
    display = XOpenDisplay(p_display.c_str());
    if (display == nullptr) {
      return false;
    }
    const Window root = DefaultRootWindow(display);
    target = p_target != 0 ? p_target : root;
    gc = XCreateGC(display, root, 0, nullptr);
    for (int k = 0; k < 2; ++k) {
      pixmaps[k] =
          XCreatePixmap(display, root, SCREEN_WIDTH, SCREEN_HEIGHT, DefaultDepth(display, DefaultScreen(display)));
      for (uint32_t y = 0; y < SCREEN_HEIGHT; y += 12) {
        for (uint32_t x = 0; x < SCREEN_WIDTH; x += 16) {
          // Window-like flat areas with text-like strokes: what QOI sees on a desktop.
          const bool stroke = ((x / 16 + y / 12 + k) % 7) == 0;
          const unsigned long flat =
              (y < SCREEN_HEIGHT / 2) ? (k == 0 ? 0xe8e8e8ul : 0x2b3a55ul) : 0x1e6fd0ul + k * 0x101010ul;
          XSetForeground(display, gc, stroke ? ((x * 7 + y * 3 + k * 99) & 0xffffff) : flat);
          XFillRectangle(display, pixmaps[k], gc, static_cast<int>(x), static_cast<int>(y), stroke ? 9 : 16, 12);
        }
      }
    }
    XSync(display, False);
    return true;
  }
  // Change p_index over the whole target.
  void show(uint32_t p_index) {
    XCopyArea(display, pixmaps[p_index % 2], target, gc, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 0, 0);
    XSetForeground(display, gc, markerColor(p_index));
    XFillRectangle(display, target, gc, 0, 0, 32, 32);
    XSync(display, False);
  }
  // Before the X server ends: Xlib ends the process on a connection the server dropped.
  void close() {
    if (display != nullptr) {
      for (Pixmap pixmap : pixmaps) {
        XFreePixmap(display, pixmap);
      }
      XFreeGC(display, gc);
      XCloseDisplay(display);
      display = nullptr;
    }
  }
};

}  // namespace road_bench
