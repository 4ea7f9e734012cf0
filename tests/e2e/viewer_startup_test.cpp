// Starts vyxviewer as an ordinary user with its own configuration directory and checks what
// its start-up leaves behind before it needs a display: the private log directory, the banner and
// the component modules in the log file, the plug-ins it loaded from beside its executable, and
// the command-line options that end it before any window (version, help, an unknown argument).
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/viewer_process.h"

namespace {

using viewer_e2e::componentModules;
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
    linkOpenAL();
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

}  // namespace
