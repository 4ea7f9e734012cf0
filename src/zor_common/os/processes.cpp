#include "zor_common/os/processes.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "zor_common/base/log.h"
#include "zor_common/memory/heap.h"
#include "zor_common/os/seats.h"
#include "zor_common/text/text_escaping.h"

extern char** environ;

namespace {

using zor::List;
using zor::String;

constexpr rlim_t UNLIMITED_DESCRIPTOR_CEILING = 1048576;
constexpr rlim_t UNKNOWN_DESCRIPTOR_LIMIT = 65536;
constexpr size_t ACCOUNT_BUFFER_SIZE = 65536;
constexpr int STOP_WAIT_PASSES = 50;
constexpr int CHILDREN_PASSES = 100;
constexpr const char* SESSION_DIRECTORY_PREFIX = "/tmp/vyx-vsession-";
constexpr size_t SESSION_DIRECTORY_SUFFIX = 6;

// A NULL-ended vector of the texts' C strings, made before a fork; the texts must outlive it.
class CStringVector {
 public:
  CStringVector() = default;
  CStringVector(const CStringVector&) = delete;
  CStringVector& operator=(const CStringVector&) = delete;
  ~CStringVector() { zor_free(m_items); }

  void build(const String* p_first, const List<String>* p_rest) {
    size_t count = (p_first != nullptr ? 1 : 0) + (p_rest != nullptr ? static_cast<size_t>(p_rest->getSize()) : 0);
    m_items = static_cast<char**>(zor_malloc((count + 1) * sizeof(char*)));
    size_t index = 0;
    if (p_first != nullptr) {
      m_items[index++] = const_cast<char*>(p_first->getData());
    }
    if (p_rest != nullptr) {
      for (auto it = p_rest->beginConst(); it != p_rest->endConst(); ++it) {
        m_items[index++] = const_cast<char*>((*it).getData());
      }
    }
    m_items[index] = nullptr;
  }
  char** get() const { return m_items; }

 private:
  char** m_items = nullptr;
};

void writeText(int p_descriptor, const char* p_text) {
  size_t left = strlen(p_text);
  while (left > 0) {
    const ssize_t written = write(p_descriptor, p_text, left);
    if (written <= 0) {
      if (written < 0 && errno == EINTR) {
        continue;
      }
      return;
    }
    p_text += written;
    left -= static_cast<size_t>(written);
  }
}

// Closes every descriptor from p_from below p_limit but the two kept ones; no allocation.
void closeDescriptorsFrom(int p_from, rlim_t p_limit, int p_keepA, int p_keepB) {
  for (rlim_t fd = static_cast<rlim_t>(p_from); fd < p_limit; ++fd) {
    const int descriptor = static_cast<int>(fd);
    if (descriptor != p_keepA && descriptor != p_keepB) {
      close(descriptor);
    }
  }
}

rlim_t descriptorCeiling(const rlimit& p_limit) {
  return (p_limit.rlim_cur == RLIM_INFINITY || p_limit.rlim_cur > UNLIMITED_DESCRIPTOR_CEILING)
             ? UNLIMITED_DESCRIPTOR_CEILING
             : p_limit.rlim_cur;
}

// The argument vector of the plain launchers: the file name, then each list entry as one word.
bool buildWords(const String& p_fileName, const List<String>* p_arguments, CStringVector& p_vector) {
  const size_t count = 1 + (p_arguments != nullptr ? static_cast<size_t>(p_arguments->getSize()) : 0);
  if (count > ZOR_LAUNCH_MAX_WORDS) {
    ZOR_LOG_WARN("Too many arguments for %s: %zu words, at most %zu", zor_escapeLogText(p_fileName).getData(), count,
                 ZOR_LAUNCH_MAX_WORDS);
    return false;
  }
  p_vector.build(&p_fileName, p_arguments);
  return true;
}

// An account copied out of the user database, so nothing is looked up after a fork.
struct Account {
  bool m_found = false;
  uid_t m_uid = 0;
  gid_t m_gid = 0;
  String m_name;
  String m_home;
};

Account findAccountById(uid_t p_uid) {
  Account account;
  char* buffer = static_cast<char*>(zor_malloc(ACCOUNT_BUFFER_SIZE));
  passwd entry;
  passwd* found = nullptr;
  if (getpwuid_r(p_uid, &entry, buffer, ACCOUNT_BUFFER_SIZE, &found) == 0 && found != nullptr) {
    account.m_found = true;
    account.m_uid = found->pw_uid;
    account.m_gid = found->pw_gid;
    account.m_name = found->pw_name;
    account.m_home = found->pw_dir != nullptr ? found->pw_dir : "";
  }
  zor_free(buffer);
  return account;
}

// A value of a running process of p_uid, released here.
bool takeUserVariable(uint32_t p_uid, const char* p_name, String& p_value) {
  char* value = getEnvVarFromUid(p_uid, p_name);
  if (value == nullptr) {
    return false;
  }
  p_value = value;
  free(value);
  return true;
}

// The errno text of a failed step, fetched from the static table: safe in a forked child.
const char* describeError(int p_error) {
  const char* text = strerrordesc_np(p_error);
  return text != nullptr ? text : "Unknown error";
}

bool isSessionDirectoryName(const String& p_path) {
  const size_t prefix = strlen(SESSION_DIRECTORY_PREFIX);
  if (p_path.getLength() != prefix + SESSION_DIRECTORY_SUFFIX ||
      strncmp(p_path.getData(), SESSION_DIRECTORY_PREFIX, prefix) != 0) {
    return false;
  }
  for (size_t i = prefix; i < p_path.getLength(); ++i) {
    const char c = p_path.getData()[i];
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit) {
      return false;
    }
  }
  return true;
}

