// The supervisor of a virtual desktop, run by the worker process on its end of the socket pair: it
// opens the owner's login session, prepares a private base directory with an X authority cookie,
// starts the display server, the session bus, the desktop and the session agent as the owner,
// reports them, keeps the agent running and tears everything down when the server lets go, a core
// process ends or a signal asks it to stop. It runs in a process of its own with one thread.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/memory/heap.h"
#include "zor_common/os/processes.h"
#include "zor_common/os/time.h"
#include "zor_common/os/user_login_session.h"
#include "zor_common/text/text_escaping.h"
#include "zor_remote/sessions/remote_virtual_session_backend.h"

namespace zor {

namespace {

// Set by SIGTERM and SIGINT; a signal handler can reach nothing else, so this flag is the
// process's own.
std::atomic<int32_t> g_stopRequested{0};

void requestStop(int) { g_stopRequested.store(1); }

bool stopping() { return g_stopRequested.load() != 0; }

const char* const SUPERVISOR_FUNCTION =
    "virtual int zor::RemoteVirtualSessionBackend::runSupervisor(int, const zor::String&)";

constexpr int64_t NANOSECONDS_PER_SECOND = 1000000000;
constexpr int64_t AGENT_RESTART_INTERVAL = 4999999999;
constexpr size_t ACCOUNT_BUFFER_SIZE = 65536;
constexpr size_t COOKIE_SIZE = 16;
constexpr char COOKIE_NAME[] = "MIT-MAGIC-COOKIE-1";
constexpr size_t COOKIE_NAME_SIZE = sizeof(COOKIE_NAME) - 1;
constexpr size_t AUTHORITY_SIZE = 44;
constexpr size_t X_SETUP_SIZE = 48;
constexpr char DCONF_PROFILE[] = "user-db:vyx-virtual\n";

// Without reaping, so that the group can still be stopped; a process that cannot be waited for
// has ended as far as the desktop is concerned.
bool hasEnded(uint32_t p_pid) {
  if (p_pid == 0) {
    return false;
  }
  siginfo_t info;
  memset(&info, 0, sizeof(info));
  if (waitid(P_PID, static_cast<id_t>(p_pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
    return true;
  }
  return info.si_pid == static_cast<pid_t>(p_pid);
}

bool isSocket(const String& p_path) {
  struct stat status;
  return stat(p_path.getData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

// Polls for a socket every p_intervalMs up to p_passes times while p_pid runs and no stop is asked.
bool waitForSocket(const String& p_path, uint32_t p_pid, int p_passes, unsigned p_intervalMs) {
  for (int pass = 0; pass < p_passes; ++pass) {
    if (stopping() || hasEnded(p_pid)) {
      return false;
    }
    if (isSocket(p_path)) {
      return true;
    }
    zor_sleep(p_intervalMs * 1000);
  }
  return false;
}

bool writeAll(int p_descriptor, const void* p_bytes, size_t p_size) {
  const uint8_t* bytes = static_cast<const uint8_t*>(p_bytes);
  size_t done = 0;
  while (done < p_size) {
    const ssize_t wrote = write(p_descriptor, bytes + done, p_size - done);
    if (wrote < 0 && errno == EINTR) {
      continue;
    }
    if (wrote <= 0) {
      return false;
    }
    done += static_cast<size_t>(wrote);
  }
  return true;
}

// A private file of the owner's, created here and nowhere else.
bool writePrivateFile(const String& p_path, const void* p_bytes, size_t p_size, uid_t p_uid, gid_t p_gid) {
  const int descriptor = open(p_path.getData(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0600);
  if (descriptor < 0) {
    return false;
  }
  const bool written = fchown(descriptor, p_uid, p_gid) == 0 && writeAll(descriptor, p_bytes, p_size);
  return close(descriptor) == 0 && written;
}

bool readCookie(uint8_t (&p_cookie)[COOKIE_SIZE]) {
  const int descriptor = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    return false;
  }
  size_t done = 0;
  while (done < COOKIE_SIZE) {
    const ssize_t got = read(descriptor, p_cookie + done, COOKIE_SIZE - done);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      break;
    }
    done += static_cast<size_t>(got);
  }
  close(descriptor);
  return done == COOKIE_SIZE;
}

void putBigEndian16(uint8_t*& p_cursor, uint16_t p_value) {
  *p_cursor++ = static_cast<uint8_t>(p_value >> 8);
  *p_cursor++ = static_cast<uint8_t>(p_value);
}

// The display number the X server writes on its -displayfd pipe, or -1.
long readDisplayNumber(int p_descriptor) {
  const int64_t deadline = zor_getCurrentTime() + 10 * NANOSECONDS_PER_SECOND;
  long number = 0;
  int digits = 0;
  while (!stopping() && zor_getCurrentTime() < deadline) {
    pollfd entry = {p_descriptor, POLLIN, 0};
    const int ready = poll(&entry, 1, 100);
    if (ready < 0 && errno != EINTR) {
      return -1;
    }
    if (ready <= 0) {
      continue;
    }
    char byte = 0;
    const ssize_t got = read(p_descriptor, &byte, 1);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got != 1) {
      return -1;
    }
    if (byte == '\n') {
      return digits != 0 && number <= 65535 ? number : -1;
    }
    if (byte < '0' || byte > '9' || digits == 14) {
      return -1;
    }
    number = number * 10 + (byte - '0');
    ++digits;
  }
  return -1;
}

// True when the X server on p_display answers a connection setup with the cookie by success.
bool acceptsCookie(long p_display, const uint8_t (&p_cookie)[COOKIE_SIZE]) {
  const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor < 0) {
    return false;
  }
  sockaddr_un address;
  memset(&address, 0, sizeof(address));
  address.sun_family = AF_UNIX;
  snprintf(address.sun_path, sizeof(address.sun_path), "/tmp/.X11-unix/X%ld", p_display);
  bool connected = connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  if (!connected && (errno == EINPROGRESS || errno == EAGAIN)) {
    pollfd entry = {descriptor, POLLOUT, 0};
    int pending = 0;
    socklen_t length = sizeof(pending);
    connected = poll(&entry, 1, 500) == 1 && (entry.revents & POLLOUT) != 0 &&
                getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &pending, &length) == 0 && pending == 0;
  }
  bool accepted = false;
  if (connected) {
    uint8_t setup[X_SETUP_SIZE] = {'l', 0, 11, 0, 0, 0, COOKIE_NAME_SIZE, 0, COOKIE_SIZE, 0, 0, 0};
    memcpy(setup + 12, COOKIE_NAME, COOKIE_NAME_SIZE);
    memcpy(setup + 12 + COOKIE_NAME_SIZE + 2, p_cookie, COOKIE_SIZE);
    pollfd entry = {descriptor, POLLIN, 0};
    uint8_t answer = 0;
    accepted = send(descriptor, setup, sizeof(setup), MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof(setup)) &&
               poll(&entry, 1, 1000) == 1 && recv(descriptor, &answer, 1, 0) == 1 && answer == 1;
  }
  close(descriptor);
  return accepted;
}

class Supervisor {
 public:
  Supervisor(const VirtualSessionConfiguration& p_configuration, int p_socket, const String& p_owner)
      : m_configuration(p_configuration), m_socket(p_socket), m_owner(p_owner) {
    memset(&m_report, 0, sizeof(m_report));
  }

