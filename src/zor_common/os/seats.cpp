#include "zor_common/os/seats.h"

#include <dirent.h>
#include <pthread.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/memory/heap.h"
#include "zor_common/os/login_manager.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_escaping.h"

namespace {

constexpr uint32_t NO_SESSION = 4294967295u;
constexpr size_t ENVIRON_READ_SIZE = 8191;
constexpr size_t ACCOUNT_BUFFER_SIZE = 65536;
constexpr unsigned AMD_VENDOR_ID = 0x1002;
constexpr const char* PRIMARY_SEAT = "seat0";

// Display managers, in the order their presence is tested.
constexpr const char* DISPLAY_MANAGERS[] = {"gdm",  "gdm3",  "sddm",     "lightdm", "xdm", "lxdm",
                                            "mdm",  "kdm",   "slim",     "entrance", "wdm"};

bool isDecimalName(const char* p_name) {
  if (p_name[0] == 0 || p_name[0] == '0') {
    return false;
  }
  for (const char* c = p_name; *c != 0; ++c) {
    if (*c < '0' || *c > '9') {
      return false;
    }
  }
  return true;
}

// True when a process of that short name runs, read from <proc>/<pid>/comm.
bool processRuns(const char* p_procRoot, const char* p_name) {
  DIR* directory = opendir(p_procRoot);
  if (directory == nullptr) {
    return false;
  }
  bool found = false;
  while (const dirent* entry = readdir(directory)) {
    if (!isDecimalName(entry->d_name)) {
      continue;
    }
    char path[512];
    snprintf(path, sizeof(path), "%s/%s/comm", p_procRoot, entry->d_name);
    FILE* file = fopen(path, "re");
    if (file == nullptr) {
      continue;
    }
    char name[64] = {0};
    if (fgets(name, sizeof(name), file) != nullptr) {
      name[strcspn(name, "\n")] = 0;
      found = strcmp(name, p_name) == 0;
    }
    fclose(file);
    if (found) {
      break;
    }
  }
  closedir(directory);
  return found;
}

// The first line of a small file, at most 31 characters; empty when it cannot be read.
zor::String readFirstLine(const zor::String& p_path) {
  char line[32] = {0};
  FILE* file = fopen(p_path.getData(), "re");
  if (file != nullptr) {
    if (fgets(line, sizeof(line), file) == nullptr) {
      line[0] = 0;
    }
    fclose(file);
  }
  return zor::String(line);
}

}  // namespace

uint32_t zor_getActiveUserSessionID() {
  LoginManager& manager = zor_getLoginManager();
  zor::String session;
  zor::String sessionClass;
  uid_t uid = 0;
  if (manager.getActiveSession(PRIMARY_SEAT, session) && manager.getSessionClass(session, sessionClass) &&
      strcmp(sessionClass.getData(), "user") == 0 && manager.getSessionUser(session, uid)) {
    return static_cast<uint32_t>(uid);
  }
  uid_t greeter = 0;
  return detectDisplayManagerUserUid(greeter) ? static_cast<uint32_t>(greeter) : NO_SESSION;
}

zor::bool_t detectDisplayManagerUserUid(uid_t& p_uid) { return detectDisplayManagerUserUidIn("/proc", p_uid); }

zor::bool_t detectDisplayManagerUserUidIn(const char* p_procRoot, uid_t& p_uid) {
  const char* account = nullptr;
  for (const char* name : DISPLAY_MANAGERS) {
    if (processRuns(p_procRoot, name)) {
      account = strcmp(name, "gdm3") == 0 ? "gdm" : name;
      break;
    }
  }
  if (account == nullptr) {
    return FALSE;
  }
  char* buffer = static_cast<char*>(zor_malloc(ACCOUNT_BUFFER_SIZE));
  passwd entry;
  passwd* found = nullptr;
  const bool known = getpwnam_r(account, &entry, buffer, ACCOUNT_BUFFER_SIZE, &found) == 0 && found != nullptr;
  if (known) {
    p_uid = found->pw_uid;
  }
  zor_free(buffer);
  if (!known) {
    return FALSE;
  }
  const char* display = getenv("DISPLAY");
  const char* authority = getenv("XAUTHORITY");
  ZOR_LOG_INFO("[Greeter] Using DM=%s, UID=%d, DISPLAY=%s, XAUTHORITY=%s", account, static_cast<int>(p_uid),
               zor_escapeLogText(display != nullptr ? display : "(null)").getData(),
               zor_escapeLogText(authority != nullptr ? authority : "(null)").getData());
  return TRUE;
}

char* getEnvVarFromPid(int p_pid, const char* p_name) {
  char path[64];
  snprintf(path, sizeof(path), "/proc/%d/environ", p_pid);
  const int descriptor = open(path, O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    return nullptr;
  }
  char buffer[ENVIRON_READ_SIZE + 1];
  const ssize_t got = read(descriptor, buffer, ENVIRON_READ_SIZE);
  close(descriptor);
  if (got <= 0) {
    return nullptr;
  }
  buffer[got] = 0;
  const size_t nameLength = strlen(p_name);
  for (ssize_t offset = 0; offset < got;) {
    const char* entry = buffer + offset;
    const size_t length = strlen(entry);
    if (length > nameLength && strncmp(entry, p_name, nameLength) == 0 && entry[nameLength] == '=') {
      // Released by the caller with free(), as the interface of this query says.
      return strdup(entry + nameLength + 1);
    }
    offset += static_cast<ssize_t>(length) + 1;
  }
  return nullptr;
}

