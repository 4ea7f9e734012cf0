// The two desktops of a viewer's end-to-end run, each on an X server of its own (-displayfd,
// -nolisten tcp): the server's, 1280 x 720 by default, which the loopback server captures and
// plays input into, with the desktop probe on it; and the viewer's, 1920 x 1200 at 96 dpi unless a
// case asks for another resolution (at 96 the window system's scaling is 1), with openbox managing
// the viewer's window.
//
// Plain classes without a test framework, so a benchmark uses them too; every step answers what
// failed (empty on success) and every wait is bounded. Only processes started here are ended, by
// their process ids.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "e2e/desktop_probe.h"
#include "zor_system/xvfb_server.h"

namespace viewer_road {

// The server's desktop: its X server and the probe on it.
class ServerDesktop {
 public:
  ServerDesktop() = default;
  ~ServerDesktop() { end(); }
  ServerDesktop(const ServerDesktop&) = delete;
  ServerDesktop& operator=(const ServerDesktop&) = delete;

  // p_screen as Xvfb takes it ("1280x720x24"); the probe reports into p_directory/probe.txt.
  std::string start(const std::string& p_directory, const std::string& p_screen = "1280x720x24") {
    zor_system_test::XvfbServer::Options options;
    options.screen = p_screen;
    m_xvfb = std::make_unique<zor_system_test::XvfbServer>(options);
    if (m_xvfb->getDisplay().empty()) {
      return "the server's Xvfb did not start";
    }
    return m_probe.start(m_xvfb->getDisplay(), p_directory + "/probe.txt");
  }
  void end() {
    m_probe.stop();
    m_xvfb.reset();
  }
  std::string display() const { return m_xvfb != nullptr ? m_xvfb->getDisplay() : std::string(); }
  DesktopProbe& probe() { return m_probe; }

 private:
  std::unique_ptr<zor_system_test::XvfbServer> m_xvfb;
  DesktopProbe m_probe;
};

// The viewer's desktop: its X server and openbox, waited for until it announces itself on the
// root window.
class ViewerDesktop {
 public:
  ViewerDesktop() = default;
  ~ViewerDesktop() { end(); }
  ViewerDesktop(const ViewerDesktop&) = delete;
  ViewerDesktop& operator=(const ViewerDesktop&) = delete;

  // p_dpi 0 leaves Xvfb's own default resolution (about 100 dpi, a scale factor of 1.04).
  std::string start(const std::string& p_screen = "1920x1200x24", int p_dpi = 96) {
    zor_system_test::XvfbServer::Options options;
    options.screen = p_screen;
    options.dpi = p_dpi;
    m_xvfb = std::make_unique<zor_system_test::XvfbServer>(options);
    if (m_xvfb->getDisplay().empty()) {
      return "the viewer's Xvfb did not start";
    }
    m_display = XOpenDisplay(m_xvfb->getDisplay().c_str());
    if (m_display == nullptr) {
      return "no connection to " + m_xvfb->getDisplay();
    }
    // A window that goes while it is looked at answers with an error, which is not fatal here.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    m_windowManager = fork();
    if (m_windowManager == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      setenv("DISPLAY", m_xvfb->getDisplay().c_str(), 1);
      execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
      _exit(127);
    }
    if (m_windowManager < 0) {
      return "no fork for openbox";
    }
    const Atom check = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      Atom type = None;
      int format = 0;
      unsigned long count = 0;
      unsigned long after = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(m_display, DefaultRootWindow(m_display), check, 0, 1, False, XA_WINDOW, &type, &format,
                             &count, &after, &data) == Success &&
          data != nullptr) {
        XFree(data);
        if (count == 1) {
          return std::string();
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "openbox did not start within 10 s";
  }

  void end() {
    if (m_windowManager > 0) {
      kill(m_windowManager, SIGTERM);
      int status = 0;
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
      while (waitpid(m_windowManager, &status, WNOHANG) != m_windowManager) {
        if (std::chrono::steady_clock::now() >= deadline) {
          kill(m_windowManager, SIGKILL);
          waitpid(m_windowManager, &status, 0);
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      m_windowManager = -1;
    }
    if (m_display != nullptr) {
      XCloseDisplay(m_display);
      m_display = nullptr;
    }
    m_xvfb.reset();
  }

  std::string display() const { return m_xvfb != nullptr ? m_xvfb->getDisplay() : std::string(); }
  // The test's own connection to this desktop.
  Display* connection() const { return m_display; }

 private:
  std::unique_ptr<zor_system_test::XvfbServer> m_xvfb;
  Display* m_display = nullptr;
  pid_t m_windowManager = -1;
};

}  // namespace viewer_road
