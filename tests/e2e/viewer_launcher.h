// The built viewer (VYXVIEWER_PATH) started as a person starts it, for the end-to-end tests and
// the viewer's road benchmark: a copy of the program in a private directory with its GUI files
// and the OpenAL link beside it, run as an ordinary user when the run is root's, with a private
// XDG_CONFIG_HOME and OpenAL Soft on its null back end (or writing what it plays to a WAVE file,
// when a case asks); its window found with
// `xdotool search --sync` (bounded), the program ended by its process id.
//
// A plain class without a test framework: each step answers what failed, empty on success.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace viewer_road {

constexpr uid_t kViewerUser = 65534;
// What the viewer's window is called before a connection shows its figures.
constexpr const char* kViewerCaption = "VYX Viewer 2026.1";

// Asks p_done every p_pause until it holds or p_timeout passed; its last answer. Each look
// usually reads files that grow, hence a pause longer than a poll's.
inline bool waitUntil(const std::function<bool()>& p_done, std::chrono::milliseconds p_timeout,
                      std::chrono::milliseconds p_pause = std::chrono::milliseconds(50)) {
  const auto deadline = std::chrono::steady_clock::now() + p_timeout;
  while (!p_done()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(p_pause);
  }
  return true;
}

inline std::string readWholeFile(const std::string& p_path) {
  std::ifstream in(p_path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::vector<std::string> linesOf(const std::string& p_text) {
  std::vector<std::string> lines;
  std::istringstream in(p_text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The standard output of p_command run by the shell, its exit status in p_status; the command
// bounds its own wait (timeout(1)).
inline std::string runCommand(const std::string& p_command, int* p_status = nullptr) {
  std::string text;
  FILE* pipe = popen(p_command.c_str(), "r");
  if (pipe == nullptr) {
    if (p_status != nullptr) {
      *p_status = -1;
    }
    return text;
  }
  char buffer[1024];
  size_t got = 0;
  while ((got = fread(buffer, 1, sizeof(buffer), pipe)) > 0) {
    text.append(buffer, got);
  }
  const int status = pclose(pipe);
  if (p_status != nullptr) {
    *p_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return text;
}

// The same with DISPLAY=p_display.
inline std::string runOnDisplay(const std::string& p_display, const std::string& p_command, int* p_status = nullptr) {
  return runCommand("DISPLAY=" + p_display + " " + p_command, p_status);
}

// Copies a regular file; false when either side fails.
inline bool copyFile(const std::string& p_from, const std::string& p_to) {
  std::ifstream source(p_from, std::ios::binary);
  std::ofstream target(p_to, std::ios::binary);
  target << source.rdbuf();
  return source.good() && target.good();
}

// The program at p_to: a second name for the same file where both lie on one file system (the
// sanitized program is over a gigabyte, and each case would write it out anew), else a copy.
inline bool placeProgram(const std::string& p_from, const std::string& p_to) {
  return link(p_from.c_str(), p_to.c_str()) == 0 || copyFile(p_from, p_to);
}

// What the viewer's OpenAL module reads beside the program, placed in p_directory beside a copy:
// the link it opens, to the library the build's link names, and the viewer's OpenAL Soft settings.
// What is missing; empty when both are there.
inline std::string placeOpenAL(const std::string& p_directory) {
  char target[PATH_MAX] = {};
  const ssize_t length = readlink(VYXVIEWER_OPENAL_LINK, target, sizeof(target) - 1);
  if (length <= 0 || symlink(target, (p_directory + "/libopenal.so").c_str()) != 0) {
    return std::string("no OpenAL link from ") + VYXVIEWER_OPENAL_LINK;
  }
  if (!copyFile(VYXVIEWER_OPENAL_CONFIG, p_directory + "/alsoft.conf")) {
    return std::string("no copy of ") + VYXVIEWER_OPENAL_CONFIG;
  }
  return std::string();
}

// The viewer's copy p_program as a child process, run from p_root as the viewer's user when the
// run is root's, its standard output in p_root/stdout.txt, OpenAL Soft configured below p_config
// (XDG_CONFIG_HOME; unset when empty) on back end p_audioDriver, on p_display (no display at all when empty), its
// PulseAudio client playing into the sink p_pulseSink when one is named, and on the Wayland compositor whose
// socket is at p_waylandSocket (none when empty). The child dies with this process. Its process id; -1 when
// there is no child.
inline pid_t startViewerChild(const std::string& p_program, const std::string& p_root, const std::string& p_config,
                              const std::string& p_audioDriver, const std::vector<std::string>& p_arguments,
                              const std::string& p_display, const std::string& p_pulseSink = std::string(),
                              const std::string& p_waylandSocket = std::string()) {
  const std::string output = p_root + "/stdout.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (out < 0 || dup2(out, 1) < 0) {
      _exit(123);
    }
    // The supplementary groups go too: root's group would still open group-readable trees.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kViewerUser) != 0 || setuid(kViewerUser) != 0)) {
      _exit(120);
    }
    // The working directory inherited from the test run may be out of that user's reach.
    if (chdir(p_root.c_str()) != 0) {
      _exit(122);
    }
    // Without a configuration directory of its own the viewer looks below HOME, as on an
    // account that never set one.
    if (p_config.empty()) {
      unsetenv("XDG_CONFIG_HOME");
    } else {
      setenv("XDG_CONFIG_HOME", p_config.c_str(), 1);
    }
    setenv("ALSOFT_DRIVERS", p_audioDriver.c_str(), 1);
    if (!p_pulseSink.empty()) {
      setenv("PULSE_SINK", p_pulseSink.c_str(), 1);
    }
    if (p_waylandSocket.empty()) {
      unsetenv("WAYLAND_DISPLAY");
    } else {
      setenv("WAYLAND_DISPLAY", p_waylandSocket.c_str(), 1);
    }
    if (p_display.empty()) {
      unsetenv("DISPLAY");
    } else {
      setenv("DISPLAY", p_display.c_str(), 1);
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>("vyxviewer"));
    for (const std::string& argument : p_arguments) {
      argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    execv(p_program.c_str(), argv.data());
    _exit(121);
  }
  return pid > 0 ? pid : -1;
}

// Kills the child p_pid, if any, and reaps it; p_pid is -1 after.
inline void killChild(pid_t& p_pid) {
  if (p_pid > 0) {
    kill(p_pid, SIGKILL);
    int status = 0;
    waitpid(p_pid, &status, 0);
    p_pid = -1;
  }
}

// The exit status once the child p_pid ended within p_timeout; nothing when it did not (it is
// then killed) or when a signal ended it. p_pid is -1 after, but for no child at all.
inline std::optional<int> waitForChildExit(pid_t& p_pid, std::chrono::milliseconds p_timeout) {
  if (p_pid <= 0) {
    return std::nullopt;
  }
  const auto deadline = std::chrono::steady_clock::now() + p_timeout;
  int status = 0;
  while (true) {
    if (waitpid(p_pid, &status, WNOHANG) == p_pid) {
      p_pid = -1;
      return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      killChild(p_pid);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Environment variables set for the children started while it lives, restored afterwards.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(const std::vector<std::pair<std::string, std::string>>& p_variables) {
    for (const auto& [name, value] : p_variables) {
      const char* old = getenv(name.c_str());
      m_saved.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
      setenv(name.c_str(), value.c_str(), 1);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, value] : m_saved) {
      if (value.has_value()) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

class ViewerLauncher {
 public:
  ViewerLauncher() = default;
  ~ViewerLauncher() {
    stop();
    if (!m_root.empty()) {
      (void)system(("rm -rf '" + m_root + "'").c_str());
    }
  }
  ViewerLauncher(const ViewerLauncher&) = delete;
  ViewerLauncher& operator=(const ViewerLauncher&) = delete;

  // The private directory with the program, its files and its configuration directory.
  std::string prepare() {
    char pattern[] = "/tmp/vyx-viewer-road-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
      return "no directory";
    }
    m_root = pattern;
    m_config = m_root + "/config";
    if (chmod(m_root.c_str(), 0755) != 0 || mkdir(m_config.c_str(), 0700) != 0 ||
        mkdir((m_root + "/data").c_str(), 0755) != 0) {
      return "no configuration directory";
    }
    // OpenAL Soft reads its configuration below XDG_CONFIG_HOME: no sound card is needed.
    std::ofstream(m_config + "/alsoft.conf") << "[general]\ndrivers = null\n";
    if (geteuid() == 0 && (chown(m_config.c_str(), kViewerUser, kViewerUser) != 0 ||
                           chown((m_config + "/alsoft.conf").c_str(), kViewerUser, kViewerUser) != 0)) {
      return "the configuration directory is not the viewer user's";
    }
    m_program = m_root + "/vyxviewer";
    if (!placeProgram(VYXVIEWER_PATH, m_program) || chmod(m_program.c_str(), 0755) != 0) {
      return std::string("no copy of ") + VYXVIEWER_PATH;
    }
    for (const char* name : {"connect_host.zgp", "connect_usr_pwd.zgp", "connect_wait.zgp", "running_screen.zgp",
                             "trust_cert.zwg", "about.zwg"}) {
      if (!copyFile(std::string(VYXVIEWER_DATA_DIR) + "/" + name, m_root + "/data/" + name)) {
        return std::string("no copy of ") + name;
      }
    }
    return placeOpenAL(m_root);
  }

  // From the next start on, OpenAL Soft plays into the WAVE file at p_path, in real time, as
  // 16-bit stereo at 48000 Hz: its configuration names the wave-file back end in place of the null
  // one. The file is made the viewer's user's, in a directory that user can reach (below root()).
  std::string playIntoWaveFile(const std::string& p_path) {
    std::ofstream config(m_config + "/alsoft.conf", std::ios::trunc);
    config << "[general]\ndrivers = wave\nfrequency = 48000\nchannels = stereo\nsample-type = int16\n"
           << "[wave]\nfile = " << p_path << "\n";
    if (!config.good()) {
      return "the OpenAL configuration is not written";
    }
    if (!std::ofstream(p_path, std::ios::trunc).good()) {
      return "no file " + p_path;
    }
    if (geteuid() == 0 && chown(p_path.c_str(), kViewerUser, kViewerUser) != 0) {
      return "the WAVE file is not the viewer user's";
    }
    m_audioDriver = "wave";
    m_pulseSink.clear();
    return std::string();
  }

  // From the next start on, OpenAL Soft plays into the sink p_sink of the PulseAudio server that
  // PULSE_SERVER names, as 32-bit float stereo at 48000 Hz, so that a recording of its monitor
  // holds what a person would hear, every moment the stream ran dry a stretch of silence.
  std::string playIntoPulseAudioSink(const std::string& p_sink) {
    std::ofstream config(m_config + "/alsoft.conf", std::ios::trunc);
    config << "[general]\ndrivers = pulse\nfrequency = 48000\nchannels = stereo\nsample-type = float32\n"
           << "[pulse]\nspawn-server = false\nallow-moves = false\n";
    if (!config.good()) {
      return "the OpenAL configuration is not written";
    }
    m_audioDriver = "pulse";
    m_pulseSink = p_sink;
    return std::string();
  }

  // A file the viewer's user may read, copied into the private directory; its path there.
  std::string share(const std::string& p_path, const std::string& p_name) {
    const std::string copyPath = m_root + "/" + p_name;
    if (!copyFile(p_path, copyPath) || chmod(copyPath.c_str(), 0644) != 0) {
      return std::string();
    }
    return copyPath;
  }

  // Starts the viewer with p_arguments on p_display, and on the Wayland socket p_waylandSocket
  // (none when empty).
  std::string start(const std::vector<std::string>& p_arguments, const std::string& p_display,
                    const std::string& p_waylandSocket = std::string()) {
    if (m_pid > 0) {
      return "the viewer runs already";
    }
    m_display = p_display;
    m_pid = startViewerChild(m_program, m_root, m_config, m_audioDriver, p_arguments, p_display, m_pulseSink,
                             p_waylandSocket);
    return m_pid > 0 ? std::string() : "no fork";
  }

  // The viewer's top-level window on p_display, found by its caption within p_seconds; 0 when
  // none showed.
  unsigned long findWindow(const std::string& p_display, int p_seconds = 60) {
    const std::string found = runOnDisplay(p_display, "timeout " + std::to_string(p_seconds) +
                                                          " xdotool search --sync --name '^VYX Viewer 2026\\.1' "
                                                          "2>/dev/null");
    unsigned long window = 0;
    return sscanf(found.c_str(), "%lu", &window) == 1 ? window : 0;
  }

  // The exit status once the viewer ended within p_timeout; nothing when it did not (it is then
  // killed) or when a signal ended it.
  std::optional<int> waitForExit(std::chrono::milliseconds p_timeout) {
    if (m_pid <= 0) {
      return std::nullopt;
    }
    const std::optional<int> status = waitForChildExit(m_pid, p_timeout);
    waitForNoWindow();
    return status;
  }

  // Kills the viewer, then waits at most five seconds for its window to go, so that the next
  // viewer's search cannot find this one's.
  void stop() {
    if (m_pid > 0) {
      killChild(m_pid);
      waitForNoWindow();
    }
  }

  pid_t pid() const { return m_pid; }
  const std::string& root() const { return m_root; }
  std::string userDataDirectory() const { return m_config + "/Orvantis/VYX/Viewer"; }

  // Each line of the viewer's log file as "<level> <module> <message>".
  std::vector<std::string> logMessages() const {
    std::vector<std::string> messages;
    const std::string directory = userDataDirectory() + "/log";
    std::string path;
    if (DIR* dir = opendir(directory.c_str())) {
      while (dirent* entry = readdir(dir)) {
        if (std::regex_match(entry->d_name, std::regex(R"(vyxviewer_\d{4}-\d{2}-\d{2}_\d{9}\.log)"))) {
          path = directory + "/" + entry->d_name;
        }
      }
      closedir(dir);
    }
    if (path.empty()) {
      return messages;
    }
    static const std::regex line(
        R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{6} \[ *\d+:\d+ *\] ([A-Z]+) +(\S+) (.*?) - (.*))");
    for (const std::string& text : linesOf(readWholeFile(path))) {
      std::smatch match;
      if (std::regex_match(text, match, line)) {
        messages.push_back(std::string(match[1]) + " " + std::string(match[2]) + " " + std::string(match[4]));
      }
    }
    return messages;
  }

  bool hasLogMessage(const std::string& p_message) const {
    for (const std::string& message : logMessages()) {
      if (message == p_message) {
        return true;
      }
    }
    return false;
  }

  // Waits at most p_timeout for p_message among the log's messages.
  bool waitForLogMessage(const std::string& p_message, std::chrono::milliseconds p_timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + p_timeout;
    while (!hasLogMessage(p_message)) {
      if (std::chrono::steady_clock::now() >= deadline) {
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
  }

  std::string logText() const {
    std::string text;
    for (const std::string& message : logMessages()) {
      text += message + "\n";
    }
    return text;
  }

 private:
  void waitForNoWindow() {
    if (m_display.empty()) {
      return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      (void)runOnDisplay(m_display, "timeout 5 xdotool search --name '^VYX Viewer 2026\\.1' >/dev/null 2>&1", &status);
      if (status != 0) {
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  std::string m_root;
  std::string m_config;
  std::string m_program;
  // The display of the last start.
  std::string m_display;
  // The OpenAL Soft back end the viewer plays on.
  std::string m_audioDriver = "null";
  std::string m_pulseSink;
  pid_t m_pid = -1;
};

}  // namespace viewer_road