char* getEnvVarFromUid(uint32_t p_uid, const char* p_name) {
  DIR* directory = opendir("/proc");
  if (directory == nullptr) {
    return nullptr;
  }
  char* value = nullptr;
  while (const dirent* entry = readdir(directory)) {
    if (!isDecimalName(entry->d_name)) {
      continue;
    }
    struct stat status;
    if (fstatat(dirfd(directory), entry->d_name, &status, 0) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != p_uid) {
      continue;
    }
    const int pid = atoi(entry->d_name);
    ZOR_LOG_INFO("pid:%d associated to uid:%d", pid, static_cast<int>(p_uid));
    value = getEnvVarFromPid(pid, p_name);
    if (value != nullptr) {
      break;
    }
  }
  closedir(directory);
  return value;
}

void zor_closeWhenUserLogsOut() {
  // A native detached thread: the threading layer stands above this one, and the watcher shares
  // nothing with the rest of the framework.
  pthread_t thread;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  const int result = pthread_create(
      &thread, &attributes,
      [](void*) -> void* {
        monitorThreadFunc(nullptr);
        return nullptr;
      },
      nullptr);
  pthread_attr_destroy(&attributes);
  if (result != 0) {
    ZOR_LOG_WARN("Unable to start the session watcher (error %d)", result);
  }
}

uint32_t monitorThreadFunc(void*) { return zor_watchLoginSession(zor_getLoginManager()); }

uint32_t zor_watchLoginSession(LoginManager& p_manager) {
  zor::String session;
  uid_t uid = static_cast<uid_t>(-1);
  const uid_t self = geteuid();
  if (!p_manager.getActiveSession(PRIMARY_SEAT, session) || !p_manager.getSessionUser(session, uid) ||
      uid != self) {
    ZOR_LOG_WARN("Unable to get active console session for UID %u", static_cast<unsigned>(uid));
    return 0;
  }
  int error = 0;
  if (!p_manager.openMonitor(error)) {
    ZOR_LOG_WARN("sd_login_monitor_new() failed with error:%d", error);
    return 1;
  }
  for (;;) {
    zor::String state;
    if (!p_manager.getSessionState(session, state) || state.getLength() == 0) {
      _exit(1);
    }
    if (strcmp(state.getData(), "closing") == 0) {
      ZOR_LOG_INFO("Session %s is closing. Exiting", zor_escapeLogText(session).getData());
      _exit(1);
    }
    zor::String seat;
    zor::String active;
    if (!p_manager.getSessionSeat(session, seat) || !p_manager.getActiveSession(seat.getData(), active) ||
        strcmp(active.getData(), session.getData()) != 0) {
      break;
    }
    p_manager.waitForMonitorEvent();
  }
  ZOR_LOG_INFO("Session %s is no longer active. Exiting", zor_escapeLogText(session).getData());
  _exit(1);
}

uint32_t zor_getProcessUserSessionID(uint32_t p_pid) { return p_pid; }
zor::bool_t zor_isSessionRemote(uint32_t) { return FALSE; }
uintptr_t zor_openUserToken(uint32_t) { return 0; }
uintptr_t zor_openCurrentProcessToken() { return static_cast<uintptr_t>(geteuid()); }
zor::bool_t zor_closeToken(uintptr_t) { return TRUE; }
zor::bool_t zor_isCurrentProcessRunningAsDaemon() { return FALSE; }

void* zor_openDesktop(const char*, uint32_t) { return nullptr; }
void* zor_openInputDesktop(uint32_t) { return nullptr; }
zor::bool_t zor_closeDesktop(void*) { return FALSE; }
void* zor_getCurrentThreadDesktop() { return nullptr; }
zor::bool_t zor_setCurrentThreadDesktop(void*) { return FALSE; }
zor::bool_t zor_getDesktopName(void*, zor::String&) { return FALSE; }
zor::bool_t zor_isSecureDesktop() { return FALSE; }
zor::bool_t zor_setDesktopSwitchEventHook(void (*)(void*), void*) { return FALSE; }

zor::bool_t zor_getSingleActiveAMDOutput(zor::String& p_name, const char* p_drmDirectory) {
  p_name.clear();
  DIR* directory = opendir(p_drmDirectory);
  if (directory == nullptr) {
    return FALSE;
  }
  const zor::String root = zor::String(p_drmDirectory) + "/";
  int connected = 0;
  bool enabled = false;
  bool amd = false;
  while (const dirent* entry = readdir(directory)) {
    const char* dash = strchr(entry->d_name, '-');
    if (strncmp(entry->d_name, "card", 4) != 0 || dash == nullptr) {
      continue;
    }
    const zor::String connector = root + entry->d_name;
    if (strncmp(readFirstLine(connector + "/status").getData(), "connected", 9) != 0) {
      continue;
    }
    ++connected;
    enabled = strncmp(readFirstLine(connector + "/enabled").getData(), "enabled", 7) == 0;
    p_name = entry->d_name;
    const zor::String card(entry->d_name, static_cast<size_t>(dash - entry->d_name));
    unsigned vendor = 0;
    amd = sscanf(readFirstLine(root + card + "/device/vendor").getData(), "%x", &vendor) == 1 &&
          vendor == AMD_VENDOR_ID;
  }
  closedir(directory);
  if (connected == 1 && enabled && amd) {
    return TRUE;
  }
  p_name.clear();
  return FALSE;
}