  int run() {
    int result = 1;
    if (start()) {
      runLoop();
      result = 0;
    } else {
      sendFailure();
    }
    tearDown();
    return result;
  }

 private:
  bool wayland() const { return strcmp(m_configuration.m_backend.getData(), "wayland") == 0; }

  void setValue(const char* p_name, const String& p_value) {
    setProcessEnvironmentValue(m_options.m_environment, p_name, p_value);
  }

  uint32_t launch(const String& p_executable, std::initializer_list<String> p_arguments, int p_kept = -1) {
    m_options.m_executable = p_executable;
    m_options.m_arguments.clear();
    for (const String& argument : p_arguments) {
      m_options.m_arguments.pushBack(argument);
    }
    m_options.m_inheritedDescriptor = p_kept;
    return launchUserProcess(m_options, m_error);
  }

  bool fail(const char* p_error) {
    if (m_error.getLength() == 0) {
      m_error = p_error;
    }
    return false;
  }

  bool start() {
    passwd entry;
    passwd* found = nullptr;
    char* buffer = static_cast<char*>(zor_malloc(ACCOUNT_BUFFER_SIZE));
    if (getpwnam_r(m_owner.getData(), &entry, buffer, ACCOUNT_BUFFER_SIZE, &found) == 0 && found != nullptr) {
      m_uid = found->pw_uid;
      m_gid = found->pw_gid;
      m_home = found->pw_dir;
    }
    zor_free(buffer);
    if (found == nullptr) {
      return fail("Virtual session owner is unavailable");
    }
    if (!m_session.open(m_owner, m_configuration.m_pamService, m_error)) {
      return false;
    }
    char base[] = "/tmp/vyx-vsession-XXXXXX";
    if (mkdtemp(base) == nullptr) {
      m_error = strerror(errno);
      return false;
    }
    m_base = base;
    m_runtime = m_base + "/runtime";
    if (mkdir(m_runtime.getData(), 0700) != 0 || chown(m_runtime.getData(), m_uid, m_gid) != 0) {
      return fail("Unable to prepare private runtime directory");
    }
    const String authority = m_base + "/Xauthority";
    uint8_t file[AUTHORITY_SIZE];
    uint8_t* cursor = file;
    putBigEndian16(cursor, 0xFFFF);
    putBigEndian16(cursor, 0);
    putBigEndian16(cursor, 0);
    putBigEndian16(cursor, COOKIE_NAME_SIZE);
    memcpy(cursor, COOKIE_NAME, COOKIE_NAME_SIZE);
    cursor += COOKIE_NAME_SIZE;
    putBigEndian16(cursor, COOKIE_SIZE);
    if (!readCookie(m_cookie)) {
      return fail("Unable to create private X authority");
    }
    memcpy(cursor, m_cookie, COOKIE_SIZE);
    if (!writePrivateFile(authority, file, sizeof(file), m_uid, m_gid)) {
      return fail("Unable to create private X authority");
    }
    const String profile = m_base + "/dconf-profile";
    if (wayland() && !writePrivateFile(profile, DCONF_PROFILE, sizeof(DCONF_PROFILE) - 1, m_uid, m_gid)) {
      return fail("Unable to prepare private GNOME settings profile");
    }
    if (chown(m_base.getData(), m_uid, m_gid) != 0) {
      return fail("Unable to assign private runtime directory");
    }
    m_options.m_userName = m_owner;
    m_options.m_workingDirectory = m_home;
    m_session.getEnvironment(m_options.m_environment);
    setValue("XDG_RUNTIME_DIR", m_runtime);
    setValue("XDG_SESSION_TYPE", wayland() ? "wayland" : "x11");
    setValue("XAUTHORITY", authority);
    setValue("VYX_VIRTUAL_SESSION", "1");
    setValue("PULSE_SERVER", String("unix:") + m_runtime + "/pulse/native");
    if (wayland()) {
      setValue("DCONF_PROFILE", profile);
    } else if (!startXServer(authority)) {
      return false;
    }
    return startBus() && (wayland() ? startCompositor() : startDesktop()) && startAgent();
  }

