// vyxdemo: the framework's server side on a private X display showing the demo desktop, and the
// viewer connected to it over the loopback address. With DISPLAY set the viewer's window opens
// there and the demo runs until the viewer ends or the demo is interrupted; without it the viewer
// runs on a second private X display, and once its window shows the demo desktop the demo writes
// that window to vyxdemo.png and ends.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "apps/vyxdemo/demo_processes.h"
#include "apps/vyxdemo/desktop/demo_desktop.h"
#include "apps/vyxdemo/desktop/demo_display.h"
#include "apps/vyxdemo/desktop/desktop_picture.h"
#include "apps/vyxdemo/server/loopback_server.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDesktopWidth = 1280;
constexpr int kDesktopHeight = 720;
constexpr int kViewerScreenWidth = 1920;
constexpr int kViewerScreenHeight = 1200;
// How long the demo without a display waits for the viewer to show the desktop.
constexpr double kShowSeconds = 60.0;
// Pixels of the located picture allowed to differ by more than kTolerance in a channel.
constexpr double kDifferingShare = 0.005;
constexpr int kTolerance = 8;

volatile sig_atomic_t g_interrupted = 0;

void onSignal(int /*p_signal*/) { g_interrupted = 1; }

int ignoreXError(Display* /*p_display*/, XErrorEvent* /*p_event*/) { return 0; }

// The viewer built beside the demo: in the same directory once installed, in its own folder of
// the build tree otherwise.
std::string findViewer() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    return "vyxviewer";
  }
  for (const std::filesystem::path& candidate :
       {self.parent_path() / "vyxviewer", self.parent_path().parent_path() / "vyxviewer" / "vyxviewer"}) {
    if (access(candidate.c_str(), X_OK) == 0) {
      return candidate.string();
    }
  }
  return "vyxviewer";
}

void printUsage(FILE* p_out) {
  std::fprintf(p_out,
               "Usage: vyxdemo\n"
               "Starts a demo desktop on a private X server, the server side showing it on 127.0.0.1 and\n"
               "vyxviewer connected to it. With DISPLAY set the viewer opens there and the demo ends with\n"
               "the viewer (or on Ctrl+C); without it the demo writes the viewer's window to vyxdemo.png.\n");
}

// What the demo without a display checks: the viewer's window shows the demo desktop.
class ShownCheck {
 public:
  ShownCheck(const std::string& p_serverDisplay, const std::string& p_viewerDisplay)
      : m_server(vyx::openDemoDisplay(p_serverDisplay)), m_viewer(vyx::openDemoDisplay(p_viewerDisplay)) {}
  ~ShownCheck() {
    if (m_server != nullptr) {
      XCloseDisplay(m_server);
    }
    if (m_viewer != nullptr) {
      XCloseDisplay(m_viewer);
    }
  }
  ShownCheck(const ShownCheck&) = delete;
  ShownCheck& operator=(const ShownCheck&) = delete;

  // True when the viewer's window shows the desktop; p_window is then its picture. p_reason says
  // what is missing otherwise.
  bool shown(vyx::DemoPicture& p_window, std::string& p_reason) {
    if (m_server == nullptr || m_viewer == nullptr) {
      p_reason = "an X display of the demo does not open";
      return false;
    }
    const Window window = vyx::findDemoWindow(m_viewer, "VYX Viewer");
    if (window == 0 || !vyx::grabDemoWindow(m_viewer, window, p_window)) {
      p_reason = "the viewer's window is not shown";
      return false;
    }
    vyx::DemoPicture desktop;
    if (!vyx::grabDemoWindow(m_server, DefaultRootWindow(m_server), desktop)) {
      p_reason = "the demo desktop cannot be read";
      return false;
    }
    int x = 0;
    int y = 0;
    if (!vyx::locateDemoPicture(p_window, desktop, x, y)) {
      p_reason = "the remote desktop is not in the viewer's window";
      return false;
    }
    const double share = vyx::demoDifferingShare(p_window, x, y, desktop,
                                                 vyx::demoClockRect(desktop.width, desktop.height), kTolerance);
    if (share > kDifferingShare) {
      p_reason = "the remote desktop in the viewer's window differs in " + std::to_string(share * 100.0) +
                 " % of its pixels";
      return false;
    }
    return true;
  }

