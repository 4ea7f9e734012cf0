// A compositor that scales its output itself, for the viewer to run on: Weston's X11 back end in an
// Xvfb of its own, its output of a size in logical units shown at a whole scale in the Xvfb's
// pixels, which a grab of the Xvfb's root reads back. The shell's background is one colour, so
// that whatever a client shows stands out of it. Its socket is reachable by the viewer's user;
// Weston and the Xvfb are ended by their process ids.
#pragma once

#include <X11/Xlib.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "e2e/picture_locator.h"
#include "e2e/viewer_launcher.h"
#include "zor_system/system_test_support.h"
#include "zor_system/xvfb_server.h"

namespace viewer_road {

class ScaledWeston {
 public:
  // The shell's background, RGB.
  static constexpr unsigned long kBackground = 0x203040;

  ScaledWeston() = default;
  ~ScaledWeston() {
    m_weston.stop();
    if (m_display != nullptr) {
      XCloseDisplay(m_display);
    }
    m_xvfb.reset();
    if (!m_runtimeDir.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(m_runtimeDir, ignored);
    }
  }
  ScaledWeston(const ScaledWeston&) = delete;
  ScaledWeston& operator=(const ScaledWeston&) = delete;

  // An output of p_width x p_height logical units at p_scale: empty once Weston listens, else what
  // failed; "weston" when Weston itself did not open its socket.
  std::string start(int p_width, int p_height, int p_scale) {
    m_width = p_width * p_scale;
    m_height = p_height * p_scale;
    zor_system_test::XvfbServer::Options options;
    options.screen = std::to_string(m_width) + "x" + std::to_string(m_height) + "x24";
    m_xvfb = std::make_unique<zor_system_test::XvfbServer>(options);
    if (m_xvfb->getDisplay().empty()) {
      return "Xvfb did not start";
    }
    m_display = XOpenDisplay(m_xvfb->getDisplay().c_str());
    if (m_display == nullptr) {
      return "no connection to " + m_xvfb->getDisplay();
    }
    char pattern[] = "/tmp/vyx_weston_XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
      return "no runtime directory";
    }
    m_runtimeDir = pattern;
    // The viewer runs as another user where the test is root's.
    if (chmod(pattern, 0755) != 0) {
      return "the runtime directory is out of the viewer's reach";
    }
    const std::string config = m_runtimeDir + "/weston.ini";
    std::ofstream(config) << "[shell]\nbackground-color=0xff" << std::hex << kBackground << "\n";
    if (!m_weston.start({"env", "XDG_RUNTIME_DIR=" + m_runtimeDir, "weston", "--backend=x11-backend.so",
                         "--use-pixman", "--config=" + config, "--socket=vyx-weston", "--width=" + std::to_string(p_width),
                         "--height=" + std::to_string(p_height), "--scale=" + std::to_string(p_scale),
                         "--log=" + m_runtimeDir + "/weston.log"},
                        m_xvfb->getDisplay())) {
      return "weston";
    }
    m_socket = m_runtimeDir + "/vyx-weston";
    if (!waitUntil([&] { return access(m_socket.c_str(), F_OK) == 0; }, std::chrono::seconds(20),
                   std::chrono::milliseconds(50))) {
      return "weston";
    }
    return chmod(m_socket.c_str(), 0777) == 0 ? std::string() : "the socket is out of the viewer's reach";
  }

  // The socket's path, for WAYLAND_DISPLAY.
  const std::string& socket() const { return m_socket; }
  // The output's size in the Xvfb's pixels.
  int width() const { return m_width; }
  int height() const { return m_height; }
  // The output as shown, in the Xvfb's pixels.
  RgbPicture grabOutput() const {
    return m_display != nullptr ? grabWindow(m_display, DefaultRootWindow(m_display)) : RgbPicture();
  }

 private:
  std::unique_ptr<zor_system_test::XvfbServer> m_xvfb;
  Display* m_display = nullptr;
  zor_system_test::TestProcess m_weston;
  std::string m_runtimeDir;
  std::string m_socket;
  int m_width = 0;
  int m_height = 0;
};

}  // namespace viewer_road
