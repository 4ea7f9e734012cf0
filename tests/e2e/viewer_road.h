// The viewer end to end against the framework's own server side: the server's desktop (Xvfb
// 1280 x 720 with the desktop probe), the loopback server on it in a child process recording
// every message it receives, the viewer's desktop (Xvfb 1920 x 1200 unless a case asks for another
// screen, with openbox) and the built viewer on it, trusting the server's self-signed certificate
// unless a case says otherwise.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "e2e/desktop_probe.h"
#include "e2e/picture_locator.h"
#include "e2e/received_message_recorder.h"
#include "e2e/road_support.h"
#include "e2e/viewer_desktops.h"
#include "e2e/viewer_devices.h"
#include "e2e/viewer_launcher.h"
#include "zor_common/memory/heap.h"
#include "zor_picture/io/image_libraries.h"

namespace viewer_road {

using namespace std::chrono_literals;

inline size_t countOf(const std::string& p_text, const std::string& p_part) {
  size_t count = 0;
  for (size_t at = p_text.find(p_part); at != std::string::npos; at = p_text.find(p_part, at + 1)) {
    ++count;
  }
  return count;
}

// The negotiation's request as the recorder writes it: the one every viewer sends.
inline std::string expectedTransportRequestLine() {
  return "transportrequest version=" + std::to_string(zor_encodeVersion32(1, 0, 0)) +
         " fecRaid5=NONE fecReedSolomon=NONE fec=FALSE sendDatagramSize=2920 recvDatagramSize=2920"
         " sendMinDatagramSize=1024 sendMaxDatagramSize=16777216 recvMinDatagramSize=1024"
         " recvMaxDatagramSize=16777216";
}

// A picture of the test data's viewer folder as RGB rows; empty when unreadable.
inline RgbPicture readViewerPicture(const std::string& p_name) {
  const std::string path = std::string(ZOR_TEST_DATA_DIR) + "/vyxviewer/" + p_name;
  int width = 0;
  int height = 0;
  int channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
  RgbPicture picture;
  if (pixels != nullptr) {
    picture.width = width;
    picture.height = height;
    picture.rgb.assign(pixels, pixels + static_cast<size_t>(width) * height * 3);
    zor_free(pixels);
  }
  return picture;
}

// The record's word p_key=value of p_line; empty when absent.
inline std::string fieldOf(const std::string& p_line, const std::string& p_key) {
  const std::string word = " " + p_key + "=";
  const size_t at = p_line.find(word);
  if (at == std::string::npos) {
    return std::string();
  }
  const size_t from = at + word.size();
  return p_line.substr(from, p_line.find(' ', from) - from);
}

class ViewerRoad : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vyx-road-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_directory = pattern;
    ASSERT_EQ(m_serverDesktop.start(m_directory), "");
    ASSERT_EQ(m_viewerDesktop.start(viewerScreen(), viewerDpi()), "");
    ASSERT_EQ(m_viewer.prepare(), "");
    m_options.display = m_serverDesktop.display();
    m_options.directory = m_directory;
    m_options.decorateTransport = zor_road::recordReceivedMessages(recordPath());
  }

  // The resolution of the viewer's screen; 0 for Xvfb's default.
  virtual int viewerDpi() const { return 96; }
  // The viewer's screen as Xvfb takes it.
  virtual std::string viewerScreen() const { return "1920x1200x24"; }

  void TearDown() override {
    m_viewer.stop();
    if (m_serverStarted) {
      EXPECT_EQ(m_server.stop(), 0) << serverLog();
    }
    m_viewerDesktop.end();
    m_serverDesktop.end();
    if (getenv("ZOR_ROAD_KEEP") == nullptr) {
      (void)system(("rm -rf '" + m_directory + "'").c_str());
    }
  }

  // The server child with the options as the case set them; the viewer gets its certificate.
  void startServer() {
    ASSERT_TRUE(m_server.start(m_options)) << serverLog();
    m_serverStarted = true;
    m_certificate = m_viewer.share(m_directory + "/server.crt", "server.crt");
    ASSERT_FALSE(m_certificate.empty());
  }

  // The recorder wrapped in a transport of the case's own, TTransport(recorder, p_argument), in
  // the server child.
  template <typename TTransport>
  void wrapRecorder(const std::string& p_argument) {
    const std::string record = recordPath();
    m_options.decorateTransport = [record, p_argument](zor::IServerTransport* p_transport) -> zor::IServerTransport* {
      return new TTransport(new zor_road::ReceivedMessageRecorder(p_transport, record), p_argument);
    };
  }

  std::string hostArgument() const { return "127.0.0.1:" + std::to_string(m_server.port()); }

  // The viewer on its desktop, connecting to the server, with p_extra after the usual arguments;
  // its window's id, waited for.
  unsigned long startViewerConnected(const std::vector<std::string>& p_extra = {}, bool p_trusted = true) {
    std::vector<std::string> arguments = m_deviceArguments;
    arguments.insert(arguments.end(), {"--host", hostArgument()});
    if (p_trusted) {
      arguments.push_back("--security-self-signed-certificates");
      arguments.push_back(m_certificate);
    }
    arguments.insert(arguments.end(), p_extra.begin(), p_extra.end());
    return startViewer(arguments);
  }

  // The server, then the viewer on p_device connecting to it (with p_connect false, the viewer
  // alone, on its host page), in the environment the device's row wants; its window's id, 0 with
  // the failure added.
  unsigned long startViewerOnDevice(const WindowDevice& p_device, bool p_connect = true) {
    std::string runtime;
    std::string nothing;
    const std::string problem = makeDeviceDirectories(m_viewer.root(), runtime, nothing);
    if (!problem.empty()) {
      ADD_FAILURE() << problem;
      return 0;
    }
    m_deviceArguments = p_device.m_arguments;
    if (!p_connect) {
      ScopedEnvironment scoped(deviceEnvironment(p_device, runtime, nothing));
      return startViewer(m_deviceArguments);
    }
    startServer();
    if (testing::Test::HasFatalFailure()) {
      return 0;
    }
    ScopedEnvironment scoped(deviceEnvironment(p_device, runtime, nothing));
    return startViewerConnected();
  }

  unsigned long startViewer(const std::vector<std::string>& p_arguments) {
    EXPECT_EQ(m_viewer.start(p_arguments, m_viewerDesktop.display()), "");
    const unsigned long window = m_viewer.findWindow(m_viewerDesktop.display());
    EXPECT_NE(window, 0u) << m_viewer.logText();
    return window;
  }

  // The server, then the viewer connected and showing the remote picture; its window, 0 with the
  // failure added when the picture did not show.
  unsigned long connectShowingPicture() {
    startServer();
    const unsigned long window = startViewerConnected();
    if (window != 0 && !waitForRemotePicture(window, 30s).has_value()) {
      ADD_FAILURE() << "no remote picture\n" << m_viewer.logText() << serverLog();
      return 0;
    }
    return window;
  }

  // An xdotool command on the viewer's desktop; its exit status.
  int xdotool(const std::string& p_arguments) {
    int status = -1;
    (void)runOnDisplay(m_viewerDesktop.display(), "timeout 20 xdotool " + p_arguments + " 2>&1", &status);
    return status;
  }

  // Asks p_window to close as the window manager's close button does.
  void closeAsWindowManager(unsigned long p_window) {
    Display* display = m_viewerDesktop.connection();
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = p_window;
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
  }

  std::string recordPath() const { return m_directory + "/record.txt"; }
  std::vector<std::string> recordLines() const { return linesOf(readWholeFile(recordPath())); }
  std::string recordText() const { return readWholeFile(recordPath()); }

  // Waits at most p_timeout for p_done to hold for the record's lines; their last state.
  std::vector<std::string> waitForRecord(const std::function<bool(const std::vector<std::string>&)>& p_done,
                                         std::chrono::milliseconds p_timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + p_timeout;
    std::vector<std::string> lines = recordLines();
    while (!p_done(lines) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(20ms);
      lines = recordLines();
    }
    return lines;
  }

  std::string serverLog(size_t p_lines = 60) const { return zor_road::tailOf(m_directory + "/server.log", p_lines); }

  // The viewer's machine identifier as its state file holds it; empty when unreadable.
  std::string stateMachineGUID() const {
    const std::string state = readWholeFile(m_viewer.userDataDirectory() + "/state.xml");
    std::smatch match;
    static const std::regex guid(R"(machineGUID[^0-9a-f]*([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}))");
    return std::regex_search(state, match, guid) ? std::string(match[1]) : std::string();
  }

  // The viewer's client area (inside openbox's frame) as the test's connection sees it.
  RgbPicture grabViewer(unsigned long p_window) { return grabWindow(m_viewerDesktop.connection(), p_window); }

  // p_window's caption as the window manager reads it.
  std::string caption(unsigned long p_window) {
    std::string name = runOnDisplay(m_viewerDesktop.display(), "xprop -id " + std::to_string(p_window) + " WM_NAME");
    name.erase(name.find_last_not_of("\r\n") + 1);
    return name;
  }
  // Waits at most p_timeout for p_window's caption to match p_pattern; the caption last read.
  std::string waitForCaption(unsigned long p_window, const std::regex& p_pattern, std::chrono::milliseconds p_timeout) {
    std::string name;
    (void)waitUntil(
        [&] {
          name = caption(p_window);
          return std::regex_search(name, p_pattern);
        },
        p_timeout, std::chrono::milliseconds(100));
    return name;
  }

  // The host page in the window: a strip left of its widgets shows nothing but the page's light
  // background, where the running page shows the remote picture. A small grab, so that the wait
  // looks often.
  // Whether the RGB pixel at p_pixel is the connection pages' light background.
  static bool isPageBackground(const uint8_t* p_pixel) {
    return std::abs(p_pixel[0] - 193) <= 8 && std::abs(p_pixel[1] - 207) <= 8 && std::abs(p_pixel[2] - 253) <= 8;
  }

  bool showsHostPage(unsigned long p_window) {
    const RgbPicture strip = grabDrawable(m_viewerDesktop.connection(), p_window, 11, 133, 200, 300);
    if (strip.empty()) {
      return false;
    }
    size_t light = 0;
    for (size_t i = 0; i + 2 < strip.rgb.size(); i += 3) {
      light += isPageBackground(&strip.rgb[i]) ? 1 : 0;
    }
    return light * 100 >= strip.rgb.size() / 3 * 95;
  }

  bool waitForHostPage(unsigned long p_window, std::chrono::milliseconds p_timeout) {
    const auto deadline = std::chrono::steady_clock::now() + p_timeout;
    do {
      if (showsHostPage(p_window)) {
        return true;
      }
      std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }

  // Commits p_text in a text box of a connection page as a person does, the box's rectangle in
  // p_window's client area being p_x, p_y, p_width, p_height: once the box shows on its page (its
  // inside white and the page's light background right above it, where a window not yet drawn is
  // white all over), a click into it, and once its caret blinks (it has the keys), Control+A and
  // p_text typed over what it held. Control+A and Control+C then copy what the box holds, which
  // must be p_text, before Return commits it: a box that took the keys wrong fails here, naming
  // what it holds, and nothing is committed. Empty when committed, else what went wrong.
  std::string commitInTextBox(unsigned long p_window, int p_x, int p_y, int p_width, int p_height,
                              const std::string& p_text) {
    Display* connection = m_viewerDesktop.connection();
    const auto inside = [&] { return grabDrawable(connection, p_window, p_x + 4, p_y + 4, p_width - 8, p_height - 8); };
    const bool shown = waitUntil(
        [&] {
          const RgbPicture box = inside();
          const RgbPicture above = grabDrawable(connection, p_window, p_x, p_y - 8, p_width, 4);
          if (box.empty() || above.empty() || !colorBox(box, kWidgetWhite).has_value()) {
            return false;
          }
          for (size_t i = 0; i + 2 < above.rgb.size(); i += 3) {
            if (!isPageBackground(&above.rgb[i])) {
              return false;
            }
          }
          return true;
        },
        30s, 100ms);
    if (!shown) {
      return "no text box shows on a page at (" + std::to_string(p_x) + ", " + std::to_string(p_y) + ")";
    }
    const std::string window = std::to_string(p_window);
    if (xdotool("windowfocus --sync " + window) != 0 ||
        xdotool("mousemove --window " + window + " " + std::to_string(p_x + p_width / 2) + " " +
                std::to_string(p_y + p_height / 2) + " sleep 0.2 click 1") != 0) {
      return "xdotool did not click the text box";
    }
    // The caret stands at the inside's left edge in an empty box.
    const auto whole = [&] { return grabDrawable(connection, p_window, p_x, p_y, p_width, p_height); };
    const RgbPicture first = whole();
    if (!waitUntil([&] { return whole().rgb != first.rgb; }, 30s, 100ms)) {
      return "no caret blinks in the text box: it has not taken the keys";
    }
    if (xdotool("key ctrl+a") != 0 || xdotool("type --delay 20 '" + p_text + "'") != 0 ||
        xdotool("key ctrl+a ctrl+c") != 0) {
      return "xdotool did not type into the text box";
    }
    std::string held;
    const bool typed = waitUntil(
        [&] {
          held = runOnDisplay(m_viewerDesktop.display(), "timeout 10 xclip -o -selection clipboard 2>/dev/null");
          return held == p_text;
        },
        10s, 200ms);
    if (!typed) {
      return "the text box holds \"" + held + "\" where \"" + p_text + "\" was typed";
    }
    return xdotool("key Return") == 0 ? std::string() : "xdotool did not press Return";
  }

  // What `xwininfo -id` says of p_window: its inside width and height.
  bool windowSize(unsigned long p_window, int& p_width, int& p_height) {
    const std::string info = runOnDisplay(m_viewerDesktop.display(), "xwininfo -id " + std::to_string(p_window));
    const size_t width = info.find("Width:");
    const size_t height = info.find("Height:");
    return width != std::string::npos && height != std::string::npos &&
           sscanf(info.c_str() + width, "Width: %d", &p_width) == 1 &&
           sscanf(info.c_str() + height, "Height: %d", &p_height) == 1;
  }

  // The remote picture in the viewer's window, waited for at most p_timeout.
  std::optional<PictureLocation> waitForRemotePicture(unsigned long p_window, std::chrono::milliseconds p_timeout) {
    const auto deadline = std::chrono::steady_clock::now() + p_timeout;
    do {
      const RgbPicture grab = grabViewer(p_window);
      if (auto location = locateRemotePicture(grab, 1280, 720)) {
        return location;
      }
      std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
  }

  std::string m_directory;
  ServerDesktop m_serverDesktop;
  ViewerDesktop m_viewerDesktop;
  ViewerLauncher m_viewer;
  zor_road::RoadServerOptions m_options;
  zor_road::RoadServerProcess m_server;
  bool m_serverStarted = false;
  std::string m_certificate;
  // What the viewer is told of its device when it connects.
  std::vector<std::string> m_deviceArguments = {"--software-rendering"};
};

}  // namespace viewer_road
