// Starts vyxviewer as an ordinary user with its own configuration directory and checks what
// its start-up leaves behind before it needs a display: the private log directory, the banner and
// the component modules in the log file, the plug-ins it loaded from beside its executable, and
// the command-line options that end it before any window (version, help, an unknown argument);
// then, on an X server with a window manager, the graphics device's fall-backs when a driver is
// missing, and that a device refused on the way leaves nothing running.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "e2e/picture_locator.h"
#include "e2e/viewer_desktops.h"
#include "e2e/viewer_devices.h"
#include "e2e/viewer_process.h"
#include "zor_system/xvfb_server.h"

namespace {

using viewer_e2e::componentModules;
using viewer_e2e::readFile;
using viewer_e2e::splitLines;

class ViewerStartup : public viewer_e2e::ViewerProcess {
 protected:
  // Copies the plug-in library to plugins/<p_name> beside the viewer; returns the copy's path.
  std::string copyPlugin(const char* p_library, const std::string& p_name) {
    mkdir((m_root + "/plugins").c_str(), 0755);
    const std::string plugin = m_root + "/plugins/" + p_name;
    EXPECT_TRUE(viewer_e2e::copyFile(p_library, plugin)) << "copying " << p_library;
    return plugin;
  }

  // Without a display the start-up ends after the plug-ins, at the display.
  void runWithoutDisplay() {
    placeOpenAL();
    EXPECT_EQ(runViewer({}), 1);
  }

