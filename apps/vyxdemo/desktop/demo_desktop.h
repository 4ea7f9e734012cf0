// The demo's desktop: what the server shows on its private X display. A full-screen window
// draws the test pattern, a clock redrawn every second, a line echoing the keys typed into it
// and a mark at each click, and keeps the keyboard focus, so that the viewer's input lands in it.
#pragma once

#include <cstdint>
#include <string>

namespace vyx {

struct DemoRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool contains(int p_x, int p_y) const { return p_x >= x && p_y >= y && p_x < x + width && p_y < y + height; }
};

// The pattern's colour, as 0xRRGGBB, at (p_x, p_y) of a desktop of p_width x p_height pixels: cells
// of 40 x 24 pixels, each of its own colour, so that any part of the picture is found again.
uint32_t demoPatternColor(uint32_t p_x, uint32_t p_y, uint32_t p_width, uint32_t p_height);

// Where the clock and the echoed line are drawn on a desktop of p_width x p_height.
DemoRect demoClockRect(uint32_t p_width, uint32_t p_height);
DemoRect demoEchoRect(uint32_t p_width, uint32_t p_height);

// Runs the desktop on X display p_display until p_stopFd becomes readable (its writer closed) or
// the display goes: each line typed is printed to standard output as "Demo desktop: <text>".
// Returns 0 when stopped, 1 when the display could not be opened.
int runDemoDesktop(const std::string& p_display, int p_stopFd);

}  // namespace vyx
