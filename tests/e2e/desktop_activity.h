// A server desktop that keeps changing, for the end-to-end tests that need frames, cursors and
// pointer positions to keep flowing.
#pragma once

#include <X11/Xlib.h>
#include <X11/cursorfont.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "e2e/desktop_thread.h"

namespace viewer_road {

using namespace std::chrono_literals;

// What keeps the server's desktop busy, on a connection of its own from a thread of its own: a
// rectangle of a new colour every few milliseconds (kept off the cells the locator reads first),
// the probe's window given another cursor of the cursor font, and the pointer moved.
class DesktopActivity : public DesktopThread {
 public:
  DesktopActivity() = default;
  ~DesktopActivity() override { stop(); }

 private:
  void run() override {
    const unsigned int shapes[] = {XC_crosshair, XC_hand2, XC_watch, XC_xterm, XC_fleur};
    std::vector<Cursor> cursors;
    for (unsigned int shape : shapes) {
      cursors.push_back(XCreateFontCursor(m_display, shape));
    }
    GC gc = XCreateGC(m_display, m_window, 0, nullptr);
    for (unsigned long tick = 0; !m_stop.load(); ++tick) {
      XSetForeground(m_display, gc, (tick * 0x0b1d37ul) & 0xfffffful);
      XFillRectangle(m_display, m_window, gc, 440 + static_cast<int>(tick % 8) * 10, 300, 160, 96);
      if (tick % 3 == 0) {
        XDefineCursor(m_display, m_window, cursors[(tick / 3) % cursors.size()]);
        XWarpPointer(m_display, None, DefaultRootWindow(m_display), 0, 0, 0, 0, 480 + static_cast<int>(tick % 2) * 60,
                     340);
      }
      XSync(m_display, False);
      std::this_thread::sleep_for(40ms);
    }
    XFreeGC(m_display, gc);
    for (Cursor cursor : cursors) {
      XFreeCursor(m_display, cursor);
    }
    XSync(m_display, False);
  }
};

}  // namespace viewer_road