  // The messages the plug-in step logged: from its line to the next line of the viewer's own or of
  // the display's start.
  std::vector<std::string> pluginStepMessages() {
    std::vector<std::string> messages = logMessages();
    auto begin = std::find(messages.begin(), messages.end(), "INFO vyxviewer Initialize plugin modules");
    EXPECT_NE(begin, messages.end()) << logText();
    if (begin == messages.end()) {
      return {};
    }
    auto end = std::find_if(begin + 1, messages.end(),
                            [](const std::string& p_message) {
      return p_message.find(" vyxviewer ") != std::string::npos || p_message.find(" system ") != std::string::npos;
    });
    return std::vector<std::string>(begin, end);
  }
};

TEST_F(ViewerStartup, WritesTheBannerAndTheModulesToAPrivateLogFile) {
  runWithoutDisplay();

  struct stat info;
  ASSERT_EQ(stat(userDataDirectory().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(stat(logDirectory().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  const std::string path = logFilePath();
  ASSERT_FALSE(path.empty());
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // The viewer's own lines; an optional graphics library the machine lacks would add a WARN.
  std::vector<std::string> expected = {
      "INFO vyxviewer Version: VYX Viewer 2026.1.0",
      "INFO vyxviewer Features: OpenGL; Cairo; Vulkan; ShaderC; OpenAL; OggVorbis; OpenSSL",
      "INFO vyxviewer Compiler: GCC " + std::to_string(__GNUC__) + "." + std::to_string(__GNUC_MINOR__) + "." +
          std::to_string(__GNUC_PATCHLEVEL__),
      "INFO vyxviewer Orvantis Framework: v1.5.0",
      "INFO vyxviewer Operating System: Linux",
      "INFO vyxviewer CPU Architecture: x86_64",
      "INFO vyxviewer Platform Target: 64 bit",
      "INFO vyxviewer Initialize component module:core",
  };
  for (const std::string& name : componentModules()) {
    expected.push_back("INFO vyxviewer Initialize component module:" + name);
  }
  // Without a plugins directory beside it the viewer logs why and goes on, up to the display.
  for (const char* line : {"INFO vyxviewer Selected software decoding", "INFO vyxviewer Initialize plugin modules",
                           "WARN vyxviewer Unable to initialize plugin modules",
                           "ERROR vyxviewer Unable to start default display"}) {
    expected.push_back(line);
  }
  std::vector<std::string> own;
  for (const std::string& message : logMessages()) {
    if (message.find(" vyxviewer ") != std::string::npos &&
        message.rfind("WARN vyxviewer Unable to initialize component module:lib", 0) != 0) {
      own.push_back(message);
    }
  }
  EXPECT_EQ(own, expected);
  // The fatal line is echoed on the terminal too.
  EXPECT_NE(standardOutput().find("Unable to start default display"), std::string::npos) << standardOutput();
}

// A fresh account: a home without ".config" and no XDG_CONFIG_HOME. The viewer makes the
// configuration directory owner-only with the levels below it and logs to its file there, not to
// its standard output.
TEST_F(ViewerStartup, OnAFreshAccountMakesTheConfigurationDirectoryAndLogsToItsFile) {
  placeOpenAL();
  const std::string home = m_root + "/home";
  ASSERT_EQ(mkdir(home.c_str(), 0700), 0);
  if (geteuid() == 0) {
    ASSERT_EQ(chown(home.c_str(), viewer_e2e::kNobody, viewer_e2e::kNobody), 0);
  }
  m_config = home + "/.config";
  const char* saved = getenv("HOME");
  const std::string savedHome = saved != nullptr ? saved : "";
  setenv("HOME", home.c_str(), 1);
  m_pid = viewer_road::startViewerChild(m_viewer, m_root, std::string(), "null", {}, std::string());
  saved != nullptr ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
  ASSERT_GT(m_pid, 0);
  EXPECT_EQ(waitForExit(std::chrono::seconds(30)), 1);

  for (const std::string& directory : {m_config, userDataDirectory(), logDirectory()}) {
    struct stat info;
    ASSERT_EQ(stat(directory.c_str(), &info), 0) << directory;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << directory;
  }
  ASSERT_FALSE(logFilePath().empty());
  const std::vector<std::string> messages = logMessages();
  EXPECT_NE(std::find(messages.begin(), messages.end(), "INFO vyxviewer Version: VYX Viewer 2026.1.0"),
            messages.end())
      << logText();
  EXPECT_EQ(standardOutput().find("Version: VYX Viewer"), std::string::npos) << standardOutput();
}

TEST_F(ViewerStartup, EndsWhenTheOpenALLibraryIsMissing) {
  EXPECT_EQ(runViewer({}), 1);
  const std::vector<std::string> messages = logMessages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "ERROR vyxviewer Unable to initialize component module:libOpenAL") << logText();
}

TEST_F(ViewerStartup, LoadsThePlugInsBesideTheExecutable) {
  const std::string plugin = copyPlugin(ZOR_FIXTURE_PLUGIN_GOOD_PATH, "good.so");
  runWithoutDisplay();
  // The plug-in is loaded and registers its class.
  const std::vector<std::string> expected = {
      "INFO vyxviewer Initialize plugin modules",
      "INFO core Loading plugin module: " + plugin,
      "INFO good Registered Fixture_good",
  };
  EXPECT_EQ(pluginStepMessages(), expected);
}

// The codec plug-ins built beside the viewer load and stay: their version check and their
// component dependencies pass against the viewer's start-up.
TEST_F(ViewerStartup, KeepsTheCodecPlugIns) {
  const std::string turbojpeg = copyPlugin(ZOR_TURBOJPEG_PLUGIN_PATH, "zor_turbojpeg.so");
  const std::string ffmpeg = copyPlugin(ZOR_FFMPEG_PLUGIN_PATH, "zor_ffmpeg.so");
  runWithoutDisplay();
  std::vector<std::string> messages = pluginStepMessages();
  const std::vector<std::string> expected = {
      "INFO vyxviewer Initialize plugin modules",
      "INFO core Loading plugin module: " + ffmpeg,
      "INFO core Loading plugin module: " + turbojpeg,
  };
  // The loader takes the directory's order, which the file system decides.
  ASSERT_FALSE(messages.empty());
  std::sort(messages.begin() + 1, messages.end());
  EXPECT_EQ(messages, expected);
}

// A plug-in that calls a function no library defines is refused when it is loaded, with the
// loader's reason in the log, and the viewer starts with the other plug-ins.
TEST_F(ViewerStartup, SkipsAPlugInWithAnUnresolvedSymbolAndGoesOn) {
  const std::string unresolved = copyPlugin(ZOR_FIXTURE_PLUGIN_UNRESOLVED_PATH, "unresolved.so");
  copyPlugin(ZOR_FIXTURE_PLUGIN_GOOD_PATH, "good.so");
  runWithoutDisplay();
  const std::vector<std::string> messages = pluginStepMessages();
  for (const std::string& expected : {
           "WARN common Unable to load library:unresolved.so with error:" + unresolved +
               ": undefined symbol: zor_fixture_undefinedFunction",
           "WARN core Unable to load library. Skip plugin module: " + unresolved,
           std::string("INFO good Registered Fixture_good"),
       }) {
    EXPECT_NE(std::find(messages.begin(), messages.end(), expected), messages.end()) << expected << "\n" << logText();
  }
}

TEST_F(ViewerStartup, StartsWithoutALogFileWhenTheConfigurationDirectoryIsUnwritable) {
  // An unwritable configuration directory leaves the viewer without a log file: it logs to
  // standard output instead and still comes up to the display.
  ASSERT_EQ(chmod(m_config.c_str(), 0500), 0);
  runWithoutDisplay();
  EXPECT_EQ(directoryEntries(m_config), std::vector<std::string>{"alsoft.conf"});
  EXPECT_NE(standardOutput().find("Initialize component module:libCairo"), std::string::npos) << standardOutput();
}

// Version needs no display and no module past the core.
TEST_F(ViewerStartup, PrintsTheVersionWithoutADisplay) {
  EXPECT_EQ(runViewer({"-v"}), 0);
  const std::vector<std::string> expected = {
      "Version: VYX Viewer 2026.1.0",
      "Features: OpenGL; Cairo; Vulkan; ShaderC; OpenAL; OggVorbis; OpenSSL",
      "Compiler: GCC " + std::to_string(__GNUC__) + "." + std::to_string(__GNUC_MINOR__) + "." +
          std::to_string(__GNUC_PATCHLEVEL__),
      "Orvantis Framework: v1.5.0",
      "Operating System: Linux",
      "CPU Architecture: x86_64",
      "Platform Target: 64 bit",
      "Byte Order: Little Endian",
      "char: 8, short: 16, int: 32, long: 64, long long: 64",
      "float: 32, double: 64, long double: 128, void *: 64",
  };
  EXPECT_EQ(splitLines(standardOutput()), expected);
  for (const std::string& message : logMessages()) {
    EXPECT_EQ(message.find("Initialize component module:geometry"), std::string::npos) << message;
  }
}

// The fixed lines, then the declared settings in their order; "-h" with a suffix is help too.
TEST_F(ViewerStartup, PrintsTheHelpWithoutADisplay) {
  for (const char* option : {"-h", "--help", "-h.x"}) {
    SCOPED_TRACE(option);
    EXPECT_EQ(runViewer({option}), 0);
    const std::vector<std::string> lines = splitLines(standardOutput());
    const std::vector<std::string> fixed = {
        "Usage: vyxviewer [options]",
        "Options and arguments:",
        "-h --help                                      : Print this help text",
        "-v --version                                   : Print the application version",
        "-a --about                                     : Print information about the author",
        "--software-rendering                           : Use software rendering even if the GPU is available",
        "--opengl                                       : Prefer OpenGL for GPU rendering",
        "--software-decoding                            : Use software decoding even if the GPU is available",
        "--monitor                                      : Specify monitor display name on the server (default is \"\" "
        "for selecting primary)",
        "--host                                  string : IP address or host name of the remote machine",
        "--username                              string : Username for the authentication",
        "--password                              string : Password for the authentication",
    };
    ASSERT_GT(lines.size(), fixed.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + fixed.size()), fixed);
    // Each setting by its switches (a switch whose description is empty is not printed).
    const std::vector<std::vector<std::string>> settings = {
        {"--audio-enable", "--audio-disable"},
        {"--display-codec-modules"},
        {"--display-codec-names"},
        {"--display-enable", "--display-disable"},
        {"--input-enable", "--input-disable"},
        {"--clipboard-enable", "--clipboard-disable"},
        {"--file-enable", "--file-disable"},
        {"--security-self-signed-certificates"},
        {"--security-ca-bundles"},
        {"--security-default-verify-paths-enable", "--security-default-verify-paths-disable"},
        {"--log-level"},
        {"--use-tcp", "--use-wss"},
        {"--tcp-port"},
        {"--wss-port"},
    };
    const auto isSetting = [](const std::string& p_line, const std::vector<std::string>& p_switches) {
      for (const std::string& name : p_switches) {
        if (p_line.rfind(name + " ", 0) == 0) {
          return true;
        }
      }
      return false;
    };
    size_t next = fixed.size();
    for (const std::vector<std::string>& setting : settings) {
      while (next < lines.size() && !isSetting(lines[next], setting)) {
        ++next;
      }
      EXPECT_LT(next, lines.size()) << setting[0] << " missing or out of order\n" << standardOutput();
    }
  }
}

TEST_F(ViewerStartup, EndsOnAnUnknownArgumentWithTheUsageStatus) {
  EXPECT_EQ(runViewer({"--opengl.x"}), 2);
  const std::string line = "Unknown command:--opengl.x. Run -h or --help for instructions";
  EXPECT_NE(standardOutput().find(line), std::string::npos) << standardOutput();
  const std::vector<std::string> messages = logMessages();
  EXPECT_NE(std::find(messages.begin(), messages.end(), "ERROR vyxviewer " + line), messages.end()) << logText();
}

// An unknown argument is the user's text: a line end or other control byte in it is shown escaped,
// on the terminal and in the log, where the line keeps its stamp (each log line is checked to be
// one). A password glued to its option stays hidden whatever character follows the option.
TEST_F(ViewerStartup, ShowsAnUnknownArgumentsControlCharactersEscaped) {
  struct Case {
    const char* m_argument;
    const char* m_shown;
  };
  const Case cases[] = {
      {"--opengl\nERROR forged", "--opengl\\nERROR forged"},
      {"--x\x1b[31m\ty\r", "--x\\x1b[31m\\ty\\r"},
      {"--password\nsecret", "--password\\n***"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_shown);
    EXPECT_EQ(runViewer({c.m_argument}), 2);
    const std::string line = std::string("Unknown command:") + c.m_shown + ". Run -h or --help for instructions";
    EXPECT_NE(standardOutput().find(line + "\n"), std::string::npos) << standardOutput();
    EXPECT_EQ(standardOutput().find("secret"), std::string::npos) << standardOutput();
    const std::vector<std::string> messages = logMessages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "ERROR vyxviewer " + line), messages.end()) << logText();
    EXPECT_EQ(logText().find("secret"), std::string::npos) << logText();
    for (const std::string& name : directoryEntries(logDirectory())) {
      std::remove((logDirectory() + "/" + name).c_str());
    }
  }
}

// The viewer on an X server of its own at 96 dpi with openbox, asking for a GPU device.
class ViewerDeviceFallBack : public viewer_e2e::ViewerProcess {
 protected:
  void SetUp() override {
    viewer_e2e::ViewerProcess::SetUp();
    const std::string started = m_desktop.start();
    ASSERT_EQ(started, "");
    m_display = m_desktop.connection();
    ASSERT_EQ(viewer_road::makeDeviceDirectories(m_root, m_runtime, m_nothing), "");
  }