 private:
  Display* m_server;
  Display* m_viewer;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const bool help = std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0;
    printUsage(help ? stdout : stderr);
    return help ? 0 : 2;
  }
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  std::signal(SIGPIPE, SIG_IGN);
  XSetErrorHandler(ignoreXError);
  // A process one of the children started and left behind comes to the demo, which ends it.
  if (!vyx::adoptOrphans()) {
    std::fprintf(stderr, "vyxdemo: unable to take in what its children leave behind\n");
    return 1;
  }

  char pattern[] = "/tmp/vyxdemo-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    std::fprintf(stderr, "vyxdemo: unable to make a private directory in /tmp\n");
    return 1;
  }
  const std::string directory = pattern;
  const std::string serverDirectory = directory + "/server";
  const std::string configDirectory = directory + "/viewer-config";
  if (mkdir(serverDirectory.c_str(), 0700) != 0 || mkdir(configDirectory.c_str(), 0700) != 0) {
    std::fprintf(stderr, "vyxdemo: unable to make the directories of %s\n", directory.c_str());
    return 1;
  }
  // The viewer keeps its data below XDG_CONFIG_HOME, the superuser's in the system's share directory.
  const std::string viewerLog =
      (geteuid() == 0 ? std::string("/usr/share") : configDirectory) + "/Orvantis/VYX/Viewer/log/";
  const std::string runtimeDirectory = directory + "/runtime";
  if (mkdir(runtimeDirectory.c_str(), 0700) != 0) {
    std::fprintf(stderr, "vyxdemo: unable to make the directories of %s\n", directory.c_str());
    return 1;
  }
  // Every child finds a private runtime directory when the session has none.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || runtime[0] == '\0') {
    setenv("XDG_RUNTIME_DIR", runtimeDirectory.c_str(), 1);
  }
  const auto started = Clock::now();
  int status = 0;
  std::string failure;
  {
    vyx::DemoChild serverX;
    vyx::DemoChild desktop;
    vyx::DemoChild server;
    vyx::DemoChild viewerX;
    vyx::DemoChild viewer;
    // A stop pipe reads its end only once every copy of its write end is closed, so the write ends
    // stay the demo's alone: a child holding one would not let its sibling end until it ended too.
    int desktopStop[2] = {-1, -1};
    int serverReport[2] = {-1, -1};
    int serverStop[2] = {-1, -1};

    const std::string serverDisplay =
        vyx::startDemoXvfb(serverX, kDesktopWidth, kDesktopHeight, directory + "/xvfb.log", true);
    if (serverDisplay.empty()) {
      failure = "unable to start Xvfb for the demo desktop (is the xvfb package installed?)";
    } else {
      std::printf("vyxdemo: demo desktop on X display %s (Xvfb pid %d)\n", serverDisplay.c_str(), serverX.pid());
    }
    if (failure.empty() && pipe2(desktopStop, O_CLOEXEC) == 0 &&
        desktop.fork([&]() {
          close(desktopStop[1]);
          return vyx::runDemoDesktop(serverDisplay, desktopStop[0]);
        })) {
      close(desktopStop[0]);
      std::printf("vyxdemo: demo desktop drawn (pid %d)\n", desktop.pid());
    } else if (failure.empty()) {
      failure = "unable to start the demo desktop";
    }

    std::string port;
    if (failure.empty() && pipe2(serverReport, O_CLOEXEC) == 0 && pipe2(serverStop, O_CLOEXEC) == 0 &&
        server.fork([&]() {
          close(serverReport[0]);
          close(serverStop[1]);
          close(desktopStop[1]);
          setenv("DISPLAY", serverDisplay.c_str(), 1);
          vyx::LoopbackServerOptions options;
          options.display = serverDisplay;
          options.transport = "OpenSSLWSServerTransport";
          options.codec = "qoi";
          options.directory = serverDirectory;
          options.captureRate = 30;
          options.clipboard = true;
          options.connections = 1;
          return vyx::serveLoopback(options, serverReport[1], serverStop[0]);
        })) {
      close(serverReport[1]);
      close(serverStop[0]);
      port = vyx::readDemoLine(serverReport[0], 15.0);
      close(serverReport[0]);
      if (port.empty()) {
        failure = "the server did not start; its log: " + serverDirectory + "/server.log";
      } else {
        std::printf("vyxdemo: server listening on 127.0.0.1:%s (pid %d)\n", port.c_str(), server.pid());
      }
    } else if (failure.empty()) {
      failure = "unable to start the server";
    }

    const char* userDisplay = std::getenv("DISPLAY");
    const bool headless = userDisplay == nullptr || userDisplay[0] == '\0';
    std::string viewerDisplay = headless ? std::string() : std::string(userDisplay);
    if (failure.empty() && headless) {
      // The viewer's screen is left at the X server's own resolution, as a person's would be.
      viewerDisplay = vyx::startDemoXvfb(viewerX, kViewerScreenWidth, kViewerScreenHeight, directory + "/xvfb.log",
                                         false);
      if (viewerDisplay.empty()) {
        failure = "unable to start Xvfb for the viewer";
      } else {
        std::printf("vyxdemo: no DISPLAY: the viewer runs on X display %s (Xvfb pid %d)\n", viewerDisplay.c_str(),
                    viewerX.pid());
      }
    }
    if (failure.empty()) {
      const std::string program = findViewer();
      if (viewer.exec(program,
                      {program, "--host", "127.0.0.1:" + port, "--security-self-signed-certificates",
                       serverDirectory + "/server.crt", "--audio-disable"},
                      {{"DISPLAY", viewerDisplay},
                       {"XDG_CONFIG_HOME", configDirectory},
                       // Sound is off: the audio library needs no device.
                       {"ALSOFT_DRIVERS", "null"}})) {
        std::printf("vyxdemo: viewer started (pid %d); its log is in %s\n", viewer.pid(), viewerLog.c_str());
      } else {
        failure = "unable to start the viewer";
      }
    }
    std::fflush(stdout);

    if (failure.empty()) {
      ShownCheck check(serverDisplay, headless ? viewerDisplay : std::string(":"));
      auto nextCheck = Clock::now();
      std::string reason = "the viewer's window is not shown";
      for (;;) {
        if (g_interrupted != 0) {
          std::printf("vyxdemo: interrupted, ending\n");
          break;
        }
        int viewerStatus = 0;
        if (viewer.ended(viewerStatus)) {
          if (headless) {
            failure = "the viewer ended with status " + std::to_string(viewerStatus) +
                      " before it showed the demo desktop; its log is in " + viewerLog;
          } else {
            std::printf("vyxdemo: the viewer ended with status %d\n", viewerStatus);
          }
          break;
        }
        if (headless && Clock::now() >= nextCheck) {
          nextCheck = Clock::now() + std::chrono::milliseconds(500);
          vyx::DemoPicture window;
          if (check.shown(window, reason)) {
            if (vyx::writeDemoPng("vyxdemo.png", window)) {
              std::printf("vyxdemo: the viewer shows the demo desktop; its window (%ux%u) is in vyxdemo.png\n",
                          window.width, window.height);
            } else {
              failure = "unable to write vyxdemo.png in the working directory";
            }
            break;
          }
          if (std::chrono::duration<double>(Clock::now() - started).count() > kShowSeconds) {
            failure = "the viewer did not show the demo desktop within 60 s (" + reason + "); its log is in " +
                      viewerLog;
            break;
          }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }

    viewer.stop();
    if (serverStop[1] >= 0) {
      close(serverStop[1]);
    }
    server.stop();
    if (desktopStop[1] >= 0) {
      close(desktopStop[1]);
    }
    desktop.stop();
    viewerX.stop();
    serverX.stop();
  }
  vyx::reapOrphans();
  if (!failure.empty()) {
    std::fprintf(stderr, "vyxdemo: %s\n", failure.c_str());
    status = 1;
  } else {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }
  std::fflush(stdout);
  return status;
}