  bool startXServer(const String& p_authority) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
      m_error = strerror(errno);
      return false;
    }
    m_displayServerPid = launch(m_configuration.m_xServer,
                                {"-nolisten", "tcp", "-noreset", "-auth", p_authority, "-displayfd",
                                 String::newFormatted("%d", ends[1]), "-screen", "0",
                                 String::newFormatted("%ux%ux24", unsigned(m_configuration.m_width),
                                                      unsigned(m_configuration.m_height))},
                                ends[1]);
    close(ends[1]);
    if (m_displayServerPid == 0) {
      close(ends[0]);
      return false;
    }
    const long number = readDisplayNumber(ends[0]);
    const bool ready = number >= 0 && acceptsCookie(number, m_cookie);
    close(ends[0]);
    if (!ready) {
      return fail("Private X display did not become ready");
    }
    m_display = String::newFormatted(":%ld", number);
    setValue("DISPLAY", m_display);
    return true;
  }

  bool startBus() {
    const String address = String("unix:path=") + m_runtime + "/bus";
    setValue("DBUS_SESSION_BUS_ADDRESS", address);
    m_busPid =
        launch("/usr/bin/dbus-daemon", {"--session", "--nofork", "--nopidfile", String("--address=") + address});
    if (m_busPid == 0) {
      return false;
    }
    if (!waitForSocket(m_runtime + "/bus", m_busPid, 100, 10)) {
      return fail("Private D-Bus did not become ready");
    }
    return true;
  }