  void TearDown() override {
    stopViewer();
    m_display = nullptr;
    m_desktop.end();
    viewer_e2e::ViewerProcess::TearDown();
  }

  // The id of the viewer's window by its caption, once xwininfo finds it; 0 when it does not
  // within p_timeout.
  unsigned long waitForWindow(std::chrono::milliseconds p_timeout) {
    const std::string command =
        "xwininfo -display " + m_desktop.display() + " -name 'VYX Viewer 2026.1' 2>/dev/null";
    const auto deadline = std::chrono::steady_clock::now() + p_timeout;
    do {
      std::string text;
      if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof(buffer), pipe) != nullptr) {
          text += buffer;
        }
        pclose(pipe);
      }
      unsigned long id = 0;
      const size_t at = text.find("Window id: ");
      if (at != std::string::npos && sscanf(text.c_str() + at, "Window id: %lx", &id) == 1 && id != 0) {
        return id;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < deadline);
    return 0;
  }

  // Asks the window manager to close the window, as its close button does.
  void closeThroughTheWindowManager(unsigned long p_window) {
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = p_window;
    event.xclient.message_type = XInternAtom(m_display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;
    XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(m_display);
  }

  // Starts the viewer on the desktop with p_arguments and p_environment besides the runtime
  // directory, the sanitizer's options p_sanitizer added to the run's, its log alone.
  void startOnTheDesktop(const std::vector<std::string>& p_arguments,
                         std::vector<std::pair<std::string, std::string>> p_environment = {},
                         const std::string& p_sanitizer = std::string()) {
    ASSERT_EQ(system(("rm -rf '" + userDataDirectory() + "'").c_str()), 0);
    p_environment.push_back({"XDG_RUNTIME_DIR", m_runtime});
    // Mesa's drivers keep allocations past their unloading, where the leak check can no longer
    // name them: it is off for these runs.
    const char* sanitizer = getenv("ASAN_OPTIONS");
    p_environment.push_back(
        {"ASAN_OPTIONS", std::string(sanitizer != nullptr ? sanitizer : "") + ":detect_leaks=0" + p_sanitizer});
    viewer_e2e::ScopedEnvironment scoped(p_environment);
    startViewer(p_arguments, m_desktop.display());
  }

  // The host page in p_window: mostly the page's light background, with the white boxes of its
  // widgets on it (before the first frame the window shows neither).
  bool showsHostPage(unsigned long p_window) {
    const viewer_road::RgbPicture grab = viewer_road::grabWindow(m_display, p_window);
    size_t light = 0;
    size_t white = 0;
    for (size_t i = 0; i + 2 < grab.rgb.size(); i += 3) {
      const uint8_t* pixel = &grab.rgb[i];
      light += std::abs(pixel[0] - 193) <= 8 && std::abs(pixel[1] - 207) <= 8 && std::abs(pixel[2] - 253) <= 8 ? 1 : 0;
      white += pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255 ? 1 : 0;
    }
    const size_t pixels = grab.rgb.size() / 3;
    return pixels > 0 && light * 2 >= pixels && white >= 420 * 28;
  }

  bool waitForHostPage(unsigned long p_window, std::chrono::milliseconds p_timeout) {
    const auto deadline = std::chrono::steady_clock::now() + p_timeout;
    do {
      if (showsHostPage(p_window)) {
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }

  // What the viewer's process holds: its threads by name, sorted, and its resident anonymous
  // memory (its heap, the threads' stacks, a driver's compiled code). The pages of files are the
  // page cache's, which keeps as much of the large sanitized program and its libraries as the
  // machine's other work leaves room for.
  struct Footprint {
    std::vector<std::string> m_threads;
    long m_residentKiB = 0;
  };
  Footprint footprint() {
    Footprint held;
    const std::string process = "/proc/" + std::to_string(m_pid);
    for (const std::string& task : directoryEntries(process + "/task")) {
      const std::vector<std::string> name = splitLines(readFile(process + "/task/" + task + "/comm"));
      held.m_threads.push_back(name.empty() ? std::string() : name[0]);
    }
    std::sort(held.m_threads.begin(), held.m_threads.end());
    for (const std::string& line : splitLines(readFile(process + "/status"))) {
      if (line.rfind("RssAnon:", 0) == 0) {
        held.m_residentKiB = std::strtol(line.c_str() + 8, nullptr, 10);
      }
    }
    return held;
  }

  // The footprint once the threads stay the same across two looks a second apart, within p_timeout
  // (a page that has just been drawn may still start or end a worker).
  Footprint settledFootprint(std::chrono::milliseconds p_timeout) {
    const auto deadline = std::chrono::steady_clock::now() + p_timeout;
    Footprint last = footprint();
    while (std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      Footprint now = footprint();
      if (now.m_threads == last.m_threads) {
        return now;
      }
      last = now;
    }
    return last;
  }

  // The viewer's lines of the device choice, in their order.
  std::vector<std::string> deviceChoiceMessages() {
    static const std::vector<std::string> s_choice = {
        "INFO vyxviewer Selected GPU rendering",
        "INFO vyxviewer Selected software rendering",
        "INFO vyxviewer Unable to create GPU graphics device. Fallback to software rendering",
        "ERROR vyxviewer Unable to create graphics device. Cannot proceed",
        "WARN vyxviewer Unable to initialize GPU graphics context. Try OpenGL",
        "WARN vyxviewer Unable to initialize GPU graphics context. Try Vulkan",
        "WARN vyxviewer Graphics context is unable to initalize with GPU graphics device. Fallback to software "
        "graphics device",
        "ERROR vyxviewer Unable to create software graphics device. Cannot proceed",
        "ERROR vyxviewer Graphics context is unable to initalize with software graphics device. Cannot proceed",
    };
    std::vector<std::string> found;
    for (const std::string& message : logMessages()) {
      if (std::find(s_choice.begin(), s_choice.end(), message) != s_choice.end()) {
        found.push_back(message);
      }
    }
    return found;
  }

  // The GPU devices' lines on a device that is no GPU, up to the name of what they refused.
  std::vector<std::string> refusals() {
    std::vector<std::string> found;
    for (const std::string& message : logMessages()) {
      const size_t at = message.find(" offers no GPU, only ");
      if (at != std::string::npos) {
        found.push_back(message.substr(0, message.find(" (", at)));
      }
    }
    return found;
  }

  viewer_road::ViewerDesktop m_desktop;
  // The test's own connection to the desktop, m_desktop's.
  Display* m_display = nullptr;
  std::string m_runtime;
  // An empty directory, where a driver is looked for in vain.
  std::string m_nothing;
};

// Without a Vulkan driver the Vulkan device is made but its context fails; without a GL driver the
// OpenGL device's context fails; without both the software device draws. This machine has no GPU:
// Mesa's lavapipe (Vulkan) and llvmpipe (OpenGL) emulate one on the processor, slower than the
// software device draws, and they refuse the viewer's own choice of GPU rendering, each in one
// line; OpenGL that the user asks for takes llvmpipe. Each time the fall-back is logged and the
// viewer opens its window and runs on until the window manager closes it.
TEST_F(ViewerDeviceFallBack, LogsEachFallBackAndRunsOn) {
  installBesideTheProgram();
  const std::string noVulkanDriver = m_nothing + "/none.json";
  const std::string gpu = "INFO vyxviewer Selected GPU rendering";
  const std::string tryOpenGL = "WARN vyxviewer Unable to initialize GPU graphics context. Try OpenGL";
  const std::string tryVulkan = "WARN vyxviewer Unable to initialize GPU graphics context. Try Vulkan";
  const std::string toSoftware =
      "WARN vyxviewer Graphics context is unable to initalize with GPU graphics device. Fallback to software "
      "graphics device";
  const std::string lavapipe = "WARN lib_vulkan Vulkan offers no GPU, only a CPU emulation of one";
  const std::string llvmpipe = "OpenGL offers no GPU, only a renderer that reports itself unaccelerated";
  const struct {
    const char* m_name;
    std::vector<std::string> m_arguments;
    std::vector<std::pair<std::string, std::string>> m_environment;
    std::vector<std::string> m_choice;
    std::vector<std::string> m_refusals;
  } cases[] = {
      {"no option, on this machine without a GPU", {}, {}, {gpu, tryOpenGL, toSoftware}, {lavapipe, llvmpipe}},
      {"OpenGL asked for takes llvmpipe", {"--opengl"}, {}, {gpu}, {}},
      {"no Vulkan driver", {}, {{"VK_ICD_FILENAMES", noVulkanDriver}}, {gpu, tryOpenGL, toSoftware}, {llvmpipe}},
      {"no GL driver, OpenGL preferred",
       {"--opengl"},
       {{"LIBGL_DRIVERS_PATH", m_nothing}},
       {gpu, tryVulkan, toSoftware},
       {lavapipe}},
      {"neither driver",
       {},
       {{"VK_ICD_FILENAMES", noVulkanDriver}, {"LIBGL_DRIVERS_PATH", m_nothing}},
       {gpu, tryOpenGL, toSoftware},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    startOnTheDesktop(c.m_arguments, c.m_environment);
    const unsigned long window = waitForWindow(std::chrono::seconds(60));
    ASSERT_NE(window, 0u) << logText();
    // The log is written behind the program; the state is read after the device is chosen.
    EXPECT_TRUE(waitForLogMessage(
        "WARN vyxviewer Unable to load application state from state.xml: file doesn't exist or corrupted",
        std::chrono::seconds(30)))
        << logText();
    EXPECT_EQ(deviceChoiceMessages(), c.m_choice) << logText();
    std::vector<std::string> refused = refusals();
    for (std::string& line : refused) {
      // The OpenGL module's name in front stays out of the comparison.
      const size_t at = line.find("OpenGL offers");
      line = at != std::string::npos ? line.substr(at) : line;
    }
    EXPECT_EQ(refused, c.m_refusals) << logText();
    closeThroughTheWindowManager(window);
    // A GPU device in software releases slowly under the sanitizers on a busy machine.
    EXPECT_EQ(waitForExit(std::chrono::seconds(30)), 0) << logText();
    EXPECT_NE(logText().find("Application window has been closed"), std::string::npos) << logText();
  }
}

// On this machine both GPU devices refuse and the software device draws: what the refused devices
// started (their driver's worker threads, its memory) is gone by the time the host page shows, so
// the viewer idles there as it does when told to draw in software from the start. Both runs are of
// the same build, whose sanitizers add their own threads and memory to each alike.
TEST_F(ViewerDeviceFallBack, ARefusedGPUDeviceLeavesNothingRunning) {
  installBesideTheProgram();
  std::vector<Footprint> held;
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--software-rendering"},
                                                   std::vector<std::string>{}}) {
    SCOPED_TRACE(arguments.empty() ? "no option" : arguments[0]);
    // Freed memory stays resident in the sanitizer's quarantine: a small one shows what is kept.
    startOnTheDesktop(arguments, {}, ":quarantine_size_mb=8");
    const unsigned long window = waitForWindow(std::chrono::seconds(60));
    ASSERT_NE(window, 0u) << logText();
    ASSERT_TRUE(waitForHostPage(window, std::chrono::seconds(60))) << logText();
    held.push_back(settledFootprint(std::chrono::seconds(30)));
    closeThroughTheWindowManager(window);
    EXPECT_EQ(waitForExit(std::chrono::seconds(30)), 0) << logText();
  }
  const Footprint& software = held[0];
  const Footprint& fellBack = held[1];
  auto list = [](const std::vector<std::string>& p_names) {
    std::string text;
    for (const std::string& name : p_names) {
      text += name + "\n";
    }
    return text;
  };
  // No thread under a name the software start does not have (Mesa's "llvmpipe-N" workers, its
  // cache and shader-compiler queues).
  const std::set<std::string> softwareNames(software.m_threads.begin(), software.m_threads.end());
  std::vector<std::string> foreign;
  for (const std::string& name : fellBack.m_threads) {
    if (softwareNames.count(name) == 0) {
      foreign.push_back(name);
    }
  }
  EXPECT_EQ(foreign, std::vector<std::string>()) << list(fellBack.m_threads);
  EXPECT_LE(fellBack.m_threads.size(), software.m_threads.size() + 3)
      << "--- no option\n" << list(fellBack.m_threads) << "--- software\n" << list(software.m_threads);
  EXPECT_LE(fellBack.m_residentKiB, software.m_residentKiB + 40 * 1024)
      << "no option: " << fellBack.m_residentKiB << " KiB, software: " << software.m_residentKiB << " KiB";
}

}  // namespace
