// The README's first command ends in vyxdemo: the demo desktop on a private X server, the server
// side showing it and the viewer connected to it. Run here as a person runs it, as a program of its
// own: without a display it must write the viewer's window once that shows the desktop; on a
// display it must pass typed keys on to the demo desktop and end with the viewer's window.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "apps/vyxdemo/desktop/desktop_picture.h"
#include "zor_picture/io/image_libraries.h"
#include "zor_system/xvfb_server.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string readFile(const std::string& p_path) {
  std::ifstream in(p_path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The demo run as a child in a directory of its own, its output in a file there.
class DemoRun {
 public:
  DemoRun() {
    char pattern[] = "/tmp/vyx-demo-test-XXXXXX";
    m_directory = mkdtemp(pattern) != nullptr ? pattern : "";
  }
  ~DemoRun() {
    if (m_pid > 0) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
    }
    if (!m_directory.empty()) {
      static_cast<void>(std::system(("rm -rf '" + m_directory + "'").c_str()));
    }
  }
  DemoRun(const DemoRun&) = delete;
  DemoRun& operator=(const DemoRun&) = delete;

  // Starts vyxdemo with DISPLAY set to p_display, or unset when it is empty.
  bool start(const std::string& p_display) {
    if (m_directory.empty()) {
      return false;
    }
    m_pid = fork();
    if (m_pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      const int out = open((m_directory + "/output.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (out < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0 || chdir(m_directory.c_str()) != 0) {
        _exit(126);
      }
      if (p_display.empty()) {
        unsetenv("DISPLAY");
      } else {
        setenv("DISPLAY", p_display.c_str(), 1);
      }
      execl(VYXDEMO_PATH, "vyxdemo", static_cast<char*>(nullptr));
      _exit(127);
    }
    return m_pid > 0;
  }
  // The demo's exit status once it ended within p_seconds; -1 otherwise or for a signal.
  int wait(double p_seconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(p_seconds);
    while (Clock::now() < deadline) {
      int status = 0;
      if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }
  // Polls the output every 20 ms for p_text, at most p_seconds.
  bool waitForOutput(const std::string& p_text, double p_seconds) const {
    const auto deadline = Clock::now() + std::chrono::duration<double>(p_seconds);
    while (Clock::now() < deadline) {
      if (output().find(p_text) != std::string::npos) {
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  std::string output() const { return readFile(m_directory + "/output.txt"); }
  const std::string& directory() const { return m_directory; }

 private:
  std::string m_directory;
  pid_t m_pid = -1;
};

// Every "pid N" the demo printed.
std::vector<pid_t> printedPids(const std::string& p_output) {
  std::vector<pid_t> pids;
  const std::regex pid("pid ([0-9]+)");
  for (auto it = std::sregex_iterator(p_output.begin(), p_output.end(), pid); it != std::sregex_iterator(); ++it) {
    pids.push_back(static_cast<pid_t>(std::stoi((*it)[1].str())));
  }
  return pids;
}

vyx::DemoPicture patternPicture(uint32_t p_width, uint32_t p_height) {
  vyx::DemoPicture picture;
  picture.width = p_width;
  picture.height = p_height;
  picture.rgb.resize(static_cast<size_t>(p_width) * p_height * 3);
  for (uint32_t y = 0; y < p_height; ++y) {
    for (uint32_t x = 0; x < p_width; ++x) {
      const uint32_t color = vyx::demoPatternColor(x, y, p_width, p_height);
      uint8_t* out = &picture.rgb[(static_cast<size_t>(y) * p_width + x) * 3];
      out[0] = static_cast<uint8_t>(color >> 16);
      out[1] = static_cast<uint8_t>(color >> 8);
      out[2] = static_cast<uint8_t>(color);
    }
  }
  return picture;
}

TEST(Demo, WithoutADisplayItWritesTheViewersWindowShowingTheDemoDesktop) {
  DemoRun demo;
  ASSERT_TRUE(demo.start(std::string()));
  ASSERT_EQ(demo.wait(90.0), 0) << demo.output();
  EXPECT_NE(demo.output().find("vyxdemo.png"), std::string::npos) << demo.output();

  int width = 0;
  int height = 0;
  int channels = 0;
  unsigned char* pixels = stbi_load((demo.directory() + "/vyxdemo.png").c_str(), &width, &height, &channels, 3);
  ASSERT_NE(pixels, nullptr);
  vyx::DemoPicture window;
  window.width = static_cast<uint32_t>(width);
  window.height = static_cast<uint32_t>(height);
  window.rgb.assign(pixels, pixels + static_cast<size_t>(width) * height * 3);
  stbi_image_free(pixels);
  // The window's size as the demo said it, and the remote desktop's pattern inside it.
  EXPECT_NE(demo.output().find("(" + std::to_string(width) + "x" + std::to_string(height) + ")"), std::string::npos)
      << demo.output();
  int x = 0;
  int y = 0;
  EXPECT_TRUE(vyx::locateDemoPicture(window, patternPicture(1280, 720), x, y)) << width << "x" << height;
  // Everything it started has ended with it.
  for (const pid_t pid : printedPids(demo.output())) {
    EXPECT_NE(kill(pid, 0), 0) << "pid " << pid << " is still alive";
  }
}

TEST(Demo, OnADisplayTypedKeysReachTheDemoDesktopAndClosingTheViewerEndsTheDemo) {
  // A person's display at Xvfb's own default resolution (about 100 dpi, a scale factor of 1.04);
  // the demo's private one, in the case before, runs at 96.
  zor_system_test::XvfbServer::Options screen;
  screen.screen = "1920x1200x24";
  zor_system_test::XvfbServer xvfb(screen);
  ASSERT_FALSE(xvfb.getDisplay().empty());
  DemoRun demo;
  ASSERT_TRUE(demo.start(xvfb.getDisplay()));
  ASSERT_TRUE(demo.waitForOutput("viewer started", 30.0)) << demo.output();

  Display* display = XOpenDisplay(xvfb.getDisplay().c_str());
  ASSERT_NE(display, nullptr);
  Window window = 0;
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (window == 0 && Clock::now() < deadline) {
    window = vyx::findDemoWindow(display, "VYX Viewer");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_NE(window, 0u) << demo.output();
  // Typed once the remote desktop is shown: the demo's search finds it in the window.
  const vyx::DemoPicture pattern = patternPicture(1280, 720);
  bool shown = false;
  while (!shown && Clock::now() < deadline) {
    vyx::DemoPicture picture;
    int x = 0;
    int y = 0;
    shown = vyx::grabDemoWindow(display, window, picture) && vyx::locateDemoPicture(picture, pattern, x, y);
    if (!shown) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  ASSERT_TRUE(shown) << demo.output();
  const std::string type = "DISPLAY=" + xvfb.getDisplay() + " xdotool windowfocus --sync " + std::to_string(window) +
                           " type --delay 50 hi";
  ASSERT_EQ(std::system(type.c_str()), 0);
  EXPECT_TRUE(demo.waitForOutput("Demo desktop: hi", 10.0)) << demo.output();

  // What a window manager's close button sends.
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = window;
  close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &close);
  XFlush(display);
  EXPECT_EQ(demo.wait(20.0), 0) << demo.output();
  XCloseDisplay(display);
  for (const pid_t pid : printedPids(demo.output())) {
    EXPECT_NE(kill(pid, 0), 0) << "pid " << pid << " is still alive";
  }
}

}  // namespace
