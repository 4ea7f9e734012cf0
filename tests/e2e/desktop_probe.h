// What a person runs on the server's desktop, as the viewer's end-to-end tests see it: a window
// over the whole screen showing the known pattern of cells, holding the input focus, with a cursor
// shape of its own, writing each key and button event it receives to a file as one line:
//   "key press <keysym>", "key release <keysym>" (the keysym as the event's modifiers make it, so
//   Shift+a reads "A"), "button press <n> <x> <y>", "button release <n> <x> <y>".
// Its first line is "window 0x<id>" once the window is mapped and focused; a test draws into that
// window over its own connection to show a change on the server.
//
// The probe is a child process of its own (plain Xlib, no framework), ended by its process id.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace viewer_road {

// The pattern's cells: each of its own colour, red rising to the right, green downwards, blue
// from the cell's place, so that no two cells of a screen share a colour.
constexpr uint32_t kPatternCellWidth = 40;
constexpr uint32_t kPatternCellHeight = 24;

// The colour (0xRRGGBB) of the cell whose top-left corner is (p_x, p_y) on a p_width x p_height
// screen.
inline unsigned long patternCellColor(uint32_t p_x, uint32_t p_y, uint32_t p_width, uint32_t p_height) {
  const unsigned long r = (p_x * 255 / p_width) & 0xff;
  const unsigned long g = (p_y * 255 / p_height) & 0xff;
  const unsigned long b = ((p_x / kPatternCellWidth * 37 + p_y / kPatternCellHeight * 91) % 256) & 0xff;
  return (r << 16) | (g << 8) | b;
}

// The known pattern into p_drawable: the cells, and a diagonal ramp of small strokes across them,
// so that every block differs from its neighbours and a misplaced block shows.
inline void drawKnownPattern(Display* p_display, Drawable p_drawable, GC p_gc, uint32_t p_width, uint32_t p_height) {
  for (uint32_t y = 0; y < p_height; y += kPatternCellHeight) {
    for (uint32_t x = 0; x < p_width; x += kPatternCellWidth) {
      XSetForeground(p_display, p_gc, patternCellColor(x, y, p_width, p_height));
      XFillRectangle(p_display, p_drawable, p_gc, static_cast<int>(x), static_cast<int>(y), kPatternCellWidth,
                     kPatternCellHeight);
    }
  }
  for (uint32_t i = 0; i < p_height; i += 3) {
    XSetForeground(p_display, p_gc, 0xffffff - i * 0x010101 % 0xffffff);
    XFillRectangle(p_display, p_drawable, p_gc, static_cast<int>(i * p_width / p_height), static_cast<int>(i), 7, 2);
  }
}

// The probe's cursor: the crosshair of the cursor font, a shape no default cursor has.
constexpr unsigned int kProbeCursorShape = XC_crosshair;

