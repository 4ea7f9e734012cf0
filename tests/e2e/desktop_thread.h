// What draws on the server's desktop from a thread of its own, on an X connection of its own: the
// busy desktop and the clock share how they start and stop, and each says what a turn draws.
#pragma once

#include <X11/Xlib.h>

#include <atomic>
#include <string>
#include <thread>

namespace viewer_road {

class DesktopThread {
 public:
  DesktopThread() = default;
  // A subclass stops the thread in its own destructor, while the run it overrides still exists.
  virtual ~DesktopThread() = default;
  DesktopThread(const DesktopThread&) = delete;
  DesktopThread& operator=(const DesktopThread&) = delete;

  bool start(const std::string& p_display, unsigned long p_window) {
    m_display = XOpenDisplay(p_display.c_str());
    if (m_display == nullptr) {
      return false;
    }
    m_window = p_window;
    m_thread = std::thread([this] { run(); });
    return true;
  }
  void stop() {
    m_stop.store(true);
    if (m_thread.joinable()) {
      m_thread.join();
    }
    if (m_display != nullptr) {
      XCloseDisplay(m_display);
      m_display = nullptr;
    }
  }

 protected:
  // Draws until m_stop is set.
  virtual void run() = 0;

  Display* m_display = nullptr;
  unsigned long m_window = 0;
  std::atomic<bool> m_stop{false};

 private:
  std::thread m_thread;
};

}  // namespace viewer_road