// Empties the directory open on p_descriptor (which it takes over), depth-first, following no
// link; goes on past an entry it cannot remove and reports that with false.
bool removeDirectoryContents(int p_descriptor) {
  DIR* directory = fdopendir(p_descriptor);
  if (directory == nullptr) {
    close(p_descriptor);
    return false;
  }
  bool complete = true;
  const int parent = dirfd(directory);
  while (const dirent* entry = readdir(directory)) {
    if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) {
      continue;
    }
    struct stat status;
    if (fstatat(parent, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
      complete = false;
      continue;
    }
    if (S_ISDIR(status.st_mode)) {
      const int child = openat(parent, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (child < 0) {
        complete = false;
        continue;
      }
      if (!removeDirectoryContents(child) || unlinkat(parent, entry->d_name, AT_REMOVEDIR) != 0) {
        complete = false;
      }
    } else if (unlinkat(parent, entry->d_name, 0) != 0) {
      complete = false;
    }
  }
  closedir(directory);
  return complete;
}

bool isRootOwnedAndClosed(const struct stat& p_status) {
  return p_status.st_uid == 0 && (p_status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

void reapChildren(int) {
  const int saved = errno;
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  errno = saved;
}

void waitForChild(pid_t p_pid) {
  while (waitpid(p_pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

void sleepMilliseconds(long p_milliseconds) {
  timespec delay = {0, p_milliseconds * 1000000L};
  while (nanosleep(&delay, &delay) != 0 && errno == EINTR) {
  }
}

}  // namespace

uint32_t zor_launchProcess(const String& p_directory, const String& p_fileName, const List<String>* p_arguments) {
  const String path = p_directory + p_fileName;
  CStringVector words;
  if (!buildWords(p_fileName, p_arguments, words)) {
    return 0;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    ZOR_LOG_WARN("fork() failed");
    return 0;
  }
  if (pid == 0) {
    execv(path.getData(), words.get());
    writeText(STDERR_FILENO, "exec failed: ");
    writeText(STDERR_FILENO, describeError(errno));
    writeText(STDERR_FILENO, "\n");
    _exit(1);
  }
  ZOR_LOG_INFO("Created new process:%s (PID:%lu)", zor_escapeLogText(path).getData(), static_cast<unsigned long>(pid));
  return static_cast<uint32_t>(pid);
}

uint32_t zor_launchProcessInUserSession(uint32_t p_sessionUid, uintptr_t p_userToken, const String& p_directory,
                                        const String& p_fileName, const List<String>* p_arguments, zor::bool_t,
                                        zor::bool_t) {
  Account tokenAccount;
  Account sessionAccount;
  if (p_userToken != 0) {
    tokenAccount = findAccountById(static_cast<uid_t>(p_userToken));
    if (!tokenAccount.m_found) {
      ZOR_LOG_WARN("User with UID %d not found", static_cast<int>(p_userToken));
      return 0;
    }
  }
  if (p_sessionUid != 0) {
    sessionAccount = findAccountById(p_sessionUid);
    if (!sessionAccount.m_found) {
      ZOR_LOG_WARN("User with UID %d not found", static_cast<int>(p_sessionUid));
      return 0;
    }
  }
  const Account* credentials =
      sessionAccount.m_found ? &sessionAccount : (tokenAccount.m_found ? &tokenAccount : nullptr);

  const String path = p_directory + p_fileName;
  CStringVector words;
  if (!buildWords(p_fileName, p_arguments, words)) {
    return 0;
  }

  // The child's environment and the lines it reports, made here because the child may not lock.
  List<String> environment;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    environment.pushBack(String(*entry));
  }
  String sessionLines;
  if (credentials != nullptr) {
    setProcessEnvironmentValue(environment, "HOME", credentials->m_home);
    setProcessEnvironmentValue(environment, "USER", credentials->m_name);
    setProcessEnvironmentValue(environment, "LOGNAME", credentials->m_name);
  }
  if (sessionAccount.m_found) {
    const uint32_t uid = sessionAccount.m_uid;
    String runtime = String::newFormatted("/run/user/%d", static_cast<int>(uid));
    String bus = String::newFormatted("unix:path=/run/user/%d/bus", static_cast<int>(uid));
    String authority;
    if (!takeUserVariable(uid, "XAUTHORITY", authority)) {
      authority = String::newFormatted("%s/.Xauthority", sessionAccount.m_home.getData());
    }
    String display;
    if (!takeUserVariable(uid, "DISPLAY", display)) {
      display = ":0";
    }
    String wayland;
    const bool haveWayland = takeUserVariable(uid, "WAYLAND_DISPLAY", wayland);
    setProcessEnvironmentValue(environment, "XDG_RUNTIME_DIR", runtime);
    setProcessEnvironmentValue(environment, "DBUS_SESSION_BUS_ADDRESS", bus);
    setProcessEnvironmentValue(environment, "XAUTHORITY", authority);
    setProcessEnvironmentValue(environment, "DISPLAY", display);
    sessionLines += String::newFormatted("Set XDG_RUNTIME_DIR=%s\n", runtime.getData());
    sessionLines += String::newFormatted("Set DBUS_SESSION_BUS_ADDRESS=%s\n", bus.getData());
    sessionLines += String::newFormatted("Set XAUTHORITY=%s\n", authority.getData());
    sessionLines += String::newFormatted("Set DISPLAY=%s\n", display.getData());
    if (haveWayland) {
      setProcessEnvironmentValue(environment, "WAYLAND_DISPLAY", wayland);
      sessionLines += String::newFormatted("Set WAYLAND_DISPLAY=%s\n", wayland.getData());
    }
  }
  CStringVector environmentVector;
  environmentVector.build(nullptr, &environment);

  const pid_t pid = fork();
  if (pid < 0) {
    ZOR_LOG_WARN("fork() failed");
    return 0;
  }
  if (pid == 0) {
    if (credentials != nullptr) {
      if (initgroups(credentials->m_name.getData(), credentials->m_gid) != 0) {
        writeText(STDERR_FILENO, "initgroups() failed\n");
        _exit(1);
      }
      if (setgid(credentials->m_gid) != 0) {
        writeText(STDERR_FILENO, "setgid() failed\n");
        _exit(1);
      }
      if (setuid(credentials->m_uid) != 0) {
        writeText(STDERR_FILENO, "setuid() failed\n");
        _exit(1);
      }
    }
    writeText(STDERR_FILENO, sessionLines.getData());
    execve(path.getData(), words.get(), environmentVector.get());
    writeText(STDERR_FILENO, "execv() failed\n");
    _exit(1);
  }
  ZOR_LOG_INFO("Created new process:%s (PID:%lu)", zor_escapeLogText(path).getData(), static_cast<unsigned long>(pid));
  return static_cast<uint32_t>(pid);
}

uint32_t zor_launchProcessWithDescriptor(const String& p_path, const List<String>& p_arguments, int p_descriptor) {
  if (p_descriptor < 0 || p_arguments.getSize() > ZOR_LAUNCH_DESCRIPTOR_MAX_ARGUMENTS) {
    return 0;
  }
  CStringVector arguments;
  arguments.build(&p_path, &p_arguments);
  List<String> environmentTexts;
  environmentTexts.pushBack("PATH=/usr/sbin:/usr/bin:/sbin:/bin");
  environmentTexts.pushBack("HOME=/");
  environmentTexts.pushBack("LANG=C.UTF-8");
  CStringVector environment;
  environment.build(nullptr, &environmentTexts);

  rlimit limit;
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
    return 0;
  }
  const rlim_t ceiling = descriptorCeiling(limit);
  const int duplicate = fcntl(p_descriptor, F_DUPFD_CLOEXEC, 4);
  if (duplicate < 0) {
    return 0;
  }
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent || dup2(duplicate, 3) != 3) {
      _exit(127);
    }
    closeDescriptorsFrom(4, ceiling, -1, -1);
    execve(p_path.getData(), arguments.get(), environment.get());
    _exit(127);
  }
  close(duplicate);
  return pid > 0 ? static_cast<uint32_t>(pid) : 0;
}

uint32_t launchUserProcess(const UserProcessOptions& p_options, String& p_error) {
  p_error = "User process launch is unsupported on this platform";
  uid_t uid = geteuid();
  gid_t gid = getegid();
  const bool callerIsRoot = uid == 0;
  bool switchCredentials = false;
  gid_t* groups = nullptr;
  int groupCount = 0;
  struct GroupsGuard {
    gid_t*& m_groups;
    ~GroupsGuard() { zor_free(m_groups); }
  } groupsGuard{groups};

  if (p_options.m_userName.getLength() != 0) {
    char* buffer = static_cast<char*>(zor_malloc(ACCOUNT_BUFFER_SIZE));
    passwd entry;
    passwd* found = nullptr;
    String name;
    if (getpwnam_r(p_options.m_userName.getData(), &entry, buffer, ACCOUNT_BUFFER_SIZE, &found) == 0 &&
        found != nullptr) {
      name = found->pw_name;
      uid = found->pw_uid;
      gid = found->pw_gid;
    }
    zor_free(buffer);
    if (found == nullptr) {
      p_error = "User account is unavailable";
      return 0;
    }
    if (!callerIsRoot && uid != geteuid()) {
      p_error = "Only root can launch another user's desktop";
      return 0;
    }
    groupCount = 16;
    groups = static_cast<gid_t*>(zor_malloc(sizeof(gid_t) * static_cast<size_t>(groupCount)));
    if (getgrouplist(name.getData(), gid, groups, &groupCount) < 0) {
      zor_free(groups);
      groups = static_cast<gid_t*>(zor_malloc(sizeof(gid_t) * static_cast<size_t>(groupCount > 0 ? groupCount : 1)));
      if (groupCount <= 0 || getgrouplist(name.getData(), gid, groups, &groupCount) < 0) {
        p_error = "Unable to resolve supplementary groups";
        return 0;
      }
    }
    switchCredentials = true;
  }

  const String& executable = p_options.m_executable;
  if (executable.getLength() == 0 || executable.getData()[0] != '/' || access(executable.getData(), X_OK) != 0) {
    p_error = String("Executable is unavailable: ") + executable;
    return 0;
  }

  CStringVector arguments;
  arguments.build(&executable, &p_options.m_arguments);
  CStringVector environment;
  environment.build(nullptr, &p_options.m_environment);
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    p_error = describeError(errno);
    return 0;
  }
  rlimit limit;
  const rlim_t ceiling = getrlimit(RLIMIT_NOFILE, &limit) == 0 ? descriptorCeiling(limit) : UNKNOWN_DESCRIPTOR_LIMIT;
  const char* directory =
      p_options.m_workingDirectory.getLength() != 0 ? p_options.m_workingDirectory.getData() : nullptr;
  const int inherited = p_options.m_inheritedDescriptor;
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) {
    p_error = describeError(errno);
    close(report[0]);
    close(report[1]);
    return 0;
  }
  if (pid == 0) {
    int failure = 0;
    if (setsid() < 0) {
      failure = errno;
    }
    if (failure == 0 && callerIsRoot && switchCredentials) {
      if (setgroups(static_cast<size_t>(groupCount), groups) != 0 || setgid(gid) != 0 || setuid(uid) != 0) {
        failure = errno;
      }
    }
    if (failure == 0 && prctl(PR_SET_PDEATHSIG, SIGTERM) != 0) {
      failure = errno;
    }
    if (failure == 0 && getppid() != parent) {
      failure = ESRCH;
    }
    if (failure == 0 && directory != nullptr && chdir(directory) != 0) {
      failure = errno;
    }
    if (failure == 0 && inherited >= 0) {
      const int flags = fcntl(inherited, F_GETFD);
      if (flags < 0 || fcntl(inherited, F_SETFD, flags & ~FD_CLOEXEC) != 0) {
        failure = errno;
      }
    }
    signal(SIGCHLD, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    signal(SIGPIPE, SIG_DFL);
    closeDescriptorsFrom(3, ceiling, inherited, report[1]);
    if (failure == 0) {
      execve(executable.getData(), arguments.get(), environment.get());
      failure = errno;
    }
    ssize_t ignored = write(report[1], &failure, sizeof(failure));
    (void)ignored;
    _exit(127);
  }
  close(report[1]);
  int failure = 0;
  ssize_t got;
  do {
    got = read(report[0], &failure, sizeof(failure));
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got == 0) {
    p_error.clear();
    return static_cast<uint32_t>(pid);
  }
  p_error = String("Unable to launch ") + executable + ": " + strerror(failure != 0 ? failure : EIO);
  waitForChild(pid);
  return 0;
}

