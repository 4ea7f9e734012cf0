// The viewer's settings and command line: which source wins, the options main reads itself, the
// texts it prints instead of starting, the certificate lists and the password left behind in the
// process's arguments.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "apps/vyxviewer/process/viewer.h"
#include "apps/vyxviewer/resources/about_credits.h"
#include "apps/vyxviewer/settings/viewer_settings.h"
#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/list.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"

namespace vyx_settings_test {

using namespace zor;
using vyx::SettingsOutcomeEnum;
using zor_core_test::captureStdout;
using zor_core_test::contains;

const char* const kEnvironmentNames[] = {
    "VYX_VIEWER_AUDIO_ENABLE",
    "VYX_VIEWER_DISPLAY_CODEC_MODULES",
    "VYX_VIEWER_DISPLAY_CODEC_NAMES",
    "VYX_VIEWER_DISPLAY_ENABLE",
    "VYX_VIEWER_INPUT_ENABLE",
    "VYX_VIEWER_CLIPBOARD_ENABLE",
    "VYX_VIEWER_FILE_ENABLE",
    "VYX_VIEWER_SECURITY_SELF_SIGNED_CERTIFICATES",
    "VYX_VIEWER_SECURITY_CA_BUNDLES",
    "VYX_VIEWER_SECURITY_DEFAULT_VERIFY_PATHS",
    "VYX_VIEWER_LOG_LEVEL",
    "VYX_VIEWER_TRANSPORT_USE_TCP",
    "VYX_VIEWER_TRANSPORT_TCP_PORT",
    "VYX_VIEWER_TRANSPORT_WSS_PORT",
};

std::vector<std::string> splitLines(const std::string& p_text) {
  std::vector<std::string> lines;
  std::istringstream in(p_text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// A command line whose bytes the viewer may overwrite, as the process's own arguments.
class CommandLine {
 public:
  explicit CommandLine(const std::vector<std::string>& p_arguments) {
    m_bytes.push_back(toBytes("vyxviewer"));
    for (const std::string& argument : p_arguments) {
      m_bytes.push_back(toBytes(argument));
    }
    for (std::vector<char>& bytes : m_bytes) {
      m_argv.push_back(bytes.data());
    }
    m_argv.push_back(nullptr);
  }
  int argc() const { return static_cast<int>(m_bytes.size()); }
  char** argv() { return m_argv.data(); }
  // The bytes of argument p_index as they are now, its terminating NUL left out.
  std::string bytesOf(size_t p_index) const { return std::string(m_bytes[p_index].data(), m_bytes[p_index].size() - 1); }

 private:
  static std::vector<char> toBytes(const std::string& p_text) {
    std::vector<char> bytes(p_text.begin(), p_text.end());
    bytes.push_back('\0');
    return bytes;
  }
  std::vector<std::vector<char>> m_bytes;
  std::vector<char*> m_argv;
};

// An installed application data with the core module up, a viewer whose resources directory is a
// directory of the test's own, a system file there too, and none of the viewer's environment
// variables (those of the test's own environment come back afterwards).
class ViewerSettingsTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    // As at start-up: what the settings handler notes at DEBUG is not logged.
    m_appData->setLogLevel(LogLevelEnum::INFO);
    char pattern[] = "/tmp/vyx_settings_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_directory = std::string(pattern) + "/";
    ASSERT_EQ(system(("mkdir -p '" + m_directory + "resources/conf'").c_str()), 0);
    for (const char* name : kEnvironmentNames) {
      if (const char* value = getenv(name)) {
        m_savedEnvironment[name] = value;
      }
      unsetenv(name);
    }
    m_viewer = std::make_unique<vyx::Viewer>();
    m_viewer->m_resourcesDirectory = String((m_directory + "resources/").c_str());
  }
  void TearDown() override {
    m_viewer.reset();
    for (const char* name : kEnvironmentNames) {
      unsetenv(name);
    }
    for (const auto& [name, value] : m_savedEnvironment) {
      setenv(name.c_str(), value.c_str(), 1);
    }
    EXPECT_EQ(system(("rm -rf '" + m_directory + "'").c_str()), 0);
    InstalledApplicationData::TearDown();
  }

  // A fresh installation for the next case of a table, with the system and local files it names
  // (none where null).
  void startAfresh(const char* p_systemConf, const char* p_localConf) {
    TearDown();
    SetUp();
    if (p_systemConf != nullptr) {
      write("system.conf", p_systemConf);
    }
    if (p_localConf != nullptr) {
      write("resources/conf/vyx.conf", p_localConf);
    }
  }
  void write(const std::string& p_path, const std::string& p_text) {
    std::ofstream(m_directory + p_path, std::ios::binary) << p_text;
  }
  std::string systemConfPath() const { return m_directory + "system.conf"; }
  std::string resources() const { return m_directory + "resources/"; }

  // readViewerSettings over p_arguments, with what it wrote to standard output.
  SettingsOutcomeEnum read(CommandLine& p_commandLine, std::string* p_output = nullptr) {
    SettingsOutcomeEnum outcome = SettingsOutcomeEnum::RUN;
    const std::string output = captureStdout([&] {
      outcome = vyx::readViewerSettings(*m_viewer, p_commandLine.argc(), p_commandLine.argv(), systemConfPath().c_str());
    });
    if (p_output != nullptr) {
      *p_output = output;
    }
    return outcome;
  }
  SettingsOutcomeEnum read(const std::vector<std::string>& p_arguments, std::string* p_output = nullptr) {
    CommandLine commandLine(p_arguments);
    return read(commandLine, p_output);
  }

  std::string m_directory;
  std::map<std::string, std::string> m_savedEnvironment;
  std::unique_ptr<vyx::Viewer> m_viewer;
};

// Each source overrides the ones below it for what it names and leaves the rest: the default, the
// system file, the environment, the local file and the command line.
TEST_F(ViewerSettingsTest, EachSourceOverridesTheOnesBelowIt) {
  struct Case {
    const char* m_name;
    const char* m_systemConf;
    std::map<std::string, std::string> m_environment;
    const char* m_localConf;
    std::vector<std::string> m_arguments;
    uint16_t m_tcpPort;
    LogLevelEnum m_logLevel;
    bool m_useWss;
  };
  const Case cases[] = {
      {"defaults", nullptr, {}, nullptr, {}, 4815, LogLevelEnum::INFO, true},
      {"system file", "[transport]\ntcp-port = 1001\n", {}, nullptr, {}, 1001, LogLevelEnum::INFO, true},
      {"environment over the system file",
       "[transport]\ntcp-port = 1001\n",
       {{"VYX_VIEWER_TRANSPORT_TCP_PORT", "1002"}},
       nullptr,
       {},
       1002,
       LogLevelEnum::INFO,
       true},
      {"local file over the environment",
       "[transport]\ntcp-port = 1001\n",
       {{"VYX_VIEWER_TRANSPORT_TCP_PORT", "1002"}},
       "[transport]\ntcp-port = 1003\n",
       {},
       1003,
       LogLevelEnum::INFO,
       true},
      {"command line over the local file",
       "[transport]\ntcp-port = 1001\n",
       {{"VYX_VIEWER_TRANSPORT_TCP_PORT", "1002"}},
       "[transport]\ntcp-port = 1003\n",
       {"--tcp-port", "1004"},
       1004,
       LogLevelEnum::INFO,
       true},
      {"a source names only its own settings",
       "[transport]\ntcp-port = 1001\n[log]\nlevel = trace\n",
       {{"VYX_VIEWER_TRANSPORT_USE_TCP", "1"}},
       "[log]\nlevel = warning\n",
       {},
       1001,
       LogLevelEnum::WARN,
       false},
      {"local error over environment debug",
       nullptr,
       {{"VYX_VIEWER_LOG_LEVEL", "debug"}},
       "[log]\nlevel = error\n",
       {},
       4815,
       LogLevelEnum::ERROR,
       true},
      {"--log-level debug over the local file",
       nullptr,
       {{"VYX_VIEWER_LOG_LEVEL", "debug"}},
       "[log]\nlevel = error\n",
       {"--log-level", "debug"},
       4815,
       LogLevelEnum::DEBUG,
       true},
      {"--log-level verbose keeps the level a lower source set",
       nullptr,
       {},
       "[log]\nlevel = error\n",
       {"--log-level", "verbose"},
       4815,
       LogLevelEnum::ERROR,
       true},
      {"--log-level verbose alone keeps info", nullptr, {}, nullptr, {"--log-level", "verbose"}, 4815,
       LogLevelEnum::INFO, true},
      {"--use-tcp then --use-wss", nullptr, {}, nullptr, {"--use-tcp", "--use-wss"}, 4815, LogLevelEnum::INFO, true},
      {"--use-wss then --use-tcp", nullptr, {}, nullptr, {"--use-wss", "--use-tcp"}, 4815, LogLevelEnum::INFO, false},
      {"--use-wss over the environment's tcp",
       nullptr,
       {{"VYX_VIEWER_TRANSPORT_USE_TCP", "yes"}},
       nullptr,
       {"--use-wss"},
       4815,
       LogLevelEnum::INFO,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    startAfresh(c.m_systemConf, c.m_localConf);
    for (const auto& [name, value] : c.m_environment) {
      ASSERT_EQ(setenv(name.c_str(), value.c_str(), 1), 0);
    }
    ASSERT_EQ(read(c.m_arguments), SettingsOutcomeEnum::RUN);
    EXPECT_EQ(m_viewer->m_tcpPort, c.m_tcpPort);
    EXPECT_EQ(m_viewer->m_clientRemoteSettings.m_log.m_logLevel, c.m_logLevel);
    EXPECT_EQ(m_appData->getLogLevel(), c.m_logLevel);
    EXPECT_EQ(m_viewer->m_useWss != FALSE, c.m_useWss);
  }
}

// Every declared setting reaches its field from its own variable name, section and switch.
TEST_F(ViewerSettingsTest, EverySettingReachesItsField) {
  setenv("VYX_VIEWER_DISPLAY_CODEC_NAMES", "qoi", 1);
  setenv("VYX_VIEWER_INPUT_ENABLE", "off", 1);
  setenv("VYX_VIEWER_TRANSPORT_WSS_PORT", "9443", 1);
  write("resources/conf/vyx.conf",
        "[display]\ncodec-modules = \"qoi, stb_image\"\n[clipboard]\nchannel-enable = false\n"
        "[security]\ndefault-verify-paths = true\n");
  ASSERT_EQ(read({"--audio-disable", "--display-disable", "--file-disable", "--security-self-signed-certificates",
                  "/s.pem"}),
            SettingsOutcomeEnum::RUN);
  const ClientRemoteSettings& settings = m_viewer->m_clientRemoteSettings;
  EXPECT_EQ(settings.m_audio.m_channelEnabled, FALSE);
  EXPECT_EQ(settings.m_display.m_codecModules, String("qoi, stb_image"));
  EXPECT_EQ(settings.m_display.m_codecNames, String("qoi"));
  EXPECT_EQ(settings.m_display.m_channelEnabled, FALSE);
  EXPECT_EQ(settings.m_input.m_channelEnabled, FALSE);
  EXPECT_EQ(settings.m_clipboard.m_channelEnabled, FALSE);
  EXPECT_EQ(settings.m_file.m_channelEnabled, FALSE);
  EXPECT_EQ(settings.m_security.m_selfSignedCertificates, String("/s.pem"));
  EXPECT_EQ(settings.m_security.m_defaultVerifyPaths, TRUE);
  EXPECT_EQ(m_viewer->m_wssPort, 9443);

  // Left to their defaults, the channels are on and the codec lists are the full ones.
  TearDown();
  SetUp();
  ASSERT_EQ(read({}), SettingsOutcomeEnum::RUN);
  const ClientRemoteSettings& defaults = m_viewer->m_clientRemoteSettings;
  for (uint8_t enabled : {defaults.m_audio.m_channelEnabled, defaults.m_display.m_channelEnabled,
                          defaults.m_input.m_channelEnabled, defaults.m_clipboard.m_channelEnabled,
                          defaults.m_file.m_channelEnabled}) {
    EXPECT_EQ(enabled, TRUE);
  }
  EXPECT_EQ(defaults.m_display.m_codecModules, String("ffmpeg, turbojpeg, stb_image, qoi"));
  EXPECT_EQ(defaults.m_display.m_codecNames, String("av1, h264, vp9, mpeg1video, jpeg, qoi"));
  EXPECT_EQ(defaults.m_security.m_defaultVerifyPaths, FALSE);
  EXPECT_EQ(m_viewer->m_wssPort, 8191);
  EXPECT_EQ(m_viewer->m_selfSignedCertificatesList, nullptr);
  EXPECT_EQ(m_viewer->m_caBundlesList, nullptr);
}

// A value a setting cannot take as its kind, from the system file, the environment, the local
// file or the command line, gives a WARN line naming the setting and the value; the setting keeps
// what a lower source gave it, or, on the command line, takes what the value reads as.
TEST_F(ViewerSettingsTest, AValueOfTheWrongKindIsReportedFromEverySource) {
  struct Case {
    const char* m_name;
    const char* m_systemConf;
    const char* m_environment;  // "NAME=value"
    const char* m_localConf;
    std::vector<std::string> m_arguments;
    uint16_t m_tcpPort;
    LogLevelEnum m_logLevel;
    const char* m_warning;
  };
  const Case cases[] = {
      {"a port as text in the local file", nullptr, nullptr, "[transport]\ntcp-port = fast\n", {}, 4815,
       LogLevelEnum::INFO, "Setting transport.tcp-port: value fast is not a whole number, the setting keeps its value"},
      {"a port as text in the local file keeps the system file's", "[transport]\ntcp-port = 1001\n", nullptr,
       "[transport]\ntcp-port = \"1003\"\n", {}, 1001, LogLevelEnum::INFO,
       "Setting transport.tcp-port: value 1003 is a text where a number is wanted"},
      {"a port as text in the system file", "[transport]\ntcp-port = fast\n", nullptr, nullptr, {}, 4815,
       LogLevelEnum::INFO, "Setting transport.tcp-port: value fast is not a whole number, the setting keeps its value"},
      {"a port with a tail in the environment", nullptr, "VYX_VIEWER_TRANSPORT_TCP_PORT=1002x", nullptr, {}, 4815,
       LogLevelEnum::INFO,
       "Setting VYX_VIEWER_TRANSPORT_TCP_PORT: value 1002x is not a whole number, the setting keeps its value"},
      {"a port as text on the command line", nullptr, nullptr, nullptr, {"--tcp-port", "fast"}, 1,
       LogLevelEnum::INFO, "Setting --tcp-port: value fast is not a whole number, taken as 0"},
      {"a port out of range on the command line", nullptr, nullptr, nullptr, {"--tcp-port", "70000"}, 65535,
       LogLevelEnum::INFO, "Setting --tcp-port: value 70000 is out of range, clamped to 65535"},
      {"a log level as a number in the local file", nullptr, nullptr, "[log]\nlevel = 4\n", {}, 4815,
       LogLevelEnum::INFO, "Setting log.level: value 4 is a number where a text is wanted"},
      {"an unknown log level in the environment", nullptr, "VYX_VIEWER_LOG_LEVEL=loud", nullptr, {}, 4815,
       LogLevelEnum::INFO, "Setting VYX_VIEWER_LOG_LEVEL: value loud is not a known name"},
      {"a flag as a word it does not know", nullptr, nullptr, "[audio]\nchannel-enable = sometimes\n", {}, 4815,
       LogLevelEnum::INFO, "Setting audio.channel-enable: value sometimes is not a Boolean"},
      {"a codec list as a number", nullptr, nullptr, "[display]\ncodec-names = 264\n", {}, 4815,
       LogLevelEnum::INFO, "Setting display.codec-names: value 264 is a number where a text is wanted"},
      // Outside text quoted in the line keeps it one line: control bytes are shown escaped.
      {"a flag with an unterminated quote in the local file", nullptr, nullptr, "[transport]\nuse-tcp = \"yes\n", {},
       4815, LogLevelEnum::INFO,
       "Setting transport.use-tcp: value \"yes\\n is not a Boolean, the setting keeps its value"},
      {"a log level with an unterminated quote in the system file", "[log]\nlevel = \"debug\r\n", nullptr, nullptr, {},
       4815, LogLevelEnum::INFO,
       "Setting log.level: value \"debug\\r\\n is not a known name, the setting keeps its value"},
      {"a log level with a line end in the environment", nullptr, "VYX_VIEWER_LOG_LEVEL=debug\r\nINFO  fake", nullptr,
       {}, 4815, LogLevelEnum::INFO,
       "Setting VYX_VIEWER_LOG_LEVEL: value debug\\r\\nINFO  fake is not a known name, the setting keeps its value"},
      {"a log level with a control byte on the command line", nullptr, nullptr, nullptr,
       {"--log-level", "de\x1b[2Kbug"}, 4815, LogLevelEnum::INFO,
       "Setting --log-level: value de\\x1b[2Kbug is not a known name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    startAfresh(c.m_systemConf, c.m_localConf);
    if (c.m_environment != nullptr) {
      const std::string assignment = c.m_environment;
      const size_t equals = assignment.find('=');
      ASSERT_EQ(setenv(assignment.substr(0, equals).c_str(), assignment.substr(equals + 1).c_str(), 1), 0);
    }
    std::string output;
    ASSERT_EQ(read(c.m_arguments, &output), SettingsOutcomeEnum::RUN);
    EXPECT_EQ(m_viewer->m_tcpPort, c.m_tcpPort);
    EXPECT_EQ(m_viewer->m_clientRemoteSettings.m_log.m_logLevel, c.m_logLevel);
    EXPECT_EQ(m_viewer->m_clientRemoteSettings.m_audio.m_channelEnabled, TRUE);
    EXPECT_EQ(m_viewer->m_clientRemoteSettings.m_display.m_codecNames, String("av1, h264, vp9, mpeg1video, jpeg, qoi"));
    bool reported = false;
    for (const std::string& line : splitLines(output)) {
      reported = reported || (contains(line, "WARN") && contains(line, c.m_warning));
      // One line a message: each begins with its time stamp, none is the tail of another.
      EXPECT_TRUE(std::regex_search(line, std::regex("^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:.]+ \\[ *[0-9]+:[0-9]+ *\\] ")))
          << line;
    }
    EXPECT_TRUE(reported) << output;
  }
}

// The port the viewer dials, from a value that reads whole, one out of range, or one that does not
// read as a number, given by a configuration file or by the environment: the same value gives
// the same port and the same single WARN line from either, and a refused value leaves the port
// the layers below gave (the default, or the system file's).
TEST_F(ViewerSettingsTest, APortReadsAlikeFromTheFileAndTheEnvironment) {
  struct Case {
    const char* m_value;
    // 0: the port the layers below gave.
    uint16_t m_port;
    // After "Setting <name>: value <value> "; empty: no WARN.
    const char* m_warning;
  };
  const Case cases[] = {
      {"81x", 0, "is not a whole number, the setting keeps its value"},
      {"abc", 0, "is not a whole number, the setting keeps its value"},
      {"", 0, "is not a whole number, the setting keeps its value"},
      {"-5", 1, "is out of range, clamped to 1"},
      {"70000", 65535, "is out of range, clamped to 65535"},
      {"9001", 9001, ""},
  };
  for (const bool fromFile : {true, false}) {
    for (const bool systemFileBelow : {false, true}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(fromFile ? "local file" : "environment") + " gives \"" + c.m_value + "\"" +
                     (systemFileBelow ? " over the system file's 9443" : ""));
        // The entry after it shows that an empty value does not take the next line's.
        const std::string entry = std::string("[transport]\nwss-port = ") + c.m_value + "\ntcp-port = 4816\n";
        startAfresh(systemFileBelow ? "[transport]\nwss-port = 9443\n" : nullptr, fromFile ? entry.c_str() : nullptr);
        if (!fromFile) {
          ASSERT_EQ(setenv("VYX_VIEWER_TRANSPORT_WSS_PORT", c.m_value, 1), 0);
        }
        std::string output;
        ASSERT_EQ(read({}, &output), SettingsOutcomeEnum::RUN);
        const uint16_t below = systemFileBelow ? 9443 : 8191;
        EXPECT_EQ(m_viewer->m_wssPort, c.m_port != 0 ? c.m_port : below);
        EXPECT_EQ(m_viewer->m_tcpPort, fromFile ? 4816 : 4815);
        std::vector<std::string> warnings;
        for (const std::string& line : splitLines(output)) {
          if (contains(line, "WARN")) {
            warnings.push_back(line);
          }
        }
        if (c.m_warning[0] == '\0') {
          EXPECT_TRUE(warnings.empty()) << output;
          continue;
        }
        const std::string origin = fromFile ? "transport.wss-port" : "VYX_VIEWER_TRANSPORT_WSS_PORT";
        EXPECT_EQ(warnings.size(), 1u) << output;
        EXPECT_TRUE(!warnings.empty() &&
                    contains(warnings[0], "Setting " + origin + ": value " + c.m_value + " " + c.m_warning))
            << output;
      }
    }
  }
}

// A number, a flag's word and an enumeration's name read whole, alike from every layer that can
// give them: a file (its value quoted, as a text that keeps its blanks, or as it stands), the
// environment, and the command line for a setting that takes a value there. Blanks around the
// value are not part of it; a value that is wrong as a whole (a second word after a name, a word
// after a quoted one, a word after a number) is refused with one WARN naming all of it, and the
// setting keeps what the layer below gave: the system file's value, or the default under the
// system file itself.
TEST_F(ViewerSettingsTest, AValueReadsWholeAlikeFromEveryLayer) {
  enum class Layer { SYSTEM_FILE, ENVIRONMENT, LOCAL_FILE, COMMAND_LINE };
  struct Setting {
    const char* m_section;
    const char* m_key;
    const char* m_environment;
    // Null for a flag, which takes no value on the command line.
    const char* m_switch;
    // What the viewer makes of the setting ("tcp"/"wss", a level, a port) by default, and with the
    // system file's m_below, which lies under every other layer.
    const char* m_default;
    const char* m_below;
    const char* m_fromBelow;
  };
  const Setting useTcp{"transport", "use-tcp", "VYX_VIEWER_TRANSPORT_USE_TCP", nullptr, "wss", "on", "tcp"};
  const Setting logLevel{"log", "level", "VYX_VIEWER_LOG_LEVEL", "--log-level", "INFO", "error", "ERROR"};
  const Setting wssPort{"transport", "wss-port", "VYX_VIEWER_TRANSPORT_WSS_PORT", "--wss-port", "8191", "9443",
                        "9443"};
  enum class InFile { QUOTED, AS_IT_STANDS };
  struct Case {
    const Setting* m_setting;
    const char* m_value;
    InFile m_inFile;
    // What the viewer makes of the value; null where it is refused.
    const char* m_expected;
  };
  const Case cases[] = {
      {&useTcp, "yes ", InFile::QUOTED, "tcp"},
      {&useTcp, " on", InFile::QUOTED, "tcp"},
      {&useTcp, "\tTrue\t", InFile::QUOTED, "tcp"},
      {&useTcp, " 1", InFile::QUOTED, "tcp"},
      {&useTcp, " sometimes ", InFile::QUOTED, nullptr},
      {&useTcp, "yes no", InFile::AS_IT_STANDS, nullptr},
      {&useTcp, "\"yes\" no", InFile::AS_IT_STANDS, nullptr},
      {&logLevel, " debug", InFile::QUOTED, "DEBUG"},
      {&logLevel, "trace ", InFile::QUOTED, "TRACE"},
      {&logLevel, " loud ", InFile::QUOTED, nullptr},
      {&logLevel, "debug trace", InFile::AS_IT_STANDS, nullptr},
      {&logLevel, "de bug", InFile::AS_IT_STANDS, nullptr},
      {&logLevel, "debug trace", InFile::QUOTED, nullptr},
      {&logLevel, "\"debug\" trace", InFile::AS_IT_STANDS, nullptr},
      {&logLevel, "4 debug", InFile::AS_IT_STANDS, nullptr},
      {&wssPort, " 9001 ", InFile::AS_IT_STANDS, "9001"},
  };
  auto observed = [this](const Setting* p_setting) -> std::string {
    const std::string key = p_setting->m_key;
    if (key == "wss-port") {
      return std::to_string(m_viewer->m_wssPort);
    }
    if (key == "use-tcp") {
      return m_viewer->m_useWss ? "wss" : "tcp";
    }
    String name;
    int level = static_cast<int>(m_viewer->m_clientRemoteSettings.m_log.m_logLevel);
    EXPECT_EQ(vyx::parseLogLevelSetting(name, level, FALSE), TRUE);
    return name.getData();
  };
  for (const Case& c : cases) {
    const Setting& setting = *c.m_setting;
    const std::string section = std::string("[") + setting.m_section + "]\n" + setting.m_key + " = ";
    const std::string file =
        section + (c.m_inFile == InFile::QUOTED ? "\"" + std::string(c.m_value) + "\"" : c.m_value) + "\n";
    const std::string below = section + setting.m_below + "\n";
    const std::string key = std::string(setting.m_section) + "." + setting.m_key;
    for (const Layer layer : {Layer::SYSTEM_FILE, Layer::ENVIRONMENT, Layer::LOCAL_FILE, Layer::COMMAND_LINE}) {
      if (layer == Layer::COMMAND_LINE && setting.m_switch == nullptr) {
        continue;
      }
      const char* const layerNames[] = {"system file", "environment", "local file", "command line"};
      SCOPED_TRACE(std::string(layerNames[static_cast<int>(layer)]) + " gives " + key + " = [" + c.m_value + "]" +
                   (c.m_inFile == InFile::QUOTED ? " quoted" : ""));
      startAfresh(layer == Layer::SYSTEM_FILE ? file.c_str() : below.c_str(),
                  layer == Layer::LOCAL_FILE ? file.c_str() : nullptr);
      if (layer == Layer::ENVIRONMENT) {
        ASSERT_EQ(setenv(setting.m_environment, c.m_value, 1), 0);
      }
      std::vector<std::string> arguments;
      if (layer == Layer::COMMAND_LINE) {
        arguments = {setting.m_switch, c.m_value};
      }
      std::string output;
      ASSERT_EQ(read(arguments, &output), SettingsOutcomeEnum::RUN);
      const char* const kept = layer == Layer::SYSTEM_FILE ? setting.m_default : setting.m_fromBelow;
      EXPECT_EQ(observed(&setting), c.m_expected != nullptr ? c.m_expected : kept);
      std::vector<std::string> warnings;
      for (const std::string& line : splitLines(output)) {
        if (contains(line, "WARN")) {
          warnings.push_back(line);
        }
      }
      if (c.m_expected != nullptr) {
        EXPECT_TRUE(warnings.empty()) << output;
        continue;
      }
      const std::string origin = layer == Layer::ENVIRONMENT    ? setting.m_environment
                                 : layer == Layer::COMMAND_LINE ? setting.m_switch
                                                                : key;
      EXPECT_EQ(warnings.size(), 1u) << output;
      EXPECT_TRUE(!warnings.empty() && contains(warnings[0], "Setting " + origin + ": value " + c.m_value + " is not"))
          << output;
    }
  }
}

// main's own options: known by the text before the first ".", "--opengl" only whole, a value
// option takes the next argument whatever it looks like, and help, version and about stop the
// walk where they stand.
TEST_F(ViewerSettingsTest, MainsOwnOptions) {
  struct Case {
    std::vector<std::string> m_arguments;
    SettingsOutcomeEnum m_outcome;
    const char* m_host;
    bool m_preferOpenGL;
    bool m_useGpuRendering;
    bool m_useHardwareDecoding;
    // The first line printed, for help, version and about.
    const char* m_firstLine;
  };
  const Case cases[] = {
      {{"-h.x"}, SettingsOutcomeEnum::PRINTED, "", false, true, true, "Usage: vyxviewer [options]"},
      {{"--help.anything.more"}, SettingsOutcomeEnum::PRINTED, "", false, true, true, "Usage: vyxviewer [options]"},
      {{"--version"}, SettingsOutcomeEnum::PRINTED, "", false, true, true, "Version: VYX Viewer 2026.1.0"},
      {{"-a"}, SettingsOutcomeEnum::PRINTED, "", false, true, true, vyx_resources::kAboutCredits[0]},
      {{"--opengl.x"}, SettingsOutcomeEnum::UNKNOWN_ARGUMENT, "", false, true, true, nullptr},
      {{"--host"}, SettingsOutcomeEnum::RUN, "", false, true, true, nullptr},
      {{"--host", "--opengl"}, SettingsOutcomeEnum::RUN, "--opengl", false, true, true, nullptr},
      {{"--host.x", "server:4433"}, SettingsOutcomeEnum::RUN, "server:4433", false, true, true, nullptr},
      {{"--opengl"}, SettingsOutcomeEnum::RUN, "", true, true, true, nullptr},
      {{"--software-rendering", "--opengl"}, SettingsOutcomeEnum::RUN, "", true, true, true, nullptr},
      {{"--opengl", "--software-rendering"}, SettingsOutcomeEnum::RUN, "", true, false, true, nullptr},
      {{"--software-decoding"}, SettingsOutcomeEnum::RUN, "", false, true, false, nullptr},
      // What follows help is not read, not even an unknown argument.
      {{"--host", "a", "-v", "--bogus"}, SettingsOutcomeEnum::PRINTED, "a", false, true, true,
       "Version: VYX Viewer 2026.1.0"},
      {{"--bogus", "-h"}, SettingsOutcomeEnum::UNKNOWN_ARGUMENT, "", false, true, true, nullptr},
      // A setting's value missing at the end is an unknown command too.
      {{"--tcp-port"}, SettingsOutcomeEnum::UNKNOWN_ARGUMENT, "", false, true, true, nullptr},
      {{"-x"}, SettingsOutcomeEnum::UNKNOWN_ARGUMENT, "", false, true, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_arguments.front() + (c.m_arguments.size() > 1 ? " " + c.m_arguments[1] : std::string()));
    TearDown();
    SetUp();
    m_appData->setLogLevel(LogLevelEnum::WARN);
    std::string output;
    EXPECT_EQ(read(c.m_arguments, &output), c.m_outcome);
    EXPECT_EQ(m_viewer->m_remoteHost, String(c.m_host));
    EXPECT_EQ(m_viewer->m_preferOpenGL != FALSE, c.m_preferOpenGL);
    EXPECT_EQ(m_viewer->m_useGpuRendering != FALSE, c.m_useGpuRendering);
    EXPECT_EQ(m_viewer->m_useHardwareDecoding != FALSE, c.m_useHardwareDecoding);
    if (c.m_firstLine != nullptr) {
      ASSERT_FALSE(splitLines(output).empty());
      EXPECT_EQ(splitLines(output).front(), c.m_firstLine);
    }
    if (c.m_outcome == SettingsOutcomeEnum::UNKNOWN_ARGUMENT) {
      EXPECT_TRUE(contains(output, "Unknown command:" + c.m_arguments.front() + ". Run -h or --help for instructions"))
          << output;
      EXPECT_TRUE(contains(output, "ERROR")) << output;
    }
    // Only a run goes on to apply the log level.
    EXPECT_EQ(m_appData->getLogLevel(),
              c.m_outcome == SettingsOutcomeEnum::RUN ? LogLevelEnum::INFO : LogLevelEnum::WARN);
  }
}

TEST_F(ViewerSettingsTest, CredentialsAndMonitorTakeTheNextArgument) {
  ASSERT_EQ(read({"--username.x", "alice", "--monitor", "\\\\.\\DISPLAY2", "--host", "h", "--username", "bob"}),
            SettingsOutcomeEnum::RUN);
  EXPECT_EQ(m_viewer->m_remoteUsername, String("bob"));
  EXPECT_EQ(m_viewer->m_remoteMonitorName, String("\\\\.\\DISPLAY2"));
  EXPECT_EQ(m_viewer->m_remoteHost, String("h"));
  EXPECT_EQ(m_viewer->m_remotePassword, String());
}

// Other users read a process's arguments for as long as it runs: once copied, the password's
// bytes are gone from them, and the password reaches no log line.
TEST_F(ViewerSettingsTest, ThePasswordIsOverwrittenInTheArgumentsAndNeverLogged) {
  CommandLine commandLine({"--username", "alice", "--password", "s3cret-pw", "--bogus"});
  std::string output;
  EXPECT_EQ(read(commandLine, &output), SettingsOutcomeEnum::UNKNOWN_ARGUMENT);
  EXPECT_EQ(m_viewer->m_remotePassword, String("s3cret-pw"));
  EXPECT_EQ(commandLine.bytesOf(4), std::string(9, '\0'));
  EXPECT_EQ(commandLine.bytesOf(3), "--password");
  EXPECT_EQ(commandLine.bytesOf(2), "alice");
  EXPECT_FALSE(contains(output, "s3cret")) << output;

  // Given last, "--password" copies nothing and overwrites nothing.
  TearDown();
  SetUp();
  CommandLine last({"--host", "h", "--password"});
  EXPECT_EQ(read(last), SettingsOutcomeEnum::RUN);
  EXPECT_EQ(m_viewer->m_remotePassword, String());
  EXPECT_EQ(last.bytesOf(2), "h");
  EXPECT_EQ(last.bytesOf(3), "--password");

  // A password glued to its option is no option: the unknown-command line names it without it.
  TearDown();
  SetUp();
  CommandLine glued({"--password=s3cret-pw"});
  EXPECT_EQ(read(glued, &output), SettingsOutcomeEnum::UNKNOWN_ARGUMENT);
  EXPECT_TRUE(contains(output, "Unknown command:--password=***. Run -h or --help for instructions")) << output;
  EXPECT_FALSE(contains(output, "s3cret")) << output;
}

// Relative entries go below the resources directory ("{r}" in the table), absolute ones stay, and
// every slash reads "/"; an empty text makes no list.
TEST_F(ViewerSettingsTest, CertificateListsFromTheirSettings) {
  struct Case {
    const char* m_name;
    std::vector<std::string> m_arguments;
    std::map<std::string, std::string> m_environment;
    std::optional<std::vector<std::string>> m_selfSigned;
    std::optional<std::vector<std::string>> m_caBundles;
  };
  const Case cases[] = {
      {"ca-bundles relative and absolute",
       {"--security-ca-bundles", "a.pem;/x/b.pem"},
       {},
       std::nullopt,
       std::vector<std::string>{"{r}a.pem", "/x/b.pem"}},
      {"self-signed from the environment, backslashes made slashes",
       {},
       {{"VYX_VIEWER_SECURITY_SELF_SIGNED_CERTIFICATES", "certs\\one.pem; /etc\\two.pem"}},
       std::vector<std::string>{"{r}certs/one.pem", "/etc/two.pem"},
       std::nullopt},
      {"both, one entry each", {"--security-self-signed-certificates", "s.pem", "--security-ca-bundles", "/c.pem"},
       {}, std::vector<std::string>{"{r}s.pem"}, std::vector<std::string>{"/c.pem"}},
  };
  auto expand = [this](std::optional<std::vector<std::string>> p_entries) {
    if (p_entries.has_value()) {
      for (std::string& entry : *p_entries) {
        if (entry.rfind("{r}", 0) == 0) {
          entry = resources() + entry.substr(3);
        }
      }
    }
    return p_entries;
  };
  auto listOf = [](const List<String>* p_list) -> std::optional<std::vector<std::string>> {
    if (p_list == nullptr) {
      return std::nullopt;
    }
    std::vector<std::string> entries;
    for (List<String>::const_iterator it = p_list->beginConst(); it != p_list->endConst(); ++it) {
      entries.push_back(it->getData());
    }
    return entries;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    TearDown();
    SetUp();
    for (const auto& [name, value] : c.m_environment) {
      ASSERT_EQ(setenv(name.c_str(), value.c_str(), 1), 0);
    }
    ASSERT_EQ(read(c.m_arguments), SettingsOutcomeEnum::RUN);
    EXPECT_EQ(listOf(m_viewer->m_selfSignedCertificatesList), expand(c.m_selfSigned));
    EXPECT_EQ(listOf(m_viewer->m_caBundlesList), expand(c.m_caBundles));
  }
}

// main's options, then the fourteen settings in their order of declaration, every colon in the
// 48th column.
TEST_F(ViewerSettingsTest, TheHelpText) {
  std::string output;
  ASSERT_EQ(read({"--help"}, &output), SettingsOutcomeEnum::PRINTED);
  auto line = [](const std::string& p_switches, const char* p_kind, const std::string& p_text) {
    return p_switches + std::string(39 - p_switches.size(), ' ') + p_kind + p_text;
  };
  const char* flag = "        : ";
  const char* text = " string : ";
  const char* number = " number : ";
  const char* name = "   name : ";
  const std::vector<std::string> expected = {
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
      line("--audio-disable", flag, "Disable audio channel (enabled by default)"),
      line("--display-codec-modules", text,
           "Codec modules used to encode frames {ffmpeg, turbojpeg, stb_image, qoi} (\"ffmpeg, turbojpeg, stb_image, "
           "qoi\" by default)"),
      line("--display-codec-names", text,
           "Codec names used to encode frames {av1, h264, vp9, mpeg1video, jpeg, qoi} (\"av1, h264, vp9, mpeg1video, "
           "jpeg, qoi\" by default)"),
      line("--display-disable", flag, "Disable display channel (enabled by default)"),
      line("--input-disable", flag, "Disable input channel (enabled by default)"),
      line("--clipboard-disable", flag, "Disable clipboard channel (enabled by default)"),
      line("--file-disable", flag, "Disable file channel (enabled by default)"),
      line("--security-self-signed-certificates", text,
           "File paths to self-signed certificates to check for trust (\"\" by default)"),
      line("--security-ca-bundles", text, "File paths to ca-bundles to check for trust (\"\" by default) "),
      line("--security-default-verify-paths-enable", flag, "Enable default verify paths (disabled by default)"),
      line("--log-level", name, "Log level {error, warning, info, debug, trace} (\"info\" by default) "),
      line("--use-tcp", flag, "Use TCP/OpenSSL instead of WSS (default is WSS)"),
      line("--use-wss", flag, "Use WSS instead of TCP/OpenSSL"),
      line("--tcp-port", number, "TCP/OpenSSL port (4815 by default)"),
      line("--wss-port", number, "HTTPS/WSS port (8191 by default)"),
  };
  const std::vector<std::string> printed = splitLines(output);
  EXPECT_EQ(printed, expected);
  for (size_t i = 2; i < printed.size(); ++i) {
    EXPECT_EQ(printed[i].find(':'), 47u) << printed[i];
  }
}

TEST_F(ViewerSettingsTest, TheVersionAndAboutTexts) {
  std::string output;
  ASSERT_EQ(read({"-v"}, &output), SettingsOutcomeEnum::PRINTED);
  const std::vector<std::string> expected = {
      "Version: VYX Viewer 2026.1.0",
      "Features: OpenGL; Cairo; Vulkan; ShaderC; OpenAL; OggVorbis; OpenSSL",
      std::string("Compiler: ") + zor_getCompilerInfo(),
      std::string("Orvantis Framework: v") + zor_getFrameworkVersionString(),
      "Operating System: Linux",
      "CPU Architecture: x86_64",
      "Platform Target: 64 bit",
      "Byte Order: Little Endian",
      "char: 8, short: 16, int: 32, long: 64, long long: 64",
      "float: 32, double: 64, long double: 128, void *: 64",
  };
  EXPECT_EQ(splitLines(output), expected);

  TearDown();
  SetUp();
  ASSERT_EQ(read({"--about"}, &output), SettingsOutcomeEnum::PRINTED);
  EXPECT_EQ(splitLines(output), (std::vector<std::string>{vyx_resources::kAboutCredits[0],
                                                          vyx_resources::kAboutCredits[1],
                                                          vyx_resources::kAboutCredits[2]}));
}

// The parser the log-level setting is declared with, both ways.
TEST(ParseLogLevelSetting, NamesAndValuesBothWays) {
  const struct {
    const char* m_name;
    int m_value;
  } levels[] = {{"NONE", 0}, {"ERROR", 1}, {"WARNING", 2}, {"INFO", 3}, {"DEBUG", 4}, {"TRACE", 5}};
  for (const auto& level : levels) {
    String text(level.m_name);
    int value = -1;
    EXPECT_EQ(vyx::parseLogLevelSetting(text, value, TRUE), TRUE) << level.m_name;
    EXPECT_EQ(value, level.m_value);
    String name("unchanged");
    int from = level.m_value;
    EXPECT_EQ(vyx::parseLogLevelSetting(name, from, FALSE), TRUE) << level.m_name;
    EXPECT_EQ(name, String(level.m_name));
  }
  for (const char* unknown : {"debug", "WARN", "VERBOSE", ""}) {
    String text(unknown);
    int value = 42;
    EXPECT_EQ(vyx::parseLogLevelSetting(text, value, TRUE), FALSE) << unknown;
    EXPECT_EQ(value, 42);
  }
  String text("kept");
  int value = 6;
  EXPECT_EQ(vyx::parseLogLevelSetting(text, value, FALSE), FALSE);
  EXPECT_EQ(text, String("kept"));
}

}  // namespace vyx_settings_test