  bool startCompositor() {
    m_pipewirePid = launch(m_configuration.m_pipewire, {});
    if (m_pipewirePid == 0) {
      return false;
    }
    if (!waitForSocket(m_runtime + "/pipewire-0", m_pipewirePid, 100, 10)) {
      return fail("Private PipeWire server did not become ready");
    }
    setValue("WAYLAND_DISPLAY", "vyx-wayland");
    setValue("VYX_VIRTUAL_WAYLAND", "1");
    setValue("XDG_CURRENT_DESKTOP", "GNOME");
    setValue("GNOME_SHELL_SESSION_MODE", "user");
    m_desktopPid = launch(m_configuration.m_workerExecutable,
                          {"--virtual-session-gnome", m_configuration.m_shell,
                           String::newFormatted("%u", unsigned(m_configuration.m_width)),
                           String::newFormatted("%u", unsigned(m_configuration.m_height))});
    m_displayServerPid = m_desktopPid;
    if (m_desktopPid == 0) {
      return false;
    }
    if (!waitForSocket(m_runtime + "/vyx-wayland", m_desktopPid, 150, 100)) {
      return fail("Headless GNOME compositor did not become ready");
    }
    m_display = m_runtime + "/vyx-wayland";
    if (m_display.getLength() >= ZOR_VIRTUAL_SESSION_DISPLAY_SIZE) {
      return fail("Headless GNOME compositor did not become ready");
    }
    return true;
  }

  bool startDesktop() {
    m_desktopPid = launch("/bin/sh", {"-c", m_configuration.m_script});
    if (m_desktopPid == 0) {
      return false;
    }
    zor_sleep(200000);
    if (hasEnded(m_desktopPid) || stopping()) {
      return fail("Virtual desktop initialization exited");
    }
    return true;
  }

  bool startAgent() {
    m_lastAgentStart = zor_getCurrentTime();
    m_agentPid = launch(m_configuration.m_agentExecutable,
                        {"--display-capture-modules", wayland() ? "pipewire" : "xlib", "--audio-disable"});
    m_agentOptions = m_options;
    if (m_agentPid == 0) {
      return false;
    }
    m_report.m_agentPid = m_agentPid;
    m_report.m_displayServerPid = m_displayServerPid;
    m_report.m_desktopPid = m_desktopPid;
    snprintf(m_report.m_display, sizeof(m_report.m_display), "%s", m_display.getData());
    if (send(m_socket, &m_report, sizeof(m_report), MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof(m_report))) {
      m_report.m_agentPid = 0;
      return false;
    }
    return true;
  }

  void sendFailure() {
    snprintf(m_report.m_error, sizeof(m_report.m_error), "%s",
             m_error.getLength() != 0 ? m_error.getData() : "Virtual session startup cancelled");
    m_report.m_agentPid = 0;
    ssize_t ignored = send(m_socket, &m_report, sizeof(m_report), MSG_NOSIGNAL);
    (void)ignored;
  }

  // False when the socket is gone for good.
  bool resend() {
    const ssize_t sent = send(m_socket, &m_report, sizeof(m_report), MSG_DONTWAIT | MSG_NOSIGNAL);
    m_reportPending = sent != static_cast<ssize_t>(sizeof(m_report));
    return !(sent < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK);
  }

  bool restartAgent() {
    m_lastAgentStart = zor_getCurrentTime();
    String error;
    m_agentPid = launchUserProcess(m_agentOptions, error);
    if (m_agentPid == 0) {
      zor_printLog("remote", FALSE, LogLevelEnum::WARN, SUPERVISOR_FUNCTION,
                   "Unable to restart virtual session agent: %s", zor_escapeLogText(error).getData());
      return true;
    }
    m_report.m_agentPid = m_agentPid;
    return resend();
  }

  bool coreProcessEnded() const {
    return hasEnded(m_desktopPid) || hasEnded(m_displayServerPid) || hasEnded(m_busPid) || hasEnded(m_pipewirePid);
  }