namespace probe_detail {

inline void writeLine(int p_fd, const std::string& p_line) {
  const std::string text = p_line + "\n";
  (void)!write(p_fd, text.data(), text.size());
}

// The child's whole life; its exit status.
inline int runProbe(const std::string& p_display, const std::string& p_reportPath, int p_stopFd) {
  const int report = open(p_reportPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_TRUNC, 0644);
  if (report < 0) {
    return 2;
  }
  Display* display = XOpenDisplay(p_display.c_str());
  if (display == nullptr) {
    return 3;
  }
  const int screen = DefaultScreen(display);
  const Window root = RootWindow(display, screen);
  const uint32_t width = static_cast<uint32_t>(DisplayWidth(display, screen));
  const uint32_t height = static_cast<uint32_t>(DisplayHeight(display, screen));
  // No window manager runs on the server's desktop: the window places itself over the screen.
  XSetWindowAttributes attributes = {};
  attributes.override_redirect = True;
  attributes.event_mask =
      KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | FocusChangeMask | StructureNotifyMask;
  const Window window =
      XCreateWindow(display, root, 0, 0, width, height, 0, CopyFromParent, InputOutput, CopyFromParent,
                    CWOverrideRedirect | CWEventMask, &attributes);
  const Pixmap picture = XCreatePixmap(display, root, width, height, static_cast<unsigned>(DefaultDepth(display, screen)));
  GC gc = XCreateGC(display, picture, 0, nullptr);
  drawKnownPattern(display, picture, gc, width, height);
  // The server repaints the window from its background on every exposure.
  XSetWindowBackgroundPixmap(display, window, picture);
  XDefineCursor(display, window, XCreateFontCursor(display, kProbeCursorShape));
  XMapRaised(display, window);
  for (XEvent event; XWindowEvent(display, window, StructureNotifyMask, &event), event.type != MapNotify;) {
  }
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XSync(display, False);
  char id[32];
  snprintf(id, sizeof(id), "window 0x%lx", window);
  writeLine(report, id);

  const int connection = ConnectionNumber(display);
  while (true) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      switch (event.type) {
        case KeyPress:
        case KeyRelease: {
          KeySym keysym = NoSymbol;
          char text[16];
          (void)XLookupString(&event.xkey, text, sizeof(text), &keysym, nullptr);
          const char* name = XKeysymToString(keysym);
          writeLine(report, std::string("key ") + (event.type == KeyPress ? "press " : "release ") +
                                (name != nullptr ? name : "NoSymbol"));
          break;
        }
        case ButtonPress:
        case ButtonRelease:
          writeLine(report, std::string("button ") + (event.type == ButtonPress ? "press " : "release ") +
                                std::to_string(event.xbutton.button) + " " + std::to_string(event.xbutton.x) + " " +
                                std::to_string(event.xbutton.y));
          break;
        case FocusOut:
          // The focus stays here whatever else the desktop does.
          XSetInputFocus(display, window, RevertToParent, CurrentTime);
          XFlush(display);
          break;
        default:
          break;
      }
    }
    pollfd ready[2] = {{connection, POLLIN, 0}, {p_stopFd, POLLIN, 0}};
    if (poll(ready, 2, 100) < 0 || (ready[1].revents & (POLLIN | POLLHUP)) != 0) {
      break;
    }
  }
  XFreeGC(display, gc);
  XFreePixmap(display, picture);
  XCloseDisplay(display);
  close(report);
  return 0;
}

}  // namespace probe_detail

// The probe child of one run, ended by its process id.
class DesktopProbe {
 public:
  DesktopProbe() = default;
  ~DesktopProbe() { stop(); }
  DesktopProbe(const DesktopProbe&) = delete;
  DesktopProbe& operator=(const DesktopProbe&) = delete;

  // Forks the probe on p_display, reporting into p_reportPath, and waits at most ten seconds for
  // its window; empty on success, else what failed.
  std::string start(const std::string& p_display, const std::string& p_reportPath) {
    m_reportPath = p_reportPath;
    int stop[2];
    if (pipe(stop) != 0) {
      return "no pipe";
    }
    m_pid = fork();
    if (m_pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      close(stop[1]);
      _exit(probe_detail::runProbe(p_display, p_reportPath, stop[0]));
    }
    close(stop[0]);
    m_stopFd = stop[1];
    if (m_pid < 0) {
      return "no fork";
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      const std::vector<std::string> lines = reportLines();
      if (!lines.empty() && sscanf(lines.front().c_str(), "window 0x%lx", &m_window) == 1) {
        return std::string();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return "the probe's window did not show within 10 s";
  }

  // Asks the probe to end, waits at most two seconds, then kills it.
  void stop() {
    if (m_stopFd >= 0) {
      close(m_stopFd);
      m_stopFd = -1;
    }
    if (m_pid <= 0) {
      return;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline) {
      if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = -1;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, &status, 0);
    m_pid = -1;
  }

  unsigned long window() const { return m_window; }

  // Every line written so far, the window's line first.
  std::vector<std::string> reportLines() const {
    std::ifstream in(m_reportPath);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
    }
    return lines;
  }

  // The event lines (the window's line left out) from the p_from-th on.
  std::vector<std::string> events(size_t p_from = 0) const {
    std::vector<std::string> lines = reportLines();
    if (!lines.empty()) {
      lines.erase(lines.begin());
    }
    if (p_from >= lines.size()) {
      return {};
    }
    return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(p_from), lines.end());
  }

  // Waits at most p_timeout until p_done holds for the event lines; their last state either way.
  std::vector<std::string> waitForEvents(const std::function<bool(const std::vector<std::string>&)>& p_done,
                                         std::chrono::milliseconds p_timeout, size_t p_from = 0) const {
    const auto deadline = std::chrono::steady_clock::now() + p_timeout;
    std::vector<std::string> lines = events(p_from);
    while (!p_done(lines) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      lines = events(p_from);
    }
    return lines;
  }

 private:
  pid_t m_pid = -1;
  int m_stopFd = -1;
  unsigned long m_window = 0;
  std::string m_reportPath;
};

}  // namespace viewer_road
