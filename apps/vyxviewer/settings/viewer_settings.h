// The viewer's settings and command line: fourteen declared settings from their defaults, the
// system configuration file, the environment, the local configuration file and the command line,
// and the options main handles itself (help, version, about, host, credentials, monitor,
// rendering and decoding choices).
#pragma once

#include "apps/vyxviewer/process/viewer.h"

namespace vyx {

// The system-wide configuration file, read before the environment and the local file.
constexpr const char* kViewerSystemConfPath = "/etc/vyx/viewer/vyx.conf";

// What readViewerSettings leaves main to do.
enum class SettingsOutcomeEnum {
  // Go on with the start-up.
  RUN,
  // Help, version or about was printed: end with kViewerExitOk.
  PRINTED,
  // An argument nobody knows was logged: end with kViewerExitUsage.
  UNKNOWN_ARGUMENT,
};

// The parser of the log-level setting: a level name to its value (p_toValue TRUE) or back.
zor::bool_t parseLogLevelSetting(zor::String& p_text, int& p_value, zor::bool_t p_toValue);

// Declares the settings, reads the two configuration files and the environment, walks the
// command line (argument 0 is the program), then applies the log level and builds the certificate
// path lists of p_viewer. p_viewer.m_resourcesDirectory is read before. The bytes of a password
// given on the command line are overwritten in p_argv once copied. Help, version and about are
// printed to standard output, an unknown argument is logged at ERROR with echo; the settings
// handler is gone whatever the outcome. p_systemConfPath replaces the system file where a caller
// (a test) must not read the machine's own.
SettingsOutcomeEnum readViewerSettings(Viewer& p_viewer, int p_argc, char** p_argv,
                                       const char* p_systemConfPath = kViewerSystemConfPath);

}  // namespace vyx
