// Pictures of the demo's two screens read back from their X servers, and the search for the
// remote desktop inside the viewer's window.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "apps/vyxdemo/desktop/demo_desktop.h"

namespace vyx {

// Red, green and blue bytes per pixel, rows from the top.
struct DemoPicture {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> rgb;

  const uint8_t* at(uint32_t p_x, uint32_t p_y) const { return &rgb[(static_cast<size_t>(p_y) * width + p_x) * 3]; }
};

// The visible contents of p_window (the root window included); false when it cannot be read.
bool grabDemoWindow(Display* p_display, Window p_window, DemoPicture& p_picture);

// The top-level window of p_display whose name begins with p_namePrefix and that is mapped; 0
// when there is none.
Window findDemoWindow(Display* p_display, const std::string& p_namePrefix);

// Where p_expected appears, unscaled, in p_grab: its top-left corner, found from a block of the
// pattern's cells away from the clock and the echoed line. False when it is not there.
bool locateDemoPicture(const DemoPicture& p_grab, const DemoPicture& p_expected, int& p_x, int& p_y);

// The share of p_expected's pixels, outside p_skip, whose colour at (p_x, p_y) of p_grab differs
// in a channel by more than p_tolerance.
double demoDifferingShare(const DemoPicture& p_grab, int p_x, int p_y, const DemoPicture& p_expected,
                          const DemoRect& p_skip, int p_tolerance);

// Writes p_picture as a PNG file; false when it cannot.
bool writeDemoPng(const std::string& p_path, const DemoPicture& p_picture);

}  // namespace vyx
