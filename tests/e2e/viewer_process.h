// The viewer as a child process for the end-to-end tests: a copy of the program in a temporary
// directory with its GUI files, the OpenAL link and its OpenAL settings beside it, run as an
// ordinary user with its own configuration directory and OpenAL on its null back end, its standard
// output kept in a file, ended by its process id. Every wait is bounded.
// The checkout may sit below a directory that user cannot enter (a home of mode 0700), so the
// viewer runs from the copy; it links our libraries statically and needs nothing else from the
// build tree.
#pragma once

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "e2e/viewer_launcher.h"

namespace viewer_e2e {

using viewer_road::copyFile;
using viewer_road::placeProgram;
constexpr uid_t kNobody = viewer_road::kViewerUser;

// The component modules after the core, in the order the viewer brings them up.
inline const std::vector<std::string>& componentModules() {
  static const std::vector<std::string> s_names = {
      "geometry", "picture",      "sample",     "audio",  "system",    "project",    "engine",    "graphics", "physics",
      "gui",      "libOggVorbis", "libOpenSSL", "remote", "libOpenAL", "libVulkan", "libShaderc", "libOpenGL", "libCairo"};
  return s_names;
}

inline std::string readFile(const std::string& p_path) { return viewer_road::readWholeFile(p_path); }
inline std::vector<std::string> splitLines(const std::string& p_text) { return viewer_road::linesOf(p_text); }

using viewer_road::ScopedEnvironment;

class ViewerProcess : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vyx-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_root = pattern;
    m_config = m_root + "/config";
    ASSERT_EQ(mkdir(m_config.c_str(), 0700), 0);
    // OpenAL Soft reads its configuration below XDG_CONFIG_HOME: no sound card is needed.
    {
      std::ofstream conf(m_config + "/alsoft.conf");
      conf << "[general]\ndrivers = null\n";
    }
    if (geteuid() == 0) {
      // The run below drops to an ordinary user: it must own its configuration directory.
      ASSERT_EQ(chmod(m_root.c_str(), 0755), 0);
      ASSERT_EQ(chown(m_config.c_str(), kNobody, kNobody), 0);
      ASSERT_EQ(chown((m_config + "/alsoft.conf").c_str(), kNobody, kNobody), 0);
    }
    m_viewer = m_root + "/vyxviewer";
    ASSERT_TRUE(placeProgram(VYXVIEWER_PATH, m_viewer)) << "copying " << VYXVIEWER_PATH;
    ASSERT_EQ(chmod(m_viewer.c_str(), 0755), 0);
  }

  void TearDown() override {
    stopViewer();
    ASSERT_EQ(system(("rm -rf '" + m_root + "'").c_str()), 0);
  }

  // The six GUI files in data/ beside the copy, but for p_skip.
  void copyGuiFiles(const std::string& p_skip = std::string()) {
    ASSERT_EQ(mkdir((m_root + "/data").c_str(), 0755), 0);
    for (const char* name : {"connect_host.zgp", "connect_usr_pwd.zgp", "connect_wait.zgp", "running_screen.zgp",
                             "trust_cert.zwg", "about.zwg"}) {
      if (p_skip != name) {
        ASSERT_TRUE(copyFile(std::string(VYXVIEWER_DATA_DIR) + "/" + name, m_root + "/data/" + name)) << name;
      }
    }
  }

  // What the OpenAL module reads beside the copy: the link it opens and the viewer's settings.
  void placeOpenAL() { ASSERT_EQ(viewer_road::placeOpenAL(m_root), ""); }

  // What a start on a display needs beside the program.
  void installBesideTheProgram() {
    copyGuiFiles();
    placeOpenAL();
  }

  // Starts the viewer with p_arguments on p_display (none when empty) and on the Wayland socket
  // p_waylandSocket (none when empty).
  void startViewer(const std::vector<std::string>& p_arguments, const std::string& p_display = std::string(),
                   const std::string& p_waylandSocket = std::string()) {
    ASSERT_EQ(m_pid, -1);
    m_pid = viewer_road::startViewerChild(m_viewer, m_root, m_config, "null", p_arguments, p_display, std::string(),
                                         p_waylandSocket);
    ASSERT_GT(m_pid, 0);
  }

  // The exit status once the viewer ended within p_timeout; nothing when it did not (it is then
  // killed) or when a signal ended it.
  std::optional<int> waitForExit(std::chrono::milliseconds p_timeout) {
    return viewer_road::waitForChildExit(m_pid, p_timeout);
  }

  // Runs the viewer to its end, at most 30 s.
  std::optional<int> runViewer(const std::vector<std::string>& p_arguments,
                               const std::string& p_display = std::string()) {
    startViewer(p_arguments, p_display);
    return waitForExit(std::chrono::seconds(30));
  }

  void stopViewer() { viewer_road::killChild(m_pid); }

  std::string standardOutput() { return readFile(m_root + "/stdout.txt"); }

  std::string userDataDirectory() const { return m_config + "/Orvantis/VYX/Viewer"; }
  std::string logDirectory() const { return userDataDirectory() + "/log"; }

  std::vector<std::string> directoryEntries(const std::string& p_directory) {
    std::vector<std::string> names;
    DIR* dir = opendir(p_directory.c_str());
    if (dir == nullptr) return names;
    while (dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
    return names;
  }

  // The viewer's log file (not its frame-rate log); empty when there is none.
  std::string logFilePath() {
    for (const std::string& name : directoryEntries(logDirectory())) {
      if (std::regex_match(name, std::regex(R"(vyxviewer_\d{4}-\d{2}-\d{2}_\d{9}\.log)"))) {
        return logDirectory() + "/" + name;
      }
    }
    return std::string();
  }

  // Each line of the log file as "<level> <module> <message>".
  std::vector<std::string> logMessages() {
    std::vector<std::string> messages;
    const std::string path = logFilePath();
    if (path.empty()) {
      return messages;
    }
    const std::regex line(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{6} \[ *\d+:\d+ *\] ([A-Z]+) +(\S+) (.*?) - (.*))");
    for (const std::string& text : splitLines(readFile(path))) {
      std::smatch match;
      EXPECT_TRUE(std::regex_match(text, match, line)) << text;
      if (!match.empty()) {
        messages.push_back(std::string(match[1]) + " " + std::string(match[2]) + " " + std::string(match[4]));
      }
    }
    return messages;
  }

  // Waits at most p_timeout for p_message among the log's messages.
  bool waitForLogMessage(const std::string& p_message, std::chrono::milliseconds p_timeout) {
    const auto deadline = std::chrono::steady_clock::now() + p_timeout;
    do {
      for (const std::string& message : logMessages()) {
        if (message == p_message) {
          return true;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }

  // The log's messages as one text, for failure output.
  std::string logText() {
    std::string text;
    for (const std::string& message : logMessages()) {
      text += message + "\n";
    }
    return text;
  }

  std::string m_root;
  std::string m_config;
  std::string m_viewer;
  pid_t m_pid = -1;
};

}  // namespace viewer_e2e
