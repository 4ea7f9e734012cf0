// The README's first command ends in vyxdemo: the demo desktop on a private X server, the server
// side showing it and the viewer connected to it. Run here as a person runs it, as a program of its
// own: without a display it must write the viewer's window once that shows the desktop; on a
// display it must pass typed keys on to the demo desktop and end with the viewer's window, or on
// Ctrl+C or SIGTERM, leaving no process and no file behind.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_set>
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

// The processes whose parent is p_parent, zombies included.
std::vector<pid_t> childrenOf(pid_t p_parent) {
  std::vector<pid_t> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    // The command's name, between parentheses, may hold anything: the parent comes after the last.
    const std::string stat = readFile(entry.path().string() + "/stat");
    const size_t end = stat.rfind(')');
    char state = 0;
    int parent = 0;
    if (end != std::string::npos && std::sscanf(stat.c_str() + end + 1, " %c %d", &state, &parent) == 2 &&
        parent == p_parent) {
      children.push_back(static_cast<pid_t>(std::stoi(name)));
    }
  }
  return children;
}

// The demo run as a child in a directory of its own, its output in a file there, and in a session
// of its own as a terminal's job is. The test is the subreaper of the demo's processes while it
// runs, so that whatever the demo leaves unreaped, a zombie included, becomes the test's child.
class DemoRun {
 public:
  DemoRun() {
    char pattern[] = "/tmp/vyx-demo-test-XXXXXX";
    m_directory = mkdtemp(pattern) != nullptr ? pattern : "";
    prctl(PR_SET_CHILD_SUBREAPER, 1);
  }
  ~DemoRun() {
    if (m_pid > 0) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
    }
    for (const pid_t pid : leftBehind()) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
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
    const std::vector<pid_t> before = childrenOf(getpid());
    m_testChildren.insert(before.begin(), before.end());
    m_pid = fork();
    if (m_pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      const int out = open((m_directory + "/output.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (out < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0 || chdir(m_directory.c_str()) != 0 || setsid() < 0) {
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
  // The demo's process id, and its process group's as the leader of its session.
  pid_t pid() const { return m_pid; }
  // The test's children that are neither the demo nor the test's own from before the demo started:
  // the demo's processes it did not reap.
  std::vector<pid_t> leftBehind() const {
    std::vector<pid_t> left;
    for (const pid_t pid : childrenOf(getpid())) {
      if (pid != m_pid && m_testChildren.count(pid) == 0) {
        left.push_back(pid);
      }
    }
    return left;
  }

 private:
  std::string m_directory;
  pid_t m_pid = -1;
  std::unordered_set<pid_t> m_testChildren;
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

// The demo's private directory, where it keeps its certificate, its logs and the viewer's
// configuration: the viewer it printed runs with XDG_CONFIG_HOME below it. Empty when not found.
std::string demoDirectory(const std::string& p_output) {
  std::smatch viewer;
  if (!std::regex_search(p_output, viewer, std::regex("viewer started \\(pid ([0-9]+)\\)"))) {
    return std::string();
  }
  std::istringstream environment(readFile("/proc/" + viewer[1].str() + "/environ"));
  const std::regex configuration("XDG_CONFIG_HOME=(/.+)/viewer-config");
  std::string variable;
  std::smatch directory;
  while (std::getline(environment, variable, '\0')) {
    if (std::regex_match(variable, directory, configuration)) {
      return directory[1].str();
    }
  }
  return std::string();
}

// Everything the demo started has ended with it and was reaped by it.
void expectNothingLeft(const DemoRun& p_demo) {
  for (const pid_t pid : printedPids(p_demo.output())) {
    EXPECT_NE(kill(pid, 0), 0) << "pid " << pid << " is still there";
  }
  for (const pid_t pid : p_demo.leftBehind()) {
    ADD_FAILURE() << "pid " << pid
                  << " was left behind by the demo: " << readFile("/proc/" + std::to_string(pid) + "/stat");
  }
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

// A person's display at Xvfb's own default resolution (about 100 dpi, a scale factor of 1.04); the
// demo's private one runs at 96.
zor_system_test::XvfbServer::Options personsScreen() {
  zor_system_test::XvfbServer::Options screen;
  screen.screen = "1920x1200x24";
  return screen;
}

// The viewer's window on p_display once the demo's search finds the remote desktop in it, within
// p_seconds; 0 otherwise.
Window waitForShownDesktop(Display* p_display, double p_seconds) {
  const vyx::DemoPicture pattern = patternPicture(1280, 720);
  const auto deadline = Clock::now() + std::chrono::duration<double>(p_seconds);
  while (Clock::now() < deadline) {
    const Window window = vyx::findDemoWindow(p_display, "VYX Viewer");
    vyx::DemoPicture picture;
    int x = 0;
    int y = 0;
    if (window != 0 && vyx::grabDemoWindow(p_display, window, picture) &&
        vyx::locateDemoPicture(picture, pattern, x, y)) {
      return window;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return 0;
}

// Starts the demo on X display p_name and waits until the viewer's window on it, seen through
// p_display, shows the demo desktop; that window, or 0 when the demo did not get so far in time.
Window startShownDemo(const std::string& p_name, Display* p_display, DemoRun& p_demo) {
  if (!p_demo.start(p_name) || !p_demo.waitForOutput("viewer started", 30.0)) {
    return 0;
  }
  return waitForShownDesktop(p_display, 30.0);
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
  expectNothingLeft(demo);
}

TEST(Demo, OnADisplayTypedKeysReachTheDemoDesktopAndClosingTheViewerEndsTheDemo) {
  zor_system_test::XvfbServer xvfb(personsScreen());
  ASSERT_FALSE(xvfb.getDisplay().empty());
  Display* display = XOpenDisplay(xvfb.getDisplay().c_str());
  ASSERT_NE(display, nullptr);
  DemoRun demo;
  // Typed once the remote desktop is shown.
  const Window window = startShownDemo(xvfb.getDisplay(), display, demo);
  ASSERT_NE(window, 0u) << demo.output();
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
  expectNothingLeft(demo);
}

// How a person ends the demo besides closing its window, with what the demo's children get of it.
struct DemoEnding {
  const char* name;
  int signal;
  // The demo's whole process group, as Ctrl+C in its terminal sends; the demo alone otherwise.
  bool group;
};

void PrintTo(const DemoEnding& p_ending, std::ostream* p_out) { *p_out << p_ending.name; }

class DemoEndingTest : public testing::TestWithParam<DemoEnding> {};

TEST_P(DemoEndingTest, EndsWithStatusZeroEveryProcessItStartedReapedAndItsDirectoryRemoved) {
  zor_system_test::XvfbServer xvfb(personsScreen());
  ASSERT_FALSE(xvfb.getDisplay().empty());
  Display* display = XOpenDisplay(xvfb.getDisplay().c_str());
  ASSERT_NE(display, nullptr);
  DemoRun demo;
  const Window window = startShownDemo(xvfb.getDisplay(), display, demo);
  XCloseDisplay(display);
  ASSERT_NE(window, 0u) << demo.output();
  const std::string directory = demoDirectory(demo.output());
  ASSERT_TRUE(!directory.empty() && std::filesystem::is_directory(directory)) << directory;

  ASSERT_EQ(kill(GetParam().group ? -demo.pid() : demo.pid(), GetParam().signal), 0);
  EXPECT_EQ(demo.wait(30.0), 0) << demo.output();
  expectNothingLeft(demo);
  EXPECT_FALSE(std::filesystem::exists(directory)) << directory;
  std::error_code ignored;
  std::filesystem::remove_all(directory, ignored);
}

INSTANTIATE_TEST_SUITE_P(Signals, DemoEndingTest,
                         testing::Values(DemoEnding{"CtrlCToTheProcessGroup", SIGINT, true},
                                         DemoEnding{"TermToTheDemoAlone", SIGTERM, false}),
                         [](const testing::TestParamInfo<DemoEnding>& p_info) {
                           return std::string(p_info.param.name);
                         });

}  // namespace
