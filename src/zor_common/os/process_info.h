// The identity and the directories of the running process: its id and short name (the log file
// is named after it), the directory of its executable (the default application directory), its
// working directory and the user's configuration directory that the user-data directory lives in.
// Every directory handed out ends with "/".
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {
class String;
}  // namespace zor

uint32_t zor_getCurrentProcessId();

// The short name from /proc/self/comm. Failures go to standard error, not to the log, because the
// logger names its file after this.
[[nodiscard]] zor::bool_t zor_getCurrentProcessName(zor::String& p_name);

[[nodiscard]] zor::bool_t zor_getCurrentProcessDirectory(zor::String& p_directory);
[[nodiscard]] zor::bool_t zor_getCurrentWorkingDirectory(zor::String& p_directory);
[[nodiscard]] zor::bool_t zor_setCurrentWorkingDirectory(const zor::String& p_directory);

// "/usr/share/" for the superuser; otherwise XDG_CONFIG_HOME + "/", else the home directory +
// "/.config/". False, p_directory untouched, when no home directory is known.
[[nodiscard]] zor::bool_t zor_getUserConfigDirectory(zor::String& p_directory);

// True when the effective user is the superuser.
zor::bool_t zor_isCurrentProcessRunningAsSystem();
