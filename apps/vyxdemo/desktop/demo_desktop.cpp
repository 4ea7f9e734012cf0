/*
 * Paints a colour pattern, a clock and a line of typed text over a whole X screen and answers keys
 * and clicks on it. runDemoDesktop() owns the connection and the loop: it drains the X events into
 * the window object, then waits on both the X socket and the stop descriptor, and redraws the
 * clock when the second changes. The echoed text is the one thing kept between events; the layout
 * follows from the screen's size, read once at the start. The pattern and rectangle functions
 * depend on nothing but their arguments, so code reading the screen back can compute the same
 * places.
 */
#include "apps/vyxdemo/desktop/demo_desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "apps/vyxdemo/desktop/demo_display.h"

namespace vyx {

namespace {

constexpr uint32_t kCellWidth = 40;
constexpr uint32_t kCellHeight = 24;
// The longest echoed line kept; older characters scroll out on the left.
constexpr size_t kEchoLength = 120;

class DesktopWindow {
 public:
  explicit DesktopWindow(Display* p_display) : m_display(p_display) {
    const int screen = DefaultScreen(m_display);
    m_width = static_cast<uint32_t>(DisplayWidth(m_display, screen));
    m_height = static_cast<uint32_t>(DisplayHeight(m_display, screen));
    XSetWindowAttributes attributes{};
    // Keeps a window manager from moving or framing the window, which has to cover the screen from
    // 0,0.
    attributes.override_redirect = True;
    attributes.event_mask = ExposureMask | KeyPressMask | ButtonPressMask;
    attributes.background_pixel = BlackPixel(m_display, screen);
    m_window = XCreateWindow(m_display, RootWindow(m_display, screen), 0, 0, m_width, m_height, 0, CopyFromParent,
                             InputOutput, CopyFromParent, CWOverrideRedirect | CWEventMask | CWBackPixel,
                             &attributes);
    XStoreName(m_display, m_window, "VYX demo desktop");
    m_gc = XCreateGC(m_display, m_window, 0, nullptr);
    m_font = XLoadQueryFont(m_display, "fixed");
    if (m_font != nullptr) {
      XSetFont(m_display, m_gc, m_font->fid);
    }
    XMapRaised(m_display, m_window);
    XSync(m_display, False);
    // The X server refuses the focus to a window that is not yet viewable, hence the mapping and
    // the sync before it.
    XSetInputFocus(m_display, m_window, RevertToParent, CurrentTime);
    drawAll();
  }
  ~DesktopWindow() {
    if (m_font != nullptr) {
      XFreeFont(m_display, m_font);
    }
    XFreeGC(m_display, m_gc);
    XDestroyWindow(m_display, m_window);
    XSync(m_display, False);
  }
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  void handle(XEvent& p_event) {
    switch (p_event.type) {
      case Expose:
        // Expose events come in runs; count is how many still follow, so the picture is redrawn
        // once, at the last.
        if (p_event.xexpose.count == 0) {
          drawAll();
        }
        break;
      case KeyPress:
        typed(p_event.xkey);
        break;
      case ButtonPress:
        mark(p_event.xbutton.x, p_event.xbutton.y);
        break;
      default:
        break;
    }
  }

