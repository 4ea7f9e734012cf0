// A virtual desktop brought up for real, as root: the back end starts this program as its worker
// ("--virtual-session-worker", handled in main), whose supervisor starts Xvfb, dbus-daemon, the
// desktop script and a fake agent as a test account. That account exists only inside this
// process's private mount namespace, where copies of /etc/passwd and /etc/group that add it, and a
// PAM directory with the desktop's services, are mounted over the host's; the host's files never
// change. Where the namespace is refused, every case skips with the reason.
#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/application/application_data.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/runtime/core_module.h"
#include "zor_remote/remote_module.h"
#include "zor_remote/sessions/remote_virtual_session_backend.h"

namespace virtual_session_test {
namespace {

using zor::IRemoteVirtualSessionBackend;
using zor::RemoteSessionBinding;
using zor::RemoteSessionDefinition;
using zor::String;
using zor::VirtualSessionConfiguration;

// Login name that prepare adds to the mounted passwd and group copies. SetUp uses the same
// constant as the session's owner, so the two sides cannot drift apart.
const char* const ACCOUNT = "vyxdesk";
// Environment variable that carries the log path between the two roles of this program: SetUp sets
// it in the test process, runWorker reads it in the worker.
const char* const WORKER_LOG = "ZOR_E2E_VIRTUAL_SESSION_WORKER_LOG";

// What main prepared before the first thread: the reason to skip, or the account and its files.
struct Setting {
  // Empty means the cases may run; otherwise it is the text SetUp hands to GTEST_SKIP.
  std::string m_skipReason;
  std::string m_directory;
  // User and group share one number, which prepare picks so that it is free as both.
  uid_t m_uid = 0;
  gid_t m_gid = 0;
  std::string m_self;
};
// Filled by prepare in main before the tests run and only read by them. A worker returns from main
// before that step, so runWorker cannot rely on it and looks up its own path.
Setting g_setting;

// Reads to the end of the stream instead of asking for a size, which matters for /proc files,
// whose reported size is 0. A file that cannot be opened gives an empty string, so callers can't
// tell it from an empty file.
std::string readFile(const std::string& p_path) {
  std::ifstream file(p_path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// Closes before testing the stream, so that a failed flush counts as a failure too. The explicit
// chmod sets the exact mode whatever the umask, which matters for files the test account must read
// or run.
bool writeFile(const std::string& p_path, const std::string& p_content, mode_t p_mode) {
  std::ofstream file(p_path, std::ios::binary | std::ios::trunc);
  file << p_content;
  file.close();
  return file.good() && chmod(p_path.c_str(), p_mode) == 0;
}

// The target must already exist and be of the same kind, a file over a file or a directory over a
// directory. The mount hides the target's content and leaves it unchanged underneath.
bool bindOver(const std::string& p_source, const char* p_target) {
  return mount(p_source.c_str(), p_target, nullptr, MS_BIND, nullptr) == 0;
}

// The private namespace, the account (home under the test directory) and the files it runs.
std::string prepare() {
  // Unsharing the namespace, mounting, and giving the home directory to another user all need
  // root. An ordinary user gets a skip, not a failure.
  if (geteuid() != 0) {
    return "needs root to start a desktop as another user";
  }
  if (unshare(CLONE_NEWNS) != 0) {
    return std::string("no private mount namespace: ") + strerror(errno);
  }
  // A new mount namespace starts with the propagation of the old one, and on many hosts "/" is
  // shared. Without this recursive switch to private, the bind mounts below would also appear on
  // the host, so it has to come before them.
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return std::string("mounts would reach the host: ") + strerror(errno);
  }
  // mkdtemp replaces the X characters in place and creates the directory with mode 0700. The chmod
  // to 0755 lets the test account pass through it to its home and its scripts.
  char pattern[] = "/tmp/zor_vsession_e2e_XXXXXX";
  if (mkdtemp(pattern) == nullptr || chmod(pattern, 0755) != 0) {
    return "no test directory";
  }
  // Stored as soon as the directory exists, so that main removes it even when a later step returns
  // a reason to skip.
  g_setting.m_directory = pattern;
  // An own account per process, so that cases running side by side never see each other's desktops.
  uid_t uid = 40000 + static_cast<uid_t>(getpid()) % 20000;
  // The number must be free both as a user and as a group, since it serves as both. With process
  // id 31234 the search starts at 40000 + 11234 = 51234 and moves up by one while either is taken.
  while (getpwuid(uid) != nullptr || getgrgid(uid) != nullptr) {
    ++uid;
  }
  g_setting.m_uid = uid;
  g_setting.m_gid = uid;
  const std::string& directory = g_setting.m_directory;
  const std::string home = directory + "/home";
  const std::string pam = directory + "/pam.d";
  // The home belongs to the account and is closed to others, while the PAM directory stays root's.
  if (mkdir(home.c_str(), 0700) != 0 || chown(home.c_str(), uid, uid) != 0 || mkdir(pam.c_str(), 0755) != 0) {
    return "no home directory";
  }
  const std::string id = std::to_string(uid);
  // The host's passwd and group are read here, before anything is mounted over them, so the copies
  // keep the existing accounts. For uid 51234 the added passwd line reads
  // "vyxdesk:x:51234:51234::<directory>/home:/bin/sh". The two PAM services differ only in their
  // session line: vyx-denied passes authentication and the account check, then fails on opening
  // the session.
  const bool written =
      writeFile(directory + "/passwd",
                readFile("/etc/passwd") + ACCOUNT + ":x:" + id + ":" + id + "::" + home + ":/bin/sh\n", 0644) &&
      writeFile(directory + "/group", readFile("/etc/group") + ACCOUNT + ":x:" + id + ":\n", 0644) &&
      writeFile(pam + "/vyx-virtual",
                "auth required pam_permit.so\naccount required pam_permit.so\nsession required pam_permit.so\n",
                0644) &&
      writeFile(pam + "/vyx-denied",
                "auth required pam_permit.so\naccount required pam_permit.so\nsession required pam_deny.so\n", 0644);
  // From here on, lookups in this process and in the children that inherit its namespace find the
  // account. The PAM directory is replaced as a whole, so only the two services written above
  // exist there.
  if (!written || !bindOver(directory + "/passwd", "/etc/passwd") || !bindOver(directory + "/group", "/etc/group") ||
      !bindOver(pam, "/etc/pam.d")) {
    return "the account's files could not be mounted";
  }
  // readlink writes no terminating zero, so the string is built from the returned length. The path
  // becomes the worker executable, which is how the back end comes to start this same program.
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
  if (length <= 0) {
    return "no path of this program";
  }
  g_setting.m_self.assign(self, static_cast<size_t>(length));
  return "";
}

// The worker side of the command line, as the server program turns it back into a configuration.
int runWorker(int p_count, char** p_arguments) {
  // Thirteen is the program name, the mode switch, the two values for runSupervisor and nine
  // configuration values. Codes 2, 3 and 4 tell a wrong count, a failed initialisation and a
  // missing back end apart.
  if (p_count != 13) {
    return 2;
  }
  zor::ApplicationData* appData = new zor::ApplicationData(TRUE, FALSE);
  const char* logPath = getenv(WORKER_LOG);
  // Append mode keeps the lines of earlier workers, since the desktops of a test share one log.
  // The "e" flag closes the descriptor on exec, so programs the worker launches do not inherit it.
  // Without the variable, or when the file can't be opened, the log goes to stdout.
  FILE* log = logPath != nullptr ? fopen(logPath, "ae") : nullptr;
  appData->m_logStream = log != nullptr ? log : stdout;
  appData->m_logFileOpened = TRUE;
  appData->m_coreInitializeFunction = &zor::coreInitialize;
  appData->m_remoteInitializeFunction = &zor::remoteInitialize;
  zor_setApplicationData(appData);
  if (!appData->coreInitialize() || !appData->remoteInitialize()) {
    return 3;
  }
  IRemoteVirtualSessionBackend* backend =
      zor_createObjectAs<IRemoteVirtualSessionBackend>(String("RemoteVirtualSessionBackend"));
  if (backend == nullptr) {
    return 4;
  }
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
  // Terminates the path by hand, as readlink does not. The buffer size passed above leaves room
  // for the zero, and a failed call yields an empty path.
  self[length > 0 ? length : 0] = 0;
  VirtualSessionConfiguration configuration;
  configuration.m_workerExecutable = self;
  // Positions 4 to 12 must stay in the order in which the back end writes its worker command line;
  // the first two values, 2 and 3, go straight to runSupervisor below.
  configuration.m_xServer = p_arguments[4];
  configuration.m_script = p_arguments[5];
  configuration.m_pamService = p_arguments[6];
  configuration.m_agentExecutable = p_arguments[7];
  configuration.m_width = static_cast<uint16_t>(atoi(p_arguments[8]));
  configuration.m_height = static_cast<uint16_t>(atoi(p_arguments[9]));
  configuration.m_backend = p_arguments[10];
  configuration.m_shell = p_arguments[11];
  configuration.m_pipewire = p_arguments[12];
  backend->setConfiguration(configuration);
  const int result = backend->runSupervisor(atoi(p_arguments[2]), p_arguments[3]);
  // _exit skips the stdio clean-up, so buffered log lines would be lost without this flush, and
  // the log is what the first test reads.
  fflush(nullptr);
  // The framework's module tables live until the process ends; the leak check has nothing to say
  // about a worker.
  _exit(result);
}

// Processes of the test account, by /proc.
std::vector<pid_t> processesOf(uid_t p_uid) {
  // Yields an empty list both when the account has no process and when /proc can't be opened,
  // because a null directory ends the loop at once.
  std::vector<pid_t> found;
  DIR* directory = opendir("/proc");
  while (dirent* entry = directory != nullptr ? readdir(directory) : nullptr) {
    // Entries that are not processes, such as "meminfo", turn into 0 here and are dropped by the
    // test below. A process that ends between the listing and the stat is dropped as well.
    const pid_t pid = static_cast<pid_t>(atoi(entry->d_name));
    struct stat status;
    if (pid > 0 && stat((std::string("/proc/") + entry->d_name).c_str(), &status) == 0 && status.st_uid == p_uid) {
      found.push_back(pid);
    }
  }
  if (directory != nullptr) {
    closedir(directory);
  }
  return found;
}

// The kernel ends the name with a newline, which is cut so that callers can compare directly. A
// process that is gone gives an empty name.
std::string commandOf(pid_t p_pid) {
  std::string name = readFile("/proc/" + std::to_string(p_pid) + "/comm");
  if (!name.empty() && name.back() == '\n') {
    name.pop_back();
  }
  return name;
}

// A process that no longer exists gives the largest uid_t, which cannot equal the test account's
// number.
uid_t ownerOf(pid_t p_pid) {
  struct stat status;
  return stat(("/proc/" + std::to_string(p_pid)).c_str(), &status) == 0 ? status.st_uid : static_cast<uid_t>(-1);
}

// Clock ticks since boot at which the process started.
long long startTicks(pid_t p_pid) {
  const std::string stat = readFile("/proc/" + std::to_string(p_pid) + "/stat");
  // The second field is the command name in parentheses and may itself contain spaces or
  // parentheses. Searching for the last ')' finds its true end.
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) {
    return -1;
  }
  // Skipping ") " puts the stream at field 3, the process state, so the count below starts at 3
  // and reaches the start time at field 22. A line that is too short, or a process that has gone,
  // gives -1.
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  for (int index = 3; index <= 22 && fields >> field; ++index) {
    if (index == 22) {
      return std::stoll(field);
    }
  }
  return -1;
}

// The kernel separates the arguments with zero bytes. An argument is stored when its zero is met,
// so empty arguments are kept and positions stay right for finding the value after "-auth".
std::vector<std::string> argumentsOf(pid_t p_pid) {
  const std::string line = readFile("/proc/" + std::to_string(p_pid) + "/cmdline");
  std::vector<std::string> arguments;
  std::string current;
  for (char c : line) {
    if (c == 0) {
      arguments.push_back(current);
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  return arguments;
}

std::vector<std::string> sessionDirectories() {
  std::vector<std::string> found;
  DIR* directory = opendir("/tmp");
  while (dirent* entry = directory != nullptr ? readdir(directory) : nullptr) {
    struct stat status;
    const std::string path = std::string("/tmp/") + entry->d_name;
    // Thirteen is the length of the prefix. The owner check leaves out directories of other
    // accounts, including those of another run of this program, which has its own uid.
    if (strncmp(entry->d_name, "vyx-vsession-", 13) == 0 && stat(path.c_str(), &status) == 0 &&
        status.st_uid == g_setting.m_uid) {
      found.push_back(path);
    }
  }
  if (directory != nullptr) {
    closedir(directory);
  }
  return found;
}

bool connectsWithAuthority(const std::string& p_display, const std::string& p_authority) {
  // Xlib takes the cookie file from this variable while it connects. It is removed straight
  // afterwards so that later connections and child processes do not pick it up. The setting is
  // process-wide, so this must not run beside another thread that uses the environment.
  setenv("XAUTHORITY", p_authority.c_str(), 1);
  Display* display = XOpenDisplay(p_display.c_str());
  unsetenv("XAUTHORITY");
  if (display == nullptr) {
    return false;
  }
  XCloseDisplay(display);
  return true;
}

// Fixture that initialises the framework in the test process and prepares a working configuration.
// Tests start desktops through start, or alter a copy of the configuration to provoke a failure.
class VirtualDesktop : public testing::Test {
 protected:
  void SetUp() override {
    if (!g_setting.m_skipReason.empty()) {
      GTEST_SKIP() << g_setting.m_skipReason;
    }
    m_appData = new zor::ApplicationData(TRUE, FALSE);
    m_appData->m_logStream = stdout;
    m_appData->m_logFileOpened = TRUE;
    m_appData->m_coreInitializeFunction = &zor::coreInitialize;
    m_appData->m_remoteInitializeFunction = &zor::remoteInitialize;
    zor_setApplicationData(m_appData);
    ASSERT_TRUE(m_appData->coreInitialize());
    ASSERT_TRUE(m_appData->remoteInitialize());
    m_backend = zor_createObjectAs<IRemoteVirtualSessionBackend>(String("RemoteVirtualSessionBackend"));
    ASSERT_NE(m_backend, nullptr);
    const std::string& directory = g_setting.m_directory;
    m_log = directory + "/worker.log";
    // Has to be set before the first session starts, because a worker gets its log path from the
    // environment it is started with.
    setenv(WORKER_LOG, m_log.c_str(), 1);
    m_configuration.m_workerExecutable = g_setting.m_self.c_str();
    // The fake agent writes its arguments one per line into the owner's home, then replaces itself
    // with sleep. The exec keeps the process id, so the pid reported at the start remains the one
    // to watch and kill.
    m_configuration.m_agentExecutable =
        script("agent", "printf '%s\\n' \"$@\" > \"$HOME/agent-arguments\"; exec sleep 600").c_str();
    m_configuration.m_script = script("desktop", "exec sleep 600").c_str();
    m_configuration.m_width = 640;
    m_configuration.m_height = 480;
    m_definition.m_id = "desk";
    m_definition.m_owner = ACCOUNT;
    m_definition.m_ownerUid = g_setting.m_uid;
    m_definition.m_type = "virtual";
  }
  void TearDown() override {
    // TearDown also runs after a skipped or failed SetUp, where no back end was created.
    if (m_backend != nullptr) {
      m_backend->release();
    }
    zor_setApplicationData(nullptr);
  }
  std::string script(const std::string& p_name, const std::string& p_line) {
    const std::string path = g_setting.m_directory + "/" + p_name;
    EXPECT_TRUE(writeFile(path, "#!/bin/sh\n" + p_line + "\n", 0755));
    return path;
  }
  // Hands over the configuration on every call, so changes to m_configuration take effect with the
  // next start.
  bool start(RemoteSessionBinding& p_binding, String& p_error) {
    m_backend->setConfiguration(m_configuration);
    return m_backend->startSession(m_definition, p_binding, p_error);
  }
  // Takes in reports until the agent differs from p_agent, for at most p_seconds.
  uint32_t nextAgent(RemoteSessionBinding& p_binding, uint32_t p_agent, int p_seconds) {
    // Fifty passes of 20 ms make a second, so 10 seconds are 500 passes. When the time runs out
    // p_agent itself is returned, which is why callers compare the result with the pid they passed
    // in.
    for (int pass = 0; pass < p_seconds * 50; ++pass) {
      EXPECT_TRUE(m_backend->updateSession(p_binding));
      if (p_binding.m_agentPid != p_agent) {
        return p_binding.m_agentPid;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return p_agent;
  }

  zor::ApplicationData* m_appData = nullptr;
  IRemoteVirtualSessionBackend* m_backend = nullptr;
  VirtualSessionConfiguration m_configuration;
  RemoteSessionDefinition m_definition;
  std::string m_log;
};

TEST_F(VirtualDesktop, RunsAsTheOwnerKeepsItsAgentAndGoesWhenTheServerLetsGo) {
  RemoteSessionBinding binding;
  String error;
  ASSERT_TRUE(start(binding, error)) << error.getData();
  const uid_t uid = g_setting.m_uid;
  EXPECT_EQ(binding.m_uid, static_cast<int32_t>(uid));
  EXPECT_EQ(std::string(binding.m_identity.getData()), std::to_string(uid));
  EXPECT_EQ(std::string(binding.m_peerIdentity.getData()), std::to_string(uid));
  EXPECT_FALSE(binding.m_active);
  const std::string display = binding.m_display.getData();
  // rfind with position 0 can match only at the start, so this checks for a leading ':', a local
  // display without a host name. The same form serves for the path and message prefixes further
  // down.
  ASSERT_EQ(display.rfind(':', 0), 0u) << display;
  const pid_t server = static_cast<pid_t>(binding.m_displayServerPid);
  EXPECT_EQ(commandOf(server), "Xvfb");
  // The shell that runs the site's script.
  EXPECT_EQ(commandOf(static_cast<pid_t>(binding.m_desktopPid)), "sh");
  bool bus = false;
  for (pid_t pid : processesOf(uid)) {
    bus = bus || commandOf(pid) == "dbus-daemon";
  }
  EXPECT_TRUE(bus);
  for (uint32_t pid : {binding.m_agentPid, binding.m_displayServerPid, binding.m_desktopPid}) {
    EXPECT_EQ(ownerOf(static_cast<pid_t>(pid)), uid) << pid;
  }

  // The cookie file the X server was given: the owner's, 44 bytes, private.
  const std::vector<std::string> arguments = argumentsOf(server);
  std::string authority;
  // Stops one short of the end because the value follows its option, so an "-auth" in last place
  // is not read past the list. If none is found, authority stays empty and the assertion below
  // ends the test.
  for (size_t index = 0; index + 1 < arguments.size(); ++index) {
    if (arguments[index] == "-auth") {
      authority = arguments[index + 1];
    }
  }
  ASSERT_EQ(authority.rfind("/tmp/vyx-vsession-", 0), 0u) << authority;
  const std::string base = authority.substr(0, authority.rfind('/'));
  struct stat status;
  ASSERT_EQ(stat(authority.c_str(), &status), 0);
  EXPECT_EQ(status.st_size, 44);
  EXPECT_EQ(status.st_uid, uid);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_TRUE(connectsWithAuthority(display, authority));
  // The counterpart of the line before: without a cookie the connection must fail, otherwise the
  // success above would not show that the server checks it.
  EXPECT_FALSE(connectsWithAuthority(display, g_setting.m_directory + "/no-authority"));
  EXPECT_TRUE(m_backend->isSessionRunning(binding));

  // What the agent was given, and the desktop's variables it sees. Its script writes the arguments
  // and then becomes `sleep`; both are read once it has: a process in the middle of its exec shows
  // no environment at all.
  const pid_t startedAgent = static_cast<pid_t>(binding.m_agentPid);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (commandOf(startedAgent) != "sleep" && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(commandOf(startedAgent), "sleep");
  EXPECT_EQ(readFile(g_setting.m_directory + "/home/agent-arguments"), "--display-capture-modules\nxlib\n--audio-disable\n");
  // The zero put in front lets the first variable be found like the others, by a zero on both
  // sides. That makes the match exact: "DISPLAY=:1" is not found inside "DISPLAY=:10" or behind a
  // longer name that ends in DISPLAY.
  const std::string environment =
      std::string(1, '\0') + readFile("/proc/" + std::to_string(binding.m_agentPid) + "/environ");
  // Elements that would be bare literals are wrapped in std::string because a braced list in a
  // range-for needs one common type.
  for (const std::string& variable :
       {"XDG_RUNTIME_DIR=" + base + "/runtime", std::string("XDG_SESSION_TYPE=x11"), "XAUTHORITY=" + authority,
        std::string("VYX_VIRTUAL_SESSION=1"), "PULSE_SERVER=unix:" + base + "/runtime/pulse/native",
        "DISPLAY=" + display, "DBUS_SESSION_BUS_ADDRESS=unix:path=" + base + "/runtime/bus",
        std::string("USER=") + ACCOUNT, "HOME=" + g_setting.m_directory + "/home"}) {
    EXPECT_NE(environment.find(std::string(1, '\0') + variable + std::string(1, '\0')), std::string::npos) << variable;
  }

  // Killed 2 s after its start, the agent comes back 5 s after that start.
  const uint32_t first = binding.m_agentPid;
  // Must be read while the agent lives, since its /proc entry goes away with it.
  const long long firstStart = startTicks(static_cast<pid_t>(first));
  const long long ticks = sysconf(_SC_CLK_TCK);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  kill(static_cast<pid_t>(first), SIGKILL);
  const uint32_t second = nextAgent(binding, first, 10);
  ASSERT_NE(second, first);
  const long long secondStart = startTicks(static_cast<pid_t>(second));
  // Compares the kernel's start times, so the polling delay of nextAgent plays no part. Start
  // times are cut to whole ticks, hence the one tick of tolerance: at 100 ticks a second the gap
  // must be at least 499.
  EXPECT_GE(secondStart - firstStart, 5 * ticks - 1);
  EXPECT_EQ(ownerOf(static_cast<pid_t>(second)), uid);

  // Killed after 10 s, it comes back at once: not the 5 s after its death that a supervisor
  // counting from the death rather than the start would wait, however slowly a busy machine
  // starts the new one.
  std::this_thread::sleep_for(std::chrono::milliseconds(10200));
  kill(static_cast<pid_t>(second), SIGKILL);
  const auto killed = std::chrono::steady_clock::now();
  const uint32_t third = nextAgent(binding, second, 10);
  ASSERT_NE(third, second);
  EXPECT_LT(std::chrono::steady_clock::now() - killed, std::chrono::seconds(4));

  // A request for another process is ignored; one for the agent restarts it.
  RemoteSessionBinding other = binding;
  other.m_agentPid = 1;
  EXPECT_TRUE(m_backend->findSession(other));
  // Longer than the 5 s spacing between agent starts, so a restart that was merely held back would
  // have happened by now.
  std::this_thread::sleep_for(std::chrono::milliseconds(5500));
  EXPECT_EQ(kill(static_cast<pid_t>(third), 0), 0);
  ASSERT_TRUE(m_backend->updateSession(binding));
  EXPECT_EQ(binding.m_agentPid, third);
  EXPECT_TRUE(m_backend->findSession(binding));
  // Three seconds are enough because the third agent is already older than the 5 s spacing, so its
  // replacement need not wait.
  const uint32_t fourth = nextAgent(binding, third, 3);
  EXPECT_NE(fourth, third);
  // Signal 0 only probes. A dead child that nobody has collected would still answer it, so this
  // failure shows that the old agent was reaped too.
  EXPECT_NE(kill(static_cast<pid_t>(third), 0), 0);

  const std::string log = readFile(m_log);
  // Only the two agents killed from here are looked for; the third was replaced on request. Both
  // lines must name the same desktop and display, which shows that the desktop outlived its
  // agents.
  for (uint32_t agent : {first, second}) {
    const std::string expected =
        "remote virtual int zor::RemoteVirtualSessionBackend::runSupervisor(int, const zor::String&) - "
        "Virtual session agent " + std::to_string(agent) + " exited; keeping desktop " +
        std::to_string(binding.m_desktopPid) + " on display " + display;
    EXPECT_NE(log.find(expected), std::string::npos) << log;
  }

  // A second desktop of the same owner has a base directory and a cookie of its own.
  RemoteSessionBinding neighbour;
  ASSERT_TRUE(start(neighbour, error)) << error.getData();
  EXPECT_NE(neighbour.m_display, binding.m_display);
  std::string secondAuthority;
  const std::vector<std::string> secondArguments = argumentsOf(static_cast<pid_t>(neighbour.m_displayServerPid));
  for (size_t index = 0; index + 1 < secondArguments.size(); ++index) {
    if (secondArguments[index] == "-auth") {
      secondAuthority = secondArguments[index + 1];
    }
  }
  EXPECT_NE(secondAuthority.substr(0, secondAuthority.rfind('/')), base);
  // The first 28 bytes of the file are 8 bytes of header, the 18 characters of the protocol name
  // and 2 bytes of key length; the remaining 16 are the key. Keys must differ between desktops
  // while everything before them is equal.
  EXPECT_NE(readFile(secondAuthority).substr(28), readFile(authority).substr(28));
  EXPECT_EQ(readFile(secondAuthority).substr(0, 28), readFile(authority).substr(0, 28));
  m_backend->stopSession(neighbour);
  EXPECT_NE(access(secondAuthority.c_str(), F_OK), 0);
  EXPECT_TRUE(m_backend->isSessionRunning(binding));

  // Another desktop's binding stops nothing.
  RemoteSessionBinding stranger = binding;
  // The only difference from the live binding is this process id, so the back end has to compare
  // it before it stops anything.
  stranger.m_desktopPid += 1;
  m_backend->stopSession(stranger);
  EXPECT_TRUE(m_backend->isSessionRunning(binding));
  EXPECT_EQ(kill(server, 0), 0);

  m_backend->stopSession(binding);
  EXPECT_FALSE(m_backend->isSessionRunning(binding));
  EXPECT_TRUE(processesOf(uid).empty());
  EXPECT_NE(access(base.c_str(), F_OK), 0) << base;
  EXPECT_TRUE(sessionDirectories().empty());
}

// Each start-up failure reaches the caller as the supervisor's reason, and leaves nothing behind.
TEST_F(VirtualDesktop, FailedStartsGiveTheSupervisorsReason) {
  const std::string cookie = g_setting.m_directory + "/other-cookie";
  {
    // A well-formed authority entry with a foreign key: the name length 0x12 is 18 and the key
    // length 0x10 is 16, which gives 8 + 18 + 2 + 16 = 44 bytes. The explicit lengths 8 and 2 are
    // needed because the literals contain zero bytes. Mode 0644 lets the X server read it as the
    // account.
    std::string other = std::string("\xff\xff\0\0\0\0\0\x12", 8) + "MIT-MAGIC-COOKIE-1" + std::string("\0\x10", 2) +
                        "0123456789abcdef";
    ASSERT_TRUE(writeFile(cookie, other, 0644));
  }
  struct Case {
    const char* m_name;
    // Changes one setting in a fresh copy of the fixture's configuration, so the cases do not
    // affect each other.
    std::function<void(VirtualSessionConfiguration&)> m_change;
    // Empty stands for the launch failure, whose message contains the script's path and is put
    // together in the loop.
    std::string m_error;
  };
  // The X server's arguments: -nolisten tcp -noreset -auth <file> -displayfd <fd> ...
  const std::vector<Case> cases = {
      {"display not a number",
       [&](VirtualSessionConfiguration& p) {
         // By the argument order above, $7 is the descriptor number on which the display is
         // reported. The sleep keeps the fake server alive, so the start fails over the reported
         // text and not over a server that exited.
         p.m_xServer = script("x-letters", "printf '1a\\n' >&$7; exec sleep 60").c_str();
       },
       "Private X display did not become ready"},
      {"fifteen digits",
       [&](VirtualSessionConfiguration& p) {
         // The value is only 1, well within range, so this case turns on the number of digits.
         p.m_xServer = script("x-long", "printf '000000000000001\\n' >&$7; exec sleep 60").c_str();
       },
       "Private X display did not become ready"},
      {"display above 65535",
       [&](VirtualSessionConfiguration& p) {
         // One above the largest number accepted by the case's name, and short enough not to be
         // caught by its length.
         p.m_xServer = script("x-large", "printf '65536\\n' >&$7; exec sleep 60").c_str();
       },
       "Private X display did not become ready"},
      {"server refuses the cookie",
       [&](VirtualSessionConfiguration& p) {
         // Runs the real server with the fifth argument, the session's cookie file, exchanged for
         // the foreign one. It reports a valid display but turns away a client holding the
         // session's own key. The braces in ${10} matter: the shell reads $10 as $1 followed by a
         // 0.
         p.m_xServer = script("x-other", "exec /usr/bin/Xvfb \"$1\" \"$2\" \"$3\" -auth " + cookie +
                                              " \"$6\" \"$7\" \"$8\" \"$9\" \"${10}\"")
                           .c_str();
       },
       "Private X display did not become ready"},
      {"desktop ends at once",
       [&](VirtualSessionConfiguration& p) { p.m_script = script("desktop-quits", "exit 0").c_str(); },
       "Virtual desktop initialization exited"},
      {"agent missing",
       [&](VirtualSessionConfiguration& p) { p.m_agentExecutable = script("agent-unreadable", "exit 0").c_str(); },
       ""},
  };
  for (const Case& item : cases) {
    VirtualSessionConfiguration configuration = m_configuration;
    item.m_change(configuration);
    if (item.m_error.empty()) {
      // Executable for root, which validates it, but not for the owner, which runs it.
      chmod(configuration.m_agentExecutable.getData(), 0700);
    }
    m_backend->setConfiguration(configuration);
    RemoteSessionBinding binding;
    String error;
    EXPECT_FALSE(m_backend->startSession(m_definition, binding, error)) << item.m_name;
    const std::string expected =
        item.m_error.empty() ? "Unable to launch " + std::string(configuration.m_agentExecutable.getData()) +
                                   ": Permission denied"
                             : item.m_error;
    EXPECT_EQ(error.getData(), expected) << item.m_name;
    // A failed start must not leave an agent pid in the caller's binding.
    EXPECT_EQ(binding.m_agentPid, 0u) << item.m_name;
    EXPECT_TRUE(processesOf(g_setting.m_uid).empty()) << item.m_name;
    EXPECT_TRUE(sessionDirectories().empty()) << item.m_name;
  }

  // The login session's own refusal.
  VirtualSessionConfiguration denied = m_configuration;
  denied.m_pamService = "vyx-denied";
  m_backend->setConfiguration(denied);
  RemoteSessionBinding binding;
  String error;
  EXPECT_FALSE(m_backend->startSession(m_definition, binding, error));
  // Only the prefix is compared; what follows is left open, so the test does not depend on the
  // wording of the reason.
  EXPECT_EQ(std::string(error.getData()).rfind("PAM session failed: ", 0), 0u) << error.getData();
  EXPECT_TRUE(sessionDirectories().empty());
}

}  // namespace
}  // namespace virtual_session_test

int main(int p_count, char** p_arguments) {
  // Comes before prepare because a worker inherits the test process's namespace, where the account
  // is already mounted. Preparing again would pick another uid and add the same name a second
  // time.
  if (p_count >= 2 && strcmp(p_arguments[1], "--virtual-session-worker") == 0) {
    return virtual_session_test::runWorker(p_count, p_arguments);
  }
  // Before any thread: the namespace is the calling thread's.
  virtual_session_test::g_setting.m_skipReason = virtual_session_test::prepare();
  testing::InitGoogleTest(&p_count, p_arguments);
  const int result = RUN_ALL_TESTS();
  if (!virtual_session_test::g_setting.m_directory.empty()) {
    // The overload with an error code does not throw, so a failed clean-up cannot replace the test
    // result.
    std::error_code ignored;
    std::filesystem::remove_all(virtual_session_test::g_setting.m_directory, ignored);
  }
  return result;
}