void setProcessEnvironmentValue(List<String>& p_environment, const String& p_name, const String& p_value) {
  const String prefix = p_name + "=";
  List<String> result;
  for (auto it = p_environment.beginConst(); it != p_environment.endConst(); ++it) {
    if (strncmp((*it).getData(), prefix.getData(), prefix.getLength()) != 0) {
      result.pushBack(*it);
    }
  }
  result.pushBack(prefix + p_value);
  p_environment = result;
}

zor::bool_t zor_terminateProcess(uint32_t p_pid) {
  if (kill(static_cast<pid_t>(p_pid), SIGTERM) == 0) {
    ZOR_LOG_INFO("Process %u terminated successfully", p_pid);
    return TRUE;
  }
  if (errno == ESRCH) {
    ZOR_LOG_WARN("Unable to close process %u because it doesn't exist", p_pid);
  } else if (errno == EPERM) {
    ZOR_LOG_WARN("Permission denied to kill process %u", p_pid);
  } else {
    ZOR_LOG_WARN("Unable to terminate process %u (errno %d)", p_pid, errno);
  }
  return FALSE;
}

zor::bool_t zor_checkIfProcessExists(uint32_t p_pid) {
  return (kill(static_cast<pid_t>(p_pid), 0) == 0 || errno != ESRCH) ? TRUE : FALSE;
}

