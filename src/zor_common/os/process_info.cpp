#include "zor_common/os/process_info.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/memory/heap.h"
#include "zor_common/text/string.h"

namespace {

constexpr size_t PATH_BUFFER_SIZE = 1024;

// An empty or relative value does not name a directory; the base-directory convention says to
// ignore it, and an empty one would otherwise put the user's files at the file-system root.
const char* getAbsoluteEnvironmentPath(const char* p_name) {
  const char* value = getenv(p_name);
  return (value != nullptr && value[0] == '/') ? value : nullptr;
}

}  // namespace

uint32_t zor_getCurrentProcessId() { return static_cast<uint32_t>(getpid()); }

zor::bool_t zor_getCurrentProcessName(zor::String& p_name) {
  FILE* file = fopen("/proc/self/comm", "re");
  if (file == nullptr) {
    fprintf(stderr, "ERROR: Unable to open /proc/self/comm\n");
    return FALSE;
  }
  char buffer[PATH_BUFFER_SIZE];
  const char* line = fgets(buffer, sizeof(buffer), file);
  fclose(file);
  if (line == nullptr) {
    fprintf(stderr, "ERROR: Unable to read process name\n");
    return FALSE;
  }
  size_t length = strlen(buffer);
  if (length > 0 && buffer[length - 1] == '\n') {
    --length;
  }
  p_name.assignUTF8SubString(buffer, length);
  return TRUE;
}

zor::bool_t zor_getCurrentProcessDirectory(zor::String& p_directory) {
  char buffer[PATH_BUFFER_SIZE];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer));
  // A link that fills the whole buffer may have been cut short; a cut path names another place.
  if (length < 0 || static_cast<size_t>(length) >= sizeof(buffer)) {
    ZOR_LOG_WARN("Unable to read symbolic link /proc/self/exe");
    return FALSE;
  }
  const zor::String path(buffer, static_cast<size_t>(length));
  const zor::String directory = path.getSeparatedStringLeft('/', nullptr, TRUE, FALSE);
  if (directory.getLength() == 0) {
    ZOR_LOG_WARN("Unable to get process directory");
    return FALSE;
  }
  p_directory = directory + "/";
  return TRUE;
}

zor::bool_t zor_getCurrentWorkingDirectory(zor::String& p_directory) {
  char buffer[PATH_BUFFER_SIZE];
  if (getcwd(buffer, sizeof(buffer)) == nullptr) {
    ZOR_LOG_WARN("Unable to get current working directory. getcwd returned with error");
    return FALSE;
  }
  p_directory = buffer;
  p_directory += "/";
  return TRUE;
}

zor::bool_t zor_setCurrentWorkingDirectory(const zor::String& p_directory) {
  if (chdir(p_directory.getData()) != 0) {
    ZOR_LOG_WARN("Unable to set current working directory");
    return FALSE;
  }
  return TRUE;
}

zor::bool_t zor_getUserConfigDirectory(zor::String& p_directory) {
  if (geteuid() == 0) {
    p_directory = "/usr/share/";
    return TRUE;
  }
  const char* configHome = getAbsoluteEnvironmentPath("XDG_CONFIG_HOME");
  if (configHome != nullptr) {
    p_directory = configHome;
    p_directory += "/";
    return TRUE;
  }
  const char* home = getAbsoluteEnvironmentPath("HOME");
  if (home == nullptr) {
    // The reentrant lookup keeps the account record out of the C library's shared buffer.
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (bufferSize <= 0) {
      bufferSize = 16384;
    }
    char* buffer = static_cast<char*>(zor_tryMalloc(static_cast<size_t>(bufferSize)));
    if (buffer == nullptr) {
      return FALSE;
    }
    passwd account;
    passwd* found = nullptr;
    zor::bool_t result = FALSE;
    if (getpwuid_r(geteuid(), &account, buffer, static_cast<size_t>(bufferSize), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
      p_directory = found->pw_dir;
      p_directory += "/.config/";
      result = TRUE;
    }
    zor_free(buffer);
    return result;
  }
  p_directory = home;
  p_directory += "/.config/";
  return TRUE;
}

zor::bool_t zor_isCurrentProcessRunningAsSystem() { return geteuid() == 0 ? TRUE : FALSE; }