  void drawClock() {
    const DemoRect clock = demoClockRect(m_width, m_height);
    char text[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(text, sizeof(text), "%H:%M:%S", &local);
    drawLabel(clock, text);
    XFlush(m_display);
  }

 private:
  // p_rgb is used as the pixel value itself, which fits a screen whose pixels are laid out as
  // 0xRRGGBB.
  void fill(int p_x, int p_y, uint32_t p_width, uint32_t p_height, unsigned long p_rgb) {
    XSetForeground(m_display, m_gc, p_rgb);
    XFillRectangle(m_display, m_window, m_gc, p_x, p_y, p_width, p_height);
  }

  // Painting the pattern wipes the click marks and both labels, so the clock and the echoed line
  // are drawn after it. Cells reaching past the right or bottom edge are clipped by the X server.
  void drawAll() {
    for (uint32_t y = 0; y < m_height; y += kCellHeight) {
      for (uint32_t x = 0; x < m_width; x += kCellWidth) {
        fill(static_cast<int>(x), static_cast<int>(y), kCellWidth, kCellHeight, demoPatternColor(x, y, m_width, m_height));
      }
    }
    drawClock();
    drawEcho();
  }

  void drawLabel(const DemoRect& p_rect, const std::string& p_text) {
    fill(p_rect.x, p_rect.y, static_cast<uint32_t>(p_rect.width), static_cast<uint32_t>(p_rect.height), 0x000000);
    if (m_font == nullptr) {
      return;
    }
    XSetForeground(m_display, m_gc, 0xffffff);
    // Centres the text's height: with a height of 24, ascent 11 and descent 2 the baseline is (24
    // + 11 - 2) / 2 = 16 below the top.
    const int baseline = p_rect.y + (p_rect.height + m_font->ascent - m_font->descent) / 2;
    XDrawString(m_display, m_window, m_gc, p_rect.x + 8, baseline, p_text.data(), static_cast<int>(p_text.size()));
  }

  void drawEcho() {
    drawLabel(demoEchoRect(m_width, m_height), "> " + m_echo);
    XFlush(m_display);
  }

  // Backspace drops a character, Return empties the line and printable ASCII is appended; other
  // keys, a lone Shift among them, neither print nor redraw. The whole line is printed after each
  // accepted key: typing a, then b, prints "a" and then "ab".
  void typed(XKeyEvent& p_key) {
    char text[16];
    KeySym symbol = NoSymbol;
    const int length = XLookupString(&p_key, text, sizeof(text), &symbol, nullptr);
    if (symbol == XK_BackSpace) {
      if (!m_echo.empty()) {
        m_echo.pop_back();
      }
    } else if (symbol == XK_Return || symbol == XK_KP_Enter) {
      m_echo.clear();
    } else if (length == 1 && static_cast<unsigned char>(text[0]) >= 0x20 && static_cast<unsigned char>(text[0]) < 0x7f) {
      m_echo.push_back(text[0]);
      if (m_echo.size() > kEchoLength) {
        // At 121 characters this drops the first one.
        m_echo.erase(0, m_echo.size() - kEchoLength);
      }
    } else {
      return;
    }
    std::printf("Demo desktop: %s\n", m_echo.c_str());
    // Without the flush the text would sit in the buffer when standard output is a file or a pipe.
    std::fflush(stdout);
    drawEcho();
  }

  // A cross of 11 x 11 pixels centred on the click; it stays until something is drawn over it.
  void mark(int p_x, int p_y) {
    fill(p_x - 5, p_y - 1, 11, 3, 0xffffff);
    fill(p_x - 1, p_y - 5, 3, 11, 0xffffff);
    XFlush(m_display);
  }

  Display* m_display;
  Window m_window = 0;
  GC m_gc = nullptr;
  XFontStruct* m_font = nullptr;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  std::string m_echo;
};

}  // namespace

// At 1280 x 720, (100, 50) lies in cell 2,2 with its corner at 80,48: red 80 * 255 / 1280 = 15,
// green 48 * 255 / 720 = 17, blue (74 + 182) % 256 = 0, so 0x0f1100.
uint32_t demoPatternColor(uint32_t p_x, uint32_t p_y, uint32_t p_width, uint32_t p_height) {
  const uint32_t cellX = p_x / kCellWidth;
  const uint32_t cellY = p_y / kCellHeight;
  const uint32_t left = cellX * kCellWidth;
  const uint32_t top = cellY * kCellHeight;
  const uint32_t r = p_width == 0 ? 0 : (left * 255 / p_width) & 0xff;
  const uint32_t g = p_height == 0 ? 0 : (top * 255 / p_height) & 0xff;
  // Red changes by about 8 from one cell to the next at a width of 1280, too little to tell
  // neighbours apart; blue moves by 37 across and 91 down, modulo 256.
  const uint32_t b = (cellX * 37 + cellY * 91) % 256;
  return (r << 16) | (g << 8) | b;
}

// On a width of 1280, x is 1160, which leaves 24 pixels at the right.
DemoRect demoClockRect(uint32_t p_width, uint32_t /*p_height*/) {
  return DemoRect{static_cast<int>(p_width) - 24 - 96, 24, 96, 24};
}

// At 1280 x 720 this is 1232 x 24 pixels at 24,672, with a margin of 24 at the left, right and
// bottom.
DemoRect demoEchoRect(uint32_t p_width, uint32_t p_height) {
  return DemoRect{24, static_cast<int>(p_height) - 24 - 24, static_cast<int>(p_width) - 48, 24};
}

int runDemoDesktop(const std::string& p_display, int p_stopFd) {
  Display* display = openDemoDisplay(p_display);
  if (display == nullptr) {
    std::fprintf(stderr, "Demo desktop: unable to open display %s\n", p_display.c_str());
    return 1;
  }
  {
    // The inner block destroys the window before the display it uses is closed.
    DesktopWindow window(display);
    std::time_t shown = std::time(nullptr);
    for (;;) {
      // Events Xlib has already read into its queue no longer make the socket readable, so the
      // queue is emptied before poll.
      while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        window.handle(event);
      }
      pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {p_stopFd, POLLIN, 0}};
      // The 200 ms bound how late a new second is noticed.
      const int ready = poll(fds, 2, 200);
      // Any returned event counts, since closing the write end can give POLLHUP without POLLIN.
      if (ready > 0 && (fds[1].revents != 0)) {
        break;
      }
      if (ready > 0 && (fds[0].revents & (POLLERR | POLLHUP)) != 0) {
        break;
      }
      const std::time_t now = std::time(nullptr);
      if (now != shown) {
        shown = now;
        window.drawClock();
      }
    }
  }
  XCloseDisplay(display);
  return 0;
}

}  // namespace vyx
