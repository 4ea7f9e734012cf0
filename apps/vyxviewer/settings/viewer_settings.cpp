/*
 * Fills a Viewer with its settings, from configuration files first and the command line second.
 * declareSettings ties each setting to the variable it fills, along with its default, keys,
 * environment variable name and switches. readViewerSettings then starts the transfer and walks
 * the arguments, trying "--opengl", then kMainOptions, then the settings handler. Two settings
 * pass through SettingsTargets because the viewer keeps them in another form. The transport flag,
 * the log level and the certificate lists are worked out after the loop, so an early return leaves
 * them as they were.
 */
#include "apps/vyxviewer/settings/viewer_settings.h"

#include <string>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "apps/vyxviewer/process/viewer_fatal.h"
#include "apps/vyxviewer/settings/viewer_usage.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/settings/i_settings_handler.h"
#include "zor_common/text/text_conversion.h"
#include "zor_common/text/text_escaping.h"

namespace vyx {

using namespace zor;

namespace {

// One table serves both directions of parseLogLevelSetting, so a level added here can be read from
// text and turned back into it.
struct LogLevelName {
  const char* m_name;
  LogLevelEnum m_level;
};

// The settings handler hands the text over upper-cased.
constexpr LogLevelName kLogLevelNames[] = {
    {"NONE", LogLevelEnum::NONE},   {"ERROR", LogLevelEnum::ERROR}, {"WARNING", LogLevelEnum::WARN},
    {"INFO", LogLevelEnum::INFO},   {"DEBUG", LogLevelEnum::DEBUG}, {"TRACE", LogLevelEnum::TRACE},
};

// A short and a long spelling share one value. A new value needs a row in kMainOptions and a case
// in readViewerSettings that advances the index; without the case the loop would stay on the same
// argument for ever.
enum class MainOptionEnum { HELP, VERSION, ABOUT, HOST, USERNAME, PASSWORD, SOFTWARE_RENDERING, SOFTWARE_DECODING, MONITOR };

struct MainOption {
  const char* m_text;
  MainOptionEnum m_option;
};

// The options main reads itself, known by the text before an argument's first "."; "--opengl" is
// known only whole and is not among them.
constexpr MainOption kMainOptions[] = {
    {"-h", MainOptionEnum::HELP},
    {"--help", MainOptionEnum::HELP},
    {"-v", MainOptionEnum::VERSION},
    {"--version", MainOptionEnum::VERSION},
    {"-a", MainOptionEnum::ABOUT},
    {"--about", MainOptionEnum::ABOUT},
    {"--host", MainOptionEnum::HOST},
    {"--username", MainOptionEnum::USERNAME},
    {"--password", MainOptionEnum::PASSWORD},
    {"--software-rendering", MainOptionEnum::SOFTWARE_RENDERING},
    {"--software-decoding", MainOptionEnum::SOFTWARE_DECODING},
    {"--monitor", MainOptionEnum::MONITOR},
};

// The argument as the unknown-command line shows it: a password glued to its option
// ("--password=...", "--password.x...") is not written to the log or the terminal.
std::string shownArgument(const String& p_argument) {
  const std::string text(p_argument.getData());
  const std::string option("--password");
  // The strict size test guarantees that a character follows the option, so indexing it below is
  // valid. "--password=abc" has 14 characters against the option's 10 and is shown as
  // "--password=***".
  if (text.size() > option.size() && text.compare(0, option.size(), option) == 0) {
    return option + text[option.size()] + "***";
  }
  return text;
}

// The result points into the static table, so the caller must not delete it. Null means that the
// argument is left for the settings handler.
const MainOption* findMainOption(const String& p_argument) {
  String name(p_argument);
  // The name starts as a copy of the whole argument and is then cut at the first ".".
  // "--monitor.1" is therefore looked up as "--monitor", and its value still comes from the next
  // argument. The comparison below is exact, so "--hostname" does not match "--host".
  p_argument.getSeparatedStrings('.', &name, nullptr, FALSE, FALSE);
  for (const MainOption& option : kMainOptions) {
    if (name == option.m_text) {
      return &option;
    }
  }
  return nullptr;
}

// The String on the left is needed because two C string pointers cannot be added. keyPath("audio")
// gives a path that ends in "viewer/audio".
String keyPath(const char* p_section) { return String("Orvantis/vyx/viewer/") + p_section; }

// The variables the settings handler writes that are not the viewer's own members: the transport
// choice becomes m_useWss, the log level goes to the settings record and the application data.
struct SettingsTargets {
  // Kept in the sense of the "--use-tcp" switch; readViewerSettings inverts it into m_useWss once
  // the arguments are read.
  bool_t m_useTcp = FALSE;
  int32_t m_logLevel = 0;
};

// The handler receives addresses here, so the viewer and the targets must stay in place while it
// reads settings. Where a default is also spelled out in the help text, the two have to be changed
// together.
void declareSettings(ISettingsHandler& p_handler, Viewer& p_viewer, SettingsTargets& p_targets) {
  ClientRemoteSettings& settings = p_viewer.m_clientRemoteSettings;
  const String none;
  const String enable("channel-enable");

  // The two switches turn the setting on and off, and the last two texts describe them in that
  // order. Here just the disabling switch gets a text, since enabled is the default.
  p_handler.insertBool(&settings.m_audio.m_channelEnabled, TRUE, enable, keyPath("audio"),
                       String("VYX_VIEWER_AUDIO_ENABLE"), enable, String("audio"), none, none,
                       String("--audio-enable"), String("--audio-disable"), none,
                       String("Disable audio channel (enabled by default)"));
  p_handler.insertString(&settings.m_display.m_codecModules, String("ffmpeg, turbojpeg, stb_image, qoi"),
                         String("codec-modules"), keyPath("display"), String("VYX_VIEWER_DISPLAY_CODEC_MODULES"),
                         String("codec-modules"), String("display"), none, String("--display-codec-modules"),
                         String("Codec modules used to encode frames {ffmpeg, turbojpeg, stb_image, qoi} "
                                "(\"ffmpeg, turbojpeg, stb_image, qoi\" by default)"));
  p_handler.insertString(&settings.m_display.m_codecNames, String("av1, h264, vp9, mpeg1video, jpeg, qoi"),
                         String("codec-names"), keyPath("display"), String("VYX_VIEWER_DISPLAY_CODEC_NAMES"),
                         String("codec-names"), String("display"), none, String("--display-codec-names"),
                         String("Codec names used to encode frames {av1, h264, vp9, mpeg1video, jpeg, qoi} "
                                "(\"av1, h264, vp9, mpeg1video, jpeg, qoi\" by default)"));
  p_handler.insertBool(&settings.m_display.m_channelEnabled, TRUE, enable, keyPath("display"),
                       String("VYX_VIEWER_DISPLAY_ENABLE"), enable, String("display"), none, none,
                       String("--display-enable"), String("--display-disable"), none,
                       String("Disable display channel (enabled by default)"));
  p_handler.insertBool(&settings.m_input.m_channelEnabled, TRUE, enable, keyPath("input"),
                       String("VYX_VIEWER_INPUT_ENABLE"), enable, String("input"), none, none,
                       String("--input-enable"), String("--input-disable"), none,
                       String("Disable input channel (enabled by default)"));
  p_handler.insertBool(&settings.m_clipboard.m_channelEnabled, TRUE, enable, keyPath("clipboard"),
                       String("VYX_VIEWER_CLIPBOARD_ENABLE"), enable, String("clipboard"), none, none,
                       String("--clipboard-enable"), String("--clipboard-disable"), none,
                       String("Disable clipboard channel (enabled by default)"));
  p_handler.insertBool(&settings.m_file.m_channelEnabled, TRUE, enable, keyPath("file"),
                       String("VYX_VIEWER_FILE_ENABLE"), enable, String("file"), none, none, String("--file-enable"),
                       String("--file-disable"), none, String("Disable file channel (enabled by default)"));
  // Stored as one raw text; makeCertificatesList splits it at ";" after the command line has been
  // read.
  p_handler.insertString(&settings.m_security.m_selfSignedCertificates, none, String("self-signed-certificates"),
                         keyPath("security"), String("VYX_VIEWER_SECURITY_SELF_SIGNED_CERTIFICATES"),
                         String("self-signed-certificates"), String("security"), none,
                         String("--security-self-signed-certificates"),
                         String("File paths to self-signed certificates to check for trust (\"\" by default)"));
  p_handler.insertString(&settings.m_security.m_caBundles, none, String("ca-bundles"), keyPath("security"),
                         String("VYX_VIEWER_SECURITY_CA_BUNDLES"), String("ca-bundles"), String("security"), none,
                         String("--security-ca-bundles"),
                         String("File paths to ca-bundles to check for trust (\"\" by default) "));
  p_handler.insertBool(&settings.m_security.m_defaultVerifyPaths, FALSE, String("default-verify-paths"),
                       keyPath("security"), String("VYX_VIEWER_SECURITY_DEFAULT_VERIFY_PATHS"),
                       String("default-verify-paths"), String("security"), none, none,
                       String("--security-default-verify-paths-enable"),
                       String("--security-default-verify-paths-disable"),
                       String("Enable default verify paths (disabled by default)"), none);
  // The handler works on a plain integer and leaves the names to parseLogLevelSetting, so it needs
  // no knowledge of LogLevelEnum.
  p_handler.insertEnum(&p_targets.m_logLevel, none, String("level"), keyPath("log"), String("VYX_VIEWER_LOG_LEVEL"),
                       String("level"), String("log"), none, String("--log-level"),
                       String("Log level {error, warning, info, debug, trace} (\"info\" by default) "),
                       &parseLogLevelSetting);
  p_handler.insertBool(&p_targets.m_useTcp, FALSE, String("use-tcp"), keyPath("transport"),
                       String("VYX_VIEWER_TRANSPORT_USE_TCP"), String("use-tcp"), String("transport"), none, none,
                       String("--use-tcp"), String("--use-wss"),
                       String("Use TCP/OpenSSL instead of WSS (default is WSS)"),
                       String("Use WSS instead of TCP/OpenSSL"));
  // The numbers are the default and the lowest and highest port; 0 lies outside the range, and
  // 65535 is the most 16 bits can hold.
  p_handler.insertUInt16(&p_viewer.m_tcpPort, 4815, 1, 65535, String("tcp-port"), keyPath("transport"),
                         String("VYX_VIEWER_TRANSPORT_TCP_PORT"), String("tcp-port"), String("transport"), none,
                         String("--tcp-port"), String("TCP/OpenSSL port (4815 by default)"));
  p_handler.insertUInt16(&p_viewer.m_wssPort, 8191, 1, 65535, String("wss-port"), keyPath("transport"),
                         String("VYX_VIEWER_TRANSPORT_WSS_PORT"), String("wss-port"), String("transport"), none,
                         String("--wss-port"), String("HTTPS/WSS port (8191 by default)"));
}

// The entries of a ";"-separated list of certificate files, relative ones below the resources
// directory; null for an empty text.
List<String>* makeCertificatesList(const String& p_text, const String& p_resourcesDirectory) {
  if (p_text.getLength() == 0) {
    return nullptr;
  }
  // The caller owns the list. A text that is not empty gives a list and never null, whatever its
  // entries are.
  List<String>* list = new List<String>();
  p_text.parseCsvString(';', *list);
  for (String& entry : *list) {
    if (!entry.isAbsolutePath()) {
      // The two parts are joined without a separator, so the directory must end in a slash:
      // "/res/" and "certs/a.pem" give "/res/certs/a.pem".
      entry = p_resourcesDirectory + entry;
    }
    // Done after the join so that the directory's slashes are treated along with the entry's own.
    entry.setCoherentPathSlashes();
  }
  return list;
}

// Copies the value that follows a value option into p_target and moves p_index past it; a value
// option given last changes nothing.
void takeOptionValue(const Array<String>& p_arguments, size_t& p_index, String& p_target) {
  ++p_index;
  if (p_index < p_arguments.getSize()) {
    p_target = p_arguments[p_index];
  }
  // With five arguments, an option at 3 takes its value from 4 and leaves the index at 5. An
  // option at 4 finds no value and leaves it at 6, so callers must test the index with "<" and not
  // "!=". The value is taken as it stands, even if it begins with a dash.
  ++p_index;
}

}  // namespace

// With p_toValue set, "WARNING" becomes the number of LogLevelEnum::WARN; otherwise that number
// becomes "WARNING". Without a match the result is FALSE and both parameters keep their contents.
bool_t parseLogLevelSetting(String& p_text, int& p_value, bool_t p_toValue) {
  for (const LogLevelName& level : kLogLevelNames) {
    if (p_toValue) {
      if (p_text == level.m_name) {
        p_value = static_cast<int>(level.m_level);
        return TRUE;
      }
    } else if (p_value == static_cast<int>(level.m_level)) {
      p_text = level.m_name;
      return TRUE;
    }
  }
  return FALSE;
}

// m_resourcesDirectory must be set before the call, since the configuration path and relative
// certificate paths are built from it. RUN means that the arguments were read to the end; with the
// other outcomes, options met earlier have already changed p_viewer.
SettingsOutcomeEnum readViewerSettings(Viewer& p_viewer, int p_argc, char** p_argv, const char* p_systemConfPath) {
  RefPtr<ISettingsHandler> settingsHandler = RefPtr<ISettingsHandler>::adopt(zor_createObject<ISettingsHandler>());
  ZOR_ASSERT(settingsHandler != NULL);

  SettingsTargets targets;
  // Starting from the record's level, not from 0, keeps that level if the handler writes none.
  targets.m_logLevel = static_cast<int32_t>(p_viewer.m_clientRemoteSettings.m_log.m_logLevel);
  declareSettings(*settingsHandler, p_viewer, targets);
  // This comes after the declarations, which tell the handler where values go, and before the
  // argument loop, so that the command line has the last word.
  settingsHandler->transfer(FALSE, String(p_systemConfPath), TRUE,
                            p_viewer.m_resourcesDirectory + "conf/vyx.conf");

  Array<String> arguments;
  zor_getArrayOfStrings(p_argc, p_argv, arguments);
  // Index 0 holds the program's name.
  size_t index = 1;
  while (index < arguments.getSize()) {
    const String& argument = arguments[index];
    if (argument == "--opengl") {
      p_viewer.m_preferOpenGL = TRUE;
      // The later option wins for this flag. "--opengl --software-rendering" ends with GPU
      // rendering off and OpenGL still preferred; the reverse order ends with both on.
      p_viewer.m_useGpuRendering = TRUE;
      ++index;
      continue;
    }
    const MainOption* option = findMainOption(argument);
    if (option == nullptr) {
      if (!settingsHandler->selectCommandLineArgument(argument, index, arguments)) {
        VIEWER_MAIN_ERROR("Unknown command:%s. Run -h or --help for instructions",
                          zor_escapeLogText(shownArgument(argument).c_str()).getData());
        return SettingsOutcomeEnum::UNKNOWN_ARGUMENT;
      }
      // Steps over one argument, unlike takeOptionValue, which moves past an option and its value.
      ++index;
      continue;
    }
    switch (option->m_option) {
      case MainOptionEnum::HELP:
        // The help printer is given the handler, so the settings must have been declared by now.
        // Arguments after this one are not read.
        printViewerHelp(*settingsHandler);
        return SettingsOutcomeEnum::PRINTED;
      case MainOptionEnum::VERSION:
        printViewerVersion();
        return SettingsOutcomeEnum::PRINTED;
      case MainOptionEnum::ABOUT:
        printViewerAbout();
        return SettingsOutcomeEnum::PRINTED;
      case MainOptionEnum::HOST:
        takeOptionValue(arguments, index, p_viewer.m_remoteHost);
        break;
      case MainOptionEnum::USERNAME:
        takeOptionValue(arguments, index, p_viewer.m_remoteUsername);
        break;
      case MainOptionEnum::PASSWORD: {
        // Noted beforehand because takeOptionValue moves the index on by two. The same index is
        // used for arguments and p_argv, so both must keep the same order.
        const size_t valueIndex = index + 1;
        takeOptionValue(arguments, index, p_viewer.m_remotePassword);
        // Any user can read a process's arguments for as long as it runs: the copy is all the
        // viewer keeps of the password.
        if (valueIndex < arguments.getSize() && p_argv[valueIndex] != nullptr) {
          // Must follow the copy into m_remotePassword. The length is measured before the first
          // byte is cleared, so the whole value is overwritten.
          memset(p_argv[valueIndex], 0, strlen(p_argv[valueIndex]));
        }
        break;
      }
      case MainOptionEnum::SOFTWARE_RENDERING:
        p_viewer.m_useGpuRendering = FALSE;
        ++index;
        break;
      case MainOptionEnum::SOFTWARE_DECODING:
        p_viewer.m_useHardwareDecoding = FALSE;
        ++index;
        break;
      case MainOptionEnum::MONITOR:
        takeOptionValue(arguments, index, p_viewer.m_remoteMonitorName);
        break;
    }
  }

  p_viewer.m_useWss = targets.m_useTcp ? FALSE : TRUE;
  // Anything that needs the handler, such as the help output, has to come before this.
  settingsHandler.reset();
  p_viewer.m_clientRemoteSettings.m_log.m_logLevel = static_cast<LogLevelEnum>(targets.m_logLevel);
  // The chosen level takes effect here, so the unknown-argument message above is still logged
  // under the earlier one.
  zor_getApplicationData()->setLogLevel(p_viewer.m_clientRemoteSettings.m_log.m_logLevel);

  // The viewer owns both lists. Deleting the old one first lets this function run again without a
  // leak, and deleting null does nothing, so the pointers must start as null or as a list made
  // with new.
  delete p_viewer.m_selfSignedCertificatesList;
  p_viewer.m_selfSignedCertificatesList = makeCertificatesList(
      p_viewer.m_clientRemoteSettings.m_security.m_selfSignedCertificates, p_viewer.m_resourcesDirectory);
  delete p_viewer.m_caBundlesList;
  p_viewer.m_caBundlesList =
      makeCertificatesList(p_viewer.m_clientRemoteSettings.m_security.m_caBundles, p_viewer.m_resourcesDirectory);
  return SettingsOutcomeEnum::RUN;
}

}  // namespace vyx
