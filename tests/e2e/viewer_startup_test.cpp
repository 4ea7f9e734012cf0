// Starts vyxviewer as an ordinary user with its own configuration directory and checks what
// its start-up leaves behind: the private log directory, the banner lines of the log file and the
// plug-ins it loaded from beside its executable.
// The checkout may sit below a directory that user cannot enter (a home of mode 0700), so the
// viewer runs from a copy in the test's temporary directory; it links our libraries statically
// and needs nothing else from the build tree.
#include <dirent.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr uid_t kNobody = 65534;

class ViewerStartup : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vyx-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_root = pattern;
    m_config = m_root + "/config";
    ASSERT_EQ(mkdir(m_config.c_str(), 0700), 0);
    if (geteuid() == 0) {
      // The run below drops to an ordinary user: it must own its configuration directory.
      ASSERT_EQ(chmod(m_root.c_str(), 0755), 0);
      ASSERT_EQ(chown(m_config.c_str(), kNobody, kNobody), 0);
    }
    m_viewer = m_root + "/vyxviewer";
    {
      std::ifstream source(VYXVIEWER_PATH, std::ios::binary);
      std::ofstream copy(m_viewer, std::ios::binary);
      copy << source.rdbuf();
      ASSERT_TRUE(source.good() && copy.good()) << "copying " << VYXVIEWER_PATH;
    }
    ASSERT_EQ(chmod(m_viewer.c_str(), 0755), 0);
  }
  void TearDown() override { ASSERT_EQ(system(("rm -rf '" + m_root + "'").c_str()), 0); }

  // Runs the viewer with the given arguments; returns its exit status (or -1 for a signal).
  int runViewer() {
    pid_t pid = fork();
    if (pid == 0) {
      // The supplementary groups go too: root's group would still open group-readable trees.
      if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
        _exit(120);
      }
      // The working directory inherited from the test run may be out of that user's reach.
      if (chdir(m_root.c_str()) != 0) {
        _exit(122);
      }
      setenv("XDG_CONFIG_HOME", m_config.c_str(), 1);
      execl(m_viewer.c_str(), "vyxviewer", static_cast<char*>(nullptr));
      _exit(121);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Copies the plug-in library to plugins/<p_name> beside the viewer; returns the copy's path.
  std::string copyPlugin(const char* p_library, const std::string& p_name) {
    mkdir((m_root + "/plugins").c_str(), 0755);
    const std::string plugin = m_root + "/plugins/" + p_name;
    std::ifstream source(p_library, std::ios::binary);
    std::ofstream copy(plugin, std::ios::binary);
    copy << source.rdbuf();
    EXPECT_TRUE(source.good() && copy.good()) << "copying " << p_library;
    return plugin;
  }

  std::vector<std::string> logFiles(const std::string& p_directory) {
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

  // Each line of the log file as "<level> <module> <message>".
  std::vector<std::string> logMessages(const std::string& p_path) {
    std::ifstream in(p_path);
    std::vector<std::string> messages;
    const std::regex line(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{6} \[ *\d+:\d+ *\] ([A-Z]+) +(\S+) (.*?) - (.*))");
    for (std::string text; std::getline(in, text);) {
      std::smatch match;
      EXPECT_TRUE(std::regex_match(text, match, line)) << text;
      if (!match.empty()) {
        // The viewer's own lines come from main.
        if (match[2] == "vyxviewer") {
          EXPECT_EQ(match[3], "int main(int, char**)") << text;
        }
        messages.push_back(std::string(match[1]) + " " + std::string(match[2]) + " " + std::string(match[4]));
      }
    }
    return messages;
  }

  std::string m_root;
  std::string m_config;
  std::string m_viewer;
};

TEST_F(ViewerStartup, WritesTheBannerToAPrivateLogFile) {
  ASSERT_EQ(runViewer(), 0);

  const std::string userData = m_config + "/Orvantis/VYX/Viewer";
  const std::string logDirectory = userData + "/log";
  struct stat info;
  ASSERT_EQ(stat(userData.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(stat(logDirectory.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  std::vector<std::string> files = logFiles(logDirectory);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_TRUE(std::regex_match(files[0], std::regex(R"(vyxviewer_\d{4}-\d{2}-\d{2}_\d{9}\.log)"))) << files[0];
  const std::string path = logDirectory + "/" + files[0];
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // Without a plugins directory beside it the viewer logs why and goes on.
  const std::vector<std::string> expected = {
      "INFO vyxviewer Version: VYX Viewer 2026.1.0",
      "INFO vyxviewer Features: OpenGL; Cairo; Vulkan; ShaderC; OpenAL; OggVorbis; OpenSSL",
      "INFO vyxviewer Compiler: GCC " + std::to_string(__GNUC__) + "." + std::to_string(__GNUC_MINOR__) + "." +
          std::to_string(__GNUC_PATCHLEVEL__),
      "INFO vyxviewer Orvantis Framework: v1.5.0",
      "INFO vyxviewer Operating System: Linux",
      "INFO vyxviewer CPU Architecture: x86_64",
      "INFO vyxviewer Platform Target: 64 bit",
      "INFO vyxviewer Initialize component module:core",
      "INFO vyxviewer Initialize component module:picture",
      "INFO vyxviewer Initialize plugin modules",
      "WARN common Unable to open directory: " + m_root + "/plugins",
      "WARN core Unable to get files in directory: " + m_root + "/plugins/",
      "WARN vyxviewer Unable to initialize plugin modules",
  };
  EXPECT_EQ(logMessages(path), expected);
}

TEST_F(ViewerStartup, LoadsThePlugInsBesideTheExecutable) {
  const std::string plugin = copyPlugin(ZOR_FIXTURE_PLUGIN_GOOD_PATH, "good.so");
  ASSERT_EQ(runViewer(), 0);

  const std::string logDirectory = m_config + "/Orvantis/VYX/Viewer/log";
  std::vector<std::string> files = logFiles(logDirectory);
  ASSERT_EQ(files.size(), 1u);
  std::vector<std::string> messages = logMessages(logDirectory + "/" + files[0]);
  // After the banner and the component modules: the plug-in is loaded and registers its class.
  ASSERT_GT(messages.size(), 9u);
  messages.erase(messages.begin(), messages.begin() + 9);
  const std::vector<std::string> expected = {
      "INFO vyxviewer Initialize plugin modules",
      "INFO core Loading plugin module: " + plugin,
      "INFO good Registered Fixture_good",
  };
  EXPECT_EQ(messages, expected);
}

// The codec plug-ins built beside the viewer load and stay: their version check and their
// component dependencies pass against the viewer's start-up.
TEST_F(ViewerStartup, KeepsTheCodecPlugIns) {
  const std::string turbojpeg = copyPlugin(ZOR_TURBOJPEG_PLUGIN_PATH, "zor_turbojpeg.so");
  ASSERT_EQ(runViewer(), 0);

  const std::string logDirectory = m_config + "/Orvantis/VYX/Viewer/log";
  std::vector<std::string> files = logFiles(logDirectory);
  ASSERT_EQ(files.size(), 1u);
  std::vector<std::string> messages = logMessages(logDirectory + "/" + files[0]);
  ASSERT_GT(messages.size(), 9u);
  messages.erase(messages.begin(), messages.begin() + 9);
  const std::vector<std::string> expected = {
      "INFO vyxviewer Initialize plugin modules",
      "INFO core Loading plugin module: " + turbojpeg,
  };
  EXPECT_EQ(messages, expected);
}

// A plug-in that calls a function no library defines is refused when it is loaded, with the
// loader's reason in the log, and the viewer starts with the other plug-ins.
TEST_F(ViewerStartup, SkipsAPlugInWithAnUnresolvedSymbolAndGoesOn) {
  const std::string unresolved = copyPlugin(ZOR_FIXTURE_PLUGIN_UNRESOLVED_PATH, "unresolved.so");
  copyPlugin(ZOR_FIXTURE_PLUGIN_GOOD_PATH, "good.so");
  ASSERT_EQ(runViewer(), 0);

  const std::string logDirectory = m_config + "/Orvantis/VYX/Viewer/log";
  std::vector<std::string> files = logFiles(logDirectory);
  ASSERT_EQ(files.size(), 1u);
  const std::vector<std::string> messages = logMessages(logDirectory + "/" + files[0]);
  std::string log;
  for (const std::string& message : messages) {
    log += message + "\n";
  }
  for (const std::string& expected : {
           "WARN common Unable to load library:unresolved.so with error:" + unresolved +
               ": undefined symbol: zor_fixture_undefinedFunction",
           "WARN core Unable to load library. Skip plugin module: " + unresolved,
           std::string("INFO good Registered Fixture_good"),
       }) {
    EXPECT_NE(std::find(messages.begin(), messages.end(), expected), messages.end()) << expected << "\n" << log;
  }
}

TEST_F(ViewerStartup, StartsWithoutALogFileWhenTheConfigurationDirectoryIsUnwritable) {
  // An unwritable configuration directory leaves the viewer without a log file: it logs to
  // standard output instead and still starts.
  ASSERT_EQ(chmod(m_config.c_str(), 0500), 0);
  EXPECT_EQ(runViewer(), 0);
  EXPECT_TRUE(logFiles(m_config).empty());
}

}  // namespace