void zor_reapChildrenProcesses() {
  struct sigaction action;
  memset(&action, 0, sizeof(action));
  action.sa_handler = reapChildren;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
  sigaction(SIGCHLD, &action, nullptr);
}

void stopUserProcessGroup(uint32_t p_pid) {
  const pid_t pid = static_cast<pid_t>(p_pid);
  if (pid <= 0 || getpgid(pid) != pid) {
    return;
  }
  kill(-pid, SIGTERM);
  for (int pass = 0; pass < STOP_WAIT_PASSES && kill(-pid, 0) == 0; ++pass) {
    sleepMilliseconds(10);
    // The leader ends first and stays a zombie until reaped; the group lives on while it does.
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      if (kill(-pid, 0) != 0) {
        return;
      }
    }
  }
  kill(-pid, SIGKILL);
  waitForChild(pid);
}

void stopUserSessionChildren() {
  char path[64];
  snprintf(path, sizeof(path), "/proc/self/task/%u/children", static_cast<unsigned>(getpid()));
  for (int pass = 0; pass < CHILDREN_PASSES; ++pass) {
    FILE* file = fopen(path, "re");
    if (file == nullptr) {
      return;
    }
    bool any = false;
    unsigned child = 0;
    while (fscanf(file, "%u", &child) == 1) {
      any = true;
      kill(static_cast<pid_t>(child), SIGKILL);
    }
    fclose(file);
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    if (!any) {
      return;
    }
    sleepMilliseconds(10);
  }
}