  void runLoop() {
    while (!stopping()) {
      pollfd entry = {m_socket, POLLIN, 0};
      const int ready = poll(&entry, 1, 100);
      if (ready < 0 && errno == EINTR) {
        continue;
      }
      if (ready != 0) {
        uint32_t requested = 0;
        if (ready < 0 || recv(m_socket, &requested, sizeof(requested), MSG_DONTWAIT) != sizeof(requested)) {
          return;
        }
        if (requested != 0 && requested == m_agentPid) {
          stopUserProcessGroup(m_agentPid);
          m_reportPending = false;
          m_agentPid = 0;
        }
      }
      if (coreProcessEnded()) {
        return;
      }
      const bool due = zor_getCurrentTime() - m_lastAgentStart > AGENT_RESTART_INTERVAL;
      if (m_agentPid == 0) {
        if (due && !restartAgent()) {
          return;
        }
        continue;
      }
      if (hasEnded(m_agentPid)) {
        zor_printLog("remote", FALSE, LogLevelEnum::WARN, SUPERVISOR_FUNCTION,
                     "Virtual session agent %u exited; keeping desktop %u on display %s", m_agentPid, m_desktopPid,
                     m_display.getData());
        stopUserProcessGroup(m_agentPid);
        m_reportPending = false;
        m_agentPid = 0;
        if (due && !restartAgent()) {
          return;
        }
        continue;
      }
      if (m_reportPending && !resend()) {
        return;
      }
    }
  }

  void tearDown() {
    stopUserProcessGroup(m_agentPid);
    stopUserProcessGroup(m_desktopPid);
    if (m_displayServerPid != m_desktopPid) {
      stopUserProcessGroup(m_displayServerPid);
    }
    stopUserProcessGroup(m_pipewirePid);
    stopUserProcessGroup(m_busPid);
    stopUserSessionChildren();
    m_session.close();
    if (m_base.getLength() != 0) {
      bool_t removed = removeUserSessionDirectory(m_base);
      (void)removed;
    }
    close(m_socket);
  }

  const VirtualSessionConfiguration m_configuration;
  const int m_socket;
  const String m_owner;
  uid_t m_uid = 0;
  gid_t m_gid = 0;
  String m_home;
  UserLoginSession m_session;
  UserProcessOptions m_options;
  UserProcessOptions m_agentOptions;
  String m_error;
  String m_base;
  String m_runtime;
  uint8_t m_cookie[COOKIE_SIZE] = {};
  uint32_t m_agentPid = 0;
  uint32_t m_desktopPid = 0;
  uint32_t m_displayServerPid = 0;
  uint32_t m_pipewirePid = 0;
  uint32_t m_busPid = 0;
  String m_display;
  VirtualSessionReport m_report;
  int64_t m_lastAgentStart = 0;
  bool m_reportPending = false;
};

// Only the server that started this worker may drive it: the pair's other end must belong to the
// parent process, running as this process's user.
bool isControlSocket(int p_socket) {
  if (p_socket <= 2) {
    return false;
  }
  ucred peer;
  socklen_t length = sizeof(peer);
  return getsockopt(p_socket, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && length == sizeof(peer) &&
         peer.pid == getppid() && peer.uid == geteuid();
}

}  // namespace

int32_t RemoteVirtualSessionBackendLevel::runSupervisor(int32_t p_socket, const String& p_owner) {
  VirtualSessionConfiguration configuration;
  getConfiguration(configuration);
  if (!isControlSocket(p_socket)) {
    return 1;
  }
  struct sigaction action;
  memset(&action, 0, sizeof(action));
  action.sa_handler = requestStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  signal(SIGPIPE, SIG_IGN);
  if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
    VirtualSessionReport report;
    memset(&report, 0, sizeof(report));
    snprintf(report.m_error, sizeof(report.m_error), "Unable to supervise desktop descendants: %s", strerror(errno));
    ssize_t ignored = send(p_socket, &report, sizeof(report), MSG_NOSIGNAL);
    (void)ignored;
    close(p_socket);
    return 1;
  }
  Supervisor supervisor(configuration, p_socket, p_owner);
  return supervisor.run();
}

}  // namespace zor