zor::bool_t zor_isProtectedRootExecutable(const String& p_path) {
  if (p_path.getLength() == 0 || p_path.getData()[0] != '/') {
    return FALSE;
  }
  char canonical[PATH_MAX];
  if (realpath(p_path.getData(), canonical) == nullptr || strcmp(canonical, p_path.getData()) != 0) {
    return FALSE;
  }
  struct stat status;
  if (lstat(canonical, &status) != 0 || !S_ISREG(status.st_mode) || !isRootOwnedAndClosed(status) ||
      (status.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) == 0) {
    return FALSE;
  }
  // Every directory below "/" on the way, each cut at its next separator.
  for (char* separator = strchr(canonical + 1, '/'); separator != nullptr; separator = strchr(separator + 1, '/')) {
    *separator = 0;
    const bool closed = lstat(canonical, &status) == 0 && S_ISDIR(status.st_mode) && isRootOwnedAndClosed(status);
    *separator = '/';
    if (!closed) {
      return FALSE;
    }
  }
  return TRUE;
}

zor::bool_t removeUserSessionDirectory(const String& p_path) {
  if (!isSessionDirectoryName(p_path)) {
    return FALSE;
  }
  const int descriptor = open(p_path.getData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) {
    return errno == ENOENT ? TRUE : FALSE;
  }
  if (!removeDirectoryContents(descriptor)) {
    return FALSE;
  }
  return rmdir(p_path.getData()) == 0 ? TRUE : FALSE;
}
